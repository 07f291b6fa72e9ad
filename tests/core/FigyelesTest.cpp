// The change watches: what another program on the machine does to a watched
// file or to the names of a watched folder is reported; a snapshot takes the
// reports in at its start and after the program's own writes; a forked child
// does not take the parent's reports.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Figyeles.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class FigyelesTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        if (!watchedFileSystem(dir->path()))
            GTEST_SKIP()
                << "the temporary folder is not on a local file system: nothing is watched";
    }
    std::string ut(const std::string& n) const { return pathJoin({dir->path(), n}); }
    // A file of the program folder with `b` in it, and its watch.
    figyeles::Figyelo figyeltFajl(const std::string& p, const std::string& b) {
        writeFile(p, b);
        const figyeles::Figyelo f = figyeles::fajl(p);
        EXPECT_NE(f, 0u);
        return f;
    }
};

// Another program does `fn` and ends.
void masikProgram(const std::function<void()>& fn) { ASSERT_TRUE(bevar(gyerekben(fn))); }

void hozzair(const std::string& p, const std::string& b) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0 || ::write(fd, b.data(), b.size()) != static_cast<ssize_t>(b.size()))
        throw std::runtime_error("append");
    ::close(fd);
}

// The way a whole-file rewrite does it: a side file renamed over the name.
void atnevezveCsere(const std::string& p, const std::string& b) {
    writeFile(p + ".uj", b);
    if (::rename((p + ".uj").c_str(), p.c_str()) != 0) throw std::runtime_error("rename");
}

TEST_F(FigyelesTeszt, WhatAnotherProgramDoesToTheFileIsReported) {
    const std::string p = ut("TETEL.DTA");
    const figyeles::Figyelo f = figyeltFajl(p, "aaaabbbb");
    std::uint64_t jel = figyeles::valtozasok(f);
    EXPECT_EQ(figyeles::valtozasok(f), jel);  // nothing happened

    struct Eset {
        const char* mi;
        std::function<void()> tett;
    };
    const std::vector<Eset> esetek = {
        {"append", [&] { hozzair(p, "cccc"); }},
        {"write in place",
         [&] {
             const int fd = ::open(p.c_str(), O_WRONLY);
             if (fd < 0 || ::pwrite(fd, "dddd", 4, 0) != 4) throw std::runtime_error("pwrite");
             ::close(fd);
         }},
        {"shortened", [&] { writeFile(p, "aaaa"); }},
        {"replaced by a rename", [&] { atnevezveCsere(p, "eeee"); }},
    };
    for (const Eset& e : esetek) {
        masikProgram(e.tett);
        const std::uint64_t most = figyeles::valtozasok(f);
        EXPECT_NE(most, jel) << e.mi;
        jel = most;
    }

    // Removed: the watch dies and never answers the same twice.
    const figyeles::Figyelo uj = figyeles::fajl(p);
    ASSERT_NE(uj, 0u);
    EXPECT_TRUE(figyeles::el(uj));
    masikProgram([&] { ::unlink(p.c_str()); });
    EXPECT_FALSE(figyeles::el(uj));
    EXPECT_NE(figyeles::valtozasok(uj), figyeles::valtozasok(uj));
}

TEST_F(FigyelesTeszt, TheRememberedSizeFollowsAnotherProgram) {
    const std::string p = ut("TKMID.DTA");
    EXPECT_EQ(figyeles::meret(p), -1);
    masikProgram([&] { writeFile(p, "12345678"); });
    EXPECT_EQ(figyeles::meret(p), 8);
    EXPECT_EQ(figyeles::meret(p), 8);
    masikProgram([&] { hozzair(p, "9012"); });
    EXPECT_EQ(figyeles::meret(p), 12);
    masikProgram([&] { atnevezveCsere(p, ""); });
    EXPECT_EQ(figyeles::meret(p), 0);
    masikProgram([&] { ::unlink(p.c_str()); });
    EXPECT_EQ(figyeles::meret(p), -1);
}

// Inside a snapshot what others do is taken in only once the program
// writes itself; after it, at once.
TEST_F(FigyelesTeszt, ASnapshotTakesReportsAtItsStartAndAfterOwnWrites) {
    const std::string p = ut("BERJ03.DTA");
    const figyeles::Figyelo f = figyeltFajl(p, "aaaa");
    const std::uint64_t elotte = figyeles::valtozasok(f);
    {
        const figyeles::Pillanatkep pillanatkep;
        EXPECT_EQ(figyeles::valtozasok(f), elotte);
        masikProgram([&] { hozzair(p, "bbbb"); });
        EXPECT_EQ(figyeles::valtozasok(f), elotte);
        RecordFile sajat(4);
        sajat.assign(ut("JRMUNKA.DTA"));
        sajat.replaceAll("cccc", 1);
        EXPECT_NE(figyeles::valtozasok(f), elotte);
    }
    const std::uint64_t kozben = figyeles::valtozasok(f);
    masikProgram([&] { hozzair(p, "dddd"); });
    EXPECT_NE(figyeles::valtozasok(f), kozben);
}

TEST_F(FigyelesTeszt, AForkedChildLeavesTheParentsReportsAlone) {
    const std::string p = ut("HMID03.DTA");
    const figyeles::Figyelo f = figyeltFajl(p, "aaaa");
    const std::uint64_t jel = figyeles::valtozasok(f);
    masikProgram([&] {
        // The parent's watches are none here; asking reads nothing of its.
        if (figyeles::el(f)) throw std::runtime_error("the parent's watch lives in the child");
        hozzair(p, "bbbb");
        (void)figyeles::valtozasok(f);
        (void)figyeles::meret(p);
    });
    EXPECT_NE(figyeles::valtozasok(f), jel);
}

}  // namespace
}  // namespace lbx::test
