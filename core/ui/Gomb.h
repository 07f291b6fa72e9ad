// A push button of the forms: it never becomes the dialog's automatic
// default by taking the focus. Enter presses it while it has the focus, and
// from the fields only when the form names it its default button
// (AlapGombJelzes, core/ui/EnterLepteto.h).
#pragma once

#include <QPushButton>

namespace lbx {

inline QPushButton* Gomb(const char* felirat, QWidget* szulo) {
    auto* g = new QPushButton(QString::fromUtf8(felirat), szulo);
    g->setAutoDefault(false);
    return g;
}

}  // namespace lbx
