// The information windows on the offscreen platform: what they show, the
// colour scheme preview and its undo.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "shell/info/Informacio.h"
#include "shell/ui/HelpForm.h"
#include "shell/ui/RendszerUzenetForm.h"
#include "shell/ui/SzinSemaForm.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

class InformacioForm : public test::AdatTeszt {};

TEST_F(InformacioForm, HelpWindowShowsTheFileOrTheFallbackAndLabelWithCheckBox) {
    test::writeFile(*dir / "prog/fennor_bszhlp.txt", fromUtf8("Bérszámfejtés\r\nsúgó\r\n"));
    THelpForm f;
    f.helpfilenev = "fennor_bszhlp.txt";
    f.show();
    EXPECT_EQ(f.Lista->toPlainText(), QStringLiteral("Bérszámfejtés\nsúgó"));
    EXPECT_TRUE(f.Label1->isHidden());
    f.hide();

    f.helpfilenev = "nincs_ilyen.txt";
    f.setWindowTitle(QStringLiteral("Üzenőfal"));
    f.CBtorolheto->show();
    f.show();
    EXPECT_TRUE(f.Lista->toPlainText().startsWith(QStringLiteral("Tisztelt Felhasználónk!")));
    EXPECT_FALSE(f.Label1->isHidden());
    // layout: the close button 8 pixels below the text box, the label 16 left of it
    EXPECT_EQ(f.BezarasGomb->y(), f.Lista->geometry().bottom() + 1 + 8);
    EXPECT_EQ(f.Label1->geometry().right() + 1 + 16, f.BezarasGomb->x());
    EXPECT_EQ(f.Lista->width(), f.width() - 24);
    f.hide();
}

TEST_F(InformacioForm, SystemMessageMarkerAndOddNumberLook) {
    test::writeFile(RendszerUzenetFajl(2501), "Fontos\r\n");
    TRendszerUzenetForm f;
    f.show();
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("Fontos"));
    EXPECT_EQ(f.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(f.Label1->alignment() & Qt::AlignRight);
    EXPECT_FALSE(f.OnlineTartalomGomb->isHidden());
    f.BitBtn1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fileExists(RendszerUzenetJelzo(2501)));

    TRendszerUzenetForm g(2111);
    g.show();
    EXPECT_TRUE(g.OnlineTartalomGomb->isHidden());
    EXPECT_TRUE(g.Memo1->toPlainText().isEmpty());
    g.hide();
    TRendszerUzenetForm h(2502);
    h.show();
    EXPECT_EQ(h.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(h.Label1->alignment() & Qt::AlignLeft);
    h.hide();
}

TEST_F(InformacioForm, ChoosingCarbonThenCancelRestoresTheStoredSchemeAndLogo) {
    QWidget logo;
    logo.show();
    TSzinSemaForm::setSajatLogo(&logo);
    TSzinSemaForm f;
    f.show();  // no szinsema.dta: the system look
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_EQ(TSzinSemaForm::alkalmazottStilus(), QStringLiteral("Windows"));
    const QColor rendszerAblak = QApplication::palette().color(QPalette::Window);

    f.RadioButton2->click();  // preview
    EXPECT_EQ(TSzinSemaForm::alkalmazottStilus(), QStringLiteral("Carbon"));
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 100);
    EXPECT_TRUE(logo.isHidden());

    f.MegseGomb->click();
    EXPECT_EQ(TSzinSemaForm::alkalmazottStilus(), QStringLiteral("Windows"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), rendszerAblak);
    EXPECT_FALSE(logo.isHidden());
    EXPECT_FALSE(fileExists(*dir / "prog/szinsema.dta"));

    f.show();
    f.RadioButton3->click();
    f.RendbenGomb->click();
    EXPECT_EQ(SzinSemaOlvasas(), 2);
    EXPECT_EQ(TSzinSemaForm::alkalmazottStilus(), QStringLiteral("Sapphire Kamri"));

    f.show();  // the stored choice is checked on the next showing
    EXPECT_TRUE(f.RadioButton3->isChecked());
    f.RadioButton2->click();
    f.reject();  // Esc
    EXPECT_EQ(TSzinSemaForm::alkalmazottStilus(), QStringLiteral("Sapphire Kamri"));
    EXPECT_FALSE(logo.isHidden());
    TSzinSemaForm::Beallitas(0);
    TSzinSemaForm::setSajatLogo(nullptr);
}

// The main window's title and operator name take the scheme's link colours:
// each scheme must keep them apart from its window colour.
TEST_F(InformacioForm, EverySchemeDrawsTheTitleAndOperatorReadably) {
    for (int sema : {0, 1, 2}) {
        TSzinSemaForm::Beallitas(sema);
        const QPalette p = QApplication::palette();
        const int ablak = p.color(QPalette::Window).lightness();
        for (QPalette::ColorRole r : {QPalette::Link, QPalette::LinkVisited})
            EXPECT_GE(std::abs(p.color(r).lightness() - ablak), 90) << sema << " " << r;
    }
    TSzinSemaForm::Beallitas(0);
}
