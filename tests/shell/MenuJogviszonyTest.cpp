// Menu commands that look at legal relationships and the basic settings.
#include <gtest/gtest.h>

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "platform/Paths.h"
#include "shell/registry/szerzodes/MHVU.h"
#include "shell/menu/Parancsok.h"
#include "tests/shell/UrlapFelvevo.h"
#include "tests/support/TestKornyezet.h"
#include "shell/registry/szerzodes/AEVexportXLSX.h"
#include "shell/registry/szerzodes/JVvalForm.h"

namespace lbx::test {
namespace {

// Builds a relationship record from the cleared global: JVnullazas resets JVrek and the copy takes
// over its defaults, so fields not set here hold the values of an empty record. Each call
// therefore also wipes whatever JVrek held. An empty fkod leaves that field at its default.
JVtype jogviszony(int ssz, int jvssz, int jelleg, const std::string& fkod = "") {
    JVnullazas();
    JVtype j = JVrek;
    j.ssz = ssz;
    j.jvssz = jvssz;
    j.jelleg = jelleg;
    if (!fkod.empty()) j.fkod.set(fkod);
    return j;
}

// Lays the records end to end as raw bytes, the form in which the tests write a data file; two
// records give 2 * sizeof(T) bytes. T has to be trivially copyable, since its memory is taken as
// it stands.
template <class T>
std::string bajtok(const std::vector<T>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
}

// Common ground of the relationship commands: an opened company year, a recorder that answers the
// forms in place of a user, and helpers that decide which relationship the chooser returns.
class JogviszonyParancsTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(ProgramKonyvtar + "/CEG00001/2025");  // made by the opening of the year
    }
    // The chooser picks `jv` (and leaves it in JVrek).
    void valasztja(const JVtype& jv) {
        // The lambda holds its own copy of the record. A test that changes its local record
        // afterwards has to call valasztja again, or the chooser goes on handing back the old
        // state.
        urlapok.amikor("TJVvalForm", [jv] {
            JVrek = jv;
            return UrlapValasz{true, true, {}};
        });
    }
    // A lump-sum-taxed sole trader (kind 7) of employee 3 in the year.
    JVtype atalanyadozo() {
        // Kind 7 alone is not the whole setup: the flag and an entry date before 2025 are set too.
        // The relationship goes to JOGVISZ.DTA and the matching employee 3 to DOLGADAT.DTA, so a
        // command can find both on disk. The record is returned for tests that let the chooser
        // pick it.
        JVtype ev = jogviszony(3, 1, 7);
        ev.atalanyadozo = 1;
        ev.belep.set("2024.05.01");
        writeFile(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), bajtok(std::vector<JVtype>{ev}));
        DRnullazas();
        DRtype d = DRrek;
        d.ssz = 3;
        writeFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), bajtok(std::vector<DRtype>{d}));
        return ev;
    }
    UrlapFelvevo urlapok;
};

TEST_F(JogviszonyParancsTeszt, LeaverPapersNeedTheLeavingDate) {
    JVtype jv = jogviszony(1, 1, 0);
    valasztja(jv);
    ui->expectMessage("Adja meg a jogviszony adatainál a kilépés dátumát!");
    MenuParancs("Kilpigazolsoknyomtatsa1Click");
    // The same relationship with a leaving date passes the gate. The chooser shows up twice in the
    // list below but TKilepoForm once, which proves that the first run stopped at the message.
    jv.kilep.set("2025.02.28");
    valasztja(jv);
    MenuParancs("Kilpigazolsoknyomtatsa1Click");
    EXPECT_EQ(urlapok.mutatott(),
              (std::vector<std::string>{"TJVvalForm", "TJVvalForm", "TKilepoForm"}));
}

TEST_F(JogviszonyParancsTeszt, SchoolStartCertificateNeedsTheRelationshipType) {
    JVtype jv = jogviszony(1, 1, 0);
    valasztja(jv);
    ui->expectMessage("Nincs beállítva a jogviszony lapon a típus");
    MenuParancs("Munkltatiigazolsiskolnak1Click");
    // With a type set, the command goes on to TJVMform and, once that is accepted, to the
    // certificate form.
    jv.JVtipus = 1;
    valasztja(jv);
    urlapok.valasz("TJVMform", true);
    MenuParancs("Munkltatiigazolsiskolnak1Click");
    EXPECT_EQ(urlapok.mutatott(),
              (std::vector<std::string>{"TJVvalForm", "TJVvalForm", "TJVMform", "TMunkigForm"}));
    EXPECT_EQ(urlapok.utolso("TJVMform").mezok.at("ok"), "0");
    // The command leaves the global file object pointing at the current year's JOGVMUNK.DTA.
    EXPECT_EQ(JOGVMUNKfile.path(), szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
}

TEST_F(JogviszonyParancsTeszt, IncomeCertificateGathersTheSameEmploymentsRelationships) {
    JVtype valasztott = jogviszony(5, 2, 0, "01-234-250101-001");
    // Four records around the chosen one (employee 5, 250101). Number 1 differs just in the last
    // three digits of the code and belongs with it; number 3 has 250102 in the middle, and the
    // last record is employee 6's, so both stay out.
    writeFile(szintUtvonal(Szint::Y, "JOGVISZ.DTA"),
              bajtok(std::vector<JVtype>{jogviszony(5, 1, 0, "01-234-250101-999"), valasztott,
                                         jogviszony(5, 3, 0, "01-234-250102-001"),
                                         jogviszony(6, 1, 0, "01-234-250101-001")}));
    valasztja(valasztott);
    MenuParancs("Jvedelemigazolsegbiztelltoshoz1Click");
    auto egybe = readFile(ProgramKonyvtar + "/CEG00001/egybeJV.dta");
    ASSERT_EQ(egybe.size(), 2 * sizeof(JVtype));
    // The file is a plain byte string, so the records are copied out instead of being read through
    // a cast pointer.
    JVtype a, b;
    std::memcpy(&a, egybe.data(), sizeof a);
    std::memcpy(&b, egybe.data() + sizeof a, sizeof b);
    // The chosen relationship comes first although it stands second in JOGVISZ.DTA; the related
    // one follows.
    EXPECT_EQ(a.jvssz, 2);
    EXPECT_EQ(b.jvssz, 1);
    EXPECT_TRUE(fileExists(szintUtvonal(Szint::Y, "BERJ12.DTA")));
    EXPECT_TRUE(fileExists(szintUtvonal(Szint::Y, "HMID01.DTA")));
    EXPECT_EQ(urlapok.mutatott().back(), "TNyomt");

    // With kind 47 the same choice gathers nothing else. The file shrinks from two records to one,
    // so it is written anew on each run and not appended to.
    valasztja(jogviszony(5, 2, 47, "01-234-250101-001"));
    MenuParancs("Jvedelemigazolsegbiztelltoshoz1Click");
    EXPECT_EQ(readFile(ProgramKonyvtar + "/CEG00001/egybeJV.dta").size(), sizeof(JVtype));
}

TEST_F(JogviszonyParancsTeszt, KIVATableOnlyForASmallEnterpriseTaxPeriodOfTheYear) {
    CONFIGnullazas();
    CONFIGrek.adomod = 1;
    // A period with a start and no end reaches into 2025, so the table opens.
    CONFIGrek.kivakezd.set("2024.01.01");
    MenuParancs("KIVAtblzatkedvezmnyekkel1Click");
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TKIVAform"});
    // The period now ends the day before 2025 begins, which is enough for a refusal although
    // adomod is still 1.
    CONFIGrek.kivavege.set("2024.12.31");
    ui->expectMessage("A táblázat KIVÁ-s cégeknél jeleníthető meg.");
    MenuParancs("KIVAtblzatkedvezmnyekkel1Click");
    // The end date is cleared again, so this refusal comes from adomod 0 alone.
    CONFIGrek.kivavege.set(URES_DATUM);
    CONFIGrek.adomod = 0;
    ui->expectMessage("A táblázat KIVÁ-s cégeknél jeleníthető meg.");
    MenuParancs("KIVAtblzatkedvezmnyekkel1Click");
}

TEST_F(JogviszonyParancsTeszt, QuarterEndTransferListRecomputesTheTwoMonthsBefore) {
    atalanyadozo();
    // March closes a quarter. The data check is declined and the question about the sole trader
    // accepted, which starts the recomputation of months 1 and 2; month 3 itself is not in that
    // list.
    urlapok.valasz("TMHVUform", true, {{"CBHonap", "3"}});
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false);
    ui->expectAsk("Van átalányadózó EV az adatbázisban.", true);
    MenuParancs("Mithovautaljak1Click");
    std::vector<std::string> honapok;
    // The recorder keeps every request in order, so the months are picked out by the name of the
    // recomputing step.
    for (const auto& k : urlapok.keresek())
        if (k.urlap == "THaviTenyUtalasForm.TablaFeltoltes") honapok.push_back(k.mezok.at("honap"));
    EXPECT_EQ(honapok, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(BERJfile.path(), szintUtvonal(Szint::Y, "BERJ03.DTA"));  // sorted for the list
    EXPECT_EQ(urlapok.mutatott().back(), "TNyomtatasok.MHVU");
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::MHVU>().CBHonap, 3);
    // The global employee record ends up on employee 3, the sole trader written by atalanyadozo.
    EXPECT_EQ(DRrek.ssz, 3);
}

TEST_F(JogviszonyParancsTeszt, TransferListRefusesMonthZeroBeforeSortingAMonth) {
    urlapok.valasz("TMHVUform", true, {{"CBHonap", "0"}});
    ui->expectMessage("Válasszon hónapot!");
    MenuParancs("Mithovautaljak1Click");
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TMHVUform"});
    // A month file numbered 00 would show that the command had begun sorting before it looked at
    // the month.
    EXPECT_FALSE(fileExists(szintUtvonal(Szint::Y, "BERJ00.DTA")));
}

TEST_F(JogviszonyParancsTeszt, FailedDataCheckStopsTheTransferListUnlessConfirmed) {
    urlapok.valasz("TMHVUform", true, {{"CBHonap", "4"}});
    // The check form returns false, which stands for errors found. The command then asks whether
    // to go on, and the no ends it before any list is shown.
    urlapok.valasz("THibaEllForm", false);
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", true);
    ui->expectAsk("Hibát találtam. Ennek ellenére folytassuk?", false);
    MenuParancs("Mithovautaljak1Click");
    EXPECT_EQ(urlapok.mutatott(), (std::vector<std::string>{"TMHVUform", "THibaEllForm"}));
}

TEST_F(JogviszonyParancsTeszt, SoleTraderTablesNeedAValidRelationship) {
    // There is no JOGVISZ.DTA yet, so the command gives its message without opening the chooser;
    // the single TJVvalForm below belongs to the second run.
    ui->expectMessage("Nem találtam érvényes átalányadózó EV jogviszonyt!");
    MenuParancs("talnyadzEVvestbla1Click");
    JVtype ev = atalanyadozo();
    // Employee 3 has a sole trader relationship on file, so the chooser opens, filtered with
    // szures 3. The record picked is of kind 0, and the command ends without a table.
    JVtype masik = jogviszony(3, 2, 0);  // chosen, but not a sole trader
    valasztja(masik);
    MenuParancs("talnyadzEVvestbla1Click");
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::JVvalForm>().szures, 3);
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TJVvalForm"});

    // A leftover export is planted. The recorded form writes no workbook, so the file's absence
    // afterwards shows that the command deleted the old one before handing over the name.
    writeFile(szintUtvonal(Szint::C, "AEV_eves_tabla.xlsx"), "old");
    valasztja(ev);
    ui->expectAsk("Figyelem! Ehhez a listához szükséges aktivált Microsoft Excel", true);
    MenuParancs("talnyadzEVteljestblaXLSXbe1Click");
    EXPECT_FALSE(fileExists(szintUtvonal(Szint::C, "AEV_eves_tabla.xlsx")));
    const szerzodes::AEVexportXLSX::Be be = urlapok.utolsoBe<szerzodes::AEVexportXLSX>();
    EXPECT_EQ(be.fajlnev, szintUtvonal(Szint::C, "AEV_eves_tabla.xlsx"));
    EXPECT_TRUE(be.generaljontablat);
}

}  // namespace
}  // namespace lbx::test
