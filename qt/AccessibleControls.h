#pragma once

#include <QAccessible>

#include "FormDesign.h"

namespace halvane {

// Qt's accessibility for the controls it cannot know: the window is a frame (a plain QWidget is a
// filler to assistive technology), the link is a link whose press action opens the page as a
// click does (a label is static text with only a focus action), the chart is a chart, and a label
// is named by its text alone, so an empty one says nothing. Every other control keeps what Qt gives
// it, named and described from the design by the window.
// The chart's description, the chart in words, is asked of the window each time it is read.
//
// Installs the factory once per process; the window calls it before it builds its controls.
void InstallAccessibleControls();

//   AccessibleRole::Link -> QAccessible::Link;   AccessibleRole::Frame -> QAccessible::Window
[[nodiscard]] QAccessible::Role ToQtRole(AccessibleRole role);

}  // namespace halvane
