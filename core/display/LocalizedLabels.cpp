/*
 * Registers two callbacks, one for a numbered text and one for the language, which is read at each
 * call and not captured here.
 */
#include "core/display/LocalizedLabels.h"

#include "core/table/TableDataManager.h"
#include "platform/widgets/UILocalization.h"

void LocalizedLabels::Install() {
    platform::UILocalization::SetSource([](int number) { return TableDataManager::GetLocalizeText(number); },
                                        [] { return static_cast<int>(TableDataManager::currentLanguage); });
}
