/*
 * Fetches the label and its text again on every enable, keeping no text from the last one.
 */
#include "core/display/UITextLocalize.h"

#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"

void UITextLocalize::OnEnable() {
    label = GetComponent<platform::UILabel>();
    if (label) label->SetText(TableDataManager::GetLocalizeText(index));
}
