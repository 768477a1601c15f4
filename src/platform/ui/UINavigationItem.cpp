/*
 * Holds a screen's title and bar button and emits changed when either is replaced by a different
 * one.
 */
#include "platform/ui/UINavigationItem.h"

#include "platform/ui/UIBarButtonItem.h"

UINavigationItem::UINavigationItem(QObject* parent)
    : QObject(parent)
{
}

UINavigationItem::~UINavigationItem()
{
    delete m_right.data();
}

void UINavigationItem::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void UINavigationItem::setRightBarButtonItem(UIBarButtonItem* item)
{
    // Without this check the delete below would destroy the button being set.
    if (item == m_right)
        return;
    delete m_right.data();
    m_right = item;
    if (item)
        item->hide();
    emit changed();
}
