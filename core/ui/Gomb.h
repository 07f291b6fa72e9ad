// A push button of the forms: Enter does not press it by itself (the forms
// move the focus with Enter), so it is never the dialog's automatic default.
#pragma once

#include <QPushButton>

namespace lbx {

inline QPushButton* Gomb(const char* felirat, QWidget* szulo) {
    auto* g = new QPushButton(QString::fromUtf8(felirat), szulo);
    g->setAutoDefault(false);
    return g;
}

}  // namespace lbx
