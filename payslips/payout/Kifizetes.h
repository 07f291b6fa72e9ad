// What the signature sheets and the denomination lists share: the month's
// payroll results chosen by the dialog's filters, the cash part of a result
// after its bank transfers, the second title line, the rounding of a cash
// amount to 5 forints and its breakdown into notes and coins.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "shell/registry/szerzodes/BJform.h"

namespace lbx::kifizetes {

using szerzodes::BJertekek;
using szerzodes::HetiKifizetesNap;

// The month's name as the dialog's month list shows it ("Válasszon
// hónapot!" for 0).
std::string honapNev(int honap);

// The second title: "Fizikai dolgozók " / "Szellemi dolgozók " by `fmod`
// (1 / 2), then, with a postal-code prefix, "Legyűjtés "<prefix>"
// irányítószámra" (after " ***  " when the first part is there).
std::string masodikCim(int fmod, const std::string& irszam);

// A = what is paid out, B = what is withheld from it, T = what goes to the
// employee's bank accounts valid on the month's last day.
struct Osszegek {
    double A = 0, B = 0, T = 0;
};

// A and B of a result.
Osszegek alapOsszegek(const BJtype& bj);

// One chosen result with its records.
struct HaviTetel {
    BJtype bj{};
    JVtype jv{};
    JVMtype jvm{};
    DRtype dr{};
    Osszegek o;
};

// Walks the month's results (BERJ<mm>.DTA of the data folder in file order)
// with the progress bar: `rekord(i, n, tetel)` is called for every record i of
// n, with the chosen result or nullptr when a filter left it out. The work
// data come from its refreshed read copy; JVrek, JVMrek and DRrek are left
// holding the last record's.
void haviTetelek(const BJertekek& p,
                 const std::function<void(std::size_t i, std::size_t n, const HaviTetel*)>& rekord);

// A weekly payment of the date that counts, with its records.
struct HetiTetel {
    HBtype hb{};
    JVtype jv{};
    JVMtype jvm{};
    DRtype dr{};
};

// Walks HETIBER.DTA in file order with the progress bar, as haviTetelek: a
// payment counts when its date is `mikor`, its relationship exists and (with
// a prefix) the workplace postal code valid at its date begins with the
// prefix.
void hetiTetelek(const HetiKifizetesNap& p,
                 const std::function<void(std::size_t i, std::size_t n, const HetiTetel*)>& rekord);

// The cash amount rounded to 5 forints by its last digit with its fraction:
// below 2.5 down to the ten, below 7.5 to the five, else up to the next ten.
double OtForintraKerekites(double kp);

// The fourteen notes and coins, 20000 down to 1 forint.
inline constexpr std::array<double, 14> CIMLETEK{20000, 10000, 5000, 2000, 1000, 500, 200,
                                                 100,   50,    20,   10,   5,    2,   1};
using Darabok = std::array<long long, 14>;

// The counts that make up `osszeg`, using no denomination above `legnagyobb`.
Darabok CimletBontas(double osszeg, double legnagyobb);

// The largest denomination asked through the Ui: Cancel keeps 20000, a text
// that is no number counts as 0.
double LegnagyobbCimlet();

// The left margin of the print settings as blanks.
std::string margo();

}  // namespace lbx::kifizetes
