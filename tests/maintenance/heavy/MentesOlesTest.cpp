// The save onto a target folder that holds an earlier backup, as real
// processes and on a real small medium: a copy killed before any of its
// writes into the target, or between the steps that place its set, and a
// medium too small for the earlier backup and the new one at once, leave a
// whole backup that restores.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "maintenance/backup/Kotetek.h"
#include "maintenance/backup/Mentes.h"
#include "maintenance/backup/ZipCsomag.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

const char* const ZIP_CSOMAG = "CSOMAG2025_12345678.DZP";

// Random bytes (they hardly shrink in a package) as `rekordok` pay-item rows.
std::string veletlenSorok(unsigned mag, std::size_t rekordok) {
    std::mt19937 gen(mag);
    std::string s(rekordok * 680, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

class MentesOles : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        ZorqYrek.nev.set("Próba Kft");
        ZorqYrek.adosz.set("12345678-2-41");
        KezeloNev = "Kovács";
        setNaploFigyelo([](const std::string&) {});
        setVisszatoltesMegnyitas([] {});
        cel = *dir / "pendrive";
        makeFolders(cel);
        makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
        writeFile(y("DOLGADAT.DTA"), std::string(1512, 'd'));
        writeFile(y("JOGVISZ.DTA"), std::string(616, 'j'));
        writeFile(c("zaradek.txt"), "zaradek");
        m.EUtvonal = cel;
    }
    std::string y(const std::string& f) { return szintUtvonal(Szint::Y, f); }
    std::string c(const std::string& f) { return szintUtvonal(Szint::C, f); }
    void celUrites() {
        for (const auto& f : std::filesystem::directory_iterator(cel))
            std::filesystem::remove_all(f.path());
    }
    // Every file of the target with its bytes; without the side files of a
    // killed copy when `oldalNelkul`.
    std::map<std::string, std::string> celFajlok(bool oldalNelkul = false) {
        std::map<std::string, std::string> v;
        for (const auto& f : std::filesystem::directory_iterator(cel)) {
            const std::string n = f.path().filename().string();
            if (oldalNelkul && n.size() > 3 && n.compare(n.size() - 3, 3, ".uj") == 0) continue;
            v[n] = readFile(f.path().string());
        }
        return v;
    }
    std::string csomag(bool dcf) { return readFile(dcf ? c("CSOMAG.DCF") : c(ZIP_CSOMAG)); }
    // The target's volume set read back into one package.
    std::string visszaolvasva() {
        const std::string p = *dir / "visszaolvasott.csomag";
        FlistaSorok f;
        if (!kotetekBeolvasasa(cel, kotetKeszletFajta(cel), p, f)) return "<nem olvasható>";
        return readFile(p);
    }
    // The year restored from the target: its pay-item rows of February.
    std::string visszatoltve() {
        ui->expectAsk("Biztosan ezt szeretné?", true).expectMessage(VisszatoltesKeszSzoveg());
        if (!m.BetoltesGombClick()) return "<nem töltődött vissza>";
        return readFile(y("BERD02.DTA"));
    }
    MFormAllapot m;
    std::string cel;
};

// Killed before each of its writes into the target, the save leaves the
// earlier volume set file for file as it was (beside the killed copy's side
// files), it reads back into the earlier package byte for byte and the year
// restores from it; the copy that runs through places the new set and
// removes the side files the killed ones left.
TEST_F(MentesOles, ASaveKilledBeforeEachWriteIntoTheTargetLeavesTheEarlierBackupWhole) {
    for (const bool dcf : {false, true}) {
        SCOPED_TRACE(dcf ? "DCF" : "ZIP");
        celUrites();
        m.CBdcf = dcf;
        const std::string regiSorok = veletlenSorok(1, 300), ujSorok = veletlenSorok(2, 400);
        writeFile(y("BERD02.DTA"), regiSorok);
        ASSERT_TRUE(m.MentesGombClick());
        const auto regi = celFajlok();
        const std::string regiCsomag = csomag(dcf);
        ASSERT_EQ(visszaolvasva(), regiCsomag);

        int n = 1;
        for (;; ++n) {
            SCOPED_TRACE("killed before write " + std::to_string(n));
            writeFile(y("BERD02.DTA"), ujSorok);
            const OlesVege v = irasElottMegolve(n, [&] {
                ui->expectAsk("Felülírhatom?", true);
                if (!m.MentesGombClick()) throw std::runtime_error("the save failed");
            });
            ASSERT_NE(v, OlesVege::Hibas);
            if (v == OlesVege::Lefutott) break;
            EXPECT_EQ(celFajlok(true), regi);
            EXPECT_EQ(visszaolvasva(), regiCsomag);
            EXPECT_EQ(visszatoltve(), regiSorok);
            ASSERT_TRUE(ui->done()) << ui->report();
        }
        EXPECT_GT(n, 12);  // every side file and several blocks of the volume
        writeFile(y("BERD02.DTA"), ujSorok);
        ui->expectAsk("Felülírhatom?", true);
        ASSERT_TRUE(m.MentesGombClick());
        EXPECT_EQ(visszaolvasva(), csomag(dcf));
        EXPECT_EQ(celFajlok(true), celFajlok());
        EXPECT_EQ(readFile(pathJoin({cel, "ceg_neve.txt"})), fromUtf8("Próba Kft"));
    }
}

// The kill points of a placement: before each step of the set's own
// (keeping an earlier file, the marker) and right after each file placed
// under its name in the target.
int olesLepes = 0, olesHatar = 0;
std::string olesMappa;
void olesSzamlalas() {
    if (++olesLepes == olesHatar) ::raise(SIGKILL);
}
void kotetLepesOles(const char*, const std::string&) { olesSzamlalas(); }
void helyLepesOles(const char* lepes, const std::string& utvonal) {
    if (std::string(lepes) == "hely" && folderOf(utvonal) == olesMappa) olesSzamlalas();
}

// Killed between any two steps of the placement of its set (ZIP and DCF),
// the save leaves the target with a whole backup: the earlier one (the
// restore says the last save was stopped) or the new one; it reads back
// into its package byte for byte and the year restores from it. The next
// save puts the folder in order and leaves only its own set there.
TEST_F(MentesOles, ASaveKilledBetweenThePlacementsOfItsSetLeavesAWholeBackupThatRestores) {
    for (const bool dcf : {false, true}) {
        SCOPED_TRACE(dcf ? "DCF" : "ZIP");
        celUrites();
        m.CBdcf = dcf;
        const std::string regiSorok = veletlenSorok(1, 300), ujSorok = veletlenSorok(2, 400);
        writeFile(y("BERD02.DTA"), regiSorok);
        ASSERT_TRUE(m.MentesGombClick());
        const auto regi = celFajlok();
        const std::string regiCsomag = csomag(dcf);

        int n = 1;
        for (;; ++n) {
            SCOPED_TRACE("killed at placement step " + std::to_string(n));
            celUrites();
            for (const auto& [nev, bajtok] : regi) writeFile(pathJoin({cel, nev}), bajtok);
            writeFile(y("BERD02.DTA"), ujSorok);
            const pid_t p = gyerekben([&] {
                olesMappa = normalizePath(cel);
                olesLepes = 0;
                olesHatar = n;
                kotetElhelyezesLepes = kotetLepesOles;
                elhelyezesLepes = helyLepesOles;
                ui->expectAsk("Felülírhatom?", true);
                if (!m.MentesGombClick()) throw std::runtime_error("the save failed");
            });
            ASSERT_GT(p, 0);
            int st = 0;
            ASSERT_EQ(::waitpid(p, &st, 0), p);
            ASSERT_TRUE((WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) ||
                        (WIFEXITED(st) && WEXITSTATUS(st) == 0));
            if (WIFEXITED(st)) break;
            const std::string ujCsomag = csomag(dcf);
            const bool felbeszakadt = fileExists(pathJoin({cel, KOTET_ELHELYEZES_JEL}));
            const std::string olvasott = visszaolvasva();
            const bool regiMaradt = olvasott == regiCsomag;
            EXPECT_TRUE(regiMaradt || (!felbeszakadt && olvasott == ujCsomag))
                << olvasott.size() << " bytes read back"
                << (felbeszakadt ? ", the save marked as stopped" : "");
            if (felbeszakadt) ui->expectMessage(FELBESZAKADT_MENTES_KORABBI);
            EXPECT_TRUE(visszatoltve() == (regiMaradt ? regiSorok : ujSorok));
            ASSERT_TRUE(ui->done()) << ui->report();

            writeFile(y("BERD02.DTA"), ujSorok);
            ui->expectAsk("Felülírhatom?", true);
            ASSERT_TRUE(m.MentesGombClick());
            ASSERT_TRUE(ui->done()) << ui->report();
            EXPECT_TRUE(visszaolvasva() == csomag(dcf));
            std::set<std::string> nevek;
            for (const auto& [nev, b] : celFajlok()) nevek.insert(nev);
            EXPECT_EQ(nevek,
                      (std::set<std::string>{dcf ? "csomag.000" : "CSOMAG2025_12345678_DZP.000",
                                             "ceg_neve.txt", "file_len.dta", "program.txt"}));
        }
        EXPECT_GT(n, 4);  // every file of the set placed, and the steps between
    }
}

// A save killed while the ZIP library writes the package leaves the
// library's temporary file beside the package's side file in the company
// folder; the next save removes it with the side files of ended processes.
TEST_F(MentesOles, ATemporaryFileOfAPackingThatWasKilledGoesWithTheNextSave) {
    writeFile(y("BERD02.DTA"), veletlenSorok(7, 40000));  // packing takes a while
    const std::string C = szintKonyvtar(Szint::C);
    const pid_t p = gyerekben([&] {
        FlistaSorok f;
        BecsomagoljaZIP(zipCsomagNev(), f);
    });
    ASSERT_GT(p, 0);
    std::string ideiglenes;
    bool vege = false;
    const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ideiglenes.empty() && !vege && std::chrono::steady_clock::now() < hatar) {
        for (const auto& e : std::filesystem::directory_iterator(C))
            if (e.path().filename().string().find(".uj.") != std::string::npos)
                ideiglenes = e.path().string();
        int st = 0;
        vege = ideiglenes.empty() && ::waitpid(p, &st, WNOHANG) == p;
        ::usleep(200);
    }
    if (!vege) megol(p);
    ASSERT_FALSE(ideiglenes.empty()) << "the packing ended before its temporary file was seen";
    ASSERT_TRUE(fileExists(ideiglenes));

    ASSERT_TRUE(m.MentesGombClick());
    EXPECT_FALSE(fileExists(ideiglenes));
    for (const auto& e : std::filesystem::directory_iterator(C))
        EXPECT_EQ(e.path().filename().string().find(".uj"), std::string::npos) << e.path();
}

// A 3 MiB medium (a real file system) holding a package of 2.5 MB: a new one
// of 3.7 MB fits neither beside it nor in its place. The operator is asked
// first; No leaves the earlier backup whole, and it restores. A new one of
// 2 MB would fit in its place: Yes removes the earlier one and the new set
// is written whole.
TEST_F(MentesOles, AMediumTooSmallForBothKeepsTheEarlierBackupUnlessTheOperatorGivesItUp) {
    if (::mount("tmpfs", cel.c_str(), "tmpfs", 0, "size=3M") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    struct Leszerel {
        const std::string& mappa;
        ~Leszerel() { ::umount2(mappa.c_str(), MNT_DETACH); }
    } leszerel{cel};
    for (const bool dcf : {false, true}) {
        SCOPED_TRACE(dcf ? "DCF" : "ZIP");
        celUrites();
        m.CBdcf = dcf;
        m.Flista.clear();
        const std::string regiSorok = veletlenSorok(3, 3700);
        writeFile(y("BERD02.DTA"), regiSorok);
        ASSERT_TRUE(m.MentesGombClick());
        const auto regi = celFajlok();
        const std::string regiCsomag = csomag(dcf);

        writeFile(y("BERD02.DTA"), veletlenSorok(4, 5450));
        ui->expectAsk("Felülírhatom?", true)
            .expectAsk("a korábbi mentés törlése után sem fér el a lemezen", false);
        EXPECT_FALSE(m.MentesGombClick());
        ASSERT_TRUE(ui->done()) << ui->report();
        ASSERT_GE(m.Flista.size(), 3u);
        EXPECT_EQ(m.Flista[m.Flista.size() - 3], "*** A mentés nem volt sikeres! ***");
        EXPECT_EQ(m.Flista[m.Flista.size() - 2], KORABBI_MENTES_MEGMARADT);
        EXPECT_EQ(celFajlok(), regi);
        EXPECT_EQ(visszaolvasva(), regiCsomag);
        EXPECT_EQ(visszatoltve(), regiSorok);

        const std::string ujSorok = veletlenSorok(5, 3000);
        writeFile(y("BERD02.DTA"), ujSorok);
        ui->expectAsk("Felülírhatom?", true)
            .expectAsk("A lemezen nincs elég hely ahhoz, hogy az új mentés a korábbi", true);
        EXPECT_TRUE(m.MentesGombClick());
        ASSERT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(visszaolvasva(), csomag(dcf));
        EXPECT_EQ(celFajlok(true), celFajlok());
        EXPECT_EQ(visszatoltve(), ujSorok);
    }
}

}  // namespace
}  // namespace lbx::test
