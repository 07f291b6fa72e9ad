// Opening a company's year on a small company written as records.
#include <gtest/gtest.h>

#include <cstring>

#include "core/files/EvCsere.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "platform/Paths.h"
#include "shell/open/Megnyitas.h"
#include "shell/startup/Foablak.h"
#include "shell/startup/Programadatok.h"
#include "tests/shell/UrlapFelvevo.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// The records as they lie in a file, one after the other without any header. This suits plain
// record types alone, since the memory is copied as it is.
template <class T>
std::string bajtok(const std::vector<T>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
}

// The reverse of bajtok: the record count comes from the file size, and an incomplete record at
// the end is dropped by the division.
template <class T>
std::vector<T> rekordok(const std::string& fajl) {
    std::string b = readFile(fajl);
    std::vector<T> v(b.size() / sizeof(T));
    std::memcpy(v.data(), b.data(), v.size() * sizeof(T));
    return v;
}

JRtype jogcim(const std::string& kod, const std::string& nev, const std::string& nemet = "") {
    JRtype r;
    // The record is declared without initial values, and its raw bytes are written and compared,
    // so it has to be cleared before the fields are set.
    JRnullazas(r);
    r.kod.set(kod);
    r.nev.set(nev);
    r.idegennev1.set(nemet);
    return r;
}

class MegnyitasTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        // Fixes the program's version as 25.04.0414, since month and day come from this date; the
        // data version stamps in the tests are older, equal or newer than that.
        ProgramDatum = "2025.04.14";
        CegKonyvtar = "CEG00001";
    }
    std::string C(const std::string& n) const { return MunkaKonyvtar + "/CEG00001/" + n; }
    std::string Y(const std::string& n) const { return C("2025/" + n); }
    // A year folder whose data are as new as the program.
    void evMappa() {
        makeFolders(Y(""));
        // An equal stamp keeps the refresh form away, so tests that are about something else see
        // just their own messages.
        writeFile(Y("DVER2025.DTA"), "25.04.0414\n");
    }
    // Writes the central pay item list. An opening without it turns to copying the data tables, so
    // most tests here provide one.
    void kozponti(const std::vector<JRtype>& v) {
        writeFile(MunkaKonyvtar + "/JOGC2025.DTA", bajtok(v));
    }
    bool nyitas() {
        // Starts as false, so a true result can come from Megnyitas alone.
        bool vegzett = false;
        Megnyitas(vegzett);
        return vegzett;
    }
    // Collects the forms the opening asks for, with their fields, and keeps them over several
    // openings within a test.
    UrlapFelvevo urlapok;
};

// The stored year names the year folder: only four digits are taken.
TEST_F(MegnyitasTeszt, TheStoredYearIsTakenOnlyAsFourDigits) {
    makeFolders(ProgramKonyvtar + "/CEG00001");
    // Besides the good year these are a path of four characters, a letter among digits, shorter
    // texts and an absolute path. None is longer than four, so each fits behind the length byte of
    // the five-byte record.
    for (const char* tarolt : {"../.", "2025", "20a5", "..", "/etc", "202"}) {
        std::string rek(5, '\0');
        rek[0] = static_cast<char>(std::strlen(tarolt));
        std::memcpy(rek.data() + 1, tarolt, std::strlen(tarolt));
        writeFile(ProgramKonyvtar + "/CEG00001/KMCfile25.dta", rek);
        // Without this the year left by the round before would pass for the result.
        EvSzam.clear();
        EvvalasztoBeallitas();
        EXPECT_EQ(EvSzam, "2025") << tarolt;
    }
    // The literal is split because a hexadecimal escape takes every hex digit that follows;
    // written in one piece, the year would become part of the length byte. The year 2024 also
    // shows that a good stored year is really used and not replaced by the default.
    writeFile(ProgramKonyvtar + "/CEG00001/KMCfile25.dta", std::string("\x04"
                                                                       "2024",
                                                                       5));
    EvvalasztoBeallitas();
    EXPECT_EQ(EvSzam, "2024");
}

TEST_F(MegnyitasTeszt, BrandNewCompanyGetsItsFoldersFilesAndPayItemList) {
    kozponti({jogcim("10000", "Alapbér"), jogcim("20000", "Prémium")});
    ui->expectMessage("Létrehoztam a céges alap jogcímlistát a központiból.");
    ASSERT_TRUE(nyitas());

    for (const std::string& m :
         {C(""), C("2024"), C("2025"), C("2025/AUTOMENT"), ProgramKonyvtar + "/CEG00001/2025"})
        EXPECT_TRUE(folderExists(m)) << m;
    // The chosen year is stored for the next start in the same form: a length byte of 4, then the
    // digits.
    EXPECT_EQ(readFile(ProgramKonyvtar + "/CEG00001/KMCfile25.dta"), std::string("\x04"
                                                                                 "2025"));
    EXPECT_EQ(EvSzam, "2025");
    EXPECT_EQ(foablak().evIndex, 0);

    for (const char* f :
         {"SSZCONF.DTA",         "CONFIG.DTA",     "TOBBESFOGLTORL.DTA", "TOBBESFOGL_DOLGTORL.DTA",
          "TOBBESFOGL_DOLG.DTA", "TOBBESFOGL.DTA", "ABEVCONF.DTA",       "AEVTOROLTNYITO.DTA",
          "AEVNYITO.DTA",        "DOLGADAT.DTA",   "DOLGBANK.DTA",       "CAFBANK.DTA",
          "DOLGNYP.DTA",         "DOLGEGP.DTA",    "JOGVISZ.DTA",        "JVBK.DTA",
          "JOGVMUNK.DTA",        "JVMBK.DTA",      "CSALSZAB.DTA",       "MSZAMOK.DTA",
          "KONT2025.DTA",        "BERTILTO.DTA",   "UTAL2025.DTA",       "HETIBER.DTA",
          "JOGC2025.DTA",        "DVER2025.DTA",   "ekhofigyelm.dta"})
        EXPECT_TRUE(fileExists(Y(f))) << f;
    for (const char* f : {"NYCONF.DTA", "EMC2.DTA", "dolgkepz.dta", "TARTASIKOT.DTA",
                          "TARTKOTMOZG.DTA", "TKBA2025.DTA", "TARTKOTBONTAS2.DTA"})
        EXPECT_TRUE(fileExists(C(f))) << f;
    EXPECT_TRUE(fileExists(ProgramKonyvtar + "/irszam.dta"));
    EXPECT_TRUE(fileExists(MunkaKonyvtar + "/FEORTABL.DTA"));

    // One-record settings files hold their defaults, and the buffers were read.
    auto config = rekordok<CONFIGtype>(Y("CONFIG.DTA"));
    // Ensures there is a record before its first element is read.
    ASSERT_EQ(config.size(), 1u);
    EXPECT_EQ(config[0].pdfnyomt.get(), ALAP_PDF_NYOMTATO);
    EXPECT_EQ(CONFIGrek.pdfnyomt.get(), ALAP_PDF_NYOMTATO);
    // The default must be in the new file as well as in the buffer SMTPrek, as the settings are
    // used from the buffer after the opening.
    EXPECT_EQ(rekordok<SMTPtype>(C("EMC2.DTA"))[0].SMTPhostport, 587);
    EXPECT_EQ(SMTPrek.SMTPhostport, 587);

    auto lista = rekordok<JRtype>(Y("JOGC2025.DTA"));
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1].nev.get(), "Prémium");

    double v = 0;
    // The file holds the version as the eight bytes of a double. The string returned by readFile
    // lives until the end of this statement, long enough for the copy.
    std::memcpy(&v, readFile(ProgramKonyvtar + "/prverzio.dta").data(), 8);
    EXPECT_EQ(v, 25.04);
    std::memcpy(&v, readFile(Y("ekhofigyelm.dta")).data(), 8);
    EXPECT_EQ(v, 25.04);
    EXPECT_EQ(readFile(Y("DVER2025.DTA")), "25.04.0414\n");
    // One month before the program date 2025.04.14.
    EXPECT_EQ(HBalapDatum, "2025.03.14");
    // The opening sets the paths of the record files, but this one must not stay open after it.
    EXPECT_EQ(BERDfile.path(), Y("JOGC2025.DTA"));
    EXPECT_FALSE(BERDfile.isOpen());
    EXPECT_EQ(TFfile.path(), Y("TOBBESFOGL.DTA"));
    EXPECT_EQ(AEVNYITOfile.path(), Y("AEVNYITO.DTA"));
    EXPECT_TRUE(urlapok.mutatott().empty());
}

TEST_F(MegnyitasTeszt, ShorterCompanyListTakesTheCentralItemsKeepingItsForeignNames) {
    // 120 company items against 125 central ones: 3 new codes, 2 codes twice.
    auto kod = [](int i) {
        // Padded to three digits, 5 giving K005, so that the order of the texts is the order of
        // the numbers.
        return "K" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
    };
    std::vector<JRtype> ceges, kozp;
    // Written from the highest code down, so the ascending order found at the end has to come from
    // the opening.
    for (int i = 120; i >= 1; --i)
        ceges.push_back(jogcim(kod(i), "saját", "DE-" + std::to_string(i)));
    for (int i = 1; i <= 120; ++i) {
        kozp.push_back(jogcim(kod(i), "központi"));
        // The new items stand in the middle, at the front and at the end of the central list, so
        // that none is found just by its place.
        if (i == 40) kozp.push_back(jogcim("N2", "új 2"));
    }
    kozp.insert(kozp.begin(), jogcim("N3", "új 3"));
    kozp.push_back(jogcim("N1", "új 1"));
    // The codes K005 and K050 come a second time with another name, to see which of the two
    // records wins.
    kozp.push_back(jogcim(kod(5), "másodszor"));
    kozp.push_back(jogcim(kod(50), "másodszor"));
    // 120 common items, 3 new ones and 2 repeated. More central records than company records is
    // what starts the update.
    ASSERT_EQ(kozp.size(), 125u);
    evMappa();
    writeFile(Y("JOGC2025.DTA"), bajtok(ceges));
    kozponti(kozp);
    ui->expectMessage("Frissítettem a céges alap jogcímlista beállításait.");
    ASSERT_TRUE(nyitas());

    auto lista = rekordok<JRtype>(Y("JOGC2025.DTA"));
    // The 120 codes and the 3 new ones; the repeated codes add no line.
    ASSERT_EQ(lista.size(), 123u);
    for (size_t i = 1; i < lista.size(); ++i)
        EXPECT_LE(lista[i - 1].kod.raw(), lista[i].kod.raw()) << i;
    EXPECT_EQ(lista[0].kod.get(), "K001");
    EXPECT_EQ(lista[0].nev.get(), "központi");
    EXPECT_EQ(lista[0].idegennev1.get(), "DE-1");
    // K005 takes its name from the later of the two central records but keeps the company's own
    // foreign name.
    EXPECT_EQ(lista[4].nev.get(), "másodszor");
    EXPECT_EQ(lista[4].idegennev1.get(), "DE-5");
    // N1, N2 and N3 sort behind the 120 K codes, at 120 to 122. A new item has no foreign name to
    // take over.
    EXPECT_EQ(lista[120].kod.get(), "N1");
    EXPECT_EQ(lista[120].idegennev1.get(), "");
    EXPECT_EQ(lista[122].nev.get(), "új 3");
}

TEST_F(MegnyitasTeszt, LongerOrEqualCompanyListIsLeftAlone) {
    evMappa();
    // Two items on both sides: with equal counts nothing is merged, so the company's own names
    // stay and no message is expected.
    std::vector<JRtype> sajat{jogcim("10000", "saját"), jogcim("20000", "saját 2")};
    writeFile(Y("JOGC2025.DTA"), bajtok(sajat));
    kozponti({jogcim("10000", "Alapbér"), jogcim("20000", "Prémium")});
    ASSERT_TRUE(nyitas());
    EXPECT_EQ(readFile(Y("JOGC2025.DTA")), bajtok(sajat));
}

TEST_F(MegnyitasTeszt, FamilyAllowanceEndingLastYearRunsOverThisYear) {
    evMappa();
    SZABnullazas();
    // SZABnullazas clears the shared record SZABrek; the test works on a copy of it.
    SZABtype sz = SZABrek;
    // The first period ends on the last day of 2024 and is moved to the whole of 2025. The second
    // ended in June and stays closed, and the unused third one must keep its raw bytes.
    sz.kezd[0].set("2024.01.01");
    sz.vege[0].set("2024.12.31");
    sz.kezd[1].set("2024.01.01");
    sz.vege[1].set("2024.06.30");
    writeFile(Y("CSALSZAB.DTA"), bajtok(std::vector<SZABtype>{sz}));
    kozponti({jogcim("10000", "Alapbér")});
    ui->expectMessage("Létrehoztam");
    ASSERT_TRUE(nyitas());
    auto v = rekordok<SZABtype>(Y("CSALSZAB.DTA"));
    EXPECT_EQ(v[0].kezd[0].get(), "2025.01.01");
    EXPECT_EQ(v[0].vege[0].get(), "2025.12.31");
    EXPECT_EQ(v[0].vege[1].get(), "2024.06.30");
    EXPECT_EQ(v[0].vege[2].raw(), sz.vege[2].raw());
}

TEST_F(MegnyitasTeszt, HistoryFilesAreSeededOnlyWhileEmpty) {
    evMappa();
    JVnullazas();
    JVtype a = JVrek, b = JVrek;
    a.ssz = 1;
    b.ssz = 2;
    writeFile(Y("JOGVISZ.DTA"), bajtok(std::vector<JVtype>{a, b}));
    // JVMBK.DTA already has content and must survive, although JOGVMUNK.DTA beside it holds two
    // records that could be copied. JVBK.DTA does not exist yet, so it is filled from JOGVISZ.DTA.
    writeFile(Y("JVMBK.DTA"), std::string(448, 'x'));
    writeFile(Y("JOGVMUNK.DTA"), std::string(2 * 448, '\0'));
    kozponti({jogcim("10000", "Alapbér")});
    ui->expectMessage("Létrehoztam");
    ASSERT_TRUE(nyitas());
    EXPECT_EQ(readFile(Y("JVBK.DTA")), readFile(Y("JOGVISZ.DTA")));
    EXPECT_EQ(readFile(Y("JVMBK.DTA")), std::string(448, 'x'));
}

TEST_F(MegnyitasTeszt, EKHORelationshipShowsTheNoticeAndLeavesTheMarkerToIt) {
    evMappa();
    JVnullazas();
    JVtype a = JVrek;
    // The mark is on the second record, so looking at the first one alone would miss it.
    a.EKHOs = 1;
    writeFile(Y("JOGVISZ.DTA"), bajtok(std::vector<JVtype>{JVrek, a}));
    kozponti({jogcim("10000", "Alapbér")});
    ui->expectMessage("Létrehoztam");
    ASSERT_TRUE(nyitas());
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TEKHOfigyForm"});
    // A company without such a relationship gets this marker during the opening; here it must be
    // absent, or the notice would count as seen already.
    EXPECT_FALSE(fileExists(Y("ekhofigyelm.dta")));
}

TEST_F(MegnyitasTeszt, LeaveFileMaintenanceOfferedAboveThreeRecordsPerEmployee) {
    // With ten employees the limit is 30 records: exactly 30 brings no question, 31 does.
    for (int szab : {30, 31}) {
        evMappa();
        // Ten employee records of 1512 bytes; the opening gets their number from the file size.
        writeFile(Y("DOLGADAT.DTA"), std::string(10 * 1512, '\0'));
        writeFile(Y("CSALSZAB.DTA"), std::string(szab * sizeof(SZABtype), '\0'));
        writeFile(Y("JOGC2025.DTA"), bajtok(std::vector<JRtype>{jogcim("1", "x")}));
        kozponti({jogcim("1", "x")});
        if (szab == 31) ui->expectAsk("Úgy érzékeltem, hogy szükséges lenne", true);
        ASSERT_TRUE(nyitas());
    }
    // The list covers both rounds, so a single entry means that the round with 30 records opened
    // no form.
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TVegyesForm"});
    EXPECT_EQ(urlapok.utolso("TVegyesForm").mezok.at("mit"), "12");
}

TEST_F(MegnyitasTeszt, EmptyYearOffersTheTakeoverOfLastYear) {
    // One employee in 2024 and none in 2025 is what brings up the question.
    writeFile(C("2024/DOLGADAT.DTA"), std::string(1512, '\0'));
    kozponti({jogcim("10000", "Alapbér")});
    ui->expectMessage("Létrehoztam");
    ui->expectAsk("Megnyithatom az évet az előző éves Lonbrix (2024) adatokból?", true);
    ASSERT_TRUE(nyitas());
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TAdatImportForm"});
    // The employee file must not be left open once the takeover form has been asked for.
    EXPECT_FALSE(DOLGADATfile.isOpen());
}

TEST_F(MegnyitasTeszt, DataVersionStampDecidesTheRefresh) {
    evMappa();
    kozponti({jogcim("10000", "Alapbér")});
    writeFile(Y("JOGC2025.DTA"), bajtok(std::vector<JRtype>{jogcim("10000", "Alapbér")}));
    // March 1 is older than the program's April 14, so the refresh form is called and the stamp is
    // rewritten to the program's version, with a plain line end in place of this one.
    writeFile(Y("DVER2025.DTA"), "25.04.0301\r\n");
    ASSERT_TRUE(nyitas());
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TAutoFrisForm"});
    EXPECT_EQ(readFile(Y("DVER2025.DTA")), "25.04.0414\n");

    // June 1 is newer than the program: the user is told to update and no refresh is started. The
    // count of 1 below is the form from the first opening.
    writeFile(Y("DVER2025.DTA"), "25.04.0601\n");
    ui->expectMessage(
        "A hálózatban magasabb verziójú program van telepítve (telepítve: 25.04.0414 / a "
        "hálózatban: 25.04.0601)!\nKérjük, Ön is telepítse fel a frissebbet!");
    ASSERT_TRUE(nyitas());
    EXPECT_EQ(urlapok.mutatott().size(), 1u);
}

TEST_F(MegnyitasTeszt, EmptyCentralListOnANetworkDriveCopiesTheDataTables) {
    // No central list was written, and the data folder differs from the program folder, so the
    // refresh form is called with its fields filled in to copy all tables.
    ASSERT_TRUE(nyitas());
    const UrlapKeres& k = urlapok.utolso("TAutoFrisForm.RendbenGombClick");
    EXPECT_EQ(k.mezok.at("RBmindet"), "1");
    EXPECT_EQ(k.mezok.at("VerzioKiiras"), "Telepítés utáni hálózatra másolás");
}

// What a restore killed part-way left is settled before the year is read,
// and the opening says so: the new year in place (its journal in the year
// folder) gets its company-level copy and loses the old year beside it; a
// staging folder whose swap never came is removed and the year stays as it
// was. Then the year's writers are let in again.
TEST_F(MegnyitasTeszt, ARestoreKilledPartWayIsFinishedOrUndoneBeforeTheYearIsRead) {
    const std::string leiras = "a(z) Próba Kft cég 2025. évének visszatöltése";
    for (const bool cserelve : {true, false}) {
        SCOPED_TRACE(cserelve ? "killed after the swap" : "killed before the swap");
        evMappa();
        kozponti({jogcim("10000", "Alapbér")});
        // As long as the central list, so no message about pay items mixes with the one about the
        // restore.
        writeFile(Y("JOGC2025.DTA"), bajtok(std::vector<JRtype>{jogcim("10000", "Alapbér")}));
        // The year's copy is filled with u and the company's with r, so the content found at
        // company level tells afterwards whether the copy was made.
        writeFile(Y("TARTASIKOT.DTA"), std::string(472, 'u'));
        writeFile(C("TARTASIKOT.DTA"), std::string(472, 'r'));
        // The lock file carries the description of the interrupted restore, which the message
        // repeats; after settling it must be empty again.
        writeFile(C("EVZAR2025.LCK"), leiras);
        const std::string masik = C("2025.UJ");
        makeFolders(masik);
        writeFile(masik + "/DOLGADAT.DTA", "a masik ev");
        // The place of the journal decides: in the year folder the swap has happened and the rest
        // is finished, in the staging folder it has not and everything is undone. Its line names
        // the file to be copied up to company level.
        writeFile((cserelve ? Y("") : masik + "/") + "EVCSERE.NAPLO", "ceg TARTASIKOT.DTA\n");
        EvCsereRendezes r;
        r.allapot = cserelve ? EvCsereAllapot::Befejezve : EvCsereAllapot::Visszavonva;
        r.leiras = leiras;
        ui->expectMessage(evCsereUzenet(r));
        ASSERT_TRUE(nyitas());
        // Checked within the round, so a missing message is reported with the state it belongs to.
        ASSERT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(readFile(C("TARTASIKOT.DTA")), std::string(472, cserelve ? 'u' : 'r'));
        EXPECT_FALSE(folderExists(masik));
        EXPECT_FALSE(fileExists(Y("EVCSERE.NAPLO")));
        EXPECT_EQ(readFile(C("EVZAR2025.LCK")), "");
    }
    // If both outcomes had the same text, the expected messages above could not tell finishing
    // from undoing.
    EXPECT_NE(evCsereUzenet({EvCsereAllapot::Befejezve, leiras}),
              evCsereUzenet({EvCsereAllapot::Visszavonva, leiras}));
}

TEST_F(MegnyitasTeszt, FolderThatCannotBeMadeIsAnIOError) {
    // The parents of the data folder do not exist either, so the company folder cannot be created
    // in it.
    MunkaKonyvtar = *dir / "adat/nincs/ilyen";
    // Starts as true, because the opening has to take the flag back before it throws; a caller
    // that catches the error must not see a finished opening.
    bool vegzett = true;
    EXPECT_THROW(Megnyitas(vegzett), IOError);
    EXPECT_FALSE(vegzett);
}

}  // namespace
}  // namespace lbx::test
