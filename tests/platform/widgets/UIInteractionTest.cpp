/*
 * Sends touches and typed text through the input system and checks how buttons, toggles and text
 * fields react. Touches are given in screen pixels, and {270, 480} is the middle of the screen,
 * where a widget at the interface's origin lies. The tests watch both the callbacks and the look
 * of the sprite, since a widget's state shows in its colour or sprite name.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"

using namespace platform;

namespace {

class UIInteractionTest : public widgettest::WidgetFixture {
protected:
    // Builds a sprite of 200 by 100 units with a button on the same object. The click callback
    // keeps the pointer to the counter, so the counter must outlive every click on the button.
    UIButton* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, int* clicks) {
        auto* s = Add<UISprite>(name, parent);
        s->SetSpriteName("UI_Button_Green");
        s->SetSize({200, 100});
        s->transform()->SetLocalPosition({pos.x, pos.y, 0});
        auto* b = s->gameObject()->AddComponent<UIButton>();
        b->onClick.push_back([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(UIInteractionTest, TheTopmostButtonTakesTheTouchAndClicksOnReleaseOverIt) {
    int under = 0, over = 0;
    MakeButton("Under", Panel("Screen", 0), {0, 0}, &under);
    UIButton* top = MakeButton("Over", Panel("Popup", 10), {50, 0}, &over);
    Step();
    // Ten pixels are about 13 units at 0.75 pixels per unit. Under spans -100 to 100 across and
    // Over spans -50 to 150, so only panel depth decides who gets the tap.
    Tap({270 + 10, 480});  // inside both
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // Pressed look while held; released elsewhere: no click, normal look back.
    auto* sprite = top->GetComponent<UISprite>();
    Press({290, 480});
    EXPECT_TRUE(top->pressed());
    EXPECT_LT(sprite->color().r, 1.f);
    Release({10, 10});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(sprite->color(), Color::white());

    // Disabled: the grey look, no clicks; enabled again: the own sprite back.
    top->SetIsEnabled(false);
    EXPECT_EQ(sprite->spriteName(), "UI_Button_Grey");
    Tap({290, 480});
    EXPECT_EQ(over, 0 + 1);
    // The disabled button still takes the touch: the tap lies over the lower button as well, which
    // must not receive it.
    EXPECT_EQ(under, 0);
    top->SetIsEnabled(true);
    EXPECT_EQ(sprite->spriteName(), "UI_Button_Green");
}

TEST_F(UIInteractionTest, TheTouchGateBlocksEveryWidget) {
    int clicks = 0;
    MakeButton("Button", nullptr, {0, 0}, &clicks);
    bool open = false;
    UIEvents::SetTouchGate([&] { return open; });
    Step();
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    // The gate is asked again for later touches, so changing the variable is enough and nothing
    // has to be registered anew.
    open = true;
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInteractionTest, TogglesFlipTheirValueAndSprite) {
    auto* s = Add<UISprite>("Toggle");
    s->SetSize({120, 60});
    auto* t = s->gameObject()->AddComponent<UIToggle>();
    std::vector<bool> seen;
    t->onChange.push_back([&](bool v) { seen.push_back(v); });
    EXPECT_EQ(s->spriteName(), "UI_Toggle_Off");
    Step();
    Tap({270, 480});
    EXPECT_TRUE(t->value());
    EXPECT_EQ(s->spriteName(), "UI_Toggle_On");
    Tap({270, 480});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // The second argument suppresses the callback: the sprite follows the new value, but the list
    // keeps its two entries.
    t->SetValue(true, false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(s->spriteName(), "UI_Toggle_On");
}

TEST_F(UIInteractionTest, ATextFieldTakesTypedTextWhileFocused) {
    auto* box = Add<UISprite>("Field");
    box->SetSize({400, 80});
    auto* label = Add<UILabel>("Label", box->gameObject());
    auto* field = box->gameObject()->AddComponent<UIInputField>();
    field->placeholder = "Type here";
    // "안녕hi!" has five characters and fits, although its two Korean letters alone take six bytes
    // in UTF-8.
    field->characterLimit = 6;
    std::vector<std::string> submitted;
    field->onSubmit.push_back([&](const std::string& s) { submitted.push_back(s); });
    Input::InjectText("lost");  // not focused yet
    Step();
    // While the value is empty the label shows the placeholder, which is never part of the value
    // itself.
    EXPECT_EQ(label->text(), "Type here");
    EXPECT_EQ(field->value(), "");
    Tap({270, 480});
    ASSERT_TRUE(field->focused());
    Input::InjectText("안녕");
    Input::InjectText("hi!");
    Step();
    EXPECT_EQ(field->value(), "안녕hi!");
    Input::InjectTextKey(Input::TextKey::Backspace);
    Step();
    Input::InjectTextKey(Input::TextKey::Backspace);
    // This frame holds a Backspace and text, applied in that order: "안녕hi" shrinks to three
    // characters, which leaves room for "tes". Typing first would give "안녕hit".
    Input::InjectText("tessaloom");  // the limit counts characters, not bytes
    Step();
    EXPECT_EQ(field->value(), "안녕htes");
    Input::InjectTextKey(Input::TextKey::Enter);
    Step();
    EXPECT_EQ(submitted, (std::vector<std::string>{"안녕htes"}));
    EXPECT_EQ(label->text(), "안녕htes");
    // Six presses empty six characters, so each one removes a whole character, including the
    // Korean ones of several bytes.
    for (int i = 0; i < 6; ++i) Input::InjectTextKey(Input::TextKey::Backspace), Step();
    EXPECT_EQ(field->value(), "");
}

}  // namespace
