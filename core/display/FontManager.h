#pragma once
#include <string_view>

#include "platform/object/Component.h"

// Gives the label on its object the display font of the current language: the Hangul display font for
// Korean and English, the Latin display font for every other language. Runs on every enable; the option and
// language popups call it after a language change.
class FontManager : public platform::Component {
public:
    static constexpr std::string_view HangulFont = "display_hangul";
    static constexpr std::string_view LatinFont = "display_latin";

    void FontSetting();

protected:
    void OnEnable() override { FontSetting(); }
};
