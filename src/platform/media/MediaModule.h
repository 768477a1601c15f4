#pragma once

#include "platform/media/MediaEngine.h"

#include <QString>
#include <memory>

namespace media {

// The media engine from the module beside the program (its place relative to the
// executable is the same in the build tree and in the installed tree). The module is
// loaded once and stays loaded. None when it cannot be found or loaded: the media
// controller then plays nothing, and says why in a diagnostic.
std::unique_ptr<MediaEngine> makeMediaEngine(PathHanded pathHanded);

// The module's file: the place beside the program unless set otherwise (tests).
QString modulePath();
void setModulePath(const QString& path);

} // namespace media
