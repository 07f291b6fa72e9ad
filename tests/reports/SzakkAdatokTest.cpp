// The loaders of the vocational training contribution dialog, which only
// refresh read copies and make the month splits exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "platform/Paths.h"
#include "reports/documents/SzakkAdatok.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using SzakkAdatokTeszt = RiportTeszt;

// The names of every file under a folder, with their sizes.
std::set<std::string> fajlok(const std::string& mappa) {
    // Path and size form one entry, so a file that grows or shrinks shows up as new in a later
    // listing. A change that keeps the size does not, which is why the contents are compared
    // separately below.
    std::set<std::string> s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(mappa))
        if (e.is_regular_file()) s.insert(e.path().string() + " " + std::to_string(e.file_size()));
    return s;
}

TEST_F(SzakkAdatokTeszt, TrainingDialogLoadersRefreshTheCopiesAndMakeTheSplitsOnly) {
    ev.eredmeny(3, 1, 300000);
    ev.sor(3, 1, "1101", 300000);
    ev.hmid[3] = {hmiHonap(1, 1, 1, 1, 3)};
    ev.mszh[4] = {mszhRekord(1, 1, "A", 100)};
    // The qualified name calls CegEv's own version of the function.
    ev.CegEv::mindenHonap();  // the month splits but April's are missing
    ev.iras();
    const std::string y = adatEvKonyvtar(EvSzam), p = masolatEvKonyvtar(EvSzam);
    const std::set<std::string> elotte = fajlok(MunkaKonyvtar);
    std::vector<int> csik;
    AlapadatFeltoltes([&csik](int x) { csik.push_back(x); });
    // The callback is called twice, with 0 both times.
    EXPECT_EQ(csik, (std::vector<int>{0, 0}));
    std::set<std::string> uj;
    for (const std::string& f : fajlok(MunkaKonyvtar))
        if (!elotte.count(f)) uj.insert(f);
    std::set<std::string> vart;
    // Every month but April, which has a real split: eleven new files, each with the size 0 that
    // fajlok appends to the path.
    for (int m = 1; m <= 12; ++m)
        if (m != 4) vart.insert(haviFajl(y, "MSZH", m) + " 0");
    EXPECT_EQ(uj, vart);
    // All twelve months are compared, the empty ones just made included.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(readFile(findPath(haviFajl(p, "MSZH", m))),
                  readFile(findPath(haviFajl(y, "MSZH", m))))
            << m;
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        EXPECT_EQ(readFile(findPath(pathJoin({p, nev}))), readFile(findPath(pathJoin({y, nev}))))
            << nev;

    // Taken after the first loader, so whatever differs later is the second loader's doing.
    // Comparing whole sets also catches a file that disappears.
    const std::set<std::string> kozben = fajlok(MunkaKonyvtar);
    HaviadatFeltoltes();
    EXPECT_EQ(fajlok(MunkaKonyvtar), kozben);
    // March is the month that was given payroll, detail and hmid records above.
    for (const char* tove : {"BERJ", "BERD", "HMID"})
        EXPECT_EQ(readFile(findPath(haviFajl(p, tove, 3))),
                  readFile(findPath(haviFajl(y, tove, 3))))
            << tove;
}

}  // namespace
}  // namespace lbx::test
