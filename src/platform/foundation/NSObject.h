#pragma once

#include <QObject>
#include <QPointer>

// The base of the objects that the toolkit knows by class name and connects to a
// screen description's outlets and actions (screens, delegates): Qt's object, whose
// meta-object carries the properties and slots the descriptions name.
using NSObject = QObject;

// A reference to an object that does not keep it, and reads as none once the
// object is gone.
template <class T> using WeakReference = QPointer<T>;
