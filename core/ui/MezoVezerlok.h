// The controls of a sheet tied to the text members of the struct its check
// before a save reads: filling the struct, telling which controls the
// operator cannot edit, and taking the focus to a refused field; and the
// check of a sheet's number edits that hold no struct.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace lbx {

// The text of an edit as mezoSzoveg gives it; of a combo box its current text.
std::string vezerloSzoveg(const QWidget* w);
bool vezerloEngedelyezett(const QWidget* w);
void vezerloFokusz(QWidget* w);

// A text member of a sheet's value struct and the control that holds it.
template <class T>
using MezoVezerlo = std::pair<std::string T::*, QWidget*>;

// Each member takes its control's text; gives the members whose control is
// disabled (the operator cannot edit them).
template <class T, std::size_t N>
std::vector<std::string T::*> vezerlokbol(T& ertekek, const MezoVezerlo<T> (&mezok)[N]) {
    std::vector<std::string T::*> tiltott;
    for (const auto& [mezo, w] : mezok) {
        ertekek.*mezo = vezerloSzoveg(w);
        if (!vezerloEngedelyezett(w)) tiltott.push_back(mezo);
    }
    return tiltott;
}

// The focus to the control of `mezo`.
template <class T, std::size_t N>
void mezoFokusz(const MezoVezerlo<T> (&mezok)[N], std::string T::*mezo) {
    for (const auto& [m, w] : mezok)
        if (m == mezo) vezerloFokusz(w);
}

// An edit of an amount, a percentage or hours, with the caption its message
// names.
struct SzamVezerlo {
    std::string nev;
    QLineEdit* e;
};
// The check of a sheet's number edits before it stores them: the first
// enabled, shown edit whose text is no number (or beyond OSSZEG_MAX either way)
// shows its message naming the field, takes the focus and gives false. A
// blank edit passes: it keeps the meaning its sheet gives it.
bool szamMezokRendben(const std::vector<SzamVezerlo>& mezok);

}  // namespace lbx
