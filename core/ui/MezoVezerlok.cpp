#include "core/ui/MezoVezerlok.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/text/Bevitel.h"
#include "core/ui/Vezerlok.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

namespace lbx {

std::string vezerloSzoveg(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return mezoSzoveg(e);
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return ss(c->currentText());
    return "";
}

bool vezerloEngedelyezett(const QWidget* w) { return w->isEnabled(); }

void vezerloFokusz(QWidget* w) { w->setFocus(Qt::OtherFocusReason); }

bool szamMezokRendben(const std::vector<SzamVezerlo>& mezok) {
    for (const SzamVezerlo& m : mezok) {
        if (!m.e->isEnabled() || m.e->isReadOnly() || !m.e->isVisibleTo(m.e->window())) continue;
        const std::string uzenet = szamHiba(m.nev, ss(m.e->text()), -OSSZEG_MAX, OSSZEG_MAX);
        if (uzenet.empty()) continue;
        ui().message(uzenet);
        vezerloFokusz(m.e);
        return false;
    }
    return true;
}

}  // namespace lbx
