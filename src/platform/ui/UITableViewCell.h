#pragma once

#include "platform/ui/CGGeometry.h"
#include "platform/ui/UISlider.h"

#include <QPointer>
#include <QWidget>
#include <optional>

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

    // Beyond the text and the mark: a level slider at the row's right, 0 to 100,
    // shown while a level is set and named for assistive technology as given. The
    // row only shows it; a user's move of it is told through levelChangedByUser.
    void setLevel(std::optional<int> percent, const QString& accessibleName = {});
    std::optional<int> level() const { return m_level; }
    UISlider* levelSlider() const { return m_levelSlider; }

signals:
    void levelChangedByUser(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_reuseIdentifier;
    QString m_text;
    UITableViewCellAccessoryType m_accessoryType = UITableViewCellAccessoryNone;
    bool m_selected = false;
    qreal m_highlight = 0;
    bool m_listFocus = false;
    void placeLevelSlider();
    QRect levelSliderArea() const;
    std::optional<int> m_level;
    // Beside the row in its list rather than inside it, since the row lets every
    // touch through to the list; it goes with the row.
    QPointer<UISlider> m_levelSlider;

public:
    ~UITableViewCell() override;
};
