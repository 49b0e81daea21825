/*
 * Builds the panel hidden, then on Init either goes straight to the game or sets the panel up and
 * waits for a button. Setup is a chain: the loaded list gives this game's own index, that index is
 * left out of the random draw, and SetData matches the drawn indexes back to list entries and
 * tiles. Start, exit and the first launch all end in OnStart, which runs the game's hook and hides
 * the layout.
 */
#include "services/crosspromo/Quorvane.h"

#include <algorithm>
#include <utility>

#include "core/util/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/crosspromo/MoreGame.h"

namespace Quorvane {

namespace {

// Stands for a key not yet written; Init stores 0, so the two states stay distinct.
constexpr int FirstLaunch = -1;

// Gives null for a null root or a path that isn't there, so a layout may lack a widget; OnClick
// and SetText check for that.
template <class T>
T* At(platform::GameObject* root, const char* path) {
    if (!root) return nullptr;
    platform::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void OnClick(platform::UIButton* button, std::function<void()> action) {
    if (button) button->onClick.push_back(std::move(action));
}

}  // namespace

Quorvane* Quorvane::Build(platform::Transform* parent, std::string* error) {
    const platform::UILayout::Result built = platform::UILayout::Load(LayoutName, parent);
    if (!built) {
        if (error) *error = built.error;
        return nullptr;
    }
    // The panel's children sit at fixed paths below its own object, the one panel of the layout's root.
    platform::Transform* own = built.root->transform()->Find(PanelName);
    // A layout whose root has no child of that name uses the root itself as the panel.
    platform::GameObject* holder = own ? own->gameObject() : built.root;
    // The tiles get their component here because SetData just looks it up, and stops at the first
    // child without one.
    if (platform::Transform* tiles = holder->transform()->Find("GAMES"))
        for (platform::Transform* tile : tiles->Children()) tile->gameObject()->AddComponent<MoreGame>();
    auto* panel = holder->AddComponent<Quorvane>();
    // The layout's root, not the panel below it, so showing and hiding covers the whole layout.
    panel->ParentObject = built.root;
    built.root->SetActive(false);
    return panel;
}

// Set onStart before calling this, as the first launch runs it at once. A second full run would
// append the list to games again and add second click handlers; SetData would then find each game
// twice and fill no tile.
void Quorvane::Init() {
    if (ParentObject) ParentObject->SetActive(true);
    if (platform::PlayerPrefs::GetInt(FirstLaunchKey, FirstLaunch) == FirstLaunch) {
        // Written before OnStart, so the next launch shows the panel. The return leaves the list
        // unloaded and the buttons unbound, since the panel is hidden again straight away.
        platform::PlayerPrefs::SetInt(FirstLaunchKey, 0);
        OnStart();
        return;
    }
    // Without a readable list, games and both store addresses stay empty, but setup carries on so
    // that start and exit still work.
    if (const auto text = platform::TextAssets::Load(ListAsset)) {
        if (const auto list = OtherGameWrapper::FromJson(*text)) {
            androidUrl = list->android;
            iosUrl = list->ios;
            games.insert(games.end(), list->games.begin(), list->games.end());
        } else {
            Debug::LogWarning(std::string(ListAsset) + ": not a more-games list");
        }
    }
    // Has to come before SetData and SetText, which use the gamesObj and txtPlayPoints found here.
    Bind();
    myGameIndex = GetMyGameIndex(games);
    selected_games = GetRandomIndexes(games, myGameIndex, essentialIndex, TileCount);
    SetData();
    SetText();
}

void Quorvane::Bind() {
    platform::GameObject* root = gameObject();
    exit = At<platform::UIButton>(root, "TOP/BUTTON_EXIT");
    moreGames = At<platform::UIButton>(root, "BUTTON_MORE_GAMES");
    start = At<platform::UIButton>(root, "BUTTON_START");
    playPoints = At<platform::UIButton>(root, "PLAYPOINTS/BUTTON_PLAY_POINTS");
    txtPlayPoints = At<platform::UILabel>(root, "PLAYPOINTS/BUTTON_PLAY_POINTS/Text");
    if (platform::Transform* tiles = root->transform()->Find("GAMES")) gamesObj = tiles->gameObject();
    OnClick(exit, [this] { OnExit(); });
    OnClick(moreGames, [this] { OnMoreGames(); });
    OnClick(start, [this] { OnStart(); });
    OnClick(playPoints, [this] { OnPlayerPoints(); });
}

void Quorvane::OnStart() {
    // The hook runs while the panel is still showing; hiding follows once it returns.
    if (onStart) onStart();
    if (ParentObject) ParentObject->SetActive(false);
}

void Quorvane::OnMoreGames() { platform::UrlOpener::Open(platform::Device::IsAndroid() ? androidUrl : iosUrl); }

void Quorvane::OnPlayerPoints() {
    platform::UrlOpener::Open(platform::Settings::GetString("crossPromotion.pointsEnrollUrl"));
}

int Quorvane::GetMyGameIndex(const std::vector<OtherGame>& games) {
    const std::string me = platform::Settings::GetString("crossPromotion.appId");
    for (const OtherGame& g : games)
        if (g.package == me) return g.index;
    return -1;
}

std::vector<int> Quorvane::GetRandomIndexes(const std::vector<OtherGame>& games, int myGameIndex,
                                            const std::vector<int>& essentialIndex, int count) {
    std::vector<int> chosen;
    // With essentials 1, 5, 6 and this game as 5, chosen starts as 1, 6, and a count of 12 leaves
    // ten to draw.
    for (int e : essentialIndex)
        if (e != myGameIndex) chosen.push_back(e);
    auto essential = [&](int i) { return std::find(essentialIndex.begin(), essentialIndex.end(), i) != essentialIndex.end(); };
    std::vector<int> pool;
    // Essentials stay out of the pool, otherwise a draw could pick one a second time.
    for (const OtherGame& g : games)
        if (g.index != myGameIndex && !essential(g.index)) pool.push_back(g.index);
    // Draws without putting back: the picked entry is erased, so it can't come up again, and a
    // short list ends the loop early when the pool runs dry. The index relies on Range leaving out
    // its upper bound.
    while (static_cast<int>(chosen.size()) < count && !pool.empty()) {
        const int at = platform::Random::Range(0, static_cast<int>(pool.size()));
        chosen.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    // One random key per element, then ordered by it.
    std::vector<std::pair<uint32_t, int>> keyed;
    // Without this shuffle the essentials would hold the first tiles every time, as they were
    // added first.
    for (int i : chosen) keyed.emplace_back(platform::Random::Next(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) chosen[i] = keyed[i].second;
    return chosen;
}

void Quorvane::SetData() {
    if (!gamesObj) return;
    const auto& tiles = gamesObj->transform()->Children();
    // Tile i takes selected_games[i]; whichever list is shorter ends the loop, and tiles left over
    // keep what the layout gave them.
    for (size_t i = 0; i < selected_games.size() && i < tiles.size(); ++i) {
        auto* tile = tiles[i]->gameObject()->GetComponent<MoreGame>();
        if (!tile) break;
        const OtherGame* match = nullptr;
        int found = 0;
        for (const OtherGame& g : games)
            if (g.index == selected_games[i]) {
                match = &g;
                ++found;
            }
        // Exactly one match is needed. An essential index absent from the list (found 0) is logged
        // just like a duplicate (found 2), and the tile is left as it was.
        if (found == 1)
            tile->SetMoreGameData(*match);
        else
            Debug::Log(NotOneGame);
    }
}

void Quorvane::SetText() {
    // An empty country code also counts as outside Korea; inside Korea the label keeps the
    // layout's own text.
    if (GetCountryCode() != "KR" && txtPlayPoints) txtPlayPoints->SetText(PointsTextOutsideKorea);
}

std::string Quorvane::GetCountryCode() {
    const std::string culture = platform::Device::GetCultureName();
    // "en-US" gives "US"; a name shorter than two characters gives an empty string, which also
    // keeps the subtraction from wrapping round.
    return culture.size() < 2 ? std::string() : culture.substr(culture.size() - 2);
}

}  // namespace Quorvane
