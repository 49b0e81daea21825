/*
 * Switches the game's text language and marks the one in use. Each language button calls Choose,
 * which applies the code and runs Init again, so opening the popup and picking a language refresh
 * the same marks, title and map buttons. The language held by TableDataManager is the source;
 * nowLanguageindex is a copy of it.
 */
#include "ui/menu/LanguagePop.h"

#include <string>

#include "core/display/FontManager.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Parent_Pop.h"

namespace {
constexpr int TitleText = 114;
constexpr int LanguageCount = 11;
}  // namespace

void LanguagePop::Init() {
    nowLanguageindex = static_cast<int>(TableDataManager::currentLanguage);
    // Clears the marks first, so that no old one stays lit after a change; an index outside the
    // list shows none.
    for (platform::GameObject* mark : languagelist)
        if (mark) mark->SetActive(false);
    if (nowLanguageindex >= 0 && nowLanguageindex < static_cast<int>(languagelist.size()))
        if (platform::GameObject* mark = languagelist[static_cast<size_t>(nowLanguageindex)]) mark->SetActive(true);
    if (titletxt) {
        titletxt->SetTextNumber(TitleText);
        if (auto* font = titletxt->GetComponent<FontManager>()) font->FontSetting();
    }
    if (WorldMapUI* map = WorldMapUI::instance) map->jpButtonSet();
}

void LanguagePop::Choose(int index, const std::string& code) {
    nowLanguageindex = index;
    // Init overwrites nowLanguageindex from TableDataManager, so the text switch has to come
    // before it for the mark to move.
    TableDataManager::LocalTextSetting(code);
    Init();
}

void LanguagePop::ExitClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}

void LanguagePop::Bind(platform::UIBinder& b) {
    titletxt = b.Get<platform::UILabel>("titletxt");
    if (titletxt && !titletxt->GetComponent<FontManager>()) titletxt->gameObject()->AddComponent<FontManager>();
    languagelist.clear();
    for (int i = 0; i < LanguageCount; ++i) languagelist.push_back(b.Object("Mark_" + std::to_string(i)));
    const std::pair<const char*, void (LanguagePop::*)()> buttons[] = {
        {"ko", &LanguagePop::ko_Click}, {"en", &LanguagePop::en_Click}, {"ja", &LanguagePop::ja_Click},
        {"zh_TW", &LanguagePop::ch_tw_Click}, {"zh_CN", &LanguagePop::ch_cn_Click}, {"de", &LanguagePop::de_Click},
        {"fr", &LanguagePop::fr_Click}, {"CloseButton", &LanguagePop::ExitClick},
    };
    for (const auto& [name, call] : buttons) {
        // The table holds bare codes: "ko" looks up "Button_ko", while "CloseButton" is used as it
        // stands.
        const std::string button = std::string(name) == "CloseButton" ? name : "Button_" + std::string(name);
        if (auto* ui = b.Get<platform::UIButton>(button)) ui->onClick.push_back([this, call] { (this->*call)(); });
    }
}
