#include "platform/media/AVController.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/foundation/FileSystem.h"

#include <QAudioOutput>
#include <QFile>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

AVController::AVController(QObject* parent)
    : QObject(parent)
    , m_output(std::make_unique<QAudioOutput>())
{
}

AVController::~AVController()
{
    shutDown();
}

void AVController::setQueueFeeder(std::shared_ptr<MPArrayQueueFeeder> feeder)
{
    dropPlayer();
    m_feeder = std::move(feeder);
    m_index = 0;
    m_currentPath.reset();
}

void AVController::play(void*)
{
    if (!m_player) {
        startAt(m_index);
        return;
    }
    // A paused file resumes; one that plays goes on.
    if (m_player->playbackState() == QMediaPlayer::PausedState)
        m_player->play();
}

void AVController::pause()
{
    // QMediaPlayer::pause() on a stopped player would load its file and hold it at
    // its start; only a file that plays is paused.
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

bool AVController::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState
        && m_player->mediaStatus() != QMediaPlayer::InvalidMedia;
}

void AVController::shutDown()
{
    dropPlayer();
    m_output.reset();
    m_feeder.reset();
}

void AVController::dropPlayer()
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
void AVController::startAt(qsizetype index)
{
    dropPlayer();
    if (!m_output || !m_feeder)
        return;
    for (; index < m_feeder->itemCount(); ++index) {
        const QString path = *m_feeder->pathAtIndex(index);
        if (!foundation::isRegularFileAtPath(path)) {
            foundation::diagnostic() << "media controller: no file at" << path;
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
        const int fd = ::open(foundation::fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC);
        auto device = std::make_unique<QFile>();
        if (fd < 0 || !device->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            foundation::diagnostic() << "media controller: cannot open" << path;
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        m_index = index;
        m_currentPath = path;
        m_device = std::move(device);
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &AVController::onMediaStatusChanged);
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [path](QMediaPlayer::Error, const QString& reason) {
                foundation::diagnostic() << "media controller:" << path << reason;
            });
        // The URL names the source (and must be given: the player plays nothing
        // without one); the bytes come from the device.
        m_player->setSourceDevice(m_device.get(), QUrl::fromLocalFile(path));
        m_player->play();
        emit pathHanded(*m_currentPath);
        return;
    }
    m_index = 0;
}

void AVController::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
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
