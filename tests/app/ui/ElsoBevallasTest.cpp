// A clerk's first monthly return on the real forms, offscreen, with every
// subsystem registered as the program does: a fresh company with a March of
// 400 000 computed and stored, the 2508 export opened from the menu while the
// ÁNYK settings are still empty (the export folder offered, the warning and
// the question before anything is written), the settings filled in on their
// own sheet, and the export run again by the form's own buttons; the files in
// the company's export folder are checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/ui/Regisztralas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Katalogus.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/Vezerlok.h"
#include "payroll/engine/BSZlista.h"
#include "payroll/engine/NormSZ.h"
#include "payroll/ui/engine/NormSZform.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "returns/ui/abeve/ABEVeForm.h"
#include "returns/ui/taxpayer/ABEVtForm.h"
#include "shell/menu/Parancsok.h"
#include "shell/open/Megnyitas.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/startup/KozpontiTablak.h"
#include "shell/ceg/ZorqY.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

template <class T>
T* modalAblak() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Runs a menu command that shows a form modally and plays `lepesek` on it.
void menubol(const std::string& parancs, const std::function<void()>& lepesek) {
    modalFuttatas(
        [&] {
            EXPECT_TRUE(MenuParancs(parancs)) << parancs;
            return 0;
        },
        lepesek, 20000);
}

std::vector<std::string> exportMappaFajlok(const std::string& mappa) {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(mappa))
        n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

class ElsoBevallas : public AdatTeszt {
  protected:
    void TearDown() override {
        FutasJelzoTorles();
        urlapNyitokTorlese();
        AdatTeszt::TearDown();
    }
};

TEST_F(ElsoBevallas, The2508OfAFreshCompanyFromTheMenu) {
    MunkaKonyvtar = ProgramKonyvtar;
    KozpontiTablakTelepitese(LBX_REFERENCIA_CEL, ProgramKonyvtar, "2025");
    cegEv();
    makeFolders(masolatEvKonyvtar(EvSzam));
    ui->expectMessage("Létrehoztam a céges alap jogcímlistát a központiból.");
    CegesJogcimlistaIgazitas();
    MaiDatum = "2025.04.05";
    ZorqYrek.nev.set("Minta Kft");

    // Kovács Péter, monthly 400 000 from 2020, March worked through.
    DRtype d = dolgozoRekord(5);
    d.vez_nev1.set("Kovács");
    d.ker_nev1.set("Péter");
    d.allamp.set("HU");
    d.neme = 1;
    const JVtype j = havidijasEv(d);
    katalogusMegnyitas();  // the year opened: every file variable at its file
    TFoform foform;
    UrlapokRegisztralasa(foform);

    // March computed and stored on the computation form.
    DRrek = d;
    JVrek = j;
    BSZujSzamfejtes(3, munkaadatRekord(5, 1, 1, "2020.01.01"));
    modalFuttatas(
        [&] {
            return UrlapMegnyitas("TNormSZform", {{"honap", "3"}}).ok ? 1 : 0;
        },
        [&] {
            auto* f = modalAblak<TNormSZform>();
            ASSERT_TRUE(f);
            f->SzamfejtesGomb->click();
            ASSERT_TRUE(f->RogzitesGomb->isEnabled());
            f->RogzitesGomb->click();
            f->BezarasGomb->click();
        });
    ASSERT_EQ(rekordokOlvasasa<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 3)).size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();

    // The 2508 with the ÁNYK settings still empty: the company's own export
    // folder is offered for creation, the warning shows, and the question
    // after Export stops the run with nothing written.
    const std::string mappa = pathJoin({ProgramKonyvtar, CegKonyvtar, "EXPORT"});
    ui->expectAskYes(mappa + " könyvtár nem létezik! Létrehozzam?", true)
        .expectMessage("EXPORT könyvtár létrehozva")
        .expectMessage("FIGYELEM! Nincsenek megadva az ÁNYK-hoz szükséges beállítások!");
    menubol("ABEVexport11081Click", [&] {
        auto* f = modalAblak<TABEVeForm>();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->CBhonap->currentIndex(), 3);  // March, the month before the working date's
        EXPECT_EQ(mezoSzoveg(f->Ekezd), "2025.03.01");
        EXPECT_EQ(f->Eutvonal->text().toStdString(), mappa + "/");
        ASSERT_EQ(f->JVlista->count(), 1);
        EXPECT_EQ(f->JVlista->item(0)->checkState(), Qt::Checked);  // paid in March
        ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false)
            .expectAsk(FOGLALKOZTATO_NELKUL_KERDES, false);
        f->ExportGomb->click();
        EXPECT_TRUE(exportMappaFajlok(mappa).empty());
        f->MegseGomb->click();
    });
    EXPECT_TRUE(ui->done()) << ui->report();

    // The settings filled in on their own sheet.
    menubol("ABEVJAVAbelltsok1Click", [&] {
        auto* t = modalAblak<TABEVtForm>();
        ASSERT_TRUE(t);
        mezoBeallitas(t->E.at("Ecegnev"), "Minta Kft");
        mezoBeallitas(t->E.at("Eadoszam"), "12345678-2-41");
        t->RogzitesGomb->click();
    });
    EXPECT_TRUE(ui->done()) << ui->report();

    // The 2508 again: no warning, the form's own Export, the files in place.
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false)
        .expectMessage("Adatok beemelésének módja az ÁNYK-ba:")
        .expectMessage("Az exportálás sikeresen lezajlott.");
    menubol("ABEVexport11081Click", [&] {
        auto* f = modalAblak<TABEVeForm>();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Eutvonal->text().toStdString(), mappa + "/");
        ASSERT_EQ(f->JVlista->count(), 1);
        f->ExportGomb->click();
        EXPECT_EQ(f->JVlista->item(0)->checkState(), Qt::Unchecked);
        EXPECT_GT(f->Lista1->count(), 0);
        // One more Export with nothing ticked writes nothing and says so
        // before it offers the check.
        const std::string a = readFile(pathJoin({mappa, "IMP2508A_marcius_MINTAKFT.IMP"}));
        ui->expectMessage(NINCS_KIJELOLT_EXPORT);
        f->ExportGomb->click();
        EXPECT_EQ(readFile(pathJoin({mappa, "IMP2508A_marcius_MINTAKFT.IMP"})), a);
        f->MegseGomb->click();
    });
    EXPECT_TRUE(ui->done()) << ui->report();

    EXPECT_EQ(exportMappaFajlok(mappa),
              (std::vector<std::string>{"I2508M0001.IMP", "IMP2508A_marcius_MINTAKFT.IMP",
                                        "IMPLIST_marcius_MINTAKFT.TXT",
                                        "hozzaadas_lista_marcius_MINTAKFT.txt"}));
    const std::string mfajl = readFile(pathJoin({mappa, "I2508M0001.IMP"}));
    EXPECT_EQ(mfajl.rfind("$ny_azon=2508M\r\n", 0), 0u);
    EXPECT_NE(mfajl.find("$info=2508M Kov\xE1"
                         "cs P\xE9ter \r\n"),
              std::string::npos);
    EXPECT_NE(mfajl.find("\r\n13841=12345678241\r\n"), std::string::npos);
    EXPECT_NE(mfajl.find("\r\n13843=Minta Kft\r\n"), std::string::npos);
    const std::string afajl = readFile(pathJoin({mappa, "IMP2508A_marcius_MINTAKFT.IMP"}));
    EXPECT_NE(afajl.find("\r\n7559=12345678241\r\n"), std::string::npos);
    EXPECT_NE(afajl.find("\r\n7560=Minta Kft\r\n"), std::string::npos);
    EXPECT_EQ(readFile(pathJoin({mappa, "IMPLIST_marcius_MINTAKFT.TXT"})), "I2508M0001.IMP\r\n");
    // The group-import list names the file where it lies on this computer.
    const std::string lista = readFile(pathJoin({mappa, "hozzaadas_lista_marcius_MINTAKFT.txt"}));
    EXPECT_EQ(lista, mappa + "/I2508M0001.IMP\r\n");
    EXPECT_TRUE(fileExists(lista.substr(0, lista.size() - 2)));
}

}  // namespace
}  // namespace lbx::test
