// Small helpers of the reset routines: empty a text (length byte 0, the
// characters stay), put the empty date mask into a date, zero numbers or
// whole members. Each takes any number of fields, and arrays of them.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/records/Mezok.h"

namespace lbx {

template <std::size_t N>
inline void uresSzoveg(Szoveg<N>& t) {
    t.hossz = 0;
}
template <std::size_t N, std::size_t M>
inline void uresSzoveg(Szoveg<N> (&t)[M]) {
    for (auto& x : t) uresSzoveg(x);
}
template <class... T>
inline void uresek(T&... t) {
    (uresSzoveg(t), ...);
}

inline void maszkSzoveg(Datum& d) { d.setRaw(URES_DATUM); }
template <std::size_t M>
inline void maszkSzoveg(Datum (&d)[M]) {
    for (auto& x : d) maszkSzoveg(x);
}
template <class... T>
inline void maszkok(T&... d) {
    (maszkSzoveg(d), ...);
}

template <class T>
inline void nullaSzam(T& x) {
    x = 0;
}
template <class T, std::size_t M>
inline void nullaSzam(T (&x)[M]) {
    for (auto& e : x) nullaSzam(e);
}
template <class... T>
inline void nullak(T&... x) {
    (nullaSzam(x), ...);
}

// Every byte of the given members 0 (padding of records about to be
// written, reserved texts whose content is zeroed).
template <class... T>
inline void nullaBajtok(T&... b) {
    (std::memset(&b, 0, sizeof b), ...);
}

}  // namespace lbx
