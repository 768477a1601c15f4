#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace desktop {

// The two MPRIS 2 interfaces of the object /org/mpris/MediaPlayer2, through which
// the desktop's media keys, lock screen and sound menu reach the program. Both
// read and press what NowPlaying holds; neither knows the screens.

// org.mpris.MediaPlayer2: who the player is, and raising or ending it.
class MediaPlayer2Root : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    explicit MediaPlayer2Root(QObject* object);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Quorvale"); }
    QString desktopEntry() const { return QStringLiteral("org.quorvale.Quorvale"); }
    // Nothing is opened from outside: the sounds are the application directory's.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public slots:
    // Shows the window and brings it to the front.
    void Raise();
    // Ends the program as closing its window does, once this call is answered.
    void Quit();
};

// org.mpris.MediaPlayer2.Player: the looping player's state and the play and stop
// commands. Play, Pause, Stop and PlayPause press the Stop/Pause control, so a
// command does exactly what a press does; Play presses it only while nothing plays,
// Pause and Stop only while a sound plays, as MPRIS asks. Volume sets the looping
// player's level through NowPlaying (the screens act on it). There is no next,
// previous or seeking: those calls do nothing, and the position is always 0, since
// a loop has no length to be a place in (Metadata gives none) and nothing seeks;
// hence Seeked, offered as MPRIS asks, is never sent. The rate is always 1:
// setting it does nothing. CanControl is true: the media keys are what this
// interface is for, and with it false a desktop would send none.
class MediaPlayer2Player : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ no)
    Q_PROPERTY(bool CanGoPrevious READ no)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanControl READ yes)

public:
    explicit MediaPlayer2Player(QObject* object);
    ~MediaPlayer2Player() override;

    // "Playing" while the looping player's queue runs, "Stopped" otherwise.
    QString playbackStatus() const;
    // mpris:trackid, a path of its own for each sound made current, and
    // xesam:title, the title NowPlaying shows.
    QVariantMap metadata() const;
    double rate() const { return 1.0; }
    void setRate(double) { }
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const { return 0; }
    bool yes() const { return true; }
    bool no() const { return false; }

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next() { }
    void Previous() { }
    void Seek(qlonglong) { }
    void SetPosition(const QDBusObjectPath&, qlonglong) { }
    // Nothing is opened from outside (no URI scheme is offered): refused with
    // org.freedesktop.DBus.Error.NotSupported.
    void OpenUri(const QString& uri, const QDBusMessage& message);

signals:
    void Seeked(qlonglong Position);

private:
    // Tells the bus what changed since it was last told (PropertiesChanged).
    void signalChanges();

    QString m_signalledStatus;
    quint64 m_signalledSound = 0;
    QString m_signalledTitle;
    double m_signalledVolume = 1.0;
};

} // namespace desktop
