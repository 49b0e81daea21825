/*
 * Turns the troubles taken from the preference store into a single notice, one line per trouble in
 * a fixed order. It returns false when there is nothing to tell or no notice popup to tell it
 * with.
 */
#include "ui/popups/StoredDataNotice.h"

#include <string>
#include <utility>

#include "core/table/TableDataManager.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"

bool StoredDataNotice::Tell() {
    const platform::PlayerPrefs::Troubles troubles = platform::PlayerPrefs::TakeTroubles();
    if (!troubles.Any()) return false;
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    auto* notice = popups ? popups->SlotComponent<NoticePop>(Popup_Manager::SlotNotice) : nullptr;
    if (!notice) return false;
    std::string text;
    for (const auto& [due, number] : {std::pair{troubles.setAside, SetAsideText},
                                      std::pair{troubles.restored, RestoredText},
                                      std::pair{troubles.notSaved, NotSavedText}}) {
        // The line break goes in only before a second or third text, so one trouble gives one
        // plain line.
        if (due) text += (text.empty() ? "" : "\n") + TableDataManager::GetLocalizeText(number);
    }
    notice->notice_setting(std::move(text), nullptr, nullptr);
    Popup_Manager::PushSlot(Popup_Manager::SlotNotice);
    return true;
}
