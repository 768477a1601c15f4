#pragma once

#include <QByteArray>
#include <QString>

// Whole files: writing a fixture, reading back what a file holds.

// Writes the bytes to a file, replacing what it held; answers whether all of them
// were written.
bool writeFile(const QString& path, const QByteArray& bytes);

// A file's bytes; "(missing)" when it cannot be read, so that a missing file and an
// empty one differ.
QByteArray fileContents(const QString& path);
