#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The saved mixes, in a table of their own (`mixes`) in the settings file, beside
// the preferences and never touching them: one row per sound of a mix, by the
// mix's name and the sound's position in it. Each call opens the file, does its
// work and closes it again, as the preferences do. A table of that name that is not
// ours (other columns) or whose rows do not read as mixes is set aside under
// another name, never deleted, and a new one is made; a file that cannot be read at
// all gives no mixes and saves nothing. Nothing of it is ever fatal.
class MixStore {
public:
    struct Sound {
        QString name;
        QString type;
        int level = 100;
    };
    struct Mix {
        QString name;
        std::vector<Sound> sounds;
    };
    enum class SaveResult { Saved, NameTaken, Failed };

    static constexpr const char* kTableName = "mixes";

    // The settings file; it is never created here (the preferences start makes it).
    explicit MixStore(QString databasePath);

    // The saved mixes' names, in alphabetical order.
    QStringList names() const;
    std::optional<Mix> load(const QString& name) const;
    // Stores the mix under its name, unless that name is taken already.
    SaveResult save(const Mix& mix) const;
    bool remove(const QString& name) const;

private:
    QString m_databasePath;
};
