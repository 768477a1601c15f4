#include "platform/media/AVController.h"

#include "platform/foundation/Diagnostic.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QUrl>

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
    if (m_player) {
        m_player->stop();
        m_player.reset();
    }
}

// Hands a new player the first file at or after index that exists; when none is
// left, the queue has run out and a later play starts it again.
void AVController::startAt(qsizetype index)
{
    dropPlayer();
    if (!m_output || !m_feeder)
        return;
    for (; index < m_feeder->itemCount(); ++index) {
        const QFileInfo file(*m_feeder->pathAtIndex(index));
        if (!file.isFile()) {
            foundation::diagnostic() << "media controller: no file at" << file.filePath();
            continue;
        }
        m_index = index;
        m_currentPath = file.filePath();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &AVController::onMediaStatusChanged);
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [path = *m_currentPath](QMediaPlayer::Error, const QString& reason) {
                foundation::diagnostic() << "media controller:" << path << reason;
            });
        m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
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
