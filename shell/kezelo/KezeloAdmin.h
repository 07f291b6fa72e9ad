// The three check lists of the operator administration: operators,
// companies (access) and rights, and what a click on a line stores.
#pragma once

#include <string>
#include <vector>

namespace lbx {

struct JeloltSor {
    std::string szoveg;
    bool bejelolt = false;
    bool engedelyezett = true;
    int kod = 0;  // operator number, company code or right number of the line
};

// KListaBetoltes: one line per operator record (line = record number).
std::vector<JeloltSor> KListaBetoltes();
// KListaClick: the record of line `sor` into ULSTrek, its aktiv from the check mark, written back.
void KListaClick(int sor, bool bejelolt);

// The record of line `sor` into ULSTrek (for the edit of an operator); false when there is none.
bool KezeloKivalasztas(int sor);

// CListaBetoltes: the all-companies line (code 0), then one line per register record.
std::vector<JeloltSor> CListaBetoltes(int kezelo);
// CListaClick: stores access (right 0) for the company of the line.
void CListaClick(int kezelo, const JeloltSor& sor, bool bejelolt);
inline constexpr const char* MINDEN_CEG_SOR = "     Minden céghez hozzáférhet";
inline constexpr const char* NINCS_HOZZAFERES_SOR = "Nincs hozzáférési jog";

// FListaBetoltes: the 24 rights for the operator in the company; line 0 disabled.
std::vector<JeloltSor> FListaBetoltes(int kezelo, int ceg);
// FListaClick: stores the right of line `sor` (line 0 is set in the company list).
void FListaClick(int kezelo, int ceg, int sor, bool bejelolt);

}  // namespace lbx
