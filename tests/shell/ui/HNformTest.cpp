// The usage-log browser, shown modally offscreen over entries written by HNiras.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/ui/ExtListBox.h"
#include "platform/Clock.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/ui/HNform.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;
using test::billentyu;
using test::gepeles;
using test::modalFuttatas;

namespace {

class HNformTeszt : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        iras(0, "", {0, "", ""}, "Belépés a rendszerbe - Lonbrix");
        iras(7, "Kovács Éva", {12, "Próba Kft.", "CEG00012"}, "Cég kiválasztva: Próba Kft.");
        iras(101, "Rendszergazda", {13, "Másik Bt.", "CEG00013"}, "Cég kiválasztva: Másik Bt.");
        iras(101, "Rendszergazda", {12, "Próba Kft.", "CEG00012"}, "Jogcím módosítása: 1000");
        MaiDatum = "2025.02.20";
        iras(7, "Kovács Éva", {12, "Próba Kft.", "CEG00012"}, "Februári bejegyzés");
        MaiDatum = "2025.03.14";
        ceg(12, "Próba Kft.", "CEG00012");
    }
    static void ceg(Integer kod, const char* nev, const char* konyvt) {
        ZorqYrek.cegkod = kod;
        ZorqYrek.nev.set(nev);
        ZorqYrek.konyvt.set(konyvt);
    }
    struct Ceg {
        Integer kod;
        const char *nev, *konyvt;
    };
    static void iras(int kezelo, const char* nev, Ceg c, const char* mit) {
        KezeloKod = kezelo;
        KezeloNev = nev;
        ceg(c.kod, c.nev, c.konyvt);
        HNiras(mit);
    }
    static QString sor(THNform& f, int i) { return f.Lista->item(i)->text(); }
};

}  // namespace

TEST_F(HNformTeszt, ListsTheOpenCompanysMonthAndFilters) {
    THNform f;
    modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            EXPECT_EQ(f.EAktivHo->displayText(), QStringLiteral("2025.03"));
            EXPECT_EQ(f.EKezd->displayText(), QStringLiteral("2025.01.01 00:00"));
            EXPECT_EQ(f.EVege->displayText(), QStringLiteral("2025.12.31 23:59"));
            EXPECT_EQ(QApplication::focusWidget(), f.Lista);
            // Company 0 and the open company; the other company's entry is left out.
            ASSERT_EQ(f.Lista->count(), 3);
            EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("3 bejegyzés"));
            EXPECT_TRUE(
                sor(f, 1).startsWith(QStringLiteral("007 Kovács Éva           Próba Kft.")));
            EXPECT_TRUE(sor(f, 1).endsWith(QStringLiteral(" [1]")));
            EXPECT_TRUE(sor(f, 2).startsWith(QStringLiteral("    Rendszergazda")));

            f.Eszoveg->setFocus();
            gepeles(f.Eszoveg, "kft");
            EXPECT_EQ(f.Eszoveg->text(), QStringLiteral("KFT"));
            billentyu(f.Eszoveg, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), f.Lista);
            ASSERT_EQ(f.Lista->count(), 1);
            EXPECT_TRUE(sor(f, 0).contains(QStringLiteral("Cég kiválasztva: Próba Kft.")));

            f.Eszoveg->clear();
            f.EuserSsz->setText("101");
            billentyu(f.EuserSsz, Qt::Key_Return);
            ASSERT_EQ(f.Lista->count(), 1);
            EXPECT_TRUE(sor(f, 0).endsWith(QStringLiteral(" [3]")));

            f.EuserSsz->clear();
            f.EAktivHo->setFocus();
            f.EAktivHo->setText("2025.02");
            billentyu(f.EAktivHo, Qt::Key_Return);  // to the list, which leaving the month rebuilds
            EXPECT_EQ(QApplication::focusWidget(), f.Lista);
            ASSERT_EQ(f.Lista->count(), 1);
            EXPECT_TRUE(sor(f, 0).contains(QStringLiteral("Februári bejegyzés")));

            f.EAktivHo->setFocus();
            f.EAktivHo->setText("2025.05");
            billentyu(f.EAktivHo, Qt::Key_Escape);  // the working month again
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.EAktivHo->displayText(), QStringLiteral("2025.03"));
            EXPECT_EQ(f.Lista->count(), 3);
            f.reject();
        });
}

TEST_F(HNformTeszt, SettingShowsEveryCompany) {
    installSettings().set(setting::NaploKikapcsolva, "1");
    THNform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Lista->count(), 4);
                      f.reject();
                  });
}

TEST_F(HNformTeszt, OperatorWithoutTheRightIsRefused) {
    KezeloKod = 7;
    KezeloJogBeallitas(7, 12, 2, false);  // right 2: the usage log
    ui->expectMessage("Nincs jogosultsága a használati napló megtekintéséhez!");
    HasznalatiNaploMegnyitas();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    KezeloJogBeallitas(7, 12, 2, true);
    modalFuttatas(
        [] {
            HasznalatiNaploMegnyitas();
            return 0;
        },
        [] {
            auto* f = qobject_cast<THNform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            billentyu(f->Lista, Qt::Key_Escape);
        });
}

TEST_F(HNformTeszt, PrintButtonPrintsWhatTheFiltersSelect) {
    cegEv("CEG00012");
    THNform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.Eszoveg->setText("KFT");
                      f.NyomtatGomb->click();
                      f.reject();
                  });
    std::string b = toUtf8(test::readFile(NyomtatFile.path()));
    EXPECT_NE(b.find("Lekérdezés: 2025.01.01 00:00-2025.12.31 23:59 Szöveg: KFT"),
              std::string::npos);
    EXPECT_NE(b.find("007 Kovács Éva"), std::string::npos);
    EXPECT_EQ(b.find("Jogcím módosítása"), std::string::npos);
    EXPECT_EQ(std::count(b.begin(), b.end(), '\x0c'), 1);
}
