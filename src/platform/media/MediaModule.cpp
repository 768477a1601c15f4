#include "platform/media/MediaModule.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/foundation/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <dlfcn.h>
#include <optional>
#include <utility>

namespace media {

namespace {

std::optional<QString> s_modulePath;

void printDiagnostic(const QString& line)
{
    foundation::diagnostic() << line;
}

const MediaHost s_host {
    foundation::isRegularFileAtPath,
    foundation::fileNameBytes,
    printDiagnostic,
};

// Loads the module at a path and answers its entry point; none if it cannot be had.
// The answer is kept for as long as the path stays the same: a module that failed
// will not appear during the run, and a retry would search the file system on every
// tap.
MakeMediaEngine entryPoint(const QString& path)
{
    static std::optional<std::pair<QString, MakeMediaEngine>> s_loaded;
    if (s_loaded && s_loaded->first == path)
        return s_loaded->second;
    s_loaded = { path, nullptr };
    // Never closed: Qt Multimedia's plugins and GStreamer's threads, once started,
    // stay for the rest of the run, and their code must stay mapped with them.
    void* module = ::dlopen(foundation::fileNameBytes(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        foundation::diagnostic() << "media controller: cannot load its module:" << ::dlerror();
        return nullptr;
    }
    void* symbol = ::dlsym(module, makeMediaEngineSymbol);
    if (!symbol) {
        foundation::diagnostic() << "media controller:" << path << "is from another build";
        return nullptr;
    }
    s_loaded->second = reinterpret_cast<MakeMediaEngine>(symbol);
    return s_loaded->second;
}

} // namespace

QString modulePath()
{
    if (s_modulePath)
        return *s_modulePath;
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/" QUORVALE_MEDIA_MODULE_RELATIVE_TO_BIN));
}

void setModulePath(const QString& path)
{
    s_modulePath = path;
}

std::unique_ptr<MediaEngine> makeMediaEngine(PathHanded pathHanded)
{
    const MakeMediaEngine make = entryPoint(modulePath());
    if (!make)
        return nullptr;
    return std::unique_ptr<MediaEngine>(make(&s_host, std::move(pathHanded)));
}

} // namespace media
