// The relationship sheet offscreen: what the controls do with the kind, the
// code field and the save button; the rules themselves are tested in the
// logic library.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/records/Jogviszony.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/ui/relations/JVlapForm.h"
#include "platform/ui/QtUi.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;
using test::modalFuttatas;

namespace {

class JVlapFormTeszt : public test::TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        test::szabvanyosFajlnevek();
        DRrek = test::nevesDolgozo(12, "Kiss", "Anna", "", "2001.05.10");
        JVnullazas();
        JVrek.ssz = 12;
        ev.dolgozok = {DRrek};
        ev.iras();
    }
};

TEST_F(JVlapFormTeszt, SimplifiedEmploymentFixesItsControlsAndTheActiveBoxFollowsTheKind) {
    TJVlapForm f;
    f.pozicio = -1;
    modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            mezoBeallitas(f.EBelep, "2025.03.15");
            f.CBjelleg->setCurrentIndex(47);
            EXPECT_EQ(mezoSzoveg(f.EBelep), URES_DATUM);
            for (QWidget* w :
                 std::initializer_list<QWidget*>{f.EBelep, f.EKilep, f.EJVkezd, f.EJVvege,
                                                 f.CBcsalkedv, f.EEvesSzoc, f.Etavdij, f.CBJVtipus})
                EXPECT_FALSE(w->isEnabled());
            EXPECT_EQ(f.CBcsalkedv->currentText(), QStringLiteral("Letiltva, nem veszi igénybe"));
            EXPECT_EQ(f.EEvesSzoc->text(), QStringLiteral("0"));
            EXPECT_EQ(mezoSzoveg(f.Eazon), "0 -60 -000000-000");
            EXPECT_TRUE(f.CBaktiv->isEnabled());
            f.CBaktiv->setChecked(false);
            f.CBjelleg->setCurrentIndex(0);
            EXPECT_FALSE(f.CBaktiv->isEnabled());
            EXPECT_TRUE(f.CBaktiv->isChecked());
            EXPECT_TRUE(f.EBelep->isEnabled());
            f.MegseGomb->click();
        });
    EXPECT_FALSE(f.valtozott);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapFormTeszt, EnteringTheCodeGeneratesItAndTheSaveStoresTheNewRelationship) {
    TJVlapForm f;
    f.pozicio = -1;
    modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Jogviszony adatlapja (Kiss Anna)"));
            f.CBjelleg->setCurrentIndex(0);
            mezoBeallitas(f.Eazon, "00-000-000000-000");
            EXPECT_FALSE(f.RogzitesGomb->isEnabled());
            mezoBeallitas(f.EBelep, "2025.03.15");
            f.EazonEnter();
            EXPECT_EQ(mezoSzoveg(f.Eazon), "0 -20 -250315-001");
            EXPECT_TRUE(f.RogzitesGomb->isEnabled());
            // A blocking check keeps the sheet open and writes nothing.
            f.CBJVtipus->setCurrentIndex(0);
            ui->expectMessage("Állítsa be, hogy a jogviszony határozott vagy határozatlan idejű!");
            f.RogzitesGomb->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(olvas<JVtype>(y("JOGVISZ.DTA")).empty());
            f.CBJVtipus->setCurrentIndex(2);
            f.RogzitesGomb->click();
        });
    EXPECT_TRUE(f.valtozott);
    const auto jv = olvas<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 1u);
    EXPECT_EQ(jv[0].ssz, 12);
    EXPECT_EQ(jv[0].jvssz, 1);
    EXPECT_EQ(jv[0].fkod.get(), "0 -20 -250315-001");
    EXPECT_EQ(jv[0].JVtipus, 2);
    EXPECT_EQ(jv[0].belep.get(), "2025.03.15");
    EXPECT_EQ(olvas<JVtype>(y("JVBK.DTA")).size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapFormTeszt, TheCodeFollowsTheKindAndTheEntryDateAndTheSaveButtonFollowsTheCode) {
    // The employee has a relationship already: the new one gets serial 002,
    // and the sheet says so once.
    ev.jogviszonyok = {test::jogviszonyRekord(12, 1, 0, "2025.01.01")};
    ev.jogviszonyok[0].fkod.set("0 -20 -250101-001");
    ev.iras();
    const std::string tipus1 = JOGVISZONY_JELLEGEK[1].kod;
    TJVlapForm f;
    f.pozicio = -1;
    modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            f.CBjelleg->setFocus();
            f.CBjelleg->setCurrentIndex(0);
            EXPECT_FALSE(f.RogzitesGomb->isEnabled());
            ui->expectMessage(
                "Van már a dolgozónak jogviszonya, ezért a sorszámot megváltoztattam!");
            mezoBeallitas(f.EBelep, "2025.03.15");  // the focus never was in the code field
            EXPECT_TRUE(ui->done()) << ui->report();
            EXPECT_EQ(mezoSzoveg(f.Eazon), "0 -20 -250315-002");
            EXPECT_TRUE(f.RogzitesGomb->isEnabled());
            mezoBeallitas(f.EBelep, "2025.04.  ");  // half typed: the code waits
            EXPECT_EQ(mezoSzoveg(f.Eazon), "0 -20 -250315-002");
            mezoBeallitas(f.EBelep, "2025.04.01");
            EXPECT_EQ(mezoSzoveg(f.Eazon), "0 -20 -250401-002");
            f.CBjelleg->setCurrentIndex(1);
            EXPECT_EQ(mezoSzoveg(f.Eazon),
                      "0 -" + tipus1 + std::string(3 - tipus1.size(), ' ') + "-250401-002");
            // entering the field afterwards gives the same code
            f.EazonEnter();
            EXPECT_EQ(mezoSzoveg(f.Eazon),
                      "0 -" + tipus1 + std::string(3 - tipus1.size(), ' ') + "-250401-002");
            // a code typed by the operator stays
            mezoBeallitas(f.Eazon, "0 -20 -250401-007");
            mezoBeallitas(f.EBelep, "2025.05.01");
            EXPECT_EQ(mezoSzoveg(f.Eazon), "0 -20 -250401-007");
            f.MegseGomb->click();
        });
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapFormTeszt, UnderTwentyFiveAllowanceFillsItsAmountAndDates) {
    TJVlapForm f;
    f.pozicio = -1;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.CBSZJA25kedv->setCurrentIndex(1);
                      f.CBSZJA25kedvChange();
                      EXPECT_EQ(f.ESZJA25osszeg->text(), QStringLiteral("656785"));
                      EXPECT_EQ(mezoSzoveg(f.ESZJA25kezd), "2025.01.01");
                      EXPECT_EQ(mezoSzoveg(f.ESZJA25vege), "2026.05.10");
                      f.CBSZJA25kedv->setCurrentIndex(0);
                      f.CBSZJA25kedvChange();
                      EXPECT_EQ(f.ESZJA25osszeg->text(), QStringLiteral("0"));
                      EXPECT_EQ(mezoSzoveg(f.ESZJA25kezd), URES_DATUM);
                      f.MegseGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapFormTeszt, OpeningOffersToResetAnOddAbsenceFeePercentage) {
    struct Eset {
        double tavdij;
        bool kerdez;
        const char* mutatott;
    };
    for (const Eset& e : {Eset{50, false, "50"}, Eset{150, false, "150"}, Eset{49.999, true, "100"},
                          Eset{150.001, true, "100"}}) {
        JVrek = test::jogviszonyRekord(12, 1, 0, "2025.01.01");
        JVrek.fkod.set("0 -20 -250101-001");
        JVrek.tavdij = e.tavdij;
        if (e.kerdez) ui->expectAsk("Valószínűleg hibás a távolléti díj százaléka (", true);
        TJVlapForm f;
        f.pozicio = 0;
        modalFuttatas([&] { return f.exec(); },
                      [&] {
                          EXPECT_EQ(f.Etavdij->text(), QString::fromUtf8(e.mutatott)) << e.tavdij;
                          f.MegseGomb->click();
                      });
        EXPECT_TRUE(ui->done()) << e.tavdij << ui->report();
    }
}

}  // namespace
