#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs part of a fault test in a child process, so that what it does to its own
// process (a private mount namespace, a dropped uid, a crash, a hang) ends with it.
// The child answers a text, which the test then checks.
struct ChildOutcome {
    bool finished = false; // exited normally and answered
    QString answer;
    QString failure; // why it did not finish: the signal, a hang
};

inline ChildOutcome runInChild(const std::function<QString()>& body, unsigned limitSeconds = 120)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return { false, {}, QStringLiteral("no pipe") };
    const pid_t pid = ::fork();
    if (pid < 0)
        return { false, {}, QStringLiteral("no fork") };
    if (pid == 0) {
        ::close(channel[0]);
        // A hang ends the child, which the parent reports: a loop once it has
        // used `limitSeconds` of processor time (SIGXCPU), a wait once five times
        // that has passed on the clock (SIGALRM). Processor time is what a busy
        // machine does not stretch: under a load of five times its cores, the
        // sanitizer build spent over 120 s on the clock on one of the huge
        // settings rows whose test takes 30 s in all on a quiet machine.
        const rlimit processorTime { limitSeconds, limitSeconds + 1 };
        ::setrlimit(RLIMIT_CPU, &processorTime);
        ::alarm(limitSeconds * 5);
        const QByteArray answer = body().toUtf8();
        for (qsizetype written = 0; written < answer.size();) {
            const ssize_t n = ::write(channel[1], answer.constData() + written, answer.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        answer.append(buffer, n);
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    ChildOutcome outcome;
    outcome.answer = QString::fromUtf8(answer);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        outcome.finished = true;
    else if (WIFSIGNALED(status))
        outcome.failure = WTERMSIG(status) == SIGALRM || WTERMSIG(status) == SIGXCPU
            ? QStringLiteral("hung")
            : QStringLiteral("killed by signal %1").arg(WTERMSIG(status));
    else
        outcome.failure = QStringLiteral("exit status %1").arg(WEXITSTATUS(status));
    return outcome;
}

// Makes a directory and everything under it read-only for the calling process, the
// way a user's read-only mount would be. Root writes through file modes, so as root
// this uses a read-only bind mount in a private mount namespace, or else drops to
// an unprivileged uid that owns nothing there. Call it in a child process only.
// Answers how, or an empty text when neither is possible.
inline QString makeReadOnlyForThisProcess(const QString& directory)
{
    const QByteArray path = QFile::encodeName(directory);
    if (::geteuid() != 0) {
        QDirIterator files(
            directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            QFile::setPermissions(files.next(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner);
        return QStringLiteral("file modes");
    }
    if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount(path.constData(), path.constData(), nullptr, MS_BIND | MS_REC, nullptr) == 0
        && ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0)
        return QStringLiteral("read-only bind mount");
    // Everything above the directory must stay reachable for the unprivileged uid.
    constexpr uid_t nobody = 65534;
    for (QDir up(directory); !up.isRoot(); up.cdUp())
        QFile::setPermissions(up.path(), QFile::permissions(up.path()) | QFile::ExeOther | QFile::ReadOther);
    if (::setgid(nobody) == 0 && ::setuid(nobody) == 0)
        return QStringLiteral("unprivileged uid");
    return QString();
}
