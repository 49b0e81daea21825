/*
 * Builds the test-play status row in code, with slots centred under the screen object and their
 * marks stacked on one spot, and leaves the buttons in the screen's Bottom_Status_Button list in
 * slot order.
 */
#include "tools/editor/EditorStatusRow.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/stage/UIEditorPlayingStatusButton.h"

namespace {
constexpr float SlotPitch = 44.f;
constexpr float MarkSize = 36.f;
constexpr float RowY = -600.f;
constexpr int MarkDepth = 30;
// Playing, failed, cleared.
constexpr platform::Color MarkColors[] = {{1.f, 0.84f, 0.31f, 1}, {0.9f, 0.3f, 0.3f, 1}, {0.4f, 0.85f, 0.4f, 1}};
}  // namespace

void EditorStatusRow::Build(UI_ThreeMatch& screen) {
    platform::GameObject* row = platform::GameObject::Create("Bottom_Status_Button", screen.gameObject()->transform());
    row->transform()->SetLocalPosition({0, RowY, 0});
    screen.Bottom_Status_Button.clear();
    for (int i = 0; i < Slots; ++i) {
        platform::GameObject* slot = platform::GameObject::Create("Status_" + std::to_string(i), row->transform());
        // Centres the row on its parent: five slots give offsets from -2 to 2, so x runs -88, -44,
        // 0, 44, 88.
        slot->transform()->SetLocalPosition({(static_cast<float>(i) - (Slots - 1) / 2.f) * SlotPitch, 0, 0});
        auto* button = slot->AddComponent<UIEditorPlayingStatusButton>();
        // MarkColors is indexed by m, so it needs at least as many entries as m_GameStatus; it has
        // three.
        for (size_t m = 0; m < button->m_GameStatus.size(); ++m) {
            platform::GameObject* mark = platform::GameObject::Create("Mark_" + std::to_string(m), slot->transform());
            auto* sprite = mark->AddComponent<platform::UISprite>();
            sprite->SetSpriteName("Editor_Focus");
            sprite->SetSize({MarkSize, MarkSize});
            sprite->SetColor(MarkColors[m]);
            sprite->SetDepth(MarkDepth);
            button->m_GameStatus[m] = mark;
        }
        // Comes after the marks are stored, so that there is something to hide.
        button->AllDisible();
        screen.Bottom_Status_Button.push_back(button);
    }
}
