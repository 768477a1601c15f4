/*
 * Joins a list's file drops to the sound copier and words the messages the list shows.
 * acceptDroppedSounds clears old leftovers, then makes a SoundDrops object that owns the copier
 * and listens to the list's filesDropped signal. A drop is sorted, then refused as a whole or
 * handed to the copier; when the copies are done, the callback runs soundsAdded and shows a
 * message for the failures.
 */
#include "platform/desktop/SoundDrops.h"

#include "platform/desktop/DroppedSounds.h"
#include "platform/desktop/SoundCopier.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Diagnostic.h"
#include "platform/foundation/FileSystem.h"
#include "platform/ui/UITableView.h"

#include <QPointer>

namespace desktop {

namespace {

// What handles the drops on one list; the list's child.
class SoundDrops : public QObject {
public:
    SoundDrops(UITableView* list, QObject* context, std::function<void()> soundsAdded)
        : QObject(list)
        , m_list(list)
        , m_context(context)
        , m_soundsAdded(std::move(soundsAdded))
        , m_copier(new SoundCopier(this))
    {
        connect(list, &UITableView::filesDropped, this, &SoundDrops::dropped);
        list->setAcceptsDroppedFiles(true);
    }

private:
    void dropped(const QList<QUrl>& urls)
    {
        const DroppedFiles files = sortDroppedUrls(urls);
        // All or nothing: when anything dropped is not a sound file, not even the
        // sound files among it are copied, so that a drop never half happens and
        // the message speaks of the whole drop.
        if (!files.refused.isEmpty()) {
            m_list->showDropMessage(refusedDropMessage());
            return;
        }
        if (files.sounds.isEmpty())
            return;
        const OptionalText directory = NSBundle::mainBundle().bundlePath();
        if (!directory) {
            foundation::diagnostic() << "dropped files: no application directory to copy them into";
            return;
        }
        // One drop can end both ways: of three sounds with one failing, soundsAdded runs for the
        // two and the message names the third. The callback may come long after the drop, hence
        // the test of m_context, which is null once the context is deleted.
        m_copier->copy(
            files.sounds, *directory, [this](const QStringList& copied, const QList<QByteArray>& failed) {
                if (!copied.isEmpty() && m_context && m_soundsAdded)
                    m_soundsAdded();
                if (failed.isEmpty())
                    return;
                QStringList names;
                for (const QByteArray& source : failed) {
                    const QString path = foundation::fileNameFromBytes(source);
                    foundation::diagnostic() << "dropped file not copied:" << path;
                    // The part after the last slash; without a slash lastIndexOf gives -1, and
                    // mid(0) keeps the whole path.
                    names.append(path.mid(path.lastIndexOf(u'/') + 1));
                }
                m_list->showDropMessage(failedCopyMessage(names));
            });
    }

    UITableView* m_list; // the parent
    QPointer<QObject> m_context;
    std::function<void()> m_soundsAdded;
    SoundCopier* m_copier; // a child
};

// ".wav and .mp3", ".wav, .mp3 and .ogg", ...
QString listOfExtensions()
{
    QStringList dotted;
    for (const QString& extension : droppedSoundExtensions())
        dotted.append(u'.' + extension);
    // takeLast needs at least one extension in the list. A single one stands alone, without commas
    // or "and".
    const QString last = dotted.takeLast();
    return dotted.isEmpty() ? last : dotted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

void acceptDroppedSounds(UITableView* list, QObject* context, std::function<void()> soundsAdded)
{
    if (const OptionalText directory = NSBundle::mainBundle().bundlePath()) {
        // Done before the list takes drops, so no copy of this run is under way that could be
        // removed.
        if (const int removed = removeInterruptedCopies(*directory))
            foundation::diagnostic() << "dropped files: removed" << removed << "copies cut short";
    }
    // Not kept anywhere: the list is its parent and deletes it.
    new SoundDrops(list, context, std::move(soundsAdded));
}

QString refusedDropMessage()
{
    return QStringLiteral("Only %1 files can be added. Nothing was copied.").arg(listOfExtensions());
}

QString failedCopyMessage(const QStringList& fileNames)
{
    // Several failures are counted, not named; dropped has written each path to the diagnostic by
    // then.
    if (fileNames.size() == 1)
        return QStringLiteral("%1 could not be copied.").arg(fileNames.constFirst());
    return QStringLiteral("%1 files could not be copied.").arg(fileNames.size());
}

} // namespace desktop
