// The stored-data check: the rule catalogue on one relationship, the pages of
// the error list, the validity pass, the duplicate bank accounts and the
// verdict of a whole run.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "maintenance/check/HibaEll.h"
#include "core/files/Oldalfajlok.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using hibaell::EllenorzesFutas;

// A central entry has the same record type as a computation's row; its key fields and amount are
// zero, and only the code and the name matter.
JRtype kozpontiTetel(const std::string& kod, const std::string& nev) {
    JRtype r = berdSor(0, 0, 0, 0, kod, 0);
    r.nev.set(nev);
    return r;
}

// Builds a year with one worker, one relationship and one work data record, in which a test then
// plants its errors. Rules are tried either through vizsgalat, which checks the single
// relationship, or through futas, which goes the whole way of the button and gives its verdict.
class HibaEll : public JavitoTeszt {
  protected:
    void SetUp() override {
        JavitoTeszt::SetUp();
        makeFolders(masolatEvKonyvtar("2025"));
        // Replaces the print preview by a counter, so a test can tell whether a run wanted to show
        // its list.
        setNyomtMegmutato([this] { ++elonezetek; });
        ev.dolgozok = {nevesDolgozo(1, "Minta", "Anna")};
        JVtype jv = jogviszonyRekord(1, 1, 1, "2025.01.01");
        // The code holds 250101, the entry date 2025.01.01 as year, month and day, so the entry
        // date rule finds nothing until a test changes one of the two.
        jv.fkod.set("01-101-250101-001");
        ev.jogviszonyok = {jv};
        JVMtype w = munkaadatRekord(1, 1, 1, "2025.01.01");
        w.MKor.set("Könyvelő");
        w.mhirsz.set("1111");
        w.mhnev.set("Budapest Központ");
        ev.munkaadatok = {w};
        // The central list of codes for the year. Codes left out of it, such as 1156, 4402 and
        // 7777, are reported as missing when a computation uses them.
        rekordokIrasa(
            pathJoin({MunkaKonyvtar, "JOGC2025.DTA"}),
            std::vector<JRtype>{
                kozpontiTetel("1000", "\\Jövedelmek"), kozpontiTetel("11561", "Szabadságmegváltás"),
                kozpontiTetel("1221", "Prémium"), kozpontiTetel("2111", "Nyugdíjjárulék"),
                kozpontiTetel("3121", "Eü. szolgáltatási járulék"),
                kozpontiTetel("4403", "Kedvezmény"), kozpontiTetel("6201", "Levonás"),
                kozpontiTetel("8503", "SZÉP kártya"), kozpontiTetel("85042", "Pénzbeli juttatás")});
    }

    // A computation of March of relationship 1/1 with work data 1.
    static BJtype szamfejtes(Integer hanyadik) { return berjRekord(1, 1, 1, hanyadik); }
    // A working-time record belongs to the computation with the same ordinal; ordinal 0 means it
    // is still free and can be bound to one.
    static HMItype munkaido(Integer hanyadik) { return hmiHonap(1, 1, 1, hanyadik, 3); }
    static JRtype sor(Integer hanyadik, const std::string& kod, Double ertek) {
        return berdSor(1, 1, 1, hanyadik, kod, ertek);
    }

    // Ellenorzes on relationship 1/1 for March inside a print job of its
    // own; the print file's lines (UTF-8, without line ends).
    std::vector<std::string> vizsgalat(EllenorzesFutas& f, bool automatikus = false,
                                       bool lablec = false) {
        f.honap = 3;
        f.automatikus = automatikus;
        NyomtatasKezdes();
        hibaell::HibaListaFejlec(f);
        // Ellenorzes takes the relationship and the worker from these globals. They are copied
        // from `ev` in memory, while the month's records come from the files, so a test must call
        // ev.iras() after changing those.
        JVrek = ev.jogviszonyok[0];
        DRrek = ev.dolgozok[0];
        hibaell::Ellenorzes(f);
        // The footer is printed only on request; without it, a footer in the result can only come
        // from a page break.
        if (lablec) hibaell::HibaListaLablec(f);
        NyomtatasVege();
        return nyomtatottSorok();
    }
    static std::vector<std::string> nyomtatottSorok() {
        // The print file is converted to UTF-8 before splitting, so its lines can be compared with
        // the accented literals of the tests.
        const std::string t = toUtf8(readFile(NyomtatFile.path()));
        std::vector<std::string> sorok;
        std::size_t p = 0;
        for (std::size_t q; (q = t.find("\r\n", p)) != std::string::npos; p = q + 2)
            sorok.push_back(t.substr(p, q - p));
        // A last piece without a line end is kept, but a file that ends with one gives no extra
        // empty line.
        if (p < t.size()) sorok.push_back(t.substr(p));
        return sorok;
    }
    // Counts the lines that hold the text, not its occurrences: a line with the text twice counts
    // once.
    static int tartalmazo(const std::vector<std::string>& sorok, const std::string& szoveg) {
        int n = 0;
        for (const std::string& s : sorok)
            if (s.find(szoveg) != std::string::npos) ++n;
        return n;
    }
    // The whole run for March with every line ticked.
    hibaell::FutasEredmeny futas(bool automatikus, int elore = 0, int honap = 3) {
        hibaell::FutasParameterek p;
        p.honap = honap;
        p.automatikus = automatikus;
        p.elorebeallitott = elore;
        // The list is loaded for the same month as the run, and `jelolt` must have one flag for
        // each of its rows.
        p.sorok = hibaell::ListaBetoltes(honap);
        p.jelolt.assign(p.sorok.size(), true);
        return hibaell::EllenorzesGombClick(p);
    }

    // The data folder without the files a run may create by the way: the
    // print settings and, with the repair box, the bank account files.
    std::map<std::string, std::string> kep() const {
        // Serves for comparing the folder before and after a run: equal maps mean that no other
        // file was changed, added or removed.
        auto k = pillanatkep();
        for (const char* f :
             {"CEG00001/NYCONF.DTA", "CEG00001/2025/BANKMENT.BAK", "CEG00001/2025/DOLGBANK.DTA"})
            k.erase(f);
        return k;
    }

    int elonezetek = 0;
};

// The date part of the code must equal the entry date: 2025.03.15 calls for 250315, so 250316 is a
// finding, while for 2025.03.16 it is right. With kinds 48 and 51 the rule is not applied.
TEST_F(HibaEll, TheEntryDateMustStandInTheRelationshipCode) {
    struct Eset {
        Integer jelleg;
        const char* belep;
        const char* fkod;
        bool talalat;
    } esetek[] = {
        {1, "2025.03.15", "00-20 -250316-001", true},
        {48, "2025.03.15", "00-20 -250316-001", false},  // simplified employment
        {51, "2025.03.15", "00-000-000000-000", false},
        {1, "2025.03.16", "00-20 -250316-001", false},
        {1, "2025.03.16", "00-000-000000-000", true},  // the reset code
    };
    // Written once before the loop; the cases change only the relationship in memory, which
    // vizsgalat hands over at each call.
    ev.iras();
    for (const Eset& e : esetek) {
        ev.jogviszonyok[0].jelleg = e.jelleg;
        ev.jogviszonyok[0].belep.set(e.belep);
        ev.jogviszonyok[0].fkod.set(e.fkod);
        EllenorzesFutas f;
        const auto sorok = vizsgalat(f);
        EXPECT_EQ(f.hibak, e.talalat ? 1 : 0) << e.jelleg << " " << e.belep << " " << e.fkod;
        EXPECT_EQ(tartalmazo(sorok, " (DÁTUM HIBA?)"), e.talalat ? 1 : 0);
    }
    ev.jogviszonyok[0].jelleg = 1;
    ev.jogviszonyok[0].belep.set("2025.03.15");
    ev.jogviszonyok[0].fkod.set("00-20 -250316-001");
    EllenorzesFutas f;
    const auto sorok = vizsgalat(f);
    // In print the date part of the code stands between the control characters 1 and 2. The
    // literal is cut after \x01 because the digits that follow would otherwise be read as part of
    // the escape.
    EXPECT_EQ(tartalmazo(sorok, "    Minta Anna" + std::string(20, ' ') +
                                    " Belépés: 2025.03.15 Fogl.kód: 00-20 -\x01"
                                    "250316\x02-001 (DÁTUM HIBA?)"),
              1);
    // The heading takes four lines and the finding one, so the counter stands at 5.
    EXPECT_EQ(f.sor, 5);
}

TEST_F(HibaEll, EachRuleGivesItsLineAndCounters) {
    // One case of the table: `adat` changes a faultless year, then `sor` must appear exactly once
    // in the list. An empty `sor` means that only the counters are checked.
    struct Eset {
        const char* nev;
        std::function<void(CegEv&)> adat;
        std::string sor;  // the entry, from its fifth character
        int hibak;
        int javitva;
    };
    // The name is padded to 30 columns and the job to 25, which is how an entry begins; a change
    // of column width in the list breaks these strings.
    const std::string nev30 = "Minta Anna" + std::string(20, ' ');
    const std::string munka = "Könyvelő" + std::string(17, ' ');
    const std::string eleje = nev30 + " " + munka;
    const Eset esetek[] = {
        {"work data missing",
         [](CegEv& e) {
             // The fixture has work data 1 only, so a computation that refers to number 4 finds
             // none. Its working-time record gets the same number, to leave this as the single
             // finding.
             e.berj[3] = {berjRekord(1, 1, 4, 1)};
             e.hmid[3] = {hmiHonap(1, 1, 4, 1, 3)};
         },
         "Minta Anna" + std::string(17, ' ') +
             "(  1/  4) nem találom a (BJrek) jogviszony kiegészítő adatot! SÚLYOS HIBA!",
         1, 0},
        {"pension contribution", [](CegEv& e) { e.berd[3] = {berdSor(1, 1, 1, 1, "2111", 3000)}; },
         eleje + " NYBJ 10%   :        0 Gyűjtött :    3'000", 1, 0},
        {"health contribution", [](CegEv& e) { e.berd[3] = {berdSor(1, 1, 1, 1, "3112", 700)}; },
         eleje + " EGB(D)7%   :        0 Gyűjtött :      700", 2, 0},  // 3112 is not listed
        {"labour-market contribution", [](CegEv& e) { e.berj[3][0].MEPJD = 150; },
         eleje + " MEPJ 1,5%  :      150 Gyűjtött :        0", 1, 0},
        {"health service contribution",
         [](CegEv& e) { e.berd[3] = {berdSor(1, 1, 1, 1, "3121", 11800)}; },
         eleje + " EÜSZOLG.   :        0 Gyűjtött :   11'800", 1, 0},
        {"individual method: no working-time finding",
         [](CegEv& e) {
             // The working-time record is removed as well, which would be a finding of its own for
             // a computation of the ordinary method.
             e.berj[3][0].modszer = 1;
             e.hmid[3].clear();
         },
         "", 0, 0},
        {"simplified employment without the education setting",
         [](CegEv& e) {
             e.munkaadatok[0].vegzIgeny = 0;
             e.berj[3][0].efjell = 1;
             e.berj[3][0].efkezd.set("10");
             e.berj[3][0].efvege.set("10");
         },
         nev30 + " EFO 03.10 - 03.10" + std::string(13, ' ') + " Nincs végz.igény beállítva!", 1,
         0},
        {"simplified employment with the right burden",
         [](CegEv& e) {
             // Two days, the 10th and the 11th, at 2200 a day for this kind give 4400, which is
             // the stored burden, so nothing is reported.
             e.berj[3][0].efjell = 1;
             e.berj[3][0].efkezd.set("10");
             e.berj[3][0].efvege.set("11");
             e.berj[3][0].kozteher = 4400;
         },
         "", 0, 0},
    };
    for (const Eset& e : esetek) {
        // Every case starts from its own copy of the base: one computation, its working-time
        // record and no rows. The base gives no finding by itself, so what is counted comes from
        // the case.
        TorzsadatEv adat = ev;
        adat.berj[3] = {szamfejtes(1)};
        adat.berd[3].clear();
        adat.hmid[3] = {munkaido(1)};
        e.adat(adat);
        adat.iras();
        EllenorzesFutas f;
        const auto sorok = vizsgalat(f);
        EXPECT_EQ(f.hibak, e.hibak) << e.nev;
        EXPECT_EQ(f.javitva, e.javitva) << e.nev;
        // Each finding here takes one line below the four of the heading; the health contribution
        // case has two findings and ends at 6.
        EXPECT_EQ(f.sor, 4 + e.hibak) << e.nev;
        if (!e.sor.empty()) EXPECT_EQ(tartalmazo(sorok, "    " + e.sor), 1) << e.nev;
    }
}

TEST_F(HibaEll, RowsOfUnusableCodesAndMismatchedAllowancesAreReported) {
    BJtype bj = szamfejtes(1);
    // The computation names allowance 4403, while the row added below carries 4402; this
    // difference is the "jogcím hibás számfejtés" finding.
    bj.SzocKedvKod = 4403;
    ev.berj[3] = {bj};
    // 1221 is in the central list, so the finding on this row does not come from the list check.
    JRtype premium = sor(1, "1221", 5000);
    premium.mibol = 1;
    premium.nev.set("Prémium");
    JRtype kedv = sor(1, "4402", 10000);
    kedv.nev.set("Régi kedvezmény");
    ev.berd[3] = {premium,
                  sor(1, "1156", 100),
                  sor(1, "7777", 100),  // in no central entry
                  sor(1, "6201", 100),
                  sor(1, "6305", 100),  // exempt: 630...
                  sor(1, "6200", 100),  // exempt: 6200...
                  sor(1, "44030", 0),   // an allowance row without amounts
                  sor(2, "9999", 100),  // another computation's row
                  kedv};
    ev.hmid[3] = {munkaido(1)};
    ev.iras();
    const std::string berj = readFile(Y("BERJ03.DTA"));
    EllenorzesFutas f;
    const auto sorok = vizsgalat(f, true);
    // The sum is 1221 once, 1156 twice, 7777 once and 4402 twice: for the mismatch and for the
    // list. That makes 1 + 2 + 1 + 2 = 6.
    EXPECT_EQ(f.hibak, 6);  // 4402 is also missing from the central list
    EXPECT_EQ(f.javitva, 0);
    EXPECT_EQ(tartalmazo(sorok, " jogcím hibás számfejtés. Számfejtse újra!"), 1);
    EXPECT_EQ(tartalmazo(sorok, "Jogcím: 1221     Prémium"), 1);
    EXPECT_EQ(tartalmazo(sorok, "Jogcím: 1156    "), 2);  // unusable, and not in the list
    EXPECT_EQ(tartalmazo(sorok, "Jogcím: 7777     "), 1);
    EXPECT_EQ(tartalmazo(sorok, "6201"), 0);
    EXPECT_EQ(tartalmazo(sorok, "630"), 0);
    // The repair box is on, but these findings can only be reported, so the file must stay the
    // same byte for byte.
    EXPECT_EQ(readFile(Y("BERJ03.DTA")), berj);
    // The golden file is compared with the raw print file, in its own encoding and not as UTF-8.
    EXPECT_TRUE(goldenEgyezik(readFile(NyomtatFile.path()), "hibaell_sorok.txt"));
}

TEST_F(HibaEll, BenefitTotalsAreRepairedOnlyWithTheBoxInAnOpenMonth) {
    ev.berj[3] = {szamfejtes(1)};
    ev.berd[3] = {sor(1, "8503", 1000), sor(1, "85042", 1000)};
    ev.hmid[3] = {munkaido(1)};
    ev.iras();
    const std::string regi = readFile(Y("BERJ03.DTA"));
    {
        // Without the box both findings are listed with their collected values, three lines each,
        // but neither the data nor a safety copy is written.
        EllenorzesFutas f;
        const auto sorok = vizsgalat(f, false);
        EXPECT_EQ(f.hibak, 2);
        EXPECT_EQ(f.javitva, 0);
        EXPECT_EQ(tartalmazo(sorok, " Gyűjtött : "), 6);
        EXPECT_EQ(readFile(Y("BERJ03.DTA")), regi);
        EXPECT_FALSE(fileExists(Y("AUTOMENT/BERJ03.001")));
    }
    EllenorzesFutas f;
    const auto sorok = vizsgalat(f, true);
    EXPECT_EQ(f.hibak, 2);
    EXPECT_EQ(f.javitva, 2);
    // The counter goes up by one for each finding, 4 + 2 = 6, although each of them prints three
    // lines.
    EXPECT_EQ(f.sor, 6);  // two findings of three lines each
    EXPECT_EQ(tartalmazo(sorok, " Javítva  : "), 6);
    const BJtype bj = rekordokOlvasasa<BJtype>(Y("BERJ03.DTA"))[0];
    // The 8503 row keeps its amount as the base: 15 % of 1000 is 150 and 13 % is 130.
    EXPECT_EQ(bj.BerenKivAlap, 1000);
    EXPECT_EQ(bj.BerenKivSZJA, 150);
    EXPECT_EQ(bj.BerenKivSzocho, 130);
    // The 85042 row is raised by 18 % first: 1000 gives 1180, of which 15 % is 177 and 13 % is
    // 153.4, stored as 153.
    EXPECT_EQ(bj.EgyesMeghatAlap, 1180);
    EXPECT_EQ(bj.EgyesMeghatSZJA, 177);
    EXPECT_EQ(bj.EgyesMeghatSzocho, 153);
    // The copy holds the file as it was before the first repair of the run.
    EXPECT_EQ(readFile(Y("AUTOMENT/BERJ03.001")), regi);
    EXPECT_TRUE(goldenEgyezik(readFile(NyomtatFile.path()), "hibaell_juttatasok.txt"));
}

TEST_F(HibaEll, AKivaMonthCollectsNoSocialTaxAndTheKivaPartStaysOutOfTheBase) {
    BJtype bj = szamfejtes(1);
    bj.BerenKivAlap = 1000;  // with KIVAcB 200 the base matches the rows' 1 200
    bj.KIVAcB = 200;
    bj.BerenKivSZJA = 180;
    bj.BerenKivSzocho = 156;
    ev.berj[3] = {bj};
    // The two rows add up to 1200, and 15 % of that is the stored 180. So only the social tax of
    // 156, which is 13 % of 1200, can be a finding.
    ev.berd[3] = {sor(1, "8503", 700), sor(1, "85031", 500)};
    ev.hmid[3] = {munkaido(1)};
    ev.iras();
    // The KIVA period starts before March and has no end date, so it covers the whole month and no
    // question is needed.
    CONFIGrek.adomod = 1;
    CONFIGrek.kivakezd.set("2025.01.01");
    CONFIGrek.kivavege.set(URES_DATUM);
    EllenorzesFutas f;
    const auto sorok = vizsgalat(f, true);
    EXPECT_EQ(f.hibak, 1);
    EXPECT_EQ(tartalmazo(sorok, " BK. szocadó:      156 Javítva  :        0"), 1);
    const BJtype uj = rekordokOlvasasa<BJtype>(Y("BERJ03.DTA"))[0];
    EXPECT_EQ(uj.BerenKivAlap, 1000);
    EXPECT_EQ(uj.BerenKivSZJA, 180);
    EXPECT_EQ(uj.BerenKivSzocho, 0);

    // A KIVA period that begins inside the month is asked, once per computation.
    CONFIGrek.kivakezd.set("2025.03.15");
    ui->expectAsk("Ebben a hónapban vált a KIVA", false);
    EllenorzesFutas g;
    vizsgalat(g, false);
    EXPECT_EQ(g.hibak, 1);  // not KIVA: 13 % of 1 200 expected, 0 stored
}

TEST_F(HibaEll, RoundingBindingAndPublicBurdenAreRepairedWithTheBoxOrNot) {
    BJtype rendes = szamfejtes(1);
    // The fraction is rounded off in the file, but this is neither printed as a finding nor
    // counted; the two counted ones are the binding and the public burden.
    rendes.SzocAdo = 52000.4;
    BJtype efo = szamfejtes(2);
    efo.efjell = 3;
    efo.efkezd.set("05");
    efo.efvege.set("07");
    ev.berj[3] = {rendes, efo};
    // Ordinal 0 marks both records as free. The first gets ordinal 1, that of the ordinary
    // computation, and the second keeps its 0.
    HMItype szabad = munkaido(0);
    HMItype masik = munkaido(0);  // only the first free record is bound
    masik.JVMssz = 2;
    ev.hmid[3] = {szabad, masik};
    ev.iras();
    // The contents before the run are kept in memory, to be compared with the safety copies
    // afterwards.
    const std::string regiBerj = readFile(Y("BERJ03.DTA"));
    const std::string regiHmid = readFile(Y("HMID03.DTA"));
    EllenorzesFutas f;
    const auto sorok = vizsgalat(f, false);
    EXPECT_EQ(f.hibak, 2);
    EXPECT_EQ(f.javitva, 2);
    const auto berj = rekordokOlvasasa<BJtype>(Y("BERJ03.DTA"));
    EXPECT_EQ(berj[0].SzocAdo, 52000);
    // From the 5th to the 7th are three days, at 4400 a day for this kind: 13200. It is repaired
    // even though the box is off.
    EXPECT_EQ(berj[1].kozteher, 13200);
    const auto hmid = rekordokOlvasasa<HMItype>(Y("HMID03.DTA"));
    EXPECT_EQ(hmid[0].hanyadik, 1);
    EXPECT_EQ(hmid[1].hanyadik, 0);
    EXPECT_EQ(tartalmazo(sorok, " Havi munkaidő adat tárolás javítva"), 1);
    EXPECT_EQ(
        tartalmazo(sorok, "    Minta Anna" + std::string(21, ' ') + "EFO 03.05 - 03.07 (3 nap)" +
                              std::string(5, ' ') + " Közteher mértéke javítva (13200 Ft)"),
        1);
    EXPECT_EQ(readFile(Y("AUTOMENT/BERJ03.001")), regiBerj);
    EXPECT_EQ(readFile(Y("AUTOMENT/HMID03.001")), regiHmid);
    EXPECT_FALSE(fileExists(Y("AUTOMENT/BERJ03.002")));  // one copy per run
}

TEST_F(HibaEll, AClosedMonthIsReportedButNeverWritten) {
    BJtype rendes = szamfejtes(1);
    rendes.SzocAdo = 52000.4;
    // The closing date on both computations is what turns the repairs of the previous test into
    // mere reports.
    rendes.zdatum.set("2025.04.01");
    BJtype efo = szamfejtes(2);
    efo.efjell = 3;
    efo.efkezd.set("05");
    efo.efvege.set("07");
    efo.zdatum.set("2025.04.01");
    ev.berj[3] = {rendes, efo};
    ev.berd[3] = {sor(1, "8503", 1000)};
    ev.hmid[3] = {munkaido(0)};
    ev.iras();
    // Taken after the data is written, so it covers all the month files and would also show a
    // safety copy made by the run.
    const auto elotte = kep();
    ui->expectMessage("nem lettek javítva");
    const auto e = futas(true);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.bezar);
    // One for the benefit totals, which take three lines, one for the missing working time and one
    // for the public burden. The fraction in SzocAdo stays as well, without being counted.
    EXPECT_EQ(e.hibak, 3);
    EXPECT_EQ(e.javitva, 0);
    EXPECT_EQ(kep(), elotte);
    const auto sorok = nyomtatottSorok();
    EXPECT_EQ(tartalmazo(sorok, " Gyűjtött : "), 3);
    EXPECT_EQ(tartalmazo(sorok, " Havi munkaidő adat hiányzik!"), 1);
    // In a closed month the wording is "hibás", not "javítva", though the expected amount is still
    // worked out and shown.
    EXPECT_EQ(tartalmazo(sorok, " Közteher mértéke hibás (13200 Ft)"), 1);
    EXPECT_EQ(elonezetek, 1);
}

TEST_F(HibaEll, AFailedSafetyCopyEndsTheRunBeforeAnythingChanges) {
    BJtype rendes = szamfejtes(1);
    rendes.SzocAdo = 52000.4;
    ev.berj[3] = {rendes};
    ev.berd[3] = {};
    ev.hmid[3] = {munkaido(1)};
    ev.iras();
    // A folder that already has the name of the safety copy makes the copying fail, which must
    // stop the run before the fraction in BERJ03 is rounded.
    makeFolders(Y("AUTOMENT/BERJ03.001"));
    const auto elotte = kep();
    EXPECT_THROW(futas(false), IOError);
    EXPECT_EQ(kep(), elotte);
    // The exception must not leave the print job open, or the next one would start with a file
    // still in use.
    EXPECT_FALSE(NyomtatFile.isOpen());
}

TEST_F(HibaEll, TitleFooterAndPageBreaks) {
    ev.berj[3] = {szamfejtes(1), szamfejtes(2), szamfejtes(3)};
    ev.hmid[3] = {munkaido(0)};  // binds the first; the other two stay missing
    ev.iras();
    EllenorzesFutas f;
    const auto sorok = vizsgalat(f, false, true);
    EXPECT_EQ(tartalmazo(sorok,
                         "    Hiba ellenőrző lista              Dátum: 2025.04.10 Hónap:  3 "
                         "Oldal:  1"),
              1);
    // A repaired finding counts in both numbers: three were found, one was repaired by binding the
    // free record, and two remain.
    EXPECT_EQ(tartalmazo(sorok, "    Talált hibák:  3 Javítva:  1 Nem sikerült javítani:  2"), 1);
    EXPECT_TRUE(goldenEgyezik(readFile(NyomtatFile.path()), "hibaell_lap.txt"));

    // 56 x 11 / 9 lines: 64 one-finding computations fit, the 65th ends the page.
    for (int db : {64, 65, 66}) {
        ev.berj[3].clear();
        for (int h = 1; h <= db; ++h) ev.berj[3].push_back(szamfejtes(h));
        // With no working-time records at all, each computation gives exactly one finding of one
        // line, which makes the line count predictable.
        ev.hmid[3].clear();
        ev.iras();
        EllenorzesFutas g;
        const auto lapok = vizsgalat(g);
        EXPECT_EQ(tartalmazo(lapok, "Talált hibák:"), db >= 65 ? 1 : 0) << db;
        EXPECT_EQ(tartalmazo(lapok, "Oldal:  2"), db == 66 ? 1 : 0) << db;
        // 56 x 11 / 9 is 68 in whole numbers. 64 findings and the four heading lines reach 68; the
        // 65th goes past it, prints the footer and resets the counter to 0. The 66th opens the
        // second page: 4 + 1 = 5.
        EXPECT_EQ(g.sor, db == 64 ? 68 : db == 65 ? 0 : 5) << db;
    }
}

TEST_F(HibaEll, NothingFoundPassesWithoutAPreview) {
    ev.berj[3] = {szamfejtes(1)};
    ev.hmid[3] = {munkaido(1)};
    ev.iras();
    ui->expectMessage("Adatok rendben.");
    const auto e = futas(false);
    EXPECT_TRUE(e.ok);
    EXPECT_TRUE(e.bezar);
    EXPECT_EQ(elonezetek, 0);

    // A month preset by the caller: a passing run of another month is no verdict.
    ui->expectMessage("Adatok rendben.");
    // The run covers month 3 while the caller preset 4, so `ok` is false although the data is in
    // order. A preset of 0, as in the first run, sets no such condition.
    EXPECT_FALSE(futas(false, 4).ok);
    ui->expectMessage("Adatok rendben.");
    EXPECT_TRUE(futas(false, 3).ok);
}

// Side files of creations halfway: those of ended processes of this machine
// go, the others are listed without failing the check.
TEST_F(HibaEll, LeftOverSideFilesAreListedWithoutAFinding) {
    ev.berj[3] = {szamfejtes(1)};
    ev.hmid[3] = {munkaido(1)};
    ev.iras();
    // The child ends at once and is waited for, so its id belongs to a process that no longer
    // runs.
    pid_t vege = gyerekben([] {});
    ASSERT_TRUE(bevar(vege));
    // This local variable hides the function Y for the rest of the test, so the paths below are
    // joined by hand.
    const std::string Y = szintKonyvtar(Szint::Y);
    // The name carries the process id and this machine's name, so the run can tell that the
    // creator has ended; this is the only one of the three it deletes.
    const std::string sajat =
        pathJoin({Y, "DOLGADAT.DTA." + std::to_string(vege) + "@" + gepNevResz() + ".uj"});
    const std::string masik =
        pathJoin({Y, "JOGVISZ.DTA." + std::to_string(vege) + "@masik-gep.uj"});
    // This form of the name has no machine part, so the id alone does not tell where the process
    // ran and the file is kept.
    const std::string regi = pathJoin({MunkaKonyvtar, "ULST.DTA." + std::to_string(vege) + ".uj"});
    for (const std::string& f : {sajat, masik, regi}) writeFile(f, "x");
    ui->expectMessage("Adatok rendben.");
    const auto e = futas(false);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.hibak, 0);
    // The preview opens because the list has lines to show, even though the check passes with no
    // finding.
    EXPECT_EQ(elonezetek, 1);
    EXPECT_FALSE(fileExists(sajat));
    const auto sorok = nyomtatottSorok();
    EXPECT_EQ(tartalmazo(sorok, "    Félbemaradt fájllétrehozás maradéka: " + masik +
                                    " (a(z) masik-gep gép folyamatáé), nem töröltem"),
              1);
    EXPECT_EQ(tartalmazo(sorok, "    Félbemaradt fájllétrehozás maradéka: " + regi +
                                    " (a régi névből nem tudható, melyik gépé), nem töröltem"),
              1);
    EXPECT_EQ(tartalmazo(sorok, "Félbemaradt"), 2);
    EXPECT_TRUE(fileExists(masik));
    EXPECT_TRUE(fileExists(regi));
}

TEST_F(HibaEll, AValidityDateLineAloneFailsTheRunWithTheBoxOrNot) {
    // The work data is valid only from April, so the March computation that uses it falls outside
    // the period.
    ev.munkaadatok[0].ErvKezd.set("2025.04.01");
    ev.munkaadatok[0].ErvVege.set("2025.12.31");
    // The second computation refers to work data 7, which does not exist. Both have their
    // working-time record, so the run finds nothing but the two validity errors.
    ev.berj[3] = {szamfejtes(1), berjRekord(1, 1, 7, 2)};
    ev.hmid[3] = {munkaido(1), hmiHonap(1, 1, 7, 2, 3)};
    ev.iras();
    // Validity errors are not repaired in either state of the box, so both rounds expect the same
    // message, counts and lines.
    for (bool doboz : {false, true}) {
        ui->expectMessage(
            "A következőkben megjelenített hibákat találtam, de ezek nem lettek javítva! Javaslom, "
            "hogy futtassa újra az ellenőrzést, de az \"automatikus javítás\" bejelölésével!");
        const int elotte = elonezetek;
        // The relationship unticked: the validity pass still covers every computation.
        hibaell::FutasParameterek p;
        p.honap = 3;
        p.automatikus = doboz;
        p.sorok = hibaell::ListaBetoltes(3);
        p.jelolt.assign(p.sorok.size(), false);
        const auto e = hibaell::EllenorzesGombClick(p);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.hibak, 2);
        EXPECT_EQ(elonezetek, elotte + 1);
        const auto sorok = nyomtatottSorok();
        EXPECT_EQ(tartalmazo(sorok, "    Minta Anna" + std::string(20, ' ') +
                                        " Hibás érv. dátum beállítás: JV=1 M.idő adat: "
                                        "1 2025.04.01-2025.12.31"),
                  1);
        EXPECT_EQ(tartalmazo(sorok, "    (1)Minta Anna" + std::string(20, ' ') +
                                        " Nincs jogviszony kiegészítő adat: JV=1 M.idő adat: 7"),
                  1);
    }
}

TEST_F(HibaEll, DuplicateBankAccountsAreKeptAsideAndRemoved) {
    ev.berj[3] = {szamfejtes(1)};
    ev.hmid[3] = {munkaido(1)};
    // Accounts count as duplicates when they are wholly alike: `b` differs from `a` only in its
    // share and must stay, while the second `a` goes.
    DBtype a{};
    a.ssz = 1;
    a.szla.set("11700000-12345678-00000000");
    a.kezd.set("2025.01.01");
    a.vege.set(URES_DATUM);
    a.fixft = 0;
    a.szaz = 100;
    DBtype b = a;
    b.szaz = 50;
    ev.bankszamlak = {a, b, a};
    ev.iras();
    // One record is already in the backup file, to show that the run adds to it and does not
    // replace it.
    rekordokIrasa(Y("BANKMENT.BAK"), std::vector<DBtype>{b});
    ui->expectMessage("A hibák javítása megtörtént!");
    const auto e = futas(true);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.hibak, 1);
    EXPECT_EQ(e.javitva, 1);
    EXPECT_EQ(elonezetek, 1);
    const auto marad = rekordokOlvasasa<DBtype>(Y("DOLGBANK.DTA"));
    ASSERT_EQ(marad.size(), 2u);
    EXPECT_EQ(marad[1].szaz, 50);
    // The one earlier record and the three accounts before the removal make four; the whole list
    // is kept, not just the duplicate.
    EXPECT_EQ(rekordokOlvasasa<DBtype>(Y("BANKMENT.BAK")).size(), 4u);

    // A failed rewrite leaves the accounts as they were.
    rekordokIrasa(Y("DOLGBANK.DTA"), std::vector<DBtype>{a, a});
    const std::string regi = readFile(Y("DOLGBANK.DTA"));
    // A folder under the name of the side file blocks the writing of the new list. The accounts
    // are replaced only after that file is complete, so the old ones remain.
    makeFolders(Y("DOLGBANK.DTA.uj"));
    EXPECT_THROW(futas(true), IOError);
    EXPECT_EQ(readFile(Y("DOLGBANK.DTA")), regi);
}

TEST_F(HibaEll, TheListShowsEveryRelationshipAndTheProposedMonth) {
    // Person 9 has a relationship but no worker record; this gives a message, yet the row must
    // still be in the list.
    ev.jogviszonyok.push_back(jogviszonyRekord(9, 1, 1, "2025.01.01"));
    ev.iras();
    ui->expectMessage(
        "Súlyos hiba! Nem találom a dolgozó alap adatait (SSz: 9)! Hívja az "
        "ügyfélszolgálatot!");
    const auto sorok = hibaell::ListaBetoltes(3);
    ASSERT_EQ(sorok.size(), 2u);
    // The row ends with its position in brackets, counted from 0, after fixed columns for the
    // number, name, job and workplace.
    EXPECT_EQ(sorok[0], "    1 Minta Anna" + std::string(16, ' ') + "Könyvelő" +
                            std::string(13, ' ') + "1111 Budapest Központ" + std::string(24, ' ') +
                            "   [0]");
    EXPECT_EQ(sorok[1].substr(0, 7), "    9  ");
    EXPECT_EQ(sorok[1].substr(sorok[1].size() - 6), "   [1]");

    struct Eset {
        const char* mai;
        int elore;
        int javasolt;
    } esetek[] = {
        {"2025.01.20", -1, 1}, {"2025.03.05", -1, 2}, {"2025.03.05", 0, 2}, {"2025.03.05", 7, 7}};
    for (const Eset& e : esetek) {
        MaiDatum = e.mai;
        EXPECT_EQ(hibaell::AktivalasiHonap(e.elore), e.javasolt) << e.mai << " " << e.elore;
    }
}

TEST_F(HibaEll, MonthZeroCreatesEmptyMonthFiles) {
    ev.iras();
    ui->expectMessage("Adatok rendben.");
    // Month 0 has no files at the start; the run makes all three empty, finds no computation in
    // them and passes.
    EXPECT_TRUE(futas(false, 0, 0).ok);
    for (const char* f : {"BERJ00.DTA", "BERD00.DTA", "HMID00.DTA"}) {
        EXPECT_TRUE(fileExists(Y(f))) << f;
        EXPECT_EQ(readFile(Y(f)), "") << f;
    }
}

}  // namespace
}  // namespace lbx::test
