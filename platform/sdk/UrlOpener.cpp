/*
 * Logs an address, shows it to the observer and, when launching is enabled, starts xdg-open on it
 * and waits for that process; Escape separately encodes text for a query.
 */
#include "platform/sdk/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/log/Log.h"

extern char** environ;

namespace platform {

void UrlOpener::Open(std::string_view address) {
    const std::string url(address);
    Log::Info("open address: " + url);
    if (observer) observer(url);
    // A leading '-' would be read by xdg-open as an option instead of an address.
    if (!launchEnabled || url.empty() || url.front() == '-') return;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("open address: xdg-open could not be started");
        return;
    }
    // The opener forks its handler and returns at once; reap it so no zombie is left.
    int status = 0;
    waitpid(child, &status, 0);
}

std::string UrlOpener::Escape(std::string_view text) {
    std::string out;
    // Unsigned, so a byte above 0x7F prints as two hex digits: "a b&é" in UTF-8 becomes
    // "a+b%26%C3%A9".
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for '%', two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace platform
