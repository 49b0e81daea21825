/*
 * Keeps one program-wide text lookup and language probe for all labels.
 */
#include "platform/widgets/UILocalization.h"

#include <utility>

namespace platform {
namespace {
struct Source {
    UILocalization::TextSource text;
    UILocalization::LanguageProbe language;
    long long generation = 0;
};
Source& S() {
    static Source s;
    return s;
}
}  // namespace

void UILocalization::SetSource(TextSource text, LanguageProbe language) {
    S().text = std::move(text);
    S().language = std::move(language);
    ++S().generation;
}

std::string UILocalization::Text(int number) { return S().text ? S().text(number) : std::string(); }

// Each SetSource moves the key by 4096, so source 2 with language 3 gives 8195; keys stay distinct
// while the probe returns 0 to 4095.
long long UILocalization::Key() { return S().generation * 4096 + (S().language ? S().language() : 0); }

}  // namespace platform
