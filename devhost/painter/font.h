// The painter's fonts, and text that is laid out once to be measured and drawn.
#pragma once

#include <windows.h>

#include <string>

#include "devhost/ledger.h"
#include "qelmar/painter.h"

namespace qelmar::devhost {

struct FontSettings {
    LOGFONTW logFont = {.lfWeight = FW_NORMAL, .lfCharSet = DEFAULT_CHARSET, .lfFaceName = L"Arial"};
    // These two stand in for the LOGFONTW's own, which are too coarse for a font that shrinks step by step.
    double height = -12;
    double angle = 0;  // degrees, counter-clockwise
    double zoom = 1;
    double scale = 1;

    // What to ask GDI for: of a size that it can draw, and the same bytes for the same font.
    LOGFONTW ForDevice(double magnification, double deviceAngle) const;
};

class Font : public IFont, public CountedObject<Font> {
public:
    explicit Font(const FontSettings& settings = {});

    // The default font's for null.
    static const FontSettings& SettingsOf(const IFont* font);

private:
    void SetLogFont(const LOGFONTW* logFont);
    void SetDescription(const CHostFontRecord* description);
    void GetDescription(CHostFontRecord* description) const;

    FontSettings settings_;
};

class TextLayout : public ITextLayout, public CountedObject<TextLayout> {
public:
    TextLayout(std::wstring_view text, const FontSettings& font, const CTextFormatRecord& format, Size size);

private:
    void Draw(IPainter* painter, const RectF* box, void*, void*) const;

    std::wstring text_;
    FontSettings font_;
    CTextFormatRecord format_;
    Size size_;
};

}  // namespace qelmar::devhost
