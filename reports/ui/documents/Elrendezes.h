// The layout of the small parameter dialogs of the yearly documents: rows of
// a label and its control, then "Rendben" and "Mégse" on the right, which
// close the dialog with OK and cancel.
#pragma once

#include <initializer_list>
#include <utility>

class QDialog;
class QPushButton;
class QWidget;

namespace lbx {

void parameterElrendezes(QDialog* d, std::initializer_list<std::pair<QWidget*, QWidget*>> sorok,
                         QPushButton* rendben, QPushButton* megse);

}  // namespace lbx
