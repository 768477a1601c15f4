/*
 * Holds a fixed list of paths and answers for positions in it.
 */
#include "platform/media/MPArrayQueueFeeder.h"

std::shared_ptr<MPArrayQueueFeeder> MPArrayQueueFeeder::initWithPaths(const QStringList& paths)
{
    // The constructor is private, which std::make_shared could not call.
    return std::shared_ptr<MPArrayQueueFeeder>(new MPArrayQueueFeeder(paths));
}

MPArrayQueueFeeder::MPArrayQueueFeeder(QStringList paths)
    : m_paths(std::move(paths))
{
}

std::optional<QString> MPArrayQueueFeeder::pathAtIndex(qsizetype index) const
{
    if (index < 0 || index >= m_paths.size())
        return std::nullopt;
    return m_paths.at(index);
}
