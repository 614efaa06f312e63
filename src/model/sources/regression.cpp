/*
 * Fits a constant, line or parabola by least squares, working with distances from the mean of x
 * and y. The degree is first lowered to what the samples can support, which keeps the divisions
 * below away from a zero variance.
 */
#include "model/sources/regression.h"

#include <algorithm>

namespace qelmar {
namespace {

template <class Term>
double Mean(std::span<const Sample> samples, Term term) {
    double sum = 0;
    for (const Sample& sample : samples) sum += term(sample);
    return sum / static_cast<double>(samples.size());
}

// For x of 5, 5 the answer is 0; for 1, 1, 3 it is 1; for 1, 2, 3 it is 2, as a value lies
// strictly between the ends.
int HighestDegree(std::span<const Sample> samples) {
    const auto [least, most] = std::ranges::minmax(samples, {}, &Sample::x);
    if (least.x == most.x) return 0;
    const auto between = [&](const Sample& sample) { return least.x < sample.x && sample.x < most.x; };
    return std::ranges::any_of(samples, between) ? 2 : 1;
}

}  // namespace

CPolynomial FitPolynomial(std::span<const Sample> samples, int degree) {
    degree = std::min(degree, HighestDegree(samples));
    const double meanX = Mean(samples, [](const Sample& sample) { return sample.x; });
    const double meanY = Mean(samples, [](const Sample& sample) { return sample.y; });
    if (degree == 0) return {.constant = meanY};

    const auto moment = [&](auto term) {
        return Mean(samples, [&](const Sample& sample) { return term(sample.x - meanX, sample.y - meanY); });
    };
    const double variance = moment([](double x, double) { return x * x; });
    const double slope = moment([](double x, double y) { return x * y; }) / variance;
    const CPolynomial line{meanX, meanY, slope};
    if (degree == 1) return line;

    // What is left of x squared after its own line is taken out is independent of the line, and is fitted alone.
    const double skew = moment([](double x, double) { return x * x * x; }) / variance;
    const auto bend = [&](double x) { return x * x - skew * x - variance; };
    const double bendVariance = moment([&](double x, double) { return bend(x) * bend(x); });
    // Rounding can still leave nothing to divide by. The negated test also catches NaN.
    if (!(bendVariance > 0)) return line;
    const double curvature = moment([&](double x, double y) { return bend(x) * y; }) / bendVariance;
    // For (0,0), (1,1), (2,4) this gives centre 1, constant 5/3 - 2/3 = 1, linear 2 and quadratic
    // 1, so At(2) is 4.
    return {meanX, meanY - curvature * variance, slope - curvature * skew, curvature};
}

}  // namespace qelmar
