/*
 * Remembers a cell's text and whether it shows, passing both to the label if there is one.
 */
#include "tools/editor/EText.h"

#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"

void EText::Show(const std::string& value) {
    shown = true;
    text = value;
    if (!label) return;
    label->gameObject()->SetActive(true);
    label->SetText(value);
}

void EText::Hide() {
    shown = false;
    if (label) label->gameObject()->SetActive(false);
}
