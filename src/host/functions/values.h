// Language functions that store values and read them back, and those on single points and categories.
#pragma once

#include "host/functions/call.h"

namespace qelmar::functions {

// Append functions add a point at the end of the series, while Store functions write at the given
// point. For single values the series must be above 0.
void AppendValue(Call&, CGraph&, int32_t series, double value);
void StoreValue(Call&, CGraph&, int32_t series, int32_t point, double value);
void AddToValue(Call&, CGraph&, int32_t series, int32_t point, double amount);
// Here `series` counts pairs: pair 2 fills the internal series 3 and 4. A series of 0 is reported
// and stores nothing.
void AppendPair(Call&, CGraph&, int32_t series, double first, double second);
void StorePair(Call&, CGraph&, int32_t series, int32_t point, double first, double second);
// kColourNotSet and kMarkerNotSet leave the new point without a colour or shape of its own.
void AppendTriple(Call&, CGraph&, int32_t series, double x, double y, double size, Colour, int32_t markerShape);
void AppendStock(Call&, CGraph&, int32_t series, double first, double second, double third, double fourth);
void StoreStock(Call&, CGraph&, int32_t series, int32_t point, double first, double second, double third,
                double fourth);
void XYZValue(Call&, CGraph&, double x, double y, double z);
void HeatMapValue(Call&, CGraph&, int32_t column, int32_t row, double value);
// A category that does not exist yet is added.
void ValueAtCategoryValue(Call&, CGraph&, int32_t series, const CDynamicValue& category, double value);
void ValueByCategoryName(CGraph&, std::wstring_view label, double value);

// A point without a value reads as 0.
double ValueAt(Call&, const CGraph&, int32_t series, int32_t point);
// `which` is 2 for the first value; any other number reads the second.
double PairValueAt(Call&, const CGraph&, int32_t series, int32_t point, int32_t which);
// `which` runs from 2 to 4 for the first three values; any other number reads the fourth.
double StockValueAt(Call&, const CGraph&, int32_t series, int32_t point, int32_t which);
double XYZValueAt(Call&, const CGraph&, int32_t point, int32_t which);
double HeatMapValueAt(const CGraph&, int32_t column, int32_t row);
double ValueByCategoryNameAt(CGraph&, std::wstring_view label);

void DeleteAllSeries(CGraph&);
// Besides a series number it takes -1 to clear all series and -2 to remove them.
void DeleteSeries(CGraph&, int32_t seriesOrCode);
void DeleteSeriesInMode(Call&, CGraph&, int32_t series, int32_t mode);

void SetCategoryLabel(Call&, CGraph&, int32_t category, const CDynamicValue& label);
CDynamicValue GetCategoryLabel(const CGraph&, int32_t category);
void CategoryColour(CGraph&, int32_t category, Colour);
void ColourByCategoryName(CGraph&, std::wstring_view label, Colour);
void CategoryAttribute(CGraph&, int32_t category, int32_t attribute);
void CategoryPicture(CGraph&, int32_t category, IHostImage*);
void CategoryMarkerShape(CGraph&, int32_t category, int32_t shape);
// In the functions on single points `series` is an internal number, so a member of a pair or
// triple has to be converted first.
void PointMarkerShape(CGraph&, int32_t series, int32_t point, int32_t shape);
void PointMarkerSize(CGraph&, int32_t series, int32_t point, int32_t size);
void PointColours(CGraph&, int32_t series, int32_t point, Colour first, Colour second);
void PointText(CGraph&, int32_t series, int32_t point, std::wstring_view text);

}  // namespace qelmar::functions
