#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Hands a web or mail address to the desktop's opener (xdg-open, started directly with the address as its one
// argument, never through a shell) and logs it. Headless, or with opening switched off, it only logs.
class UrlOpener {
public:
    static void Open(std::string_view address);
    // Off by default; the windowed game switches it on.
    static inline bool launchEnabled = false;
    // Sees every address asked for (tests, tools); null by default.
    static inline std::function<void(const std::string&)> observer;
    // Escapes text for a URL query: unreserved characters stay, a space becomes "+", everything else %XX.
    static std::string Escape(std::string_view text);
};

}  // namespace platform
