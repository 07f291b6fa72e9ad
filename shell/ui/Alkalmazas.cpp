/*
 * Sets up translation, form rules and hint font once, then sees each event before its receiver
 * does. Hints of widgets are shown here directly, to control how long they stay; other events go
 * on to Qt inside a try block, because an exception must not travel through Qt's event loop.
 */
#include "shell/ui/Alkalmazas.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <exception>

#include "core/ui/UrlapSzabalyok.h"
#include "platform/ui/QtUi.h"
#include "shell/startup/Hibakezelo.h"

TAlkalmazas::TAlkalmazas(int& argc, char** argv) : QApplication(argc, argv) {
    lbx::qtMagyarForditas();
    // The rules set the program's font; the hints' own font comes after it.
    lbx::urlapSzabalyokTelepitese();
    QFont f("Sans Serif", 10);
    f.setBold(true);
    QToolTip::setFont(f);
}

bool TAlkalmazas::notify(QObject* cel, QEvent* e) {
    try {
        if (e->type() == QEvent::ToolTip && cel->isWidgetType()) {
            auto* w = static_cast<QWidget*>(cel);
            if (!w->toolTip().isEmpty()) {
                auto* h = static_cast<QHelpEvent*>(e);
                QToolTip::showText(h->globalPos(), w->toolTip(), w, {}, 15000);
                return true;
            }
        }
        return QApplication::notify(cel, e);
    } catch (const std::exception& ex) {
        lbx::AlkalmazasHibakezelo(ex);
    } catch (...) {
        lbx::AlkalmazasHibakezelo(std::string("Ismeretlen hiba"));
    }
    // After an error the event counts as not handled.
    return false;
}
