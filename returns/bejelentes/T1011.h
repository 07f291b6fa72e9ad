// The registration sheets' two small pieces: the options of the T1011
// registration (what is registered, the dates, the date and place of
// signing) with the rule that enables its "Rendben" button, and the
// insurance-relationship code of a relationship on the 25T1041 sheet.
#pragma once

#include <array>
#include <string>

#include "core/records/Mezok.h"

namespace lbx {

// The items of CBjellege ("Bejelentés jellege").
extern const std::array<const char*, 4> T1011_JELLEGEK;

// What the dialog holds and leaves behind.
struct T1011Ertekek {
    bool ok = false;    // left with "Rendben"
    int CBjellege = 0;  // 0-3
    std::string Ekezd = URES_DATUM;
    std::string EVege = URES_DATUM;
    std::string EKelt;     // date of signing
    std::string EHelyseg;  // place of signing
};

// "Rendben" is enabled for kind 1 with a start date, kind 2 with an end date
// and kind 3 with either; never for kind 0.
bool T1011RendbenEngedelyezve(int jellege, const std::string& kezd, const std::string& vege);

// Opening the dialog: ok False, the date of signing the working date, the
// place the chosen company's town (trimmed), the kind "Válasszon!"; the start
// and end dates stay as they were.
void T1011Nyitas(T1011Ertekek& e);

// The four-digit insurance-relationship code of the relationship in JVrek;
// empty for a kind that has none.
std::string T1041JogviszonyKod();
std::string T1041JogviszonyKod(Integer jelleg, Byte tobbesJV);

}  // namespace lbx
