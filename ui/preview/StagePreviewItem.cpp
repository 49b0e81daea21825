/*
 * Builds the stacked sprites of one board cell and switches them by name. Create makes them all
 * hidden; AllDisable and the display methods then go through Set, so a sprite's name and its
 * object's active state change together, and NameOf reads both back.
 */
#include "ui/preview/StagePreviewItem.h"

#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"

namespace {
constexpr int UnderPiece = 3;
platform::UISprite* Layer(platform::GameObject* cell, const std::string& name, float size, int depth) {
    auto* o = platform::GameObject::Create(name, cell->transform());
    auto* s = o->AddComponent<platform::UISprite>();
    s->SetSize({size, size});
    s->SetDepth(depth);
    o->SetActive(false);
    return s;
}
}  // namespace

StagePreviewItem* StagePreviewItem::Create(platform::GameObject* cell, float size) {
    auto* item = cell->AddComponent<StagePreviewItem>();
    item->DefaultPanel = Layer(cell, "DefaultPanel", size, 0);
    for (int i = 0; i < PanelCount; ++i) {
        // Skips one depth for the piece: panels 0 to 2 get depths 1 to 3, the piece gets 4, and
        // panels 3 to 5 get depths 5 to 7.
        const int depth = i < UnderPiece ? 1 + i : 2 + i;
        item->Panels[static_cast<size_t>(i)] = Layer(cell, "Panel_" + std::to_string(i), size, depth);
    }
    item->Item = Layer(cell, "Item", size * 0.86f, 1 + UnderPiece);
    return item;
}

void StagePreviewItem::Set(platform::UISprite* sprite, const std::string& name) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    sprite->gameObject()->SetActive(!name.empty());
}

// A hidden sprite reads as an empty name, even if it still holds one.
std::string StagePreviewItem::NameOf(const platform::UISprite* sprite) {
    return sprite && sprite->gameObject()->activeSelf() ? sprite->spriteName() : std::string();
}

void StagePreviewItem::AllDisable() {
    Set(Item, "");
    Set(DefaultPanel, "");
    for (platform::UISprite* p : Panels) Set(p, "");
}

// An index outside 0 to 5 is ignored.
void StagePreviewItem::DisplayPanel(const std::string& spritName, int index) {
    if (index >= 0 && index < PanelCount) Set(Panels[static_cast<size_t>(index)], spritName);
}
void StagePreviewItem::DisplayItem(const std::string& spritName) { Set(Item, spritName); }
void StagePreviewItem::DisplayDefaultPanel(const std::string& spritName) { Set(DefaultPanel, spritName); }
