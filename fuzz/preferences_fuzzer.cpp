// Arbitrary bytes as the preferences database "_settings.db": the database start,
// a write-back of texts that need quoting and the settings screen's row read. A
// broken, truncated or hostile file must neither crash the program nor leave the
// shared state inconsistent.
#include "FuzzChecks.h"
#include "platform/foundation/Text.h"
#include "support/Container.h"
#include "system/preferences/PreferencesDatabase.h"
#include "system/shell/SharedState.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

const TestContainer& container()
{
    static const TestContainer instance;
    return instance;
}

// What processRow1 must leave: minutes * 60 + seconds of the working copies,
// within the 32-bit signed range.
std::int32_t expectedInterval()
{
    const std::int64_t sum
        = std::int64_t { foundation::integerValue(tHoldM) } * 60 + foundation::integerValue(tHoldS);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void requireConsistentRow()
{
    require(strSeconds == tHoldS, "the seconds text is the working copy's");
    require(strMinutes == tHoldM, "the minutes text is the working copy's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TestContainer& home = container();
    home.reset();
    const QString database = home.documents() + QStringLiteral("/_settings.db");
    if (!writeBytes(database, data, size))
        return 0;

    preferences::startDatabase();
    require(dbPath == database && dbFilePath == database, "the database path is the documents' _settings.db");
    requireConsistentRow();
    require(veskTimer == expectedInterval(), "the shut-off interval follows the row read");
    require(pDb == nullptr, "no connection outlives its access");

    // Texts a settings screen can leave: quotes, a statement's end, non-ASCII.
    tHoldS = QStringLiteral("59'");
    tHoldM = QStringLiteral("'); DROP TABLE pref; --");
    strDelay = QString::fromUtf8("5 \u00e9\u00e8'\"");
    preferences::writeBack();
    require(pDb == nullptr, "no connection outlives the write-back");

    const std::int32_t interval = veskTimer;
    const OptionalText secondsBefore = strSeconds;
    const OptionalText minutesBefore = strMinutes;
    preferences::readRow(processRow2);
    // Either a row was read, which sets both texts from the same column, or nothing
    // was, and the texts are as the write-back left them.
    require(strSeconds == tHoldS || (tHoldS == QStringLiteral("59'") && strSeconds == secondsBefore),
        "the seconds text is the working copy's, or the read changed nothing");
    require(strMinutes == tHoldM
            || (tHoldM == QStringLiteral("'); DROP TABLE pref; --") && strMinutes == minutesBefore),
        "the minutes text is the working copy's, or the read changed nothing");
    require(veskTimer == interval, "the settings screen's read leaves the interval alone");
    require(QFile::exists(database), "the database file is never deleted");
    return 0;
}
