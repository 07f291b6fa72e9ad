// The income-tax override dialog offscreen: what it shows, what it hands
// back, and the focus of its read-only fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "payroll/ui/worklist/JRMform.h"
#include "payroll/ui/worklist/MunkalistaUrlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class MunkalistaUrlapok : public AdatTeszt {};

TEST_F(MunkalistaUrlapok, OverrideDialogHandsBackTheTypedAmountOnlyWhenStored) {
    QWidget szulo;
    munkalistaUrlapokRegisztralasa(&szulo);
    for (bool rogzit : {true, false}) {
        kovetkezoModal([&] {
            auto* f = qobject_cast<TJRMform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Jogcím számított adatának módosítása"));
            EXPECT_EQ(f->Ekod->text(), QStringLiteral("6101"));
            EXPECT_TRUE(f->Ekod->isReadOnly());
            EXPECT_EQ(f->Eertek->text(), QStringLiteral("45000"));
            EXPECT_EQ(f->Eertek->selectedText(), QStringLiteral("45000"));
            // an amount that is no number, or with a dot grouping the
            // thousands, is refused and the dialog stays
            const std::pair<const char*, const char*> rosszak[] = {
                {"abc", "Értéke: a beírt érték nem szám („abc”)!"},
                {"45.500", "Értéke: a „45.500” nem egyértelmű"}};
            for (const auto& [szoveg, uzenet] : rosszak) {
                f->Eertek->setText(QString::fromUtf8(szoveg));
                ui->expectMessage(uzenet);
                f->RogzitesGomb->click();
                EXPECT_TRUE(ui->done()) << ui->report();
                EXPECT_TRUE(f->isVisible());
            }
            f->Eertek->setText(QStringLiteral("45 500"));
            (rogzit ? f->RogzitesGomb : f->MegseGomb)->click();
        });
        UrlapValasz v =
            UrlapMegnyitas("TJRMform", {{"kod", "6101"}, {"nev", "SZJA"}, {"ertek", "45000"}});
        EXPECT_EQ(v.ok, rogzit);
        EXPECT_EQ(v.mezok.count("ertek"), rogzit ? 1u : 0u);
        if (rogzit) {
            EXPECT_EQ(v.mezok["ertek"], "45 500");
        }
    }
}

TEST_F(MunkalistaUrlapok, EnteringCodeOrNameGoesOnToTheAmount) {
    TJRMform f;
    f.show();
    QApplication::setActiveWindow(&f);
    for (QLineEdit* e : {f.Ekod, f.ENev}) {
        f.MegseGomb->setFocus();
        e->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.Eertek);
    }
}

}  // namespace
}  // namespace lbx::test
