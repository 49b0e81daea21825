/*
 * Answers the game's questions about the desktop it runs on: language, country, folders and a
 * lasting device id. Most answers go through a chain of sources, where an explicit override or
 * setting wins over the environment and a built-in default comes last. Files are written through
 * AtomicFile into folders created on demand. Sharing is handed to the mail program by a mailto
 * address, and quitting is passed to World.
 */
#include "platform/sdk/DesktopBridge.h"

#include <sys/random.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/object/World.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/UserFolders.h"

namespace platform {

namespace {

// Two-letter to three-letter country codes, searched from the start by Alpha3Of. A country not
// listed here yields an empty string.
constexpr std::pair<const char*, const char*> kAlpha3[] = {
    {"AR", "ARG"}, {"AT", "AUT"}, {"AU", "AUS"}, {"BE", "BEL"}, {"BR", "BRA"}, {"CA", "CAN"}, {"CH", "CHE"},
    {"CL", "CHL"}, {"CN", "CHN"}, {"CO", "COL"}, {"CZ", "CZE"}, {"DE", "DEU"}, {"DK", "DNK"}, {"EG", "EGY"},
    {"ES", "ESP"}, {"FI", "FIN"}, {"FR", "FRA"}, {"GB", "GBR"}, {"GR", "GRC"}, {"HK", "HKG"}, {"HU", "HUN"},
    {"ID", "IDN"}, {"IE", "IRL"}, {"IL", "ISR"}, {"IN", "IND"}, {"IT", "ITA"}, {"JP", "JPN"}, {"KR", "KOR"},
    {"MX", "MEX"}, {"MY", "MYS"}, {"NL", "NLD"}, {"NO", "NOR"}, {"NZ", "NZL"}, {"PH", "PHL"}, {"PL", "POL"},
    {"PT", "PRT"}, {"RO", "ROU"}, {"RU", "RUS"}, {"SA", "SAU"}, {"SE", "SWE"}, {"SG", "SGP"}, {"TH", "THA"},
    {"TR", "TUR"}, {"TW", "TWN"}, {"UA", "UKR"}, {"US", "USA"}, {"VN", "VNM"}, {"ZA", "ZAF"},
};

// Checks the 8-4-4-4-12 form: 36 characters with dashes at 8, 13, 18 and 23 and hex digits of
// either case elsewhere.
bool IsUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

bool MakeUuid(std::string& id, std::string& error) {
    unsigned char b[16];
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the loop
    // goes on until all 16 are there.
    while (got < sizeof b) {
        const ssize_t n = getrandom(b + got, sizeof b - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("no secure random bytes: ") + std::strerror(errno);
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    // Marks the id as a random (version 4) UUID: the high half of byte 6 becomes 4 and the top two
    // bits of byte 8 become 10. For example 0xab turns into 0x4b and 0xff into 0xbf.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    static const char* hex = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 16; ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which puts them at the text positions IsUuid
        // expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += hex[b[i] >> 4];
        id += hex[b[i] & 15];
    }
    return true;
}

// An unset variable and an empty one look the same to the callers.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

std::string DesktopBridge::LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &tm);
    return text;
}

namespace {

// The value of XDG_PICTURES_DIR in a user-dirs file ("$HOME/Pictures" with $HOME expanded); empty when absent.
std::string PicturesOfUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // The key must start the line, so entries commented out with '#' are passed over.
        if (line.rfind("XDG_PICTURES_DIR=", 0) != 0) continue;
        std::string value = line.substr(std::strlen("XDG_PICTURES_DIR="));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // Only an absolute path is accepted; for anything else the search goes on with the next
        // line.
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

}  // namespace

std::string DesktopBridge::Language() {
    const std::string set = Settings::GetString("device.language");
    return set.empty() ? Device::GetLanguage() : set;
}

std::string DesktopBridge::Alpha3Of(std::string_view alpha2) {
    std::string upper(alpha2);
    // The cast matters: toupper is undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [two, three] : kAlpha3)
        if (upper == two) return three;
    return {};
}

std::string DesktopBridge::Country() {
    // A configured country is returned as written, without going through the table, so it should
    // already have three letters.
    const std::string set = Settings::GetString("device.country");
    if (!set.empty()) return set;
    const std::string culture = Device::GetCultureName();
    const std::size_t dash = culture.find('-');
    // Takes the two characters after the dash: "en-GB" gives "GB" and then "GBR". A culture
    // without a region gives an empty string.
    return dash == std::string::npos ? std::string() : Alpha3Of(culture.substr(dash + 1, 2));
}

std::string DesktopBridge::DataFolder() {
    // The override comes first, then the folder the preferences use, so the device id lies beside
    // them, and last the user's data folder.
    if (!dataFolder.empty()) return dataFolder;
    return PlayerPrefs::Folder().empty() ? UserFolders::Data() : PlayerPrefs::Folder();
}

bool DesktopBridge::DeviceUuid(std::string& id, std::string& error) {
    const std::string path = DataFolder() + "/" + kDeviceIdFile;
    {
        // A missing file or a first line that is no UUID falls through to a new id, which then
        // replaces the file. The block closes the stream before that write.
        std::ifstream in(path);
        std::string kept;
        if (in && std::getline(in, kept) && IsUuid(kept)) {
            id = kept;
            return true;
        }
    }
    std::string made;
    if (!MakeUuid(made, error)) return false;
    std::error_code ec;
    std::filesystem::create_directories(DataFolder(), ec);
    if (!AtomicFile::Write(path, made + "\n", error)) return false;
    // Handed out only after it is on disk, so a caller never gets an id that the next run could
    // not find.
    id = made;
    return true;
}

std::string DesktopBridge::PicturesFolder() {
    if (!picturesFolder.empty()) return picturesFolder;
    const std::string env = Env("XDG_PICTURES_DIR");
    // A relative path is ignored here, as it is for XDG_CONFIG_HOME below, because it would depend
    // on the working directory.
    if (!env.empty() && env.front() == '/') return env;
    const std::string home = Env("HOME");
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') config = home + "/.config";
    const std::string listed = PicturesOfUserDirs(config + "/user-dirs.dirs", home);
    return listed.empty() ? home + "/Pictures" : listed;
}

bool DesktopBridge::SaveImage(std::string_view png, std::string& path, std::string& error) {
    const std::string folder = PicturesFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error and leaves ec clear.
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    // The path is filled in before the write, so only the return value tells whether the image is
    // there.
    path = folder + "/image_" + LocalTimeStamp() + ".png";
    return AtomicFile::Write(path, png, error);
}

void DesktopBridge::Share(std::string_view title, std::string_view text) {
    // Escape's "+" for a space is a query form; a mail address wants %20.
    auto escape = [](std::string_view t) {
        std::string e = UrlOpener::Escape(t), out;
        for (char c : e) out += c == '+' ? std::string("%20") : std::string(1, c);
        return out;
    };
    // The address names no recipient; title and text are escaped separately so that an "&" in
    // either cannot start a new field.
    UrlOpener::Open("mailto:?subject=" + escape(title) + "&body=" + escape(text));
}

void DesktopBridge::Quit() { World::RequestQuit(); }

}  // namespace platform
