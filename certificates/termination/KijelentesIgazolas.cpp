#include "certificates/termination/KijelentesIgazolas.h"

#include <string>

#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

void sor(const std::string& s = {}) { NyomtatFile.writeln(s); }

void egyPeldany(const Kiallitas& k) {
    const std::string kilep = JVrek.kilep.get();
    NyomtFejlec();
    sor();
    sor();
    sor("    A munkáltató neve: " + ZorqYrek.nev.get());
    sor("                 címe: " + CegCim());
    sor("             adószáma: " + ZorqYrek.adosz.get());
    sor();
    sor("                                 Nyilatkozat");
    sor("                  és igazolás a biztosított kijelentéséről");
    sor();
    sor("    Igazolom, hogy a TBJ. értelmében az alábbi foglalkoztatottat");
    sor("    " + kilep + " nappal nyilvántartásunkból kivezettük.");
    sor("    Jelen igazolást a TBJ. 44§ (5) bek. alapján állítottuk ki.");
    sor();
    sor("    A foglalkoztatott neve : " + DolgozoNeve());
    sor("         adóazonosító jele : " + DRrek.adoazon.get());
    sor("            születési neve : " + Levag(DRrek.vez_nev3.get()) + " " + DRrek.ker_nev3.get());
    sor("            állandó lakása : " + AllandoLakcim());
    sor("                 TAJ száma : " + DRrek.tajszam.get());
    sor("           születési ideje : " + DRrek.szulido.get());
    sor("           születési helye : " + DRrek.szulhely.get());
    sor("      anyja születési neve : " + Levag(DRrek.avez_nev.get()) + " " +
        Levag(DRrek.aker_nev.get()));
    sor();
    sor("    Foglalkoztatás jellege : " + JellegSzoveg(JVrek.jelleg, JellegVagas::Utolso));
    sor("    Munkaköre (FEOR)       : (" + JobbraTolt(JVMrek.FEOR.get(), 8) + ") " +
        JVMrek.MKor.get());
    sor("    A foglalkoztatás helye : " + JVMrek.mhnev.get() + " (" + JVMrek.mhirsz.get() + ")");
    sor("    A munkaviszony vége    : " + kilep);
    sor();
    sor("    Kijelentés dátuma      : " + k.kelte);
    sor();
    sor("    Nyilatkozom, hogy a fenti adatok a valóságnak megfelelnek, továbbá az igazolás");
    sor("    egy példányát átvettem.");
    sor();
    sor(KeltSor(k, 4));
    sor();
    sor("    _____________________                         ______________________________");
    sor("    munkavállaló aláírása             PH.         munkáltató (cégszerű) aláírása");
    sor();
    sor("    1. példány: dolgozó");
    sor("    2. példány: könyvelés");
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

void KijelentesIgazolas(int peldany, const Kiallitas& k) {
    for (int i = 0; i < peldany; ++i) egyPeldany(k);
}

}  // namespace lbx
