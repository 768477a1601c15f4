#pragma once

#include "platform/foundation/Text.h"

// The application's own resources: the files of its application directory, the
// first entry of the home directory whose name contains ".app" (letter case
// ignored), the same rule the catalogue uses to find it.
class NSBundle {
public:
    static NSBundle& mainBundle();

    // The application directory's path, or none when the home directory holds no
    // entry whose name contains ".app".
    OptionalText bundlePath() const;

    // The path of name.type in the application directory, or none when there is no
    // such regular file. A name or type holding a path separator finds nothing, so
    // a lookup never leaves the application directory.
    OptionalText pathForResource_ofType(const QString& name, const QString& type) const;

    // The same lookup in a subdirectory of the application directory; "" is the
    // application directory itself.
    OptionalText pathForResource_ofType_inDirectory(
        const QString& name, const QString& type, const QString& directory) const;

private:
    NSBundle() = default;
};

namespace foundation {

// The first entry of a listing whose name contains ".app", letter case ignored.
OptionalText firstApplicationDirectoryEntry(const QStringList& listing);

} // namespace foundation
