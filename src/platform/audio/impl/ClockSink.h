#pragma once

#include "platform/audio/impl/CaptureFile.h"
#include "platform/audio/impl/PaceClock.h"
#include "platform/audio/impl/Sink.h"

#include <vector>

struct pa_time_event;
struct pa_defer_event;

namespace audio {

// The null sink (plays to nowhere) and the capture sink (records into a WAV file),
// on the output thread: paced by the clock, waking a few times a second, or
// unpaced, taking every sample as soon as it comes (tests and benchmarks).
class ClockSink final : public Sink {
public:
    ClockSink(std::shared_ptr<OutputStream> stream, bool paced, std::shared_ptr<CaptureFile> capture);
    ~ClockSink() override;

    void wake() override;
    void cutOff() override;
    void glide(float volume, std::size_t frames) override;
    bool done() const override;

private:
    static void onTick(void* self);
    static void onUnpaced(void* self);
    void tick();
    void takeAll();
    void deliver(std::size_t frames);

    const std::shared_ptr<OutputStream> m_stream;
    const bool m_paced;
    const std::shared_ptr<CaptureFile> m_capture;
    CaptureFile::Conversion m_conversion;
    PaceClock m_clock;
    pa_time_event* m_timer = nullptr; // output thread's lock
    pa_defer_event* m_unpaced = nullptr;
    std::vector<char> m_scratch;
};

} // namespace audio
