/*
 * Finds resource files by looking at the disk afresh on every call: nothing is cached, so a file
 * added or deleted is seen by the next lookup. The home directory is listed, its first matching
 * entry becomes the root, and the file name is joined to that and tested. A step that finds
 * nothing ends the lookup with an empty result.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/FileSystem.h"

NSBundle& NSBundle::mainBundle()
{
    static NSBundle bundle;
    return bundle;
}

OptionalText NSBundle::bundlePath() const
{
    const QString home = foundation::NSHomeDirectory();
    // A home directory that cannot be listed counts as an empty one.
    const OptionalText entry = foundation::firstApplicationDirectoryEntry(
        foundation::directoryContentsAtPath(home).value_or(QStringList()));
    if (!entry)
        return std::nullopt;
    return foundation::stringByAppendingPathComponent(home, *entry);
}

OptionalText NSBundle::pathForResource_ofType(const QString& name, const QString& type) const
{
    return pathForResource_ofType_inDirectory(name, type, QString());
}

OptionalText NSBundle::pathForResource_ofType_inDirectory(
    const QString& name, const QString& type, const QString& directory) const
{
    // Name "beep" with type "wav" gives "beep.wav"; with an empty type the name must carry its own
    // extension.
    const QString fileName = type.isEmpty() ? name : name + u'.' + type;
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName == QLatin1String("..")
        || directory.contains(QLatin1String("..")))
        return std::nullopt;
    const OptionalText root = bundlePath();
    if (!root)
        return std::nullopt;
    const QString folder
        = directory.isEmpty() ? *root : foundation::stringByAppendingPathComponent(*root, directory);
    const QString path = foundation::stringByAppendingPathComponent(folder, fileName);
    if (!foundation::isRegularFileAtPath(path))
        return std::nullopt;
    return path;
}

namespace foundation {

OptionalText firstApplicationDirectoryEntry(const QStringList& listing)
{
    for (const QString& name : listing) {
        if (name.contains(QLatin1String(".app"), Qt::CaseInsensitive))
            return name;
    }
    return std::nullopt;
}

} // namespace foundation
