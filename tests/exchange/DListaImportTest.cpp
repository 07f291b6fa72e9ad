// Employees taken over from another company: the list of the source's
// employees, the copy of one employee with his first relationship and the
// records attached to him, the numbering of the new employees, refused tax
// numbers, and a source folder that is only read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Naplo.h"
#include "core/text/Szovegek.h"
#include "exchange/dlistaimport/DListaImport.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

namespace dl = dlistaimport;

// Takes employees from one company folder into another and checks what arrives in the files. A
// test writes the source records under one folder and the company's own under another, reads the
// list with ListaOlvasas, and hands the chosen rows to Atemel, or to RogzitesFuttatas, which adds
// the question and the closing message around the copying. The results are then read back from the
// company's own files. Expected messages and answers are queued on ui before the call that uses
// them, and ui->done() tells whether they were used up.
constexpr const char* DL_FORRAS_CEG = "CEG00002";
// The entry date given to the import. It falls after work data that ended on 2024.12.31 and before
// work data that ends on 2025.06.30, so the test can tell dropped records from kept ones.
constexpr const char* DL_BELEPES = "2025.03.01";

// Builds an employee with the fields the import looks at. The birth date is fixed because the list
// text shows it.
DRtype dlDolgozo(Integer ssz, const std::string& adoazon, const std::string& vez,
                 const std::string& ker) {
    DRtype d = dolgozoRekord(ssz);
    d.adoazon.set(adoazon);
    d.vez_nev1.set(vez);
    d.ker_nev1.set(ker);
    d.szulido.set("1980.05.06");
    return d;
}

// A pay row with a fixed amount. A JVMssz of 0 serves for blocked items that hang on the
// relationship and on no single work data record.
JRtype dlSor(Integer ssz, Integer jvssz, Integer JVMssz, const std::string& kod) {
    return berdSor(ssz, jvssz, JVMssz, 0, kod, 1000);
}

// Makes a record in which only the employee number is set and the rest is zero, for files where a
// test needs just the owner of the record.
template <class T>
T dlKulcsos(Integer ssz) {
    T r{};
    r.ssz = ssz;
    return r;
}

// Every file under a folder (names relative to it).
std::set<std::string> dlFajlok(const std::string& mappa) {
    std::set<std::string> ki;
    // The walk yields folders as well as files, so a folder newly made in the source would also
    // change the set.
    for (const auto& e : std::filesystem::recursive_directory_iterator(mappa))
        ki.insert(std::filesystem::relative(e.path(), mappa).string());
    return ki;
}

// Keeps two companies side by side: the own one prepared by cegEv, and a source folder for the
// same year that starts out empty. A test fills in only the files it needs, so the import also
// meets files that do not exist.
class DListaImportTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        forras = pathJoin({MunkaKonyvtar, DL_FORRAS_CEG, "2025"});
        makeFolders(forras);
    }

    // f names a file in the source year and y the file of the same name in the own year. Mixing
    // them up would make a test check its own input.
    std::string f(const char* nev) const { return pathJoin({forras, nev}); }
    std::string y(const char* nev) const { return szintUtvonal(Szint::Y, nev); }

    // Own employees 1-5 and the counter at 3.
    void sajatCeg() {
        std::vector<DRtype> sajat;
        // The tax numbers run from 8000000011 to 8000000015; the refusal test uses the first of
        // them again.
        for (Integer i = 1; i <= 5; ++i)
            sajat.push_back(dlDolgozo(i, "80000000" + std::to_string(10 + i), "Saját", "Ember"));
        rekordokIrasa(y("DOLGADAT.DTA"), sajat);
        SSZCONFtype c{};
        // The counter is set behind the stored numbers on purpose: 3, 4 and 5 are taken, so the
        // next employee has to get 6.
        c.kovetkezoSsz = 3;
        rekordokIrasa(y("SSZCONF.DTA"), std::vector<SSZCONFtype>{c});
    }

    // Fills in the source, the entry date and the chosen rows. The other options keep their
    // defaults, under which the relationship is copied too.
    dl::DListaImportErtekek ertekek(const std::vector<dl::DListaSor>& sorok) const {
        dl::DListaImportErtekek p;
        p.Eutv = forras;
        p.EDatum = DL_BELEPES;
        p.sorok = sorok;
        return p;
    }

    std::string forras;
};

TEST_F(DListaImportTeszt, ListShowsEachEmployeeOnceWithHisFirstRelationship) {
    rekordokIrasa(f("DOLGADAT.DTA"),
                  std::vector<DRtype>{dlDolgozo(5, "8412345678", "Kiss", "Anna"),
                                      dlDolgozo(6, "8412345679", "Nagy", "Béla"),
                                      dlDolgozo(123456, "8412345670", "Hosszú Számú", "Ödön")});
    // The relationships are in a different order from the employees, and the list still follows
    // the employee file. Three records of employee 5 must give one line, with the first of them.
    rekordokIrasa(f("JOGVISZ.DTA"),
                  std::vector<JVtype>{jogviszonyRekord(123456, 1234, 1, "2025.01.01"),
                                      jogviszonyRekord(5, 1, 1, "2025.01.01"),
                                      jogviszonyRekord(5, 2, 1, "2025.01.01"),
                                      jogviszonyRekord(5, 3, 1, "2025.01.01")});

    const dl::DListaEredmeny e = dl::ListaOlvasas(forras);
    ASSERT_TRUE(e.vanForras);
    ASSERT_EQ(e.sorok.size(), 2u);  // employee 6 has no relationship
    // The number is right-aligned to four places and the relationship to three. The name is filled
    // up to 30 characters, here 9 and 21 blanks.
    EXPECT_EQ(e.sorok[0].szoveg, "   5   1 8412345678   " + std::string("Kiss Anna") +
                                     std::string(21, ' ') + " 1980.05.06 ");
    EXPECT_EQ(e.sorok[0].ssz, 5);
    EXPECT_EQ(e.sorok[0].jvssz, 1);
    // A six-digit number pushes the columns to the right, so a fixed position in the text would
    // cut it. The numbers are therefore taken from the fields of the row and not from its text.
    EXPECT_EQ(e.sorok[1].ssz, 123456);  // numbers wider than their columns travel whole
    EXPECT_EQ(e.sorok[1].jvssz, 1234);
    EXPECT_EQ(e.sorok[1].szoveg.substr(0, 12), "123456 1234 ");
    EXPECT_EQ(dl::listaFelirat(e), "2 dolgozó");
    EXPECT_GT(ui->progressSteps(), 0);
    EXPECT_FALSE(ui->progressOpen());

    // Under "FEOR kód" and "Munkakör": the work data valid on the working
    // date (2025.03.14), else the relationship's last one.
    JVMtype regi = munkaadatRekord(5, 1, 1, "2024.01.01", "2024.12.31");
    regi.FEOR.set("9310");
    JVMtype mai = munkaadatRekord(5, 1, 2, "2025.01.01");
    mai.FEOR.set("7223");
    // The trailing blanks must not widen the column: the 15 characters are filled up to 30 again,
    // followed by one separating blank.
    mai.MKor.set("Gépi forgácsoló                ");
    // This work data ended in 2023, but it is the only one of the relationship, so it is the one
    // shown.
    JVMtype masik = munkaadatRekord(123456, 1234, 1, "2023.01.01", "2023.12.31");
    masik.FEOR.set("4110");
    masik.MKor.set("Irodai ügyintéző");
    rekordokIrasa(f("JOGVMUNK.DTA"), std::vector<JVMtype>{regi, mai, masik});
    const dl::DListaEredmeny feor = dl::ListaOlvasas(forras);
    ASSERT_EQ(feor.sorok.size(), 2u);
    // Work data only adds to the end of the line. The earlier text stays as it was when the source
    // had no such file.
    EXPECT_EQ(feor.sorok[0].szoveg,
              e.sorok[0].szoveg + "7223     Gépi forgácsoló" + std::string(15, ' ') + " ");
    EXPECT_EQ(feor.sorok[1].szoveg.substr(e.sorok[1].szoveg.size()),
              "4110     Irodai ügyintéző" + std::string(14, ' ') + " ");

    // A folder that does not exist is no error: the list comes back with vanForras false, and the
    // label tells the user.
    const dl::DListaEredmeny nincs = dl::ListaOlvasas(pathJoin({MunkaKonyvtar, "NINCS", "2025"}));
    EXPECT_FALSE(nincs.vanForras);
    EXPECT_EQ(dl::listaFelirat(nincs), "Nem találok forrás adatokat");
}

// Blanks around the path and a closing slash are dropped before the year is added. The own folder
// is then refused, and a "no" to the question must leave the employee file as it was, byte for
// byte.
TEST_F(DListaImportTeszt, SourcePathGetsTheYearAndTheOwnFolderIsRefused) {
    EXPECT_EQ(dl::forrasUtvonal(" /adat/CEG00002 "), "/adat/CEG00002/2025");
    EXPECT_EQ(dl::forrasUtvonal("/adat/CEG00002/"), "/adat/CEG00002/2025");
    EXPECT_EQ(dl::forrasUtvonal("/adat/2025/CEG"), "/adat/2025/CEG");  // "/2025" anywhere

    sajatCeg();
    const std::string elotte = readFile(y("DOLGADAT.DTA"));
    dl::DListaImportErtekek p = ertekek({{1, 1, ""}});
    p.Eutv = dl::sajatEvKonyvtar();
    ui->expectMessage("Önmagával nem fűzhet össze egy anyagot!");
    EXPECT_EQ(dl::RogzitesFuttatas(p), 0);
    // The folders have to be compared as places and not as strings, or one extra slash would let a
    // company be added to itself.
    p.Eutv = dl::sajatEvKonyvtar() + "/";  // the same folder written otherwise
    ui->expectMessage("Önmagával nem fűzhet össze egy anyagot!");
    EXPECT_EQ(dl::RogzitesFuttatas(p), 0);
    p.Eutv = forras;
    ui->expectAsk("Egészen biztosan hozzáfűzhetem", false);
    EXPECT_EQ(dl::RogzitesFuttatas(p), 0);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(readFile(y("DOLGADAT.DTA")), elotte);
}

// Follows one employee through the whole copy. The source also holds records of employee 7 and of
// a second relationship, so a wrong match on either number changes a count below.
TEST_F(DListaImportTeszt, EmployeeCopiedWithFirstRelationshipAndAttachedRecords) {
    sajatCeg();
    SZABtype regi = csaladRekord(6);  // a stale record of the number handed out
    // The value 99 against the source's 25 tells which record survived under number 6.
    regi.alapszab = 99;
    rekordokIrasa(y("CSALSZAB.DTA"), std::vector<SZABtype>{csaladRekord(2), regi});

    DRtype anna = dlDolgozo(5, "8412345678", "Kiss", "Anna");
    anna.telefon.set("+36 1 234");
    rekordokIrasa(f("DOLGADAT.DTA"),
                  std::vector<DRtype>{dlDolgozo(7, "8400000007", "Más", "Valaki"), anna});
    // The dates and flags here are all ones the copy has to treat: both starts move to the entry
    // date, the exit is blanked, aktiv goes from 0 to 1 and fkod back to zeros, while JVvege
    // stays.
    JVtype jv1 = jogviszonyRekord(5, 1, 1, "2024.02.01", "2025.02.28");
    jv1.JVkezd.set("2024.02.01");
    jv1.JVvege.set("2025.12.31");
    jv1.aktiv = 0;
    jv1.fkod.set("12-345-678901-234");
    rekordokIrasa(f("JOGVISZ.DTA"),
                  std::vector<JVtype>{jogviszonyRekord(7, 1, 1, "2025.01.01"), jv1,
                                      jogviszonyRekord(5, 2, 1, "2025.01.01"),
                                      jogviszonyRekord(5, 3, 1, "2025.01.01")});
    // Of the three records of relationship 1, the first ended before the entry date. The open one
    // and the one that runs to 2025.06.30 go over.
    rekordokIrasa(f("JOGVMUNK.DTA"),
                  std::vector<JVMtype>{munkaadatRekord(5, 1, 1, "2024.02.01", "2024.12.31"),
                                       munkaadatRekord(5, 1, 2, "2025.01.01"),
                                       munkaadatRekord(5, 1, 3, "2025.01.01", "2025.06.30"),
                                       munkaadatRekord(5, 2, 1, "2025.01.01"),
                                       munkaadatRekord(7, 1, 1, "2025.01.01")});
    // The pay row of work data 1 is left behind with it, so rows 5/1/2 and 5/1/3 are the two that
    // arrive.
    rekordokIrasa(
        f("BERTABLA.DTA"),
        std::vector<JRtype>{dlSor(5, 1, 1, "1101"), dlSor(5, 1, 2, "1101"), dlSor(5, 1, 3, "1201"),
                            dlSor(5, 2, 1, "1101"), dlSor(7, 1, 1, "1101")});
    // Two blocked items belong to relationship 1, one with JVMssz 0 and one with 2. Copying them
    // inside the loop over the work data would store them twice.
    rekordokIrasa(f("BERTILTO.DTA"),
                  std::vector<JRtype>{dlSor(5, 1, 0, "2105"), dlSor(5, 1, 2, "2106"),
                                      dlSor(5, 2, 0, "2107")});
    DBtype bank = dlKulcsos<DBtype>(5);
    bank.bnev.set("Bank");
    rekordokIrasa(f("DOLGBANK.DTA"), std::vector<DBtype>{dlKulcsos<DBtype>(7), bank});
    SZABtype csalad = csaladRekord(5);
    csalad.alapszab = 25;
    rekordokIrasa(f("CSALSZAB.DTA"), std::vector<SZABtype>{csaladRekord(7), csalad});
    rekordokIrasa(f("DOLGNYP.DTA"), std::vector<NYPtype>{dlKulcsos<NYPtype>(5)});
    TKtype kot = dlKulcsos<TKtype>(5);
    kot.ossz = 50000;
    // Obligations are kept in the company folder, one level above the year, which is why this path
    // has no year in it and the result is read at Szint::C.
    rekordokIrasa(pathJoin({MunkaKonyvtar, DL_FORRAS_CEG, "TARTASIKOT.DTA"}),
                  std::vector<TKtype>{kot, dlKulcsos<TKtype>(7)});
    // Taken before the list is read, so a file made by the listing would be noticed as well as one
    // made by the copying.
    const std::set<std::string> forrasFajlok = dlFajlok(pathJoin({MunkaKonyvtar, DL_FORRAS_CEG}));

    const dl::DListaEredmeny lista = dl::ListaOlvasas(forras);
    ASSERT_EQ(lista.sorok.size(), 2u);
    // Only the second line of the list is passed on, so employee 7 must not come over.
    EXPECT_EQ(dl::Atemel(ertekek({lista.sorok[1]})).felvett, 1);
    EXPECT_TRUE(ui->done()) << ui->report();

    // Stored 1-5, counter 3: number 6, the counter 7.
    const auto dolgozok = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
    ASSERT_EQ(dolgozok.size(), 6u);
    EXPECT_EQ(dolgozok[5].ssz, 6);
    EXPECT_EQ(dolgozok[5].vez_nev1.get(), "Kiss");
    EXPECT_EQ(dolgozok[5].telefon.get(), "+36 1 234");
    EXPECT_EQ(rekordokOlvasasa<SSZCONFtype>(y("SSZCONF.DTA")).at(0).kovetkezoSsz, 7);

    const auto jv = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 1u);
    EXPECT_EQ(jv[0].ssz, 6);
    EXPECT_EQ(jv[0].jvssz, 1);
    EXPECT_EQ(jv[0].aktiv, 1);
    EXPECT_EQ(jv[0].fkod.get(), "00-000-000000-000");
    EXPECT_EQ(jv[0].belep.get(), DL_BELEPES);
    EXPECT_EQ(jv[0].JVkezd.get(), DL_BELEPES);
    EXPECT_EQ(jv[0].kilep.get(), URES_DATUM);
    EXPECT_EQ(jv[0].JVvege.get(), "2025.12.31");

    // The work data that ended before the entry date stays behind, with its rows.
    const auto jvm = rekordokOlvasasa<JVMtype>(y("JOGVMUNK.DTA"));
    ASSERT_EQ(jvm.size(), 2u);
    for (const JVMtype& m : jvm) {
        EXPECT_EQ(m.ssz, 6);
        EXPECT_EQ(m.jvssz, 1);
        EXPECT_EQ(m.ErvKezd.get(), DL_BELEPES);
    }
    // The work data keeps its own numbers, 2 and 3, and is not counted again from 1. The pay rows
    // refer to it by that number, so renumbering one without the other would part them.
    EXPECT_EQ(jvm[0].JVMssz, 2);
    EXPECT_EQ(jvm[1].JVMssz, 3);
    EXPECT_EQ(jvm[1].ErvVege.get(), "2025.06.30");
    const auto bt = rekordokOlvasasa<JRtype>(y("BERTABLA.DTA"));
    ASSERT_EQ(bt.size(), 2u);
    EXPECT_EQ(bt[0].JVMssz, 2);
    EXPECT_EQ(Levag(bt[1].kod.get()), "1201");
    EXPECT_EQ(bt[1].ssz, 6);
    // The relationship's blocked items once, not once per work data.
    const auto tilt = rekordokOlvasasa<JRtype>(y("BERTILTO.DTA"));
    ASSERT_EQ(tilt.size(), 2u);
    EXPECT_EQ(Levag(tilt[0].kod.get()), "2105");
    EXPECT_EQ(Levag(tilt[1].kod.get()), "2106");
    EXPECT_EQ(tilt[1].ssz, 6);
    EXPECT_EQ(tilt[1].jvssz, 1);

    const auto bankok = rekordokOlvasasa<DBtype>(y("DOLGBANK.DTA"));
    ASSERT_EQ(bankok.size(), 1u);
    EXPECT_EQ(bankok[0].ssz, 6);
    EXPECT_EQ(bankok[0].bnev.get(), "Bank");
    const auto csaladok = rekordokOlvasasa<SZABtype>(y("CSALSZAB.DTA"));
    // The stale record is replaced in its place and no second one is added; the record of employee
    // 2 before it stays.
    ASSERT_EQ(csaladok.size(), 2u);  // the stale record of number 6 overwritten
    EXPECT_EQ(csaladok[1].ssz, 6);
    EXPECT_EQ(csaladok[1].alapszab, 25);
    const auto kotelezettsegek = rekordokOlvasasa<TKtype>(szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
    ASSERT_EQ(kotelezettsegek.size(), 1u);
    EXPECT_EQ(kotelezettsegek[0].ssz, 6);
    EXPECT_EQ(kotelezettsegek[0].ossz, 50000);
    EXPECT_EQ(rekordokOlvasasa<NYPtype>(y("DOLGNYP.DTA")).size(), 1u);
    // The source has no DOLGEGP.DTA, so nothing is stored for it here.
    EXPECT_TRUE(rekordokOlvasasa<NYPtype>(y("DOLGEGP.DTA")).empty());

    // The usage log goes by month: its file name is made from the year and month of the working
    // date.
    const auto naplo = rekordokOlvasasa<HNtype>(
        pathJoin({MunkaKonyvtar, HNfajlNev(MaiDatum.substr(0, 4), MaiDatum.substr(5, 2))}));
    ASSERT_FALSE(naplo.empty());
    EXPECT_EQ(Levag(naplo.back().szoveg.get()), "Új dolgozó felvitele: (6)");

    // Nothing was made in the other company's folder (no DOLGEGP.DTA there).
    EXPECT_EQ(dlFajlok(pathJoin({MunkaKonyvtar, DL_FORRAS_CEG})), forrasFajlok);
}

// Three employees are offered and one is taken over. The other two fail on their tax number, one
// against the company's own employees and one against the employee added just before in the same
// run.
TEST_F(DListaImportTeszt, SameTaxNumberRefusedAndSourceRelationshipNumberKept) {
    sajatCeg();
    rekordokIrasa(f("DOLGADAT.DTA"),
                  std::vector<DRtype>{dlDolgozo(8, "8412345678", "Első", "Anna"),
                                      dlDolgozo(9, "8412345678", "Második", "Anna"),
                                      dlDolgozo(10, "8000000011", "Már", "Bent")});
    // Relationship 2 is stored before 1, and the first one in the file counts, not the lowest
    // number.
    rekordokIrasa(f("JOGVISZ.DTA"), std::vector<JVtype>{jogviszonyRekord(8, 2, 1, "2025.01.01"),
                                                        jogviszonyRekord(8, 1, 1, "2025.01.01"),
                                                        jogviszonyRekord(9, 1, 1, "2025.01.01"),
                                                        jogviszonyRekord(10, 1, 1, "2025.01.01")});
    rekordokIrasa(f("JOGVMUNK.DTA"), std::vector<JVMtype>{munkaadatRekord(8, 2, 1, "2025.01.01"),
                                                          munkaadatRekord(9, 1, 1, "2025.01.01")});
    rekordokIrasa(f("BERTABLA.DTA"), std::vector<JRtype>{dlSor(8, 2, 1, "1101")});

    const dl::DListaEredmeny lista = dl::ListaOlvasas(forras);
    ASSERT_EQ(lista.sorok.size(), 3u);
    EXPECT_EQ(lista.sorok[0].jvssz, 2);
    dl::DListaImportErtekek p = ertekek(lista.sorok);
    // With the relationship switched off, JOGVISZ.DTA stays empty, and the work data and pay rows
    // keep the source's number 2, since no new one was handed out.
    p.CBjogvisz = false;
    // The two messages come in list order: number 9 shares the tax number of number 8, and number
    // 10 has that of own employee 1.
    ui->expectMessage("Már létezik ez az adóazonosító a listában (8412345678)!");
    ui->expectMessage("Már létezik ez az adóazonosító a listában (8000000011)!");
    EXPECT_EQ(dl::Atemel(p).felvett, 1);
    EXPECT_TRUE(ui->done()) << ui->report();

    const auto dolgozok = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
    ASSERT_EQ(dolgozok.size(), 6u);
    EXPECT_EQ(dolgozok[5].vez_nev1.get(), "Első");
    EXPECT_TRUE(rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA")).empty());
    const auto jvm = rekordokOlvasasa<JVMtype>(y("JOGVMUNK.DTA"));
    // Employee 9 had work data in the source too; the refusal has to come before any of his
    // records is written.
    ASSERT_EQ(jvm.size(), 1u);  // nothing of the refused employee
    EXPECT_EQ(jvm[0].ssz, 6);
    EXPECT_EQ(jvm[0].jvssz, 2);
    const auto bt = rekordokOlvasasa<JRtype>(y("BERTABLA.DTA"));
    ASSERT_EQ(bt.size(), 1u);
    EXPECT_EQ(bt[0].jvssz, 2);
}

// A run stopped halfway left the employee without his relationship: the
// rerun gives him the relationship and what he has none of, under his number,
// and says so; a third run refuses him as a tax number already in the company.
TEST_F(DListaImportTeszt, EmployeeLeftWithoutHisRelationshipIsFinishedByARerun) {
    sajatCeg();
    const DRtype anna = dlDolgozo(5, "8412345678", "Kiss", "Anna");
    DRtype felig = anna;
    // The state after a broken run: the employee is stored as number 6 with his tax number, but no
    // relationship of 6 exists.
    felig.ssz = 6;
    hozzafuz(y("DOLGADAT.DTA"), std::vector<DRtype>{felig});
    DBtype sajatBank = dlKulcsos<DBtype>(6);
    // An account entered under number 6 in the meantime; the rerun must not replace it or add the
    // source's beside it.
    sajatBank.bnev.set("Saját bank");
    rekordokIrasa(y("DOLGBANK.DTA"), std::vector<DBtype>{sajatBank});

    rekordokIrasa(f("DOLGADAT.DTA"), std::vector<DRtype>{anna});
    rekordokIrasa(f("JOGVISZ.DTA"), std::vector<JVtype>{jogviszonyRekord(5, 2, 1, "2025.01.01")});
    rekordokIrasa(f("JOGVMUNK.DTA"), std::vector<JVMtype>{munkaadatRekord(5, 2, 1, "2025.01.01")});
    rekordokIrasa(f("BERTABLA.DTA"), std::vector<JRtype>{dlSor(5, 2, 1, "1101")});
    DBtype bank = dlKulcsos<DBtype>(5);
    bank.bnev.set("Forrás bank");
    rekordokIrasa(f("DOLGBANK.DTA"), std::vector<DBtype>{bank});
    rekordokIrasa(f("CSALSZAB.DTA"), std::vector<SZABtype>{csaladRekord(5)});
    rekordokIrasa(f("DOLGNYP.DTA"), std::vector<NYPtype>{dlKulcsos<NYPtype>(5)});
    const dl::DListaImportErtekek p = ertekek(dl::ListaOlvasas(forras).sorok);
    ASSERT_EQ(p.sorok.size(), 1u);

    ui->expectAsk("Egészen biztosan hozzáfűzhetem", true)
        .expectMessage(
            "Az átemelés befejeződött. Átemelt dolgozók száma: 0.\nKorábban "
            "jogviszony nélkül átjött dolgozó kiegészítve: 1.");
    // The return value counts new employees only, so completing one gives 0; the message reports
    // him separately.
    EXPECT_EQ(dl::RogzitesFuttatas(p), 0);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA")).size(), 6u);
    // No number was handed out, so the counter does not move.
    EXPECT_EQ(rekordokOlvasasa<SSZCONFtype>(y("SSZCONF.DTA")).at(0).kovetkezoSsz, 3);
    const auto jv = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 1u);
    EXPECT_EQ(jv[0].ssz, 6);
    // The source's relationship 2 becomes 1 here, and his work data below has to follow with the
    // same number.
    EXPECT_EQ(jv[0].jvssz, 1);
    EXPECT_EQ(jv[0].belep.get(), DL_BELEPES);
    const auto jvm = rekordokOlvasasa<JVMtype>(y("JOGVMUNK.DTA"));
    ASSERT_EQ(jvm.size(), 1u);
    EXPECT_EQ(jvm[0].ssz, 6);
    EXPECT_EQ(jvm[0].jvssz, 1);
    EXPECT_EQ(rekordokOlvasasa<JRtype>(y("BERTABLA.DTA")).size(), 1u);
    const auto bankok = rekordokOlvasasa<DBtype>(y("DOLGBANK.DTA"));
    ASSERT_EQ(bankok.size(), 1u);  // his own account stays the only one
    EXPECT_EQ(bankok[0].bnev.get(), "Saját bank");
    const auto csaladok = rekordokOlvasasa<SZABtype>(y("CSALSZAB.DTA"));
    ASSERT_EQ(csaladok.size(), 1u);
    EXPECT_EQ(csaladok[0].ssz, 6);
    EXPECT_EQ(rekordokOlvasasa<NYPtype>(y("DOLGNYP.DTA")).at(0).ssz, 6);

    // The third run now finds a relationship under number 6, so the same tax number leads to the
    // refusal and not to another completion.
    const std::string jvElotte = readFile(y("JOGVISZ.DTA"));
    ui->expectAsk("Egészen biztosan hozzáfűzhetem", true)
        .expectMessage("Már létezik ez az adóazonosító a listában (8412345678)!")
        .expectMessage("Az átemelés befejeződött. Átemelt dolgozók száma: 0.");
    EXPECT_EQ(dl::RogzitesFuttatas(p), 0);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(readFile(y("JOGVISZ.DTA")), jvElotte);
    EXPECT_EQ(rekordokOlvasasa<NYPtype>(y("DOLGNYP.DTA")).size(), 1u);
}

// The company has no employees yet, so the new one gets number 1, for which a relationship 4 is
// already stored. His own must be 5, because the pair of numbers identifies the record.
TEST_F(DListaImportTeszt, NewRelationshipNumberFollowsTheOwnOnesAndBlankStartStays) {
    cegEv();
    // A relationship of the number to be handed out is already stored.
    rekordokIrasa(y("JOGVISZ.DTA"), std::vector<JVtype>{jogviszonyRekord(1, 4, 1, "2025.01.01")});
    DRtype d = dlDolgozo(3, "8412345678", "Kiss", "Anna");
    rekordokIrasa(f("DOLGADAT.DTA"), std::vector<DRtype>{d});
    // A start that is blank in the source is not filled with the entry date: belep and JVkezd both
    // stay blank.
    JVtype jv = jogviszonyRekord(3, 1, 1, URES_DATUM);
    jv.JVkezd.set(URES_DATUM);
    rekordokIrasa(f("JOGVISZ.DTA"), std::vector<JVtype>{jv});

    EXPECT_EQ(dl::Atemel(ertekek(dl::ListaOlvasas(forras).sorok)).felvett, 1);
    const auto jvk = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(jvk.size(), 2u);
    EXPECT_EQ(jvk[1].ssz, 1);
    EXPECT_EQ(jvk[1].jvssz, 5);
    EXPECT_EQ(jvk[1].JVkezd.get(), URES_DATUM);
    EXPECT_EQ(jvk[1].belep.get(), URES_DATUM);
    // No obligation file in the source company: none is made there.
    EXPECT_FALSE(fileExists(pathJoin({MunkaKonyvtar, DL_FORRAS_CEG, "TARTASIKOT.DTA"})));
}

}  // namespace
}  // namespace lbx::test
