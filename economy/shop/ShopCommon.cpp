#include "economy/shop/ShopCommon.h"

#include "core/sound/SoundManager.h"
#include "platform/object/GameObject.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

namespace ShopCommon {

void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void Sound(std::string_view clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}

void Open(int slot) {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) {
        pm->popup_index = slot;
        pm->Popup_Push();
    }
}

bool InStage() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->GetGameState() == GAMESTATE::ThreeMatch;
}

}  // namespace ShopCommon
