#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/TutorialSaveInfo.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "support/FrameDriver.h"
#include "tools/tutorial/TutorialEditorManager.h"
#include "tools/tutorial/TutorialEditorScene.h"
#include "tools/tutorial/TutorialRecipes.h"
#include "ui/tutorial/TutorialAnimation.h"
#include "ui/tutorial/TutorialInfoEditor.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/TutorialPase.h"
#include "ui/tutorial/orders/TutorialAnimating.h"
#include "ui/tutorial/orders/TutorialOrder.h"
#include "ui/tutorial/orders/TutorialSwap.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The authoring tool's scene, headless; a temporary folder stands in for the tool's working folder.
class Demonstration : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        TutorialEditorScene::Build(scene(), 4);
        Step();  // the tool builds and previews its demonstration on its first frame
        ASSERT_NE(TutorialEditorManager::Instance, nullptr);
        ASSERT_NE(TutorialManagerEditor::Instance, nullptr);
        work = fs::temp_directory_path() / ("tl_demo_" + std::to_string(::getpid()));
        fs::create_directories(work);
        previous = fs::current_path();
        fs::current_path(work);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(work);
        FrameDriver::TearDown();
    }
    static TutorialEditorManager& Tool() { return *TutorialEditorManager::Instance; }
    static TutorialManagerEditor& Player() { return *TutorialManagerEditor::Instance; }
    std::string Saved(int stage) const {
        return ReadFile(work / "Assets/Resources/Data/Tutorial" / ("Tutorial_" + std::to_string(stage) + ".txt"));
    }
    static fs::path Shipped(int stage) {
        return fs::path(TL_SOURCE_ASSETS) / "Data/Tutorial" / ("Tutorial_" + std::to_string(stage) + ".txt");
    }
    // Plays a record through the player as the game does, leaving the tool's own build aside.
    void PlayRecord(const TutorialSaveInfo& info) {
        Tool().Clear();
        Player().isTutorial = false;
        ASSERT_TRUE(Player().Tutorial_Start(info)) << Player().loadError;
    }
    // A one-phase record built with the tool.
    TutorialPase* NewPase() {
        Tool().Clear();
        Tool().Stage = 900;
        return Tool().AddPase({{0, 0}, {1, 0}}, 0, 0, 1530);
    }
    TutorialItem* Piece(TutorialPase* p, float c, ColorType colour = ColorType::RED) {
        return Tool().AddItem(p, TutorialItemType::Item, 0, c, 0, colour);
    }
    static bool Showing(TutorialItem* item) { return item->Sprite()->enabled(); }
    // The effect copies of the pool that are lent out now.
    static int Lent() {
        int n = 0;
        for (const auto& [name, copies] : ObjectPool::Instance->objectPools)
            for (const auto& c : copies)
                if (const platform::GameObject* o = c.Get(); o && o->activeSelf()) ++n;
        return n;
    }
    fs::path work, previous;
};

// Every shipped demonstration is what the tool saves from its recipe (TL_WRITE_DEMOS=1 writes them anew).
TEST_F(Demonstration, ShippedFilesAreWhatTheToolSaves) {
    ASSERT_GE(TutorialRecipes::All().size(), 6u);
    for (const TutorialRecipes::Recipe& r : TutorialRecipes::All()) {
        SCOPED_TRACE(r.stage);
        ASSERT_TRUE(TutorialRecipes::Build(Tool(), r.stage));
        ASSERT_TRUE(Tool().SaveTutorial());
        const std::string saved = Saved(r.stage);
        if (std::getenv("TL_WRITE_DEMOS")) std::ofstream(Shipped(r.stage), std::ios::binary) << saved;
        EXPECT_EQ(ReadFile(Shipped(r.stage)), saved);
    }
}

// Save, load into the player, save again: the same bytes, for every shipped demonstration.
TEST_F(Demonstration, SaveLoadSaveIsByteForByte) {
    for (const TutorialRecipes::Recipe& r : TutorialRecipes::All()) {
        SCOPED_TRACE(r.stage);
        const std::string first = ReadFile(Shipped(r.stage));
        const std::optional<TutorialSaveInfo> info = DataManager::LoadTutorial(r.stage);
        ASSERT_TRUE(info);
        PlayRecord(*info);
        // The built phases written back as the tool writes them.
        Tool().TutorialPases.clear();
        for (const auto& p : Player().CurrentInfo->Pases) Tool().TutorialPases.push_back(p.Get());
        Tool().InfoToBeCreated = Player().CurrentInfo;
        Tool().Stage = info->Stage;
        Tool().PanelY = info->PanelY;
        Tool().PlayTimeSpeed = info->PlayTimeSpeed;
        ASSERT_TRUE(Tool().SaveTutorial());
        EXPECT_EQ(Saved(r.stage), first);
        Player().OnPlayButton();
        Step();
        Tool().TutorialPases.clear();
    }
}

// Orders of one section start together; the next section waits for every report of the running one (an empty
// section is skipped); a chained order starts when its head ends and reports to no one.
TEST_F(Demonstration, SectionsStartTogetherAndChainsFollow) {
    TutorialPase* p = NewPase();
    TutorialItem* a = Piece(p, 0);
    TutorialItem* b = Piece(p, 1);
    TutorialItem* late = Piece(p, 0, ColorType::BLUE);
    TutorialItem* chained = Piece(p, 1, ColorType::GREEN);
    Tool().AddOrder(a, "TutorialProduce", 0, 0.5f);
    TutorialOrder* head = Tool().AddOrder(b, "TutorialProduce", 0, 1.0f);
    Tool().AddOrder(late, "TutorialProduce", 2, 0.5f);
    TutorialOrder* tail = Tool().AddOrder(chained, "TutorialProduce", 0, 0.5f);
    tail->isNotUseOrder = true;
    head->NextOrder = tail;
    const TutorialSaveInfo record = Tool().MakeSaveInfo();
    PlayRecord(record);
    TutorialPase* built = Player().CurrentPase();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->SectionrList.size(), 3u);
    EXPECT_TRUE(built->SectionrList[1].OrderList.empty());
    EXPECT_EQ(built->SectionrList[0].OrderList.size(), 2u);
    auto item = [&](int n) { return built->Items[static_cast<size_t>(n)]; };
    Step();
    EXPECT_TRUE(Showing(item(0)));
    EXPECT_TRUE(Showing(item(1)));
    EXPECT_FALSE(Showing(item(2)));
    EXPECT_FALSE(Showing(item(3)));
    StepSeconds(0.7f);
    EXPECT_FALSE(Showing(item(2))) << "the second section waits for the longer order of the first";
    StepSeconds(0.4f);
    EXPECT_TRUE(Showing(item(2)));
    EXPECT_TRUE(Showing(item(3))) << "the chained order follows its head";
}

// After the last phase the first plays again from its start state; ten loops leave the pool's lent count as it was.
TEST_F(Demonstration, LoopsResetTheirObjectsAndGiveEveryEffectBack) {
    const std::optional<TutorialSaveInfo> info = DataManager::LoadTutorial(8);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->PaseInfos.size(), 2u);
    PlayRecord(*info);
    TutorialPase* first = Player().CurrentPase();
    ASSERT_NE(first, nullptr);
    std::map<const TutorialItem*, platform::Vector3> start;
    for (const TutorialItem* i : first->Items) start[i] = i->transform()->position();
    auto loopStarts = [&] {
        int frames = 0;
        while (Player().PaseIndex == 0 && frames++ < 2000) Step();
        while (Player().PaseIndex != 0 && frames++ < 4000) Step();
        return frames < 4000;
    };
    ASSERT_TRUE(loopStarts());
    const int lentAfterOne = Lent();
    for (const TutorialItem* i : first->Items) {
        const platform::Vector3 p = i->transform()->position();
        // The swap of the new loop has had one frame to move.
        EXPECT_NEAR(p.x, start[i].x, 0.03f);
        EXPECT_NEAR(p.y, start[i].y, 0.03f);
    }
    for (int loop = 0; loop < 9; ++loop) ASSERT_TRUE(loopStarts());
    EXPECT_EQ(Lent(), lentAfterOne);
    Player().OnPlayButton();
    Step();
    EXPECT_FALSE(Player().RootObj.Get()->activeSelf());
}

// A record of three rows opens the small panel, four the large one; a file that names no order kind opens nothing.
TEST_F(Demonstration, TheBoardSizeChoosesThePanel) {
    for (const auto& [rows, large] : {std::pair{3, false}, {4, true}}) {
        TutorialSaveInfo info;
        info.PanelY = rows;
        info.PaseInfos.emplace_back();
        PlayRecord(info);
        EXPECT_EQ(Player().UIRootObj.Get()->activeSelf(), large);
        EXPECT_EQ(Player().UIRootObjMini.Get()->activeSelf(), !large);
        Player().OnPlayButton();
        Step();
    }
    TutorialSaveInfo bad;
    bad.PaseInfos.emplace_back();
    TutorialItemInfo item;
    item.TutorialOrders.push_back({});
    item.TutorialOrders.back().Type = "TutorialTeleport";
    bad.PaseInfos.back().ItemInfos = std::vector<TutorialItemInfo>{item};
    Tool().Clear();
    EXPECT_FALSE(Player().Tutorial_Start(bad));
    EXPECT_NE(Player().loadError.find("TutorialTeleport"), std::string::npos);
    EXPECT_FALSE(Player().RootObj.Get()->activeSelf());
}

// Kinds measured at their own times: a swap grows to 1.2 at half time and settles at 1.39 in the other's place;
// the speed scales every time; frame rates of an animation.
TEST_F(Demonstration, OrderKindsKeepTheirTimes) {
    TutorialPase* p = NewPase();
    TutorialItem* a = Piece(p, 0);
    TutorialItem* b = Piece(p, 1, ColorType::BLUE);
    auto* swap = dynamic_cast<TutorialSwap*>(Tool().AddOrder(a, "TutorialSwap", 0, 2.0f));
    ASSERT_NE(swap, nullptr);
    swap->target = b;
    Tool().AddOrder(b, "TutorialEmphasis", 1, 1.0f);  // keeps the phase going after the swap
    Tool().PlayTimeSpeed = 0.5f;  // 2 s at half speed: 1 s
    PlayRecord(Tool().MakeSaveInfo());
    TutorialPase* built = Player().CurrentPase();
    TutorialItem* ba = built->Items[0];
    TutorialItem* bb = built->Items[1];
    const platform::Vector3 pa = ba->transform()->position(), pb = bb->transform()->position();
    StepSeconds(0.5f);
    EXPECT_NEAR(ba->transform()->localScale().x, 1.39f * TutorialSwap::Grow, 0.03f);
    StepSeconds(0.55f);
    EXPECT_NEAR(ba->transform()->localScale().x, TutorialSwap::Settle, 0.01f);
    EXPECT_NEAR(ba->transform()->position().x, pb.x, 1e-3);
    EXPECT_NEAR(bb->transform()->position().x, pa.x, 1e-3);

    // Frame rates: 3 frames over T = 0.6 s at speed 5 is trunc(5) × 5 = 25, backward -25 from the last frame.
    TutorialPase* q = NewPase();
    TutorialItem* chameleon = Tool().AddItem(q, TutorialItemType::Animation, 0, 0, 0, ColorType::GREEN);
    auto* anim = dynamic_cast<TutorialAnimating*>(Tool().AddOrder(chameleon, "TutorialAnimating", 0, 0.6f));
    ASSERT_NE(anim, nullptr);
    Tool().PlayTimeSpeed = 1.f;
    PlayRecord(Tool().MakeSaveInfo());
    auto* order = Player().CurrentPase()->AllOrders().front();
    auto* kind = dynamic_cast<TutorialAnimating*>(order);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->FrameRate(), 25);
    kind->info.isBackPlay = true;
    EXPECT_EQ(kind->FrameRate(), -25);
    kind->ResetOrder();
    kind->Play();
    EXPECT_EQ(Player().CurrentPase()->Items.back()->GetComponent<TutorialAnimation>()->frame(), 2);
}

}  // namespace
