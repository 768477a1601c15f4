#pragma once

// Accessible interfaces for the platform's widgets that Qt's own do not cover:
// the list (a list of its rows on screen), its row views (list items with their
// text, checked when they carry the checkmark, pressable), sliders (their float
// value, settable), switches (check boxes, checked when on), labels (caption and
// text), alerts (title and message) and the picture view. Every platform widget
// installs them when it is made.
namespace ui {

void installAccessibility();

} // namespace ui
