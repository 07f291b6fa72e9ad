// The data refresh after an update: version stamps, the company pay-item
// list against the central one, wage tables, central tables and posting
// settings.
#include <gtest/gtest.h>
#include <utime.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "maintenance/update/AdatFrissites.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/open/Megnyitas.h"
#include "shell/startup/Programadatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Runs the data refresh on small files written into the program, data and company-year folders and
// reads back what it left there. The helpers build records from readable values, write and read
// them through RecordFile with the record's own size, and set file dates. The fixture gives every
// test the same program date and a state object, through which switches go in and captions and
// flags come out. Files, dates and expected messages must be in place before the call under test.
// Codes are blank-filled to eight characters and must not be longer, since the unsigned 8 -
// k.size() would wrap.
std::string kod8(const std::string& k) { return k + std::string(8 - k.size(), ' '); }

JRtype tetel(const std::string& kod, const std::string& nev, bool alap = false) {
    JRtype r{};
    r.kod.set(kod8(kod));
    r.nev.set(nev);
    r.alapjc = alap;
    return r;
}

// An empty code gives a record of eight blanks, the line without a code that the posting refresh
// has to pass over.
KONTtype kontir(const std::string& kod) {
    KONTtype r{};
    r.Jogcim.set(kod.empty() ? std::string(8, ' ') : kod8(kod));
    r.Nev.set("Tétel " + kod);
    return r;
}

// The record's memory image goes to the file as it is, so a file must be read back with the same
// T. It is closed here, before the function under test opens it.
template <class T>
void iras(const std::string& utvonal, const std::vector<T>& recs) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    f.replaceAll(recs);
    f.close();
}

// A failed open is recorded with EXPECT and not ASSERT, because ASSERT cannot be used in a
// function that returns a value.
template <class T>
std::vector<T> olvas(const std::string& utvonal) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    EXPECT_EQ(f.tryOpen(), IOEredmeny::Rendben) << utvonal;
    std::vector<T> r = f.readAll<T>();
    f.close();
    return r;
}

// Keeps the file's order and the blank fill, so one comparison checks which items are present and
// how they are sorted.
std::vector<std::string> kodok(const std::vector<JRtype>& recs) {
    std::vector<std::string> k;
    for (const JRtype& r : recs) k.push_back(r.kod.get());
    return k;
}

// Sets access and modification time to midnight of 1 January, local time: 2020 gives tm_year 120,
// and the zeroed tm_mon is January. An ASSERT that fails here leaves only this helper, not the
// calling test.
void datumra(const std::string& fajl, int ev) {
    std::tm t{};
    t.tm_year = ev - 1900;
    t.tm_mday = 1;
    // Lets mktime decide on summer time, so the hour is not shifted.
    t.tm_isdst = -1;
    utimbuf u{std::mktime(&t), std::mktime(&t)};
    ASSERT_EQ(::utime(fajl.c_str(), &u), 0);
}

// The base fixture must be set up first, then the company and year, as the folders made afterwards
// are named from them. With the program date set here the tests expect the stamp 25.04.0414.
class AdatFrissitesTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar("2025"));  // the program folder's copies
        ProgramDatum = "2025.04.14";
    }
    // P, D and Y read the folder variables at each call, so a test that changes MunkaKonyvtar gets
    // the new paths at once.
    std::string P(const std::string& n) const { return ProgramKonyvtar + "/" + n; }
    std::string D(const std::string& n) const { return MunkaKonyvtar + "/" + n; }
    std::string Y(const std::string& n) const { return szintUtvonal(Szint::Y, n); }
    AutoFrisAllapot a;
};

// Takes one stamp file through missing, equal, newer, older and locked. True is expected only
// where the stamp was missing; raising an older one with messages off still answers false.
TEST_F(AdatFrissitesTeszt, CompanyStampOnlyGrows) {
    const std::string fajl = Y("DVER2025.DTA");
    // missing: created empty-stamped, then the program's
    EXPECT_TRUE(AdatVerzioEllenorzes(true));
    EXPECT_EQ(readFile(fajl), "25.04.0414\n");
    // equal: nothing to do
    EXPECT_FALSE(AdatVerzioEllenorzes(true));
    // a newer program stamped it: warned, kept
    writeFile(fajl, "25.05.0101\r\n");
    ui->expectMessage(
        "A hálózatban magasabb verziójú program van telepítve (telepítve: 25.04.0414 / a "
        "hálózatban: 25.05.0101)!\nKérjük, Ön is telepítse fel a frissebbet!");
    EXPECT_FALSE(AdatVerzioEllenorzes(true));
    // The CR LF ending survives, which shows that the file was left alone and not written again
    // with the same value.
    EXPECT_EQ(readFile(fajl), "25.05.0101\r\n");
    // without messages an older stamp is raised silently, and False told
    writeFile(fajl, "25.01.0101\n");
    EXPECT_FALSE(AdatVerzioEllenorzes(false));
    EXPECT_EQ(readFile(fajl), "25.04.0414\n");

    // a stamp another workstation holds cannot be read: it is not rewritten
    writeFile(fajl, "25.01.0101\n");
    // A second handle in the same process plays the other workstation. The lock lasts until the
    // end of the test, so it is still held when the result is checked.
    RecordFile tarto(1);
    tarto.assign(fajl);
    ASSERT_EQ(tarto.tryOpen(), IOEredmeny::Rendben);
    RecordFile::Lock zar(tarto);
    // Two attempts without a pause make the held lock end as a failed open quickly.
    nyitasKiserletek = 2;
    nyitasSzunetMs = 0;
    EXPECT_FALSE(AdatVerzioEllenorzes(true));
    EXPECT_EQ(readFile(fajl), "25.01.0101\n");
}

// Here any difference counts, not only an older stamp: missing and 25.09.0101 both answer true and
// end as 25.04.0414, an equal stamp answers false.
TEST_F(AdatFrissitesTeszt, DataFolderStampTakesTheLastProgramsStamp) {
    const std::string fajl = D("DVER2025.DTA");
    EXPECT_TRUE(KozpontiVerzioJeloles());  // missing: "0.00.0000" differs
    EXPECT_EQ(readFile(fajl), "25.04.0414\n");
    EXPECT_FALSE(KozpontiVerzioJeloles());
    writeFile(fajl, "25.09.0101\n");
    EXPECT_TRUE(KozpontiVerzioJeloles());  // a newer one is lowered
    EXPECT_EQ(readFile(fajl), "25.04.0414\n");
}

// The merge by code: a base item found in both lists takes the central data, another shared item
// keeps the company's, central items that are missing are added, and items only the company has
// stay. 2000, 1101, 0500 against 1101, 2000, 3000 must end as 0500, 1101, 2000, 3000.
TEST_F(AdatFrissitesTeszt, CompanyListTakesTheCentralItems) {
    JRtype alap = tetel("1101", "Központi alapbér", true);
    alap.idegennev1.set("Grundlohn zentral");
    alap.erteke = 1;
    std::vector<JRtype> kozponti{alap, tetel("2000", "Központi fejléc"), tetel("3000", "Új tétel")};
    iras(P("JOGC2025.DTA"), kozponti);
    JRtype ceges = tetel("1101", "Régi alapbér", true);
    // The central record has a different first foreign name and no second one, so the test covers
    // both overwriting and blanking of the company's names.
    ceges.idegennev1.set("Firmenlohn");
    ceges.idegennev2.set("Company wage");
    std::vector<JRtype> cegLista{tetel("2000", "Céges fejléc"), ceges, tetel("0500", "Saját")};
    iras(Y("JOGC2025.DTA"), cegLista);
    // Taken before the merge; the same records are written again later, so these bytes also serve
    // for the .MEN comparison.
    const std::string regi = readFile(Y("JOGC2025.DTA"));

    CegesAlaplistaEllenorzes(a);
    EXPECT_EQ(readFile(D("JOGC2025.DTA")), readFile(P("JOGC2025.DTA")));  // forced copy
    std::vector<JRtype> uj = olvas<JRtype>(Y("JOGC2025.DTA"));
    EXPECT_EQ(kodok(uj),
              (std::vector<std::string>{kod8("0500"), kod8("1101"), kod8("2000"), kod8("3000")}));
    EXPECT_EQ(uj[1].nev.get(), "Központi alapbér");
    EXPECT_EQ(uj[1].erteke, 1);
    EXPECT_EQ(uj[1].idegennev1.get(), "Firmenlohn");  // the company's foreign names stay
    EXPECT_EQ(uj[1].idegennev2.get(), "Company wage");
    EXPECT_EQ(uj[2].nev.get(), "Céges fejléc");  // not a base item: unchanged
    EXPECT_EQ(uj[3].nev.get(), "Új tétel");
    EXPECT_EQ(a.EfileNev, "Adatok rendezése");

    // rebuilding: the former list kept beside it, the list the central one
    iras(Y("JOGC2025.DTA"), cegLista);
    // With this switch nothing of the company's list is merged in: 0500 disappears, and 1101 and
    // 2000 come whole from the central list, foreign names included.
    a.CBujlista = true;
    CegesAlaplistaEllenorzes(a);
    EXPECT_EQ(readFile(Y("JOGC2025.MEN")), regi);
    uj = olvas<JRtype>(Y("JOGC2025.DTA"));
    EXPECT_EQ(kodok(uj), (std::vector<std::string>{kod8("1101"), kod8("2000"), kod8("3000")}));
    EXPECT_EQ(uj[0].idegennev1.get(), "Grundlohn zentral");
    EXPECT_EQ(uj[1].nev.get(), "Központi fejléc");
}

// Both lists are the same, so only the wage table can change. Its rows are matched by code; a
// matched row takes the item's settings but keeps its own number and name.
TEST_F(AdatFrissitesTeszt, WageTablesTakeTheSettingsOfTheirItems) {
    JRtype r1 = tetel("1101", "Alapbér", true);
    r1.mibol = 3;
    r1.hmax = 500;
    r1.noveli = true;
    JRtype r2 = tetel("1102", "Pótlék", true);
    r2.erteke = 7000;
    r2.ajszaz = 20;
    r2.ajogc.set(kod8("1101"));
    iras(P("JOGC2025.DTA"), std::vector<JRtype>{r1, r2});
    iras(Y("JOGC2025.DTA"), std::vector<JRtype>{r1, r2});
    JRtype b1 = tetel("1101", "Bér", true);
    b1.ssz = 7;
    b1.erteke = 5000;
    b1.ajszaz = 10;
    b1.ajogc.set(kod8("9999"));
    JRtype b2 = tetel("1102", "Pótlék");
    b2.erteke = 1;
    // A code that neither list has, so this row must come through untouched.
    JRtype b3 = tetel("4444", "Idegen");
    b3.erteke = 9;
    iras(Y("BERTABLA.DTA"), std::vector<JRtype>{b1, b2, b3});

    a.CBjogcimFriss = true;
    CegesAlaplistaEllenorzes(a);
    std::vector<JRtype> bt = olvas<JRtype>(Y("BERTABLA.DTA"));
    ASSERT_EQ(bt.size(), 3u);
    EXPECT_EQ(bt[0].erteke, 5000);  // zero value, percentage and base code never overwrite
    EXPECT_EQ(bt[0].ajszaz, 10);
    EXPECT_EQ(bt[0].ajogc.get(), kod8("9999"));
    EXPECT_EQ(bt[0].mibol, 3);
    EXPECT_EQ(bt[0].hmax, 500);
    EXPECT_TRUE(bt[0].noveli);
    EXPECT_EQ(bt[0].ssz, 7);
    EXPECT_EQ(bt[0].nev.get(), "Bér");
    EXPECT_EQ(bt[1].erteke, 7000);
    EXPECT_EQ(bt[1].ajszaz, 20);
    EXPECT_EQ(bt[1].ajogc.get(), kod8("1101"));
    // Compares the whole record, so a change in a field not named in this test fails too.
    EXPECT_EQ(std::memcmp(&bt[2], &b3, sizeof b3), 0);
}

// The three cases of a copy by date: ADATLAP is missing in the data folder, BT01 is older there
// and gets replaced, BT03 is newer there and stays.
TEST_F(AdatFrissitesTeszt, CentralTablesGoToTheDataFolderWhenNewer) {
    for (const char* n : {"ADATLAP2025.DEF", "FEORTABL.DTA", "BT012025.DTA", "BT032025.DTA"})
        writeFile(P(n), std::string("uj ") + n);
    iras(P("KONT2025.DTA"), std::vector<KONTtype>{kontir("1101")});
    writeFile(D("BT012025.DTA"), "regi BT01");
    // The date must be set after the write, which would otherwise set it to the present.
    datumra(D("BT012025.DTA"), 2020);
    writeFile(D("BT032025.DTA"), "frissebb BT03");
    datumra(P("BT032025.DTA"), 2020);

    AdatFileFrissites(a);
    EXPECT_EQ(readFile(D("ADATLAP2025.DEF")), "uj ADATLAP2025.DEF");
    EXPECT_EQ(readFile(D("BT012025.DTA")), "uj BT012025.DTA");
    EXPECT_EQ(readFile(D("BT032025.DTA")), "frissebb BT03");
    EXPECT_EQ(readFile(D("DVER2025.DTA")), "25.04.0414\n");
    EXPECT_EQ(a.EfileNev, "A frissítés befejeződött");
    EXPECT_TRUE(a.befejezve);
    // the posting settings are completed in every refresh
    EXPECT_EQ(olvas<KONTtype>(Y("KONT2025.DTA")).size(), 1u);

    // stamped already: copies nothing unless every file is asked for
    writeFile(P("ADATLAP2025.DEF"), "masodik");
    // The source was written after the copy, so its date would allow copying; the equal stamp
    // alone holds it back.
    AdatFileFrissites(a);
    EXPECT_EQ(readFile(D("ADATLAP2025.DEF")), "uj ADATLAP2025.DEF");
    // Overrides the stamp and the date check alike: BT03 is now replaced although its source is
    // dated 2020.
    a.RBmindet = true;
    AdatFileFrissites(a);
    EXPECT_EQ(readFile(D("ADATLAP2025.DEF")), "masodik");
    EXPECT_EQ(readFile(D("BT032025.DTA")), "uj BT032025.DTA");

    // in the developer environment a missing wage table stops the copies
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    // BT02 was never written to the program folder. It is reported as missing, and BT03 is then
    // not copied although its source exists.
    std::remove(D("BT032025.DTA").c_str());
    ui->expectMessage("Fájl frissítési hiba!\n" + D("BT022025.DTA"));
    AdatFileFrissites(a);
    EXPECT_FALSE(fileExists(D("BT032025.DTA")));
}

TEST_F(AdatFrissitesTeszt, FailedCopyKeepsTheOldTable) {
    writeFile(P("BT012025.DTA"), "uj");
    writeFile(D("BT012025.DTA"), "regi");
    // The copy is placed by the one placement of a file written beside its
    // name: a placement that fails leaves the old table and no side file.
    elhelyezesHiba = [](const char* lepes, const std::string&) {
        // A non-zero result is the error of the named step and 0 lets a step pass, so only the
        // final placement fails.
        return std::string(lepes) == "hely" ? EIO : 0;
    };
    // Starts true, so the false checked below must come from the call.
    bool ok = true;
    ui->expectMessage("Nem tudom másolni \"" + P("BT012025.DTA") + "\" fájlt a \"" +
                      D("BT012025.DTA") + "\" helyre!");
    FileFrissites(P("BT012025.DTA"), D("BT012025.DTA"), true, ok);
    elhelyezesHiba = nullptr;
    EXPECT_FALSE(ok);
    EXPECT_EQ(readFile(D("BT012025.DTA")), "regi");
    // A side file's name is the table's name with a dot and more after it; the searched text ends
    // in that dot, so the table itself does not match.
    for (const auto& e : std::filesystem::directory_iterator(D("")))
        EXPECT_EQ(e.path().filename().string().find("BT012025.DTA."), std::string::npos)
            << e.path();
    // a missing source: nothing, not ok
    FileFrissites(P("BT022025.DTA"), D("BT022025.DTA"), true, ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fileExists(D("BT022025.DTA")));
}

TEST_F(AdatFrissitesTeszt, OneFolderCopiesNoTableButCompletesThePostingSettings) {
    MunkaKonyvtar = ProgramKonyvtar;
    cegEv();
    iras(D("KONT2025.DTA"), std::vector<KONTtype>{kontir("1101"), kontir(""), kontir("2000")});
    iras(Y("KONT2025.DTA"), std::vector<KONTtype>{kontir("1101")});
    AdatFileFrissites(a);
    std::vector<KONTtype> k = olvas<KONTtype>(Y("KONT2025.DTA"));
    ASSERT_EQ(k.size(), 2u);  // the central line without a code is never taken
    EXPECT_EQ(k[1].Jogcim.get(), kod8("2000"));
    EXPECT_FALSE(fileExists(D("DVER2025.DTA")));
}

// The company has no list at the start, so it gets the central one. The button is left disabled,
// so the refresh cannot be started from it again.
TEST_F(AdatFrissitesTeszt, RefreshButtonRunsBothStepsOnce) {
    iras(P("JOGC2025.DTA"), std::vector<JRtype>{tetel("1101", "Alapbér", true)});
    RendbenGombClick(a);
    EXPECT_FALSE(a.RendbenEngedve);
    EXPECT_EQ(a.MegseFelirat, "Bezárás");
    EXPECT_EQ(kodok(olvas<JRtype>(Y("JOGC2025.DTA"))), std::vector<std::string>{kod8("1101")});
}

// The last day, 31 July, still belongs to the period and 1 August does not. June 2025 is refused
// although June 2021 is accepted, so the year counts as well as the day.
TEST_F(AdatFrissitesTeszt, NewListWeeksAndTheFileDateText) {
    for (auto [ev, nap, igen] : {std::tuple{"2021", "2021.06.01", true},
                                 {"2021", "2021.07.31", true},
                                 {"2021", "2021.08.01", false},
                                 {"2025", "2025.06.10", false}}) {
        EvSzam = ev;
        MaiDatum = nap;
        EXPECT_EQ(UjListaIdoszak(), igen) << nap;
    }
    writeFile(P("d.txt"), "x");
    datumra(P("d.txt"), 2024);
    // The text is in local time, matching the local midnight that datumra sets.
    EXPECT_EQ(FajlDatumSzoveg(P("d.txt")), "2024.01.01 00:00:00");
    EXPECT_EQ(FajlDatumSzoveg(P("nincs.txt")), "");
}

}  // namespace
}  // namespace lbx::test
