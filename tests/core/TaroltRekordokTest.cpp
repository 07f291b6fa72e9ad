// The employee indexes of the stored files: what other writers and the
// storing write between two reads is seen at the next read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/Figyeles.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/RecordFile.h"
#include "core/files/TaroltRekordok.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class TaroltRekordokTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        ut = haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 3);
    }
    std::string ut;

    static BJtype eredmeny(Integer ssz, Integer hanyadik, double brutto) {
        BJtype r = berjRekord(ssz, 1, 1, hanyadik);
        r.brutto = brutto;
        return r;
    }
    // What the index hands out for the employee: serial and gross of each.
    std::vector<std::pair<Integer, double>> olvasas(Integer ssz) {
        IOEredmeny e{};
        std::vector<std::pair<Integer, double>> ki;
        for (const BJtype& r : dolgozoRekordjai<BJtype>(ut, ssz, e))
            ki.push_back({r.hanyadik, r.brutto});
        return ki;
    }
    // Another workstation's handle on the file.
    void masikIro(const std::function<void(RecordFile&)>& fn) {
        RecordFile f(sizeof(BJtype));
        f.assign(ut);
        ASSERT_EQ(f.tryOpen(), IOEredmeny::Rendben);
        fn(f);
    }
    using Lista = std::vector<std::pair<Integer, double>>;
};

TEST_F(TaroltRekordokTeszt, FollowsWhatOtherWritersDidMeanwhile) {
    EXPECT_TRUE(olvasas(5).empty());  // missing: created empty, as every reader does
    EXPECT_TRUE(fileExists(ut));
    rekordokIrasa(ut, std::vector<BJtype>{eredmeny(5, 1, 100), eredmeny(6, 1, 200)});
    EXPECT_EQ(olvasas(5), (Lista{{1, 100}}));

    // Appended, rewritten in place, moved to another employee in place,
    // replaced whole: each is seen at the next read, in file order.
    masikIro([](RecordFile& f) {
        BJtype r = eredmeny(5, 2, 300);
        f.append(&r);
    });
    EXPECT_EQ(olvasas(5), (Lista{{1, 100}, {2, 300}}));
    masikIro([](RecordFile& f) {
        BJtype r = eredmeny(5, 1, 150);
        f.seek(0);
        f.write(&r);
    });
    EXPECT_EQ(olvasas(5), (Lista{{1, 150}, {2, 300}}));
    masikIro([](RecordFile& f) {
        BJtype r = eredmeny(7, 1, 150);
        f.seek(0);
        f.write(&r);
    });
    EXPECT_EQ(olvasas(5), (Lista{{2, 300}}));
    EXPECT_EQ(olvasas(7), (Lista{{1, 150}}));
    masikIro([](RecordFile& f) {
        f.replaceAll(std::vector<BJtype>{eredmeny(6, 1, 200), eredmeny(5, 3, 400)});
    });
    EXPECT_EQ(olvasas(5), (Lista{{3, 400}}));
    EXPECT_TRUE(olvasas(7).empty());
    masikIro([](RecordFile& f) { f.replaceAll(std::vector<BJtype>{}); });
    EXPECT_TRUE(olvasas(6).empty());
}

// Storing hands its appends to the index; an append another workstation
// made just before is not skipped over.
TEST_F(TaroltRekordokTeszt, StoringsAppendsAreTakenInWithoutLosingOthers) {
    rekordokIrasa(ut, std::vector<BJtype>{eredmeny(5, 1, 100)});
    EXPECT_EQ(olvasas(5), (Lista{{1, 100}}));
    auto tarolas = [&](const BJtype& r) {
        masikIro([&](RecordFile& f) {
            f.append(&r);
            taroltHozzafuzve(ut, sizeof(BJtype), f.position() - 1, &r, 1);
        });
    };
    tarolas(eredmeny(5, 2, 200));
    EXPECT_EQ(olvasas(5), (Lista{{1, 100}, {2, 200}}));
    masikIro([](RecordFile& f) {
        BJtype r = eredmeny(5, 3, 300);
        f.append(&r);
    });
    tarolas(eredmeny(5, 4, 400));
    EXPECT_EQ(olvasas(5), (Lista{{1, 100}, {2, 200}, {3, 300}, {4, 400}}));
}

// Another program's writes are seen at the next read; a computation's
// snapshot keeps the file as it stood at its start where the file is watched,
// and the next read after it sees the change. Without watches (as on a
// network file system) every read looks at the file.
TEST_F(TaroltRekordokTeszt, AnotherProgramsWritesAreSeenWithAndWithoutWatches) {
    auto masikProgram = [&](const std::function<void(RecordFile&)>& fn) {
        ASSERT_TRUE(bevar(gyerekben([&] { masikIro(fn); })));
    };
    for (const bool figyelve : {true, false}) {
        SCOPED_TRACE(figyelve ? "watched" : "not watched");
        taroltRekordokElengedese();
        figyeles::figyelesek = figyelve;
        rekordokIrasa(ut, std::vector<BJtype>{eredmeny(5, 1, 100), eredmeny(6, 1, 200)});
        EXPECT_EQ(olvasas(5), (Lista{{1, 100}}));
        masikProgram([](RecordFile& f) {
            BJtype r = eredmeny(5, 2, 300);
            f.append(&r);
        });
        EXPECT_EQ(olvasas(5), (Lista{{1, 100}, {2, 300}}));
        masikProgram([](RecordFile& f) {
            BJtype r = eredmeny(5, 1, 150);
            f.seek(0);
            f.write(&r);
        });
        EXPECT_EQ(olvasas(5), (Lista{{1, 150}, {2, 300}}));
        {
            const figyeles::Pillanatkep szamfejtes;
            EXPECT_EQ(olvasas(5), (Lista{{1, 150}, {2, 300}}));
            masikProgram(
                [](RecordFile& f) { f.replaceAll(std::vector<BJtype>{eredmeny(5, 3, 400)}); });
            if (figyelve && watchedFileSystem(folderOf(ut))) {
                EXPECT_EQ(olvasas(5), (Lista{{1, 150}, {2, 300}}));
            }
        }
        EXPECT_EQ(olvasas(5), (Lista{{3, 400}}));
        EXPECT_TRUE(olvasas(6).empty());
    }
}

// A read copy is made again over the old one in place (the same file): the
// data file's records may stand anywhere in it now, so the copy's index
// reads it whole again. Here the data file got a third record of employee 5
// after his other two (rewritten whole), so his old places in the copy
// still hold his records.
TEST_F(TaroltRekordokTeszt, AReadCopyMadeAgainIsReadWholeAgain) {
    const std::string masolat = pathJoin({masolatEvKonyvtar(EvSzam), "BERJ03.DTA"});
    ASSERT_NE(masolat, ut);
    makeFolders(masolatEvKonyvtar(EvSzam));
    rekordokIrasa(ut, std::vector<BJtype>{eredmeny(5, 1, 100), eredmeny(5, 2, 200),
                                          eredmeny(6, 1, 300), eredmeny(7, 1, 400)});
    ASSERT_TRUE(FileHelyire(ut, false));
    const auto masolatbol = [&](Integer ssz) {
        IOEredmeny e{};
        Lista ki;
        for (const BJtype& r : dolgozoRekordjai<BJtype>(masolat, ssz, e))
            ki.push_back({r.hanyadik, r.brutto});
        return ki;
    };
    EXPECT_EQ(masolatbol(5), (Lista{{1, 100}, {2, 200}}));
    masikIro([&](RecordFile& f) {
        f.replaceAll(std::vector<BJtype>{eredmeny(5, 1, 100), eredmeny(5, 2, 200),
                                         eredmeny(5, 3, 250), eredmeny(6, 1, 300),
                                         eredmeny(7, 1, 400)});
    });
    ASSERT_TRUE(FileHelyire(ut, false));
    EXPECT_EQ(masolatbol(5), (Lista{{1, 100}, {2, 200}, {3, 250}}));
    EXPECT_EQ(masolatbol(7), (Lista{{1, 400}}));
}

}  // namespace
}  // namespace lbx::test
