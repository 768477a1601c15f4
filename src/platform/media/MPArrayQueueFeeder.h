#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A media controller's queue: a fixed list of file paths, offered in the order
// given. Holders share it through std::shared_ptr; the controller keeps its own
// share once it is handed the feeder.
class MPArrayQueueFeeder {
public:
    static std::shared_ptr<MPArrayQueueFeeder> initWithPaths(const QStringList& paths);

    const QStringList& paths() const { return m_paths; }
    qsizetype itemCount() const { return m_paths.size(); }
    // The path at a queue position, or none past either end.
    std::optional<QString> pathAtIndex(qsizetype index) const;

private:
    explicit MPArrayQueueFeeder(QStringList paths);

    QStringList m_paths;
};
