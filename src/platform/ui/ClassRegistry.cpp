/*
 * Keeps one table from class name to Qt meta-object: registerClass fills it and
 * createObjectOfClass looks names up in it; registering a name again replaces its entry.
 */
#include "platform/ui/ClassRegistry.h"

#include <QHash>

namespace ui {

namespace {

QHash<QString, const QMetaObject*>& classes()
{
    static QHash<QString, const QMetaObject*> registered;
    return registered;
}

} // namespace

void registerClass(const QMetaObject& metaObject)
{
    classes().insert(QString::fromLatin1(metaObject.className()), &metaObject);
}

QObject* createObjectOfClass(const QString& className)
{
    const QMetaObject* metaObject = classes().value(className, nullptr);
    return metaObject ? metaObject->newInstance() : nullptr;
}

} // namespace ui
