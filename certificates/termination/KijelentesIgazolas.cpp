/*
 * Prints the statement of de-registration, one complete page for each copy, from the relationship
 * in JVrek, the work data in JVMrek and the place and date of issue handed in. The page code
 * computes nothing itself, so both records must already be loaded when KijelentesIgazolas is
 * called.
 */
#include "certificates/termination/KijelentesIgazolas.h"

#include <string>

#include "core/files/Globalis.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"

namespace lbx {

namespace {

void kijelentesPeldany(const Kiallitas& k) {
    // Taken once and printed twice, so the declaration and the end of employment show the same
    // date.
    const std::string kilep = JVrek.kilep.get();
    NyomtFejlec();
    nyomtSor();
    nyomtSor();
    MunkaltatoFejSorok();
    nyomtSor();
    nyomtSor("                                 Nyilatkozat");
    nyomtSor("                  és igazolás a biztosított kijelentéséről");
    nyomtSor();
    nyomtSor("    Igazolom, hogy a TBJ. értelmében az alábbi foglalkoztatottat");
    nyomtSor("    " + kilep + " nappal nyilvántartásunkból kivezettük.");
    nyomtSor("    Jelen igazolást a TBJ. 44§ (5) bek. alapján állítottuk ki.");
    nyomtSor();
    FoglalkoztatottSorok();
    nyomtSor();
    nyomtSor("    Foglalkoztatás jellege : " + JellegSzoveg(JVrek.jelleg, JellegVagas::Utolso));
    nyomtSor("    Munkaköre (FEOR)       : (" + JobbraTolt(JVMrek.FEOR.get(), 8) + ") " +
             JVMrek.MKor.get());
    nyomtSor("    A foglalkoztatás helye : " + JVMrek.mhnev.get() + " (" + JVMrek.mhirsz.get() +
             ")");
    nyomtSor("    A munkaviszony vége    : " + kilep);
    nyomtSor();
    // The date of de-registration is the date of issue typed on the form, not the leaving date.
    nyomtSor("    Kijelentés dátuma      : " + k.kelte);
    nyomtSor();
    nyomtSor("    Nyilatkozom, hogy a fenti adatok a valóságnak megfelelnek, továbbá az igazolás");
    nyomtSor("    egy példányát átvettem.");
    nyomtSor();
    nyomtSor(KeltSor(k, 4));
    nyomtSor();
    nyomtSor("    _____________________                         ______________________________");
    nyomtSor("    munkavállaló aláírása             PH.         munkáltató (cégszerű) aláírása");
    nyomtSor();
    nyomtSor("    1. példány: dolgozó");
    nyomtSor("    2. példány: könyvelés");
    // The page feed closes every copy, so whatever prints next in the same job starts on a new
    // page.
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

void KijelentesIgazolas(int peldany, const Kiallitas& k) {
    // A count of 0 or less prints nothing.
    for (int i = 0; i < peldany; ++i) kijelentesPeldany(k);
}

}  // namespace lbx
