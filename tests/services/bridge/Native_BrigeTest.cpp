/*
 * Exercises the device bridge against the desktop platform layer: device id, locale, online state,
 * quitting, picture saving, mail sharing and tracking consent. The fixture points the platform's
 * static folders and its URL hook at a temporary folder and a vector, so a test makes a bridge
 * call and then looks at files, opened URLs or stored prefs. That platform state is shared by the
 * whole process, which is why SetUp clears it and TearDown unhooks it. Answers that arrive on
 * later frames are reached by stepping the frame driver.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/object/Application.h"
#include "platform/object/World.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/TrackingConsent.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "services/bridge/GeneralShare.h"
#include "services/bridge/Native_Brige.h"
#include "support/FrameDriver.h"

namespace fs = std::filesystem;

namespace {

std::string Packaged() { return platform::TextAssets::PathOf(platform::Settings::kAssetPath); }

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the bytes as they are, so the picture test can compare a PNG header
    // holding CR and LF exactly.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Base for the tests below. The order in SetUp matters: settings, prefs and device state go back
// to their defaults before a test changes one of them, and the folders exist before a bridge call
// can write there.
class Bridge : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Settings::LoadFrom(Packaged(), "");
        platform::PlayerPrefs::DeleteAll();
        platform::Device::Reset();
        platform::TrackingConsent::Reset();
        // The process id keeps test processes running at the same time out of each other's
        // folders. The folder is emptied first, since an earlier run with the same id may have
        // left files.
        root = fs::temp_directory_path() / ("bridge-test-" + std::to_string(getpid()));
        fs::remove_all(root);
        // Just the data folder is made here. The pictures folder is left absent, so saving a
        // picture has to create it.
        fs::create_directories(root / "data");
        platform::DesktopBridge::dataFolder = (root / "data").string();
        platform::DesktopBridge::picturesFolder = (root / "pictures").string();
        // The hook captures this fixture, so TearDown must clear it before the fixture is
        // destroyed; otherwise a later URL would be pushed into a dead vector.
        platform::UrlOpener::observer = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        platform::UrlOpener::observer = nullptr;
        platform::DesktopBridge::dataFolder.clear();
        platform::DesktopBridge::picturesFolder.clear();
        platform::PlayerPrefs::DeleteAll();
        // Loading the packaged file with no second path drops whatever Override laid on top, so
        // the next test does not inherit it.
        platform::Settings::LoadFrom(Packaged(), "");
        FrameDriver::TearDown();
        fs::remove_all(root);
    }
    std::string IdFile() const { return (root / "data" / platform::DesktopBridge::kDeviceIdFile).string(); }
    // Loads the packaged settings with `json` over them.
    void Override(const std::string& json) {
        const std::string path = (root / "settings.json").string();
        std::ofstream(path) << json;
        platform::Settings::LoadFrom(Packaged(), path);
    }
    fs::path root;
    std::vector<std::string> opened;
};

// Checks the shape alone: length, dashes, the version digit and the variant digit. In 8-4-4-4-12
// form the third group starts at index 8+1+4+1 = 14 and the fourth at 19. The length test comes
// first so that the indexes below are in range.
bool LooksLikeUuid4(const std::string& id) {
    if (id.size() != 36 || id[14] != '4') return false;
    return id[8] == '-' && id[13] == '-' && id[18] == '-' && id[23] == '-' && std::string("89ab").find(id[19]) != std::string::npos;
}

}  // namespace

TEST_F(Bridge, DeviceIdIsMadeOnceAndKeptInItsOwnFile) {
    const std::string first = Native_Brige::GetUUID();
    EXPECT_TRUE(LooksLikeUuid4(first)) << first;
    // The file holds the id and one line feed, so the reader has to strip the line end for the
    // second call to return the same text.
    EXPECT_EQ(ReadAll(IdFile()), first + "\n");
    // Another launch reads the same id; the secure key stays unset (it only holds a restored id).
    EXPECT_EQ(Native_Brige::GetUUID(), first);
    EXPECT_EQ(SecurityPlayerPrefs::GetString(Native_Brige::UuidKey, "null"), "null");
    // A second device (another data folder) gets an id of its own.
    platform::DesktopBridge::dataFolder = (root / "other").string();
    EXPECT_NE(Native_Brige::GetUUID(), first);
}

TEST_F(Bridge, RestoredIdWinsAndTheDeviceIsNotAsked) {
    // A restored id goes to the prefs and wins over the file. That the file does not exist
    // afterwards shows the device id was never generated.
    Native_Brige::SetUUID("restored-77");
    EXPECT_EQ(Native_Brige::GetUUID(), "restored-77");
    EXPECT_FALSE(fs::exists(IdFile()));
}

TEST_F(Bridge, DamagedIdFileIsReplaced) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // GetUUID reads it.
    std::ofstream(IdFile()) << "not an id\n";
    const std::string id = Native_Brige::GetUUID();
    EXPECT_TRUE(LooksLikeUuid4(id)) << id;
    EXPECT_EQ(ReadAll(IdFile()), id + "\n");
}

TEST_F(Bridge, WithoutAKeptIdTheStoredTextStandsIn) {
    // A data folder that is a file: no id can be kept, so there is none ("null"), and callers skip partner calls.
    std::ofstream((root / "blocked").string()) << "x";
    platform::DesktopBridge::dataFolder = (root / "blocked").string();
    const std::string id = Native_Brige::GetUUID();
    EXPECT_EQ(id, "null");
    EXPECT_FALSE(Native_Brige::IsUsableUuid(id));
    EXPECT_FALSE(Native_Brige::IsUsableUuid(""));
    EXPECT_TRUE(Native_Brige::IsUsableUuid("restored-77"));
}

TEST_F(Bridge, CountryAndLanguageComeFromTheSettingsOrTheLocale) {
    // Each row maps the region part of a culture name to its three-letter code, such as KR to KOR.
    // A name without a region ("en") and an unknown region ("QQ") both give an empty country.
    const struct {
        const char* culture;
        const char* country;
    } cases[] = {{"ko-KR", "KOR"}, {"en-US", "USA"}, {"ja-JP", "JPN"}, {"de-AT", "AUT"}, {"en", ""}, {"xx-QQ", ""}};
    for (const auto& c : cases) {
        platform::Device::SetCultureName(c.culture);
        EXPECT_EQ(Native_Brige::GetCountry_ISO_3166_1(), c.country) << c.culture;
    }
    platform::Device::SetLanguage("ko");
    EXPECT_EQ(Native_Brige::GetLanguage(), "ko");
    // The settings beat the device: the language was just set to "ko", and the last culture of the
    // loop, "xx-QQ", would give no country at all.
    Override(R"({"device": {"language": "es", "country": "ESP"}})");
    EXPECT_EQ(Native_Brige::GetLanguage(), "es");
    EXPECT_EQ(Native_Brige::GetCountry_ISO_3166_1(), "ESP");
}

TEST_F(Bridge, OnlineQuitAndVersion) {
    EXPECT_TRUE(Native_Brige::isOnline());
    platform::Device::SetOnline(false);
    EXPECT_FALSE(Native_Brige::isOnline());
    const std::string name = Native_Brige::GetVersionName();
    // Two dots mean three parts, as in "1.2.3".
    EXPECT_EQ(std::count(name.begin(), name.end(), '.'), 2) << name;
    EXPECT_GT(Native_Brige::GetVersionCode(), 0);

    Native_Brige::Application_Quit();
    // This has to be an ASSERT: back() on an empty vector is undefined, so the test must stop here
    // if no call was recorded.
    ASSERT_FALSE(platform::Device::Calls().empty());
    EXPECT_EQ(platform::Device::Calls().back(), "UnregisterPushMessages");
    EXPECT_TRUE(platform::World::QuitRequested());
}

TEST_F(Bridge, SavedPictureGoesToThePicturesFolder) {
    // The length is given so the string is built from exactly these eight header bytes, followed
    // by four plain ones.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";
    Native_Brige::SaveImageFile(png);
    std::vector<fs::path> files;
    // directory_iterator throws when the folder is missing, so this loop also proves that the save
    // created it.
    for (const auto& e : fs::directory_iterator(root / "pictures")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(ReadAll(files[0].string()), png);
}

TEST_F(Bridge, PicturesFolderFollowsTheUserDirsFile) {
    // With no folder set by hand, the lookup falls through to the user's own directories, which
    // this test fakes under a temporary home.
    platform::DesktopBridge::picturesFolder.clear();
    const std::string home = (root / "home").string();
    fs::create_directories(root / "home" / ".config");
    std::ofstream((root / "home" / ".config" / "user-dirs.dirs").string())
        << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const char* keepHome = std::getenv("HOME");
    // Copied before setenv, because the pointer from getenv may no longer be valid once the
    // variable changes.
    const std::string savedHome = keepHome ? keepHome : "";
    setenv("HOME", home.c_str(), 1);
    // Both variables could steer the lookup away from the file under the fake home, so they are
    // removed first.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    // The reader has to skip the comment line and the desktop entry, then replace $HOME in the
    // value. Once the file is gone, the fallback is "Pictures" under the home folder.
    EXPECT_EQ(platform::DesktopBridge::PicturesFolder(), home + "/Bilder");
    fs::remove(root / "home" / ".config" / "user-dirs.dirs");
    EXPECT_EQ(platform::DesktopBridge::PicturesFolder(), home + "/Pictures");
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(Bridge, SharingOpensTheMailComposerWithTheTextEscaped) {
    Native_Brige::ShareFuntion();
    GeneralShare().shareText("Tessa & co", "1+1 = 2?");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "mailto:?subject=MyGameApp&body=Message");
    // An unescaped "&" would start a new mail field and cut the subject short. Spaces become %20,
    // and a real plus sign becomes %2B.
    EXPECT_EQ(opened[1], "mailto:?subject=Tessa%20%26%20co&body=1%2B1%20%3D%202%3F");
}

TEST_F(Bridge, SharedPictureIsNamedOnlyWhenItWasWritten) {
    GeneralShare().shareImageWithText("T", "look", "PNGBYTES");
    const std::string file = (root / "data" / GeneralShare::ImageFileName).string();
    EXPECT_EQ(ReadAll(file), "PNGBYTES");
    // The parent of this folder does not exist, so the picture cannot be written and the second
    // mail must carry the text without a file link.
    platform::DesktopBridge::dataFolder = (root / "missing" / "deeper").string();
    GeneralShare().shareImageWithText("T", "look", "PNGBYTES");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("file%3A%2F%2F"), std::string::npos) << opened[0];
    EXPECT_EQ(opened[1], "mailto:?subject=T&body=look");
}

TEST_F(Bridge, ConsentAnswersOnALaterFrameWithAPauseAround) {
    Override(R"({"consent": {"answer": "authorized"}})");
    std::vector<bool> pauses;
    // The listener writes to a local vector, so it must be removed before the test returns.
    const int id = platform::Application::AddPauseListener([&](bool p) { pauses.push_back(p); });
    Native_Brige::Request_IDFA();
    // Right after the request the state is still undecided. The configured answer shows up after
    // the steps, with one pause and one resume recorded.
    EXPECT_EQ(Native_Brige::Get_IDFA(), Native_Brige::eIDFA::notDetermined);
    Step(3);
    EXPECT_EQ(Native_Brige::Get_IDFA(), Native_Brige::eIDFA::authorized);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    platform::Application::RemovePauseListener(id);
}
