/*
 * Puts gstreamer into QT_MEDIA_BACKEND when that is unset or empty, else changes nothing.
 */
#include "platform/media/MediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

namespace media {

void prepareBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("gstreamer"));
}

} // namespace media
