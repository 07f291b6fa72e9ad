// The one placement of a file written beside its name: the side file synced,
// then placed (linked, or renamed without replacing a name where the file
// system refuses links), then the folder synced; used by the creation with
// content, the rewrite of a missing file, an export run, a handed-over file
// its writer writes itself and a workbook alike. A folder sync that fails
// (other than one the file system does not make) fails the placement.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/KimenoFajl.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;
using lbx::test::writeFile;

namespace {

struct Lepes {
    std::string lepes;
    std::string cel;  // what the name held then ("-" for nothing)
};
std::vector<Lepes> lepesek;
std::string figyeltNev;
// Written under the name at the side file's sync, as another copy would.
std::string masikTartalom;

std::string nevTartalma() {
    return std::filesystem::exists(figyeltNev) ? readFile(figyeltNev) : "-";
}

void lepesFelvetel(const char* lepes, const std::string&) {
    lepesek.push_back({lepes, nevTartalma()});
    if (std::string(lepes) == "fsync" && !masikTartalom.empty())
        writeFile(figyeltNev, masikTartalom);
}

std::size_t oldalfajlok(const std::string& mappa) {
    std::size_t db = 0;
    for (const auto& e : std::filesystem::directory_iterator(mappa))
        db += e.path().extension() == ".uj";
    return db;
}

enum class Hivo { Letrehozas, MissingRewrite, Futas, Oldalfajl, Munkafuzet };

struct Eset {
    Hivo hivo;
    int linkHiba;  // what link() answers (0: the file system's own answer)
};

class Elhelyezes : public test::AdatTeszt, public ::testing::WithParamInterface<Eset> {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        figyeltNev = *dir / "c01.dat";
        lepesek.clear();
        masikTartalom.clear();
        elhelyezesLepes = lepesFelvetel;
        elhelyezesLinkHiba = GetParam().linkHiba;
    }
    // Writes "whole content" (a workbook holding it) under the name through
    // the caller; false when the caller found the name taken.
    bool iras() {
        const std::string b = "whole content";
        switch (GetParam().hivo) {
            case Hivo::Letrehozas: {
                RecordFile f(1);
                f.assign(figyeltNev);
                return f.createWith([&](RecordFile& uj) { uj.appendAll(b.data(), b.size()); });
            }
            case Hivo::MissingRewrite: {
                RecordFile f(1);
                f.assign(figyeltNev);
                f.replaceAll(b.data(), b.size());
                return true;
            }
            case Hivo::Futas: {
                KimenoFutas futas;
                kimenoFajlIras(figyeltNev, b);
                futas.lezaras();
                return true;
            }
            case Hivo::Oldalfajl: {
                const std::string oldal = kimenoOldalfajl(figyeltNev);
                EXPECT_EQ(oldal, letrehozasOldalfajl(figyeltNev));
                writeFile(oldal, b);
                kimenoOldalfajlElhelyezes(oldal, figyeltNev);
                return true;
            }
            case Hivo::Munkafuzet: {
                Workbook wb;
                wb.setText(0, 0, b);
                std::string hiba;
                if (!kimenoMunkafuzet(wb, figyeltNev, &hiba))
                    throw IOError(IOEredmeny::IrasiHiba, hiba);
                return true;
            }
        }
        return false;
    }
    // What the caller leaves under the name.
    bool vartTartalom(const std::string& t) const {
        return GetParam().hivo == Hivo::Munkafuzet ? t.rfind("PK", 0) == 0 : t == "whole content";
    }
};

int mappaHiba = 0;
int mappaSzinkron(const char* lepes, const std::string&) {
    return std::string(lepes) == "mappa" ? mappaHiba : 0;
}

}  // namespace

TEST_P(Elhelyezes, TheNameAppearsOnlyWithItsWholeContentSyncedAndThenItsFolderIsSynced) {
    ASSERT_TRUE(iras());
    const std::string vegso = readFile(figyeltNev);
    EXPECT_TRUE(vartTartalom(vegso));
    EXPECT_EQ(oldalfajlok(folderOf(figyeltNev)), 0u);
    std::vector<std::string> sorrend;
    for (const Lepes& l : lepesek) sorrend.push_back(l.lepes);
    if (GetParam().hivo == Hivo::Futas) {
        // The run syncs its files in one pass and its folders once itself.
        EXPECT_EQ(sorrend, std::vector<std::string>{"hely"});
    } else {
        ASSERT_EQ(sorrend, (std::vector<std::string>{"fsync", "hely", "mappa"}));
        EXPECT_EQ(lepesek[0].cel, "-");  // nothing under the name before the sync
    }
    EXPECT_EQ(lepesek[lepesek.size() - (GetParam().hivo == Hivo::Futas ? 1 : 2)].cel, vegso);
}

TEST_P(Elhelyezes, AFolderSyncThatFailsFailsThePlacementAndOneNotMadeDoesNot) {
    elhelyezesLepes = nullptr;
    elhelyezesHiba = mappaSzinkron;
    mappaHiba = EIO;
    EXPECT_THROW(iras(), IOError);
    EXPECT_EQ(oldalfajlok(folderOf(figyeltNev)), 0u);
    std::filesystem::remove(figyeltNev);
    mappaHiba = EINVAL;  // a file system that does not sync folders
    EXPECT_TRUE(iras());
    EXPECT_TRUE(vartTartalom(readFile(figyeltNev)));
}

// The run syncs on its own, without the step of the side file's sync.
class ElhelyezesVerseny : public Elhelyezes {};

TEST_P(ElhelyezesVerseny, ANameMadeMeanwhileByAnotherCopyIsNotReplacedBlindly) {
    masikTartalom = "the other copy's";
    const bool sajat = iras();
    EXPECT_EQ(oldalfajlok(folderOf(figyeltNev)), 0u);
    if (GetParam().hivo == Hivo::Letrehozas) {
        // The creation loses the name to the other copy.
        EXPECT_FALSE(sajat);
        EXPECT_EQ(readFile(figyeltNev), "the other copy's");
    } else {
        // The rewrite finds the other's file and rewrites it under its lock.
        EXPECT_TRUE(vartTartalom(readFile(figyeltNev)));
    }
}

INSTANTIATE_TEST_SUITE_P(LinkOrNoLink, Elhelyezes,
                         ::testing::Values(Eset{Hivo::Letrehozas, 0}, Eset{Hivo::Letrehozas, EPERM},
                                           Eset{Hivo::MissingRewrite, 0},
                                           Eset{Hivo::MissingRewrite, EPERM}, Eset{Hivo::Futas, 0},
                                           Eset{Hivo::Futas, EPERM}, Eset{Hivo::Oldalfajl, 0},
                                           Eset{Hivo::Oldalfajl, EPERM}, Eset{Hivo::Munkafuzet, 0},
                                           Eset{Hivo::Munkafuzet, EPERM}));

INSTANTIATE_TEST_SUITE_P(LinkOrNoLink, ElhelyezesVerseny,
                         ::testing::Values(Eset{Hivo::Letrehozas, 0}, Eset{Hivo::Letrehozas, EPERM},
                                           Eset{Hivo::MissingRewrite, 0},
                                           Eset{Hivo::MissingRewrite, EPERM},
                                           Eset{Hivo::Oldalfajl, 0}, Eset{Hivo::Oldalfajl, EPERM},
                                           Eset{Hivo::Munkafuzet, 0}));
