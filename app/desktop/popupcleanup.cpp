#include "desktop/popupcleanup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWindow>

namespace Desktop {

namespace {

// A popup window takes all input while it is open, so no other window hides
// by the user's hand meanwhile; one that hides by its own (a dialog closing
// on Return) leaves the popup without the window it was opened for. The
// widget popups carry no transient parent to tell whose they are: every
// open one goes.
class PopupCleanup : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->type() != Qt::Popup) {
            hideOpenPopups();
        }
        return false;
    }

private:
    static void hideOpenPopups()
    {
        // Hiding one may close others: the list is taken first, guarded.
        QList<QPointer<QWindow>> open;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->type() == Qt::Popup && window->isVisible()) {
                open.append(window);
            }
        }
        for (const QPointer<QWindow>& popup : open) {
            if (!popup.isNull()) {
                popup->hide();
            }
        }
    }
};

}  // namespace

void closePopupsWithTheirWindow(QCoreApplication& application)
{
    application.installEventFilter(new PopupCleanup(&application));
}

}  // namespace Desktop
