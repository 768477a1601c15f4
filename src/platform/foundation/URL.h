#pragma once

#include <QString>
#include <memory>

// A file URL: the location of a file, made from its path. The system hands these
// to the audio file service; holders share them through std::shared_ptr.
class NSURL {
public:
    static std::shared_ptr<NSURL> fileURLWithPath(const QString& path)
    {
        return std::shared_ptr<NSURL>(new NSURL(path));
    }

    const QString& path() const { return m_path; }

private:
    explicit NSURL(QString path)
        : m_path(std::move(path))
    {
    }

    QString m_path;
};

// The audio services take a location without owning it.
using CFURLRef = const NSURL*;
