// The certificate of registration of the insured person, and the lines it
// shares with the leave statement (employer, employee, employment,
// signatures).
#include <string>
#include <vector>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/entry/BelepNyilDokumentumok.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx::belepnyil {

// Prints from JVrek and JVMrek as they stand and loads nothing. The caller decides for which date
// the job and workplace are shown by filling JVMrek before the call.
void FoglalkoztatasSorok() {
    nyomtSor("    Foglalkoztatás jellege : " + JellegSzoveg(JVrek.jelleg, JellegVagas::Elso));
    nyomtSor("    Munkaköre (FEOR)       : (" + JobbraTolt(JVMrek.FEOR.get(), 8) + ") " +
             JVMrek.MKor.get());
    nyomtSor("    A foglalkoztatás helye : " + JVMrek.mhnev.get() + " (" + JVMrek.mhirsz.get() +
             ")");
    nyomtSor();
    nyomtSor("    A munkaviszony kezdete : " + JVrek.belep.get());
    nyomtSor();
}

// Date line and both signatures side by side, with the place of the stamp between them. The
// four-blank indent is fixed in the texts; the margin in k is not applied here.
void AlairasSorok(const DokKornyezet& k) {
    nyomtSor(KeltSor(k.kiallitas, 4));
    nyomtSor();
    nyomtSor("    _____________________                         ______________________________");
    nyomtSor("    munkavállaló aláírása             PH.         munkáltató (cégszerű) aláírása");
    nyomtSor();
}

namespace {

void nyilvantartasPeldany(const DokKornyezet& k, const std::vector<NYPtype>& tagsagok) {
    const std::string belep = JVrek.belep.get();
    const std::string kelte = k.kiallitas.kelte;
    NyomtFejlec();
    nyomtSor();
    nyomtSor();
    MunkaltatoFejSorok();
    nyomtSor();
    nyomtSor("                                 Nyilatkozat");
    nyomtSor("                  és igazolás a biztosított bejelentéséről");
    nyomtSor();
    // Dates are compared as text, which gives time order because year, month and day stand in this
    // order with fixed widths. "2020.06.30" gets the older wording with the paragraph number,
    // "2020.07.01" already the newer one. An empty entry date sorts before both and gets the older
    // wording.
    if (belep < "2020.07.01") {
        nyomtSor(
            "    Igazolom, hogy a TBJ. 74§ (1) bek. értelmében  ________ számú munkaszerződés");
        nyomtSor("    alapján az alábbi foglalkoztatottat " + belep +
                 " nappal nyilvántartásba vettük.");
        nyomtSor("    Az igazolást a TBJ. 74§ (1) bek. alapján állítottuk ki.");
    } else {
        nyomtSor("    Igazolom, hogy ________ számú munkaszerződés alapján az alábbi foglalkozta-");
        nyomtSor("    tottat " + belep + " nappal nyilvántartásba vettük.");
    }
    nyomtSor();
    FoglalkoztatottSorok();
    for (const NYPtype& p : tagsagok) {
        if (p.ssz != DRrek.ssz) continue;
        const std::string vege = p.vege.get();
        // Keeps a membership that is valid on the date of issue, both end days included; an empty
        // end date means it is still open. With an end of 2024.03.15 it is printed on a paper
        // issued that day and left out on 2024.03.16. If several are valid, all of them are
        // printed.
        if (!(p.kezd.get() <= kelte && (uresDatumSzoveg(vege) || vege >= kelte))) continue;
        nyomtSor("       magánnyugdíjpénztár : (" + JobbraTolt(p.kod.get(), 4) + ") " +
                 p.nev.get());
        nyomtSor("       - nyilvántart. szám : " + JobbraTolt(p.nysz.get(), 30));
        nyomtSor("       - belépés kelte     : " + p.kezd.get());
    }
    nyomtSor();
    FoglalkoztatasSorok();
    const Integer statusz = DRrek.ny_fajta;
    // The list is indexed from 0 to 11, so a status outside this range prints an empty text
    // instead of reading past the list.
    nyomtSor("    Nyugdíjas              : " +
             std::string(statusz >= 0 && statusz < 12 ? NY_FAJTA_LISTA[statusz] : ""));
    nyomtSor();
    // The pension number belongs to a non-zero status; for 0 the line is left out.
    if (statusz != 0) {
        nyomtSor("    - törzsszáma           : " + DRrek.torzs_sz.get());
        nyomtSor();
    }
    nyomtSor("    Egyéb fogl. jogviszony : van  -  nincs");
    nyomtSor();
    nyomtSor("    Foglalkoztató neve     : _____________________________________");
    nyomtSor();
    nyomtSor("                  címe     : _____________________________________");
    nyomtSor();
    nyomtSor("    Bejelentés dátuma      : " + kelte);
    nyomtSor();
    nyomtSor("    Nyilatkozom, hogy a fenti adatok a valóságnak megfelelnek, továbbá az igazolás");
    nyomtSor("    egy példányát átvettem.");
    nyomtSor();
    AlairasSorok(k);
    nyomtSor("    1. példány: dolgozó");
    nyomtSor("    2. példány: könyvelés");
    nyomtSor("    3. példány: munkavégzés helye");
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

// DRrek must already hold the employee. The memberships are fetched once and shared by the copies,
// and a count below 1 returns before any of them is looked up.
void NyilvantartasbaVetel(int peldany, const DokKornyezet& k) {
    if (peldany < 1) return;
    const std::vector<NYPtype> tagsagok = BelepTagsagok(k, DRrek.ssz);
    for (int i = 0; i < peldany; ++i) nyilvantartasPeldany(k, tagsagok);
}

}  // namespace lbx::belepnyil
