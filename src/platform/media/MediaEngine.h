#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What plays the media controller's files. It lives in a module of its own, loaded
// the first time a media controller is made: the player stands on Qt Multimedia and
// GStreamer (and through them Qt Network and the Kerberos libraries), well over a
// megabyte of memory that a run on the looping engine alone never needs.
//
// The module and the program are built together from the same sources, so the
// interface is plain C++; the entry point's name carries a version, so that a module
// left from another build is refused instead of called wrongly.
namespace media {

// What the module uses of the program. It is handed over explicitly so that the
// module needs no symbol of the program: the program keeps its own symbols private.
struct MediaHost {
    bool (*isRegularFileAtPath)(const QString& path);
    // The bytes of a file name as the operating system knows it.
    QByteArray (*fileNameBytes)(const QString& path);
    // One diagnostic line, printed only when diagnostics are on.
    void (*diagnostic)(const QString& line);
};

// Plays a queue of files in order, each once, then stops (see AVController).
class MediaEngine {
public:
    virtual ~MediaEngine() = default;

    virtual void setQueue(const QStringList& paths) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual std::optional<QString> currentPath() const = 0;
    virtual bool isPlaying() const = 0;
    virtual void shutDown() = 0;
};

// Called with each path as it goes to a player.
using PathHanded = std::function<void(const QString& path)>;

// The module's one exported function. The host must outlive the engine.
using MakeMediaEngine = MediaEngine* (*)(const MediaHost* host, PathHanded pathHanded);
#define QUORVALE_MAKE_MEDIA_ENGINE quorvale_make_media_engine_1
#define QUORVALE_SYMBOL_NAME(name) QUORVALE_SYMBOL_TEXT(name)
#define QUORVALE_SYMBOL_TEXT(name) #name
inline constexpr const char* makeMediaEngineSymbol = QUORVALE_SYMBOL_NAME(QUORVALE_MAKE_MEDIA_ENGINE);

} // namespace media
