#pragma once

#include <QPointer>
#include <QWidget>

// The application's window. It carries the look of everything in it, in the
// current light or dark scheme and following its change, and shows the views
// added to it, filling it.
class UIWindow : public QWidget {
    Q_OBJECT

public:
    explicit UIWindow(QWidget* parent = nullptr);
    ~UIWindow() override;

    void addSubview(QWidget* view);
    // Shows the window, brings it to the front and makes it the key window (the
    // one alerts appear on).
    void makeKeyAndVisible();

    // The window made key last, or none.
    static UIWindow* keyWindow();

    QSize sizeHint() const override;

private:
    void applyScheme();
};
