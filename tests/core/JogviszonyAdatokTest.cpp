// The period check of a relationship, the work-data look-ups by date and by
// payroll result, the job title, the pay-table file, bank-account and fund
// validity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/Ervenyesseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

namespace {

using namespace lbx::test;

// Sets up the base fixture first, then a company year and the standard file names, so each test
// can build on paths that are already assigned. y() turns a bare file name into its full path at
// the Y level, the one the period check and the work-data look-ups read from.
class JogviszonyTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
    }
    std::string y(const std::string& nev) { return lbx::szintUtvonal(lbx::Szint::Y, nev); }
};

// --- Period check -------------------------------------------------------

TEST_F(JogviszonyTeszt, PeriodCheckCases) {
    // Chooses which of the three monthly files receives the case's single record, so a hit can be
    // traced to one kind of file.
    enum class Hol { BERJ, BERD, HMID };
    struct {
        const char* nev;
        Hol hol;
        int honap;
        Integer JVMssz;  // of the stored record
        const char* kezd;
        const char* vege;
        bool vart;
        bool szamfejtes, munkaido;
        // Month the check has to report as its first hit; 0 stands for no hit.
        int elso;
    } esetek[] = {
        {"payroll before the start", Hol::BERJ, 3, 1, "2025.05.10", URES_DATUM, false, true, false,
         3},
        {"pay items only", Hol::BERD, 3, 1, "2025.05.10", URES_DATUM, false, true, false, 3},
        {"working time only", Hol::HMID, 3, 1, "2025.05.10", URES_DATUM, false, false, true, 3},
        {"payroll after the end", Hol::BERJ, 11, 1, "2025.01.01", "2025.06.30", false, true, false,
         11},
        {"the start month is not examined", Hol::BERJ, 3, 1, "2025.03.15", URES_DATUM, true, false,
         false, 0},
        {"the end month is not examined", Hol::HMID, 6, 1, "2024.11.01", "2025.06.30", true, false,
         false, 0},
        {"another work-data number", Hol::BERJ, 3, 2, "2025.05.10", URES_DATUM, true, false, false,
         0},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        CegEv c;
        if (e.hol == Hol::BERJ) c.berj[e.honap] = {berjRekord(1, 1, e.JVMssz, 1)};
        if (e.hol == Hol::BERD) c.berd[e.honap] = {berdSor(1, 1, e.JVMssz, 1, "1101", 1000)};
        if (e.hol == Hol::HMID) c.hmid[e.honap] = {hmiHonap(1, 1, e.JVMssz, 1, e.honap)};
        c.iras();
        // The outputs start at values that no case expects together, so a check that left them
        // untouched would fail. The cases without a hit expect false, false and 0 here.
        bool szamf = true, munkai = true;
        int honap = -1;
        // The fixed arguments ask about relationship 1/1 with work-data number 1. With a start of
        // 2025.05.10 the months January to April lie outside the period, so a record in March
        // makes the result false and the month 3; with an end of 2025.06.30 a record in November
        // does the same.
        EXPECT_EQ(JVidoszakEllenorzes(e.kezd, e.vege, 1, 1, 1, szamf, munkai, honap), e.vart);
        EXPECT_EQ(szamf, e.szamfejtes);
        EXPECT_EQ(munkai, e.munkaido);
        EXPECT_EQ(honap, e.elso);
        // Clears every month of all three kinds, because the check itself creates empty files in
        // the months it examines and a record left from this case could give the next one a false
        // hit. Removing a file that does not exist merely returns an error, which is ignored.
        for (int m = 1; m <= 12; ++m)
            for (const char* t : {"BERJ", "BERD", "HMID"})
                std::remove(lbx::haviFajl(lbx::szintKonyvtar(lbx::Szint::Y), t, m).c_str());
    }
}

// January holds only working time and February only payroll. A start of 2025.04.01 puts both
// months outside the period, so the result shows that the scan goes month by month and not file
// kind by file kind: working time in January wins over payroll in February.
TEST_F(JogviszonyTeszt, PeriodCheckStopsAtTheFirstHit) {
    CegEv c;
    c.hmid[1] = {hmiHonap(1, 1, 1, 1, 1)};
    c.berj[2] = {berjRekord(1, 1, 1, 1)};
    c.iras();
    // Left without values on purpose of the comparison below: the call has to assign all three
    // before they are read, even when it returns at the first hit.
    bool szamf, munkai;
    int honap;
    EXPECT_FALSE(JVidoszakEllenorzes("2025.04.01", URES_DATUM, 1, 1, 1, szamf, munkai, honap));
    EXPECT_FALSE(szamf);
    EXPECT_TRUE(munkai);
    EXPECT_EQ(honap, 1);
    // The scan stopped in January: February's pay items were never opened.
    EXPECT_FALSE(lbx::fileExists(y("BERD02.DTA")));
    // Every examined month keeps empty files of the kinds it lacked.
    EXPECT_TRUE(lbx::fileExists(y("BERJ01.DTA")));
    EXPECT_TRUE(lbx::fileExists(y("BERD01.DTA")));
}

TEST_F(JogviszonyTeszt, FullYearPeriodOpensNoFile) {
    bool szamf, munkai;
    int honap;
    // None of these periods leaves a month of 2025 outside. A start in 2024 counts as covering the
    // year from January, an empty end as open, and an end in 2026 as reaching past December.
    EXPECT_TRUE(JVidoszakEllenorzes("2025.01.01", "2025.12.31", 1, 1, 1, szamf, munkai, honap));
    EXPECT_TRUE(JVidoszakEllenorzes("2024.06.01", URES_DATUM, 1, 1, 1, szamf, munkai, honap));
    EXPECT_TRUE(JVidoszakEllenorzes("2025.01.01", "2026.02.01", 1, 1, 1, szamf, munkai, honap));
    for (int m = 1; m <= 12; ++m)
        EXPECT_FALSE(lbx::fileExists(lbx::haviFajl(lbx::szintKonyvtar(lbx::Szint::Y), "BERJ", m)))
            << m;
    // A start in March examines January and February and leaves them empty.
    EXPECT_TRUE(JVidoszakEllenorzes("2025.03.01", URES_DATUM, 1, 1, 1, szamf, munkai, honap));
    // February is the last month before the start, so its files exist; March, the start month
    // itself, is not examined and gets none.
    EXPECT_TRUE(lbx::fileExists(y("HMID02.DTA")));
    EXPECT_FALSE(lbx::fileExists(y("HMID03.DTA")));
}

TEST_F(JogviszonyTeszt, DeveloperEnvironmentShowsTheHit) {
    // With this setting on, a hit is also reported in a message. The earlier tests run without it
    // and expect no message.
    lbx::installSettings().set(lbx::setting::FejlesztoiKornyezet, "1");
    struct {
        const char* fajl;
        const char* kezd;
        const char* vege;
        int honap;
        // The text depends on the file and, for pay items, on the side of the period: a BERD hit
        // before the start ends in a bracketed word, while one after the end, as in month 9, has
        // none.
        const char* uzenet;
    } esetek[] = {
        {"BERJ", "2025.05.10", URES_DATUM, 3,
         "1/1/1 kódon 3 hónapban van számfejtés (havi összesítő)."},
        {"BERD", "2025.05.10", URES_DATUM, 3,
         "1/1/1 kódon 3 hónapban van számfejtés (részletező)."},
        {"BERD", "2025.01.01", "2025.06.30", 9, "1/1/1 kódon 9 hónapban van számfejtés."},
        {"HMID", "2025.05.10", URES_DATUM, 2, "1/1/1 kódon 2 hónapban van munkaidő."},
    };
    for (const auto& e : esetek) {
        std::string fajl = e.fajl;
        CegEv c;
        if (fajl == "BERJ") c.berj[e.honap] = {berjRekord(1, 1, 1, 1)};
        if (fajl == "BERD") c.berd[e.honap] = {berdSor(1, 1, 1, 1, "1101", 1)};
        if (fajl == "HMID") c.hmid[e.honap] = {hmiHonap(1, 1, 1, 1, e.honap)};
        c.iras();
        // The message has to be announced before the call that shows it. Its leading 1/1/1 repeats
        // the three numbers passed to the check.
        ui->expectMessage(e.uzenet);
        bool szamf, munkai;
        int honap;
        EXPECT_FALSE(JVidoszakEllenorzes(e.kezd, e.vege, 1, 1, 1, szamf, munkai, honap));
        EXPECT_EQ(ui->shown().back(), e.uzenet);
        // Only the file with the record has to go. The March payroll of the first case would
        // otherwise be found before the March pay items of the second; empty files left in other
        // months hold nothing to hit.
        std::remove(lbx::haviFajl(lbx::szintKonyvtar(lbx::Szint::Y), e.fajl, e.honap).c_str());
    }
}

// --- Work data at a date ---------------------------------------------------

class MunkaadatTeszt : public JogviszonyTeszt {
  protected:
    void SetUp() override {
        JogviszonyTeszt::SetUp();
        // JVrek is an input of the look-up: its employee number, relationship number and exit date
        // decide which work-data records count. Tests change those fields before calling keres().
        JVrek = jogviszonyRekord(1, 1, 0, "2025.01.01");
    }
    // Writes the records, opens the file, looks the date up; JVMssz of JVMrek.
    Integer keres(const std::vector<JVMtype>& recs, const std::string& datum) {
        rekordokIrasa(y("JOGVMUNK.DTA"), recs);
        JOGVMUNKnyitas();
        JVMbetoltesDatumra(datum);
        // The look-up must read to the end of the file even after a match, since a later record
        // may also be valid and then takes precedence. A position short of the record count would
        // mean that it stopped early.
        EXPECT_EQ(JOGVMUNKfile.position(), static_cast<std::int64_t>(recs.size()));
        // Closed so that the next call can write a new set of records under the same name and open
        // it again.
        JOGVMUNKfile.close();
        return JVMrek.JVMssz;
    }
};

TEST_F(MunkaadatTeszt, ValidAtADateBoundaryCases) {
    const std::vector<JVMtype> ketIdoszak = {
        munkaadatRekord(1, 1, 1, "2025.01.01", "2025.06.30"),
        munkaadatRekord(1, 1, 2, "2025.07.01"),
    };
    const std::vector<JVMtype> havonta = {
        munkaadatRekord(1, 1, 1, "2025.01.01", "2025.01.31"),
        munkaadatRekord(1, 1, 2, "2025.02.01", "2025.02.28"),
        munkaadatRekord(1, 1, 3, "2025.03.01", "2025.03.31"),
    };
    const std::vector<JVMtype> kesobbi = {
        munkaadatRekord(1, 1, 1, "2025.01.01", "2025.06.30"),
        munkaadatRekord(1, 1, 2, "2026.01.01"),
    };
    // Each case points at one of the three record sets above. A day of 00 still selects the month:
    // 2025.06.00 finds the record ending on June 30, and 2025.07.00 the one starting on July 1.
    struct {
        const std::vector<JVMtype>* recs;
        const char* datum;
        Integer vart;
    } esetek[] = {
        {&ketIdoszak, "2025.12.31", 2},
        {&ketIdoszak, "2025.06.00", 1},
        {&ketIdoszak, "2025.06.15", 1},
        {&ketIdoszak, "2025.07.00", 2},
        {&havonta, "2025.02.30", 2},  // the day becomes the 28th: February
        {&havonta, "2025.02.10", 2},
        {&havonta, URES_DATUM, 3},  // December 31: every record started by then, the last wins
        {&havonta, "", 3},
        {&havonta, "2025.12.31", 3},
        {&havonta, "2025.05.15", 3},  // none valid: the relationship's last record
        {&kesobbi, "2025.12.45", 1},  // the day becomes the 31st: every record started by then
    };
    for (const auto& e : esetek) EXPECT_EQ(keres(*e.recs, e.datum), e.vart) << e.datum;
}

TEST_F(MunkaadatTeszt, ComparesYearAndMonthAndTheLastValidWins) {
    // Both cover June by year and month, although the first ended on the 10th.
    std::vector<JVMtype> recs = {
        munkaadatRekord(1, 1, 1, "2025.01.01", "2025.06.10"),
        munkaadatRekord(1, 1, 2, "2025.06.11"),
    };
    EXPECT_EQ(keres(recs, "2025.06.05"), 2);
    // The same two records in reverse order give the other answer, so the position in the file
    // decides, not the serial number or the later start date.
    std::swap(recs[0], recs[1]);
    EXPECT_EQ(keres(recs, "2025.06.05"), 1);
}

TEST_F(MunkaadatTeszt, ExitDateAndRelationshipFilter) {
    std::vector<JVMtype> recs = {
        munkaadatRekord(1, 1, 1, "2025.01.01", "2025.04.30"),
        munkaadatRekord(1, 1, 2, "2025.05.01"),
        munkaadatRekord(1, 2, 3, "2025.01.01"),
        munkaadatRekord(2, 1, 4, "2025.01.01"),
    };
    // The request for December 31 is cut back to March 20. In March only record 1 is valid, as
    // record 2 starts in May; once the exit date is emptied, the same request finds record 2.
    JVrek.kilep.setRaw("2025.03.20");
    EXPECT_EQ(keres(recs, "2025.12.31"), 1);  // the exit date bounds the look-up
    JVrek.kilep.setRaw(URES_DATUM);
    EXPECT_EQ(keres(recs, "2025.12.31"), 2);
    // Record 3 is the only one of relationship 1/2, so the filter now passes over records 1 and 2.
    JVrek.jvssz = 2;
    EXPECT_EQ(keres(recs, "2025.02.00"), 3);
    // Records 1 and 3 are both valid in February and 3 stands later. Record 4 is later still, but
    // it belongs to employee 2, so the employee number is compared even when the relationship
    // number is 0.
    JVrek.jvssz = 0;  // every relationship of the employee: the last valid one
    EXPECT_EQ(keres(recs, "2025.02.00"), 3);
}

TEST_F(MunkaadatTeszt, NoRecordGivesAllZeros) {
    // Fills the buffer with a foreign record first, so that data surviving a failed look-up would
    // show.
    JVMrek = munkaadatRekord(9, 9, 9, "2025.01.01");
    keres({munkaadatRekord(2, 1, 1, "2025.01.01")}, "2025.03.14");
    // Compared byte by byte, so padding and the unused tails of text fields must be zero as well,
    // not just the fields with a name.
    const auto* b = reinterpret_cast<const unsigned char*>(&JVMrek);
    for (std::size_t i = 0; i < sizeof JVMrek; ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST_F(MunkaadatTeszt, OfAPayrollResultAndTheJobTitle) {
    std::vector<JVMtype> recs = {
        munkaadatRekord(1, 1, 1, "2025.01.01", "2025.06.30"),
        munkaadatRekord(1, 1, 2, "2025.07.01"),
    };
    recs[0].MKor.set("Könyvelő");
    recs[1].MKor.set("Főkönyvelő");
    rekordokIrasa(y("JOGVMUNK.DTA"), recs);

    // The third argument is the work-data number, so the payroll result points at record 2. This
    // look-up goes by number and not by date, and expects JOGVMUNK to be open already.
    BJrek = berjRekord(1, 1, 2, 1);
    JOGVMUNKnyitas();
    JVMbetoltesBJhez();
    EXPECT_EQ(JVMrek.MKor.get(), "Főkönyvelő");
    // No record carries number 7. The miss leaves the reset record, whose start is the empty date,
    // unlike the date look-up, which leaves plain zero bytes.
    BJrek.JVMssz = 7;
    JVMbetoltesBJhez();
    EXPECT_EQ(JVMrek.JVMssz, 0);
    EXPECT_EQ(JVMrek.ErvKezd.raw(), URES_DATUM);  // the reset record
    // MunkakorDatumra is called with the file closed and has to leave it closed, which the loop
    // checks after each date.
    JOGVMUNKfile.close();

    struct {
        const char* datum;
        const char* vart;
    } esetek[] = {
        {"2025.06.30", "Könyvelő"},
        {"2025.07.01", "Főkönyvelő"},
        {"2025.06.00", "Könyvelő"},
        {"2024.12.31", ""},
    };
    for (const auto& e : esetek) {
        std::string m = MunkakorDatumra(e.datum);
        // The width is counted in characters, not bytes: the accented letters of these titles take
        // more than one byte in UTF-8, so size() would exceed 30.
        EXPECT_EQ(lbx::utf8Length(m), 30u) << e.datum;
        EXPECT_EQ(m, JobbraTolt(e.vart, 30)) << e.datum;
        EXPECT_FALSE(JOGVMUNKfile.isOpen());
    }
    EXPECT_EQ(JVMrek.JVMssz, 2);  // no match: the file's last record
    // For kind 47 the title is blank whatever the records say: the same date gave a title in the
    // first case above.
    JVrek.jelleg = 47;
    EXPECT_EQ(MunkakorDatumra("2025.06.30"), std::string(30, ' '));
}

// --- Pay table, bank account, funds ------------------------------------------

TEST_F(JogviszonyTeszt, PayTableFileOfEachKind) {
    // Several kinds can share a file, as 0 and 17 do. Kind 49 gets BT00 as its regular file, so no
    // message is expected for it.
    struct {
        int jelleg;
        const char* fajl;
    } esetek[] = {{0, "BT012025.DTA"},  {17, "BT012025.DTA"}, {22, "BT082025.DTA"},
                  {44, "BT032025.DTA"}, {49, "BT002025.DTA"}, {63, "BT442025.DTA"},
                  {19, "BT132025.DTA"}};
    for (const auto& e : esetek) {
        BertablaFileBeallitas(e.jelleg);
        EXPECT_EQ(BERDfile.path(), lbx::pathJoin({MunkaKonyvtar, e.fajl})) << e.jelleg;
    }
    // These kinds have no file of their own: the call reports the kind and falls back to BT00, so
    // BERDfile still ends up with a defined path.
    for (int jelleg : {8, 10, 48, 64}) {
        // The expected text takes the kind's name from JogviszonyJellegNev(), which reads JVrek
        // and not the argument, so both must hold the same kind. For 64 that name is empty.
        JVrek = jogviszonyRekord(1, 1, jelleg, "2025.01.01");
        ui->expectMessage("Nem tudom betölteni a bértáblát(" + std::to_string(jelleg) + ")!\n" +
                          JogviszonyJellegNev() +
                          "\nHívja a forgalmazót és adja meg, melyik jogviszony típussal volt "
                          "probléma!");
        BertablaFileBeallitas(jelleg);
        EXPECT_EQ(BERDfile.path(), lbx::pathJoin({MunkaKonyvtar, "BT002025.DTA"}));
    }
}

TEST_F(JogviszonyTeszt, BankAccountValidity) {
    // An empty bound is open, and both bounds belong to the period: an account starting or ending
    // on 2025.03.31 is valid that day, one that ended on the 30th is not.
    struct {
        const char* kezd;
        const char* vege;
        const char* datum;
        bool vart;
    } esetek[] = {
        {URES_DATUM, URES_DATUM, "2025.03.31", true},
        {"2025.04.01", URES_DATUM, "2025.03.31", false},
        {"2025.03.31", URES_DATUM, "2025.03.31", true},
        {URES_DATUM, "2025.03.30", "2025.03.31", false},
        {"2025.01.01", "2025.03.31", "2025.03.31", true},
    };
    for (const auto& e : esetek) {
        DBrek.kezd.setRaw(e.kezd);
        DBrek.vege.setRaw(e.vege);
        EXPECT_EQ(BankszamlaErvenyes(e.datum, true), e.vart) << e.kezd << " " << e.vege;
        // With false as the second argument the dates play no part: even the cases rejected above
        // are accepted.
        EXPECT_TRUE(BankszamlaErvenyes(e.datum, false));
    }
}

TEST_F(JogviszonyTeszt, FundPaymentsOfAMonth) {
    // Builds a membership record that is zero except for the period and four amounts. The first
    // pair, dsz and dft, answers for code 2202, the second, msz and mft, for 22031.
    auto tag = [](const char* kezd, const char* vege, Double dsz, Double dft, Double msz,
                  Double mft) {
        NYPtype t{};
        t.kezd.setRaw(kezd);
        t.vege.setRaw(vege);
        t.djarsz = dsz;
        t.djarft = dft;
        t.mjarsz = msz;
        t.mjarft = mft;
        return t;
    };
    // Either field of a pair is enough: 3000 in dft alone makes 2202 due. Dates count by month, so
    // a start on March 15 or an end on March 1 still covers March. Trailing blanks in the code are
    // ignored, and 2204 is not due even with every amount filled.
    struct {
        NYPtype tag;
        const char* honap;
        const char* kod;
        bool vart;
    } esetek[] = {
        {tag(URES_DATUM, URES_DATUM, 0, 0, 5, 0), "2025.03", "2202",
         false},  // only the employer pays
        {tag(URES_DATUM, URES_DATUM, 0, 0, 5, 0), "2025.03", "22031", true},
        {tag(URES_DATUM, URES_DATUM, 0, 3000, 0, 0), "2025.03", "2202    ", true},
        {tag("2025.04.15", URES_DATUM, 2, 0, 0, 0), "2025.03", "2202", false},
        {tag("2025.03.15", URES_DATUM, 2, 0, 0, 0), "2025.03", "2202", true},
        {tag(URES_DATUM, "2025.03.01", 2, 0, 0, 0), "2025.03", "2202", true},
        {tag(URES_DATUM, "2025.02.28", 2, 0, 0, 0), "2025.03", "2202", false},
        {tag(URES_DATUM, URES_DATUM, 2, 2, 2, 2), "2025.03", "2204", false},
    };
    for (const auto& e : esetek) {
        NYPrek = e.tag;
        EXPECT_EQ(NyugdijpenztarJogcimJar(e.honap, e.kod), e.vart) << e.kod;
        // The health fund answers the same for the 32xx codes of EGPrek.
        EGPrek = e.tag;
        std::string kod = e.kod;
        // Turns 2202 into 3202 and 22031 into 32031; the rest of the code keeps its meaning.
        kod[0] = '3';
        EXPECT_EQ(EgeszsegpenztarJogcimJar(e.honap, kod), e.vart) << kod;
        // The health fund must refuse the pension fund's own codes, even though its record holds
        // the same amounts.
        EXPECT_FALSE(EgeszsegpenztarJogcimJar(e.honap, e.kod));
    }
}

}  // namespace

}  // namespace lbx::test
