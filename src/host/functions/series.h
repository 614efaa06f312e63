// Language functions that say what a series is, how it looks and where its data comes from.
#pragma once

#include "host/functions/call.h"
#include "qelmar/source_desc.h"

namespace qelmar::functions {

void SeriesName(CGraph&, int32_t series, std::wstring_view name);
void PairSeriesName(CGraph&, int32_t series, std::wstring_view name);
void SeriesColour(CGraph&, int32_t series, Colour);
void PairSeriesColour(CGraph&, int32_t series, Colour);
void SeriesOpacity(CGraph&, int32_t series, int32_t percent);
void SetLineWidth(Call&, CGraph&, int32_t series, int32_t width);
int32_t GetLineWidth(const CGraph&, int32_t series);
void SeriesLineStyle(CGraph&, int32_t series, int32_t style);
void ShowMarkers(CGraph&, bool on);
void ShowPairMarkers(CGraph&, int32_t series, bool on);
void SeriesMarkerShape(CGraph&, int32_t series, int32_t shape);
void TripleSeriesMarkers(CGraph&, int32_t series, int32_t style);
void TripleSeriesLineStyle(CGraph&, int32_t series, int32_t wall, int32_t style);
void Smoothing(CGraph&, bool on);
void SeriesSmoothing(CGraph&, int32_t series, bool on);
void SeriesOnSecondaryAxis(CGraph&, int32_t series, bool secondary);
void SeriesAxis(CGraph&, int32_t series, Axis);
void DefaultLabelOption(CGraph&, LabelPart, bool on);

void DefaultWidth(CGraph&, int32_t percent);
void SeriesWidth(CGraph&, int32_t number, int32_t percent);
void CategoryWidth(CGraph&, std::wstring_view label, int32_t percent);

void SeriesColourStop(CGraph&, int32_t series, Colour, double value);
void RemoveSeriesColourStops(CGraph&, int32_t series);
void RemoveSeriesColourStop(CGraph&, int32_t series, double value);

// `kind` is a chart type, or else a Formula.
void SeriesKind(Call&, CGraph&, int32_t series, int32_t kind);
void SeriesKindWith(Call&, CGraph&, int32_t series, int32_t kind, const CDynamicValue& parameter);

// The texts of the source are the further arguments of the call.
bool SeriesSource(Call&, CGraph&, int32_t series, SourceKind);
bool CategorySource(Call&, CGraph&, SourceKind);
bool GetSeriesSourceOption(const CGraph&, int32_t series);
void SetSeriesSourceOption(CGraph&, int32_t series, bool refresh);
bool GetCategorySourceOption(const CGraph&);
void SetCategorySourceOption(CGraph&, bool refresh);

}  // namespace qelmar::functions
