/*
 * Turns the stage controls' phase, the current goals and the fail reason into a banner, a hint
 * line and a fixed help line. Awake builds the texts and the panel as children, and Update
 * rewrites the banner and hint every frame without checking those pointers, so Awake has to run
 * first. The static text helpers build on each other: a name, a goal with its count, rows of
 * goals, and finally rows fitted to a width. An empty banner string is what hides the panel.
 */
#include "ui/StageStatusText.h"

#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMetrics.h"
#include "platform/render/TextRenderer.h"
#include "ui/StagePlayer.h"
#include "ui/UI_ThreeMatch.h"

namespace {

// Layout in world units of the interface camera (centred on 0, 0; the board sits between y -3.2 and 3.4).
constexpr float BannerY = 0.3f;
constexpr float BannerHintY = -0.55f;
constexpr float HelpY = -6.27f;
constexpr float BannerWidth = 6.6f;
constexpr float BannerHeight = 2.5f;
constexpr float BannerHintFontSize = 0.32f;
// The width the goal texts must keep within: the banner less its border.
constexpr float BannerHintWidth = 6.2f;
constexpr int GoalsTitleText = 43;  // "Goals"
// Upper bound for GoalName: a kind added after this one gets an empty name until the bound is
// moved.
constexpr int LastGoalKind = static_cast<int>(MissionKind::Stele);

platform::TextRenderer* MakeText(platform::Transform* parent, const char* name, float y, float size,
                                 platform::Color color) {
    platform::GameObject* o = platform::GameObject::Create(name, parent);
    o->transform()->SetLocalPosition({0, y, 0});
    auto* text = o->AddComponent<platform::TextRenderer>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetSortingLayer(1);  // over the banner's panel
    return text;
}

// FailType::None also lands in the default, so a fail without a mission manager reads "Out of
// moves".
std::string FailText(FailType why) {
    switch (why) {
        case FailType::TimeBombOver: return "A time bomb went off";
        case FailType::ShufflingOver: return "No moves left on the board";
        default: return "Out of moves";
    }
}

}  // namespace

// The range check keeps the lookup inside the block of goal names: kind 1 reads text 801, while
// kind 0 would read 800, which names no goal.
std::string StageStatusText::GoalName(MissionKind kind) {
    const int k = static_cast<int>(kind);
    if (k < 1 || k > LastGoalKind) return {};
    return TableDataManager::GetLocalizeText(GoalNameText + k);
}

// A count of zero or less shows the met word instead of a number.
std::string StageStatusText::GoalText(const MissionInfo& goal) {
    return GoalName(goal.kind) + " " +
           (goal.count > 0 ? std::to_string(goal.count) : TableDataManager::GetLocalizeText(GoalDoneText));
}

// The separator goes before each goal but the first, so nothing trails. With perRow 3 and four
// goals, goals 1 and 2 follow spaces and goal 3 follows a line break. A perRow of 0 keeps one row
// and is tested first, which avoids a modulo by zero.
std::string StageStatusText::GoalsText(const std::vector<MissionInfo>& goals, size_t perRow) {
    std::string out;
    for (size_t i = 0; i < goals.size(); ++i) {
        if (i > 0) out += perRow > 0 && i % perRow == 0 ? "\n" : "    ";
        out += GoalText(goals[i]);
    }
    return out;
}

StageStatusText::FittedText StageStatusText::FitGoals(const std::vector<MissionInfo>& goals, float fontSize,
                                                     float maxWidth) {
    // Passing the goal count as perRow can never break the row, as no index reaches it.
    FittedText fit{GoalsText(goals, goals.size()), fontSize};
    if (goals.empty() || platform::TextMetrics::Measure(fit.text, fontSize).x <= maxWidth) return fit;
    // The halving rounds up, so five goals make rows of three and two. A single goal cannot be
    // split and goes straight to shrinking.
    if (goals.size() > 1) fit.text = GoalsText(goals, (goals.size() + 1) / 2);
    const float width = platform::TextMetrics::Measure(fit.text, fontSize).x;
    // Width is taken to grow in step with font size: text 8 wide at size 0.32 with 6 allowed is
    // drawn at 0.24.
    if (width > maxWidth) fit.fontSize = fontSize * maxWidth / width;
    return fit;
}

void StageStatusText::Awake() {
    platform::Transform* t = transform();
    const platform::Color white = platform::Color::white();
    const platform::Color soft = platform::Color::FromRgb(0xc8d0e8);
    Help = MakeText(t, "Help", HelpY, 0.2f, platform::Color::FromRgb(0x8890a8));
    Help->SetText("R: restart   N/P: next/previous stage   1 2 3: boosters");

    platform::GameObject* banner = platform::GameObject::Create("Banner", t);
    // The panel centre lies at 0.3 - 0.35 = -0.05, between the title at 0.3 and the hint at -0.55,
    // so it backs both.
    banner->transform()->SetLocalPosition({0, BannerY - 0.35f, 0});
    bannerBack = banner->AddComponent<platform::SpriteRenderer>();
    bannerBack->SetSprite("UI_Panel");
    bannerBack->SetSize({BannerWidth, BannerHeight});
    bannerBack->SetGroup(platform::RenderGroup::Interface);
    bannerBack->SetAlpha(0.92f);
    Banner = MakeText(t, "BannerText", BannerY, 0.7f, white);
    BannerHint = MakeText(t, "BannerHint", BannerHintY, BannerHintFontSize, soft);
}

void StageStatusText::Update() {
    const MatchManager* driver = MatchManager::Instance();
    const UI_ThreeMatch* screen = UI_ThreeMatch::Instance;
    const MissionManager* missions = MissionManager::Instance();
    const StagePlayer::Phase phase = Player ? Player->phase() : StagePlayer::Phase::None;
    const int stage = Player ? Player->stage() : driver ? driver->m_StageIndex : 0;

    std::vector<MissionInfo> goals;
    // The goals the stage screen displays take precedence; the mission manager's list fills in
    // when there is no screen or it shows none.
    if (screen && !screen->ShownGoals.empty()) goals = screen->ShownGoals;
    else if (missions) goals = missions->List_MsInfo_UI;

    std::string banner, hint;
    float hintSize = BannerHintFontSize;
    // On the game's own start the stage's popups tell the goals and the end; the banner is the bare player's.
    const bool barePlayer = Player && Player->StartStage > 0;
    // Outside a bare start the phase is replaced by None, which leaves both strings empty and so
    // clears the banner.
    switch (barePlayer ? phase : StagePlayer::Phase::None) {
        case StagePlayer::Phase::Goals:
            banner = "Stage " + std::to_string(stage);
            if (goals.empty()) {
                hint = "Click to start";
            } else {
                const std::string title = TableDataManager::GetLocalizeText(GoalsTitleText) + ": ";
                const float titleWidth = platform::TextMetrics::Measure(title, BannerHintFontSize).x;
                // The title shares the hint's first row, so its width is taken off the limit. It
                // is measured at full size, and a shrunken hint shrinks the title too, so the sum
                // still fits.
                const FittedText fit = FitGoals(goals, BannerHintFontSize, BannerHintWidth - titleWidth);
                hint = title + fit.text;
                hintSize = fit.fontSize;
            }
            break;
        case StagePlayer::Phase::Cleared:
            banner = "Stage clear!";
            hint = "Click or R to play again    N: next stage";
            break;
        case StagePlayer::Phase::Failed:
            banner = FailText(missions ? missions->m_FailType : FailType::None);
            hint = "Click or R to try again";
            break;
        default: break;
    }
    Banner->SetText(banner);
    BannerHint->SetText(hint);
    // Set every frame, because a size shrunk for long goals must not carry over to the clear or
    // fail hint.
    BannerHint->SetFontSize(hintSize);
    bannerBack->SetEnabled(!banner.empty());
}
