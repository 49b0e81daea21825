#pragma once

#include <string>

// One localised text by number; only kor, eng, ja, de and fr are shown, the other columns are kept.
struct LocalizingT {
    int index = 0;
    std::string kor;
    std::string eng;
    std::string ja;
    std::string zh_TW;
    std::string zh_CN;
    std::string hi;
    std::string ar;
    std::string ru;
    std::string de;
    std::string pl;
    std::string fr;
};
