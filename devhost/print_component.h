// The host's print component. Its paper is a picture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devhost/application.h"
#include "devhost/painter/image.h"

namespace qelmar::devhost {

// What the components of one host print on. It is A4.
struct Printer {
    static constexpr Size kPageMillimetres = {210, 297};
    static constexpr int32_t kPixelsPerMillimetre = 4;

    // How it answers.
    bool busy = false;
    std::function<bool()> dialog = [] { return true; };
    std::function<void(const Image&)> takePage;  // at the end of each job that was not cancelled

    // What it has been told.
    std::vector<size_t> operations;  // by number
    std::wstring lastFile;
    RectF lastPlace;
};

// A chart asks for the component once: offer it before the first menu or print.
std::shared_ptr<Printer> OfferPrintComponent(Application& application);

}  // namespace qelmar::devhost
