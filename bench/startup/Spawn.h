/*
 * Measures the wall time of whole processes: a child is started with its stdout on a pipe, the
 * pipe is drained to its end, and the child is reaped before the clock stops. A caller checks ok
 * before using seconds, since a child that exits non-zero still carries a time and its output. The
 * median condenses the times of repeated runs.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct SpawnResult {
    bool ok = false;
    double seconds = 0; // wall time from the spawn to the exit
    QByteArray output; // what it wrote on stdout
};

// Runs a program with extra environment variables ("NAME=value"), waits for it and
// times it; its stderr goes to /dev/null.
inline SpawnResult spawnAndTime(
    const QString& program, const QStringList& arguments, const QStringList& environment)
{
    std::vector<QByteArray> argvBytes { program.toLocal8Bit() };
    for (const QString& a : arguments)
        argvBytes.push_back(a.toLocal8Bit());
    // These pointers borrow from argvBytes, which must stay alive and unchanged until the spawn;
    // envp borrows from envBytes likewise.
    std::vector<char*> argv;
    for (QByteArray& a : argvBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envBytes;
    for (char** e = environ; *e; ++e)
        envBytes.emplace_back(*e);
    for (const QString& e : environment)
        envBytes.push_back(e.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    SpawnResult result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Does no PATH search, so program must be a path.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {};
    }
    char buffer[4096];
    // Read returns 0 only once no write end is open, hence the parent's was closed first. Draining
    // before waitpid keeps a child from blocking on a full pipe.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// Sorts its own copy; 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5, and no values give 0.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
