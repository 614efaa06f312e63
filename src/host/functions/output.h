// Language functions that turn a chart into a file, a picture, a page or a text.
#pragma once

#include "host/functions/call.h"

namespace qelmar::functions {

bool SaveAsEMF(Call&, CGraph&, std::wstring_view fileName);
bool SaveAsWMF(Call&, CGraph&, std::wstring_view fileName);
bool SaveAsBMP(Call&, CGraph&, std::wstring_view fileName);

ObjectResult ChartPicture(Call&, CGraph&);
ObjectResult ChartPictureOfSize(Call&, CGraph&, int32_t width, int32_t height);

// The area is in millimetres; all 0 is the whole page.
void PrintChart(Call&, CGraph&);
void PrintChartInArea(Call&, CGraph&, int32_t left, int32_t top, int32_t right, int32_t bottom);

CHostStringA ChartXML(Call&, CGraph&);
bool LoadChartXML(Call&, CGraph&, const char* xml);

}  // namespace qelmar::functions
