/*
 * Keyboard rules for item lists. listaNyilValasztas lets an arrow key choose a line that is
 * current but not selected, and jeloloListaSor tells whether the current line can be ticked by the
 * operator.
 */
#include "core/ui/ListaBillentyuk.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>

namespace lbx {

bool listaNyilValasztas(QWidget* w, QKeyEvent* k) {
    if (k->key() != Qt::Key_Down && k->key() != Qt::Key_Up) return false;
    // Arrow keys may carry the keypad modifier, so it alone is let through; Shift or Ctrl leaves
    // the key to the view.
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    auto* v = qobject_cast<QListView*>(w);
    // a drop-down's open list follows its drop-down
    if (!v || v->window()->windowType() == Qt::Popup) return false;
    QItemSelectionModel* s = v->selectionModel();
    if (!s || v->selectionMode() == QAbstractItemView::NoSelection) return false;
    const QModelIndex sor = v->currentIndex();
    // with no current line the view's own move takes the first one and chooses it
    if (!sor.isValid() || s->isSelected(sor) || !(sor.flags() & Qt::ItemIsSelectable)) return false;
    // A multi-selection list keeps its other chosen lines; elsewhere the new line replaces them.
    const auto mod = v->selectionMode() == QAbstractItemView::MultiSelection
                         ? QItemSelectionModel::Select
                         : QItemSelectionModel::ClearAndSelect;
    s->setCurrentIndex(sor, mod | QItemSelectionModel::Rows);
    v->scrollTo(sor);
    return true;
}

bool jeloloListaSor(const QWidget* w) {
    const auto* v = qobject_cast<const QAbstractItemView*>(w);
    if (!v || !v->isEnabled()) return false;
    const QModelIndex sor = v->currentIndex();
    // The flag alone is not enough: QListWidgetItem sets ItemIsUserCheckable by default, and a box
    // shows only when check state data exists.
    return sor.isValid() && (sor.flags() & Qt::ItemIsUserCheckable) &&
           (sor.flags() & Qt::ItemIsEnabled) && sor.data(Qt::CheckStateRole).isValid();
}

}  // namespace lbx
