// The chart as a picture, drawn with its working settings. A file's folder is made if it is missing.
#pragma once

#include <string>

#include "qelmar/geometry.h"
#include "qelmar/host_ref.h"
#include "qelmar/picture.h"

struct HDC__;

namespace qelmar {

class CGraph;

// False on any failure. A chart without a display target also gets Status::NoTarget.
bool bExportWMF(CGraph& graph, const std::wstring& fileName);
bool bExportEMF(CGraph& graph, const std::wstring& fileName);
bool bExportBMP(CGraph& graph, const std::wstring& fileName);

// At the drawing rectangle's size unless both sides are positive. Null, with Status::NoTarget, without a painter.
HostRef<IPicture> nRenderToHostImage(CGraph& graph, Size size);

// Records the chart on white in an enhanced metafile whose `frame` is in hundredths of a millimetre.
bool WriteEnhancedMetafile(CGraph& graph, const std::wstring& fileName, const Rect& frame);

enum class DeviceKind { Metafile, Raster };

// One pass on a device context, with a painter that is gone again afterwards. False when the host makes none.
bool PaintOnDevice(CGraph& graph, HDC__* dc, DeviceKind kind);

}  // namespace qelmar
