// Private to CGraph's own files.
#pragma once

#include <memory>

#include "model/host_context.h"
#include "model/point_runs.h"
#include "model/window_property.h"
#include "qelmar/data_sources.h"
#include "qelmar/painter.h"
#include "qelmar/palette.h"

namespace qelmar {

// What a graph holds of the host, and its caches. It is kept apart so that graph.h need not know their interfaces.
struct CGraphLinks {
    explicit CGraphLinks(CGraph& graph) : runCache(graph) {}

    std::shared_ptr<CHostContext> context;
    bool compactMargins = false;
    HostRef<ICallInterface> hostObject;
    HostRef<IDataEngine> dataEngine;
    HostRef<ISharedObject> sharedObject;
    IExchangeRate* exchangeRate = nullptr;
    WindowProperty windowProperty;

    HostRef<IPaintingService> paintingService;
    HostRef<IPainter> painter;  // after its service, so that it is released first
    void* target = nullptr;     // what the graph had the painter made for; null for a painter that was attached
    bool targetIsDeviceContext = false;

    HostRef<IPalette> customPalette;
    HostRef<IPalette> chartPalette;
    int32_t chartPaletteNumber = 0;  // the number that `chartPalette` was made for
    HostRef<IPalette> fixedPalette;
    CPointRunCache runCache;
};

}  // namespace qelmar
