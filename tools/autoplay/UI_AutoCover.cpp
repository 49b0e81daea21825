/*
 * Builds the auto-play overlay, fills in its figures and handles its two buttons. Create loads the
 * layout and binds the widgets by name; the match driver then calls Display with the run counts,
 * and FormatN2 turns the percentages into text. Stopping goes through the static flag in
 * MatchManager_Auto, which the driver reads when a run ends.
 */
#include "tools/autoplay/UI_AutoCover.h"

#include <cmath>
#include <cstdio>

#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/MatchManager_Auto.h"

UI_AutoCover* UI_AutoCover::Create(platform::Transform* parent, std::string* error) {
    UI_AutoCover* cover = nullptr;
    const platform::UILayout::Result built =
        platform::UILayout::Load("UI_AutoCover", parent, [&cover](platform::UIBinder& b) {
            platform::GameObject* root = b.Object("UI_AutoCover");
            if (!root) return;
            cover = root->AddComponent<UI_AutoCover>();
            cover->m_PlayText = b.Get<platform::UILabel>("m_PlayText");
            cover->m_ProgressText = b.Get<platform::UILabel>("m_ProgressText");
            cover->m_SuccessRateText = b.Get<platform::UILabel>("m_SuccessRateText");
            cover->m_FailureRateText = b.Get<platform::UILabel>("m_FailureRateText");
            cover->m_AverageClearText = b.Get<platform::UILabel>("m_AverageClearText");
            cover->m_ProgressBar = b.Get<platform::UISprite>("m_ProgressBar");
            cover->CoverBGObj = b.Object("CoverBGObj");
            cover->StopButtonObj = b.Object("StopButtonObj");
            // The handler copies the pointer, because the outer lambda's reference names a local
            // of Create that no longer exists when the button is clicked.
            if (auto* stop = b.Get<platform::UIButton>("StopButtonObj")) stop->onClick.push_back([cover] { cover->OnClickStop(); });
            if (auto* sw = b.Get<platform::UIButton>("SwitchButton")) sw->onClick.push_back([cover] { cover->OnClickSwitch(); });
        });
    if (!built) {
        if (error) *error = built.error;
        return nullptr;
    }
    return cover;
}

void UI_AutoCover::OnEnable() {
    // The overlay hides itself when no auto-play player exists.
    if (!AutoPlayManager::Instance) {
        gameObject()->SetActive(false);
        return;
    }
    if (StopButtonObj) StopButtonObj->SetActive(true);
}

std::string UI_AutoCover::FormatN2(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(value));
    std::string digits(buf);
    const size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), ",");
    // The sign is checked against the rounded digits, so -0.001 shows as 0.00 without a minus.
    const bool negative = value < 0 && digits != "0.00";
    return (negative ? "-" : "") + whole + digits.substr(dot);
}

void UI_AutoCover::Display(int loopCount, int successCount, int failureCount, float autoTime) {
    const int done = successCount + failureCount;
    // With 12 successes and 8 failures out of 50 runs, progress is 40 % (a bar fill of 0.4) and
    // the success rate is 60 %, as that rate counts finished runs only. The zero checks avoid
    // dividing by zero.
    m_Progress = loopCount != 0 ? static_cast<float>(done) / static_cast<float>(loopCount) * 100.f : 0.f;
    m_LoopCount = loopCount;
    m_SuccessCount = successCount;
    m_FailureCount = failureCount;
    m_SuccessRate = done != 0 ? static_cast<float>(successCount) / static_cast<float>(done) * 100.f : 0.f;
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(m_Progress * 0.01f);
    if (m_PlayText) m_PlayText->SetText(std::to_string(done) + " / " + std::to_string(loopCount));
    if (m_ProgressText) m_ProgressText->SetText(FormatN2(m_Progress) + "%");
    if (m_SuccessRateText) m_SuccessRateText->SetText(FormatN2(m_SuccessRate) + "%");
    if (m_FailureRateText) m_FailureRateText->SetText(FormatN2(100.f - m_SuccessRate) + "%");
    char time[48];
    std::snprintf(time, sizeof time, "%.2fSec", static_cast<double>(autoTime));
    if (m_AverageClearText) m_AverageClearText->SetText(time);
}

void UI_AutoCover::OnClickStop() {
    // The flag is static, so it outlasts the scene change and stays set until StartGame begins
    // another run.
    MatchManager_Auto::IsAutoStop = true;
    platform::SceneManager::LoadScene("UserEditorMode");
}

void UI_AutoCover::OnClickSwitch() {
    if (CoverBGObj) CoverBGObj->SetActive(!CoverBGObj->activeSelf());
}
