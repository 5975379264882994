// Popups that belong to a window go when it goes.
#pragma once

class QCoreApplication;

namespace Desktop {

// From now on, a window that hides also hides the popup windows still open. Qt's own file dialog closes on Return while the path completer's
// list is still up; that list, a top-level popup of its own, would stay on
// screen as a strip over the main window.
void closePopupsWithTheirWindow(QCoreApplication& application);

}  // namespace Desktop
