// Several copies of the program on one data folder, as real processes: the
// usage log, a sort and a compaction under appends, a rewrite killed at
// random points, the first write of a missing file killed, and copies making
// one missing file at once. LBX_HEAVY_ROUNDS sets the number of log rounds (40).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/Oldalfajlok.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Naplo.h"
#include "core/sort/Quicksort.h"
#include "platform/Paths.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx {
namespace {

using test::parhuzamosan;

constexpr int kPeldanyok = 8;
constexpr int kBejegyzesek = 3000;

int korok() {
    const char* k = std::getenv("LBX_HEAVY_ROUNDS");
    return k ? std::max(1, std::atoi(k)) : 40;
}

class TobbPeldany : public test::AdatTeszt {};

// Every entry "p<i> <n>" once, each copy's entries in its own order, nothing torn.
void naploEllenorzes(const std::string& fajl, std::size_t elotte) {
    std::string b = test::readFile(fajl);
    ASSERT_EQ(b.size() % sizeof(HNtype), 0u);
    ASSERT_EQ(b.size() / sizeof(HNtype), elotte + kPeldanyok * kBejegyzesek);
    std::vector<int> kovetkezo(kPeldanyok, 0);
    for (std::size_t k = elotte; k < b.size() / sizeof(HNtype); ++k) {
        HNtype r;
        std::memcpy(&r, b.data() + k * sizeof r, sizeof r);
        int p = -1, n = -1;
        ASSERT_EQ(std::sscanf(r.szoveg.get().c_str(), "p%d %d", &p, &n), 2) << k;
        ASSERT_TRUE(p >= 0 && p < kPeldanyok);
        ASSERT_EQ(n, kovetkezo[p]++) << "copy " << p;
        ASSERT_EQ(r.datum.get(), "2025.03.14 09:05:07");
    }
}

TEST_F(TobbPeldany, UsageLogKeepsEveryEntryOfEightCopies) {
    const std::string fajl = pathJoin({MunkaKonyvtar, "HN202503.dta"});
    for (int kor = 0; kor < korok(); ++kor) {
        // An existing month with entries in it, then a month nobody has written yet.
        for (bool uj : {false, true}) {
            std::filesystem::remove(fajl);
            std::size_t elotte = 0;
            if (!uj) {
                HNiras("elso");
                elotte = 1;
            }
            ASSERT_TRUE(parhuzamosan(kPeldanyok, [](int p) {
                for (int n = 0; n < kBejegyzesek; ++n)
                    HNiras("p" + std::to_string(p) + " " + std::to_string(n));
            }));
            naploEllenorzes(fajl, elotte);
            if (HasFatalFailure()) return;
        }
    }
}

// A record with a sort key and the copy and serial that wrote it.
struct __attribute__((packed)) Tetel {
    char kulcs[8];
    Integer peldany;  // -1: one of the records the file started with
    Integer sorszam;
    char toltes[16];
};
static_assert(sizeof(Tetel) == 32);

RecordFile tetelFajl(sizeof(Tetel));
void tetelNyitas() { nyitasProtokoll(tetelFajl, IOHiba); }
std::string tetelKulcs(const Tetel& t) { return std::string(t.kulcs, sizeof t.kulcs); }

Tetel tetel(std::mt19937& g, Integer peldany, Integer sorszam) {
    Tetel t{};
    for (char& c : t.kulcs) c = static_cast<char>('A' + g() % 26);
    t.peldany = peldany;
    t.sorszam = sorszam;
    return t;
}

class Atrendezes : public TobbPeldany {
  protected:
    static constexpr int kHozzafuzok = 3, kHozzafuzott = 400;
    void SetUp() override {
        TobbPeldany::SetUp();
        fajl = *dir / "TETEL.DTA";
        std::mt19937 g(7);
        std::vector<Tetel> kezdo;
        for (int i = 0; i < 2000; ++i) kezdo.push_back(tetel(g, -1, i));
        tetelFajl.assign(fajl);
        tetelFajl.replaceAll(kezdo);
        tetelFajl.close();
    }
    // Copies 1-3 append; copy 0 runs `atir` again and again meanwhile.
    void futtat(const std::function<void()>& atir) {
        ASSERT_TRUE(parhuzamosan(1 + kHozzafuzok, [&](int p) {
            std::mt19937 g(static_cast<unsigned>(p));
            if (p == 0) {
                for (int i = 0; i < 15; ++i) atir();
                return;
            }
            for (int n = 0; n < kHozzafuzott; ++n) {
                Tetel t = tetel(g, p, n);
                tetelNyitas();
                tetelFajl.append(&t);
                tetelFajl.close();
            }
        }));
    }
    std::vector<Tetel> tartalom() {
        std::string b = test::readFile(fajl);
        EXPECT_EQ(b.size() % sizeof(Tetel), 0u);
        std::vector<Tetel> v(b.size() / sizeof(Tetel));
        std::memcpy(v.data(), b.data(), v.size() * sizeof(Tetel));
        return v;
    }
    // Every appended record once; after the sorted part, each copy's own
    // records in the order it appended them.
    void hozzafuzottekMegvannak(const std::vector<Tetel>& v, bool rendezett) {
        std::vector<std::vector<int>> db(kHozzafuzok + 1, std::vector<int>(kHozzafuzott, 0));
        for (const Tetel& t : v)
            if (t.peldany > 0) ++db[t.peldany][t.sorszam];
        for (int p = 1; p <= kHozzafuzok; ++p)
            for (int n = 0; n < kHozzafuzott; ++n) ASSERT_EQ(db[p][n], 1) << p << " " << n;
        std::size_t eleje = 0;
        if (rendezett)
            while (eleje + 1 < v.size() && tetelKulcs(v[eleje]) <= tetelKulcs(v[eleje + 1]))
                ++eleje;
        std::vector<int> utolso(kHozzafuzok + 1, -1);
        for (std::size_t k = eleje + 1; k < v.size(); ++k) {
            if (v[k].peldany <= 0) continue;
            EXPECT_GT(v[k].sorszam, utolso[v[k].peldany]);
            utolso[v[k].peldany] = v[k].sorszam;
        }
    }
    std::string fajl;
};

TEST_F(Atrendezes, SortUnderAppendsLosesNothing) {
    futtat([] {
        Tetel pivot{};
        rendezFajl(tetelFajl, &tetelNyitas, pivot, 2, tetelKulcs);
    });
    hozzafuzottekMegvannak(tartalom(), true);
}

TEST_F(Atrendezes, CompactionUnderAppendsLosesNothing) {
    futtat([] {
        // A deletion: the first starting record goes, the rest keep their order.
        tetelNyitas();
        ZarasVegen zaras(tetelFajl);
        tetelFajl.exclusively([] {
            std::vector<Tetel> v = tetelFajl.readAll<Tetel>();
            auto it =
                std::find_if(v.begin(), v.end(), [](const Tetel& t) { return t.peldany < 0; });
            if (it != v.end()) v.erase(it);
            tetelFajl.replaceAll(v);
        });
    });
    std::vector<Tetel> v = tartalom();
    EXPECT_EQ(v.size(), 2000u - 15 + kHozzafuzok * kHozzafuzott);
    hozzafuzottekMegvannak(v, false);
}

std::string tetelBajtok(const std::vector<Tetel>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(Tetel));
}

// What stays in the folder once the next run has swept it.
std::vector<std::string> mappaNevei(const std::string& mappa) {
    elhagyottOldalfajlokMappaban(mappa);
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(mappa))
        n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A file that does not exist yet, written by a copy that is killed right
// before the write and then at random points of writing it again and again:
// the name is missing or holds the whole content, never an empty or a half
// file, and no side file outlives the next run's sweep.
TEST_F(TobbPeldany, AFirstWriteKilledLeavesNoFileOrTheWholeOne) {
    const std::string mappa = *dir / "kozos";
    test::makeFolders(mappa);
    const std::string fajl = pathJoin({mappa, "KONTIROZ.DTA"});
    std::mt19937 g(13);
    std::vector<Tetel> a;
    for (int i = 0; i < 4000; ++i) a.push_back(tetel(g, 1, i));

    EXPECT_EQ(test::irasElottMegolve(1,
                                     [&] {
                                         tetelFajl.assign(fajl);
                                         tetelFajl.replaceAll(a);
                                     }),
              test::OlesVege::Megolve);
    EXPECT_FALSE(fileExists(fajl));
    EXPECT_TRUE(mappaNevei(mappa).empty());

    int hianyzott = 0;
    for (int kor = 0; kor < 80; ++kor) {
        const pid_t p = test::gyerekben([&] {
            for (;;) {
                ::unlink(fajl.c_str());
                tetelFajl.assign(fajl);
                tetelFajl.replaceAll(a);
                tetelFajl.close();
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(500 + g() % 20000));
        test::megol(p);
        if (fileExists(fajl))
            ASSERT_TRUE(test::readFile(fajl) == tetelBajtok(a))
                << "round " << kor << ": " << test::readFile(fajl).size() << " bytes";
        else
            ++hianyzott;
        const std::vector<std::string> n = mappaNevei(mappa);
        ASSERT_LE(n.size(), 1u) << "round " << kor << ": " << n.back();
    }
    EXPECT_GT(hianyzott, 0);
}

// Eight copies write one missing file at the same moment: one makes the name,
// the others rewrite it in turn under its lock. Each sees a whole content
// when its write is done, the file ends as one copy's content, and no side
// file is left.
TEST_F(TobbPeldany, CopiesWritingAMissingFileAtOnceFollowOneAnother) {
    const std::string mappa = *dir / "kozos";
    test::makeFolders(mappa);
    const std::string fajl = pathJoin({mappa, "IMPORT.IMP"});
    std::vector<std::string> tartalmak;
    for (int p = 0; p < kPeldanyok; ++p) {
        std::mt19937 g(static_cast<unsigned>(100 + p));
        std::vector<Tetel> v;
        for (int i = 0; i < 2000; ++i) v.push_back(tetel(g, p, i));
        tartalmak.push_back(tetelBajtok(v));
    }
    auto egyike = [&](const std::string& b) {
        return std::find(tartalmak.begin(), tartalmak.end(), b) != tartalmak.end();
    };
    for (int kor = 0; kor < 30; ++kor) {
        std::filesystem::remove(fajl);
        ASSERT_TRUE(parhuzamosan(
            kPeldanyok,
            [&](int p) {
                tetelFajl.assign(fajl);
                tetelFajl.replaceAll(tartalmak[static_cast<std::size_t>(p)].data(),
                                     tartalmak[static_cast<std::size_t>(p)].size() / sizeof(Tetel));
                const std::vector<char> most = tetelFajl.readAllBytes();
                tetelFajl.close();
                if (!egyike(std::string(most.begin(), most.end())))
                    throw std::runtime_error("a mixed file after the write");
            }))
            << "round " << kor;
        ASSERT_TRUE(egyike(test::readFile(fajl))) << "round " << kor;
        ASSERT_EQ(mappaNevei(mappa), std::vector<std::string>{"IMPORT.IMP"}) << "round " << kor;
    }
}

TEST_F(TobbPeldany, RewriteKilledAtRandomPointsLeavesTheOldOrTheNewFile) {
    const std::string mappa = *dir / "kozos";
    test::makeFolders(mappa);
    const std::string fajl = pathJoin({mappa, "TETEL.DTA"});
    std::mt19937 g(11);
    std::vector<Tetel> a, b;
    for (int i = 0; i < 4000; ++i) {
        a.push_back(tetel(g, 1, i));
        b.push_back(tetel(g, 2, i));
    }
    auto bajtok = [](const std::vector<Tetel>& v) {
        return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(Tetel));
    };
    tetelFajl.assign(fajl);
    tetelFajl.replaceAll(a);
    tetelFajl.close();
    for (int kor = 0; kor < 80; ++kor) {
        pid_t p = test::gyerekben([&] {
            for (int i = 0;; ++i) {
                tetelNyitas();
                tetelFajl.replaceAll(i % 2 ? a : b);
                tetelFajl.close();
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(500 + g() % 20000));
        test::megol(p);
        std::string most = test::readFile(fajl);
        ASSERT_TRUE(most == bajtok(a) || most == bajtok(b)) << "round " << kor;
        tetelNyitas();
        tetelFajl.replaceAll(a);
        tetelFajl.close();
        for (const auto& e : std::filesystem::directory_iterator(mappa))
            ASSERT_EQ(e.path().filename().string(), "TETEL.DTA") << "round " << kor;
    }
}

}  // namespace
}  // namespace lbx
