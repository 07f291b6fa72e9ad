// The frame the certificates and declarations share: the place and date of
// issue with the date line, the company's address line, the name of a
// relationship kind without its return code, the employee's mandatory
// pension-fund membership at a date and the employer's signature chosen by
// the basic setting "Kilépő papírokon" (CONFIGrek.kif_nev).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Mezok.h"

namespace lbx {

// Place and date of issue of a document ("Helység", "Igazolások kelte").
struct Kiallitas {
    std::string helyseg;
    std::string kelte;
};

// One line of the print file, ended by CR LF.
void nyomtSor(const std::string& s = {});

// `behuzas` blanks, "Kelt: ", then place + ", " + date padded to 69.
std::string KeltSor(const Kiallitas& k, int behuzas);

// Postal code, town and street of the chosen company (ZorqYrek), each
// trimmed, one blank apart.
std::string CegCim();

// The employer's name, address and tax number; the employee's name, tax
// identifier, birth name, address, TAJ number, birth date and place and
// mother's name (DRrek), as the certificates print them.
void MunkaltatoFejSorok();
void FoglalkoztatottSorok();

// Where the kind's list text is cut: at its last "(" (the return code and
// the index go, "Eü. pénzbeli ellátás(AM könyv) " stays) or at its first.
enum class JellegVagas { Utolso, Elso };
// The text of JOGVISZONY_JELLEGEK at `jelleg` up to the chosen "(" (the
// blank before it kept); a text without "(" whole; empty outside the list.
std::string JellegSzoveg(Integer jelleg, JellegVagas vagas);

// The first mandatory (kind 0) membership of employee `ssz` begun by `datum`
// and not ended before it (an empty end date is open); dates compare as text,
// so an empty `datum` finds no membership with a start date.
std::optional<NYPtype> KotelezoPenztarDatumra(const std::vector<NYPtype>& tagsagok, Integer ssz,
                                              const std::string& datum);
// The same over the year's read copy of DOLGNYP.DTA under the program folder
// (created empty when missing).
std::optional<NYPtype> KotelezoPenztarDatumra(Integer ssz, const std::string& datum);
// The three private-pension-fund lines of the leaving papers, each begun
// with `behuzas`: the fund's code and name, its registration number and the
// start date, or "----" and the two labels alone.
void MagannyugdijpenztarSorok(const std::string& behuzas, Integer ssz, const std::string& datum);

// True when the leaving papers name the company given in the settings
// ("Megadott cégnév nyomtatás"), false for the payer's caption.
bool MegadottCegnevAlairas();
// The company name to show (CONFIGrek.kif_cegnev), trimmed when asked,
// centred in `szelesseg` (Kozepre).
std::string AlairoCegnev(int szelesseg, bool levagva = false);
// The signature of the given company name under a rule: 65 blanks and 18
// underscores, then 64 blanks and the name centred in 20.
void CegnevesAlairasSorok();
// The employer's signature of the job-seeker papers: with the given company
// name a rule and the trimmed name, each centred in 40 after 49 blanks;
// otherwise "cégszerű aláírás" after 62 blanks.
void CegszeruAlairasSorok();

// Assigns EGYBEJVfile its file (egybeJV.dta in the company's folder under
// the program folder) and opens it, created empty when missing, for the
// relationship-selection tests; the caller closes it.
void EgybeJVmegnyitas();

// The records of month `ho`'s read copy STEM<mm>.DTA of the open year under
// the program folder, through its file variable and opener (a missing copy
// is created empty); the file is closed again.
template <class T>
std::vector<T> haviMasolat(RecordFile& f, const char* tove, int ho, void (*nyitas)()) {
    f.assign(haviFajl(masolatEvKonyvtar(EvSzam), tove, ho));
    nyitas();
    ZarasVegen zaras(f);
    return f.readAll<T>();
}

}  // namespace lbx
