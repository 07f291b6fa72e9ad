// The annual leave statement (the year's leave days from the leave record,
// prorated for a part of the year) and the employee's request for the extra
// leave due for children under 16.
#include <string>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/entry/BelepNyilDokumentumok.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/people/Szabadsag.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "reports/cards/Keret.h"

namespace lbx::belepnyil {

namespace {

// Whole days, padded to the given width. The overload below takes a Double and no width, and
// prints it three wide without decimals, so the type of the argument decides the form.
std::string napok(Integer n, int szelesseg) {
    return BalraTolt(std::to_string(n), szelesseg) + " nap";
}
std::string napok(Double n) { return FixpontosSzoveg(n, 3, 0) + " nap"; }

// The figures worked out once per employee and shared by the copies. The rest of the table comes
// from SZABrek.
struct Szabadsag {
    bool tv;      // under the public-education act
    int alap;     // B
    Double eves;  // A
};

void peldanyVege() {
    nyomtSor("    1. példány: dolgozó");
    nyomtSor("    2. példány: könyvelés");
    NyomtatFile.write(NyLapdobas);
}

// Loads nothing itself: JVrek, DRrek, JVMrek and SZABrek must already belong to the employee.
void szabadsagPeldany(const DokKornyezet& k, const Szabadsag& sz) {
    NyomtFejlec();
    nyomtSor();
    nyomtSor();
    MunkaltatoFejSorok();
    nyomtSor();
    nyomtSor("                        Éves szabadság megállapítás");
    nyomtSor();
    FoglalkoztatottSorok();
    nyomtSor();
    FoglalkoztatasSorok();
    nyomtSor("    Tájékoztatom Önt, hogy " + EvSzam +
             ". évben a jelenleg hatályos jogszabályok és az Ön");
    nyomtSor("    jogosultságainak figyelembevételével a következő szabadság napok illetik meg:");
    nyomtSor();
    // If the days due equal the full base plus the children's days, nothing was prorated and the
    // table has one column. With a base of 25 and 2 days for children, 27 gives the short table.
    // With 14 the yearly amounts move to a second column and the prorated days get a line of their
    // own.
    const bool rovid = sz.eves == SZABrek.alapszab + SZABrek.GYkieg;
    const std::string vonal = "    " + keret::vonal(rovid ? 33 : 44);
    const std::string hosszabb = rovid ? "" : std::string(12, ' ');
    nyomtSor(rovid ? "    Jogcím                   Szab.nap"
                   : "    Jogcím                   Szab.nap  Éves alap");
    nyomtSor(vonal);
    nyomtSor("    Áthozat                 : " + napok(SZABrek.nyito, 3));
    if (rovid)
        nyomtSor("    Éves alapszabadság      :  " + std::to_string(sz.alap) + " nap");
    else
        nyomtSor("    Éves alapszabadság      :             " + napok(sz.alap, 2));
    // SZABrek.alapszab includes the starting base, so the base is taken off to show just the
    // extra: 25 less 20 prints 5. Under the public-education act this extra is called
    // "Pótszabadság" and not leave by age.
    nyomtSor(
        std::string(sz.tv ? "    Pótszabadság            : " : "    Életkor alapján járó sz.: ") +
        hosszabb + napok(SZABrek.alapszab - sz.alap, 3));
    nyomtSor(std::string(rovid ? "    Gyermek utáni szabadság : "
                               : "    Gyermek utáni szabadság :            ") +
             napok(SZABrek.GYkieg, 3));
    if (!rovid) nyomtSor("    Arányosan járó szabadság: " + napok(sz.eves));
    // The caption changes with the act because "Pótszabadság" is then already used for the line
    // above.
    nyomtSor(
        std::string(sz.tv ? "    Egyéb kiegészítő szab.  : " : "    Pótszabadság            : ") +
        napok(SZABrek.kieg, 3));
    nyomtSor(vonal);
    // The base and the children's days are not added here because sz.eves contains them. With 3
    // days carried over, 1 extra and 27 due for the year, the total is 31.
    nyomtSor(NyKiemelBe + "    Összesen                : " +
             napok(SZABrek.nyito + SZABrek.kieg + sz.eves) + NyKiemelKi);
    nyomtSor();
    AlairasSorok(k);
    peldanyVege();
}

// Only the employee, the job and the workplace are filled in from the records. The children's data
// is left to be written by hand, so no leave record is needed.
void gyermekPeldany(const DokKornyezet& k) {
    NyomtFejlec();
    nyomtSor();
    // The bold code opened here is closed at the end of the next line, so the two title lines
    // belong together.
    nyomtSor(NyKiemelBe + Kozepre("NYILATKOZAT", 80));
    nyomtSor(Kozepre("Gyermek után járó pótszabadság igénybevételéről", 80) + NyKiemelKi);
    nyomtSor();
    nyomtSor(NyElite +
             "    Az Mt. 118. § a alapján a 16 éven aluli gyermek(ek) után a munkavállalót "
             "pótszabadság illeti meg.");
    nyomtSor(
        "    Kérem, hogy az alábbi gyermeke(i)m után járó pótszabadságot részemre megadni "
        "szíveskedjenek.");
    nyomtSor();
    nyomtSor("    Munkavállaló neve      : " + DolgozoNeve());
    nyomtSor("    Munkaköre (FEOR)       : (" + JobbraTolt(JVMrek.FEOR.get(), 8) + ") " +
             JVMrek.MKor.get());
    nyomtSor("    A foglalkoztatás helye : " + JVMrek.mhnev.get() + " (" + JVMrek.mhirsz.get() +
             ")");
    nyomtSor();
    nyomtSor("    Gyermekek adatai:");
    nyomtSor();
    // Five numbered places for children, with an empty line between them but none before the
    // first.
    for (int i = 1; i <= 5; ++i) {
        if (i > 1) nyomtSor();
        nyomtSor("    " + std::to_string(i) +
                 ". _____________________________________________________ (név) ________ . ____ "
                 ". ____ (szül.idő)");
    }
    nyomtSor();
    nyomtSor();
    nyomtSor();
    AlairasSorok(k);
    nyomtSor("    Tájékoztatás:");
    nyomtSor("    Mt. 118. §");
    nyomtSor("    (4) A munkavállalónak a tizenhat évesnél fiatalabb");
    nyomtSor("        a) egy gyermeke után kettő,");
    nyomtSor("        b) két gyermeke után négy,");
    nyomtSor("        c) kettőnél több gyermeke után összesen hét");
    nyomtSor("        munkanap pótszabadság jár.");
    nyomtSor("    (5) A (4) bekezdésben meghatározott pótszabadság fogyatékos gyermekenként kettő");
    nyomtSor("        munkanappal nő.");
    nyomtSor("    (6) A (4) bekezdés alkalmazásában a gyermeket először a születésének évében,");
    nyomtSor("        utoljára abban az évben kell figyelembe venni, amelyben a tizenhatodik");
    nyomtSor("        életévét betölti.");
    nyomtSor();
    peldanyVege();
}

}  // namespace

// Replaces the year-end work data by that valid on the date of issue, then works out the leave
// once so that the copies agree.
void EvesSzabadsagMegallapitas(int peldany, const DokKornyezet& k) {
    if (peldany < 1) return;
    MunkaadatDatumra(k, k.kiallitas.kelte);
    Szabadsag sz;
    sz.tv = TVhatalyAlatt(JVrek.TVhataly);
    // The base is 20 days, or the public-education figure when JVrek falls under that act. The
    // same flag also selects the captions of the table.
    sz.alap = sz.tv ? KOZNEVELESI_SZABADSAG : 20;
    // During a print run the leave record comes from the records already in memory; without them
    // the look-up finds it on its own.
    sz.eves = k.adatok ? EvesSzabadsag(JVrek.TVhataly, k.adatok->szabadsagok.elso(DRrek.ssz))
                       : EvesSzabadsag(JVrek.TVhataly);
    for (int i = 0; i < peldany; ++i) szabadsagPeldany(k, sz);
}

// Loads the work data for the date of issue itself and does not rely on the leave statement having
// done so, since that paper may have been given 0 copies.
void GyermekSzabNyilatkozat(int peldany, const DokKornyezet& k) {
    if (peldany < 1) return;
    MunkaadatDatumra(k, k.kiallitas.kelte);
    for (int i = 0; i < peldany; ++i) gyermekPeldany(k);
}

}  // namespace lbx::belepnyil
