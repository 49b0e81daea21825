/*
 * Shows a message with optional OK and cancel callbacks and closes through the Parent_Pop on the
 * same object. notice_setting stores the text and callbacks, then ButtonClick or ExitClick runs
 * one of them and starts the close. The callbacks stay stored after a click, so each opening needs
 * its own notice_setting call first.
 */
#include "ui/popups/NoticePop.h"

#include "core/table/TableDataManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
void ComeBack(platform::Component* pop) {
    if (auto* closer = pop->GetComponent<Parent_Pop>()) closer->ComeBackGame();
}
}  // namespace

void NoticePop::notice_setting(std::string notice, std::function<void()> action, std::function<void()> cancelAction) {
    button_Cancelaction = nullptr;
    if (notice_txt) notice_txt->SetText(std::move(notice));
    button_action = std::move(action);
    button_Cancelaction = std::move(cancelAction);
}

void NoticePop::ShowText(int text) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm) return;
    // The text is set before the slot is pushed, so the notice opens with its message. The null
    // actions also replace those left by an earlier notice.
    if (auto* notice = pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice))
        notice->notice_setting(TableDataManager::GetLocalizeText(text), nullptr, nullptr);
    Popup_Manager::PushSlot(Popup_Manager::SlotNotice);
}

void NoticePop::ButtonClick() {
    // The close is started before the action runs, while ExitClick runs its action first.
    ComeBack(this);
    if (button_action) button_action();
}

void NoticePop::ExitClick() {
    if (button_Cancelaction) button_Cancelaction();
    ComeBack(this);
}

void NoticePop::Bind(platform::UIBinder& b) {
    notice_txt = b.Get<platform::UILabel>("notice_txt");
    if (auto* ok = b.Get<platform::UIButton>("OkButton")) ok->onClick.push_back([this] { ButtonClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { ExitClick(); });
}

void GPP_NoticePop::Init() {
    if (title_txt) title_txt->SetTextNumber(TitleText);
}

void GPP_NoticePop::Bind(platform::UIBinder& b) {
    // The base binds the message label and both buttons; without this call neither button would
    // respond.
    NoticePop::Bind(b);
    title_txt = b.Get<platform::UILabel>("title_txt");
}

void NormalPop::ExitClick() { ComeBack(this); }

void InappPop::Init() {
    constexpr int Title = 130, Result = 131;
    if (titletxt) titletxt->SetTextNumber(Title);
    if (resulttxt) resulttxt->SetTextNumber(Result);
}
