#include "XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <gtest/gtest.h>

extern char** environ;

namespace {

constexpr const char* kDisplay = ":97";
constexpr const char* kSocket = "/tmp/.X11-unix/X97";
pid_t started = 0;
bool tried = false;
bool ready = false;
std::string reason;

bool Exists(const char* path) {
    struct stat st {};
    return stat(path, &st) == 0;
}

std::string FindXvfb() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (access(p, X_OK) == 0) return p;
    }
    return {};
}

// Stops the server when the test program ends.
struct StopAtExit : ::testing::Environment {
    void TearDown() override { XServer::Stop(); }
};
[[maybe_unused]] auto* const stopAtExit = ::testing::AddGlobalTestEnvironment(new StopAtExit);

}  // namespace

bool XServer::Ensure(std::string* why) {
    if (!tried) {
        tried = true;
        const char* display = std::getenv("DISPLAY");
        if (display && *display) {
            ready = true;
        } else if (Exists(kSocket)) {
            setenv("DISPLAY", kDisplay, 1);  // a server on :97 is already up
            ready = true;
        } else if (const std::string xvfb = FindXvfb(); xvfb.empty()) {
            reason = "no DISPLAY and no Xvfb installed";
        } else {
            const char* argv[] = {xvfb.c_str(), kDisplay, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            const int rc = posix_spawn(&started, xvfb.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (rc != 0) {
                started = 0;
                reason = "Xvfb could not be started";
            } else {
                // The server is usable once its socket appears (or it has exited).
                for (int i = 0; i < 200 && !Exists(kSocket); ++i) {
                    int status = 0;
                    if (waitpid(started, &status, WNOHANG) == started) {
                        started = 0;
                        break;
                    }
                    usleep(25 * 1000);
                }
                if (Exists(kSocket)) {
                    setenv("DISPLAY", kDisplay, 1);
                    ready = true;
                } else {
                    reason = "Xvfb did not come up on :97";
                    Stop();
                }
            }
        }
    }
    if (!ready && why) *why = reason;
    return ready;
}

void XServer::Stop() {
    if (started > 0) {
        kill(started, SIGTERM);
        int status = 0;
        waitpid(started, &status, 0);
        started = 0;
    }
}
