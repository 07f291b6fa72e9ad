// The lists of the stored payroll results and of the maintenance-obligation
// records, and the checked delete of a deduction record, on the report year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/labour/BJlista.h"
#include "reports/labour/TKlista.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Builds a payroll result with known amounts, then checks the text lines, filters and archive view
// of the result list, and the list and delete of deduction records. Records set on ev reach the
// files through iras(), and hozzafuz() then appends log records to them. A message has to be
// queued on ui before the load that raises it. The delete test compares raw file bytes, so the
// order of its deletes decides what each later step expects.
BJtype normalEredmeny() {
    BJtype b = berjRekord(1, 1, 1, 1);
    b.ervkezd.set("2025.03.01");
    b.brutto = 300000;
    b.ledolgoz = 250000;
    b.szjam = 45000;
    b.szjak = 1000;
    b.szjakem = 500;
    b.szjakek = 500;
    b.rogzido.set("2025.03.05 10:00:00");
    b.rogzito = 7;
    return b;
}

class TaroltListak : public RiportTeszt {};

TEST_F(TaroltListak, ResultLinesOfBothLayouts) {
    const BJtype n = normalEredmeny();
    // The name is passed with a leading space and printed without it: here and in the line of Nagy
    // Béla one space follows the month 03.
    EXPECT_EQ(BJlistaSor(n, " Kiss Anna", 4),
              "   1  1   1 03 Kiss Anna                       1        300'000        250'000 "
              "        45'000 2025.03.05    7 " +
                  JobbraTolt(n.PRver.get(), 10) + "    [4]");
    // With efjell set, the same record prints other fields: 10000 + 500 gives 10'500 in place of
    // the gross 300'000, efkezd and efvege give 03 - 05, and kozteher fills the last amount.
    BJtype e = n;
    e.efjell = 1;
    e.kifizj = 10000;
    e.EFOejsz = 500;
    e.kozteher = 1000;
    e.efkezd.set("03");
    e.efvege.set("05");
    EXPECT_EQ(BJlistaSor(e, "Nagy Béla", 0),
              "   1  1   1 03 Nagy Béla                  EFO  1         10'500 03 - 05        "
              "         1'000 2025.03.05    7 " +
                  JobbraTolt(n.PRver.get(), 10) + "    [0]");
}

TEST_F(TaroltListak, MonthYearArchiveAndFilters) {
    ev.eredmeny(3, 1, 1000).ervkezd.set("2025.02.01");
    ev.eredmeny(3, 2, 2000).efjell = 1;
    ev.eredmeny(3, 9, 3000);
    iras();
    hozzafuz(haviFajl(adatEvKonyvtar(EvSzam), "TBRJ", 3),
             std::vector<BJtype>{berjRekord(1, 1, 1, 1)});
    hozzafuz(haviFajl(adatEvKonyvtar(EvSzam), "TBRJ", 7),
             std::vector<BJtype>{berjRekord(3, 1, 1, 1)});

    EXPECT_TRUE(BJlistaBetoltes(false, 0, {}).sorok.empty());

    // Employee 9 has a result but no record, so it is reported and left out: three results give
    // two lines.
    ui->expectMessage("Hiba! Nem találom a(z) 9 kódú dolgozót!");
    const BJlistaEredmeny honap = BJlistaBetoltes(false, 3, {});
    ASSERT_EQ(honap.sorok.size(), 2u);
    EXPECT_EQ(honap.sorok[0].substr(0, 15), "   1  1   1 02 ");  // the month of ervkezd

    // One message covers the next four loads. The Normal filter still leaves employee 9 in, while
    // the employee boxes drop that result before its name is looked up.
    ui->expectMessage("Hiba! Nem találom a(z) 9 kódú dolgozót!");
    EXPECT_EQ(BJlistaBetoltes(false, 3, {BJfajta::Normal, "", ""}).sorok.size(), 1u);
    EXPECT_EQ(BJlistaBetoltes(false, 3, {BJfajta::Egyszerusitett, "2", "1"}).sorok.size(), 1u);
    EXPECT_TRUE(BJlistaBetoltes(false, 3, {BJfajta::Mind, "1", "2"}).sorok.empty());
    // A box that holds no number matches employee 0 only.
    EXPECT_TRUE(BJlistaBetoltes(false, 3, {BJfajta::Mind, "abc", ""}).sorok.empty());

    // Both log records are built without a month, so the 03 and 07 in the lines come from the
    // month of the log file each was read from.
    const BJlistaEredmeny torolt = BJlistaBetoltes(true, BJLISTA_EGESZ_EV, {});
    ASSERT_EQ(torolt.sorok.size(), 2u);
    EXPECT_EQ(torolt.sorok[0].substr(0, 15), "   1  1   1 03 ");
    EXPECT_EQ(torolt.sorok[1].substr(0, 15), "   3  1   1 07 ");
    EXPECT_EQ(fileNameOf(torolt.fajl), "BERJ13TOR.DTA");
    EXPECT_EQ(protokollRekordok<BJtype>(torolt.fajl, IOHiba).size(), 2u);
    EXPECT_EQ(BJtetelSzoveg(0, 2), "1/2");
    EXPECT_TRUE(ui->done());
}

// Year, case number and relationship are the same in each record, so the tests tell records apart
// by employee, month and amount.
TKMtype levonas(Integer ssz, Integer honap, double osszeg) {
    TKMtype t{};
    t.ssz = ssz;
    t.ev = 2025;
    t.honap = honap;
    t.hatsz.set("12.P.345/2024");
    t.osszeg = osszeg;
    t.jvssz = 1;
    t.hanyadik = 1;
    return t;
}

TEST_F(TaroltListak, DeductionLinesFiltersAndCheckedDelete) {
    ev.levonasok = {levonas(1, 3, 15000), levonas(42, 3, 2000), levonas(1, 4, 15000.5)};
    iras();
    EXPECT_EQ(TKMsor(ev.levonasok[0], " Kiss Anna", 0),
              "   1 Kiss Anna            2025  3 12.P.345/2024             15'000,00  1   1   [0]");
    // A box without a number and month 0 filter nothing here, unlike the result list, where such a
    // box stands for employee 0.
    const TKMlista mind = TKMlistaBetoltes("x", 0);
    ASSERT_EQ(mind.sorok.size(), 3u);
    EXPECT_EQ(mind.sorok[1].substr(0, 26), "  42                      ");  // no such employee
    EXPECT_EQ(TKMlistaBetoltes("1", 3).sorok.size(), 1u);
    EXPECT_EQ(TKtetelSzoveg(1, 3), "2/3 tétel");

    const std::string fajl = szintUtvonal(Szint::C, "TARTKOTMOZG.DTA");
    const std::string naplo = szintUtvonal(Szint::C, "TOROLTTARTKOTMOZG.DTA");
    const std::string eredeti = readFile(fajl);
    // The listed record is no longer at its place: nothing changes.
    EXPECT_EQ(TKMtorles(1, mind.rekordok[2]), TKMtorlesEredmeny::Elavult);
    // Places count from 0, so 3 is past the end of the three records. That is answered as stale
    // too, and nothing is written.
    EXPECT_EQ(TKMtorles(3, mind.rekordok[2]), TKMtorlesEredmeny::Elavult);
    EXPECT_EQ(readFile(fajl), eredeti);

    // Deleting the last record first keeps place 0 valid for the second delete. The file shrinks
    // to two records and the log receives the third byte for byte.
    EXPECT_EQ(TKMtorles(2, mind.rekordok[2]), TKMtorlesEredmeny::Torolve);
    EXPECT_EQ(readFile(fajl), eredeti.substr(0, 2 * sizeof(TKMtype)));
    EXPECT_EQ(readFile(naplo), eredeti.substr(2 * sizeof(TKMtype)));

    // What is left is the original middle record, moved to the front.
    EXPECT_EQ(TKMtorles(0, mind.rekordok[0]), TKMtorlesEredmeny::Torolve);
    EXPECT_EQ(readFile(fajl), eredeti.substr(sizeof(TKMtype), sizeof(TKMtype)));
    EXPECT_EQ(protokollRekordok<TKMtype>(naplo, IOHiba).size(), 2u);
}

}  // namespace
}  // namespace lbx::test
