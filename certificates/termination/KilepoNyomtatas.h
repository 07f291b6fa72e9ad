// The termination documents of one legal relationship (the form
// "Kilépő igazolások"): the copy rule of the "all" count, the gathering of
// the relationships whose data the documents take together (egybeJV.dta),
// and the print run that prepares the read copies and the work data and
// calls the documents in their fixed order, the EKHO certificate in a second,
// landscape job.
//
// Everything concerns JVrek and DRrek as the relationship chooser left them.
#pragma once

#include <array>
#include <string>

#include "certificates/common/IgazolasKeret.h"
#include "core/records/Jogviszony.h"

namespace lbx {

// The form's entries: the nine counts as typed, the two options and the
// place and date of issue.
struct KilepoBeallitasok {
    std::string Edit1 = "0";   // "Összes kilépő igazolás"
    std::string Edit2 = "0";   // "Adatlap a mv. megszűnésekor"
    std::string Edit3 = "0";   // "Igazolás a levont járulékokról"
    std::string Edit5 = "0";   // "Munkáltatói ig. a mv.megszűnésekor"
    std::string Edit6 = "0";   // "Igazolás a tartási kötelezettségekről"
    std::string Edit7 = "0";   // "EKHO igazolás"
    std::string Edit8 = "0";   // "Igazolás a dolgozó kijelentéséről"
    std::string Edit9 = "0";   // "Foglalkoztatási igazolás + nyilatkozat"
    std::string Edit10 = "0";  // "Jöv. igazolás (ÚJ, 2012-es) OEP-B/2"
    // "Igazolólap álláskeresési járadékhoz": outside the copy rule.
    std::string Edit11 = "0";
    bool CBmunkaltatoi = true;
    bool CBosszesJVM = false;
    std::string Ekelt;
    std::string EHelyseg;

    Kiallitas kiallitas() const { return {EHelyseg, Ekelt}; }
};

// The nine counts in the order Edit1, Edit2, Edit3, Edit5, Edit6, Edit7,
// Edit8, Edit9, Edit10, as the copy rule leaves them.
struct MasolatAllapot {
    std::array<std::string, 9> szovegek;
    std::array<bool, 9> engedelyezett;
};
// Edit1Change: Edit2 takes the "all" text, the other counts Edit2's text, the
// EKHO count only for an EKHO relationship (EKHOs 1; else "0"); every count
// is enabled exactly when the "all" count is 0.
MasolatAllapot MasolatSzabaly(const std::string& osszes, Integer EKHOs);

// A count as the run reads it: the text normalised by SzamBeolvas as a whole
// number, 0 for a text that is no number. False for a text that is a number
// but not a whole one ("1,5").
bool PeldanySzam(const std::string& szoveg, int& peldany);

// Rewrites egybeJV.dta in the company's folder under the program folder in
// one replace: JVrek as record 0, then this year's candidates whole and the
// previous year's as reduced records, each year in file order, read from the
// read copies of JOGVISZ.DTA. A missing previous-year copy reads as empty. A
// candidate is a relationship of the same employee, another serial, the same
// first 13 characters of fkod, and none for a chosen kind 47 or 48. Returns
// the number of candidates.
int EgybeJVosszeallitas();
// The previous-year record as egybeJV.dta carries it: only the identifying
// and ending fields, every other byte zero.
JVtype EgybeJVcsokkentett(const JVtype& jv);

// The documents of the run, in their order; the EKHO certificate prints in a
// job of its own.
enum class KilepoDok {
    Adatlap,
    JarulekIg,
    Munkaltatoi,
    TartasiKot,
    Kijelentes,
    Foglalkoztatasi,
    Allaskeresesi,
    UjEgbizt,
    EKHO,
};
// A document routine: the copies and the form's entries.
using KilepoRutin = void (*)(int peldany, const KilepoBeallitasok& b);
// The routine of a document; nullptr for one not available (it prints nothing).
KilepoRutin kilepoRutin(KilepoDok d);

// The working date from which the tax data sheet prints.
inline constexpr const char* ADATLAP_KEZDET = "2025.01.02";

// RendbenGombClick: refuses a count that is no whole number with a message
// naming its field; then refreshes the read copies, gathers egybeJV.dta (and
// asks about merging), loads the work data valid at the year's end, prints
// the portrait job and the EKHO job, and always ends with the reminder.
void KilepoNyomtatas(const KilepoBeallitasok& b);

}  // namespace lbx
