// The one placement killed at random points: a creation with content on a
// file system that refuses hard links never shows a name empty or half
// written, and an export run killed while it places its files leaves each
// name with its old content or its whole new one, as does a writer of a
// handed-over file killed while it writes or places it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/files/KimenoFajl.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx {
namespace {

using test::readFile;
using test::writeFile;

constexpr int kKorok = 25;

std::string tartalom(int i, char betu) { return std::string(64 * 1024 + i, betu); }

class ElhelyezesOles : public test::AdatTeszt {
  protected:
    std::string mappa;
    std::mt19937 veletlen{20251217};
    void SetUp() override {
        AdatTeszt::SetUp();
        mappa = *dir / "IMPORT";
        test::makeFolders(mappa);
    }
    // Starts `fn` in a child and kills it after a random few milliseconds.
    void megolve(const std::function<void()>& fn) {
        const pid_t gyerek = test::gyerekben(fn);
        std::uniform_int_distribution<int> ms(1, 25);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms(veletlen)));
        test::megol(gyerek);
    }
    std::string ut(int i) const {
        return pathJoin({mappa, "c" + std::to_string(1000 + i) + ".dat"});
    }
};

TEST_F(ElhelyezesOles, ACreationWithoutHardLinksNeverShowsAPartName) {
    for (int kor = 0; kor < kKorok; ++kor) {
        megolve([&] {
            elhelyezesLinkHiba = EPERM;
            for (int i = 0;; ++i) {
                RecordFile f(1);
                f.assign(ut(kor * 1000 + i));
                const std::string b = tartalom(i, 'a' + static_cast<char>(i % 26));
                if (i % 2)
                    f.createWith([&](RecordFile& uj) { uj.appendAll(b.data(), b.size()); });
                else
                    f.replaceAll(b.data(), b.size());
            }
        });
        for (const auto& e : std::filesystem::directory_iterator(mappa)) {
            const std::string nev = e.path().filename().string();
            if (e.path().extension() != ".dat") continue;
            const int i = std::stoi(nev.substr(1)) - 1000 - kor * 1000;
            if (i < 0) continue;
            EXPECT_EQ(readFile(e.path().string()), tartalom(i, 'a' + static_cast<char>(i % 26)))
                << nev;
        }
    }
}

TEST_F(ElhelyezesOles, ARunKilledWhilePlacingLeavesEachNameOldOrWholeNew) {
    constexpr int kFajlok = 40;
    for (int i = 0; i < kFajlok; ++i) writeFile(ut(i), tartalom(i, 'o'));
    for (int kor = 0; kor < kKorok; ++kor) {
        const char uj = static_cast<char>('a' + kor % 26);
        megolve([&] {
            KimenoFutas futas;
            for (int i = 0; i < kFajlok; ++i) kimenoFajlIras(ut(i), tartalom(i, uj));
            futas.lezaras();
        });
        for (int i = 0; i < kFajlok; ++i) {
            const std::string b = readFile(ut(i));
            ASSERT_EQ(b.size(), tartalom(i, 'o').size()) << i;
            EXPECT_TRUE(b.find_first_not_of(b[0]) == std::string::npos) << i;
        }
        for (int i = 0; i < kFajlok; ++i) writeFile(ut(i), tartalom(i, 'o'));
    }
}

// A handed-over file that its writer writes itself (a PDF, a workbook) into
// its side file, then places: killed anywhere, each name holds its old
// content or the whole new one, and the next writer into the folder removes
// the killed one's side file.
TEST_F(ElhelyezesOles, AFileItsWriterWritesKilledAnywhereLeavesTheOldOrTheWholeNew) {
    constexpr int kFajlok = 8;
    for (int i = 0; i < kFajlok; ++i) writeFile(ut(i), tartalom(i, 'o'));
    for (int kor = 0; kor < kKorok; ++kor) {
        megolve([&] {
            for (int n = 0;; ++n) {
                const int i = n % kFajlok;
                const std::string oldal = kimenoOldalfajl(ut(i));
                writeFile(oldal, tartalom(i, static_cast<char>('a' + n % 26)));
                kimenoOldalfajlElhelyezes(oldal, ut(i));
            }
        });
        for (int i = 0; i < kFajlok; ++i) {
            const std::string b = readFile(ut(i));
            ASSERT_EQ(b.size(), tartalom(i, 'o').size()) << i;
            EXPECT_TRUE(b.find_first_not_of(b[0]) == std::string::npos) << i;
        }
        (void)kimenoOldalfajl(ut(0));
        for (const auto& e : std::filesystem::directory_iterator(mappa))
            EXPECT_NE(e.path().extension(), ".uj") << e.path();
    }
}

}  // namespace
}  // namespace lbx
