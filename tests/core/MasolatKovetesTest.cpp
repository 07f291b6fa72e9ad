// The read copies brought up to date by what changed: appends handed over by
// their writer, anything else copied whole, with watches and without them
// (as on a network file system).
#include <gtest/gtest.h>

#include <string>

#include "core/files/Figyeles.h"
#include "core/files/Globalis.h"
#include "core/files/MasolatKovetes.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

struct Rekord {
    char b[16];
};

Rekord rekord(char c) {
    Rekord r;
    for (char& x : r.b) x = c;
    return r;
}

class MasolatKovetesTeszt : public AdatTeszt, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam}));
        figyeles::figyelesek = GetParam();
        adat = szintUtvonal(Szint::Y, "BERJ03.DTA");
        masolat = pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam, "BERJ03.DTA"});
        f.assign(adat);
        f.replaceAll(std::vector<Rekord>{rekord('a'), rekord('b')});
    }
    void TearDown() override {
        f.close();
        AdatTeszt::TearDown();
    }
    // An append as a writer does it: under the file's lock, handed to the copy.
    void hozzafuz(char c) {
        RecordFile::Lock zar(f);
        const bool kesz = masolatKesz(adat);
        const Rekord r = rekord(c);
        f.append(&r);
        masolatIras(adat, kesz, (f.position() - 1) * 16, &r, sizeof r);
    }
    void egyezik() {
        masolatFrissites(adat);
        EXPECT_EQ(readFile(masolat), readFile(adat));
    }

    std::string adat, masolat;
    RecordFile f{16};
};

TEST_P(MasolatKovetesTeszt, AppendsReachTheCopyAndOtherChangesAreCopiedWhole) {
    egyezik();
    hozzafuz('c');
    // With watches the append itself reaches the copy; without them a stamp
    // taken right after a write is not trusted, and the refresh copies.
    if (GetParam()) {
        EXPECT_EQ(readFile(masolat), readFile(adat));
    }
    egyezik();
    hozzafuz('d');
    egyezik();
    // Another copy writes a record in place (the size stays), then appends.
    ASSERT_TRUE(bevar(gyerekben([&] {
        RecordFile g(16);
        g.assign(adat);
        if (g.tryOpen() != IOEredmeny::Rendben) throw std::runtime_error("open");
        const Rekord x = rekord('x');
        g.seek(1);
        g.write(&x);
    })));
    egyezik();
    ASSERT_TRUE(bevar(gyerekben([&] {
        RecordFile g(16);
        g.assign(adat);
        if (g.tryOpen() != IOEredmeny::Rendben) throw std::runtime_error("open");
        const Rekord y = rekord('y');
        g.append(&y);
    })));
    // An append of this program's own after that of the other copy: the
    // copy no longer matches, so it is copied whole.
    hozzafuz('e');
    egyezik();
    EXPECT_EQ(readFile(masolat).size(), 6u * 16);
    // Replaced by a rewrite, and the copy changed by hand.
    f.replaceAll(std::vector<Rekord>{rekord('z')});
    egyezik();
    writeFile(masolat, "valami");
    egyezik();
}

INSTANTIATE_TEST_SUITE_P(Figyelesek, MasolatKovetesTeszt, ::testing::Bool());

}  // namespace
}  // namespace lbx::test
