// The NYENYI sheet inside a print job begun by the caller: the whole sheet of
// a full year against a golden file, the insured period and the proportional
// service days over a table of cases, the sole trader's sheet, the periods
// without pay breaking the page, the messages of the day count; and the
// NY29 / NY30 declaration of the same employee and company.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "reports/documents/Dokumentumok.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Prints the sheet for invented employees and searches the resulting bytes for expected lines.
// SetUp fills the global company records and the first employee; a test then adds monthly results,
// coded days or fund memberships to ev and penztarak, and calls nyenyi(). That method writes
// everything to disk, copies the chosen person's records into the globals JVrek, DRrek and JVMrek,
// runs the print job and returns its text. The last two tests call the declaration and the day
// count directly, so they set up the globals they need themselves.
NYPtype penztar(Integer ssz, Integer jelleg, const std::string& kezd, const std::string& vege) {
    NYPtype r{};
    r.ssz = ssz;
    r.jelleg = jelleg;
    r.kod.set("0101");
    r.nev.set("Minta Nyugdíjpénztár");
    r.kezd.setRaw(kezd);
    r.vege.setRaw(vege);
    return r;
}

class NYENYIteszt : public RiportTeszt {
  protected:
    // Memberships that nyenyi() writes out at each call; a test that leaves this empty prints with
    // no fund records.
    std::vector<NYPtype> penztarak;

    void SetUp() override {
        RiportTeszt::SetUp();
        ZorqYnullazas(ZorqYrek);
        ZorqYrek.nev.set("Minta Kft.");
        ZorqYrek.irsz.set("1111");
        ZorqYrek.varos.set("Budapest");
        ZorqYrek.cim.set("Fő utca 1.");
        ZorqYrek.adosz.set("12345678-2-41");
        ABEVCONFrek.torzs_sz.set("12345678");
        ABEVCONFrek.adoszam.set("12345678-2-41");
        // With these two settings the sheet prints IGEN for the TB line and NEM for the Családtám
        // line.
        CONFIGrek.kifizetohely = 1;
        CONFIGrek.kifmod = 1;
        adatok();
    }
    // The personal and work data the sheet prints, on employee 1.
    void adatok() {
        // Changes the first records of ev in place, so it must be called again whenever ev is
        // replaced.
        DRtype& d = ev.dolgozok[0];
        d.neme = 2;
        d.tajszam.set("123456788");
        d.szulido.setRaw("1980.05.06");
        d.szulhely.set("Győr");
        d.vez_nev3.set("Nagy");
        d.ker_nev3.set("Anna");
        d.avez_nev.set("Kovács");
        d.aker_nev.set("Mária");
        JVMtype& m = ev.munkaadatok[0];
        m.FEOR.set("  4121");
        m.MKor.set("Bérszámfejtő");
        m.mido = 1;
        m.Hora = 40;
    }
    // Results of months 1..utolso paying `brutto`, with the contributions.
    void eredmenyek(Integer ssz, int utolso, double brutto) {
        // With utolso 0 the loop writes nothing, which is how a year without payroll is made.
        for (int h = 1; h <= utolso; ++h) {
            // The reference points to the stored result, so the lines below fill it in place. For
            // 400,000 the contribution is 74,000 and the tax 52,000, or 51,000 after the 1,000
            // relief.
            BJtype& b = ev.eredmeny(h, ssz, brutto);
            b.TBalapUj = brutto;
            b.TBjarUj = brutto * 0.185;
            b.SzocAlap = brutto;
            b.SzocAdo = brutto * 0.13;
            b.SzocKedv = 1000;
            b.nyugdd = 0;
        }
    }
    // The selector's job for one relationship, portrait.
    std::string nyenyi(Integer ssz) {
        gyujtesElott();
        // The fund list belongs to the fixture and not to ev, so it is written separately,
        // straight into the year's read copy.
        rekordokIrasa(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}), penztarak);
        RiportFutas futas;
        // The sheet function receives only the date, so these globals decide whose sheet is
        // printed. Without a match a global keeps its earlier record, so ssz must exist in all
        // three lists.
        for (const JVtype& jv : ev.jogviszonyok)
            if (jv.ssz == ssz) JVrek = jv;
        for (const DRtype& dr : ev.dolgozok)
            if (dr.ssz == ssz) DRrek = dr;
        for (const JVMtype& m : ev.munkaadatok)
            if (m.ssz == ssz) JVMrek = m;
        NYENYIlapNyomtatas("2025.06.10");
        // The job has to be finished before its output is read.
        futas.vege();
        return nyomtatas();
    }
};

TEST_F(NYENYIteszt, WholeYearSheet) {
    // Twelve months give an income of 4,800,000, contributions of 888,000 and a tax of 612,000.
    // June's bonus of 100,000 is taken out of the income, leaving 4,700,000, and March's item of
    // 5,000 raises the contribution paid to 893,000.
    eredmenyek(1, 12, 400000);
    ev.sor(6, 1, "1153", 100000);
    ev.sor(3, 1, "214", 5000);
    // If this item were counted, the bonus cell would show 155,555 and not 100,000.
    ev.sor(7, 1, "1153", 55555, 2);  // a storing that did not finish: no result
    HMItype h = hmiHonap(1, 1, 1, 1, 4);
    // Days 7 to 9 get code 3, which the sheet prints as one period of unpaid leave.
    napKod(h, 7, 9, 3);
    ev.hmid[4] = {h};
    penztarak = {penztar(1, 1, "2020.01.01", URES_DATUM), penztar(1, 0, "2020.01.01", URES_DATUM)};
    const std::string k = nyenyi(1);
    EXPECT_TRUE(goldenEgyezik(k, "nyenyi_egesz_ev.txt"));
    for (const char* sor :
         {"  Folyószámlaszám       : 12345678\r\n", "  TB kifizetőhely       : IGEN\r\n",
          "  Családtám.kifiz.hely  : NEM\r\n",
          "  Biztosításban töltött idő: 2025.01.01 - 2025.12.31 Naptári napok: 365 nap\r\n",
          "  Magánnyugdíjpénztár: 0101 Minta Nyugdíjpénztár\r\n",
          "  Munkakör, foglalkozás    FEOR     Megnevezése\r\n",
          "  2025.01.01 - 2025.12.31  4121     Bérszámfejtő\r\n",
          "  Munkaidő 2025.01.01-2025.12.31 Heti 40.00 óra, teljes munkaidő\r\n"})
        EXPECT_NE(k.find(fromUtf8(sor)), std::string::npos) << sor;
    // A full year with pay above the minimum needs no proportional line.
    EXPECT_EQ(k.find(fromUtf8("Arányos szolgálati idő")), std::string::npos);
    // The bonus moves from the income to its own cell; the paid items join
    // the contribution paid.
    EXPECT_NE(k.find(fromUtf8("\x14    4'700'000 \x14     100'000 \x14   888'000 \x14   893'000 "
                              "\x14    4'800'000 \x14     612'000 \x14")),
              std::string::npos);
    EXPECT_NE(k.find(fromUtf8("  2025.04.07 - 2025.04.09 Fizetés nélküli szabadság")),
              std::string::npos);
    EXPECT_EQ(k.substr(k.size() - 5), "__\r\n\x0c");
}

TEST_F(NYENYIteszt, InsuredPeriodAndProportionalDays) {
    struct Eset {
        const char* nev;
        const char* kilep;
        int utolso;  // last month with a result
        double brutto;
        bool betegseg;  // sick days in February
        const char* idoszak;
        int aranyos;  // -1: no line
    };
    // A result later than the exit does not lengthen the period: it ends on June 15, after 166
    // days. Without an exit the last paid month closes it, so October gives 304. Pay of 145,400
    // makes 1,744,800 a year against a minimum of 3,489,600, half of 365 days, cut to 182; five
    // sick days raise that to 187. With no payroll the period is still the whole year, but the
    // proportional days are 0.
    const Eset esetek[] = {
        {"whole year", URES_DATUM, 12, 400000, false, "2025.01.01 - 2025.12.31 Naptári napok: 365",
         -1},
        {"exit with a later result", "2025.06.15", 7, 400000, false,
         "2025.01.01 - 2025.06.15 Naptári napok: 166", 166},
        {"last result in October", URES_DATUM, 10, 400000, false,
         "2025.01.01 - 2025.10.31 Naptári napok: 304", 304},
        {"half the minimum wage", URES_DATUM, 12, 145400, false,
         "2025.01.01 - 2025.12.31 Naptári napok: 365", 182},
        {"half the minimum wage and sick days", URES_DATUM, 12, 145400, true,
         "2025.01.01 - 2025.12.31 Naptári napok: 365", 187},
        {"no payroll", URES_DATUM, 0, 0, false, "2025.01.01 - 2025.12.31 Naptári napok: 365", 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Results, exit date and coded days would carry over from the case before, so each case
        // starts from a fresh sample year and fills the personal data again.
        ev = RiportEv::minta();
        adatok();
        ev.jogviszonyok[0].kilep.setRaw(e.kilep);
        eredmenyek(1, e.utolso, e.brutto);
        if (e.betegseg) {
            HMItype h = hmiHonap(1, 1, 1, 1, 2);
            // Days 3 to 5 and 10 to 11 under two different codes, five days together, all of which
            // count as extra days.
            napKod(h, 3, 5, 6);
            napKod(h, 10, 11, 12);
            ev.hmid[2] = {h};
        }
        const std::string k = nyenyi(1);
        EXPECT_NE(
            k.find(fromUtf8("  Biztosításban töltött idő: " + std::string(e.idoszak) + " nap\r\n")),
            std::string::npos);
        const std::string aranyos = fromUtf8("  Arányos szolgálati idő   : ");
        // The whole year case expects the line to be absent, which is different from a line saying
        // 0.
        if (e.aranyos < 0)
            EXPECT_EQ(k.find(aranyos), std::string::npos);
        else
            EXPECT_NE(k.find(aranyos + std::to_string(e.aranyos) + " nap\r\n"), std::string::npos);
    }
}

TEST_F(NYENYIteszt, PensionFundOfAnActiveMemberAndOfALeaver) {
    // The first membership ended before 2025, so the second one is printed, its open end shown as
    // a blank date.
    penztarak = {penztar(1, 0, "2020.01.01", "2024.12.31"),
                 penztar(1, 0, "2025.02.01", URES_DATUM)};
    std::string k = nyenyi(1);
    EXPECT_NE(k.find(fromUtf8("  Magánnyugdíjpénztár: 0101 Minta Nyugdíjpénztár\r\n"
                              "  Tagsági viszony    : 2025.02.01-    .  .  \r\n")),
              std::string::npos);
    // This membership starts in August, after the exit on June 30, so the sheet shows dashes
    // although a fund record exists.
    penztarak = {penztar(1, 0, "2025.08.01", URES_DATUM)};
    ev.jogviszonyok[0].kilep.setRaw("2025.06.30");
    k = nyenyi(1);
    EXPECT_NE(k.find(fromUtf8("  Magánnyugdíjpénztár: ----\r\n  Tagsági viszony    : ----\r\n")),
              std::string::npos);
}

TEST_F(NYENYIteszt, SoleTraderSheetSaysTEAORAndHasNoProportionalLine) {
    // 100,000 a month is below the minimum, so an employee would get a proportional line here; its
    // absence comes from the kind of relationship.
    eredmenyek(3, 12, 100000);
    const std::string k = nyenyi(3);
    EXPECT_NE(k.find(fromUtf8("  Munkakör, foglalkozás    TEÁOR    Megnevezése\r\n")),
              std::string::npos);
    EXPECT_EQ(k.find(fromUtf8("Arányos szolgálati idő")), std::string::npos);
}

TEST_F(NYENYIteszt, PeriodLinesBreakThePageWithTheShortHead) {
    ev.lapBeallitas(40);
    eredmenyek(1, 12, 400000);
    // Three separate periods give three lines, the last of which no longer fits on the first page
    // with this page setting.
    for (int h : {2, 5, 9}) {
        HMItype r = hmiHonap(1, 1, 1, 1, h);
        napKod(r, 10, 12, h == 5 ? 7 : 3);
        ev.hmid[h] = {r};
    }
    const std::string k = nyenyi(1);
    // One form feed is the page break and the other ends the job. The test stops here on another
    // count, because the cut below relies on the first of them being the break.
    ASSERT_EQ(elofordulas(k, "\x0c"), 2u);
    const std::string masodik = k.substr(k.find('\x0c') + 1);
    // The short head must be followed at once by the September period, with no other line between
    // them.
    EXPECT_EQ(masodik.find(fromUtf8("\x08                NYENYI 2025\x09\r\n\r\n"
                                    "  Foglalkoztató neve    : Minta Kft.\r\n"
                                    "  Foglalkoztató címe    : Fő utca 1.\r\n"
                                    "  Név                   : " +
                                    JobbraTolt("Kiss Anna", 40) +
                                    "\r\n"
                                    "  Adóazonosító          : 8410000001 TAJ: 123456788\r\n"
                                    "  2025.09.10 - 2025.09.12 Fizetés nélküli szabadság")) !=
                  std::string::npos,
              true);
    EXPECT_NE(k.find("2025.05.10 - 2025.05.12 "), std::string::npos);
    // The May period still stands before the break, so only September moves over.
    EXPECT_LT(k.find("2025.05.10 - 2025.05.12 "), k.find('\x0c'));
}

TEST_F(NYENYIteszt, NY29DeclarationOfTheYear) {
    // A copy, so the change of name does not reach ev. The other fields come from adatok() and
    // SetUp, and nothing is written to disk for this print.
    DRrek = ev.dolgozok[0];
    DRrek.vez_nev3.set("Nagy ");
    {
        RiportFutas futas;
        NY29("2025.06.10");
        futas.vege();
    }
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "ny29.txt"));
    for (const char* t : {"a 2553-as  bevallást", "2026. március 20-áig", "2031.XII.31-éig",
                          "     születési neve :  Nagy Anna\r\n", "adókedvezmmény", "mukáltatói",
                          "\x07\x01                                        25NY29*\r\n",
                          "\x07\x01                                        25NY30*\x02\r\n"})
        EXPECT_NE(k.find(fromUtf8(t)), std::string::npos) << t;
    EXPECT_EQ(k.substr(k.size() - 2), "\x07\x0c");
    EXPECT_EQ(k.find("2025.06.10"), std::string::npos);
}

TEST_F(NYENYIteszt, DayCountMessages) {
    // nyenyi() is not used here, so the year, its read copy and the two global records have to be
    // prepared by hand before the day count is called.
    iras();
    ev.masolatIras();
    JVrek = ev.jogviszonyok[0];
    DRrek = ev.dolgozok[0];
    // The start lies in the year before EvSzam, so the range is refused with a message naming the
    // employee, and the result is 0.
    ui->expectMessage("Hibás dátum: 2024.12.31-2025.12.31 Dolgozó: Kiss Anna");
    EXPECT_EQ(NYENYIaranyosNapok("2024.12.31", "2025.12.31"), 0);
    // Set only after the first call, because with this setting the count also reports its working
    // figures in a message.
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    ui->expectMessage(
        "Arányos napok (2025.01.01-2025.12.31) NYENYI: ossz min: 3489600 ossz brutto: 0 "
        "napszam: 365 plusznapok: 0 arányos napok: 0");
    // No results were stored, so the gross is 0 against a minimum of 3,489,600 and none of the 365
    // days count. Both calls return 0; only the message tells a refused range from a year without
    // income.
    EXPECT_EQ(NYENYIaranyosNapok("2025.01.01", "2025.12.31"), 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
