// Working copies of data files, file copies with continuation, the folder
// check and the numbered safety copies.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <csignal>
#include <string>
#include <thread>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/RecordFile.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;
using lbx::test::writeFile;

namespace {

// Bytes that differ from block to block, so that a misplaced block shows.
std::string minta(std::size_t n) {
    std::string s(n, '\0');
    // The term i * 7 alone repeats every 256 bytes, so blocks of a power of two in size would look
    // alike. Adding i / 997 shifts the pattern every 997 bytes: byte 997 is 6980 & 0xFF = 68,
    // where 67 would stand without it.
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 997) & 0xFF);
    return s;
}

// Gives the two ends of a working copy: adat() names the file on the data side, munka() its
// counterpart under the program folder. The paths are put together at each call from globals, so a
// test that changes ProgramKonyvtar gets other results from munka() afterwards.
class Masolas : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }
    std::string adat(const std::string& n) { return szintUtvonal(Szint::Y, n); }
    std::string munka(const std::string& n) {
        return pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam, n});
    }
    std::string munkaMappa() { return pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam}); }
};

// Files may grow only to `bajt` bytes while it lives (the "disk" of a copy).
class Lemezmeret {
  public:
    explicit Lemezmeret(rlim_t bajt) {
        // A write past the limit raises SIGXFSZ, which would end the whole test program. Ignored,
        // it lets the write fail with an error, as on a full disk. This has to come before the
        // limit is lowered.
        regi_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &eredeti_);
        rlimit uj = eredeti_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        uj.rlim_cur = bajt;
        setrlimit(RLIMIT_FSIZE, &uj);
    }
    ~Lemezmeret() {
        // The limit goes back first, while the signal is still ignored. It holds for the whole
        // process, so other files written during the object's life are limited too.
        setrlimit(RLIMIT_FSIZE, &eredeti_);
        std::signal(SIGXFSZ, regi_);
    }

  private:
    rlimit eredeti_{};
    void (*regi_)(int);
};

}  // namespace

TEST_F(Masolas, WorkingCopyIsByteIdenticalAndReplacesAStaleCopy) {
    const std::string tartalom = minta(150001);  // more than two copy blocks
    writeFile(adat("BERJ03.DTA"), tartalom);
    // The stale copy is longer than the new content, so a copy that only wrote over its beginning
    // would leave an old tail and fail the comparison.
    writeFile(munka("BERJ03.DTA"), minta(300000));
    EXPECT_TRUE(FileHelyire(adat("BERJ03.DTA"), true));
    EXPECT_EQ(readFile(munka("BERJ03.DTA")), tartalom);
    EXPECT_GT(ui->progressSteps(), 2);
}

// The copy's progress window names the copied file and is closed however the
// copy ends; inside a run's window it gives the window back to the run.
TEST_F(Masolas, WorkingCopyClosesItsProgressWindowOnEveryPath) {
    writeFile(adat("BERJ03.DTA"), "abc");
    test::makeFolders(munkaMappa());
    EXPECT_TRUE(FileHelyire(adat("BERJ03.DTA"), true));
    EXPECT_EQ(ui->progressShown(), std::vector<std::string>{adat("BERJ03.DTA")});
    EXPECT_FALSE(ui->progressOpen());
    EXPECT_FALSE(FileHelyire(adat("NINCS.DTA"), false));  // nothing to copy
    EXPECT_FALSE(ui->progressOpen());
    // Removes the company folder together with the year folder in it. Both levels are missing from
    // here on, which is why the accepted question below is followed by two messages.
    std::filesystem::remove_all(folderOf(munkaMappa()));
    ui->expectAskYes("könyvtár nem létezik! Létrehozzam?", false);
    EXPECT_FALSE(FileHelyire(adat("BERJ03.DTA"), true));  // the folder declined
    // the operator asked for the copy: Enter answers "Igen" to the missing folder
    ASSERT_EQ(ui->yesDefaultAsks().size(), 1u);
    EXPECT_NE(ui->yesDefaultAsks()[0].find("Létrehozzam?"), std::string::npos);
    EXPECT_FALSE(ui->progressOpen());

    // Stands for a longer run that already has its window open when it asks for a copy.
    ui->progressStart("Feldolgozás", 100);
    ui->expectAskYes("könyvtár nem létezik! Létrehozzam?", true)
        .expectMessage("CEG00001 könyvtár létrehozva")
        .expectMessage("2025 könyvtár létrehozva");
    EXPECT_TRUE(FileHelyire(adat("BERJ03.DTA"), true));
    EXPECT_TRUE(ui->progressOpen());  // the run's own window
    ui->progressFinish();
    EXPECT_FALSE(ui->progressOpen());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Masolas, DataFolderAtTheRootKeepsThePathComponentsWhole) {
    writeFile(adat("BERJ03.DTA"), "abc");
    const std::string fajl = adat("BERJ03.DTA");  // an absolute path below "/"
    // The part below "/" is the path without its first character. Both fajl and cel are fixed
    // before MunkaKonyvtar changes, so they keep naming the file written above and its expected
    // place.
    const std::string cel = pathJoin({ProgramKonyvtar, fajl.substr(1)});
    test::makeFolders(folderOf(cel));
    MunkaKonyvtar = "/";
    EXPECT_TRUE(FileHelyire(fajl, true));
    EXPECT_EQ(readFile(cel), "abc");
    // nothing beside the program folder with its name run into the rest
    EXPECT_FALSE(fileExists(ProgramKonyvtar + fajl.substr(1)));
}

TEST_F(Masolas, MissingWorkingFoldersAreCreatedAfterOneQuestion) {
    writeFile(adat("DOLGADAT.DTA"), "abc");
    // The question names the full folder once, and then each level created is reported, the outer
    // one first.
    ui->expectAskYes(munkaMappa() + " könyvtár nem létezik! Létrehozzam?", true)
        .expectMessage("CEG00001 könyvtár létrehozva")
        .expectMessage("2025 könyvtár létrehozva");
    EXPECT_TRUE(FileHelyire(adat("DOLGADAT.DTA"), true));
    EXPECT_EQ(readFile(munka("DOLGADAT.DTA")), "abc");
}

TEST_F(Masolas, DeclinedFolderMakesNoCopyAndNoFurtherMessage) {
    writeFile(adat("DOLGADAT.DTA"), "abc");
    ui->expectAskYes("könyvtár nem létezik! Létrehozzam?", false);
    EXPECT_FALSE(FileHelyire(adat("DOLGADAT.DTA"), true));
    EXPECT_FALSE(folderExists(munkaMappa()));
}

TEST_F(Masolas, SameProgramAndDataFolderInAnyCaseCopiesNothing) {
    writeFile(adat("DOLGADAT.DTA"), "abc");
    // Differs from the data folder in case only. The second attempt below has the same spelling
    // with a slash at the end, which must not make it another folder either.
    ProgramKonyvtar = pathJoin({folderOf(MunkaKonyvtar), "ADAT"});  // the data folder is "adat"
    EXPECT_FALSE(FileHelyire(adat("DOLGADAT.DTA"), true));
    ProgramKonyvtar = MunkaKonyvtar + "/";
    EXPECT_FALSE(FileHelyire(adat("DOLGADAT.DTA"), true));
    EXPECT_EQ(readFile(adat("DOLGADAT.DTA")), "abc");
}

TEST_F(Masolas, MissingDataFileLeavesAnEmptyWorkingCopy) {
    test::makeFolders(munkaMappa());
    // Old content in the working copy shows that it is emptied when the source is missing, so
    // stale data cannot pass for current data. The result is still false.
    writeFile(munka("HMID05.DTA"), "old");
    ui->expectMessage("Nem tudom megnyitni a forrás fájlt \"" + adat("HMID05.DTA") + "\"");
    EXPECT_FALSE(FileHelyire(adat("HMID05.DTA"), true));
    EXPECT_TRUE(fileExists(munka("HMID05.DTA")));
    EXPECT_EQ(readFile(munka("HMID05.DTA")), "");
    EXPECT_FALSE(FileHelyire(adat("HMID05.DTA"), false));  // silently
}

TEST_F(Masolas, MissingDataFolderIsReportedEvenWithoutMessages) {
    std::string fajl = pathJoin({MunkaKonyvtar, "NINCS", "2025", "DOLGADAT.DTA"});
    // The message names the folder, not the file. The flag that silences a missing file does not
    // silence this one.
    ui->expectMessage(pathJoin({MunkaKonyvtar, "NINCS", "2025"}) + " könyvtár nem létezik!");
    EXPECT_FALSE(FileHelyire(fajl, false));
}

TEST_F(Masolas, SourceOutsideTheDataFolderIsRefused) {
    test::makeFolders(munkaMappa());
    writeFile(pathJoin({dir->path(), "masik", "TITOK.DTA"}), "x");
    writeFile(pathJoin({dir->path(), "adat2", "TITOK.DTA"}), "x");
    // The three sources test the containment check in different ways: a plain foreign folder, a
    // name that merely begins like the data folder, and a path that starts inside it but leaves
    // through "..". Comparing the texts' beginnings would let the last two through.
    const std::string esetek[] = {
        pathJoin({dir->path(), "masik", "TITOK.DTA"}),
        pathJoin({dir->path(), "adat2", "TITOK.DTA"}),  // shares the data folder's prefix
        MunkaKonyvtar + "/../masik/TITOK.DTA",
    };
    for (const std::string& forras : esetek) {
        ui->expectMessage("nincs a munka könyvtárban");
        EXPECT_FALSE(FileHelyire(forras, true)) << forras;
    }
    EXPECT_FALSE(fileExists(pathJoin({ProgramKonyvtar, "masik", "TITOK.DTA"})));
    EXPECT_FALSE(fileExists(pathJoin({ProgramKonyvtar, "TITOK.DTA"})));
}

TEST_F(Masolas, UnreadableDataFileIsRetriedAndReportedInTheDeveloperEnvironment) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    // Two attempts give the two error 32 messages expected below; only after the last one does the
    // message about the unopened source follow.
    fileHelyireKiserletek = 2;
    writeFile(adat("BERD01.DTA"), "abc");
    test::makeFolders(munkaMappa());
    int zar = ::open(adat("BERD01.DTA").c_str(), O_RDWR);
    // The lock is held through a descriptor of this same process and still has to keep the copy
    // out. It must last until FileHelyire returns, so zar is closed only afterwards.
    ASSERT_TRUE(lbx::lockWhole(zar, lbx::LockKind::Exclusive, true));
    ui->expectMessage("FileHelyire hiba: 32 " + adat("BERD01.DTA"))
        .expectMessage("FileHelyire hiba: 32 ")
        .expectMessage("Nem tudom megnyitni a forrás fájlt");
    EXPECT_FALSE(FileHelyire(adat("BERD01.DTA"), true));
    ::close(zar);
}

namespace {

// A port that looks, at every step of a copy's progress, whether another
// copy could take the exclusive lock of `fajl` (and so write it) now.
class ZarFigyelo final : public Ui {
  public:
    // Remembers the port in use before installing itself, and the destructor puts that one back.
    // The object must therefore end before the earlier port does, and nested ones must end in
    // reverse order.
    explicit ZarFigyelo(std::string fajl) : fajl_(std::move(fajl)), elozo_(&lbx::ui()) {
        setUi(this);
    }
    ~ZarFigyelo() override { setUi(elozo_); }
    // The steps seen, and those among them at which the exclusive lock could be had. An irhato of
    // 0 means something only if lepesek is above 0.
    int lepesek = 0, irhato = 0;

    void progressStep(int) override {
        ++lepesek;
        int fd = ::open(fajl_.c_str(), O_RDWR);
        // The attempt must not wait: the copy holding the shared lock runs in this same thread and
        // could never go on to release it. A lock that is obtained goes away with the close below,
        // so one probe does not disturb the next.
        if (fd >= 0 && lbx::lockWhole(fd, lbx::LockKind::Exclusive, false)) ++irhato;
        if (fd >= 0) ::close(fd);
    }
    void progressStart(const std::string&, int) override {}
    void progressFinish() override {}
    // Prompts throw instead of returning a made-up answer, so a copy that unexpectedly asks
    // something fails the test.
    void message(const std::string& t) override { throw UnexpectedPrompt(t); }
    bool ask(const std::string& t) override { throw UnexpectedPrompt(t); }
    std::optional<std::string> input(const std::string& c, const std::string&,
                                     const std::string&) override {
        throw UnexpectedPrompt(c);
    }
    std::optional<std::string> secret(const std::string& c, const std::string&) override {
        throw UnexpectedPrompt(c);
    }
    std::optional<std::string> chooseFolder(const std::string& c, const std::string&) override {
        throw UnexpectedPrompt(c);
    }
    std::optional<std::string> chooseFile(const std::string& c, const std::string&,
                                          const std::string&, bool) override {
        throw UnexpectedPrompt(c);
    }
    std::vector<std::string> printers() override { return {}; }
    std::string defaultPrinter() override { return {}; }
    std::optional<PrinterChoice> choosePrinter(const std::string& c, const std::string&) override {
        throw UnexpectedPrompt(c);
    }
    void beep() override {}

  private:
    std::string fajl_;
    // Not owned; kept only to be put back.
    Ui* elozo_;
};

}  // namespace

TEST_F(Masolas, WorkingCopyHoldsTheSourcesSharedLockWhileCopying) {
    const std::string tartalom = minta(200001);  // several copy blocks
    writeFile(adat("BERJ03.DTA"), tartalom);
    test::makeFolders(munkaMappa());
    // Installed after the files are prepared, so that it sees the steps of this copy alone.
    ZarFigyelo figyelo(adat("BERJ03.DTA"));
    EXPECT_TRUE(FileHelyire(adat("BERJ03.DTA"), false));
    EXPECT_EQ(readFile(munka("BERJ03.DTA")), tartalom);
    EXPECT_GT(figyelo.lepesek, 3);
    EXPECT_EQ(figyelo.irhato, 0);  // no in-place write could come in between
}

// Another copy writing the file in place under its lock: the working copy
// waits for it and takes the file as it leaves it, never half of each.
TEST_F(Masolas, WorkingCopyWaitsForAWriteInProgress) {
    // The writer replaces the file in two records of 75000 bytes. Halfway through, the file is
    // 75000 'b' followed by 75000 'a', the mixture that the copy must not pick up.
    const std::size_t n = 150000;
    writeFile(adat("BERJ03.DTA"), std::string(n, 'a'));
    test::makeFolders(munkaMappa());
    // The pipe carries one byte from the child to the parent, telling that the lock is held and
    // the first half is written.
    int jel[2];
    ASSERT_EQ(::pipe(jel), 0);
    pid_t iro = test::gyerekben([&] {
        RecordFile f(n / 2);  // two records
        f.assign(adat("BERJ03.DTA"));
        if (f.tryOpen() != IOEredmeny::Rendben) throw std::runtime_error("open");
        // Taken before the first write and held over both, so the half-written state exists only
        // under the lock.
        RecordFile::Lock zar(f);
        const std::string uj(n / 2, 'b');
        f.write(uj.data());
        char c = 1;
        if (::write(jel[1], &c, 1) != 1) throw std::runtime_error("pipe");
        // Keeps the file half written long enough for the parent to start its copy in the
        // meantime.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        f.write(uj.data());
    });
    char c;
    // Blocks until the child has signalled. Without it the copy could run before the child takes
    // its lock and find nothing but 'a'.
    ASSERT_EQ(::read(jel[0], &c, 1), 1);
    ::close(jel[0]);
    ::close(jel[1]);
    EXPECT_TRUE(FileHelyire(adat("BERJ03.DTA"), true));
    EXPECT_EQ(readFile(munka("BERJ03.DTA")), std::string(n, 'b'));
    // The child must have ended well too; otherwise an error in the writer could go unnoticed.
    EXPECT_TRUE(test::bevar(iro));
}

TEST_F(Masolas, CopyWithSameNameInOtherCaseCopiesNothing) {
    writeFile(adat("CONFIG.DTA"), "abc");
    // The names differ in case only, and this counts as the same file. The result is false and no
    // message is expected, although messages are asked for.
    EXPECT_FALSE(FileMasolas(adat("CONFIG.DTA"), true, adat("config.dta")));
    // One file under two spellings of its path (a copy onto itself would empty it).
    EXPECT_FALSE(FileMasolas(
        adat("CONFIG.DTA"), true,
        pathJoin({MunkaKonyvtar, CegKonyvtar, "..", CegKonyvtar, EvSzam, "CONFIG.DTA"})));
    EXPECT_EQ(readFile(adat("CONFIG.DTA")), "abc");
}

TEST_F(Masolas, CopyReportsUnreadableSourceAndUnwritableDestination) {
    ui->expectMessage("Hiba olvasáskor \"" + adat("NINCS.DTA") + "\"");
    EXPECT_FALSE(FileMasolas(adat("NINCS.DTA"), true, adat("CEL.DTA")));
    EXPECT_FALSE(FileMasolas(adat("NINCS.DTA"), false, adat("CEL.DTA")));
    writeFile(adat("FORRAS.DTA"), "abc");
    // The folder "nincs" does not exist, so the destination cannot be created while the source is
    // readable.
    const std::string cel = pathJoin({dir->path(), "nincs", "CEL"});
    ui->expectMessage("Hiba íráskor");
    EXPECT_FALSE(FileMasolas(adat("FORRAS.DTA"), true, cel));
    EXPECT_TRUE(ui->done()) << ui->report();
    // Without messages the result alone tells the caller.
    EXPECT_FALSE(FileMasolas(adat("FORRAS.DTA"), false, cel));
}

TEST_F(Masolas, FullDestinationContinuesOnTheNextDisk) {
    const std::string tartalom = minta(150000);
    writeFile(adat("FORRAS.DTA"), tartalom);
    ui->expectMessage("Kérem a következő lemezt");
    bool kesz;
    {
        // The block ends the limit before the results are checked. The first 100000 bytes fit, the
        // prompt follows, and the copy goes on with the remaining 50000. As no disk is really
        // changed, CEL.DTA is started again and holds just that remainder.
        Lemezmeret lemez(100000);
        kesz = FileMasolas(adat("FORRAS.DTA"), true, adat("CEL.DTA"));
    }
    EXPECT_TRUE(kesz);
    EXPECT_EQ(readFile(adat("CEL.DTA")), tartalom.substr(100000));
}

TEST_F(Masolas, DestinationThatTakesNothingAfterThePromptEndsTheCopy) {
    writeFile(adat("FORRAS.DTA"), minta(5000));
    ui->expectMessage("Kérem a következő lemezt").expectMessage("Hiba íráskor");
    bool kesz;
    {
        // With a limit of 0 not one byte can be written. The prompt comes once, and when the next
        // attempt takes nothing either, the copy gives up with a write error instead of asking for
        // disks without end.
        Lemezmeret lemez(0);
        kesz = FileMasolas(adat("FORRAS.DTA"), true, adat("CEL.DTA"));
    }
    EXPECT_FALSE(kesz);
}

TEST_F(Masolas, BinaryCopy) {
    // An empty source is a valid one: the result is true and an empty destination appears. A
    // missing source, further down, gives false and leaves no destination behind.
    writeFile(adat("URES.DTA"), "");
    EXPECT_TRUE(BinarisFileMasolas(adat("URES.DTA"), adat("URES2.DTA")));
    EXPECT_TRUE(fileExists(adat("URES2.DTA")));
    const std::string tartalom = minta(10000);
    writeFile(adat("NAGY.DTA"), tartalom);
    EXPECT_TRUE(BinarisFileMasolas(adat("NAGY.DTA"), adat("NAGY2.DTA")));
    EXPECT_EQ(readFile(adat("NAGY2.DTA")), tartalom);
    EXPECT_FALSE(BinarisFileMasolas(adat("NINCS.DTA"), adat("NINCS2.DTA")));
    EXPECT_FALSE(fileExists(adat("NINCS2.DTA")));
    EXPECT_FALSE(BinarisFileMasolas(adat("NAGY.DTA"), adat("nagy.dta")));
    EXPECT_EQ(readFile(adat("NAGY.DTA")), tartalom);
}

TEST_F(Masolas, SafetyCopyTakesTheFirstFreeSerial) {
    writeFile(adat("BERD03.DTA"), "tetelek");
    EXPECT_NO_THROW(AutomentMasolat("BERD03", "DTA"));  // creates AUTOMENT
    EXPECT_EQ(readFile(adat("AUTOMENT/BERD03.001")), "tetelek");
    // Serial 001 exists from the first call and 002 is put here by hand, so the next copy must
    // skip both and become 003.
    writeFile(adat("AUTOMENT/BERD03.002"), "x");
    AutomentMasolat("BERD03", "DTA");
    EXPECT_EQ(readFile(adat("AUTOMENT/BERD03.003")), "tetelek");
}

TEST_F(Masolas, SafetyCopyReplacesTheFirstWhenAllSerialsAreTaken) {
    writeFile(adat("CONFIG.DTA"), "uj");
    // The serials end at 998. With all of them taken, the copy goes over 001, leaves the others
    // alone and does not open a 999.
    for (int n = 1; n <= 998; ++n) {
        char nev[32];
        std::snprintf(nev, sizeof nev, "AUTOMENT/CONFIG.%03d", n);
        writeFile(adat(nev), "regi");
    }
    AutomentMasolat("CONFIG", "DTA");
    EXPECT_EQ(readFile(adat("AUTOMENT/CONFIG.001")), "uj");
    EXPECT_EQ(readFile(adat("AUTOMENT/CONFIG.998")), "regi");
    EXPECT_FALSE(fileExists(adat("AUTOMENT/CONFIG.999")));
}

TEST_F(Masolas, FolderCheck) {
    // The check looks at the folder part of the path; X.DTA itself does not exist. The flag tells
    // whether a missing folder may be offered for creation (true) or is only reported (false).
    EXPECT_TRUE(KonyvtarEllenorzes(adat("X.DTA"), false));
    // The company folder is found in lower case as well, so no question comes up even with
    // creation allowed.
    EXPECT_TRUE(KonyvtarEllenorzes(pathJoin({MunkaKonyvtar, "ceg00001", "2025", "X.DTA"}), true));
    ui->expectMessage(pathJoin({MunkaKonyvtar, "UJ"}) + " könyvtár nem létezik!");
    EXPECT_FALSE(KonyvtarEllenorzes(pathJoin({MunkaKonyvtar, "UJ", "X.DTA"}), false));
    // A plain file stands where a folder is needed, so ALATTA cannot be created below it. Even
    // after a yes from the operator the result has to be false.
    writeFile(pathJoin({MunkaKonyvtar, "FAJL"}), "x");
    ui->expectAskYes("könyvtár nem létezik! Létrehozzam?", true);
    EXPECT_FALSE(KonyvtarEllenorzes(pathJoin({MunkaKonyvtar, "FAJL", "ALATTA", "X.DTA"}), true));
}
