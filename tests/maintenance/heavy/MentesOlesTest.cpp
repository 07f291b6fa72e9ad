// The save onto a target folder that holds an earlier backup, as real
// processes and on a real small medium: a copy killed before any of its
// writes into the target, and a medium too small for the earlier backup and
// the new one at once, leave the earlier backup whole, and it restores.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "core/files/Globalis.h"
#include "maintenance/backup/Kotetek.h"
#include "maintenance/backup/Mentes.h"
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
