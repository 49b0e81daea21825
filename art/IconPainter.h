#pragma once
#include <string>

#include "platform/render/CairoCanvas.h"

namespace art {

// Square interface icons on a clear background, one glyph per name (gold, jewel, star, heart, settings,
// sound, music, mute, lock, play, pause, back, plus, shop, gift, mail, info, trophy, cloud, language, moves,
// hammer, crossbomb, colorthunder, truck, video, chat, send; star_on, star_off, check_on, check_off,
// toggle_on, toggle_off, badge, new, disc, key, donut; coins_1 to coins_3 for growing gold rewards). Shapes are bold with a dark outline so they read at 48 px.
class IconPainter {
public:
    // False when the glyph name is unknown (nothing drawn).
    static bool Draw(platform::CairoCanvas& c, const std::string& glyph, const platform::Color& fill);
};

}  // namespace art
