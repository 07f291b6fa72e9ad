/*
 * Text, enabled state and focus of a control known only as a QWidget, for the header's templates;
 * a control of another kind reads as empty text.
 */
#include "core/ui/MezoVezerlok.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"

namespace lbx {

std::string vezerloSzoveg(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return mezoSzoveg(e);
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return ss(c->currentText());
    return "";
}

bool vezerloEngedelyezett(const QWidget* w) { return w->isEnabled(); }

void vezerloFokusz(QWidget* w) { w->setFocus(Qt::OtherFocusReason); }

}  // namespace lbx
