#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

// A regular file of a given size whose reads never answer, as a file on a hung
// network share or a file system whose server has stopped answering: stat and open
// answer at once, every read waits. It is a file system of its own (FUSE), served
// by a child process in a private user and mount namespace, and reached through
// that process's root (/proc/<pid>/root/...), so it needs no privilege and leaves
// nothing mounted for anyone else. When it goes (`lifetimeSeconds` after the first
// read, at its teardown, or at release()), the reads that wait fail.
class StuckFile {
public:
    // The file is named `name` in an empty directory `mountPoint`, which must exist.
    StuckFile(const QString& mountPoint, const QString& name, qint64 size, unsigned lifetimeSeconds = 60);
    ~StuckFile();
    StuckFile(const StuckFile&) = delete;
    StuckFile& operator=(const StuckFile&) = delete;

    // Whether the file is there; when not, why not (for a skipped test).
    bool isValid() const { return m_path.has_value(); }
    QString whyNot() const { return m_whyNot; }
    // The file's path, as this process opens it.
    QString path() const { return m_path.value_or(QString()); }

    // Stops the file system: every read that waits fails now.
    void release();

private:
    pid_t m_server = -1;
    std::optional<QString> m_path;
    QString m_whyNot;
};
