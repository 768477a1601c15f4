#pragma once

#include "platform/media/MPArrayQueueFeeder.h"

#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QAudioOutput;
class QIODevice;

// The controller that plays a media queue, on Qt Multimedia's QMediaPlayer and
// QAudioOutput. It plays the feeder's files in order, each once, then stops: it is
// no looping engine. A file that is missing is skipped without reaching a player;
// one the player cannot decode is skipped when the player says so. Each file gets
// a player of its own: a GStreamer player that failed on a file still reports that
// failure after it has been handed the next one. Needs the QApplication; every
// operation is safe on a controller that has been shut down.
class AVController : public QObject {
    Q_OBJECT

public:
    explicit AVController(QObject* parent = nullptr);
    ~AVController() override;

    // Takes the feeder as the queue, keeping a share in it, and stops what played
    // from the previous queue. Playing starts at the feeder's first file.
    void setQueueFeeder(std::shared_ptr<MPArrayQueueFeeder> feeder);
    // Starts the queue; the argument is ignored. A paused file resumes where it
    // was paused; after the queue has run out, it starts again from the first file.
    void play(void* ignored);
    // What plays stops being heard, and stays where it is until play.
    void pause();

    // What the controller was last handed to play, for those who watch it (tests):
    // none until a file of the current queue has gone to the player.
    std::optional<QString> currentPath() const { return m_currentPath; }
    // Whether a file plays: handed, not paused, not at its end, not failed.
    bool isPlaying() const;

    // Releases the player and the queue while Qt Multimedia still stands; the
    // controller then does nothing. Run at application teardown.
    void shutDown();

signals:
    // A file of the queue has gone to the player.
    void pathHanded(const QString& path);

private:
    void startAt(qsizetype index);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void dropPlayer();

    std::unique_ptr<QAudioOutput> m_output; // none once shut down
    std::unique_ptr<QMediaPlayer> m_player; // the current file's, while one is handed
    std::unique_ptr<QIODevice> m_device; // what m_player reads the file through
    std::shared_ptr<MPArrayQueueFeeder> m_feeder;
    // The queue position that is playing, or that play starts from.
    qsizetype m_index = 0;
    std::optional<QString> m_currentPath;
    // Counts every file handed and every queue change, so that the end of a file
    // that is no longer current moves nothing on.
    quint64 m_generation = 0;
};
