#pragma once

#include "platform/ui/UIBarButtonItem.h"

#include <QObject>
#include <QPointer>
#include <QString>

// What a screen shows in the navigation bar while it is on top: its title and a
// right-hand bar button.
class UINavigationItem : public QObject {
    Q_OBJECT

public:
    explicit UINavigationItem(QObject* parent = nullptr);
    ~UINavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    UIBarButtonItem* rightBarButtonItem() const { return m_right; }
    // The item holds the button from then on (the one before is deleted).
    void setRightBarButtonItem(UIBarButtonItem* item);

signals:
    void changed();

private:
    QString m_title;
    QPointer<UIBarButtonItem> m_right;
};
