#include "platform/media/module/QtMediaEngine.h"

#include <QAudioOutput>
#include <QFile>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

namespace media {

QtMediaEngine::QtMediaEngine(const MediaHost& host, PathHanded pathHanded)
    : m_host(host)
    , m_pathHanded(std::move(pathHanded))
    , m_output(std::make_unique<QAudioOutput>())
{
}

QtMediaEngine::~QtMediaEngine()
{
    shutDown();
}

void QtMediaEngine::setQueue(const QStringList& paths)
{
    dropPlayer();
    m_paths = paths;
    m_index = 0;
    m_currentPath.reset();
}

void QtMediaEngine::play()
{
    if (!m_player) {
        startAt(m_index);
        return;
    }
    // A paused file resumes; one that plays goes on.
    if (m_player->playbackState() == QMediaPlayer::PausedState)
        m_player->play();
}

void QtMediaEngine::pause()
{
    // QMediaPlayer::pause() on a stopped player would load its file and hold it at
    // its start; only a file that plays is paused.
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

bool QtMediaEngine::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState
        && m_player->mediaStatus() != QMediaPlayer::InvalidMedia;
}

void QtMediaEngine::shutDown()
{
    dropPlayer();
    m_output.reset();
    m_paths.clear();
}

void QtMediaEngine::dropPlayer()
{
    ++m_generation;
    // The player is let go without QMediaPlayer::stop(): stopping waits, up to a
    // second, for the pipeline to fill again at its start, and a pipeline that reads
    // through our device only fills when the event loop runs. Releasing it takes
    // the pipeline down at once.
    m_player.reset();
    // The device outlives the player that reads it.
    m_device.reset();
}

// Hands a new player the first file at or after index that exists; when none is
// left, the queue has run out and a later play starts it again.
void QtMediaEngine::startAt(qsizetype index)
{
    dropPlayer();
    if (!m_output)
        return;
    for (; index < m_paths.size(); ++index) {
        const QString path = m_paths.at(index);
        if (!m_host.isRegularFileAtPath(path)) {
            m_host.diagnostic(QStringLiteral("media controller: no file at ") + path);
            continue;
        }
        // The player reads the file through a device of ours rather than from its
        // URL. Handed a URL, Qt 6.4's GStreamer player seeks the new pipeline while
        // its decoder may already be linking the sound output on a streaming thread,
        // and the two can wait for each other's locks for ever (a frozen window).
        // Read through a device, no data flows until the event loop runs again, so
        // the decoder cannot be half-way through linking while that seek goes on.
        // The file is opened by its name's own bytes, so that a name that is not
        // UTF-8 plays too.
        const int fd = ::open(m_host.fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC);
        auto device = std::make_unique<QFile>();
        if (fd < 0 || !device->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            m_host.diagnostic(QStringLiteral("media controller: cannot open ") + path);
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        m_index = index;
        m_currentPath = path;
        m_device = std::move(device);
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        connect(
            m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaEngine::onMediaStatusChanged);
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this, path](QMediaPlayer::Error, const QString& reason) {
                m_host.diagnostic(QStringLiteral("media controller: ") + path + QLatin1Char(' ') + reason);
            });
        // The URL names the source (and must be given: the player plays nothing
        // without one); the bytes come from the device.
        m_player->setSourceDevice(m_device.get(), QUrl::fromLocalFile(path));
        m_player->play();
        if (m_pathHanded)
            m_pathHanded(path);
        return;
    }
    m_index = 0;
}

void QtMediaEngine::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status != QMediaPlayer::EndOfMedia && status != QMediaPlayer::InvalidMedia)
        return;
    // The player that sent this is replaced from the event loop, not from inside its
    // own notification, and only if nothing else was handed in between.
    QMetaObject::invokeMethod(
        this,
        [this, generation = m_generation] {
            if (generation == m_generation)
                startAt(m_index + 1);
        },
        Qt::QueuedConnection);
}

} // namespace media

// The module's entry point, found by name when the module is loaded.
extern "C" __attribute__((visibility("default"))) media::MediaEngine* QUORVALE_MAKE_MEDIA_ENGINE(
    const media::MediaHost* host, media::PathHanded pathHanded)
{
    return new media::QtMediaEngine(*host, std::move(pathHanded));
}
