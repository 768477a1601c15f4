// What a start killed while it made the settings file leaves in Documents/: the
// hidden temporary file (and what SQLite kept beside it) is removed at the next
// start, and nothing else there is touched.

#include "faults/QtPrinting.h"
#include "platform/foundation/FileSystem.h"
#include "support/Container.h"
#include "system/preferences/PreferencesDatabase.h"
#include "system/preferences/PreferencesTable.h"
#include "system/shell/SharedState.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QStringList defaultRow = { "0", "1", "0", "0", "0", "1", "5" };

QStringList entriesOf(const QString& directory)
{
    return QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(PreferencesLeftovers, WhatAKilledFirstStartLeftIsRemovedAtTheNextStart)
{
    for (const bool fileInPlace : { false, true }) {
        SCOPED_TRACE(fileInPlace ? "the settings file made before the kill" : "no settings file yet");
        TestContainer container;
        if (fileInPlace) {
            sqliteRun(container.databaseFile(), preferences::createTableStatement);
            sqliteRun(
                container.databaseFile(), "INSERT INTO pref VALUES ('0', '1', '0', '0', '0', '1', '5')");
        }
        // The temporary file the killed start was making, as it made it, with the
        // journal SQLite kept beside it.
        const OptionalText staging = foundation::makeTemporaryFileBeside(container.databaseFile());
        ASSERT_TRUE(staging);
        sqliteRun(*staging, preferences::createTableStatement);
        container.writeFile(*staging + QStringLiteral("-journal"), "a journal");
        // Not of that making, and kept: other names, and an entry that is no file.
        const QStringList others { QStringLiteral("._settings.db.moved"),
            QStringLiteral("._settings.db.1234567"), QStringLiteral(".notes"),
            QStringLiteral("_settings.db.ABCDEF") };
        for (const QString& name : others)
            container.writeFile(container.documents() + u'/' + name, "someone's");
        ASSERT_TRUE(QDir(container.documents()).mkdir(QStringLiteral("._settings.db.Folder")));

        preferences::startDatabase();
        QStringList expected = others;
        expected << QStringLiteral("._settings.db.Folder") << QStringLiteral("_settings.db");
        expected.sort();
        EXPECT_EQ(entriesOf(container.documents()), expected);
        EXPECT_EQ(sqliteRows(container.databaseFile()), QList<QStringList> { defaultRow });
        EXPECT_EQ(strDelay, "5");
    }
}
