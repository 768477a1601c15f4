#include "platform/foundation/Random.h"

#include <QRandomGenerator>

namespace foundation {

std::uint32_t arc4random()
{
    // Qt's system generator reads the kernel's source and falls back on its own
    // when that is unavailable, so a number always comes back.
    return QRandomGenerator::system()->generate();
}

} // namespace foundation
