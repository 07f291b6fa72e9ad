// The record layer on a data folder that other copies use at the same time:
// locks waited out or reported, creation that ignores letter case, rewrites
// that keep the mode and leave no side file, and a handle that follows a
// rewrite by another copy.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Katalogus.h"
#include "core/files/Nyitas.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/Paths.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx {
namespace {

class KozosAdatmappa : public test::AdatTeszt {
  protected:
    // Another process holds the exclusive lock of `fajl` for `ms`; returns
    // once it holds it.
    pid_t zarol(const std::string& fajl, int ms) {
        int jel[2];
        EXPECT_EQ(::pipe(jel), 0);
        pid_t p = test::gyerekben([&] {
            int fd = ::open(fajl.c_str(), O_RDWR);
            if (fd < 0 || !lockWhole(fd, LockKind::Exclusive, true))
                throw std::runtime_error("lock");
            char c = 1;
            if (::write(jel[1], &c, 1) != 1) throw std::runtime_error("pipe");
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });
        char c;
        EXPECT_EQ(::read(jel[0], &c, 1), 1);
        ::close(jel[0]);
        ::close(jel[1]);
        return p;
    }
    std::string y(const std::string& n) { return szintUtvonal(Szint::Y, n); }
    std::string c(const std::string& n) { return szintUtvonal(Szint::C, n); }
};

TEST_F(KozosAdatmappa, CatalogueOpensInAFolderOfOtherCase) {
    CegKonyvtar = "ceg1";
    EvSzam = "2025";
    test::makeFolders(szintKonyvtar(Szint::Y));
    test::makeFolders(ProgramKonyvtar);
    test::writeFile(y("DOLGADAT.DTA"), std::string(1512, 'x'));
    CegKonyvtar = "CEG1";
    ASSERT_NO_THROW(katalogusMegnyitas(1));
    const std::string mappa = pathJoin({MunkaKonyvtar, "ceg1", "2025"});
    EXPECT_TRUE(fileExists(pathJoin({mappa, "JOGVISZ.DTA"})));
    EXPECT_TRUE(fileExists(pathJoin({mappa, "CONFIG.DTA"})));
    EXPECT_TRUE(fileExists(pathJoin({MunkaKonyvtar, "ceg1", "EMC2.DTA"})));
    EXPECT_FALSE(folderExists(pathJoin({MunkaKonyvtar, "CEG1"})));
    EXPECT_EQ(test::readFile(pathJoin({mappa, "DOLGADAT.DTA"})).size(), 1512u);
}

TEST_F(KozosAdatmappa, CreationIsExclusiveInAnyLetterCase) {
    cegEv();
    test::writeFile(y("dolgadat.dta"), "abc");
    RecordFile f(4);
    f.assign(y("DOLGADAT.DTA"));
    EXPECT_FALSE(f.create());
    EXPECT_FALSE(f.createWith([](RecordFile& uj) { uj.append("zzzz"); }));
    EXPECT_EQ(test::readFile(y("dolgadat.dta")), "abc");
    f.assign(y("UJ.DTA"));
    EXPECT_TRUE(f.createWith([](RecordFile& uj) { uj.append("abcd"); }));
    f.close();
    EXPECT_EQ(test::readFile(y("UJ.DTA")), "abcd");
    // A failing fill creates nothing.
    f.assign(y("SEMMI.DTA"));
    EXPECT_THROW(f.createWith([](RecordFile&) { throw IOError(IOEredmeny::Foglalt, "x"); }),
                 IOError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(szintKonyvtar(Szint::Y)),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(KozosAdatmappa, ShortLocksOnTheInnerOpensAreWaitedOut) {
    cegEv();
    nyitasSzunetMs = 100;
    // The central posting list.
    std::vector<KONTtype> kozponti(2);
    std::memset(kozponti.data(), 0, 2 * sizeof(KONTtype));
    kozponti[1].Jogcim.set("111");
    std::string kp = pathJoin({MunkaKonyvtar, "KONT2025.DTA"});
    test::writeFile(kp,
                    std::string(reinterpret_cast<char*>(kozponti.data()), 2 * sizeof(KONTtype)));
    pid_t p = zarol(kp, 300);
    KONTfile.assign(y("KONT2025.DTA"));
    ASSERT_NO_THROW(KONTnyitas());
    EXPECT_EQ(KONTfile.count(), 2);
    KONTfile.close();
    EXPECT_TRUE(test::bevar(p));
    // The old mail settings.
    std::string regi(EMC_REGI_MERET, '\0');
    regi[0] = 4;
    std::memcpy(&regi[1], "host", 4);
    regi[52] = 0x19;  // port 25
    test::writeFile(c("EMC.DTA"), regi);
    p = zarol(c("EMC.DTA"), 300);
    EMC2file.assign(c("EMC2.DTA"));
    ASSERT_NO_THROW(EMCnyitas());
    EMC2file.close();
    EXPECT_EQ(SMTPrek.SMTPhostNev.raw(), "host");
    EXPECT_EQ(SMTPrek.SMTPhostport, 25);
    EXPECT_TRUE(test::bevar(p));
}

TEST_F(KozosAdatmappa, LongLockOnTheOldMailSettingsCreatesNothing) {
    cegEv();
    nyitasSzunetMs = 10;
    std::string regi(EMC_REGI_MERET, '\0');
    regi[0] = 4;
    std::memcpy(&regi[1], "host", 4);
    regi[52] = 0x19;
    test::writeFile(c("EMC.DTA"), regi);
    pid_t p = zarol(c("EMC.DTA"), 1500);
    EMC2file.assign(c("EMC2.DTA"));
    try {
        EMCnyitas();
        ADD_FAILURE() << "no error";
    } catch (const IOError& e) {
        EXPECT_EQ(e.code(), IOEredmeny::Foglalt);
        EXPECT_NE(e.file().find("EMC.DTA"), std::string::npos);
    }
    EXPECT_FALSE(fileExists(findPath(c("EMC2.DTA"))));
    EXPECT_TRUE(test::bevar(p));
    EMCnyitas();
    EMC2file.close();
    SMTPtype kesz{};
    std::string b = test::readFile(c("EMC2.DTA"));
    ASSERT_EQ(b.size(), sizeof kesz);
    std::memcpy(&kesz, b.data(), sizeof kesz);
    EXPECT_EQ(kesz.SMTPhostNev.raw(), "host");
    EXPECT_EQ(kesz.SMTPhostport, 25);
}

TEST_F(KozosAdatmappa, RewriteKeepsTheModeAndRemovesAStaleSideFile) {
    cegEv();
    std::string p = y("TETEL.DTA");
    test::writeFile(p, "bbbbaaaa");
    ::chmod(p.c_str(), 0600);
    test::writeFile(p + ".uj", "maradek");  // left by a rewrite that was killed
    RecordFile f(4);
    f.assign(p);
    ASSERT_EQ(f.tryOpen(), IOEredmeny::Rendben);
    f.replaceAll("aaaabbbb", 2);
    f.close();
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_FALSE(fileExists(p + ".uj"));
    EXPECT_EQ(test::readFile(p), "aaaabbbb");
}

TEST_F(KozosAdatmappa, AnOldHandleWritesIntoTheFileThatReplacedIt) {
    cegEv();
    std::string p = y("TETEL.DTA");
    test::writeFile(p, "aaaa");
    RecordFile regi(4), masik(4);
    regi.assign(p);
    masik.assign(p);
    ASSERT_EQ(regi.tryOpen(), IOEredmeny::Rendben);
    ASSERT_EQ(masik.tryOpen(), IOEredmeny::Rendben);
    masik.replaceAll("bbbbcccc", 2);
    masik.close();
    regi.append("dddd");
    regi.seek(0);
    regi.write("eeee");
    regi.close();
    EXPECT_EQ(test::readFile(p), "eeeeccccdddd");
}

// A work file kept open: the same bytes are left alone, what another copy
// wrote meanwhile counts as the content, and a name removed meanwhile is
// made again.
TEST_F(KozosAdatmappa, RewriteIfChangedComparesWithTheFileTheNameShows) {
    cegEv();
    std::string p = y("TETEL.DTA");
    test::writeFile(p, "aaaabbbb");
    RecordFile f(4);
    f.assign(p);
    f.setWorkFile(true);
    ASSERT_EQ(f.tryOpen(), IOEredmeny::Rendben);
    struct stat elotte {
    }, utana{};
    ASSERT_EQ(::stat(p.c_str(), &elotte), 0);
    EXPECT_FALSE(f.replaceAllIfChanged("aaaabbbb", 2));
    ASSERT_EQ(::stat(p.c_str(), &utana), 0);
    EXPECT_EQ(utana.st_ino, elotte.st_ino);

    RecordFile masik(4);
    masik.assign(p);
    ASSERT_EQ(masik.tryOpen(), IOEredmeny::Rendben);
    masik.replaceAll("aaaa", 1);
    masik.close();
    EXPECT_TRUE(f.replaceAllIfChanged("aaaabbbb", 2));
    EXPECT_EQ(test::readFile(p), "aaaabbbb");

    test::writeFile(p, "aaaabbbbcc");  // same records, a torn tail: not the same bytes
    EXPECT_TRUE(f.replaceAllIfChanged("aaaabbbb", 2));
    EXPECT_EQ(test::readFile(p), "aaaabbbb");

    ASSERT_EQ(::unlink(p.c_str()), 0);
    EXPECT_TRUE(f.replaceAllIfChanged("dddd", 1));
    EXPECT_EQ(f.count(), 1);
    f.close();
    EXPECT_EQ(test::readFile(p), "dddd");
    EXPECT_FALSE(fileExists(p + ".uj"));
}

// A work file found holding the bytes is not read again while nothing
// happens to it; the same number of bytes written by another program in the
// meantime is seen.
TEST_F(KozosAdatmappa, AWorkFileLeftAloneSeesAnotherProgramsWrite) {
    cegEv();
    const std::string p = y("JRMUNKA.DTA");
    test::writeFile(p, "aaaabbbb");
    RecordFile f(4);
    f.assign(p);
    f.setWorkFile(true);
    ASSERT_EQ(f.tryOpen(), IOEredmeny::Rendben);
    EXPECT_FALSE(f.replaceAllIfChanged("aaaabbbb", 2));
    EXPECT_FALSE(f.replaceAllIfChanged("aaaabbbb", 2));
    ASSERT_TRUE(test::bevar(test::gyerekben([&] {
        const int fd = ::open(p.c_str(), O_WRONLY);
        if (fd < 0 || ::pwrite(fd, "cccc", 4, 4) != 4) throw std::runtime_error("pwrite");
        ::close(fd);
    })));
    EXPECT_TRUE(f.replaceAllIfChanged("aaaabbbb", 2));
    EXPECT_EQ(test::readFile(p), "aaaabbbb");
    EXPECT_FALSE(f.replaceAllIfChanged("aaaabbbb", 2));
}

TEST_F(KozosAdatmappa, AppendRepairsATornLastRecord) {
    cegEv();
    std::string p = y("TETEL.DTA");
    test::writeFile(p, "aaaabb");
    RecordFile f(4);
    f.assign(p);
    ASSERT_EQ(f.tryOpen(), IOEredmeny::Rendben);
    f.append("cccc");
    EXPECT_EQ(f.position(), 2);
    f.close();
    EXPECT_EQ(test::readFile(p), "aaaacccc");
}

}  // namespace
}  // namespace lbx
