// The single column's geometry: a picture in the middle of the plot, cut into bands from the bottom up.
#pragma once

#include "qelmar/geometry.h"

namespace qelmar {

// Centred. A picture that is too large shrinks in proportion; none is enlarged.
Rect FitPicture(Size picture, const Rect& plot);

struct PictureBand {
    Rect source;  // in the painter's copy of the picture
    Rect place;
};

class ColumnCutter {
public:
    // `whole` is the value that fills the column. The painter's copy need not have the column's size.
    ColumnCutter(const Rect& column, Size copy, double whole);

    // The next band, for a value above 0. The one that completes the whole takes all that is left.
    PictureBand Cut(double value);
    bool IsFull() const { return sum_ >= whole_; }
    // What lies above the bands.
    const PictureBand& Rest() const { return rest_; }

private:
    PictureBand all_;
    PictureBand rest_;
    double whole_;
    double sum_ = 0;
};

}  // namespace qelmar
