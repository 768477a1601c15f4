#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace foundation {

// A thread's run loop is its Qt event loop. Calls performed on it run on that
// thread, one at a time, between the other events; also inside nested loops (a
// modal dialog, a menu), which is what the common modes ask for: Qt's loop has no
// modes that could hold a call back.
class RunLoop final : public QObject {
    Q_OBJECT

public:
    // Queues the call; safe from any thread. It runs once the thread's loop turns,
    // never inside this call.
    void perform(std::function<void()> call);

private:
    RunLoop() = default;
    friend RunLoop* currentRunLoop();
};

RunLoop* currentRunLoop();

} // namespace foundation

using CFRunLoopRef = foundation::RunLoop*;
// A run-loop mode name. The system names the common modes only, and the loop
// behaves as they ask (see RunLoop).
using CFStringRef = const QString*;

extern const CFStringRef kCFRunLoopCommonModes;

// The run loop of the calling thread, made the first time it is asked for; it lives
// as long as the thread.
CFRunLoopRef CFRunLoopGetCurrent();
