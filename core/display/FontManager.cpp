/*
 * Chooses one of two fonts by the number of the current language and applies it to the label.
 */
#include "core/display/FontManager.h"

#include <string>

#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"

void FontManager::FontSetting() {
    auto* label = GetComponent<platform::UILabel>();
    if (!label) return;
    const int language = static_cast<int>(TableDataManager::currentLanguage);
    const std::string_view wanted = language == 0 || language == 1 ? HangulFont : LatinFont;
    // A label already in the wanted font is left alone, so repeated enables do not set it again.
    if (label->font() == wanted) return;
    label->SetFont(std::string(wanted));
}
