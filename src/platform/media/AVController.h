#pragma once

#include "platform/media/MPArrayQueueFeeder.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace media {
class MediaEngine;
}

// The controller that plays a media queue: the feeder's files in order, each once,
// then it stops; it is no looping engine. A file that is missing is skipped without
// reaching a player; one the player cannot decode is skipped when the player says so.
// What plays is the media engine (Qt Multimedia's QMediaPlayer and QAudioOutput),
// from its module, loaded when the first controller is made; without the module the
// controller plays nothing. Needs the QApplication; every operation is safe on a
// controller that has been shut down.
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
    std::optional<QString> currentPath() const;
    // Whether a file plays: handed, not paused, not at its end, not failed.
    bool isPlaying() const;

    // Releases the player and the queue while Qt Multimedia still stands; the
    // controller then does nothing. Run at application teardown.
    void shutDown();

signals:
    // A file of the queue has gone to the player.
    void pathHanded(const QString& path);

private:
    std::unique_ptr<media::MediaEngine> m_engine; // none without the module
    std::shared_ptr<MPArrayQueueFeeder> m_feeder;
};
