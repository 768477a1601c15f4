/*
 * Turns the desktop's D-Bus calls into window actions and presses of the play control, and tells
 * the bus of changes in return. The player adaptor reads NowPlaying afresh at each call and sets
 * itself as NowPlaying's one change listener. A change runs signalChanges, which compares the
 * present values with those last signalled and sends the differences in one PropertiesChanged
 * signal. A volume set from outside comes back the same way, through requestVolume and the
 * listener.
 */
#include "platform/desktop/MediaPlayer2.h"

#include "platform/desktop/NowPlaying.h"
#include "platform/ui/UIWindow.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTimer>

namespace desktop {

namespace {

const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

MediaPlayer2Root::MediaPlayer2Root(QObject* object)
    : QDBusAbstractAdaptor(object)
{
}

void MediaPlayer2Root::Raise()
{
    UIWindow* window = UIWindow::keyWindow();
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    // As when the window was first made key: the offscreen platform has no raising.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
    window->activateWindow();
}

void MediaPlayer2Root::Quit()
{
    // Queued, so that the answer to this call goes out before the loop ends.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

// The m_signalled members start at the present values, so the first signal tells what has changed
// since the adaptor was made.
MediaPlayer2Player::MediaPlayer2Player(QObject* object)
    : QDBusAbstractAdaptor(object)
    , m_signalledStatus(playbackStatus())
    , m_signalledSound(NowPlaying::shared().soundNumber())
    , m_signalledTitle(NowPlaying::shared().title().value_or(QString()))
    , m_signalledVolume(NowPlaying::shared().volume())
{
    NowPlaying::shared().setChangeListener([this] { signalChanges(); });
}

MediaPlayer2Player::~MediaPlayer2Player()
{
    // The listener captures this, and NowPlaying lives on until the process ends, so it must not
    // keep a listener whose adaptor is gone.
    NowPlaying::shared().setChangeListener(nullptr);
}

QString MediaPlayer2Player::playbackStatus() const
{
    return NowPlaying::shared().isPlaying() ? QStringLiteral("Playing") : QStringLiteral("Stopped");
}

QVariantMap MediaPlayer2Player::metadata() const
{
    const NowPlaying& now = NowPlaying::shared();
    QVariantMap map;
    if (!now.title()) {
        map.insert(QStringLiteral("mpris:trackid"),
            QVariant::fromValue(
                QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"))));
        return map;
    }
    // A number, not the sound's row or name, so that the path gives nothing away
    // while the title is held back.
    map.insert(QStringLiteral("mpris:trackid"),
        QVariant::fromValue(
            QDBusObjectPath(QStringLiteral("/org/quorvale/Quorvale/sound/%1").arg(now.soundNumber()))));
    map.insert(QStringLiteral("xesam:title"), *now.title());
    return map;
}

double MediaPlayer2Player::volume() const
{
    return NowPlaying::shared().volume();
}

void MediaPlayer2Player::setVolume(double volume)
{
    NowPlaying::shared().requestVolume(volume);
}

void MediaPlayer2Player::OpenUri(const QString&, const QDBusMessage& message)
{
    // Without this QtDBus would send an empty success reply of its own once the slot returns; the
    // error below is then the one answer the caller gets.
    message.setDelayedReply(true);
    QDBusConnection::sessionBus().send(message.createErrorReply(
        QDBusError::NotSupported, QStringLiteral("Quorvale plays the sounds of its own directory only")));
}

void MediaPlayer2Player::Play()
{
    // The control both plays and stops, so the state is checked first: pressed while a sound
    // plays, it would stop it.
    if (!NowPlaying::shared().isPlaying())
        NowPlaying::shared().pressPlayPauseControl();
}

void MediaPlayer2Player::Pause()
{
    if (NowPlaying::shared().isPlaying())
        NowPlaying::shared().pressPlayPauseControl();
}

void MediaPlayer2Player::PlayPause()
{
    NowPlaying::shared().pressPlayPauseControl();
}

void MediaPlayer2Player::Stop()
{
    Pause();
}

void MediaPlayer2Player::signalChanges()
{
    const NowPlaying& now = NowPlaying::shared();
    QVariantMap changed;
    const QString status = playbackStatus();
    if (status != m_signalledStatus) {
        m_signalledStatus = status;
        changed.insert(QStringLiteral("PlaybackStatus"), status);
    }
    const QString title = now.title().value_or(QString());
    // The number is compared as well as the title: a second sound with the same title still goes
    // from 1 to 2 and needs new metadata, as its track path differs.
    if (now.soundNumber() != m_signalledSound || title != m_signalledTitle) {
        m_signalledSound = now.soundNumber();
        m_signalledTitle = title;
        changed.insert(QStringLiteral("Metadata"), metadata());
    }
    if (now.volume() != m_signalledVolume) {
        m_signalledVolume = now.volume();
        changed.insert(QStringLiteral("Volume"), m_signalledVolume);
    }
    // The listener also runs when nothing shown has changed, for example when one stopped queue
    // takes the place of another; then nothing is sent.
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    signal << playerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace desktop
