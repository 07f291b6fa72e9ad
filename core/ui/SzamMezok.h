// Number fields of the forms: an edit made a number field carries its rule
// (the caption its messages name, its kind, its range), and the form kit
// checks every number field of a window when the window stores: its store
// button (TLapForm's "Rögzítés", or a button given to mentoGomb) runs the
// check first and its own action only when every field may be stored. So no
// form lists its number fields a second time.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/text/Bevitel.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace lbx {

struct SzamSzabaly {
    std::string nev;
    SzamFajta fajta = SzamFajta::forint;
    double min = -OSSZEG_MAX, max = OSSZEG_MAX;
};

// Makes `e` a number field with the rule `sz`; gives `e`.
QLineEdit* szamMezo(QLineEdit* e, SzamSzabaly sz);
// A new edit of `szulo` that is a number field.
QLineEdit* szamMezo(QWidget* szulo, SzamSzabaly sz);
// The rule of a number field; null for any other edit.
const SzamSzabaly* szamSzabaly(const QLineEdit* e);
// The caption and the kind of a field whose caption or unit follows what its
// window shows (a column's period, the unit chosen beside it).
void szamMezoNev(QLineEdit* e, const std::string& nev);
void szamMezoFajta(QLineEdit* e, SzamFajta fajta);
// The caption of a number field, for its label.
QString szamFelirat(const QLineEdit* e);

// The message of a text that breaks the rule; empty when it may be stored
// (a blank passes: it keeps the meaning its form gives it).
std::string szamMezoHiba(const SzamSzabaly& sz, const std::string& szoveg);

// The number fields of the window `ablak` (not of a window it holds), in its
// focus order.
std::vector<QLineEdit*> szamMezok(const QWidget* ablak);
// The check before the window stores: the first enabled, shown, editable
// number field whose text breaks its rule shows its message, takes the focus
// and gives false.
bool szamMezokRendben(const QWidget* ablak);

// `gomb` stores its window: a click runs szamMezokRendben over the window and
// then, when it passes, `mentes`.
void mentoGomb(QAbstractButton* gomb, std::function<void()> mentes);
bool mentoGombE(const QAbstractButton* gomb);

}  // namespace lbx
