#include "core/sound/GameClips.h"

namespace {

constexpr std::string_view kMusic[] = {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm", "movehurryup"};

constexpr std::string_view kNames[] = {
    // Music.
    "intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm", "movehurryup",
    // Pieces falling, swapping and shuffling.
    "drop", "blockchange", "popup", "shuffle",
    // Matches and cascades.
    "combo", "combo1", "combo2", "combo3", "combo4",
    // Special pieces made and set off, and their combinations.
    "4m", "5m", "6m", "line", "bomb", "babydragon", "tm", "line_ready", "bigshot", "bigshot_ready",
    "rainbow_rainbow", "lightning",
    // Bonus time.
    "bonus_time", "move_make",
    // Goals, stage objects and layers.
    "collectjewel", "bear_goal", "bear_jump", "bear_destroy", "cage_destroy", "defense_destroy", "defense_destroy2",
    "ice_crush", "icecream_grows", "icecream_removed", "mcolor", "spiral_destroy", "w_crush", "holycup_destroy",
    "object_down", "jellymon_eat", "jellymon_jump", "magicbook_color_change", "timebomb_destroy", "timebomb_explode",
    "slate_find", "cre_candy2", "bigJewel_destroy1", "bigJewel_destroy2", "coinbox_destroy", "ClearJewel",
    // Buttons, popups and rewards.
    "button_click", "play_click", "buy", "reward", "coin", "plus", "collectionup", "star1", "star2", "star3",
    "star_c", "firework_whistle", "hiscore", "highscore", "compose_well_done", "compose_perfect", "compose_victory",
    "compose_fantastic", "compose_amazing", "compose_follow me",
    // Stage end.
    "clear", "failure", "gameover",
};

}  // namespace

std::span<const std::string_view> GameClips::Names() { return kNames; }
std::span<const std::string_view> GameClips::Music() { return kMusic; }
