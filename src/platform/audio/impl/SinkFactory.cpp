#include "platform/audio/impl/SinkFactory.h"

#include "platform/audio/impl/ClockSink.h"
#include "platform/audio/impl/MixInput.h"
#include "platform/audio/impl/PipeWireLoop.h"
#include "platform/audio/impl/PipeWireSink.h"
#include "platform/audio/impl/ServerSink.h"

#include <mutex>
#include <utility>
#include <vector>

namespace audio {

namespace {

struct Sinks {
    std::mutex mutex;
    SinkChoice choice;
    std::vector<std::shared_ptr<Sink>> retired;
};

Sinks& sinks()
{
    static Sinks instance;
    return instance;
}

// Lets go of the retired sinks that are done, outside the lock: a sink's
// destructor may wait for the output thread.
void sweepRetired()
{
    std::vector<std::shared_ptr<Sink>> finished;
    std::lock_guard lock(sinks().mutex);
    auto& retired = sinks().retired;
    for (auto it = retired.begin(); it != retired.end();) {
        if ((*it)->done()) {
            finished.push_back(std::move(*it));
            it = retired.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

std::shared_ptr<Sink> makeSink(const SinkChoice& choice, std::shared_ptr<OutputStream> stream)
{
    switch (choice.kind) {
    case SinkChoice::Kind::Clock:
        return std::make_shared<ClockSink>(std::move(stream), choice.paced, nullptr);
    case SinkChoice::Kind::Capture:
        return std::make_shared<ClockSink>(std::move(stream), choice.paced, choice.capture);
    case SinkChoice::Kind::Given:
        if (choice.factory)
            return choice.factory(std::move(stream));
        break;
    case SinkChoice::Kind::Server:
        break;
    }
    // PipeWire natively where its server answers; libpulse for PulseAudio (and
    // for a pulse server named alone); either follows the clock where none does.
    if (PipeWireLoop::instance().chosen())
        return std::make_shared<PipeWireSink>(std::move(stream));
    return std::make_shared<ServerSink>(std::move(stream));
}

// The capture file stays open while the choice holds it, and while a sink writes;
// the one it replaces is closed outside the lock.
void chooseSink(SinkChoice choice)
{
    std::lock_guard lock(sinks().mutex);
    std::swap(sinks().choice, choice);
}

SinkChoice chosenSink()
{
    std::lock_guard lock(sinks().mutex);
    return sinks().choice;
}

SinkFactory chosenSinkFactory()
{
    return [choice = chosenSink()](std::shared_ptr<OutputStream> stream) -> std::shared_ptr<Sink> {
        sweepRetired();
        if (choice.kind == SinkChoice::Kind::Given)
            return makeSink(choice, std::move(stream));
        // A queue may join another's output and be summed there (joinOutput): each
        // goes through a mix input, which alone hands everything on to its own sink.
        return std::make_shared<MixInput>(std::move(stream),
            [choice](std::shared_ptr<OutputStream> mix) { return makeSink(choice, std::move(mix)); });
    };
}

void retireSink(std::shared_ptr<Sink> sink)
{
    if (!sink)
        return;
    {
        std::lock_guard lock(sinks().mutex);
        sinks().retired.push_back(std::move(sink));
    }
    sweepRetired();
}

int liveRetiredSinks()
{
    sweepRetired();
    std::lock_guard lock(sinks().mutex);
    return int(sinks().retired.size());
}

} // namespace audio
