#pragma once

#include <QWidget>
#include <memory>

class UIViewController;

// Screen descriptions are Qt Designer .ui files compiled into the program
// (resources ":/screens/NAME.ui") and loaded by name. They create the controls with
// the platform's classes (UITableView, UISwitch, ...) and say, in dynamic
// properties, how the controls meet their screen (the description's owner):
//   outlets      a control whose object name is a QObject* property of the owner
//                (btnRandom, tblZorvik, ...) is connected to it;
//   action       "onRandom": the control's event calls this no-argument slot of
//                the owner (a bar button's or switch's tap, a slider's move by the
//                user, the end of editing a text field, an item chosen in a picker);
//   dataSource, delegate
//                "owner": the list's data source and delegate, or a text field's
//                delegate, is the owner;
//   navigationItem
//                "rightBarButtonItem": the bar button goes to the owner's
//                navigation bar instead of its view.
// The main window description adds, on a view of its own:
//   controller   a class name: the screen that owns this view is made from it;
//   navigationController
//                an object name: that screen is the root of a navigation stack
//                of this name;
// and on the window:
//   applicationDelegate
//                a class name: the application delegate is made from it.
// A label with a buddy is that control's caption: it is shown and hidden with it.
namespace ui {

// The loaded widget tree, or none when there is no such description.
std::unique_ptr<QWidget> loadScreenDescription(const QString& name);

// Connects a loaded view to the screen that owns it, as described above.
void connectToOwner(QWidget* view, UIViewController* owner);

} // namespace ui
