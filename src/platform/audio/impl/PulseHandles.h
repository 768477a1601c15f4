#pragma once

#include <memory>
#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

// libpulse's objects owned for a scope: each holder lets go of its reference
// (or frees it) when it goes, as libpulse asks.
namespace audio {

template <class T, void (*Release)(T*)> struct PulseRelease {
    void operator()(T* handle) const { Release(handle); }
};

using PulseContext = std::unique_ptr<pa_context, PulseRelease<pa_context, pa_context_unref>>;
using PulseStream = std::unique_ptr<pa_stream, PulseRelease<pa_stream, pa_stream_unref>>;
using PulseOperation = std::unique_ptr<pa_operation, PulseRelease<pa_operation, pa_operation_unref>>;
using PulseProplist = std::unique_ptr<pa_proplist, PulseRelease<pa_proplist, pa_proplist_free>>;

// An operation that is still running is cancelled before it is let go: its
// callback must not come after the one who asked is gone.
inline void cancel(PulseOperation& operation)
{
    if (operation)
        pa_operation_cancel(operation.get());
    operation.reset();
}

} // namespace audio
