/*
 * Pages through a guide by keeping nowpage as a zero-based index into infopage and showing only
 * that page. Bind must fill the page list and labels before Init, which returns to the first page
 * and writes the texts. NextPage steps forward until the list ends, then closes the popup through
 * its Child_Pop.
 */
#include "ui/menu/GameinfoPop.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/Child_Pop.h"

namespace {
constexpr int PageCount = 9;
constexpr int TitleText = 21, NextText = 23;
}  // namespace

// Hides the whole list before showing the current page, so no earlier page stays visible. The
// counter is one-based: nowpage 0 reads "1/9".
void GameinfoPop::ShowPage() {
    for (platform::GameObject* page : infopage)
        if (page) page->SetActive(false);
    if (nowpage < static_cast<int>(infopage.size()) && infopage[static_cast<size_t>(nowpage)])
        infopage[static_cast<size_t>(nowpage)]->SetActive(true);
    if (nowpagelabel) nowpagelabel->SetText(std::to_string(nowpage + 1) + "/" + std::to_string(PageCount));
}

void GameinfoPop::Init() {
    nowpage = 0;
    ShowPage();
    if (title) title->SetTextNumber(TitleText);
    if (nextlabel) nextlabel->SetTextNumber(NextText);
    // Page texts have consecutive numbers, so index 0 takes text 24 and index 8 takes 32.
    for (size_t i = 0; i < infopage.size(); ++i)
        if (infopage[i])
            if (auto* label = infopage[i]->GetComponentInChildren<platform::UILabel>(true))
                label->SetTextNumber(FirstPageText + static_cast<int>(i));
}

void GameinfoPop::NextPage() {
    // With nine pages, nowpage 8 gives 9 >= 9, so the popup closes and nowpage stays put.
    if (nowpage + 1 >= static_cast<int>(infopage.size())) {
        BackButtonClick();
        return;
    }
    ++nowpage;
    ShowPage();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("button_click");
}

void GameinfoPop::BackButtonClick() {
    if (!m_childPop) m_childPop = GetComponent<Child_Pop>();
    if (m_childPop) m_childPop->MoveToTop();
}

void GameinfoPop::Bind(platform::UIBinder& b) {
    infopage.clear();
    for (int i = 0; i < PageCount; ++i) infopage.push_back(b.Object("Page_" + std::to_string(i + 1)));
    nowpagelabel = b.Get<platform::UILabel>("nowpagelabel");
    title = b.Get<platform::UILabel>("title");
    nextlabel = b.Get<platform::UILabel>("nextlabel");
    if (auto* next = b.Get<platform::UIButton>("NextButton")) next->onClick.push_back([this] { NextPage(); });
}
