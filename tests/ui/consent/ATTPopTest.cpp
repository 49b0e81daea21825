/*
 * Checks the popup shown before the system tracking dialog: its texts per language, the stripping
 * of text marks, and the course from Show to the request and the answer. The fixture writes the
 * dialog's answer into a settings file and loads it over the packaged settings, so a test picks
 * its answer before calling Show. Frames are then stepped by hand, and the tests compare the
 * request count, the callback count and the visibility as time passes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/object/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/TrackingConsent.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILabel.h"
#include "support/FrameDriver.h"
#include "ui/consent/ATTPop.h"

namespace {

std::string Packaged() { return platform::TextAssets::PathOf(platform::Settings::kAssetPath); }

class ConsentPrePrompt : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Device::Reset();
        platform::TrackingConsent::Reset();
        // Gives tests a definite answer by default; one that needs another calls Answer again
        // before Show.
        Answer("denied");
    }
    void TearDown() override {
        FrameDriver::TearDown();
        // Settings are held statically, so the packaged ones are loaded again to keep this test's
        // answer from reaching later tests.
        platform::Settings::LoadFrom(Packaged(), "");
        std::filesystem::remove(OverridePath());
    }
    static std::string OverridePath() {
        // The process id keeps test processes that run side by side from overwriting each other's
        // file.
        return std::string(TL_BINARY_DIR) + "/consent-test-settings-" + std::to_string(getpid()) + ".json";
    }
    static void Answer(const std::string& answer) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadFrom reads it.
        std::ofstream(OverridePath()) << R"({"consent": {"answer": ")" << answer << R"("}})";
        platform::Settings::LoadFrom(Packaged(), OverridePath());
    }
    // Visibility is read from the parent of the popup's object, not from the object itself.
    static bool Shown(ATTPop* pop) { return pop->transform()->parent()->gameObject()->activeSelf(); }
};

}  // namespace

TEST(ConsentTexts, EachLanguageHasItsTextsAndOnlyPlainChineseIsChinese) {
    const struct {
        const char* language;
        const char* subtitleStart;
        const char* button;
    } cases[] = {
        {"ko", "해당 권한은", "닫기"},      {"ja", "この許可は", "Close"},          {"de", "Diese Erlaubnis", "Close"},
        {"fr", "Cette autorisation", "Close"}, {"es", "Este permiso", "Close"},    {"zh", "此权限", "Close"},
        {"zh_CN", "This permission", "Close"}, {"zh_TW", "This permission", "Close"}, {"en", "This permission", "Close"},
        {"", "This permission", "Close"},
    };
    for (const auto& c : cases) {
        const ATTPop::Texts t = ATTPop::TextsFor(c.language);
        EXPECT_EQ(t.title, "App Tracking Transparency") << c.language;
        // rfind with position 0 can match at the start alone, so a result of 0 means the text
        // begins with the expected words.
        EXPECT_EQ(t.subtitle.rfind(c.subtitleStart, 0), 0u) << c.language << ": " << t.subtitle;
        EXPECT_EQ(t.button, c.button) << c.language;
        // The placeholder has to be gone and the product name present, which shows that the
        // substitution took place.
        EXPECT_EQ(t.desc.find("{0}"), std::string::npos) << c.language;
        EXPECT_NE(t.desc.find(ATTPop::ProductName), std::string::npos) << c.language;
    }
    EXPECT_EQ(ATTPop::TextsFor("ko").desc, "Tessaloom 을(를)\n[FFFF00][b]Apple 정책[/b][-]에 따라\n개인 맞춤 광고를 제공하는데\n사용됩니다.");
}

TEST(ConsentTexts, PlainTextDropsOnlyTheMarks) {
    EXPECT_EQ(ATTPop::Plain("a [FFFF00][b]policy[/b][-]."), "a policy.");
    // Brackets that form no known mark are kept: an unknown letter, five digits where a colour has
    // six, and a mark without its closing bracket.
    EXPECT_EQ(ATTPop::Plain("[x] and [12345] stay [-"), "[x] and [12345] stay [-");
}

TEST_F(ConsentPrePrompt, ShowAsksForTheDialogSoonAndHidesWhenTheAnswerComesBack) {
    platform::Device::SetLanguage("ko");
    ATTPop* pop = ATTPop::Create(MakeObject("UI")->transform());
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(Shown(pop));
    int ended = 0;
    pop->Show([&] { ++ended; });
    EXPECT_TRUE(Shown(pop));
    EXPECT_FALSE(pop->_Btn_Obj->activeSelf()) << "the close button is hidden while the dialog comes";
    EXPECT_EQ(pop->_Btn_Label->text(), "닫기");
    EXPECT_EQ(pop->_SubTitle->text(), "해당 권한은\n개인 맞춤 광고를\n제공하는데만 사용됩니다.");
    Step();
    EXPECT_EQ(platform::TrackingConsent::Requests(), 0);
    // The extra 0.02 seconds carry the clock just past the delay; the single frame before it must
    // not send the request.
    StepSeconds(ATTPop::RequestDelay + 0.02f);
    EXPECT_EQ(platform::TrackingConsent::Requests(), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(pop->_isReqATT);
    // The dialog sent the app away and back with "denied": the pre-prompt goes.
    Step(3);
    EXPECT_TRUE(pop->_isPause);
    EXPECT_FALSE(Shown(pop));
    EXPECT_EQ(ended, 1);
}

TEST_F(ConsentPrePrompt, AnUndecidedAnswerKeepsItAndTheSlideEndsInPlace) {
    Answer("");
    ATTPop* pop = ATTPop::Create(MakeObject("UI")->transform());
    ASSERT_NE(pop, nullptr);
    // Read before Show, because the slide moves the popup and has to end at this same height with
    // x at 0.
    const float height = pop->transform()->localPosition().y;
    pop->Show(nullptr);
    StepSeconds(1.f);
    EXPECT_EQ(platform::TrackingConsent::Requests(), 1);
    EXPECT_TRUE(Shown(pop));
    EXPECT_FLOAT_EQ(pop->transform()->localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(pop->transform()->localPosition().y, height);
}

TEST_F(ConsentPrePrompt, CloseRunsTheCallbackOnceAndAsks) {
    ATTPop* pop = ATTPop::Create(MakeObject("UI")->transform());
    ASSERT_NE(pop, nullptr);
    int ended = 0;
    pop->Show([&] { ++ended; });
    // Closing before the delay has run out still sends the request and runs the callback at once,
    // and the later wait must not run it again.
    pop->OnClickClose();
    EXPECT_FALSE(Shown(pop));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(platform::TrackingConsent::Requests(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(ended, 1) << "the callback is not run twice";
}
