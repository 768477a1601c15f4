#pragma once

#include <QComboBox>

// A choice of one item among a few: a drop-down list that a tap opens, and that
// the keyboard opens (Space, Alt+Down) and moves through (Up, Down). Assistive
// technology reads it as a combo box with its accessible name and the item chosen.
// Its action is sent when the user chooses an item, never by selectRow.
class UIPickerView : public QComboBox {
    Q_OBJECT

public:
    explicit UIPickerView(QWidget* parent = nullptr);

    // The row chosen, from 0; -1 with no items.
    int selectedRow() const { return currentIndex(); }
    void selectRow(int row) { setCurrentIndex(row); }
};
