#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/log/Log.h"

// What one round of processes side by side took: the wall time from their common start until the last had ended
// (negative when one failed), and the CPU time one of them used on average.
struct SideBySideTiming {
    double wall = -1;
    double cpuPerProcess = 0;
};

inline double SecondsOf(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; }

// Runs `n` child processes at once. Each first runs `prepare(i)` (its start-up, not timed) and then waits; once
// all are prepared they are let go together and each runs `work(i)`. The timing runs from that release until the
// last child has ended. The children's stdout (the batches' summaries) is dropped, so the benchmark's own table
// stays readable.
template <class Prepare, class Work>
SideBySideTiming SideBySide(int n, Prepare prepare, Work work) {
    int ready[2], go[2];
    if (pipe(ready) != 0) return {};
    if (pipe(go) != 0) {
        close(ready[0]);
        close(ready[1]);
        return {};
    }
    std::vector<pid_t> children;
    for (int i = 0; i < n; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            if (!std::freopen("/dev/null", "w", stdout)) _exit(1);
            platform::Log::SetQuiet(true);
            prepare(i);
            const char mark = 'r';
            if (write(ready[1], &mark, 1) != 1) _exit(1);
            close(ready[1]);
            char c;
            if (read(go[0], &c, 1) != 0) _exit(1);  // the parent closes its end to let everyone go
            work(i);
            _exit(0);
        }
        if (pid < 0) break;
        children.push_back(pid);
    }
    close(ready[1]);
    close(go[0]);
    // Every child closes its end of `ready` once it has written, and one that dies closes it too: the reads end
    // early (and the round counts as failed) instead of waiting for a child that never gets ready.
    int prepared = 0;
    char mark;
    while (prepared < n && read(ready[0], &mark, 1) == 1) ++prepared;
    close(ready[0]);
    const auto start = std::chrono::steady_clock::now();
    close(go[1]);
    bool ok = prepared == n && static_cast<int>(children.size()) == n;
    double cpu = 0;
    for (pid_t pid : children) {
        int status = 0;
        rusage usage{};
        ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
        cpu += SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) return {};
    return {wall, cpu / n};
}
