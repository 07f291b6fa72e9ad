// The NY29 / NY30 declaration inside a portrait print job begun by the
// caller, against a golden file; and the loaders of the vocational training
// contribution dialog, which only refresh read copies and make the month
// splits exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/documents/Dokumentumok.h"
#include "reports/documents/SzakkAdatok.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using NY29teszt = RiportTeszt;

// Runs two kinds of report code whose input lies outside their arguments. The declaration gets
// only a date, so the test first fills the global company and employee records, then prints inside
// a RiportFutas job and reads the result back after vege(). The loader test writes a year to disk,
// lists the work folder before and after each loader, and compares the read copies with the
// originals byte for byte.
TEST_F(NY29teszt, DeclarationOfTheYear) {
    ZorqYnullazas(ZorqYrek);
    ZorqYrek.nev.set("Minta Kft.");
    ZorqYrek.irsz.set("1111");
    ZorqYrek.varos.set("Budapest");
    ZorqYrek.cim.set("Fő utca 1.");
    ZorqYrek.adosz.set("12345678-2-41");
    DRrek = ev.dolgozok[0];
    // The name is stored with a trailing space, and the birth name must still print with a single
    // space, as Nagy Anna.
    DRrek.vez_nev3.set("Nagy ");
    DRrek.ker_nev3.set("Anna");
    DRrek.avez_nev.set("Kovács");
    DRrek.aker_nev.set("Mária");
    DRrek.szulido.setRaw("1980.05.06");
    DRrek.szulhely.set("Győr");
    {
        RiportFutas futas;
        NY29("2025.06.10");
        futas.vege();
    }
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "ny29.txt"));
    // The texts are UTF-8 here and the print file is not, hence fromUtf8 before each search. The
    // two deadlines lie one and six years after 2025.
    for (const char* t : {"a 2553-as  bevallást", "2026. március 20-áig", "2031.XII.31-éig",
                          "     születési neve :  Nagy Anna\r\n", "adókedvezmmény", "mukáltatói",
                          "\x07\x01                                        25NY29*\r\n",
                          "\x07\x01                                        25NY30*\x02\r\n"})
        EXPECT_NE(k.find(fromUtf8(t)), std::string::npos) << t;
    // The job ends with a form feed as its last byte.
    EXPECT_EQ(k.substr(k.size() - 2), "\x07\x0c");
    EXPECT_EQ(k.find("2025.06.10"), std::string::npos);
}

// The names of every file under a folder, with their sizes.
std::set<std::string> fajlok(const std::string& mappa) {
    // The size is part of each entry, so a resized file shows up as a new one; a rewrite of equal
    // length does not.
    std::set<std::string> s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(mappa))
        if (e.is_regular_file()) s.insert(e.path().string() + " " + std::to_string(e.file_size()));
    return s;
}

TEST_F(NY29teszt, TrainingDialogLoadersRefreshTheCopiesAndMakeTheSplitsOnly) {
    ev.eredmeny(3, 1, 300000);
    ev.sor(3, 1, "1101", 300000);
    ev.hmid[3] = {hmiHonap(1, 1, 1, 1, 3)};
    ev.mszh[4] = {mszhRekord(1, 1, "A", 100)};
    ev.CegEv::mindenHonap();  // the month splits but April's are missing
    ev.iras();
    const std::string y = adatEvKonyvtar(EvSzam), p = masolatEvKonyvtar(EvSzam);
    // Taken after iras(), so that the fixture's own files do not count as new.
    const std::set<std::string> elotte = fajlok(MunkaKonyvtar);
    std::vector<int> csik;
    AlapadatFeltoltes([&csik](int x) { csik.push_back(x); });
    EXPECT_EQ(csik, (std::vector<int>{0, 0}));
    std::set<std::string> uj;
    for (const std::string& f : fajlok(MunkaKonyvtar))
        if (!elotte.count(f)) uj.insert(f);
    // Exactly eleven empty files are expected, one for each month but April, whose split already
    // exists. Any other new or resized file under the work folder fails the comparison.
    std::set<std::string> vart;
    for (int m = 1; m <= 12; ++m)
        if (m != 4) vart.insert(haviFajl(y, "MSZH", m) + " 0");
    EXPECT_EQ(uj, vart);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(readFile(findPath(haviFajl(p, "MSZH", m))),
                  readFile(findPath(haviFajl(y, "MSZH", m))))
            << m;
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        EXPECT_EQ(readFile(findPath(pathJoin({p, nev}))), readFile(findPath(pathJoin({y, nev}))))
            << nev;

    // A second listing, so that the monthly loader is judged alone: it may not add, remove or
    // resize anything here.
    const std::set<std::string> kozben = fajlok(MunkaKonyvtar);
    HaviadatFeltoltes();
    EXPECT_EQ(fajlok(MunkaKonyvtar), kozben);
    // March is the month that was given results, items and day records above, so the compared
    // files belong to a month with data.
    for (const char* tove : {"BERJ", "BERD", "HMID"})
        EXPECT_EQ(readFile(findPath(haviFajl(p, tove, 3))),
                  readFile(findPath(haviFajl(y, tove, 3))))
            << tove;
}

}  // namespace
}  // namespace lbx::test
