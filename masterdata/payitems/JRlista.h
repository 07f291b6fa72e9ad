// The pay-item list form's rules without a window: the file and caption of
// each mode, the lines of the main, default and blocked lists, deleting,
// moving, blocking and unblocking, the type-ahead match, printing, and the
// two overwrites of the company list.
//
// Modes (`melyiket`): 0 the central list, 1 the company list, 2 the wage
// table of the work data in JVMrek (of the relationship in JVrek and the
// employee in DRrek), 3-46 the default table BT<melyiket - 2>, 47 and above
// BT00. Only mode 2 belongs to a relationship.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/RekordSegito.h"

namespace lbx {

struct JRlistaElem {
    std::string sor;      // ends in "[<record number>]"
    bool jelolt = false;  // a heading line
    JRtype rekord{};      // the record the line shows (main list)
};

inline constexpr const char* JR_FEJSOR =
    "Jogcímkód Megnevezés                                   Érték Egység Hatása       "
    "Érvényesség tól - ig";
inline constexpr const char* JR_KIJELOLES = "Először jelölje ki a listában, melyiket!";

// Titles of the default tables 01-44 (index nn - 1).
extern const char* const ALAPTABLA_CIMEK[44];

// The file a mode shows; the form's caption in it ("" for 47 and above: the
// caption stays as it was).
std::string JRmodFajl(int melyiket);
std::string JRformCaption(int melyiket);
// Assigns BERDfile to the mode's file.
void FileNevBeallBertablaMokolo(int melyiket);
// The usage-log suffix of a row: "(Céges alap)" in mode 1, "BT(ssz/jvssz/JVMssz)"
// in mode 2, empty otherwise.
std::string JRnaploToldalek(int melyiket, const JRtype& r);

// The text of a record's effect column (cut or padded to 12).
std::string JRhatasSzoveg(const JRtype& r);
std::string JRlistaSor(const JRtype& r, int rekordszam);
JRlistaElem JRlistaElemKeszites(const JRtype& r, int rekordszam);

// The main list from BERDfile (mode 2: the rows of JVrek / JVMrek).
std::vector<JRlistaElem> JRlistaBetoltes(int melyiket);
// The default table of the relationship in JVrek: assigns BERDfile to it
// (reporting an EKHO status it does not know) and gives all its lines.
std::vector<JRlistaElem> Lista2Betoltes();
// The blocked rows of JVrek / JVMrek from BERTILTOfile.
std::vector<JRlistaElem> Lista3Betoltes();
// Removes from the default list the codes of the main and the blocked list,
// and, under the small-business tax without the combined switch, the "2121"
// lines.
void Lista2Szures(std::vector<JRlistaElem>& lista2, const std::vector<JRlistaElem>& fo,
                  const std::vector<JRlistaElem>& tiltott);

// The type-ahead match: the text (upper-cased on both sides) first occurs
// at the line's fifth character or later.
bool JRkeresesIlleszkedik(std::string_view sor, std::string_view keresett);
// The first line from `tol` on that matches; -1 when none.
int JRkeresesKovetkezo(const std::vector<std::string>& sorok, int tol, std::string_view keresett);

// Record `rekordszam` of BERDfile into JRrek; false when there is none.
bool JRbetoltes(int rekordszam);
inline constexpr const char* JR_ELTUNT_MEGNYITAS =
    "A jogcímet időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse a "
    "listát!";
// The row of the main-list line `valasztott` into JRrek, to open or choose
// it: found again by its bytes (mutatottMegnyitasa), never by the line's
// record number alone. Its record number now; -1 after JR_ELTUNT_MEGNYITAS
// when another workstation deleted or changed it.
int JRmegnyitas(const JRlistaElem& valasztott);
// Deletes the row of the main-list line `valasztott` from BERDfile after
// logging it; later records move one place down. The row is found again by
// its bytes under the file's exclusive lock, never by the line's record
// number: a row another workstation deleted or changed meanwhile is refused
// with a message (eltunt).
TorlesEredmeny JRtorles(int melyiket, const JRlistaElem& valasztott);
// Exchanges the places in BERDfile of the rows of two neighbouring main-list
// lines (`felso` above `also`), found again by their bytes under the file's
// exclusive lock, never by the lines' record numbers; every other record
// stays. Refused with a message (false, nothing changed) when either is gone
// or changed, or they no longer stand next to each other in that order among
// the rows of their work data.
bool JRcsere(const JRlistaElem& felso, const JRlistaElem& also);
// Blocks the company-list item of the code for JVrek / JVMrek (appended to
// BERTILTOfile, unless a row of the code and these numbers is there already:
// looked for under the lock of the append). False when the company list does
// not open (reported) or does not hold the code.
bool JRtiltas(const std::string& kod);
// Removes the first blocked row of the code and the current numbers.
bool JRtiltasFeloldas(const std::string& kod);

// Writes the print file of BERDfile (mode 2: the rows of the employee in
// JVrek) under the caption; false when the file is empty.
bool JRnyomtatas(int melyiket, const std::string& caption);

// The company list overwritten by the central one.
void CegesNyitas();
// Last year's foreign-language names into this year's company list.
void ElozoeviIdegennyelvuBeallMasolas();

}  // namespace lbx
