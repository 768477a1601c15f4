#pragma once

#include <QLocale>
#include <QString>

// The program's texts in the user's language. English is the source: where none of
// the user's languages has a catalogue, the texts stay English. Catalogues are the
// compiled quorvale_<lang>.qm beside the program's shared files
// (share/quorvale/translations), and Qt's own qtbase_<lang>.qm for the texts Qt
// shows itself (the help's headings, a field's context menu).
namespace foundation {

// Installs the catalogues for the first of the locale's languages that has one,
// replacing any installed before; returns that language's catalogue name ("de",
// "pt_BR"), or an empty text when the texts stay English. Needs an application
// object.
QString installTranslations(const QLocale& locale = QLocale::system());

// The language installed last, as installTranslations returned it.
QString translationLanguage();

// Where the program's catalogues are: share/quorvale/translations beside the program.
QString translationsDirectory();

// A resource in the installed language when it has one: ":/help/help.svg" is
// ":/help/de/help.svg" in German where that exists, and itself otherwise.
QString localizedResource(const QString& path);

} // namespace foundation
