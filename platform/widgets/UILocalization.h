#pragma once
#include <functional>
#include <string>

namespace platform {

// Where labels given a text number get their text: the game installs its localised-text lookup and a probe of
// the current language; a label fetches its text again whenever the language (or the source) changes.
class UILocalization {
public:
    using TextSource = std::function<std::string(int number)>;
    using LanguageProbe = std::function<int()>;
    static void SetSource(TextSource text, LanguageProbe language);
    // The text of a number ("" without a source).
    static std::string Text(int number);
    // A value that changes with the language or the source.
    static long long Key();
};

}  // namespace platform
