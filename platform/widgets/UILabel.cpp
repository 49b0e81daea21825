/*
 * Resolves a label's text and font size when they are asked for and hands them to the renderer as
 * one draw item. Refetch runs before the text is used, so a language change shows without any
 * notification. The results are cached in mutable members because reading and drawing are const.
 */
#include "platform/widgets/UILabel.h"

#include "platform/object/GameObject.h"
#include "platform/render/TextMetrics.h"
#include "platform/widgets/UILocalization.h"

namespace platform {

const std::string& UILabel::text() const {
    Refetch();
    return content;
}

void UILabel::SetText(std::string value) {
    content = std::move(value);
    // Detaches the label from its text number; otherwise the next Refetch could overwrite this
    // text.
    number = -1;
}

void UILabel::SetTextNumber(int value) {
    number = value;
    // Discards the remembered language key, so the new number is looked up even if the language
    // has not changed.
    fetchedKey = -1;
    Refetch();
}

void UILabel::Refetch() const {
    if (number < 0) return;
    const long long key = UILocalization::Key();
    if (key == fetchedKey) return;
    fetchedKey = key;
    content = UILocalization::Text(number);
}

float UILabel::drawnFontSize() const {
    Refetch();
    if (!shrinks) return lineHeight;
    const Vector2 box = size();
    // Packs height and line height into one float: 50 and 32 give 50032.
    const Vector2 key{box.x, box.y * 1000 + lineHeight};
    if (fittedText == content && fittedFor == key) return fitted;
    float f = lineHeight;
    // Step down until the text fits (or is a tenth of its size).
    for (int i = 0; i < 40 && f > lineHeight * 0.1f; ++i) {
        const Vector2 m = TextMetrics::Measure(content, f, wraps ? box.x : 0, fontName);
        if (m.x <= box.x + 0.01f && m.y <= box.y + 0.01f) break;
        // 32 steps bring the size below a tenth, so that bound ends the loop before the count of
        // 40 does.
        f *= 0.93f;
    }
    fittedText = content;
    fittedFor = key;
    fitted = f;
    return f;
}

void UILabel::Draw(std::vector<DrawItem>& out) const {
    Refetch();
    if (content.empty()) return;
    const float f = drawnFontSize();
    DrawItem& d = AddItem(out);
    const Vector3 scale = transform()->lossyScale();
    const Vector2 box = size();
    const float half = box.x * 0.5f * scale.x;
    // Left and right text is placed from the box's edge, so the centre moves half the scaled
    // width.
    if (align == TextAlign::Left) d.center.x -= half;
    if (align == TextAlign::Right) d.center.x += half;
    d.kind = DrawItem::Kind::Text;
    d.name = content;
    d.size = {scale.x, scale.y};
    d.fontSize = f * scale.y;
    d.align = align;
    d.wrapWidth = wraps ? box.x * scale.x : 0;
    d.outlineColor = outline;
    d.outlineWidth = outlineSize;
    d.font = fontName;
}

}  // namespace platform
