// The keys of the lists, the same in every form (installed with the form
// rules of UrlapSzabalyok.h):
// - Up and Down in a list whose current line is not chosen (only outlined,
//   as a list shows its first line when it gets the focus) choose that line
//   instead of moving on, so the first Down in a fresh list chooses its first
//   line and a list of one line can be chosen at all.
// - Space ticks or unticks the current line of a list with check boxes; it
//   is no character of such a list's type-ahead search.
#pragma once

class QKeyEvent;
class QWidget;

namespace lbx {

// The arrow rule for a key press that reached `w`: true when it chose the line.
bool listaNyilValasztas(QWidget* w, QKeyEvent* k);

// Whether `w` is a list whose current line has a check box that Space ticks.
bool jeloloListaSor(const QWidget* w);

}  // namespace lbx
