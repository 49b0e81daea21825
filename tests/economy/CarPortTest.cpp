#include <gtest/gtest.h>

#include <string>

#include "core/table/TableDataManager.h"
#include "economy/trucks/AlbumManager.h"
#include "economy/trucks/AlbumTruck.h"
#include "economy/trucks/BGManager.h"
#include "economy/trucks/CarPortManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/CursorManager.h"
#include "economy/trucks/FoodTruckAbility.h"
#include "economy/trucks/RewardtruckPop.h"
#include "economy/trucks/TruckAlbumPop.h"
#include "economy/trucks/TruckScript.h"
#include "economy/trucks/TruckTexts.h"
#include "economy/trucks/UI_CarPort.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/PopupFixture.h"
#include "ui/result/GameResultPop.h"

namespace {

// The popup slots and the car-port screen built from their layouts, with the packaged truck table.
class CarPort : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        TableDataManager::Instance()->Load_FoodTruck();
        const platform::UILayout::Result built = platform::UILayout::Load(UI_CarPort::LayoutName);
        ASSERT_TRUE(built) << built.error;
        if (auto* cam = built.root->GetComponent<platform::Camera>()) cam->SetEnabled(false);
        root = built.root->AddComponent<UI_CarPort>();
        ASSERT_TRUE(root->Bind(built.root));
        gm->m_UIRootInfo.emplace_back(root);
        Popup_Manager::services.carPortToWorldMap = [this] { root->MoveToWorldMap(); };
        port = CarPortManager::Instance;
        ASSERT_TRUE(port);
        Step();
    }
    void Enter() {
        gm->SetGameState(GAMESTATE::CarPort);
        Step();
    }
    CarPortTruck* Truck(int i) const { return port->m_MyFoodTruckList[static_cast<size_t>(i)]; }
    TruckScript* Script(int i) const { return Truck(i)->GetComponent<TruckScript>(); }
    bool CursorShown() const { return CursorManager::instance->mSprite->enabled(); }

    UI_CarPort* root = nullptr;
    CarPortManager* port = nullptr;
};

}  // namespace

// The truck shop opens once 100 stages are cleared; every truck view stops; the first bay and the best truck hold
// the first grade's truck.
TEST_F(CarPort, EnteringShowsTheShopFromStageHundredAndStopsEveryTruck) {
    for (const auto& [cleared, shown] : {std::pair{99, false}, std::pair{100, true}}) {
        SCOPED_TRACE(cleared);
        map->TotalnowStage = cleared;
        gm->m_startCarport = true;
        gm->SetGameState(GAMESTATE::WorldMap);
        Enter();
        EXPECT_EQ(gm->GetGameState(), GAMESTATE::CarPort);
        EXPECT_EQ(port->m_truckshop->activeSelf(), shown);
        EXPECT_FALSE(gm->m_startCarport);
    }
    for (CarPortTruck* truck : port->m_MyFoodTruckList) EXPECT_TRUE(truck->ani->GetBool("STOP_CHK"));
    EXPECT_TRUE(port->m_myBestFoodTruck->ani->GetBool("STOP_CHK"));
    EXPECT_TRUE(Truck(0)->m_isMyTruck);
    EXPECT_EQ(Truck(0)->m_sprIcon->spriteName(), "0");
    EXPECT_FALSE(Truck(1)->m_isMyTruck);
    EXPECT_FALSE(Truck(1)->m_sprIcon->gameObject()->activeSelf());
    EXPECT_EQ(port->m_mytruckname->text(), "Starter Van");
}

// Leaving goes back where the port was entered from: the result (its buttons again), a running stage (game over)
// or the map; the back key does the same with no popup open.
TEST_F(CarPort, LeavingReturnsToTheResultTheStageOrTheMap) {
    struct Case {
        const char* what;
        bool fromStage, fromResult, byKey;
        GAMESTATE state;
        bool gameOver;
    };
    const Case cases[] = {
        {"from the map, back button", false, false, false, GAMESTATE::WorldMap, false},
        {"from the map, back key", false, false, true, GAMESTATE::WorldMap, false},
        {"from a running stage", true, false, false, GAMESTATE::ThreeMatch, true},
        {"from the result", false, true, false, GAMESTATE::ThreeMatch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pm->Init();
        gm->SetGameState(GAMESTATE::WorldMap);
        Enter();
        gm->playstatechk = c.fromStage;
        gm->gameresultchk = c.fromResult;
        if (c.byKey) Back();
        else root->MoveToWorldMap();
        StepSeconds(0.3f);
        EXPECT_EQ(gm->GetGameState(), c.state);
        EXPECT_EQ(pm->IsOpen(14), c.gameOver);
        EXPECT_FALSE(gm->playstatechk || gm->gameresultchk);
    }
}

// A truck picked up rides on the cursor; dropped on empty space (an empty bay is empty space) it stands where the
// cursor is; dropped on another truck nothing happens and the cursor keeps it.
TEST_F(CarPort, ADraggedTruckIsPutDownWhereTheCursorIs) {
    Enter();
    Truck(1)->SetInfo(&TableDataManager::Instance()->m_Foodtruck.at(2));
    CursorManager* cursor = CursorManager::instance;
    const platform::Vector3 before = Truck(0)->gameObject()->transform()->position();
    Script(0)->OnPress({});
    EXPECT_TRUE(CursorShown());
    EXPECT_EQ(cursor->mSprite->spriteName(), "0");
    EXPECT_TRUE(Truck(0)->m_isFoodTruckMove);
    EXPECT_FALSE(Truck(0)->m_sprIcon->gameObject()->activeSelf());

    Script(2)->OnPointerEnter({});
    EXPECT_EQ(cursor->m_truckindex, -1) << "an empty bay";
    Script(2)->OnPointerExit({});
    // Over another truck: nothing happens.
    Script(1)->OnPointerEnter({});
    EXPECT_EQ(cursor->m_truckindex, 1);
    Script(0)->OnRelease({});
    EXPECT_TRUE(CursorShown());
    EXPECT_TRUE(Truck(0)->m_isFoodTruckMove);

    // Off it, on empty space: the truck comes down under the cursor.
    Script(1)->OnPointerExit({});
    platform::Input::InjectMove({100, 300});
    Step();
    const platform::Vector3 at = cursor->mTrans->position();
    Script(0)->OnRelease({});
    EXPECT_FALSE(CursorShown());
    EXPECT_FALSE(Truck(0)->m_isFoodTruckMove);
    EXPECT_TRUE(Truck(0)->m_sprIcon->gameObject()->activeSelf());
    const platform::Vector3 now = Truck(0)->gameObject()->transform()->position();
    EXPECT_NEAR(now.x, at.x, 1e-4f);
    EXPECT_NEAR(now.y, at.y, 1e-4f);
    EXPECT_GT(std::abs(now.x - before.x) + std::abs(now.y - before.y), 1e-3f);

    // A bay without a truck cannot be picked up.
    Script(2)->OnPress({});
    EXPECT_FALSE(CursorShown());

    // A tap on the background lets go of a carried truck: the cursor hides and the truck shows where it stood.
    Script(0)->OnPress({});
    ASSERT_TRUE(CursorShown());
    Script(1)->OnPointerEnter({});
    Script(0)->OnRelease({});
    ASSERT_TRUE(Truck(0)->m_isFoodTruckMove) << "dropped on a truck: still carried";
    root->gameObject()->transform()->Find("Backdrop")->gameObject()->GetComponent<BGManager>()->OnClick();
    EXPECT_FALSE(CursorShown());
    EXPECT_FALSE(cursor->m_Item.has_value());
    EXPECT_FALSE(Truck(0)->m_isFoodTruckMove);
    EXPECT_TRUE(Truck(0)->m_sprIcon->gameObject()->activeSelf());
}

// The reward popup names the won grade and shows its own truck: the basic layout for grade 0 (no bonus rows), the
// other layout with one row per bonus above 0 for higher grades; its OK shows after the star effect.
TEST_F(CarPort, TheRewardPopupShowsTheWonGradesTruckAndBonuses) {
    struct Case {
        int grade;
        bool basic;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {0, true, {}},
        {1, false, {"Moves +1"}},
        {3, false, {"Moves +1", "Score +2", "Gold +3"}},
        {14, false, {"Moves +5", "Score +8", "Gold +10", "Bonus +3"}},
    };
    gm->SetGameState(GAMESTATE::ThreeMatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        pm->Init();
        gm->rewardTruckgrade = c.grade;
        Open(RewardtruckPop::Slot);
        auto* pop = Pop<RewardtruckPop>(RewardtruckPop::Slot);
        EXPECT_EQ(pop->titletxt->text(), std::to_string(c.grade + 1) + ". " + TableDataManager::GetLocalizeText(3700 + c.grade));
        EXPECT_EQ(pop->MyTruck->m_sprIcon->spriteName(), std::to_string(c.grade));
        EXPECT_EQ(pop->basictruck->activeSelf(), c.basic);
        EXPECT_EQ(pop->othertruck->activeSelf(), !c.basic);
        EXPECT_EQ(pop->infotxtlist, c.rows);
        for (size_t i = 0; i < pop->infolist.size(); ++i) EXPECT_EQ(pop->infolist[i]->activeSelf(), i < c.rows.size());
        EXPECT_FALSE(pop->okbtn->activeSelf());
        StepSeconds(1.f);
        EXPECT_TRUE(pop->okbtn->activeSelf());
        EXPECT_FLOAT_EQ(pop->okbtn->transform()->localPosition().y, c.basic ? -148.f : -220.f);
    }
}

// From the reward popup over the result, the car-port button goes to the port, with the result hidden behind it, and
// the port's back key returns to the result.
TEST_F(CarPort, TheRewardPopupsCarPortButtonComesBackToTheResult) {
    gm->SetGameState(GAMESTATE::ThreeMatch);
    gm->rewardTruckgrade = 2;
    Open(GameResultPop::Slot);
    Open(RewardtruckPop::Slot);
    StepSeconds(1.f);
    auto* pop = Pop<RewardtruckPop>(RewardtruckPop::Slot);
    pop->carportmoveclick();
    StepSeconds(0.1f);
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::CarPort);
    EXPECT_TRUE(gm->gameresultchk);
    EXPECT_FALSE(pm->IsOpen(RewardtruckPop::Slot));
    EXPECT_FALSE(Shown(GameResultPop::Slot)) << "the result waits behind the port";
    EXPECT_FALSE(DimmerShown());
    // A popup of the port opens and closes over the port alone.
    port->MoveToAlbum();
    StepSeconds(0.3f);
    ASSERT_TRUE(pm->IsOpen(TruckAlbumPop::Slot));
    Back();
    FinishClose();
    EXPECT_FALSE(DimmerShown());
    EXPECT_FALSE(Shown(GameResultPop::Slot));
    Back();
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_FALSE(gm->gameresultchk);
    EXPECT_TRUE(pm->IsOpen(GameResultPop::Slot));
    EXPECT_EQ(pm->Top(), GameResultPop::Slot);
    EXPECT_TRUE(Shown(GameResultPop::Slot));
    EXPECT_TRUE(DimmerShown());
}

// The album button opens the album, whose grid holds one entry per truck grade with its picture and numbered name;
// selling the selected entry takes it out.
TEST_F(CarPort, TheAlbumListsEveryGrade) {
    Enter();
    port->MoveToAlbum();
    StepSeconds(0.3f);
    ASSERT_TRUE(pm->IsOpen(TruckAlbumPop::Slot));
    AlbumManager* album = Pop<TruckAlbumPop>(TruckAlbumPop::Slot)->album;
    ASSERT_EQ(album->entries.size(), TableDataManager::Instance()->m_Foodtruck.size());
    for (size_t i = 0; i < album->entries.size(); ++i) {
        EXPECT_EQ(album->entries[i]->truckicon->spriteName(), std::to_string(i));
        EXPECT_EQ(album->entries[i]->gradelabel->text(), std::to_string(i + 1) + ". " + TruckTexts::NameOf(static_cast<int>(i)));
    }
    album->Select(album->entries[2]);
    album->Sell();
    Step();
    EXPECT_EQ(album->entries.size(), TableDataManager::Instance()->m_Foodtruck.size() - 1);
    Back();
    FinishClose();
    EXPECT_FALSE(pm->IsOpen(TruckAlbumPop::Slot));
}

// The truck bonus's animation events: the gold sprite shows while it plays; its end starts the result's gold bonus
// animation unless the presentation is over; the ability's end clears its flags.
TEST_F(CarPort, TheTruckAbilityHandsItsGoldToTheResult) {
    auto* result = Pop<GameResultPop>(GameResultPop::Slot);
    platform::GameObject* truck = MakeObject("myfoodtruck");
    auto* ability = truck->AddComponent<FoodTruckAbility>();
    ability->m_gameresultpop = result;
    ability->goldplus = MakeObject("goldplus", truck->transform());
    ability->goldplus->SetActive(false);
    ability->ani = truck->AddComponent<platform::Animator>();
    ability->ani->SetBool("ABILITY_CHK", true);
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over);
        result->truckgoldani->SetActive(false);
        result->resultskipchk = over;
        ability->goldplusstart();
        EXPECT_TRUE(ability->goldplus->activeSelf());
        ability->goldplusend();
        EXPECT_FALSE(ability->goldplus->activeSelf());
        EXPECT_EQ(result->truckgoldani->activeSelf(), !over);
    }
    result->foodtruckabilitychk = true;
    ability->abilityend();
    EXPECT_FALSE(ability->ani->GetBool("ABILITY_CHK"));
    EXPECT_FALSE(result->foodtruckabilitychk);
}
