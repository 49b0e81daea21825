/*
 * Loads the partner layout under the developer panel and wires its buttons to a NetWorkManager
 * added to the layout's own root object. The handlers keep the client pointer, and those that need
 * an argument read the text field at the moment of the click.
 */
#include "ui/partner/PartnerCheatPanel.h"

#include <functional>
#include <string>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILayout.h"
#include "services/bridge/Native_Brige.h"
#include "services/partner/NetWorkManager.h"
#include "ui/GameManager.h"

namespace {

void OnClick(platform::UIBinder& b, const char* name, std::function<void()> action) {
    if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back(std::move(action));
}

}  // namespace

platform::GameObject* PartnerCheatPanel::Attach(platform::GameObject* cheatPanel) {
    if (!cheatPanel) return nullptr;
    NetWorkManager* client = nullptr;
    platform::UIInputField* field = nullptr;
    const auto built = platform::UILayout::Load(LayoutName, cheatPanel->transform(), [&](platform::UIBinder& b) {
        field = b.Get<platform::UIInputField>("partnerInput");
        platform::GameObject* root = b.Object("PartnerBack");
        // Without the root object there is no client to call, so no button is wired.
        if (!root) return;
        client = root->AddComponent<NetWorkManager>();
        // The field pointer is copied into the closure because the local variable is gone by the
        // time a button is clicked.
        auto text = [input = field] { return input ? input->value() : std::string(); };
        OnClick(b, "partnerMail", [client] { client->requestGetMailList(); });
        OnClick(b, "partnerSend", [client] { client->requestSendMail(); });
        OnClick(b, "partnerDelete", [client, text] { client->requestDeleteMail(text()); });
        OnClick(b, "partnerCoupon", [client, text] { client->Req_confirmCoupon(text()); });
        OnClick(b, "partnerBackup", [client] {
            GameManager* gm = GameManager::Instance();
            if (gm && gm->m_GameData) client->Req_userDataBackup(DataManager::Serialize(*gm->m_GameData));
        });
        OnClick(b, "partnerRestore", [client, text] {
            // An empty field means this device's own backup, so its UUID is used as the id.
            const std::string id = text();
            client->Req_userDataRestore(id.empty() ? Native_Brige::GetUUID() : id);
        });
    });
    if (!built) {
        platform::Log::Error(built.error);
        return nullptr;
    }
    return built.root;
}
