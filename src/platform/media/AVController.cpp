/*
 * Passes each queue and playback call on to the media engine made in the constructor; where there
 * is none, calls answer "nothing plays".
 */
#include "platform/media/AVController.h"

#include "platform/media/MediaModule.h"

AVController::AVController(QObject* parent)
    : QObject(parent)
    , m_engine(media::makeMediaEngine([this](const QString& path) { emit pathHanded(path); }))
{
}

AVController::~AVController()
{
    shutDown();
}

void AVController::setQueueFeeder(std::shared_ptr<MPArrayQueueFeeder> feeder)
{
    // A null feeder is allowed and gives the engine an empty queue.
    m_feeder = std::move(feeder);
    if (m_engine)
        m_engine->setQueue(m_feeder ? m_feeder->paths() : QStringList());
}

void AVController::play(void*)
{
    if (m_engine)
        m_engine->play();
}

void AVController::pause()
{
    if (m_engine)
        m_engine->pause();
}

std::optional<QString> AVController::currentPath() const
{
    return m_engine ? m_engine->currentPath() : std::nullopt;
}

bool AVController::isPlaying() const
{
    return m_engine && m_engine->isPlaying();
}

void AVController::shutDown()
{
    if (m_engine)
        m_engine->shutDown();
    // The engine object itself stays, so later calls still reach it.
    m_feeder.reset();
}
