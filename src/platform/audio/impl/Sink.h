#pragma once

#include "platform/audio/impl/OutputStream.h"

#include <functional>
#include <memory>

// The way of one buffer, from the program to the speakers:
//   AudioQueueEnqueueBuffer: the queue decodes the packets into a chunk of its OutputStream
//   -> the sink is asked for sound (the server's write request, or the null/capture sink's clock)
//   -> OutputStream::pull copies the samples, with volume and ramps, into pa_stream_begin_write memory
//   -> the server holds them (about 2 s ahead), and the chunk's buffer is posted to the run loop
//   -> the queue calls its output callback with the buffer, and the player refills it.
// While the stream holds less than a quarter of a second, a buffer goes back as soon
// as it is decoded into its chunk, without waiting for the sink (see OutputStream).
namespace audio {

// Where one queue's stream is heard. A sink takes the stream's samples at its own
// pace, from its own thread or from the caller's, and never calls into the system:
// what it pulls tells the queue, through its run loop, which buffers are done.
class Sink {
public:
    virtual ~Sink() = default;

    // The stream has something new: samples after running dry, a start, a pause
    // or a stop. Called on the queue's thread, outside the stream's lock.
    virtual void wake() = 0;
    // Heard within a few milliseconds: what the sink holds and has not played yet
    // is dropped, and what plays now ramps out instead of breaking off. The stream
    // has already begun its own ramp-out (or paused).
    virtual void cutOff() = 0;
    // The volume moves to `volume` over `frames` frames, from what is heard now:
    // the sink starts the stream's glide, after rewriting what it holds if it
    // holds much.
    virtual void glide(float volume, std::size_t frames) = 0;
    // The stream's source changed what follows (a mix gained, lost or re-levelled a
    // sound): what the sink holds and has not played yet is dropped from just past
    // what is being heard and pulled again (OutputStream::rewind). A sink that holds
    // nothing it could take back leaves it as it is: the change is heard from its
    // next pull.
    virtual void rewrite() { }
    // A sink that levels the queue's sound itself (a mix's input, which sums the
    // sounds each at its level) takes the queue's volume here, moving there over
    // `frames` frames (0: at once), and answers true; others leave it to the stream.
    virtual bool takeVolume(float /*volume*/, std::size_t /*frames*/) { return false; }
    // The stream is finished and what the sink holds has played (or was cut off):
    // the sink may be destroyed, on the thread that made it.
    virtual bool done() const = 0;
};

// Makes a queue's sink for its stream; a queue is given one when it is made.
using SinkFactory = std::function<std::shared_ptr<Sink>(std::shared_ptr<OutputStream>)>;

} // namespace audio
