/*
 * Follows each caption path from the menu bar downwards and enables or disables the action where
 * the path ends. Captions must match exactly, and a path that breaks off changes nothing.
 */
#include "shell/ui/MenuJogok.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/QtUi.h"

namespace lbx {
namespace {

QAction* keres(const QList<QAction*>& akciok, const QString& felirat) {
    for (QAction* a : akciok)
        if (a->text() == felirat) return a;
    return nullptr;
}

}  // namespace

void menuEngedelyekAlkalmazasa(QMenuBar* menu, const std::vector<MenuEngedely>& engedelyek) {
    for (const MenuEngedely& e : engedelyek) {
        QList<QAction*> akciok = menu->actions();
        QAction* a = nullptr;
        for (const std::string& felirat : e.utvonal) {
            a = keres(akciok, qs(felirat));
            if (!a) break;
            // An action without a submenu leaves nothing to search, so a longer path finds no
            // match.
            akciok = a->menu() ? a->menu()->actions() : QList<QAction*>{};
        }
        if (a) a->setEnabled(e.engedelyezve);
    }
}

}  // namespace lbx
