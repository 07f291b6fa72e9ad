// The termination run: the copy rule of the "all" count, the counts' check,
// egybeJV.dta byte for byte with the merge question, the date gate of the
// tax data sheet, the two print jobs with the EKHO warning, and a company
// without a previous year.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "certificates/termination/KilepoNyomtatas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "tests/certificates/KilepoEv.h"

namespace lbx::test {
namespace {

// Runs the termination print against a scripted user interface and checks the dialogs, the print
// jobs and the files it leaves behind. The fixture puts one leaver into the global records and
// notes the orientation of each preview; a test writes its in-memory year with iras() before the
// run. Expected dialogs are queued in the order they must appear, and kesz() fails if one is still
// outstanding. The two tests at the top need no leaver, since they check the rules for the copy
// counts on their own.
constexpr const char* EMLEKEZTETO = "A kiállított nyomtatványokat ellenőrizze kiadás előtt";
constexpr const char* OSSZEVONAS = "Mivel több megegyező azonosítójú jogviszonya van a dolgozónak";
constexpr const char* EKHO_FIGYELMEZTETES = "FIGYELEM! Az EKHO igazoláshoz el kell forgatnom";
constexpr const char* EKHO_BESOROLAS =
    "Nem tudom besorolni az EKHO táblázatba Fekete Ede jövedelmeit (15; 11,1; 9,5%). Kérem "
    "ellenőrizze!";
constexpr const char* ADATLAP_TILTVA =
    "A kilépő adatlap előreláthatóan 2025.01.02 után lesz elérhető";

// Nine counts follow the "all" field. Field 5, the EKHO one, takes the value only when the
// relationship's EKHOs is set: "2" with EKHOs 0 gives "0" there and "2" in the other eight. Either
// way the nine fields are locked or unlocked together.
TEST(MasolatSzabalyTeszt, AllCountFillsAndLocksEveryCountOrUnlocksThem) {
    struct Eset {
        const char* osszes;
        Integer EKHOs;
        const char* ekho;
        bool engedelyezett;
    };
    // Only a real copy number locks the fields. "0", an empty text and "x" are still copied into
    // the fields as they stand but leave them editable.
    const std::vector<Eset> esetek{
        {"2", 0, "0", false}, {"2", 1, "2", false}, {"0", 0, "0", true},
        {"0", 1, "0", true},  {"", 0, "0", true},   {"x", 1, "x", true},
    };
    for (const Eset& e : esetek) {
        const MasolatAllapot a = MasolatSzabaly(e.osszes, e.EKHOs);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(a.szovegek[i], i == 5 ? e.ekho : e.osszes) << e.osszes << " " << i;
            EXPECT_EQ(a.engedelyezett[i], e.engedelyezett) << e.osszes << " " << i;
        }
    }
}

// Text without a number is accepted as 0, and a negative number passes through as it is. A
// fraction with comma or point, and a value too large for int such as 99999999999, are refused
// with the result at 0.
TEST(MasolatSzabalyTeszt, PeldanySzamReadsWholeNumbersAndRefusesFractions) {
    struct Eset {
        const char* szoveg;
        bool ok;
        int ertek;
    };
    const std::vector<Eset> esetek{{"2", true, 2},    {" 3 ", true, 3},         {"", true, 0},
                                   {"abc", true, 0},  {"-1", true, -1},         {"1,5", false, 0},
                                   {"1.5", false, 0}, {"99999999999", false, 0}};
    for (const Eset& e : esetek) {
        int n = 0;
        EXPECT_EQ(PeldanySzam(e.szoveg, n), e.ok) << e.szoveg;
        EXPECT_EQ(n, e.ertek) << e.szoveg;
    }
}

class KilepoNyomtatasTeszt : public KilepoTeszt {
  protected:
    std::vector<bool> munkak;  // the landscape flag of each preview shown

    void SetUp() override {
        KilepoTeszt::SetUp();
        // The flag has to be read while the preview is being shown, because the run sets it back
        // to portrait before it returns.
        setNyomtMegmutato([this] { munkak.push_back(NyomtElforgatas); });
    }
    std::string egybeUtvonal() const {
        return pathJoin({ProgramKonyvtar, CegKonyvtar, "egybeJV.dta"});
    }
    std::string tavalyUtvonal() const { return pathJoin({adatEvKonyvtar("2024"), "JOGVISZ.DTA"}); }
    // A relationship of kind 0 entered on 2024.01.01. The tests vary its employee, serial and code
    // to make it a merge candidate or not.
    JVtype jv(Integer ssz, Integer jvssz, const std::string& fkod) {
        JVtype r = jogviszonyRekord(ssz, jvssz, 0, "2024.01.01");
        r.fkod.set(fkod);
        return r;
    }
    // The raw memory image of the records. A comparison with it covers padding and unused fields
    // too, so an expected record must be zeroed before it is filled.
    static std::string bajtok(const std::vector<JVtype>& v) {
        return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(JVtype));
    }
    void kesz() { EXPECT_TRUE(ui->done()) << ui->report(); }
};

// Candidates belong to the same employee and have a code that differs from the leaver's only in
// the last group: ...250101-002 and ...250101-777 qualify, ...250102-001 does not. The leaver's
// own record also stands in last year's file but must be listed once.
TEST_F(KilepoNyomtatasTeszt, EgybeJVListsThisYearWholeAndLastYearReducedAndAsksOnce) {
    const JVtype idei = jv(KILEPO_SSZ, 2, "20-000-250101-002");
    ev.jogviszonyok.push_back(idei);
    ev.jogviszonyok.push_back(jv(KILEPO_SSZ, 3, "20-000-250102-001"));  // another code
    ev.jogviszonyok.push_back(jv(1, 4, KILEPO_FKOD));                   // another employee
    JVtype tavalyi = jv(KILEPO_SSZ, 7, "20-000-250101-777");
    tavalyi.aktiv = 1;
    tavalyi.jelleg = 2;
    tavalyi.kilep.set("2024.12.31");
    tavalyi.JVkezd.set("2024.01.01");
    tavalyi.JVvege.set("2024.12.31");
    tavalyi.tavdij = 0.7;
    tavalyi.mszmod.set("Közös megegyezés");
    tavalyi.kulf_biz = 3;
    tavalyi.csalkedv = 1;
    tavalyi.banktilt = 1;
    tavalyi.EKHOs = 1;
    tavalyi.EKHOhatar = 2;  // not carried
    tavalyi.JVtipus = 1;    // not carried
    // Set here but absent from the expected record below, so this date must not be carried over
    // either.
    tavalyi.SZJA25kezd.set("2024.01.01");
    iras();
    rekordokIrasa(tavalyUtvonal(), std::vector<JVtype>{jogviszony(), tavalyi});
    makeFolders(masolatEvKonyvtar("2024"));  // the year was opened on this machine

    // The answer changes only JVrek: yes leaves serial 0 for the merged relationship, no keeps
    // serial 1. The file must be the same both times.
    for (const bool igen : {true, false}) {
        // A yes in the previous round left JVrek with serial 0, so the records are loaded afresh.
        betoltes();
        ui->expectAsk(OSSZEVONAS, igen).expectMessage(EMLEKEZTETO);
        KilepoNyomtatas({});
        kesz();
        EXPECT_EQ(JVrek.jvssz, igen ? 0 : 1);

        JVtype csokkentett;
        // Clears the padding and the fields that are not carried over, which the byte comparison
        // expects to be zero.
        std::memset(&csokkentett, 0, sizeof csokkentett);
        csokkentett.ssz = KILEPO_SSZ;
        csokkentett.jvssz = 7;
        csokkentett.aktiv = 1;
        csokkentett.fkod.set("20-000-250101-777");
        csokkentett.jelleg = 2;
        csokkentett.belep.set("2024.01.01");
        csokkentett.kilep.set("2024.12.31");
        csokkentett.JVkezd.set("2024.01.01");
        csokkentett.JVvege.set("2024.12.31");
        csokkentett.tavdij = 0.7;
        csokkentett.mszmod.set("Közös megegyezés");
        csokkentett.kulf_biz = 3;
        csokkentett.csalkedv = 1;
        csokkentett.banktilt = 1;
        csokkentett.EKHOs = 1;
        // The order is fixed: the leaver's own record first, then this year's candidates whole,
        // then last year's reduced ones.
        EXPECT_EQ(readFile(egybeUtvonal()), bajtok({jogviszony(), idei, csokkentett}));
    }
    EXPECT_TRUE(munkak.empty());
}

// Kind 48 suppresses the merge question although serial 2 would qualify. The kind is changed after
// iras(), so the year's file still holds kind 0 and the decision must come from the loaded JVrek.
TEST_F(KilepoNyomtatasTeszt, SimplifiedEmploymentOrNoCandidateWritesRecordZeroAlone) {
    ev.jogviszonyok.push_back(jv(KILEPO_SSZ, 2, "20-000-250101-002"));
    iras();
    // Three foreign records make the old file longer than the new one, so a rewrite that did not
    // shorten it would show up.
    rekordokIrasa(egybeUtvonal(), std::vector<JVtype>(3, jv(9, 9, "x")));  // left by another
    jogviszony().jelleg = 48;
    betoltes();
    ui->expectMessage(EMLEKEZTETO);
    KilepoNyomtatas({});
    kesz();
    EXPECT_EQ(readFile(egybeUtvonal()), bajtok({jogviszony()}));
    EXPECT_EQ(JVrek.jvssz, 1);
}

TEST_F(KilepoNyomtatasTeszt, WithoutPreviousYearEveryDocumentPrintsAndNothingIsCreated) {
    iras();
    ASSERT_FALSE(folderExists(adatEvKonyvtar("2024")));
    ui->expectMessage(EMLEKEZTETO);
    KilepoBeallitasok b;
    b.Edit3 = "1";
    b.Edit5 = "1";
    b.Edit6 = "1";
    b.Edit8 = "1";
    b.Ekelt = "2025.06.10";
    b.EHelyseg = "Budapest";
    KilepoNyomtatas(b);
    kesz();
    // The four documents share a single portrait job.
    EXPECT_EQ(munkak, std::vector<bool>{false});
    const std::string u = toUtf8(nyomtatas());
    // In the run's order, each with the form's place and date.
    std::size_t p = 0;
    // Each search starts where the previous title was found, so a title printed out of order is
    // not found.
    for (const char* cim : {"évben levont egyéni és munkáltatói járulékalapot",
                            "Munkáltatói igazolás a munkaviszony megszűnésekor",
                            "A BÍRÓSÁGI VÉGZÉSSEL MEGHATÁROZOTT TARTÁSI KÖTELEZETTSÉGEKRŐL",
                            "és igazolás a biztosított kijelentéséről"}) {
        const std::size_t q = u.find(cim, p);
        EXPECT_NE(q, std::string::npos) << cim;
        if (q != std::string::npos) p = q;
    }
    EXPECT_EQ(elofordulas(u, "Kelt: Budapest, 2025.06.10"), 4u);
    EXPECT_FALSE(folderExists(adatEvKonyvtar("2024")));
    EXPECT_FALSE(folderExists(masolatEvKonyvtar("2024")));
    // The month files are made in the data folder, and their read copies.
    EXPECT_TRUE(fileExists(haviFajl(adatEvKonyvtar(EvSzam), "HMID", 12)));
    EXPECT_TRUE(fileExists(haviFajl(masolatEvKonyvtar(EvSzam), "BERD", 12)));
}

// The valid count in Edit8 does not get its document printed: one bad field stops the run before
// the merge file is written and before the closing reminder.
TEST_F(KilepoNyomtatasTeszt, FractionalCountIsRefusedNamingItsFieldBeforeAnything) {
    iras();
    KilepoBeallitasok b;
    b.Edit8 = "1";
    b.Edit3 = "1,5";
    ui->expectMessage("\"Igazolás a levont járulékokról\" mezőben csak egész szám");
    KilepoNyomtatas(b);
    kesz();
    EXPECT_TRUE(munkak.empty());
    EXPECT_FALSE(fileExists(egybeUtvonal()));
}

TEST_F(KilepoNyomtatasTeszt, DateGateSkipsTheTaxSheetAndPrintsTheOthers) {
    iras();
    // One day before the date named in the message. The refusal concerns the tax sheet alone, so
    // the run goes on and ends with its usual reminder.
    MaiDatum = "2025.01.01";
    KilepoBeallitasok b;
    b.Edit2 = "1";
    b.Edit8 = "1";
    ui->expectMessage(ADATLAP_TILTVA).expectMessage(EMLEKEZTETO);
    KilepoNyomtatas(b);
    kesz();
    EXPECT_EQ(munkak, std::vector<bool>{false});
    EXPECT_NE(toUtf8(nyomtatas()).find("Nyilatkozat"), std::string::npos);

    // The developer environment passes the gate after a reminder.
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    ui->expectMessage("Kivenni a dátumkorlátozást a kilépő adatlapról!").expectMessage(EMLEKEZTETO);
    KilepoNyomtatas(b);
    kesz();
    // The developer setting is still on here, yet no reminder about the restriction is expected:
    // it appears only on a date that would otherwise be blocked.
    MaiDatum = ADATLAP_KEZDET;  // from the day itself no message
    ui->expectMessage(EMLEKEZTETO);
    KilepoNyomtatas(b);
    kesz();
}

// A landscape document cannot share the portrait job. With both kinds requested the portrait job
// comes first, then the warning to turn the paper, then the EKHO job.
TEST_F(KilepoNyomtatasTeszt, EkhoPrintsInALandscapeJobOfItsOwn) {
    jogviszony().EKHOhatar = 1;
    betoltes();
    iras();
    KilepoBeallitasok b;
    b.Edit7 = "1";
    // No EKHO warning without a portrait job; the certificate finds no EKHO tax.
    ui->expectMessage(EKHO_BESOROLAS).expectMessage(EMLEKEZTETO);
    KilepoNyomtatas(b);
    kesz();
    EXPECT_EQ(munkak, std::vector<bool>{true});
    // The orientation must not stay landscape for whatever is printed next.
    EXPECT_FALSE(NyomtElforgatas);

    munkak.clear();
    b.Edit8 = "1";
    ui->expectMessage(EKHO_FIGYELMEZTETES).expectMessage(EKHO_BESOROLAS).expectMessage(EMLEKEZTETO);
    KilepoNyomtatas(b);
    kesz();
    EXPECT_EQ(munkak, (std::vector<bool>{false, true}));

    // The hook keeps appending to the list, so it is emptied before each run that is checked.
    munkak.clear();
    ui->expectMessage(EMLEKEZTETO);  // all counts 0: no job at all
    KilepoNyomtatas({});
    kesz();
    EXPECT_TRUE(munkak.empty());
}

}  // namespace
}  // namespace lbx::test
