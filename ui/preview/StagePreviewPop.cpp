/*
 * Shows what a stage holds before it starts and lets the player pick one booster for it.
 * InstallMapHook puts the popup in the way of a tapped map node: the hook calls Open, which stores
 * the stage and the node and pushes the slot. Init fills the view from the stage record and the
 * save, and BoosterClick changes the choice. PlayClick hands that choice to UI_ThreeMatch and
 * starts the stage through the node, or through GameManager when there is no node.
 */
#include "ui/preview/StagePreviewPop.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/Stage.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StageFlowCommon.h"
#include "ui/preview/StagePreview.h"
#include "ui/map/StageItem.h"
#include "ui/stage/GoalItem.h"

namespace {
constexpr int StageWord = 151;
}

void StagePreviewPop::Awake() { InstallMapHook(); }

void StagePreviewPop::InstallMapHook() {
    // Answers true once the preview has been asked for, and false when there is no popup manager
    // or the slot holds no preview.
    StageItem::beforeStart = [](StageItem& item) {
        Popup_Manager* pm = Popup_Manager::INSTANCE;
        if (!pm || !pm->SlotComponent<StagePreviewPop>(Slot)) return false;
        // StageNumber counts from 0 and Open from 1: a node answering 4 opens stage 5.
        Open(item.StageNumber() + 1, &item);
        return true;
    };
}

// The hook is static and would outlive the popup, so it is taken out here.
void StagePreviewPop::OnDestroy() { StageItem::beforeStart = nullptr; }

void StagePreviewPop::Open(int stageNumber, StageItem* item) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm) return;
    if (auto* pop = pm->SlotComponent<StagePreviewPop>(Slot)) {
        // Stage and node are set before the push because Init loads its record by this number.
        pop->stage = stageNumber;
        pop->node = item;
    }
    pm->popup_index = Slot;
    pm->Popup_Push();
}

void StagePreviewPop::Init() {
    chosen = -1;
    const std::optional<Stage> record = DataManager::LoadStage(stage, 0);
    if (titletxt) titletxt->SetText(std::to_string(stage) + TableDataManager::GetLocalizeText(StageWord));
    if (preview) {
        // The sprite lists are filled once and kept for later openings.
        if (preview->m_PanelSprits.empty()) preview->FillFromTemplates();
        preview->Init(record);
    }
    for (int i = 0; i < GoalSlots; ++i) {
        const auto k = static_cast<size_t>(i);
        // Without a record every goal is hidden and the moves read "-". With two missions, goals 0
        // and 1 show and the rest are switched off.
        const bool shown = record && k < record->missionInfo.size();
        if (goals[k]) {
            goals[k]->gameObject()->SetActive(shown);
            if (shown) goals[k]->SetSpriteName(GoalItem::GetMissionSpriteName(record->missionInfo[k].kind));
        }
        if (goalCounts[k] && shown) goalCounts[k]->SetText(std::to_string(record->missionInfo[k].count));
    }
    if (MovesCount) MovesCount->SetText(record ? std::to_string(record->limit_Move) : "-");
    const GameData* gd = StageFlow::Save();
    for (int i = 0; i < Boosters; ++i) {
        const auto k = static_cast<size_t>(i);
        StageFlow::Show(boosterChecks[k], false);
        // A save with a shorter item list counts as owning none of the missing boosters.
        const int owned = gd && k < gd->MyItemCnt.size() ? gd->MyItemCnt[k] : 0;
        if (boosterCounts[k]) boosterCounts[k]->SetText(std::to_string(owned));
        // A booster still locked at this stage is greyed and cannot be taken along.
        const bool open = UI_ThreeMatch::BoosterOpen(i);
        for (platform::UISprite* sprite : boosterSprites[k])
            if (sprite) sprite->GrayScale(!open);
    }
}


void StagePreviewPop::BoosterClick(int kind) {
    const GameData* gd = StageFlow::Save();
    const auto k = static_cast<size_t>(kind);
    if (kind < 0 || kind >= Boosters) return;
    StageFlow::Sound("button_click");
    const int owned = gd && k < gd->MyItemCnt.size() ? gd->MyItemCnt[k] : 0;
    if (owned <= 0 || !UI_ThreeMatch::BoosterOpen(kind)) return;
    // A second click on the chosen booster drops it: with 1 chosen, clicking 1 gives -1 and clears
    // all checks, while clicking 2 moves the check to 2.
    chosen = chosen == kind ? -1 : kind;
    for (int i = 0; i < Boosters; ++i) StageFlow::Show(boosterChecks[static_cast<size_t>(i)], i == chosen);
}

void StagePreviewPop::PlayClick() {
    StageFlow::Sound("play_click");
    // Set before either way of starting, and also when it is -1, so a choice from an earlier
    // preview does not carry over.
    UI_ThreeMatch::boosterOnStart = chosen;
    // The map's node starts its stage as a tap would have (it closes the preview on its way).
    if (StageItem* item = node.Get()) {
        // The popup lets go of the node before the start; the local pointer is enough for the
        // call.
        node = {};
        item->StartStage();
        return;
    }
    // With no node left, the popup closes itself and the game state is switched before GameStart.
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop();
    if (GameManager* gm = GameManager::Instance()) {
        gm->SetGameState(GAMESTATE::ThreeMatch);
        gm->GameStart(stage, 0);
    }
}

void StagePreviewPop::BackButtonClick() {
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->MoveToBottom();
}

void StagePreviewPop::Bind(platform::UIBinder& b) {
    titletxt = b.Get<platform::UILabel>("titletxt");
    MovesCount = b.Get<platform::UILabel>("MovesCount");
    for (int i = 0; i < GoalSlots; ++i) {
        goals[static_cast<size_t>(i)] = b.Get<platform::UISprite>("Goal_" + std::to_string(i));
        goalCounts[static_cast<size_t>(i)] = b.Get<platform::UILabel>("GoalCount_" + std::to_string(i));
    }
    for (int i = 0; i < Boosters; ++i) {
        boosterChecks[static_cast<size_t>(i)] = b.Object("BoosterCheck_" + std::to_string(i));
        boosterCounts[static_cast<size_t>(i)] = b.Get<platform::UILabel>("BoosterCount_" + std::to_string(i));
        boosterSprites[static_cast<size_t>(i)] = {b.Get<platform::UISprite>("Booster_" + std::to_string(i)),
                                                  b.Get<platform::UISprite>("BoosterIcon_" + std::to_string(i))};
        if (auto* button = b.Get<platform::UIButton>("Booster_" + std::to_string(i)))
            button->onClick.push_back([this, i] { BoosterClick(i); });
    }
    if (platform::GameObject* root = b.Object("Root")) {
        preview = root->AddComponent<StagePreview>();
        preview->Root = root;
    }
    if (auto* playButton = b.Get<platform::UIButton>("PlayButton")) playButton->onClick.push_back([this] { PlayClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { BackButtonClick(); });
}
