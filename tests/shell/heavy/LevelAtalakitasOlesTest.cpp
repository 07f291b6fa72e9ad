// The start's rewrite of the older mail settings files, as real processes: a
// first start killed at each of its writes, and one that finds a file held
// by another copy, leave the rest to the next start, which rewrites every
// file of the data folder's companies and their year folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/startup/Foablak.h"
#include "shell/startup/Indulas.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

const std::string KULCS(49, 'k');

class LevelAtalakitasOles : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        foablakBeallitas(nullptr);
        // The program folder is also the data folder, as at a first start.
        P = ProgramKonyvtar;
        telepites = pathJoin({P, "TELEPITES.TXT"});
    }

    // Three companies, each with an older file in its folder and in two year
    // folders; a TELEPITES.TXT of the version before (no LevelTitok) and one
    // operator.
    void regiAdatok() {
        for (const std::string& m : mappak) std::filesystem::remove_all(pathJoin({P, m}));
        installSettings().set(setting::JelszoKulcs, KULCS);
        for (const std::string& m : mappak) {
            SMTPtype r{};
            r.SMTPhostNev.setRaw(JelszoKodolas("smtp." + m + ".hu"));
            r.SMTPpwd.setRaw(JelszoKodolas("titok-" + m));
            r.MailKuldoNev.setRaw(JelszoKodolas("Regi Kuldo"));
            writeFile(pathJoin({P, m, "EMC2.DTA"}),
                      std::string(reinterpret_cast<const char*>(&r), sizeof r));
        }
        writeFile(telepites, "JelszoKulcs=" + KULCS + "\nKodTitok=titok\n");
        // An installation in use: its operators are there, so the start
        // writes before anyone logs in.
        MunkaKonyvtar = P;
        std::filesystem::remove(pathJoin({P, "ULST.DTA"}));
        ASSERT_TRUE(UjKezelo("Kezelo", "jelszo"));
    }
    bool indulas() {
        if (!installSettings().load(telepites)) return false;
        return FormCreate({P, P, P + "/nincs_ilyen_program"});
    }
    // Every file in this form, its owner's only, opening to its texts with
    // the side file beside it.
    void mindAtalakitva() {
        const std::string ceg = CegKonyvtar;
        for (const std::string& m : mappak) {
            SCOPED_TRACE(m);
            const std::string f = pathJoin({P, m, "EMC2.DTA"});
            const std::string b = readFile(f);
            ASSERT_EQ(b.size(), sizeof(SMTPtype));
            EXPECT_EQ(static_cast<unsigned char>(b[offsetof(SMTPtype, jelszoForma)]),
                      SMTP_JELSZO_LEZART);
            EXPECT_EQ(std::filesystem::status(f).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            SMTPtype r{};
            std::memcpy(&r, b.data(), sizeof r);
            CegKonyvtar = m;  // the side file beside it
            SMTPforma forma{};
            const SMTPszovegek sz = SMTPszovegekOlvasas(r, &forma);
            EXPECT_EQ(forma, SMTPforma::Lezart);
            EXPECT_EQ(sz.host + "|" + sz.jelszo + "|" + sz.kuldoNev,
                      "smtp." + m + ".hu|titok-" + m + "|Regi Kuldo");
        }
        CegKonyvtar = ceg;
    }
    bool jelolve() const {
        return readFile(telepites).find("\nLevelAtalakitva=" + P + "\n") != std::string::npos;
    }

    std::string P, telepites;
    const std::vector<std::string> mappak = {"CEGA", "CEGA/2024", "CEGA/2025",
                                             "CEGB", "CEGB/2024", "CEGB/2025",
                                             "CEGC", "CEGC/2024", "CEGC/2025"};
};

TEST_F(LevelAtalakitasOles, AFirstStartKilledAtAnyWriteIsFinishedByTheNextStart) {
    int n = 1;
    for (; n < 200; ++n) {
        SCOPED_TRACE("killed before write " + std::to_string(n));
        regiAdatok();
        const OlesVege v = irasElottMegolve(n, [&] {
            if (!indulas()) std::_Exit(3);
        });
        ASSERT_NE(v, OlesVege::Hibas);
        ASSERT_TRUE(indulas()) << installSettings().error();
        EXPECT_FALSE(installSettings().madeAtLoad(setting::LevelTitok));
        mindAtalakitva();
        EXPECT_TRUE(jelolve());
        if (HasFailure() || v == OlesVege::Lefutott) break;
    }
    // Two writes for each file (its side file, its record).
    EXPECT_GT(n, 2 * 9);
}

TEST_F(LevelAtalakitasOles, AFileHeldAtTheFirstStartIsRewrittenByTheNextStart) {
    regiAdatok();
    const std::string tartott = pathJoin({P, "CEGB/2024", "EMC2.DTA"});
    const std::string jel = *dir / "tartja";
    const pid_t tarto = gyerekben([&] {
        RecordFile f(sizeof(SMTPtype));
        f.assign(tartott);
        if (f.tryOpen() != IOEredmeny::Rendben) std::_Exit(2);
        RecordFile::Lock zar(f);
        writeFile(jel, "");
        for (;;) ::pause();
    });
    ASSERT_GT(tarto, 0);
    while (!fileExists(jel)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string elotte = readFile(tartott);
    ASSERT_TRUE(indulas()) << installSettings().error();
    EXPECT_TRUE(installSettings().madeAtLoad(setting::LevelTitok));
    EXPECT_EQ(readFile(tartott), elotte);
    EXPECT_FALSE(jelolve());
    megol(tarto);

    ASSERT_TRUE(indulas()) << installSettings().error();
    mindAtalakitva();
    EXPECT_TRUE(jelolve());
}

}  // namespace
}  // namespace lbx::test
