#pragma once
#include <string>

#include "platform/render/DrawList.h"
#include "platform/widgets/UIWidget.h"

namespace platform {

// A sprite of the sprite book stretched over the widget's rectangle: simple, nine-sliced (corners keep their
// size), or filled part-way (horizontal, vertical or radial, for gauges); tinted by the widget's colour and
// drawn grey while `isGray` is set.
class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::string& spriteName() const { return name; }
    void SetSpriteName(std::string value) { name = std::move(value); }

    Type type() const { return drawType; }
    void SetType(Type t) { drawType = t; }
    // Nine-slice border in the picture's pixels (< 0: the picture's own).
    int sliceBorder() const { return border; }
    void SetSliceBorder(int pixels) { border = pixels; }

    FillMethod fillMethod() const { return method; }
    void SetFillMethod(FillMethod m) { method = m; }
    float fillAmount() const { return amount; }
    void SetFillAmount(float value) { amount = value < 0 ? 0 : value > 1 ? 1 : value; }
    bool fillInvert() const { return invert; }
    void SetFillInvert(bool value) { invert = value; }

    // Greys or restores the sprite; the widget's panel is marked for rebuilding.
    void GrayScale(bool gray);
    bool isGray = false;

    // Sizes the widget to the picture's pixels (one interface unit a pixel).
    void MakePixelPerfect();

protected:
    void Draw(std::vector<DrawItem>& out) const override;

private:
    std::string name;
    Type drawType = Type::Simple;
    int border = -1;
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    bool invert = false;
};

}  // namespace platform
