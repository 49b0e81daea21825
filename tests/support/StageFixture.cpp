/*
 * Turns text grids into stage records and builds the scene that plays them. StageFromText parses a
 * grid such as GridWith writes, and LoadStage hands the record to the driver and steps a frame.
 * SetUp clears state that outlives a single test, registers the templates, then builds the scene
 * through hooks that call the virtual Add methods, so a subclass can swap in its own components.
 * The pointers to the scene's parts are set only once the build is over.
 */
#include "StageFixture.h"

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/StageScene.h"
#include "platform/audio/AudioClips.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "services/FirebaseManager.h"
#include "ui/GamePlayConfig.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/MissionPop.h"

namespace {

PanelData Layer(PanelType type, int defence = 1, int value = 0) { return PanelData{type, defence, value, {}}; }

// Reads the number that follows position i (advancing i past it).
int ReadNumber(const std::string& token, size_t& i) {
    // Looks one character ahead, so i ends on the last digit and the caller's loop steps past it.
    // For "i12" it starts on 'i', returns 12 and stops on '2'; without digits it returns 0 and i
    // stays.
    int n = 0;
    while (i + 1 < token.size() && std::isdigit(static_cast<unsigned char>(token[i + 1]))) n = n * 10 + (token[++i] - '0');
    return n;
}

}  // namespace

Stage StageFromText(std::string_view grid) {
    Stage stage;
    stage.appearColor.fill(true);
    std::vector<std::string> tokens;
    std::istringstream in{std::string(grid)};
    for (std::string t; in >> t;) tokens.push_back(t);
    EXPECT_EQ(tokens.size(), static_cast<size_t>(MatchDefine::CellCount)) << "a stage grid has 81 cells";
    // The count check above doesn't stop the test, so the list is cut or padded to the cell count
    // to keep the loops below within the stage's arrays.
    tokens.resize(MatchDefine::CellCount, "-");

    std::vector<std::vector<DROP_DIR>> dirs(MatchDefine::CellCount);
    // Set by the first drop modifier anywhere in the grid; it decides whether the whole record
    // gets its own directions.
    bool ownGravity = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        auto& layers = stage.panels[i].listinfo;
        ItemType item = ItemType::Normal;
        ColorType color = ColorType::Rnd;
        switch (token[0]) {
            case '.': break;
            case '-': item = ItemType::None; break;
            case '#': item = ItemType::None; break;
            case '_': item = ItemType::None; break;
            case 'C': item = ItemType::None; break;
            default: {
                static constexpr std::string_view letters = "RYGBPO";
                const size_t c = letters.find(token[0]);
                EXPECT_NE(c, std::string_view::npos) << "unknown cell token " << token;
                // The order of the letters must match ColorType, whose piece colours start at 1:
                // 'R' is at 0 and gives 1, 'P' is at 4 and gives 5.
                color = static_cast<ColorType>(c + 1);
            }
        }
        if (token[0] == '_') {
            // A gap gets this layer in place of the full one, not on top of it.
            layers.push_back(Layer(PanelType::Default_Empty));
        } else {
            // The full layer goes in first, and block, creator and modifier layers follow it in
            // the list.
            layers.push_back(Layer(PanelType::Default_Full, -1));
            if (token[0] == '#') layers.push_back(Layer(PanelType::Fixed_Block));
            if (token[0] == 'C') layers.push_back(Layer(PanelType::Creator_Empty));
        }
        // Modifiers are taken left to right, so their order in the token is the order of the
        // directions and layers. ReadNumber moves k over the digits, which would otherwise be
        // reported as unknown modifiers.
        for (size_t k = 1; k < token.size(); ++k) {
            switch (token[k]) {
                case '^': dirs[i].push_back(DROP_DIR::U); ownGravity = true; break;
                case 'v': dirs[i].push_back(DROP_DIR::D); ownGravity = true; break;
                case '<': dirs[i].push_back(DROP_DIR::L); ownGravity = true; break;
                case '>': dirs[i].push_back(DROP_DIR::R); ownGravity = true; break;
                case '*': dirs[i].push_back(DROP_DIR::List); ownGravity = true; break;
                case 'i': layers.push_back(Layer(PanelType::Warp_In, 1, ReadNumber(token, k))); break;
                case 'o': layers.push_back(Layer(PanelType::Warp_Out, 1, ReadNumber(token, k))); break;
                case 'r': layers.push_back(Layer(PanelType::Ring, ReadNumber(token, k))); break;
                default: ADD_FAILURE() << "unknown modifier in " << token;
            }
        }
        stage.items[i] = item;
        // A cell without a piece gets no colour, while '.' keeps Rnd.
        stage.colors[i] = item == ItemType::None ? ColorType::None : color;
    }
    if (ownGravity) {
        stage.isUseGravity = true;
        for (auto& d : dirs) {
            const bool onlyMarker = d.size() == 1 && d[0] == DROP_DIR::List;
            // Once one cell has its own direction, the others need one too. A plain cell becomes
            // [U] and ".*" becomes [U, List], while "R<" stays [L] and ".<*" stays [L, List].
            if (d.empty() || onlyMarker) d.insert(d.begin(), DROP_DIR::U);
        }
        stage.DropDirs = dirs;
    }
    return stage;
}

// The world has to exist first, and stored preferences, config, sent events and attribution are
// cleared so that nothing carries over from an earlier test. Templates are registered before the
// build that uses them.
void StageFixture::SetUp() {
    FrameDriver::SetUp();
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
    platform::PlayerPrefs::DeleteAll();
    GamePlayConfig::Reset();
    FirebaseManager::Instance().ClearSentEvents();
    platform::Attribution::Clear();
    StageScene::RegisterTemplates();
    StageScene::Hooks hooks;
    // The lambdas call virtual methods, so an override in a test's fixture decides which component
    // is added.
    hooks.screen = [this](platform::GameObject* o) { return AddScreen(o); };
    hooks.missionPop = [this](platform::GameObject* o) { AddMissionPop(o); };
    hooks.driver = [this](platform::GameObject* o) { return AddDriver(o); };
    hooks.missions = [this](platform::GameObject* o) { return AddMissions(o); };
    hooks.ability = [this](platform::GameObject* o) { return AddAbility(o); };
    hooks.sound = [](SoundManager* s) {
        // Cleared first, so the list holds just these sixteen clips, in this order.
        s->List_Sound.clear();
        for (const char* clip : {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm", "movehurryup"})
            s->List_Sound.push_back(platform::AudioClips::Define(clip, 60.0f));
        for (const char* clip : {"combo1", "combo2", "combo3", "combo4", "line", "bomb", "babydragon", "bonus_time",
                                 "move_make", "tm", "collectjewel"})
            s->List_Sound.push_back(platform::AudioClips::Define(clip, 0.05f));
    };
    scene().BeginBuild();
    const StageScene::Parts parts = StageScene::Build(scene(), hooks);
    // Runs while the build is still open, and before the pointers below are set, so an override
    // can't use driver or screen yet.
    AddExtras();
    scene().EndBuild();
    game = parts.game;
    sound = parts.sound;
    missions = parts.missions;
    screen = parts.screen;
    popups = parts.popups;
    border = parts.border;
    driver = parts.driver;
    Step();  // first run: step table and cells
}

void StageFixture::TearDown() {
    // The world goes first, while its templates are still registered; templates and config are
    // then reset for the next test.
    FrameDriver::TearDown();
    platform::Templates::Clear();
    GamePlayConfig::Reset();
}

void StageFixture::LoadStage(const Stage& stage) {
    // The driver is given a copy, so the caller's record can be changed and loaded again.
    driver->StartGame(std::optional<Stage>(stage));
    Step();
}

MatchManager* StageFixture::AddDriver(platform::GameObject* object) { return object->AddComponent<MatchManager>(); }

MissionManager* StageFixture::AddMissions(platform::GameObject* object) {
    return object->AddComponent<MissionManager>();
}

AbilityManager* StageFixture::AddAbility(platform::GameObject* object) {
    return object->AddComponent<AbilityManager>();
}

UI_ThreeMatch* StageFixture::AddScreen(platform::GameObject* object) { return object->AddComponent<UI_ThreeMatch>(); }

void StageFixture::AddMissionPop(platform::GameObject* slot) { slot->AddComponent<MissionPop>(); }

MatchManager& StageFixture::Driver() const { return *driver; }

Board* StageFixture::Cell(int x, int y) const { return driver->GetBoard(x, y); }

Item* StageFixture::ItemAt(int x, int y) const {
    Board* b = Cell(x, y);
    // Null means either no cell at that place or a cell without a piece.
    return b ? b->m_Item.Get() : nullptr;
}

std::string GridWith(std::initializer_list<CellToken> cells, const char* fill) {
    std::vector<std::string> t(MatchDefine::CellCount, fill);
    // Row by row from x 0 and y 0: {3, 2} lands at 3 + 9 * 2 = 21. Both must be within 0 to 8; if
    // a cell is listed twice, the later token wins.
    for (const CellToken& c : cells) t[static_cast<size_t>(c.x + MatchDefine::MaxX * c.y)] = c.token;
    std::string out;
    // A line break after each ninth token only helps reading, as StageFromText splits on any
    // whitespace.
    for (size_t i = 0; i < t.size(); ++i) out += t[i] + ((i + 1) % MatchDefine::MaxX == 0 ? "\n" : " ");
    return out;
}
