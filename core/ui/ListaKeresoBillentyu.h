// The type-ahead keys of a plain list widget (the lists that are no
// TExtListBox): Esc clears an active search, Enter jumps to its match, a
// printable character narrows it and jumps. A key with Alt or Ctrl is no
// character of the search (Alt+letter is the shortcut of the button whose
// caption names the letter), nor is Space in a list whose line has a check
// box (it ticks the line). What is left to the form says the answer.
#pragma once

#include "core/lists/ListaKereses.h"

class QKeyEvent;
class QListWidget;

namespace lbx {

enum class KeresoBillentyu {
    Egyeb,     // not a key of the search: the form's own
    Esc,       // Esc without an active search
    Enter,     // Enter without an active search
    Kereses,   // the search was cleared, or Enter jumped to its match
    Karakter,  // a character narrowed the search (ugras: the row it jumped to, or -1)
};

KeresoBillentyu ListaKeresoBillentyu(QListWidget* lista, TipusKereses& kereso, QKeyEvent* k,
                                     int& ugras);

}  // namespace lbx
