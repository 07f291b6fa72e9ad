// Records whose owner is gone: the archiving (mit 2), the removal of damaged
// relationships and work data (mit 11) and the restore of missing work data
// (mit 6).
#include <gtest/gtest.h>

#include "maintenance/repair/Vegyes.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

using vegyes::RendbenGombClick;
using vegyes::Utana;
using K = std::vector<std::vector<int>>;

// Runs three repair routines through RendbenGombClick() on data files and checks what stays, what
// is moved and what is asked. Each test collects records in ev, writes them with ev.iras() and
// queues the expected dialogs on ui before the click, because the routine asks during the call.
// Afterwards the files are read back as typed records, as raw bytes or as a snapshot of the data.
// ui->done() then holds the run to the queued dialogs.
class VegyesArchiv : public JavitoTeszt {};

TEST_F(VegyesArchiv, RecordsOfAGoneEmployeeGoToTheArchivesAndClosedResultsStay) {
    ev.dolgozok = {dolgozoRekord(1), dolgozoRekord(2)};
    ev.jogviszonyok = {jogviszonyRekord(1, 1, 1, "2025.01.01"),
                       jogviszonyRekord(9, 1, 1, "2025.01.01"),
                       jogviszonyRekord(2, 1, 1, "2025.01.01")};
    // The owner of this result is gone like that of 9/1/1/1, but the zdatum set below closes it,
    // so it and its rows in BERD03 and HMID03 must stay.
    BJtype lezart = berjRekord(9, 1, 1, 2);
    lezart.zdatum.set("2025.04.02");
    ev.berj[3] = {berjRekord(1, 1, 1, 1), berjRekord(9, 1, 1, 1), lezart, berjRekord(2, 1, 1, 1)};
    ev.berd[3] = {berdSor(9, 1, 1, 1, "10000", 1), berdSor(1, 1, 1, 1, "10000", 2),
                  berdSor(9, 1, 1, 2, "10000", 3), berdSor(2, 1, 1, 1, "10000", 4),
                  berdSor(9, 1, 1, 1, "16011", 5)};
    ev.hmid[3] = {hmiHonap(1, 1, 1, 1, 3), hmiHonap(9, 1, 1, 1, 3), hmiHonap(9, 1, 1, 2, 3),
                  hmiHonap(2, 1, 1, 1, 3)};
    ev.iras();
    // Read after iras() and before the click: the run rewrites both files, and the .001 copies are
    // compared with these bytes.
    const std::string regiJV = readFile(Y("JOGVISZ.DTA"));
    const std::string regiBerj = readFile(Y("BERJ03.DTA"));

    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("Az adatok archiválása megtörtént.");
    EXPECT_EQ(RendbenGombClick(2), Utana::Bezar);

    const auto jv = rekordokOlvasasa<JVtype>(Y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 2u);
    EXPECT_EQ(jv[0].ssz, 1);
    EXPECT_EQ(jv[1].ssz, 2);
    const auto tjv = rekordokOlvasasa<JVtype>(Y("TJOGVISZ.DTA"));
    ASSERT_EQ(tjv.size(), 1u);
    EXPECT_EQ(tjv[0].ssz, 9);
    EXPECT_EQ(kulcsok(rekordokOlvasasa<BJtype>(Y("BERJ03.DTA"))),
              (K{{1, 1, 1, 1}, {9, 1, 1, 2}, {2, 1, 1, 1}}));
    EXPECT_EQ(kulcsok(rekordokOlvasasa<BJtype>(Y("TBRJ03.DTA"))), (K{{9, 1, 1, 1}}));
    EXPECT_EQ(kulcsok(rekordokOlvasasa<JRtype>(Y("BERD03.DTA"))),
              (K{{1, 1, 1, 1}, {9, 1, 1, 2}, {2, 1, 1, 1}}));
    const auto tberd = rekordokOlvasasa<JRtype>(Y("TBRD03.DTA"));
    ASSERT_EQ(tberd.size(), 2u);
    // The row values 1 to 5 serve as marks. Rows 1 and 5 belong to 9/1/1/1 and add up to 6; rows 2
    // and 4 give 6 too, but the kept keys checked above rule them out.
    EXPECT_EQ(tberd[0].sz_ert + tberd[1].sz_ert, 6);
    EXPECT_EQ(kulcsok(rekordokOlvasasa<HMItype>(Y("HMID03.DTA"))),
              (K{{1, 1, 1, 1}, {9, 1, 1, 2}, {2, 1, 1, 1}}));
    EXPECT_EQ(kulcsok(rekordokOlvasasa<HMItype>(Y("THMI03.DTA"))), (K{{9, 1, 1, 1}}));
    EXPECT_EQ(readFile(Y("AUTOMENT/JOGVISZ.001")), regiJV);
    EXPECT_EQ(readFile(Y("AUTOMENT/BERJ03.001")), regiBerj);
    EXPECT_TRUE(fileExists(Y("TBRJ07.DTA")));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(VegyesArchiv, AFailedSafetyCopyStopsTheArchivingWithNothingChanged) {
    ev.dolgozok = {dolgozoRekord(1)};
    ev.jogviszonyok = {jogviszonyRekord(9, 1, 1, "2025.01.01")};
    ev.berj[3] = {berjRekord(9, 1, 1, 1)};
    ev.mindenHonap();
    ev.iras();
    // The archive files exist before the snapshot, so their mere creation cannot make the two
    // snapshots differ.
    for (const char* f : {"TJOGVISZ.DTA", "TBRJ03.DTA"}) rekordokIrasa(Y(f), std::vector<JVtype>{});
    makeFolders(Y("AUTOMENT/BERJ03.001"));  // the copy of the month cannot be written
    const auto elotte = pillanatkep();
    ui->expectAsk("Biztosan indíthatom?", true)
        .expectMessage("Nem sikerült biztonsági másolatot készíteni a(z) BERJ03.DTA");
    RendbenGombClick(2);
    auto utana = pillanatkep();
    utana.erase("CEG00001/2025/AUTOMENT/JOGVISZ.001");  // the copy taken before it
    EXPECT_EQ(utana, elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Only 1/1 has a living owner. Relationship 5/1 is moved and its work data follows, as does 1/2/1,
// whose relationship does not exist: one and two records in the message. Records with employee
// number 0 are dropped, neither counted nor kept among the deleted ones.
TEST_F(VegyesArchiv, DamagedRelationshipsAndWorkDataGoToTheDeletedRecords) {
    ev.dolgozok = {dolgozoRekord(1)};
    ev.jogviszonyok = {jogviszonyRekord(1, 1, 1, "2025.01.01"),
                       jogviszonyRekord(5, 1, 1, "2025.01.01"),
                       jogviszonyRekord(0, 1, 1, "2025.01.01")};
    ev.munkaadatok = {
        munkaadatRekord(1, 1, 1, "2025.01.01"), munkaadatRekord(5, 1, 1, "2025.01.01"),
        munkaadatRekord(1, 2, 1, "2025.01.01"), munkaadatRekord(0, 1, 1, "2025.01.01")};
    ev.iras();
    ui->expectAsk("Biztosan indíthatom?", true)
        .expectMessage(
            "Töröltem 1 jogviszony rekordot és 2 hibás jogviszony kiegészítő adat rekordot");
    EXPECT_EQ(RendbenGombClick(11), Utana::Bezar);
    EXPECT_EQ(rekordokOlvasasa<JVtype>(Y("JOGVISZ.DTA")).size(), 1u);
    EXPECT_EQ(rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA")).size(), 1u);
    const auto tjv = rekordokOlvasasa<JVtype>(Y("TORLJOGV.DTA"));
    ASSERT_EQ(tjv.size(), 1u);
    EXPECT_EQ(tjv[0].ssz, 5);
    const auto tjvm = rekordokOlvasasa<JVMtype>(Y("TORLJOGVMUNK.DTA"));
    ASSERT_EQ(tjvm.size(), 2u);
    EXPECT_EQ(tjvm[0].ssz, 5);
    EXPECT_EQ(tjvm[1].jvssz, 2);
    EXPECT_TRUE(fileExists(Y("AUTOMENT/JOGVMUNK.001")));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(VegyesArchiv, MissingWorkDataComeBackOnceFromTheDeletedRecordsOrAsAStub) {
    ev.munkaadatok = {munkaadatRekord(1, 1, 1, "2025.01.01")};
    // The third number of a payroll key names the work data. 1/1/2 is missing in both months but
    // may come back only once, so with 4/1/3 the run adds two records.
    ev.berj[3] = {berjRekord(1, 1, 1, 1), berjRekord(1, 1, 2, 2)};
    ev.berj[4] = {berjRekord(1, 1, 2, 1), berjRekord(4, 1, 3, 1)};
    ev.iras();
    JVMtype torolt = munkaadatRekord(4, 1, 3, "2025.02.01");
    // Marks the deleted record, so that the check below can tell it from a newly made stub.
    torolt.MKor.set("Raktáros");
    rekordokIrasa(Y("TORLJOGVMUNK.DTA"), std::vector<JVMtype>{torolt});

    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("Felvittem 2 db tételt.");
    EXPECT_EQ(RendbenGombClick(6), Utana::Marad);
    const auto jvm = rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA"));
    ASSERT_EQ(jvm.size(), 3u);
    EXPECT_EQ(jvm[1].JVMssz, 2);
    EXPECT_EQ(jvm[1].ErvKezd.get(), "0000.00.00");
    EXPECT_EQ(jvm[1].ErvVege.get(), "9999.99.99");
    EXPECT_EQ(jvm[2].MKor.get(), "Raktáros");
    EXPECT_EQ(rekordokOlvasasa<JVMtype>(Y("TORLJOGVMUNK.DTA")).size(), 1u);  // it stays there

    // The second run finds each key that the first one added, so it has nothing left to add.
    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("Nem volt szükség visszaállításra.");
    RendbenGombClick(6);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
