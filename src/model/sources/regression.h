#pragma once

#include <span>

namespace qelmar {

struct Sample {
    double x = 0;
    double y = 0;
};

// A polynomial in the distance from `centre`. Times are large numbers that lie close together: powers of them
// would lose their differences.
struct CPolynomial {
    double centre = 0;
    double constant = 0;
    double linear = 0;
    double quadratic = 0;

    double At(double x) const { return constant + (x - centre) * (linear + (x - centre) * quadratic); }
};

// Least squares of degree 0, 1 or 2; of a lower one when there are too few different x. `samples` is not empty.
CPolynomial FitPolynomial(std::span<const Sample> samples, int degree);

}  // namespace qelmar
