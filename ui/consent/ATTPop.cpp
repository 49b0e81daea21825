/*
 * Explains the tracking permission in a popup, then triggers the system request through
 * Native_Brige. Create builds the popup hidden; Show stores the callback, activates the layout's
 * top node and starts a short delayed request, while OnEnable fills in the texts and starts the
 * slide. The request can come from that delay or from the close button, and both paths go through
 * RunEndCallback, which uses up the stored callback. When the app resumes with the permission
 * decided, the popup hides itself.
 */
#include "ui/consent/ATTPop.h"

#include <string_view>

#include "platform/log/Log.h"
#include "platform/object/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/tweeners/TweenPosition.h"
#include "services/bridge/Native_Brige.h"

namespace {

// One language's texts, as pointers to literals so that the table can be constexpr. The title is
// not among them, because TextsFor gives the same one for every language.
struct LanguageTexts {
    const char* language;
    const char* subtitle;
    const char* desc;
    const char* button;
};

// Only the plain system language "zh" selects the Chinese texts.
constexpr LanguageTexts kTexts[] = {
    {"zh", "此权限\n将仅用于提供\n[FFFF00][b]个性化广告[/b][-]。",
     "{0} 将使用它来提供\n个性化广告，\n[FFFF00][b]符合 Apple Inc. 的政策[/b][-]。", "Close"},
    {"fr", "Cette autorisation\n[FFFF00][b]ne sera utilisée que pour fournir[/b][-]\nde la publicité personnalisée.",
     "{0} l'utilisera pour fournir la\npublicité personnalisée, dans\n[FFFF00][b]la politique d'Apple Inc[/b][-].",
     "Close"},
    {"de", "Diese Erlaubnis wird nur verwendet, um\n[FFFF00][b]personalisierte Werbung[/b][-]\nbereitzustellen.",
     "{0} verwendet sie, um die\npersonalisierte Werbung bereitzustellen, im Rahmen der\n[FFFF00][b]Richtlinien von "
     "Apple Inc[/b][-].",
     "Close"},
    {"ja", "この許可は\n[FFFF00][b]パーソナライズされた広告を提供するためにのみ[/b][-]\n使用されます。",
     "{0}は、[FFFF00][b]Apple Incのポリシーの範囲内で[/b][-]、\nパーソナライズされた広告を提供するために\nそれを使用します。",
     "Close"},
    {"ko", "해당 권한은\n[FFFF00][b]개인 맞춤 광고[/b][-]를\n제공하는데만 사용됩니다.",
     "{0} 을(를)\n[FFFF00][b]Apple 정책[/b][-]에 따라\n개인 맞춤 광고를 제공하는데\n사용됩니다.", "닫기"},
    {"es", "Este permiso\n[FFFF00][b]solo se utilizará para proporcionar[/b][-]\npublicidad personalizada.",
     "{0} lo utilizará para proporcionar\npublicidad personalizada, dentro\nde la [FFFF00][b]política de Apple "
     "Inc[/b][-].",
     "Close"},
};
// Kept apart from the table as the starting choice in TextsFor, so a language without an entry
// still gets texts.
constexpr LanguageTexts kEnglish = {
    "en", "This permission\nwill only be used to provide\n[FFFF00][b]personalized advertising[/b][-].",
    "{0} will use it\nto provide the personalized\nadvertising, within the\n[FFFF00][b]policy of Apple Inc[/b][-].",
    "Close"};

// Replaces the first "{0}" only; a text without one comes back unchanged.
std::string WithProduct(std::string text) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, ATTPop::ProductName);
    return text;
}

}  // namespace

// Codes are compared whole, so "zh-CN" or "pt" falls back to English.
ATTPop::Texts ATTPop::TextsFor(const std::string& language) {
    const LanguageTexts* t = &kEnglish;
    for (const LanguageTexts& each : kTexts)
        if (language == each.language) t = &each;
    return {"App Tracking Transparency", t->subtitle, WithProduct(t->desc), t->button};
}

// Drops only the marks it knows: b, /b, - and exactly six hex digits between brackets.
// "[FFFF00][b]Ads[/b][-]" becomes "Ads", while "[ok]" stays as written.
std::string ATTPop::Plain(const std::string& marked) {
    auto isMark = [](std::string_view m) {
        if (m == "b" || m == "/b" || m == "-") return true;
        return m.size() == 6 && m.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    };
    std::string out;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        // An opening bracket with no closing one gives npos and is copied like any other
        // character.
        const std::size_t close = marked[i] == '[' ? marked.find(']', i) : std::string::npos;
        if (close != std::string::npos && isMark(std::string_view(marked).substr(i + 1, close - i - 1))) {
            // Moves to the closing bracket; the loop's own increment then steps past it.
            i = close;
            continue;
        }
        out += marked[i];
    }
    return out;
}

ATTPop* ATTPop::Create(platform::Transform* parent) {
    // Set inside the layout callback, so it stays null if the layout has no "Popup" object.
    ATTPop* pop = nullptr;
    const auto built = platform::UILayout::Load(LayoutName, parent, [&](platform::UIBinder& b) {
        platform::GameObject* popup = b.Object("Popup");
        if (!popup) return;
        pop = popup->AddComponent<ATTPop>();
        pop->_Title = b.Get<platform::UILabel>("Title");
        pop->_SubTitle = b.Get<platform::UILabel>("SubTitle");
        pop->_Desc = b.Get<platform::UILabel>("Desc");
        pop->_Btn_Label = b.Get<platform::UILabel>("BtnLabel");
        pop->_Btn_Obj = b.Object("CloseButton");
        if (auto* button = b.Get<platform::UIButton>("CloseButton"))
            button->onClick.push_back([pop] { pop->OnClickClose(); });
        pop->_TweenPos = popup->AddComponent<platform::TweenPosition>();
        pop->_TweenPos->from = {SlideFromX, 0, 0};
        pop->_TweenPos->to = {0, 0, 0};
        pop->_TweenPos->duration = 0.3f;
        // Keeps the slide from running until SlideIn starts it.
        pop->_TweenPos->SetEnabled(false);
    });
    if (!built) {
        platform::Log::Error(built.error);
        return nullptr;
    }
    built.root->SetActive(false);
    return pop;
}

void ATTPop::Awake() {
    // The listener captures this, so OnDestroy has to remove it before the component goes away; a
    // negative id means none was registered.
    pauseListener = platform::Application::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void ATTPop::OnDestroy() {
    if (pauseListener >= 0) platform::Application::RemovePauseListener(pauseListener);
}

// Runs on each activation, so the slide replays and the device language is read again.
void ATTPop::OnEnable() {
    StartCoroutine(SlideIn());
    SetText();
}

platform::Routine ATTPop::SlideIn() {
    co_await platform::WaitSeconds(SlideInDelay);
    if (!_TweenPos) co_return;
    // Both ends of the slide take the popup's current height, so it moves sideways only, from
    // SlideFromX to 0, wherever the layout placed it vertically.
    const float height = transform()->localPosition().y;
    _TweenPos->from.y = _TweenPos->to.y = height;
    _TweenPos->from.z = _TweenPos->to.z = 0;
    _TweenPos->ResetToBeginning();
    _TweenPos->PlayForward();
}

void ATTPop::SetText() {
    const Texts texts = TextsFor(Native_Brige::GetLanguage());
    if (_Title) _Title->SetText(texts.title);
    if (_SubTitle) _SubTitle->SetText(Plain(texts.subtitle));
    if (_Desc) _Desc->SetText(Plain(texts.desc));
    if (_Btn_Label) _Btn_Label->SetText(texts.button);
}

void ATTPop::Show(std::function<void()> endCallback) {
    _EndCallback = std::move(endCallback);
    if (_Btn_Obj) _Btn_Obj->SetActive(false);
    // Works on the same node as Hide, the parent when there is one, so the whole layout appears
    // and disappears together.
    platform::Transform* top = transform()->parent();
    (top ? top->gameObject() : gameObject())->SetActive(true);
    StartCoroutine(RequestSoon());
}

// Requests first, then runs the callback. The popup is not hidden here; that is left to
// OnApplicationPause or the close button.
platform::Routine ATTPop::RequestSoon() {
    co_await platform::WaitSeconds(RequestDelay);
    Native_Brige::Request_IDFA();
    _isReqATT = true;
    RunEndCallback();
}

void ATTPop::RunEndCallback() {
    // The callback is moved out and the member emptied before the call. A second trigger therefore
    // finds nothing to run, and a callback that calls Show again keeps the new one it stores. The
    // explicit nullptr is needed because a moved-from std::function is not guaranteed to be empty.
    std::function<void()> done = std::move(_EndCallback);
    _EndCallback = nullptr;
    if (done) done();
}

// Here the popup hides and the callback runs before the request, the reverse of RequestSoon's
// order.
void ATTPop::OnClickClose() {
    Hide();
    RunEndCallback();
    _isReqATT = true;
    Native_Brige::Request_IDFA();
}

void ATTPop::Hide() {
    platform::Transform* top = transform()->parent();
    (top ? top->gameObject() : gameObject())->SetActive(false);
}

void ATTPop::OnApplicationPause(bool paused) {
    if (paused) {
        _isPause = true;
        platform::Log::Info("ATTPop paused (isPause " + std::to_string(_isPause) + ", isReqATT " +
                            std::to_string(_isReqATT) + ")");
        return;
    }
    platform::Log::Info("ATTPop resumed (isPause " + std::to_string(_isPause) + ", isReqATT " +
                        std::to_string(_isReqATT) + ")");
    const Native_Brige::eIDFA status = Native_Brige::Get_IDFA();
    // Hides only after both a pause and a request, and only once the answer is authorized or
    // denied; with another status the popup stays up.
    if (_isPause && _isReqATT &&
        (status == Native_Brige::eIDFA::authorized || status == Native_Brige::eIDFA::denied))
        Hide();
}
