// The entry papers' run: the list lines, the copy rule, the fields' check,
// nothing ticked, the document order over two relationships, the place of
// issue from the register when the taxpayer data has none, the margin, and
// the tax-advance declarations against a golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "certificates/entry/BelepNyilDokumentumok.h"
#include "certificates/entry/BelepNyilNyomtatas.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/ScriptedUi.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using namespace lbx::belepnyil;

constexpr const char* NINCS_DOLGOZO = "Súlyos hiba! Nem találom a dolgozó alap adatait!";

// The heading that tells each built document apart in the print file.
struct Fejcim {
    BelepDok dok;
    const char* szoveg;
};
// Each text has to occur exactly once in one copy of its document and in no other document, or
// sorrend would report too many. The order of the rows does not matter, as the finds are sorted by
// position. The texts are UTF-8, so the print has to go through toUtf8 first.
const std::vector<Fejcim> FEJCIMEK{
    {BelepDok::KoltsegNyil, "figyelembe vehető költségekről"},
    {BelepDok::SzemelyiKedvNyil, "a személyi kedvezmény érvényesítéséről"},
    {BelepDok::SZJA25nyilatkozat, "a 25 év alatti fiatalok kedvezményének"},
    {BelepDok::AdojovairasNyil, "az adóalap kiegészítés érvényesítéséről"},
    {BelepDok::CsalKedvNyil, "a családi kedvezmény (és járulékkedvezmény)"},
    {BelepDok::ElsoHazas, "az első házasok kedvezményének"},
    {BelepDok::Anya4Nyil, "a négy vagy több gyermeket nevelő anyák"},
    {BelepDok::SZJA30nyilatkozat, "a 30 év alatti anyák kedvezményének"},
    {BelepDok::NyilvantartasbaVetel, "és igazolás a biztosított bejelentéséről"},
    {BelepDok::EvesSzabadsagMegallapitas, "Éves szabadság megállapítás"},
    {BelepDok::GDPRnyilatkozat, "Adatkezelési hozzájáruló nyilatkozat"},
    {BelepDok::NincsLetiltasNyil, "Nyilatkozat munkabérből való letiltáshoz"},
    {BelepDok::GyermekSzabNyilatkozat, "Gyermek után járó pótszabadság igénybevételéről"},
};

// Fixture for the whole run. It adds a second relationship of the leaver, from February 2025, as
// the last record. Its index is 6 and that of the first is 4; the tests tick relationships by
// these record numbers.
class BelepNyilTeszt : public KilepoTeszt {
  protected:
    void SetUp() override {
        KilepoTeszt::SetUp();
        ev.jogviszonyok.push_back(jogviszonyRekord(KILEPO_SSZ, 2, 0, "2025.02.01"));
    }
    void kesz() { EXPECT_TRUE(ui->done()) << ui->report(); }
    // The headings of the built documents in the order they stand in `u`.
    static std::vector<BelepDok> sorrend(const std::string& u) {
        // The position is the first member of the pair, so the plain sort puts the finds in the
        // order of the print. A document printed in two copies appears twice in the result.
        std::vector<std::pair<std::size_t, BelepDok>> talalt;
        for (const Fejcim& f : FEJCIMEK)
            for (std::size_t p = u.find(f.szoveg); p != std::string::npos;
                 p = u.find(f.szoveg, p + 1))
                talalt.emplace_back(p, f.dok);
        std::sort(talalt.begin(), talalt.end());
        std::vector<BelepDok> r;
        for (const auto& t : talalt) r.push_back(t.second);
        return r;
    }
    // Settings that print one copy of just the named documents for the ticked relationships. The
    // fields are passed as member pointers, so a test lists them without repeating the rest of the
    // setup.
    static BelepNyilBeallitasok csak(std::initializer_list<std::string BelepNyilBeallitasok::*> m,
                                     std::vector<int> jeloltek) {
        BelepNyilBeallitasok b;
        b.Edit1 = "0";
        // The rule spreads the common count over the fields, so it has to run before the single
        // counts are set; a later run could overwrite them.
        MasolatSzabaly(b);
        for (auto mezo : m) b.*mezo = "1";
        b.Ekelt = "2025.06.10";
        b.jeloltek = std::move(jeloltek);
        return b;
    }
};

// With a common count of 3 every document field becomes 3, except Edit13, which keeps its own 1.
// The separate fields are open for input only when the common count is 0 or empty.
TEST(BelepNyilMasolatTeszt, AllCountReachesEveryFieldButTheTaxBaseSupplement) {
    BelepNyilBeallitasok b;
    b.Edit1 = "3";
    b.Edit13 = "1";
    MasolatSzabaly(b);
    for (const DokMezo& d : BELEP_DOKUMENTUMOK)
        EXPECT_EQ(b.*d.mezo, d.dok == BelepDok::AdojovairasNyil ? "1" : "3") << d.felirat;
    EXPECT_FALSE(MasolatMezokEngedelyezve("3"));
    EXPECT_TRUE(MasolatMezokEngedelyezve("0"));
    EXPECT_TRUE(MasolatMezokEngedelyezve(""));
    // Edit13 starts at 0, so the supplement is printed only on request, whatever the common count
    // is.
    EXPECT_EQ(BelepNyilBeallitasok{}.Edit13, "0");
}

// The relationship at index 5 belongs to employee 9, who has no basic data. It is reported once,
// but its line stays in the list, so line numbers and record numbers keep matching.
TEST_F(BelepNyilTeszt, ListLinesCarryTheRecordNumberAndAMissingEmployeeIsReported) {
    ev.munkaadatok[4].MKor.set("Bérszámfejtő");
    iras();
    ui->expectMessage(NINCS_DOLGOZO);
    const std::vector<std::string> sorok = JVlistaBetoltes();
    kesz();
    ASSERT_EQ(sorok.size(), ev.jogviszonyok.size());
    EXPECT_EQ(sorok[4], "   5 " + JobbraTolt("Fekete Ede", 25) + " 2024.01.01 2025.03.31 " +
                            JobbraTolt("Bérszámfejtő", 30) + " [4]");
    // The employee number takes four places; the 27 blanks after it are a separator, the empty
    // name field of 25 and another separator.
    EXPECT_EQ(sorok[5].substr(0, 31), "   9" + std::string(27, ' '));
    EXPECT_EQ(sorok[5].substr(sorok[5].size() - 4), " [5]");
    // The number in brackets at the end of the line leads back to the record, and ListaAzonosito
    // reads it from there.
    EXPECT_EQ(ListaAzonosito(sorok[6]), 6);
}

// Default settings have no ticked relationship. The run stops at the message, before any preview
// is opened.
TEST_F(BelepNyilTeszt, NothingTickedOnlyAsksForARelationship) {
    iras();
    ui->expectMessage("Először válasszon jogviszonyt!");
    BelepNyilNyomtatas(BelepNyilBeallitasok{});
    kesz();
    EXPECT_EQ(elonezetek(), 0);
}

// Twelve documents, two copies and two relationships make 48 pages. The two copies come from the
// default common count, and the supplement is left out because its own field is 0.
TEST_F(BelepNyilTeszt, TwoRelationshipsOfOneEmployeeGetEveryDocumentTwiceInOrder) {
    iras();
    BelepNyilBeallitasok b;
    MasolatSzabaly(b);
    b.Ekelt = "2025.06.10";
    b.jeloltek = {4, 6};
    std::vector<std::string> nevek;
    // The callback is called once per relationship, not per employee, so the same name arrives
    // twice. Both relationships still go into one print with a single preview.
    BelepNyilNyomtatas(b, [&](const std::string& n) { nevek.push_back(n); });
    kesz();
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_EQ(nevek, (std::vector<std::string>{"Fekete Ede", "Fekete Ede"}));
    const std::string u = toUtf8(nyomtatas());
    std::vector<BelepDok> vart;
    // The expected order: relationship outermost, then the documents in the order of the table,
    // then the copies of one document side by side.
    for (int jv = 0; jv < 2; ++jv)
        for (const DokMezo& d : BELEP_DOKUMENTUMOK)
            if (d.dok != BelepDok::AdojovairasNyil)
                for (int p = 0; p < 2; ++p) vart.push_back(d.dok);
    EXPECT_EQ(sorrend(u), vart);
    EXPECT_EQ(vart.size(), 48u);
    EXPECT_EQ(elofordulas(u, "\x0c"), 48u);
    // The last page is closed with a form feed as well, so nothing is left standing behind it.
    EXPECT_EQ(u.back(), '\x0c');
}

// The list and the run take each relationship's own work data and each
// employee's own fund memberships and leave record, wherever they stand in
// their files: the
// second relationship's work data changed on June 1 (the list and the
// registration certificate take the one of the year's end, the leave papers
// of April 10 the one then), and another employee's membership
// stands between.
TEST_F(BelepNyilTeszt, EachRelationshipTakesItsOwnWorkDataAndFunds) {
    // Has to come before the insert below, which moves every work data record one place on.
    ev.munkaadatok[4].MKor.set("Raktáros");
    JVMtype tavasz = munkaadatRekord(KILEPO_SSZ, 2, 1, "2025.02.01", "2025.05.31");
    tavasz.MKor.set("Gyakornok");
    JVMtype nyar = munkaadatRekord(KILEPO_SSZ, 2, 2, "2025.06.01");
    nyar.MKor.set("Könyvelő");
    // The spring record goes to the front and the summer one to the end, away from the other
    // records of the leaver. Work data picked by position instead of by relationship would
    // therefore be the wrong one.
    ev.munkaadatok.insert(ev.munkaadatok.begin(), tavasz);
    ev.munkaadatok.push_back(nyar);
    // The other employee's record stands first with 40 days. Read by mistake, it would show 20
    // days by age below instead of 30 - 20 = 10.
    SZABtype masSzab = csaladRekord(1), sajatSzab = csaladRekord(KILEPO_SSZ);
    masSzab.alapszab = 40;
    sajatSzab.alapszab = 30;
    ev.csaladok = {masSzab, sajatSzab};
    iras();
    NYPtype sajat{}, masik{};
    for (NYPtype* p : {&sajat, &masik}) {
        p->kezd.set("2024.01.01");
        p->vege.set(URES_DATUM);
    }
    sajat.ssz = KILEPO_SSZ;
    sajat.kod.set("0001");
    sajat.nev.set("Saját Pénztár");
    masik.ssz = 1;
    masik.kod.set("0009");
    masik.nev.set("Másik Pénztár");
    for (const std::string& mappa : {adatEvKonyvtar(EvSzam), masolatEvKonyvtar(EvSzam)})
        rekordokIrasa(pathJoin({mappa, "DOLGNYP.DTA"}), std::vector<NYPtype>{masik, sajat, masik});

    ui->expectMessage(NINCS_DOLGOZO);
    const std::vector<std::string> sorok = JVlistaBetoltes();
    ASSERT_EQ(sorok.size(), ev.jogviszonyok.size());
    EXPECT_NE(sorok[4].find(" Raktáros "), std::string::npos) << sorok[4];
    EXPECT_NE(sorok[6].find(" Könyvelő "), std::string::npos) << sorok[6];

    // The ticks are given as 6 and then 4, and the run keeps this order: the second relationship's
    // papers come out first.
    BelepNyilBeallitasok b = csak(
        {&BelepNyilBeallitasok::Edit6, &BelepNyilBeallitasok::Edit7, &BelepNyilBeallitasok::Edit12},
        {6, 4});
    // April 10 lies before the change of June 1, so the leave papers take the spring record while
    // the registration certificate still takes the summer one.
    b.Ekelt = "2025.04.10";
    BelepNyilNyomtatas(b);
    kesz();
    const std::string u = toUtf8(nyomtatas());
    // Per relationship: the registration certificate, then the leave
    // statement and the child leave request (of the date of issue).
    std::vector<std::string> munkakorok;
    for (std::size_t p = u.find("Munkaköre (FEOR)"); p != std::string::npos;
         p = u.find("Munkaköre (FEOR)", p + 1)) {
        // Skips the FEOR code in brackets: first to the opening bracket after the colon, then past
        // the closing one and its blank. The job name runs from there to the line end, and its
        // padding is trimmed.
        const std::size_t z = u.find(") ", u.find(": (", p)) + 2;
        munkakorok.push_back(JobbLevag(u.substr(z, u.find('\r', z) - z)));
    }
    EXPECT_EQ(munkakorok, (std::vector<std::string>{"Könyvelő", "Gyakornok", "Gyakornok",
                                                    "Raktáros", "Raktáros", "Raktáros"}));
    // One registration certificate per relationship, each listing the employee's own fund once.
    EXPECT_EQ(elofordulas(u, "magánnyugdíjpénztár : (0001) Saját Pénztár"), 2u);
    // The leave statements: the employee's own leave record (30 days, 20 of
    // them the base).
    std::vector<std::string> kor;
    for (std::size_t p = u.find("Életkor alapján járó sz.:"); p != std::string::npos;
         p = u.find("Életkor alapján járó sz.:", p + 1)) {
        const std::size_t z = u.find(':', p) + 1;
        kor.push_back(Levag(u.substr(z, u.find('\r', z) - z)));
    }
    EXPECT_EQ(kor, (std::vector<std::string>{"10 nap", "10 nap"}));
    EXPECT_EQ(u.find("Másik"), std::string::npos);
}

// The fields are named as 11, 13, 2, but the documents come out in the order of the table.
TEST_F(BelepNyilTeszt, SeparateFieldsPrintOnlyTheirDocumentsAndAFractionPrintsNothing) {
    iras();
    BelepNyilNyomtatas(csak({&BelepNyilBeallitasok::Edit11, &BelepNyilBeallitasok::Edit13,
                             &BelepNyilBeallitasok::Edit2},
                            {4}));
    EXPECT_EQ(sorrend(toUtf8(nyomtatas())),
              (std::vector<BelepDok>{BelepDok::KoltsegNyil, BelepDok::SZJA25nyilatkozat,
                                     BelepDok::AdojovairasNyil}));
    EXPECT_EQ(elonezetek(), 1);

    struct Eset {
        std::string BelepNyilBeallitasok::*mezo;
        const char* felirat;
    };
    for (const Eset& e : {Eset{&BelepNyilBeallitasok::Edit5, "Személyi kedvezmény nyilatkozat"},
                          Eset{&BelepNyilBeallitasok::EBalmargo, "Nyomtatáskor bal margó"}}) {
        BelepNyilBeallitasok b = csak({&BelepNyilBeallitasok::Edit2}, {4});
        // Edit2 still asks for a valid document, so a print would appear if the run skipped only
        // the faulty field. The preview count stays at the 1 of the run above.
        b.*e.mezo = "1,5";
        ui->expectMessage(std::string("\"") + e.felirat + "\" mezőben csak egész szám");
        BelepNyilNyomtatas(b);
        kesz();
    }
    EXPECT_EQ(elonezetek(), 1);
}

// An empty town in the taxpayer data falls back to Budapest from the register; a town given there,
// Szeged, comes before it.
TEST_F(BelepNyilTeszt, PlaceOfIssueIsTheTaxpayerTownOrElseTheRegistersTown) {
    iras();
    for (const char* varos : {"", "Szeged"}) {
        ABEVCONFtype a{};
        a.all_varos.set(varos);
        rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"), std::vector<ABEVCONFtype>{a});
        // Every document that prints the place (the family-allowance
        // declarations leave their dates to the employee).
        BelepNyilNyomtatas(csak({&BelepNyilBeallitasok::Edit2, &BelepNyilBeallitasok::Edit5,
                                 &BelepNyilBeallitasok::Edit11, &BelepNyilBeallitasok::Edit13,
                                 &BelepNyilBeallitasok::Edit6, &BelepNyilBeallitasok::Edit7,
                                 &BelepNyilBeallitasok::Edit8, &BelepNyilBeallitasok::Edit9,
                                 &BelepNyilBeallitasok::Edit12},
                                {4}));
        const std::string u = toUtf8(nyomtatas());
        const std::string hely = std::string(*varos ? varos : "Budapest") + ", 2025.06.10";
        // Equal counts mean that no date line carries another place. The fixed 14 after it rules
        // out that both counts are zero or that a document left out its date line.
        EXPECT_EQ(elofordulas(u, "Kelt: "), elofordulas(u, "Kelt: " + hely)) << varos;
        EXPECT_EQ(elofordulas(u, "Kelt: "), 14u) << varos;
    }
}

// Adds the document environment, so the declarations can be called directly with a chosen margin
// and copy count, without the run's checks.
class BelepNyilDokTeszt : public BelepNyilTeszt {
  protected:
    DokKornyezet k{0, {"Budapest", "2025.06.10"}, true};
};

TEST_F(BelepNyilDokTeszt, TaxAdvanceDeclarationsMatchTheirGoldenFile) {
    const std::string s = nyomtatva([&] {
        KoltsegNyil(1, k);
        SzemelyiKedvNyil(1, k);
        SZJA25nyilatkozat(1, k);
        AdojovairasNyil(1, k);
    });
    EXPECT_TRUE(goldenEgyezik(s, "belepnyil_adoeloleg.txt"));
    // A count of zero or below prints nothing, not even a page header.
    EXPECT_EQ(nyomtatva([&] {
                  KoltsegNyil(0, k);
                  SZJA25nyilatkozat(-1, k);
              }),
              "");
}

TEST_F(BelepNyilDokTeszt, MarginShiftsBodyAndBoxLinesButNotTheHeadings) {
    // Prints the four declarations with the given margin and returns their lines. k is captured by
    // reference and keeps the last margin set.
    const auto sorok = [&](int margo) {
        k.margo = margo;
        const std::string u = toUtf8(nyomtatva([&] {
            KoltsegNyil(1, k);
            SzemelyiKedvNyil(1, k);
            SZJA25nyilatkozat(1, k);
            AdojovairasNyil(1, k);
        }));
        return nyomtSorok(u);
    };
    const std::vector<std::string> nulla = sorok(0);
    const std::vector<std::string> ot = sorok(5);
    // The comparison goes line by line, so both prints must have the same number of lines.
    ASSERT_EQ(nulla.size(), ot.size());
    int eltolt = 0, helyben = 0;
    // Each line either stays exactly as it was or gets exactly five blanks in front. An unshifted
    // line must be neither part of a box nor the line of place and date.
    for (std::size_t i = 0; i < nulla.size(); ++i) {
        if (ot[i] == nulla[i]) {
            ++helyben;
            // Unshifted: the page header, the markers, the centred headings
            // and empty lines.
            EXPECT_TRUE(nulla[i].find('\x14') == std::string::npos &&
                        nulla[i].find("Kelt:") == std::string::npos)
                << nulla[i];
        } else {
            ++eltolt;
            EXPECT_EQ(ot[i], "     " + nulla[i]) << nulla[i];
        }
    }
    // Lower limits for both groups, so that a margin applied to nothing or to everything does not
    // pass.
    EXPECT_GT(eltolt, 100);
    EXPECT_GT(helyben, 20);
    // The loop above accepts a heading either way, shifted or not. Here the two headings are
    // checked by their text to stay in place.
    for (std::size_t i = 0; i < nulla.size(); ++i)
        if (nulla[i].find("Adóelőleg-nyilatkozat az adóelőleg") != std::string::npos ||
            nulla[i].find("a 25 év alatti fiatalok kedvezményének") != std::string::npos) {
            EXPECT_EQ(ot[i], nulla[i]);
        }
}

}  // namespace
}  // namespace lbx::test
