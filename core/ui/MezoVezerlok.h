// The controls of a sheet tied to the text members of the struct its check
// before a save reads: filling the struct, telling which controls the
// operator cannot edit, and taking the focus to a refused field. The number
// fields carry their own check (core/ui/SzamMezok.h).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

}  // namespace lbx
