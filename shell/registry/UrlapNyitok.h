// The registry of form openers. The shell reaches the forms and report
// methods of later subsystems only through here: a subsystem registers an
// opener under the form's class name ("TDRform") or under "Form.Method"
// ("TNyomtatasok.MHVU"); the caller hands over the mode fields the form
// reads before it is shown and gets back its modal result and the public
// fields it leaves behind. A form nobody registered shows a plain message
// that the function is not available yet, and counts as cancelled.
//
// A form that another subsystem opens has a contract (Szerzodes.h): its
// fields travel as a struct in `be`/`ki`, not as strings. The string fields
// below stay for the forms that have none yet.
#pragma once

#include <any>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lbx {

struct UrlapKeres {
    std::string urlap;                         // form class, or "Form.Method"
    std::map<std::string, std::string> mezok;  // fields set ("ok" -> "1", "Caption" -> ...)
    bool mutat = true;                         // false: only set the fields, show nothing
    std::any be{};                             // a contract's request struct
};

struct UrlapValasz {
    bool megnyilt = false;                     // a registered opener ran
    bool ok = false;                           // closed with OK (or its public `ok` set)
    std::map<std::string, std::string> mezok;  // public fields read back
    std::any ki{};                             // a contract's answer struct
};

using UrlapNyito = std::function<UrlapValasz(const UrlapKeres&)>;

// A field of the request, or `alap` when the caller did not set it.
inline std::string keresMezo(const UrlapKeres& k, const std::string& nev,
                             const std::string& alap = "") {
    auto it = k.mezok.find(nev);
    return it == k.mezok.end() ? alap : it->second;
}
inline int keresEgesz(const UrlapKeres& k, const std::string& nev, int alap) {
    auto it = k.mezok.find(nev);
    return it == k.mezok.end() ? alap : std::atoi(it->second.c_str());
}

// The opener of a record sheet: "pozicio" (-1, a new record, when not set)
// goes to the sheet; the answer is whether the sheet stored.
template <class Lap>
UrlapNyito lapNyito(Lap* lap) {
    return [lap](const UrlapKeres& k) {
        UrlapValasz v;
        lap->pozicio = keresEgesz(k, "pozicio", -1);
        if (!k.mutat) return v;
        lap->exec();
        v.ok = lap->valtozott;
        return v;
    };
}

// Text shown for a form that is not available yet.
inline constexpr const char* NEM_ELERHETO = "Ez a funkció még nem érhető el.";

void urlapNyitoRegisztralas(const std::string& urlap, UrlapNyito nyito);
bool vanUrlapNyito(const std::string& urlap);
// The names that have an opener, in name order.
std::vector<std::string> urlapNyitoNevek();
// Forgets every registered opener (tests start from here).
void urlapNyitokTorlese();
// Answers for every form without an opener; empty = the "not available" message.
void urlapPotNyito(UrlapNyito nyito);

// Shows the form modally through its opener.
UrlapValasz UrlapMegnyitas(const UrlapKeres& keres);
inline UrlapValasz UrlapMegnyitas(const std::string& urlap,
                                  std::map<std::string, std::string> mezok = {}) {
    return UrlapMegnyitas(UrlapKeres{urlap, std::move(mezok), true});
}

// Sets fields of a form without showing it (captions, enabled options put
// back after a showing). A form without an opener ignores it.
void UrlapBeallitas(const std::string& urlap, std::map<std::string, std::string> mezok);

// Runs a registered step of a later subsystem that has no window of its
// own to show; false (and nothing shown) when none is registered.
bool RutinFuttatas(const std::string& nev, std::map<std::string, std::string> mezok = {});
bool RutinFuttatas(const UrlapKeres& keres);

}  // namespace lbx
