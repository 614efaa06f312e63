// From a request to draw to the graph's Paint.
//
// A paint may replace the graph, and so may the host when it is called back: ask the slot for the graph afterwards.
// Failures are left in the graph's status.
#pragma once

namespace qelmar {

class CGraph;
class CGraphSlot;
struct IPainter;

// What a paint does for a host control. Other targets ignore it.
struct PaintRequest {
    bool skipDrawing = false;  // only settle the type, the settings and the binding
    bool refresh = true;       // have the control show what was drawn
};

// Before a paint: loads what the end user has saved. This too may replace the graph.
void TakeUserSettings(CGraphSlot& slot);

// Settles the chart's effective type, changes its class if that needs another, and paints it.
void pPrepareAndPaint(CGraphSlot& slot, PaintRequest request = {});
// After a paint: if that ended in Status::DrawingFailed, paints the chart again as its 2D type and answers true.
bool FallBackTo2D(CGraphSlot& slot, PaintRequest request = {});

// Paints the graph, in the class that it has, to its display target.
void nPaint(CGraphSlot& slot, PaintRequest request = {});
// One pass into the control's painter, with the working settings as they are.
bool bPaintHostControl(CGraphSlot& slot, PaintRequest request = {});

// Makes the stored settings the working ones, as a paint needs them.
void UseStoredSettings(CGraph& graph);

// One pass on the graph's current painter: its Paint, then its warnings. Later passes warn no more.
void PaintPass(CGraph& graph);
// The same on a painter that the graph has for this pass only.
void PaintPass(CGraph& graph, IPainter* target);

}  // namespace qelmar
