/*
 * Builds the per-user data and config paths by picking a base folder from the environment and
 * appending the game's folder name; it creates no folders.
 */
#include "platform/store/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {
constexpr const char* kGameFolder = "tessaloom";

std::string Home() {
    // An empty HOME counts as unset; the password database is asked next, and the working
    // directory is the last resort.
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// XDG variables count only when set to an absolute path.
std::string Base(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    return Home() + "/" + fallbackUnderHome;
}
}  // namespace

std::string UserFolders::Data() { return Base("XDG_DATA_HOME", ".local/share") + "/" + kGameFolder; }
std::string UserFolders::Config() { return Base("XDG_CONFIG_HOME", ".config") + "/" + kGameFolder; }

}  // namespace platform
