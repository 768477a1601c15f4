#include "FuzzContainer.h"

#include "platform/foundation/FileSystem.h"
#include "system/shell/SharedState.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sqlite3.h>

FuzzContainer::FuzzContainer()
{
    foundation::setHomeDirectory(m_dir.path());
    reset();
}

FuzzContainer::~FuzzContainer()
{
    removeContents();
}

QString FuzzContainer::documents() const
{
    return m_dir.path() + QStringLiteral("/Documents");
}

QString FuzzContainer::appDir() const
{
    return m_dir.path() + QStringLiteral("/Quorvale.app");
}

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW* walk)
{
    // The walk's root is the container itself, which stays.
    if (walk->level > 0)
        ::remove(path);
    return 0;
}

} // namespace

// By bytes, not through QString: entry names that are not UTF-8 would not be found
// again from their decoded form.
void FuzzContainer::removeContents() const
{
    ::nftw(QFile::encodeName(m_dir.path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void FuzzContainer::reset() const
{
    removeContents();
    QDir home(m_dir.path());
    home.mkpath(QStringLiteral("Documents"));
    home.mkpath(QStringLiteral("Quorvale.app"));
    // The error text of the last failed statement is kept until the next statement;
    // the reset forgets the pointer, so it is freed here first.
    sqlite3_free(errorMsg);
    errorMsg = nullptr;
    resetSharedStateForTesting();
}

void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

bool writeBytes(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size))
        == static_cast<qint64>(size);
}
