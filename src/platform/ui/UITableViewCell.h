#pragma once

#include "platform/ui/CGGeometry.h"

#include <QWidget>

// The two marks the system sets, with their values: none (0) and the checkmark (3).
enum UITableViewCellAccessoryType : int {
    UITableViewCellAccessoryNone = 0,
    UITableViewCellAccessoryCheckmark = 3,
};

// A row view: a text and a mark (its accessory). Each is a real widget, so
// assistive technology reads it as a list item with its text and, when it carries
// the checkmark, as checked.
class UITableViewCell : public QWidget {
    Q_OBJECT

public:
    explicit UITableViewCell(QWidget* parent = nullptr);

    // A row view for a list; the frame is the list's to set, so the zero
    // rectangle is the usual one.
    UITableViewCell* initWithFrame_reuseIdentifier(const CGRect& frame, const QString& reuseIdentifier);

    QString reuseIdentifier() const { return m_reuseIdentifier; }

    QString text() const { return m_text; }
    void setText(const QString& text);

    UITableViewCellAccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(UITableViewCellAccessoryType type);

    // Drawn by the list: the row is selected (highlighted), or holds the keyboard
    // focus of its list.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void setHighlightOpacity(qreal opacity);
    void setListFocus(bool focus);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_reuseIdentifier;
    QString m_text;
    UITableViewCellAccessoryType m_accessoryType = UITableViewCellAccessoryNone;
    bool m_selected = false;
    qreal m_highlight = 0;
    bool m_listFocus = false;
};
