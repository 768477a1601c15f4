#pragma once

#include "platform/audio/impl/CaptureFile.h"
#include "platform/audio/impl/Sink.h"

#include <memory>

namespace audio {

// Where the queues made from now on play: chosen by the launch options (and by
// tests and benchmarks) through AudioOutput.h.
struct SinkChoice {
    enum class Kind {
        Server, // the sound server, or the clock while none answers
        Clock, // nowhere, at the clock's pace or unpaced
        Capture, // into a WAV file, likewise
    };
    Kind kind = Kind::Server;
    bool paced = true; // Clock and Capture
    std::shared_ptr<CaptureFile> capture; // Capture
};

// The one place where a choice becomes a sink.
std::shared_ptr<Sink> makeSink(const SinkChoice& choice, std::shared_ptr<OutputStream> stream);

// The choice in force, and the factory of its sinks that a new queue is given. A
// queue keeps the factory it was given, whatever is chosen later.
void chooseSink(SinkChoice choice);
SinkChoice chosenSink();
SinkFactory chosenSinkFactory();

// Keeps a disposed queue's sink until it is done, so that a ramp-out or a play-out
// is heard to its end; sinks that are done are let go on the next call.
void retireSink(std::shared_ptr<Sink> sink);
int liveRetiredSinks();

} // namespace audio
