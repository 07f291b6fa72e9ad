/*
 * Adds up a year's payroll results and pay-item rows for the selected relationships and prints the
 * contribution certificate from that single sum. JarulekIgNyomt asks JarulekOsszeg for the
 * figures, which runs BJrekOssz over the BERJ records and then gyujtes over the BERD rows, and
 * each copy is then written as heading, amount lines and signature. The selection travels in the
 * global records JVrek, DRrek and JVMrek, which must be filled before the call, while BJrek and
 * JRrek serve as working buffers and are overwritten.
 */
#include "certificates/termination/JarulekIgazolas.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/legal/BJmuveletek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

void kiemelt(const std::string& s) { nyomtSor(NyKiemelBe + s + NyKiemelKi); }

// compare stops at the end of kod, so a code shorter than the prefix is simply unequal and needs
// no length check: "4401" matches "44", but "21" does not match "2121".
bool kezdodik(const std::string& kod, std::string_view elotag) {
    return kod.compare(0, elotag.size(), elotag) == 0;
}

// Adds to whatever gy and ossz already hold, so the caller must clear the four tax fields of ossz
// first. No prefix tested below is the beginning of another, so a row counts under one heading at
// most.
void gyujtes(JarulekGyujtes& gy, BJtype& ossz) {
    EgybeJVmegnyitas();
    ZarasVegen egybe(EGYBEJVfile);
    for (int ho = 1; ho <= 12; ++ho) {
        // Only the rows a result of the month carries: those of a storing
        // that did not finish belong to no computation.
        for (const JRtype& r :
             eredmenyesSorok(haviMasolat<JRtype>(BERDfile, "BERD", ho, BERDnyitas),
                             haviMasolat<BJtype>(BERJfile, "BERJ", ho, BERJnyitas))) {
            // JVhezTartozikBERD takes no argument, so the row has to be in JRrek before the test.
            JRrek = r;
            if (!JVhezTartozikBERD()) continue;
            const std::string kod = r.kod.get();
            if (kezdodik(kod, "2121")) {
                ossz.SzocAlap += r.sz_alap;
                ossz.SzocAdo += r.sz_ert;
            }
            if (kezdodik(kod, "2122")) {
                ossz.LevSzochoAlap += r.sz_alap;
                ossz.LevSzocho += r.sz_ert;
            }
            // Rounding is done row by row before adding, so a total can differ from the year's sum
            // rounded once. The "2121" and "2122" rows and jovairt are added as stored.
            const double kerek = parosKerekites(r.sz_ert);
            if (kezdodik(kod, "2202")) gy.kiegSajat += kerek;
            if (kezdodik(kod, "2203")) gy.kiegMunkaltatoi += kerek;
            if (kezdodik(kod, "4301") || kezdodik(kod, "4302") || kezdodik(kod, "44"))
                gy.jovairt += r.sz_ert;
            if (kezdodik(kod, "3202")) gy.onkentesDolgozoi += kerek;
            if (kezdodik(kod, "3201")) gy.onsegelyezo += kerek;
            if (kezdodik(kod, "3121")) gy.eszja += kerek;
            if (kezdodik(kod, "157")) gy.felszolgalas += kerek;
            if (kezdodik(kod, "214")) gy.felszolgNyugdij += kerek;
        }
    }
}

// Numbers the amount lines in the order they are printed; a new object starts again at 1. In a
// numbered line the indent of 4, the number of 2 and the caption of 67 make 73 columns, the same
// width as an unnumbered caption, so the amounts stay in one column.
class Sorok {
  public:
    void szamozott(const std::string& felirat, double x) {
        nyomtSor("    " + BalraTolt(std::to_string(++n_), 2) + JobbraTolt(felirat, 67) +
                 OsszegFormaz(12, 0, x) + " Ft");
    }
    static void szamozatlan(const std::string& felirat, double x) {
        nyomtSor(JobbraTolt(felirat, 73) + OsszegFormaz(12, 0, x) + " Ft");
    }

  private:
    int n_ = 0;
};

constexpr const char* CSJK =
    "        - ebből igénybe vett családi járulék kedvezmény                - ";

// An omitted line takes no number, so item numbers depend on the options: "Munkaerőpiaci járulék"
// is item 8 without the employer's lines and item 10 with them. Don't refer to a line by a fixed
// number.
void osszegSorok(const BJtype& o, const JarulekGyujtes& gy, bool munkaltatoi) {
    const bool kiva = CONFIGrek.adomod == 1;
    Sorok s;
    s.szamozott(". Egészségbiztosítási alapot képező jövedelem", o.aegbiztd + o.COVDegbAlapKedv);
    s.szamozott(". Egészségbiztosítási járulék 4+3% (dolgozói)",
                o.egbiztd + o.COVDEGBtKedv + o.COVDEGBpKedv);
    Sorok::szamozatlan(CSJK, o.cskj_tegb + o.cskj_pegb);
    s.szamozott(". Nyugdíjbiztosítási alapot képező jövedelem", o.anyugdd + o.COVDnyAlapKedv);
    s.szamozott(". Nyugdíjjárulék 10% nem MNYP tag", o.nyugdd + o.COVDnyKedv);
    Sorok::szamozatlan(CSJK, o.cskj_nyj);
    // The relief in COVDnyKedv is part of the numbered line but not of this one. With nyugdd
    // 30000, COVDnyKedv 5000 and cskj_nyj 10000 the certificate shows 35000, then 10000 as family
    // relief, then 20000 as paid.
    Sorok::szamozatlan("        Ténylegesen megfizetett nyugdíjbiztosítási járulék",
                       o.nyugdd - o.cskj_nyj);
    s.szamozott(". Nyugdíjjárulék 10% MNYP tag", o.MNYP);
    s.szamozott(". Kiegészítő tagdíj (saját)", gy.kiegSajat);
    if (munkaltatoi) s.szamozott(". Kiegészítő tagdíj (munkáltatói)", gy.kiegMunkaltatoi);
    s.szamozott(". Dolgozói önkéntes egészségpénztári befizetés", gy.onkentesDolgozoi);
    if (munkaltatoi)
        s.szamozott(". Munkáltatói hozzájárulás önsegélyező egészségpénztár befiz.",
                    gy.onsegelyezo);
    s.szamozott(". Munkaerőpiaci járulék (dolgozói)", o.MEPJD + o.COVMPJkedv);
    Sorok::szamozatlan("        Ténylegesen megfizetett MEPJ", o.MEPJD);
    // With adomod 1 JarulekOsszeg has zeroed these sums, so the whole block is dropped; the other
    // employer lines still print.
    if (munkaltatoi && !kiva) {
        s.szamozott(". Szociális hozzájárulási adó alapja", o.SzocAlap + o.COVSzocKedvAlap);
        s.szamozott(". Munkáltató által fizetendő szociális hozzájárulási adó",
                    o.SzocAdo + o.COVSzocKedv);
        Sorok::szamozatlan(
            "        Ebből az igénybe vett kedvezmény miatt jóváírva               (-)",
            gy.jovairt);
        // Both operands are sums of amounts as stored, so no row rounding enters the difference.
        Sorok::szamozatlan("        Ténylegesen fizetett szociális hozzájárulási adó",
                           o.SzocAdo - gy.jovairt);
    }
    if (munkaltatoi)
        s.szamozott(". Béren kívüli jutt. és egyes meghat. juttatások szocho",
                    o.EgyesMeghatSzocho + o.BerenKivSzocho);
    s.szamozott(". Szociális hozzájárulási adó (levont %-os)", o.LevSzocho);
    if (munkaltatoi) s.szamozott(". Egészségügyi szolgáltatási járulék", gy.eszja);
    // Either amount brings in both lines, so one of the two may show 0. The contribution pair
    // below follows the same rule.
    if (gy.felszolgalas != 0 || gy.felszolgNyugdij != 0) {
        s.szamozott(". Felszolgálási díj összege", gy.felszolgalas);
        s.szamozott(". Felszolgálási díj nyugdíjjáruléka", gy.felszolgNyugdij);
    }
    if (o.TBalapUj != 0 || o.TBjarUj != 0) {
        s.szamozott(". Társadalombiztosítási járulék alapja", o.TBalapUj);
        s.szamozott(". Társadalombiztosítási járulék", o.TBjarUj);
    }
}

// The caption starts at 66 columns so that its 8 letters stand centred under the 17 underscores
// starting at 61.
void jarulekAlairas() {
    if (MegadottCegnevAlairas()) {
        CegnevesAlairasSorok();
        nyomtSor();
    } else {
        nyomtSor(KarakterIsmetles(U' ', 61) + KarakterIsmetles(U'_', 17));
        nyomtSor(KarakterIsmetles(U' ', 66) + "Kifizető");
    }
}

}  // namespace

void BJrekOssz(BJtype& ossz) {
    // The cleared BJrek is the starting value, so anything the caller had in ossz is discarded.
    BJnullazas();
    ossz = BJrek;
    EgybeJVmegnyitas();
    ZarasVegen egybe(EGYBEJVfile);
    for (int ho = 1; ho <= 12; ++ho) {
        // gyujtes later reads these same BERJ copies without refreshing them, so in JarulekOsszeg
        // this pass has to come first.
        FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", ho), false);
        for (const BJtype& b : haviMasolat<BJtype>(BERJfile, "BERJ", ho, BERJnyitas)) {
            // JVhezTartozikBJ takes no argument, so the record must be in BJrek before the test.
            BJrek = b;
            if (JVhezTartozikBJ()) BJosszeadas(ossz, BJrek);
        }
    }
}

BJtype JarulekOsszeg(JarulekGyujtes& gy) {
    // Kinds 47 and 48 too take their own year's sum (not whatever result
    // the buffer happens to hold).
    BJtype o;
    BJrekOssz(o);
    // These four fields are rebuilt from the pay-item rows. Without the reset they would hold the
    // amounts of the payroll results and of the rows together.
    o.SzocAlap = 0;
    o.SzocAdo = 0;
    o.LevSzochoAlap = 0;
    o.LevSzocho = 0;
    gyujtes(gy, o);
    // A base is shown only beside a contribution that was really charged. The relief bases in the
    // COV fields are left alone and are still added when the line is printed.
    if (o.egbiztd == 0) o.aegbiztd = 0;
    if (o.nyugdd == 0) o.anyugdd = 0;
    if (o.SzocAdo == 0) o.SzocAlap = 0;
    if (CONFIGrek.adomod == 1) {
        o.SzocAlap = 0;
        o.SzocAdo = 0;
    }
    return o;
}

void JarulekIgFejlec() {
    NyomtFejlec();
    nyomtSor(KarakterIsmetles(U' ', 36) + "Igazolás");
    nyomtSor("           a " + EvSzam + " évben levont egyéni és munkáltatói járulékalapot");
    nyomtSor(KarakterIsmetles(U' ', 29) + "képező juttatásokról");
    nyomtSor();
    nyomtSor();
    kiemelt("    1. Munkáltató adatai");
    nyomtSor("    1.1 Neve:    " + ZorqYrek.nev.get());
    nyomtSor("    1.2 Címe:    " + CegCim());
    nyomtSor("    1.3 Adószám: " + ZorqYrek.adosz.get());
    nyomtSor();
    kiemelt("    2. Munkavállaló adatai");
    nyomtSor("    2.1 Név:                    " + DolgozoNeve());
    nyomtSor("    2.2 Anyja neve:             " + AnyjaNeve());
    nyomtSor("    2.3 Szül.ideje:             " + DRrek.szulido.get());
    nyomtSor("    2.4 Szül.helye:             " + DRrek.szulhely.get());
    nyomtSor("    2.5 TAJ szám:               " + DRrek.tajszam.get());
    nyomtSor("    2.6 Állandó lakóhelye:      " + AllandoLakcim());
    nyomtSor("    2.7 Tartózkod. helye:       " + TartozkodasiHely());
    const std::string belep = JVrek.belep.get();
    const std::string kilep = JVrek.kilep.get();
    // One filled date is enough for the employment lines; with both empty, the numbering goes
    // straight from 2.7 to section 3. When relationships are merged only jvssz changes, so the
    // dates are still those of the chosen one.
    if (!uresDatumSzoveg(belep) || !uresDatumSzoveg(kilep)) {
        nyomtSor("    2.8 Munkaviszony iőtartama: " + belep + " - " + kilep);
        nyomtSor("    2.9 Alkalmazás minősége:    " +
                 JellegSzoveg(JVrek.jelleg, JellegVagas::Elso));
        nyomtSor("        FEOR / megnevezés:      " + BalLevagJobbraTolt(JVMrek.FEOR.get(), 4) +
                 " " + JVMrek.MKor.get());
    }
    nyomtSor();
    kiemelt("    3. Magánnyugdíjpénztár adatai");
    MagannyugdijpenztarSorok("    ", DRrek.ssz, kilep);
    nyomtSor(NyElite);
    nyomtSor("    Igazolom a munkáltató részéről, hogy az alábbi összegű járulékalapot képező");
    nyomtSor("    kifizetésben részesült, melyből az egyéni járulékalapot képező juttatások:");
    nyomtSor();
}

// The sum is made once, before the loop, so all copies carry the same figures and the files are
// not read again for each copy.
void JarulekIgNyomt(int peldany, const Kiallitas& k, bool munkaltatoi) {
    JarulekGyujtes gy;
    const BJtype o = JarulekOsszeg(gy);
    for (int i = 0; i < peldany; ++i) {
        JarulekIgFejlec();
        osszegSorok(o, gy, munkaltatoi);
        nyomtSor();
        nyomtSor();
        nyomtSor(KeltSor(k, 4));
        nyomtSor();
        nyomtSor();
        nyomtSor();
        jarulekAlairas();
        // JarulekIgFejlec leaves the print in NyElite; NyPica is sent before the page feed so that
        // the next copy or document does not start in it.
        NyomtatFile.write(NyPica + NyLapdobas);
    }
}

}  // namespace lbx
