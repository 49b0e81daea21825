/*
 * Turns a sprite widget's settings into one draw item, on top of the placement, colour and clip
 * that the base widget fills in; a widget with no sprite name emits nothing.
 */
#include "platform/widgets/UISprite.h"

#include "platform/render/SpriteBook.h"
#include "platform/widgets/UIPanel.h"

namespace platform {

void UISprite::GrayScale(bool gray) {
    isGray = gray;
    if (UIPanel* p = panel()) p->SetDirty();
}

void UISprite::MakePixelPerfect() {
    if (name.empty()) return;
    const Image& img = SpriteBook::Get(name);
    SetSize({static_cast<float>(img.width), static_cast<float>(img.height)});
}

void UISprite::Draw(std::vector<DrawItem>& out) const {
    if (name.empty()) return;
    if (drawType == Type::Filled && amount <= 0) return;
    DrawItem& d = AddItem(out);
    d.kind = DrawItem::Kind::Sprite;
    d.name = name;
    d.gray = isGray;
    // The default of -1 reaches the item unchanged when sliced; the other types send 0 whatever
    // the border.
    d.sliceBorder = drawType == Type::Sliced ? border : 0;
    if (drawType == Type::Filled) {
        d.fill = method;
        d.fillAmount = amount;
        d.fillInvert = invert;
    }
}

}  // namespace platform
