// The record layer on a data folder that other copies use at the same time:
// locks waited out or reported, creation that ignores letter case, rewrites
// that keep the mode and leave no side file, and a handle that follows a
// rewrite by another copy.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Katalogus.h"
#include "core/files/Nyitas.h"
#include "core/files/Oldalfajlok.h"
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

TEST_F(KozosAdatmappa, AnOpenWaitsForTheLockUntilTheProtocolsDeadline) {
    cegEv();
    // One try with a long pause: the whole patience is one wait in line,
    // which ends as soon as the other copy lets the lock go.
    nyitasKiserletek = 1;
    nyitasSzunetMs = 1500;
    const std::string p = y("DOLGADAT.DTA");
    test::writeFile(p, "");
    pid_t masik = zarol(p, 400);
    DOLGADATfile.assign(p);
    ASSERT_NO_THROW(DOLGADATnyitas());
    EXPECT_EQ(IOHiba, IOEredmeny::Rendben);
    DOLGADATfile.close();
    EXPECT_TRUE(test::bevar(masik));
    // Held past the deadline: the I/O error of a busy file, as before.
    nyitasSzunetMs = 100;
    masik = zarol(p, 800);
    DOLGADATfile.assign(p);
    EXPECT_THROW(
        {
            try {
                DOLGADATnyitas();
            } catch (const IOError& e) {
                EXPECT_EQ(e.code(), IOEredmeny::Foglalt);
                throw;
            }
        },
        IOError);
    EXPECT_EQ(IOHiba, IOEredmeny::Foglalt);
    EXPECT_TRUE(test::bevar(masik));
}

TEST_F(KozosAdatmappa, AWaitingOpenIsServedWhileOthersTakeTheLockInTurn) {
    cegEv();
    nyitasSzunetMs = NYITAS_SZUNET_MS;
    const std::string p = y("DOLGADAT.DTA");
    test::writeFile(p, "");
    // Three copies hand the lock on among themselves, each holding it for a
    // while and asking for it again after a moment's other work, for two
    // seconds: one of them always waits, so the lock is hardly ever free
    // when somebody looks.
    int jel[2];
    ASSERT_EQ(::pipe(jel), 0);
    std::vector<pid_t> masikok;
    for (int k = 0; k < 3; ++k)
        masikok.push_back(test::gyerekben([&] {
            int fd = ::open(p.c_str(), O_RDWR);
            if (fd < 0) throw std::runtime_error("open");
            const auto vege = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            bool jelzett = false;
            while (std::chrono::steady_clock::now() < vege) {
                if (!lockWhole(fd, LockKind::Exclusive, true)) throw std::runtime_error("lock");
                if (!jelzett) {
                    char c = 1;
                    if (::write(jel[1], &c, 1) != 1) throw std::runtime_error("pipe");
                    jelzett = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                unlockWhole(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }));
    for (int k = 0; k < 3; ++k) {
        char c;
        ASSERT_EQ(::read(jel[0], &c, 1), 1);
    }
    ::close(jel[0]);
    ::close(jel[1]);
    for (int n = 0; n < 5; ++n) {
        DOLGADATfile.assign(p);
        EXPECT_NO_THROW(DOLGADATnyitas()) << n;
        DOLGADATfile.close();
    }
    for (pid_t m : masikok) EXPECT_TRUE(test::bevar(m));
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

// The first write of a file that does not exist yet: right before it the name
// is still missing, and a write that fails leaves it missing; once written
// the file holds the whole content and no side file stays.
std::string elsoIrasCel;
bool celLetezettIraskor = false;
void elsoIrasNezo(const std::string&) { celLetezettIraskor = fileExists(elsoIrasCel); }
void elsoIrasHiba(const std::string& p) { throw IOError(IOEredmeny::IrasiHiba, p); }

TEST_F(KozosAdatmappa, AFirstWriteShowsNoFileUntilItsContentIsWhole) {
    cegEv();
    elsoIrasCel = y("KONTIROZ.DTA");
    RecordFile f(4);
    f.assign(elsoIrasCel);
    irasElott = elsoIrasHiba;
    EXPECT_THROW(f.replaceAll("aaaabbbb", 2), IOError);
    EXPECT_FALSE(fileExists(elsoIrasCel));

    irasElott = elsoIrasNezo;
    f.replaceAll("aaaabbbb", 2);
    irasElott = nullptr;
    EXPECT_FALSE(celLetezettIraskor);
    EXPECT_EQ(f.count(), 2);
    f.close();
    EXPECT_EQ(test::readFile(elsoIrasCel), "aaaabbbb");
    for (const auto& e : std::filesystem::directory_iterator(szintKonyvtar(Szint::Y)))
        EXPECT_EQ(e.path().filename().string(), "KONTIROZ.DTA");
}

// Another copy makes the name while a first write is under way: the write
// finds it, takes its lock and rewrites it with its whole content, from
// records and from a source file alike.
void masikPeldanyElobb(const std::string&) {
    if (!fileExists(elsoIrasCel)) test::writeFile(elsoIrasCel, "zzzz");
}

TEST_F(KozosAdatmappa, AFirstWriteThatFindsTheNameMadeMeanwhileRewritesIt) {
    cegEv();
    elsoIrasCel = y("IMPORT.IMP");
    const std::string forras = y("FORRAS.TXT");
    test::writeFile(forras, "ccccdddd");
    for (bool fajlbol : {false, true}) {
        std::filesystem::remove(elsoIrasCel);
        RecordFile f(4);
        f.assign(elsoIrasCel);
        irasElott = masikPeldanyElobb;
        if (fajlbol)
            f.replaceAllFromFile(forras);
        else
            f.replaceAll("aaaabbbb", 2);
        irasElott = nullptr;
        f.close();
        EXPECT_EQ(test::readFile(elsoIrasCel), fajlbol ? "ccccdddd" : "aaaabbbb");
        EXPECT_FALSE(fileExists(elsoIrasCel + ".uj"));
    }
}

// A copy killed while creating a file with content leaves its side file;
// the next open of a file of the folder removes it. A side file that may
// still be in use (a living process, another machine, an older name without
// the machine) stays and is listed.
TEST_F(KozosAdatmappa, SideFilesOfEndedCreationsGoWithTheNextOpen) {
    cegEv();
    int jel[2];
    ASSERT_EQ(::pipe(jel), 0);
    const std::string p = y("TETEL.DTA");
    pid_t megolt = test::gyerekben([&] {
        RecordFile f(4);
        f.assign(p);
        f.createWith([&](RecordFile& uj) {
            uj.append("aaaa");
            char c = 1;
            if (::write(jel[1], &c, 1) != 1) throw std::runtime_error("pipe");
            for (;;) ::pause();
        });
    });
    char c;
    ASSERT_EQ(::read(jel[0], &c, 1), 1);
    ::close(jel[0]);
    ::close(jel[1]);
    ::kill(megolt, SIGKILL);
    test::bevar(megolt);
    const std::string halott = p + "." + std::to_string(megolt) + "@" + gepNevResz() + ".uj";
    ASSERT_TRUE(fileExists(halott));
    EXPECT_FALSE(fileExists(p));

    const std::string sajat =
        y("MAS.DTA." + std::to_string(::getpid()) + "@" + gepNevResz() + ".uj");
    const std::string masGep = y("MAS.DTA." + std::to_string(megolt) + "@masik-gep.uj");
    const std::string regiNev = y("MAS.DTA." + std::to_string(megolt) + ".uj");
    for (const std::string& f : {sajat, masGep, regiNev}) test::writeFile(f, "x");

    IOEredmeny r{};
    RecordFile f(4);
    f.assign(p);
    nyitasProtokoll(f, r);
    f.close();
    EXPECT_FALSE(fileExists(halott));
    EXPECT_TRUE(fileExists(p));
    std::map<std::string, MaradtOldalfajl> maradt;
    for (const MaradtOldalfajl& m : maradtOldalfajlok(szintKonyvtar(Szint::Y)))
        maradt[m.utvonal] = m;
    ASSERT_EQ(maradt.size(), 3u);
    EXPECT_EQ(maradt[regiNev].gep, "");
    EXPECT_FALSE(maradt[regiNev].el);
    EXPECT_EQ(maradt[sajat].gep, gepNevResz());
    EXPECT_TRUE(maradt[sajat].el);
    EXPECT_EQ(maradt[masGep].gep, "masik-gep");
    EXPECT_EQ(maradt[masGep].pid, megolt);
    EXPECT_FALSE(maradt[masGep].el);
}

// The temporary file a library leaves beside a side file it wrote into (the
// ZIP library's "<side file>.XXXXXX") goes with its side file's process: an
// ended one's with the next open, a living one's stays and is listed.
TEST_F(KozosAdatmappa, ALibrarysTemporaryFileBesideASideFileGoesWithItsProcess) {
    cegEv();
    const pid_t megolt = test::gyerekben([] {});
    test::bevar(megolt);
    const std::string elotag = y("CSOMAG2025_12345678.DZP.");
    const std::string halott = elotag + std::to_string(megolt) + "@" + gepNevResz() + ".uj.a1B2c3";
    const std::string el = elotag + std::to_string(::getpid()) + "@" + gepNevResz() + ".uj.Zx9y8w";
    const std::string idegen = y("JEGYZET.uj.abcdef");  // no side file's name
    for (const std::string& f : {halott, el, idegen}) test::writeFile(f, "x");

    IOEredmeny r{};
    RecordFile f(4);
    f.assign(y("TETEL.DTA"));
    nyitasProtokoll(f, r);
    f.close();
    EXPECT_FALSE(fileExists(halott));
    EXPECT_TRUE(fileExists(el));
    EXPECT_TRUE(fileExists(idegen));
    const std::vector<MaradtOldalfajl> maradt = maradtOldalfajlok(szintKonyvtar(Szint::Y));
    ASSERT_EQ(maradt.size(), 1u);
    EXPECT_EQ(maradt[0].utvonal, el);
    EXPECT_TRUE(maradt[0].el);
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
