#pragma once
#include <string>

#include "platform/object/Component.h"

namespace platform {
class UITextList;
}

// Puts the text its list's label holds on the template into the scrolling list as a new paragraph each time
// it is switched on, with the list scrolled back to the top. When it first comes up it adds the text at once
// as well, so the first showing holds it twice.
class AddUITextList : public platform::Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AddText();
    platform::UITextList* textList = nullptr;
    std::string m_Text;
};
