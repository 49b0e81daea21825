/*
 * Runs the message popups: callers set static texts, images and actions, Show pushes the slot, and
 * Init copies the texts and images into the bound widgets. The image popups reuse the button
 * handling of their base classes and add a MessageImage. OKButtonAction is one static shared by
 * all four popups, so setting it for one replaces it for the others.
 */
#include "ui/popups/OneButtonPopup.h"

#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
std::string CountLine(int count, const std::string& prefix) {
    // A negative count gives an empty line, while 0 is still shown. Count 5 with an empty prefix
    // gives "+5", and with the prefix "x" it gives "x5".
    return count < 0 ? std::string() : (prefix.empty() ? std::string("+") : prefix) + std::to_string(count);
}
void OnClick(platform::UIBinder& b, const char* name, std::function<void()> f) {
    if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back(std::move(f));
}
}  // namespace

void OneButtonPopup::Open(int slot) {
    Popup_Manager::PushSlot(slot);
}
void OneButtonPopup::Show() { Open(Slot); }
void TwoButtonPopup::Show() { Open(Slot); }
void OneImageButtonPopup::Show() { Open(Slot); }
void TwoImageButtonPopup::Show() { Open(Slot); }

void OneButtonPopup::Init() {
    if (TitleText) TitleText->SetTextNumber(TitleIndex);
    if (NoticeText) {
        if (NoticeIndex < 0) NoticeText->SetText("");
        else NoticeText->SetTextNumber(NoticeIndex);
    }
}

void OneButtonPopup::CloseNow() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(-1);
    else gameObject()->SetActive(false);
}

void OneButtonPopup::OnOKClickButton() {
    CloseNow();
    // The action is moved out and the static cleared before the call, so an action that opens
    // another message popup can set a new OKButtonAction without losing it afterwards.
    std::function<void()> action = std::move(OKButtonAction);
    OKButtonAction = nullptr;
    if (action) action();
}

void OneButtonPopup::ExitClick() {
    auto* closer = GetComponent<Parent_Pop>();
    if (!closer) return;
    closer->ComeBackGame();
    // With the action dropped here, a Back press on a popup that has a Parent_Pop closes it
    // without running the OK action.
    OKButtonAction = nullptr;
}

void OneButtonPopup::BackButtonClick() {
    ExitClick();
    OnOKClickButton();
}

void OneButtonPopup::Bind(platform::UIBinder& b) {
    TitleText = b.Get<platform::UILabel>("TitleText");
    NoticeText = b.Get<platform::UILabel>("NoticeText");
    OnClick(b, "OkButton", [this] { OnOKClickButton(); });
}

void TwoButtonPopup::OnCloseClickButton() {
    CloseNow();
    std::function<void()> action = std::move(CloseButtonAction);
    CloseButtonAction = nullptr;
    // The OK action is dropped without being run; otherwise it would stay set for the next message
    // popup.
    OKButtonAction = nullptr;
    if (action) action();
}

void TwoButtonPopup::BackButtonClick() {
    ExitClick();
    OnCloseClickButton();
}

void TwoButtonPopup::Bind(platform::UIBinder& b) {
    OneButtonPopup::Bind(b);
    OnClick(b, "CloseButton", [this] { OnCloseClickButton(); });
}

void MessageImage::Bind(platform::UIBinder& b) {
    ImageSprite = b.Get<platform::UISprite>("ImageSprite");
    ImageRoot = b.Object("ImageRoot");
    CountText = b.Get<platform::UILabel>("CountText");
}

void MessageImage::Show(const std::string& name, const std::string& count) {
    // The count is written even when there is no image root. An empty name hides the root and
    // leaves the sprite's last picture in place.
    if (CountText) CountText->SetText(count);
    if (!ImageRoot) return;
    ImageRoot->SetActive(!name.empty());
    if (!name.empty() && ImageSprite) ImageSprite->SetSpriteName(name);
}

void OneImageButtonPopup::Init() {
    OneButtonPopup::Init();
    image.Show(ImageName, CountLine(Count, "+"));
}
void OneImageButtonPopup::BackButtonClick() { OneButtonPopup::BackButtonClick(); }
void OneImageButtonPopup::Bind(platform::UIBinder& b) {
    OneButtonPopup::Bind(b);
    image.Bind(b);
}

void TwoImageButtonPopup::Init() {
    OneButtonPopup::Init();
    image.Show(ImageName, CountLine(Count, CountString));
}
void TwoImageButtonPopup::BackButtonClick() { TwoButtonPopup::BackButtonClick(); }
void TwoImageButtonPopup::Bind(platform::UIBinder& b) {
    TwoButtonPopup::Bind(b);
    image.Bind(b);
}
