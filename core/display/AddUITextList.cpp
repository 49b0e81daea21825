/*
 * Copies the label's text once in Awake and feeds that copy to the scrolling list from then on.
 */
#include "core/display/AddUITextList.h"

#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UITextList.h"

void AddUITextList::Awake() {
    textList = GetComponent<platform::UITextList>();
    // Without a list the label is not read, and AddText returns on the same null pointer.
    if (!textList) return;
    if (const auto* label = GetComponent<platform::UILabel>()) m_Text = label->text();
    AddText();
}

void AddUITextList::OnEnable() { AddText(); }

void AddUITextList::AddText() {
    if (!textList) return;
    if (textList->scrollBar) textList->scrollBar->SetValue(0);
    textList->SetScrollValue(0);
    textList->Add(m_Text);
}
