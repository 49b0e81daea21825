#pragma once
#include <string>

namespace platform {

// The user's folders of the game, following the XDG base directories.
class UserFolders {
public:
    // $XDG_DATA_HOME/tessaloom, else ~/.local/share/tessaloom (the preference store lives here).
    static std::string Data();
    // $XDG_CONFIG_HOME/tessaloom, else ~/.config/tessaloom (the user's settings override lives here).
    static std::string Config();
};

}  // namespace platform
