/*
 * Runs one truck view: Bind finds its widgets and sets up the animator and the TruckScript,
 * SetInfo fills it from a table row, and the three truck methods raise animator flags. While
 * m_isFoodTruckMove is set, Update refreshes the drag cursor every frame.
 */
#include "economy/trucks/CarPortTruck.h"

#include "economy/trucks/CursorManager.h"
#include "economy/trucks/TruckScript.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"

namespace {
// IdleTruck, MoveTruck and StopTruck repeat these names as literals, so a renamed flag must change
// in both places.
constexpr const char* Flags[] = {"IDLE_CHK", "MOVE_CHK", "STOP_CHK"};
}

void CarPortTruck::Bind(platform::UIBinder& b, int viewIndex) {
    index = viewIndex;
    if (platform::Transform* icon = gameObject()->transform()->Find("icon"))
        m_sprIcon = icon->gameObject()->GetComponent<platform::UISprite>();
    else
        b.Object(gameObject()->name() + "/icon");  // names the missing picture in the layout's error
    if (platform::Transform* label = gameObject()->transform()->Find("gradetxt"))
        gradetxt = label->gameObject()->GetComponent<platform::UILabel>();
    ani = gameObject()->AddComponent<platform::Animator>();
    ani->AddState("Idle", 1.f, true);
    for (const char* flag : Flags) ani->AddBool(flag);
    auto* script = gameObject()->AddComponent<TruckScript>();
    // The script gets a pointer back to this view along with its index, so the index has to be set
    // before this point.
    script->m_carporttruck = this;
    script->m_carporttruckindex = index;
}

void CarPortTruck::SetInfo(const FoodTruckinfo* iteminfo) {
    // Covers a view whose animator was not set by Bind.
    if (!ani) ani = GetComponentInChildren<platform::Animator>(true);
    // The row is copied, so the caller's pointer need not outlive this call. A null row empties
    // the item and hides the picture.
    m_Item = iteminfo ? std::optional<FoodTruckinfo>(*iteminfo) : std::nullopt;
    m_isMyTruck = iteminfo != nullptr;
    if (m_sprIcon) {
        m_sprIcon->gameObject()->SetActive(m_isMyTruck);
        if (iteminfo) {
            m_sprIcon->SetSpriteName(SpriteOf(iteminfo->grade));
            // Must follow the sprite name, since the size is taken from the picture that is set.
            m_sprIcon->MakePixelPerfect();
        }
    }
    if (gradetxt) {
        gradetxt->gameObject()->SetActive(false);
        gradetxt->SetText(std::to_string(index));
    }
}

void CarPortTruck::IdleTruck() {
    if (ani) ani->SetBool("IDLE_CHK", true);
}
void CarPortTruck::MoveTruck() {
    if (ani) ani->SetBool("MOVE_CHK", true);
}
void CarPortTruck::StopTruck() {
    if (ani) ani->SetBool("STOP_CHK", true);
}

void CarPortTruck::UpdateCursor() {
    CursorManager* cursor = CursorManager::instance;
    if (!cursor || !cursor->mSprite) return;
    // Needs both a visible cursor sprite and an item; with grade 4 the cursor shows sprite "4". If
    // either is missing the cursor is cleared.
    if (cursor->mSprite->enabled() && cursor->m_Item) {
        CursorManager::Set(SpriteOf(cursor->m_Item->grade));
    } else {
        CursorManager::Clear();
    }
}

void CarPortTruck::Update() {
    // The flag keeps views that are not being dragged from touching the shared cursor.
    if (m_isFoodTruckMove) UpdateCursor();
}
