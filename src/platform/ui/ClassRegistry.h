#pragma once

#include <QObject>
#include <QString>

// The classes that screen descriptions may name (a screen's controller, the
// application delegate), so that a description can make objects of them by name.
// A class is made through its Q_INVOKABLE constructor without arguments.
namespace ui {

void registerClass(const QMetaObject& metaObject);

// A new object of the named class, or none when no such class is registered.
QObject* createObjectOfClass(const QString& className);

} // namespace ui
