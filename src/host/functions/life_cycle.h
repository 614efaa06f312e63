// Language functions that make, find, draw and delete charts, and say where they are drawn.
#pragma once

#include "host/functions/call.h"
#include "qelmar/picture.h"

namespace qelmar::functions {

void CreateChart(Call&, std::wstring_view name, ChartType, bool persistent);
bool ChartExists();
void SetChartType(CGraph&, ChartType);
ChartType GetChartType(const CGraph&);
bool LinkChart(Call&, CGraph&, std::wstring_view otherName);

// These three may replace or delete the chart.
void DrawChart(Call&, CGraph&);
void DeleteChartByName(Call&, CGraph&);
void DeleteChartByHandle(Call&, CGraph&);

void DisplayInWindow(Call&, CGraph&, HWND__* parent, std::wstring_view title);
void DisplayInImageControl(Call&, CGraph&, IImageControl*);
void DisplayInImage(Call&, CGraph&, IImageHolder*);
void DisplayToWMFFile(Call&, CGraph&, std::wstring_view fileName);
void DisplayToEMFFile(Call&, CGraph&, std::wstring_view fileName);
void DisplayToBMPFile(Call&, CGraph&, std::wstring_view fileName);
void CloseDisplay(CGraph&);
void ChartRectangle(CGraph&, int32_t left, int32_t top, int32_t right, int32_t bottom);

}  // namespace qelmar::functions
