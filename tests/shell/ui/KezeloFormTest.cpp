/*
 * Drives the operator dialogs, the operator administration window and the printer button through
 * live Qt widgets. TKezeloValForm takes its task from mit, which each test sets before the dialog
 * is shown. Prompts are scripted on the fixture's ui ahead of the click or focus change that
 * raises them. Results are read back from the widgets, from the shared KezeloKod, from the
 * operator file ULST.DTA and from the log in naplo.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/files/Globalis.h"
#include "shell/AlapNyomtato.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/ui/AlapNyomtatoBeallitas.h"
#include "shell/ui/KezeloForm.h"
#include "shell/ui/KezeloValForm.h"
#include "tests/shell/ShellTeszt.h"
#include "tests/support/ui/ElutasitottMentes.h"

using namespace lbx;

namespace {

// Two operators and one company, with the first operator logged in. Operator codes count from 1 in
// the order of creation, while list rows and record positions count from 0: Szabó Anna is row 1
// and code 2.
class KezeloFormok : public test::ShellTeszt {
  protected:
    void SetUp() override {
        ShellTeszt::SetUp();
        kezelo("Kovács Éva", "Alma1");
        kezelo("Szabó Anna", "Szilva3");
        cegFajl(CEGEK_FAJL, {ceg(7, "Hetes Kft", "HETES")});
        KezeloBelepes("Kovács Éva", "Alma1");
    }
    // The focus checks need an active window, hence the wait. A failed ASSERT here leaves only
    // this helper; the calling test goes on.
    void mutat(QDialog* d) {
        d->show();
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    }
};

}  // namespace

TEST_F(KezeloFormok, OwnPasswordDialogSteps) {
    TKezeloValForm d;
    d.mit = 3;
    mutat(&d);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Kérem az aktuális jelszót!"));
    EXPECT_TRUE(d.Edit1->isReadOnly());
    EXPECT_EQ(d.Edit1->text(), QString::fromUtf8("Kovács Éva"));
    EXPECT_EQ(QApplication::focusWidget(), d.Edit2);
    EXPECT_EQ(d.Edit2->echoMode(), QLineEdit::Password);
    d.CBkiir->setChecked(true);
    EXPECT_EQ(d.Edit2->echoMode(), QLineEdit::Normal);

    d.Edit2->setText("Alma1");
    // The message comes up inside click(), so it has to be expected beforehand.
    ui->expectMessage("Aktuális jelszó helyes!");
    d.RendbenGomb->click();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Kérem az új jelszót!"));
    EXPECT_TRUE(d.Edit2->text().isEmpty());
    EXPECT_EQ(d.hanyadik(), 2);
    EXPECT_TRUE(d.isVisible());
    // The new password takes two more presses: the first asks for it again, the second stores it
    // and closes the dialog. The field is filled anew before each.
    d.Edit2->setText("Uj2");
    ui->expectMessage("ismételje");
    d.RendbenGomb->click();
    d.Edit2->setText("Uj2");
    ui->expectMessage("Az új jelszót mentettem!");
    d.RendbenGomb->click();
    EXPECT_FALSE(d.isVisible());

    // The next showing starts again at step 1.
    d.mit = 3;
    mutat(&d);
    EXPECT_EQ(d.hanyadik(), 1);
    EXPECT_TRUE(d.Edit2->text().isEmpty());
}

TEST_F(KezeloFormok, EditDialogNeverShowsThePassword) {
    TKezeloValForm d;
    KezeloKivalasztas(1);
    d.mit = 4;
    mutat(&d);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Kezelő módosítása"));
    EXPECT_EQ(d.Edit1->text(), QString::fromUtf8("Szabó Anna"));
    EXPECT_TRUE(d.Edit2->text().isEmpty());
    EXPECT_FALSE(d.Edit1->isReadOnly());
    // Leaving the name field empty tells so.
    d.Edit1->setText("   ");
    ui->expectMessage(URES_NEV_UZENET);
    // Taking the focus out of Edit1 triggers the check. Blanks alone count as an empty name, and
    // the field is left empty afterwards.
    d.CBkiir->setFocus();
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    d.Edit1->setText("Szabó Anna");
    ui->expectMessage("Módosítás tárolva.");
    d.RendbenGomb->click();
    // The password field stayed empty during the edit, so a login with the old password shows that
    // an empty field leaves the stored password as it was.
    KezeloBelepes("Szabó Anna", "Szilva3");
    EXPECT_EQ(KezeloKod, 2);
}

// The edit dialog opened Szabó Anna; a colleague renamed her meanwhile; the
// clerk's new name is refused and the dialog stays open as typed.
TEST_F(KezeloFormok, ARefusedEditKeepsTheDialogAsTyped) {
    const std::string fajl = szintUtvonal(Szint::D, "ULST.DTA");
    test::elutasitottMentesek({{
        "a name changed meanwhile",
        [] {
            EXPECT_TRUE(KezeloKivalasztas(1));
            auto d = std::make_unique<TKezeloValForm>();
            d->mit = 4;
            // The raw widget pointers are taken before the move; after std::move(d) the local
            // pointer is null and d->Edit1 could no longer be reached.
            test::ElutasitottLap l{nullptr, d->Edit1, d->RendbenGomb};
            l.lap = std::move(d);
            return l;
        },
        [] {
            // The new name is set in a local copy, so setting it does not alter the shared buffer
            // ULSTrek.
            ULSTtype r = ULSTrek;
            kezeloNevBeallitas(r, "Szabó Anna Mária");
            ULSTnyitas();
            // Record 1 counted from 0, the same operator that the dialog opened with
            // KezeloKivalasztas(1).
            ULSTfile.seek(1);
            ULSTfile.write(&r);
            ULSTfile.close();
        },
        [fajl] { return fajl; },
        "Szabó Annamária",
        KEZELO_MODOSITVA,
    }});
}

TEST_F(KezeloFormok, LoginDialog) {
    TKezeloValForm d;
    d.mit = 1;
    mutat(&d);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Bejelentkezés a rendszerbe"));
    EXPECT_EQ(QApplication::focusWidget(), d.Edit1);
    // Typed in lower case although stored as "Szabó Anna": the login does not depend on the case
    // of the name.
    d.Edit1->setText(QString::fromUtf8("szabó anna"));
    d.Edit2->setText("Szilva3");
    d.RendbenGomb->click();
    EXPECT_EQ(KezeloKod, 2);
    d.mit = 1;
    mutat(&d);
    d.MegseGomb->click();  // cancel leaves the operator
    EXPECT_EQ(KezeloKod, 2);
}

TEST_F(KezeloFormok, AdministrationLists) {
    // Counts the calls of the menu callback; it is set to zero again further down so that only the
    // closing of the window is measured.
    int menu = 0;
    setMenuAlkalmazo([&](const std::vector<MenuEngedely>&) { ++menu; });
    TKezeloValForm val;
    TKezeloForm f(&val);
    mutat(&f);
    ASSERT_EQ(f.KLista->count(), 2);
    EXPECT_EQ(f.CLista->count(), 0);
    f.KLista->setCurrentRow(1);
    // Called directly, because setCurrentRow selects the row without any mouse click.
    f.KListaClick();
    ASSERT_EQ(f.CLista->count(), 2);
    // Row 0 stands for access to all companies and row 1 for company 7. While row 0 is ticked the
    // single company cannot be changed on its own.
    EXPECT_EQ(f.CLista->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(f.CLista->item(1)->flags() & Qt::ItemIsEnabled);

    f.CLista->item(0)->setCheckState(Qt::Unchecked);  // all-companies access taken away
    // Lets the event loop run for a moment, so that work queued by the tick change is done before
    // the rows are checked.
    QTest::qWait(20);
    EXPECT_TRUE(f.CLista->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(f.CLista->item(1)->checkState(), Qt::Checked);
    ASSERT_EQ(f.FLista->count(), 1);
    EXPECT_EQ(f.FLista->item(0)->text(), QString::fromUtf8("Nincs hozzáférési jog"));
    EXPECT_FALSE(f.FLista->item(0)->flags() & Qt::ItemIsEnabled);

    f.CLista->setCurrentRow(1);
    f.CListaClick();
    // Choosing the company replaces the single "no access" line with the 24 function rows.
    ASSERT_EQ(f.FLista->count(), 24);
    EXPECT_FALSE(f.FLista->item(0)->flags() & Qt::ItemIsEnabled);
    // The row index is the function number: unticking row 19 takes function 19 in company 7 from
    // operator 2, while operator 1 keeps it.
    f.FLista->item(19)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(KezeloJogEllenorzes(2, 7, 19));
    EXPECT_TRUE(KezeloJogEllenorzes(1, 7, 19));

    f.KLista->item(0)->setCheckState(Qt::Unchecked);  // operator 1 switched off
    // A switched-off operator is refused even with the right password, and KezeloKod becomes 0.
    KezeloBelepes("Kovács Éva", "Alma1");
    EXPECT_EQ(KezeloKod, 0);
    menu = 0;
    f.BezarasGomb->click();
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(KezeloFormok, PrinterButtonWithoutPrinters) {
    QPushButton NyomtGomb("Nyomtató");
    NyomtatoKiiras(&NyomtGomb);
    EXPECT_EQ(NyomtGomb.text(), QString::fromUtf8("Állítson be alapnyomtatót!"));
    EXPECT_GT(NyomtGomb.width(), 16);
    ui->expectMessage(NINCS_NYOMTATO);
    Nyomtatbelltsa1Click(&NyomtGomb, nullptr);
    EXPECT_EQ(NyomtGomb.text(), QString::fromUtf8("Állítson be alapnyomtatót!"));
    EXPECT_FALSE(fileExists(pathJoin({ProgramKonyvtar, ALAPNYOMTATO_FAJL})));
    // The press is logged even though nothing could be chosen; the name after the colon is then
    // empty.
    EXPECT_EQ(naplo, std::vector<std::string>{"Nyomtató átállítása: "});
}

TEST_F(KezeloFormok, PrinterButtonChoosesThroughThePrinterDialog) {
    ui->setPrinters({"Iroda", "Raktár"}, "Raktár");
    // An empty program printer makes NyomtatoKiiras look for a stored choice and, when there is
    // none, take the system default.
    setProgramNyomtato("");
    QPushButton NyomtGomb("Nyomtató");
    NyomtatoKiiras(&NyomtGomb);  // first start: the system default is stored
    EXPECT_EQ(NyomtGomb.text(), QString::fromUtf8("Beállított nyomtató: Raktár"));
    EXPECT_EQ(programNyomtato(), "Raktár");

    ui->expectPrinter("Raktár", PrinterChoice{"Iroda", "", 1});
    Nyomtatbelltsa1Click(&NyomtGomb, nullptr);
    EXPECT_EQ(NyomtGomb.text(), QString::fromUtf8("Beállított nyomtató: Iroda"));
    EXPECT_EQ(programNyomtato(), "Iroda");
    ui->expectPrinter("Iroda", std::nullopt);  // cancelled: the choice stays
    Nyomtatbelltsa1Click(&NyomtGomb, nullptr);
    EXPECT_EQ(programNyomtato(), "Iroda");
    // The cancelled dialog is logged too, with the printer that stayed in use, so the same line
    // stands twice.
    EXPECT_EQ(naplo, (std::vector<std::string>{"Nyomtató átállítása: Iroda",
                                               "Nyomtató átállítása: Iroda"}));
    // The next start reads the stored choice.
    setProgramNyomtato("");
    NyomtatoKiiras(&NyomtGomb);
    EXPECT_EQ(programNyomtato(), "Iroda");
    // Empties the printer name again, so that the choice made here is not left set after the test.
    setProgramNyomtato("");
}

TEST_F(KezeloFormok, EnterInTheNameMovesToThePasswordAndNeverSubmits) {
    // Sends the key press straight to the given widget, whether or not it has the focus.
    auto enter = [](QWidget* w) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(w, &k);
    };
    for (int mit : {1, 2}) {  // the login and a new operator
        SCOPED_TRACE(mit);
        const int elotte = KezeloKod;
        TKezeloValForm d;
        d.mit = mit;
        mutat(&d);
        QTest::keyClicks(d.Edit1, "Uj Kezelo");
        enter(d.Edit1);
        EXPECT_EQ(QApplication::focusWidget(), d.Edit2);
        EXPECT_TRUE(d.isVisible());
        // QDialog::Rejected is also 0, so the result alone cannot tell an untouched dialog from a
        // cancelled one; the visibility checks make the difference.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(KezeloKod, elotte);
        d.MegseGomb->setFocus();
        enter(d.MegseGomb);  // Enter presses only the button that has the focus
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    // No operator was stored.
    EXPECT_EQ(test::readFile(szintUtvonal(Szint::D, "ULST.DTA")).size(), 2 * sizeof(ULSTtype));
}

// One Enter in the password presses "Rendben", through the key events of the
// window system: a new operator is stored with the typed password.
TEST_F(KezeloFormok, EnterInThePasswordPressesRendben) {
    TKezeloValForm d;
    d.mit = 2;
    mutat(&d);
    QTest::keyClicks(d.Edit1, "Uj Kezelo");
    QTest::keyClick(d.Edit1, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), d.Edit2);
    QTest::keyClicks(d.Edit2, "Titok#1");
    QTest::keyClick(d.Edit2, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The two operators of the fixture and the new one: the file grew by exactly one record.
    EXPECT_EQ(test::readFile(szintUtvonal(Szint::D, "ULST.DTA")).size(), 3 * sizeof(ULSTtype));
}
