/*
 * Gives window tests a display: the one already named in DISPLAY, or a child Xvfb started here.
 * Ensure decides once and keeps the answer in the statics below, so later calls repeat the first
 * result. StartXvfb reads the child's display number from a pipe and exports it as DISPLAY for the
 * code that opens windows later. A GoogleTest environment calls Stop at the end to end and reap
 * the child.
 */
#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <gtest/gtest.h>

extern char** environ;

namespace {

constexpr int kStartMillis = 10000;
// Process id of the Xvfb this program must reap; 0 when there is none, which makes a second Stop
// harmless.
pid_t started = 0;
bool tried = false;
bool ready = false;
std::string reason;

std::string FindXvfb() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (access(p, X_OK) == 0) return p;
    }
    return {};
}

// Starts Xvfb, which writes its display number to a pipe once it accepts clients.
bool StartXvfb(const std::string& xvfb) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&started, xvfb.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copy of the write end. With this one closed, a child that dies early
    // gives end of file at once.
    close(fds[1]);
    if (rc != 0) {
        started = 0;
        close(fds[0]);
        return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number can arrive in pieces: "9" and then "9\n" are joined and become ":99". The time
    // limit applies to each wait.
    while (poll(&p, 1, kStartMillis) > 0) {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<size_t>(n));
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

// Stops the server when the test program ends.
struct StopAtExit : ::testing::Environment {
    void TearDown() override { XServer::Stop(); }
};
// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] auto* const stopAtExit = ::testing::AddGlobalTestEnvironment(new StopAtExit);

}  // namespace

bool XServer::Ensure(std::string* why) {
    if (!tried) {
        tried = true;
        const char* display = std::getenv("DISPLAY");
        if (display && *display) {
            ready = true;
        } else if (const std::string xvfb = FindXvfb(); xvfb.empty()) {
            reason = "no DISPLAY and no Xvfb installed";
        } else if (StartXvfb(xvfb)) {
            ready = true;
        } else {
            reason = "Xvfb could not be started";
            // A child that started but reported no number is still running, so it is ended here.
            Stop();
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
