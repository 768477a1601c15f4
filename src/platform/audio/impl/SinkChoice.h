#pragma once

#include "platform/audio/impl/CaptureFile.h"

#include <memory>

namespace audio {

// Where the streams made from now on play.
struct SinkChoice {
    enum class Kind { Server, Null, Capture };
    Kind kind = Kind::Server;
    bool paced = true; // by the clock, as a device would take the samples
    std::shared_ptr<CaptureFile> capture;
};

} // namespace audio
