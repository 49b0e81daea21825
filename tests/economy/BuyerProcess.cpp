/*
 * Starts this same test executable again as a child process and follows it through a journal file.
 * The constructor hands over the folder, journal path and count in the child's environment; Append
 * writes journal lines, and Ready looks for one among those Journal reads back. Wait, Kill and
 * Running share pid, reaped and status, so whichever sees the end first collects the child and the
 * others do not wait on that pid again.
 */
#include "BuyerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

extern char** environ;

BuyerProcess::BuyerProcess(std::string folder, std::string journalPath, int purchases)
    : journal(std::move(journalPath)) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(FolderVariable) + "=" + folder);
    env.push_back(std::string(JournalVariable) + "=" + journal);
    env.push_back(std::string(CountVariable) + "=" + std::to_string(purchases));
    std::vector<char*> envp;
    // These pointers go into env's own strings, so env must be complete by now: a later push_back
    // could reallocate and leave them dangling.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=PurchaseProcess.DISABLED_Buyer";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::string brief = "--gtest_brief=1";
    char* argv[] = {self.data(), filter.data(), disabled.data(), brief.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    // After a failed spawn pid stays -1, so Wait and Running return false and Kill does nothing.
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data()) == 0) pid = child;
    posix_spawn_file_actions_destroy(&actions);
}

BuyerProcess::~BuyerProcess() {
    if (pid > 0 && !reaped) Kill();
}

bool BuyerProcess::Wait() {
    if (pid <= 0) return false;
    if (!reaped && waitpid(pid, &status, 0) == pid) reaped = true;
    // A child ended by SIGKILL fails WIFEXITED, so Wait after Kill gives false.
    return reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BuyerProcess::Kill() {
    if (pid <= 0 || reaped) return;
    ::kill(pid, SIGKILL);
    if (waitpid(pid, &status, 0) == pid) reaped = true;
}

bool BuyerProcess::Running() {
    if (pid <= 0 || reaped) return false;
    // WNOHANG returns 0 while the child runs; once it has ended, status is kept for a later Wait.
    if (waitpid(pid, &status, WNOHANG) == pid) reaped = true;
    return !reaped;
}

bool BuyerProcess::Ready() const {
    const std::vector<std::string> lines = Journal(journal);
    return std::find(lines.begin(), lines.end(), "ready") != lines.end();
}

std::vector<std::string> BuyerProcess::Journal(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

void BuyerProcess::Append(const std::string& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
    ::close(fd);
}
