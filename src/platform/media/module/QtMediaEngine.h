#pragma once

#include "platform/media/MediaEngine.h"

#include <QMediaPlayer>
#include <QObject>
#include <memory>

class QAudioOutput;
class QIODevice;

namespace media {

// The media engine on Qt Multimedia's QMediaPlayer and QAudioOutput. It plays the
// queue's files in order, each once, then stops. A file that is missing is skipped
// without reaching a player; one the player cannot decode is skipped when the player
// says so. Each file gets a player of its own: a GStreamer player that failed on a
// file still reports that failure after it has been handed the next one. Needs the
// QApplication; every operation is safe once it has been shut down.
class QtMediaEngine : public QObject, public MediaEngine {
public:
    QtMediaEngine(const MediaHost& host, PathHanded pathHanded);
    ~QtMediaEngine() override;

    void setQueue(const QStringList& paths) override;
    void play() override;
    void pause() override;
    std::optional<QString> currentPath() const override { return m_currentPath; }
    bool isPlaying() const override;
    void shutDown() override;

private:
    void startAt(qsizetype index);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void dropPlayer();

    const MediaHost& m_host;
    PathHanded m_pathHanded;
    std::unique_ptr<QAudioOutput> m_output; // none once shut down
    std::unique_ptr<QMediaPlayer> m_player; // the current file's, while one is handed
    std::unique_ptr<QIODevice> m_device; // what m_player reads the file through
    QStringList m_paths;
    // The queue position that is playing, or that play starts from.
    qsizetype m_index = 0;
    std::optional<QString> m_currentPath;
    // Counts every file handed and every queue change, so that the end of a file
    // that is no longer current moves nothing on.
    quint64 m_generation = 0;
};

} // namespace media
