#pragma once

#include <QLabel>

// A label showing a text. Assistive technology reads its text; a label given an
// accessible name (a caption such as "Shut-off time") is read as "name: text".
// A label with a buddy is the caption of that control and is shown and hidden
// with it (see ScreenDescription).
class UILabel : public QLabel {
    Q_OBJECT

public:
    explicit UILabel(QWidget* parent = nullptr);
};
