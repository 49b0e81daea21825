#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Tintable.h"
#include "platform/render/RenderGroup.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// Draws one line (or several, split at '\n') of UTF-8 text at its object while shown. The anchor is the
// object's position: the text's left end, middle or right end per alignment, vertically centred. Latin
// text uses the sans font, Korean and Japanese text the CJK font.
class TextRenderer : public Component, public Tintable {
public:
    Color tintColor() const override { return tint; }
    void SetTintColor(const Color& c) override { tint = c; }

    const std::string& text() const { return content; }
    void SetText(std::string value) { content = std::move(value); }

    // Line height in world units before the object's scale.
    float fontSize() const { return size; }
    void SetFontSize(float value) { size = value; }

    Color color() const { return tint; }
    void SetColor(const Color& c) { tint = c; }
    float alpha() const { return tint.a; }
    void SetAlpha(float a) { tint.a = a; }

    TextAlign alignment() const { return align; }
    void SetAlignment(TextAlign a) { align = a; }

    // Same ordering rules as SpriteRenderer.
    int sortingLayer() const { return layer; }
    void SetSortingLayer(int value) { layer = value; }
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }

    RenderGroup group() const { return renderGroup; }
    void SetGroup(RenderGroup g) { renderGroup = g; }

private:
    std::string content;
    float size = 0.4f;
    Color tint;
    TextAlign align = TextAlign::Center;
    int layer = 0;
    int order = 0;
    RenderGroup renderGroup = RenderGroup::Interface;
};

}  // namespace platform
