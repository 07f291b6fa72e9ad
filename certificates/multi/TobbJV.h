// Printing for one or more legal relationships ("Nyomtatás egy vagy több
// jogviszonyra"): the list of the year's relationships (or, merged, of the
// employees) with their check marks, the rewrite of egybeJV.dta at every
// print, and the drivers that print one yearly document for every checked
// line into one print job with one preview.
//
// Every line carries its employee and relationship numbers and the record
// number it stands for; nothing is read back from the line's text, so
// employee 10000 or relationship 100 is found as well as any other.
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

// The documents, by the form's `mit`.
enum TobbJVmit : int {
    MIT_BERKARTON = 1,
    MIT_SZABKARTON = 2,
    MIT_NYENYI = 3,
    MIT_JARULEKIG = 5,
    MIT_RSZJOVEDELMEK = 6,
    MIT_EFO = 7,
    MIT_EKHO = 8,
    MIT_EVES_JOGCIMEK = 9,
};

// One line of the list.
struct TobbJVsor {
    std::string szoveg;  // as shown
    Integer ssz = 0;     // employee number
    Integer jvssz = 0;   // relationship number; 0 on a merged (employee) line
    int rekord = -1;     // record number in JOGVISZ.DTA (merged: in DOLGADAT.DTA)
    bool jelolt = false;
};

// What the form holds when "Rendben" is pressed.
struct TobbJVbeallitasok {
    int mit = 0;
    std::vector<TobbJVsor> sorok;
    int kijelolt = -1;  // the selected line, -1 none
    std::string Ekelt;
    std::string EHelyseg;
    bool CBosszevont = false;
    bool CBmunkaltatoit = true;
};

// The kind text of a list line: the kind list's item up to its first "(".
std::string TobbJVjellegSzoveg(Integer jelleg);

// JVListaBetoltes: refreshes the read copies of JOGVMUNK, JOGVISZ and
// DOLGADAT and builds the lines. Not merged: one line per relationship in
// file order, without the ones `mit` leaves out (7: kinds other than 48; 8:
// no EKHO; any: an exit year before EvSzam); a relationship without employee
// record is reported ("Súlyos hiba! ...") and listed with a blank name.
// Merged: one line per employee record, no filter.
std::vector<TobbJVsor> JVListaBetoltes(int mit, bool osszevont);

// Rewrites egybeJV.dta (one replace) with every relationship of the read copy
// of JOGVISZ.DTA that a line stands for, checked or not, in file order,
// without kinds 47 and 48. A merged line stands for all the employee's
// relationships.
void EgybeJViras(const std::vector<TobbJVsor>& sorok, bool osszevont);

// RendbenGombClick: refreshes the read copy of JOGVISZ.DTA, rewrites
// egybeJV.dta (not for `mit` 8), checks the selected line when none is
// checked (the check stays in `b`), points JOGVMUNKfile at its read copy,
// runs the driver of `mit` and points it back. Any other `mit` prints nothing.
void TobbJVRendben(TobbJVbeallitasok& b);

// The drivers, over the checked lines of `b`; each prepares the read copies,
// begins one job, prints every checked relationship whose employee exists
// and shows the preview.
void TobbKartonNyomtatas(const TobbJVbeallitasok& b);
void SzabKartonNyomtatas(const TobbJVbeallitasok& b);
void TobbNYENYInyomtatas(const TobbJVbeallitasok& b);
void IgazolasokLevontJarulekrol(const TobbJVbeallitasok& b);
void OsszesEFOnyomt(const TobbJVbeallitasok& b);
void TobbEKHOnyomtatas(const TobbJVbeallitasok& b);
void TobbEgyJogcimDolgozokra(const TobbJVbeallitasok& b);
// One NY29 declaration per checked relationship, portrait (no command runs it).
void TobbNY29Nyomtatas(const TobbJVbeallitasok& b);

}  // namespace lbx
