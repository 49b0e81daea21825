#pragma once
#include <string>

#include "platform/render/TextRenderer.h"
#include "platform/widgets/UIWidget.h"

namespace platform {

// Text in the widget's rectangle: aligned left, centred or right and centred vertically, optionally wrapped
// at the rectangle's width and shrunk until it fits the rectangle, with a colour, an outline and a font by
// name ("" the default sans; "bold", "display_hangul", "display_latin"). A label given a text number shows
// that number's text in the current language (UILocalization) and follows language changes.
class UILabel : public UIWidget {
public:
    const std::string& text() const;
    void SetText(std::string value);
    // -1: no text number (the text is set directly).
    int textNumber() const { return number; }
    void SetTextNumber(int value);

    // Line height in interface units before shrinking.
    float fontSize() const { return lineHeight; }
    void SetFontSize(float value) { lineHeight = value; }
    TextAlign alignment() const { return align; }
    void SetAlignment(TextAlign a) { align = a; }
    bool wrap() const { return wraps; }
    void SetWrap(bool value) { wraps = value; }
    bool shrinkToFit() const { return shrinks; }
    void SetShrinkToFit(bool value) { shrinks = value; }

    const std::string& font() const { return fontName; }
    void SetFont(std::string name) { fontName = std::move(name); }
    Color outlineColor() const { return outline; }
    float outlineWidth() const { return outlineSize; }
    void SetOutline(const Color& c, float pixels) { outline = c, outlineSize = pixels; }

    // The line height actually drawn (smaller than fontSize when shrunk to fit).
    float drawnFontSize() const;

protected:
    void Draw(std::vector<DrawItem>& out) const override;

private:
    void Refetch() const;

    mutable std::string content;
    int number = -1;
    mutable long long fetchedKey = -1;
    float lineHeight = 32;
    TextAlign align = TextAlign::Center;
    bool wraps = false;
    bool shrinks = false;
    std::string fontName;
    Color outline = Color::black();
    float outlineSize = 0;
    // Shrinking is measured again only when what it depends on changes.
    mutable std::string fittedText;
    mutable Vector2 fittedFor{-1, -1};
    mutable float fitted = 0;
};

}  // namespace platform
