// Typed openers: a form that another subsystem opens declares what it is
// handed and what it leaves behind once, as a contract (one header per form
// under shell/registry/szerzodes/):
//
//   struct DRform {
//       static constexpr const char* urlap = "TDRform";
//       struct Be { bool ok = true; };   // set before the form is shown
//       struct Ki {};                    // public fields read back
//   };
//
// The caller opens it with `UrlapMegnyitas<szerzodes::DRform>({.ok = false})`,
// the owning subsystem registers it with `urlapNyitoRegisztralas<...>`; the
// registry carries the two structs, so a misspelt field does not compile.
// Forms without a contract keep the string fields of UrlapNyitok.h.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>

#include "shell/registry/UrlapNyitok.h"

namespace lbx {

template <class C>
concept UrlapSzerzodes = requires {
    { C::urlap } -> std::convertible_to<const char*>;
    typename C::Be;
    typename C::Ki;
};

// The answer of a typed opening.
template <UrlapSzerzodes C>
struct SzerzodesValasz {
    bool megnyilt = false;  // a registered opener ran
    bool ok = false;        // closed with OK (or its public `ok` set)
    typename C::Ki ki;      // public fields read back
};

// The owner's opener: gets the fields and whether to show the form (false:
// only set the fields, as UrlapBeallitas asks).
template <UrlapSzerzodes C>
using SzerzodesNyito = std::function<SzerzodesValasz<C>(const typename C::Be&, bool mutat)>;

// The request fields a typed caller handed over; the defaults when the
// request came by name only (a menu item without fields).
template <UrlapSzerzodes C>
typename C::Be szerzodesBe(const UrlapKeres& k) {
    if (const auto* be = std::any_cast<typename C::Be>(&k.be)) return *be;
    return typename C::Be{};
}

// The answer fields an opener left; the defaults when it left none.
template <UrlapSzerzodes C>
typename C::Ki szerzodesKi(const UrlapValasz& v) {
    if (const auto* ki = std::any_cast<typename C::Ki>(&v.ki)) return *ki;
    return typename C::Ki{};
}

template <UrlapSzerzodes C>
void urlapNyitoRegisztralas(SzerzodesNyito<C> nyito) {
    urlapNyitoRegisztralas(std::string(C::urlap), [nyito = std::move(nyito)](const UrlapKeres& k) {
        SzerzodesValasz<C> t = nyito(szerzodesBe<C>(k), k.mutat);
        UrlapValasz v;
        v.megnyilt = t.megnyilt;
        v.ok = t.ok;
        v.ki = std::move(t.ki);
        return v;
    });
}

template <UrlapSzerzodes C>
SzerzodesValasz<C> szerzodesValasz(const UrlapValasz& v) {
    return SzerzodesValasz<C>{v.megnyilt, v.ok, szerzodesKi<C>(v)};
}

template <UrlapSzerzodes C>
UrlapKeres szerzodesKeres(typename C::Be be, bool mutat) {
    UrlapKeres k{C::urlap, {}, mutat};
    k.be = std::move(be);
    return k;
}

// Shows the form modally.
template <UrlapSzerzodes C>
SzerzodesValasz<C> UrlapMegnyitas(typename C::Be be = {}) {
    return szerzodesValasz<C>(UrlapMegnyitas(szerzodesKeres<C>(std::move(be), true)));
}

// Sets the fields without showing the form.
template <UrlapSzerzodes C>
void UrlapBeallitas(typename C::Be be) {
    UrlapMegnyitas(szerzodesKeres<C>(std::move(be), false));
}

// Runs a step of a later subsystem declared by a contract; false (and
// nothing shown) when nobody registered it.
template <UrlapSzerzodes C>
bool RutinFuttatas(typename C::Be be = {}) {
    UrlapKeres k = szerzodesKeres<C>(std::move(be), true);
    return RutinFuttatas(k);
}

}  // namespace lbx
