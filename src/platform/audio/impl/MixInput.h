#pragma once

#include "platform/audio/impl/OutputMix.h"
#include "platform/audio/impl/Sink.h"

#include <memory>

namespace audio {

// The sink a queue is given (for the server, the null and the capture sinks): its
// stream's way into an OutputMix, which one real sink plays. Alone, the queue has a
// mix and a real sink of its own, made when it first plays, and every call goes on
// to that sink as it is: a tapped sound plays exactly as it would on the sink
// itself. A queue that joins another's output (joinOutput) is summed into that
// one's mix instead, and never opens a stream of its own; there its volume, its
// stop and its disposal change its part of the sum, from just past what is heard.
class MixInput final : public Sink {
public:
    MixInput(std::shared_ptr<OutputStream> stream, SinkFactory realSinks);
    ~MixInput() override;

    void wake() override;
    void cutOff() override;
    void glide(float volume, std::size_t frames) override;
    bool done() const override;
    bool takeVolume(float volume, std::size_t frames) override;

    // This queue's sound is summed into the output of `host`. False, and it keeps
    // an output of its own, when it has played already or its format cannot be
    // summed there (OutputMix::canTake).
    bool join(MixInput& host);

private:
    // One mix and the sink that plays it, shared by the inputs summed there.
    struct Output {
        std::shared_ptr<OutputMix> mix;
        std::shared_ptr<Sink> sink;
        ~Output();
    };

    Output& output();
    bool mixing() const;

    const std::shared_ptr<OutputStream> m_stream;
    const SinkFactory m_realSinks;
    std::shared_ptr<Output> m_output; // none until the queue first plays or joins
    bool m_heardWhenStarted = false; // joined, and asks for a rewrite when it starts
};

} // namespace audio
