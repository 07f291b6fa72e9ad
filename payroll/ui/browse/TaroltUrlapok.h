// Registers the browsers of the stored months: THMItarForm and THJRform.
#pragma once

class QWidget;

namespace lbx {
void taroltUrlapokRegisztralasa(QWidget* szulo);
}
