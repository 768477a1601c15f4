/*
 * Gives each thread that asks its own object, through which calls are queued for that thread's
 * event loop.
 */
#include "platform/foundation/RunLoop.h"

#include <memory>

namespace {

const QString commonModes = QStringLiteral("kCFRunLoopCommonModes");

} // namespace

const CFStringRef kCFRunLoopCommonModes = &commonModes;

namespace foundation {

void RunLoop::perform(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

RunLoop* currentRunLoop()
{
    // Created on the calling thread, so Qt delivers the queued calls there.
    thread_local std::unique_ptr<RunLoop> loop;
    if (!loop)
        loop.reset(new RunLoop);
    return loop.get();
}

} // namespace foundation

CFRunLoopRef CFRunLoopGetCurrent()
{
    return foundation::currentRunLoop();
}
