#pragma once

#include <QTest>

// Waits, running the event loop, until a condition holds; answers whether it did
// within the timeout. Qt Test's QTRY_ macros do the same but report a failure to Qt
// Test's own log, which GoogleTest never sees.
template <typename Condition> bool eventually(Condition condition, int timeoutMs = 20000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}
