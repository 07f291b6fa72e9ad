// The pay-item code replacement without a window: the list of the company
// year's legal relationships, the check of the two codes and the months, the
// chooser of the new code, and the replacement in the stored monthly rows
// (BERD<mm>.DTA) and in the wage tables (BERTABLA.DTA), each file with its
// numbered safety copy first.
//
// Codes compare as whole texts of eight characters, in upper case. Each list
// line carries the keys of its relationship, so a line is tied to its
// record whatever its numbers' width.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/records/Mezok.h"
#include "masterdata/payitems/JRlista.h"

namespace lbx::jcs {

inline constexpr const char* JCS_FEJSOR = "SSz. JV Dolgozó neve         Adóazonosító Munkakör";
inline constexpr const char* JCS_NINCS_KOD = "Nem létező kód van megadva célként!";

struct JCSsor {
    Integer ssz = 0;
    Integer jvssz = 0;
    std::string szoveg;
};

// The lines of every relationship in file order: employee number (4, left
// padded), relationship number (2), name (20), tax number (12) and the job
// title of the work data valid on the working date (20). False, after the
// message, when a relationship has no employee (the form then closes).
bool ListaBetoltes(std::vector<JCSsor>& sorok);

// The mode of the replacement.
enum class JCSmod { CsakKod, MindenCeges, MindenKozponti };

// KodEllenorzes: both codes trimmed and in upper case; with both filled the
// new code is looked up in the company list (a heading never counts). An
// unknown code is reported and emptied.
struct KodAllapot {
    std::string regi, uj;  // as the fields are to show them
    bool rendben = false;  // RendbenGomb enabled
    bool ujHiba = false;   // the new code was unknown (focus back to it)
};
KodAllapot KodEllenorzes(const std::string& regi, const std::string& uj, int kezd, int vege);

// The chooser's lines: the company list in the company mode, else the
// central list.
std::vector<JRlistaElem> ValasztoSorok(JCSmod mod);
// The code of the record whose code is the chosen line's first eight
// characters; empty after "Nem tudom betölteni a központi alap jogcímlistát!"
// when nothing was chosen or found.
std::string ValasztottKod(JCSmod mod, bool ok, const std::string& valasz);

struct CsereAdatok {
    std::string regi, uj;
    int kezd = 0, vege = 0;  // months; 0 = none chosen
    JCSmod mod = JCSmod::CsakKod;
    bool bert = false;                                 // CBbert
    std::set<std::pair<Integer, Integer>> jeloltek{};  // ticked (ssz, jvssz)
};

// RendbengombClick: after "Biztosan indíthatom?" the replacement. False when
// the operator declined.
bool RendbengombClick(const CsereAdatok& a);
// The replacement itself (Csere), with its messages; the number of rows
// changed in the wage tables (or the stored rows when the wage tables were
// not touched).
int Csere(const CsereAdatok& a);

}  // namespace lbx::jcs
