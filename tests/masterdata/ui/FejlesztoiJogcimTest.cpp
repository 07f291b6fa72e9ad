// The developer environment's pay-item work: the wage-table form's packing
// of the distributed data through the maintenance pack, and the year opening
// that makes the new central pay-item list from last year's through the
// registered converter.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "core/files/Fajlok.h"
#include "masterdata/payitems/BertablaCsomag.h"
#include "masterdata/ui/payitems/BertablaForm.h"
#include "masterdata/ui/payitems/JogcimUrlapok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/open/Megnyitas.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/Programadatok.h"
#include "tests/masterdata/JogcimTeszt.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class FejlesztoiJogcim : public JogcimTeszt {
  protected:
    void SetUp() override {
        JogcimTeszt::SetUp();
        installSettings().set(setting::FejlesztoiKornyezet, "1");
        urlapNyitoRegisztralas("TMForm.OsszePakol", [this](const UrlapKeres& k) {
            mibe = keresMezo(k, "mibe");
            pakolt.push_back(keresMezo(k, "mit"));
            UrlapValasz v;
            v.ok = fileExists(pakolt.back());
            return v;
        });
    }
    std::string mappa() const { return pathJoin({ProgramKonyvtar, CSOMAGOLAS_MAPPA}); }
    std::string mibe;
    std::vector<std::string> pakolt;
};

TEST_F(FejlesztoiJogcim, ThePackingButtonPacksEveryDistributedFileThroughTheMaintenancePack) {
    makeFolders(mappa());
    const std::vector<std::string> fajlok = BertablaCsomagFajlok("2025");
    ASSERT_EQ(fajlok.size(), 58u);
    EXPECT_EQ(fajlok.front(), "bt012025.dta");
    EXPECT_EQ(fajlok[43], "bt442025.dta");
    EXPECT_EQ(fajlok[44], "adatlap2025.def");
    for (const std::string& f : fajlok) writeFile(pathJoin({mappa(), f}), f);
    writeFile(pathJoin({mappa(), CSOMAGOLAS_FAJL}), "old pack");

    TBertablaForm f;
    ui->expectMessage(CSOMAGOLAS_KESZ);
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_TRUE(f.CsomagolasGomb->isVisible());
                      f.CsomagolasGomb->click();
                      f.BezarasGomb->click();
                  });
    EXPECT_EQ(mibe, pathJoin({mappa(), CSOMAGOLAS_FAJL}));
    EXPECT_FALSE(fileExists(mibe));  // made anew by the first entry
    ASSERT_EQ(pakolt.size(), fajlok.size());
    for (std::size_t i = 0; i < fajlok.size(); ++i)
        EXPECT_EQ(pakolt[i], pathJoin({mappa(), fajlok[i]})) << i;
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(FejlesztoiJogcim, AMissingFileOrFolderIsNamedNotReportedAsPacked) {
    ui->expectMessage(CSOMAGOLAS_NINCS_MAPPA);
    EXPECT_FALSE(BertablaCsomagolas());
    EXPECT_TRUE(pakolt.empty());

    makeFolders(mappa());
    for (const std::string& f : BertablaCsomagFajlok("2025"))
        if (f != "irszam.dta" && f != "bt072025.dta") writeFile(pathJoin({mappa(), f}), f);
    ui->expectMessage(std::string(CSOMAGOLAS_HIANY) + "\nbt072025.dta\nirszam.dta");
    EXPECT_FALSE(BertablaCsomagolas());
    EXPECT_EQ(pakolt.size(), 58u);

    urlapNyitokTorlese();  // no maintenance pack: said so, nothing more
    ui->expectMessage(NEM_ELERHETO);
    EXPECT_FALSE(BertablaCsomagolas());
    EXPECT_TRUE(ui->done()) << ui->report();
}

class KozpontiJogcimlista : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        ProgramDatum = "2025.04.14";
        CegKonyvtar = "CEG00001";
        installSettings().set(setting::FejlesztoiKornyezet, "1");
    }
};

TEST_F(KozpontiJogcimlista, TheDeveloperYearOpeningMakesTheCentralListFromLastYears) {
    QWidget szulo;
    jogcimUrlapokRegisztralasa(&szulo);
    const std::vector<JRtype> tavalyi = {idoszak(jogcimSor("1101"), "2024.01.01", "2024.12.31"),
                                         idoszak(jogcimSor("2205"), "2024.03.01", "2024.06.30"),
                                         idoszak(jogcimSor("85031"), "    .  .  ", "    .  .  ")};
    writeFile(pathJoin({MunkaKonyvtar, "JOGC2024.DTA"}),
              std::string(reinterpret_cast<const char*>(tavalyi.data()),
                          tavalyi.size() * sizeof(JRtype)));
    ui->expectMessage("Létrehoztam a céges alap jogcímlistát a központiból.");
    bool vegzett = false;
    Megnyitas(vegzett);
    ASSERT_TRUE(vegzett);

    const auto uj = rekordokOlvasasa<JRtype>(pathJoin({MunkaKonyvtar, "JOGC2025.DTA"}));
    ASSERT_EQ(uj.size(), 3u);
    EXPECT_EQ(Levag(uj[0].kod.get()), "1101");
    EXPECT_EQ(uj[0].idkezd.get(), "2025.01.01");
    EXPECT_EQ(uj[0].idvege.get(), "2025.12.31");
    EXPECT_EQ(uj[1].idkezd.get(), "2025.01.01");
    EXPECT_EQ(uj[1].idvege.get(), "2024.06.30");  // ended last year: stays ended
    EXPECT_EQ(Levag(uj[2].kod.get()), "85031");   // sub-codes kept apart
    EXPECT_EQ(uj[2].idvege.get(), "2025.12.31");
    // The company's list was made from the new central one.
    EXPECT_EQ(rekordokOlvasasa<JRtype>(szintUtvonal(Szint::Y, "JOGC2025.DTA")).size(), 3u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
