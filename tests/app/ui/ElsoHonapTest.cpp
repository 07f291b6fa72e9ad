// A clerk's first month on the real forms, offscreen, with every subsystem
// registered as the program does: the first start with its password, a login
// with one Enter, a company added and entered, an employee typed in with
// clicks and keys (a TAJ number typed after the tax-id message), a
// relationship stored; then the payroll list opened twice, a March computed,
// computed again and stored on the computation form, and the preview shown for
// two print files in a row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "app/ui/Regisztralas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/NyomtForm.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/ui/employees/DRlapForm.h"
#include "masterdata/ui/relations/JVlapForm.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/BSZlista.h"
#include "payroll/engine/NormSZ.h"
#include "payroll/ui/engine/BSZform.h"
#include "payroll/ui/engine/NormSZform.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/ui/QtUi.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/open/Megnyitas.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/KozpontiTablak.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/ui/Foform.h"
#include "shell/ui/KezeloValForm.h"
#include "shell/ui/ZorqYForm.h"
#include "platform/TovabbitoUi.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// A click where a clerk clicks: on the right end of a field.
void kattintas(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() - 4, w->height() / 2));
}

// A picture of the form under the build folder (screenshots/<nev>.png): on a
// real display the whole screen with the window manager's frame, offscreen
// the form itself.
void kepernyokep(QWidget* w, const char* nev) {
    QDir d(QCoreApplication::applicationDirPath() + "/..");
    d.mkpath("screenshots");
    QImage kep;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTest::qWait(500);
        kep = w->screen()->grabWindow(0).toImage();
    } else {
        kep = w->grab().toImage();
    }
    EXPECT_TRUE(kep.save(d.filePath("screenshots/" + QString::fromUtf8(nev) + ".png")));
}

// Messages shown as real boxes over the form (the scripted port still checks
// them), each answered with Enter from the keyboard.
class UzenetAblakok : public TovabbitoUi {
  public:
    void message(const std::string& t) override {
        TovabbitoUi::message(t);
        QTimer::singleShot(20, [] {
            if (QWidget* b = QApplication::activeModalWidget()) QTest::keyClick(b, Qt::Key_Return);
        });
        QMessageBox::information(QApplication::activeModalWidget(), "Lonbrix", qs(t));
    }
};

// The modal form of class T once it is the active window.
template <class T>
T* aktiv() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Opens a form through the registry and plays `lepesek` on it; whether it
// closed with OK.
bool megnyitas(const std::string& urlap, std::map<std::string, std::string> mezok,
               const std::function<void()>& lepesek) {
    bool ok = false;
    modalFuttatas(
        [&] {
            ok = UrlapMegnyitas(urlap, mezok).ok;
            return 0;
        },
        lepesek);
    return ok;
}

class ElsoHonap : public AdatTeszt {
  protected:
    // Kovács Péter as employee `ssz`.
    static DRtype kovacsPeter(Integer ssz) {
        DRtype d = dolgozoRekord(ssz);
        d.vez_nev1.set("Kovács");
        d.ker_nev1.set("Péter");
        return d;
    }
    void TearDown() override {
        FutasJelzoTorles();
        urlapNyitokTorlese();
        AdatTeszt::TearDown();
    }
};

TEST_F(ElsoHonap, FirstStartCompanyEmployeeAndRelationship) {
    const std::string P = ProgramKonyvtar;
    TFoform foform;
    UrlapokRegisztralasa(foform);
    ASSERT_TRUE(foform.FormCreate({P, P, P + "/nincs"}));

    // The first start: the password of operator 1, a mistyped repeat asks again.
    ui->expectSecret(ELSO_JELSZO_KERES, std::string("Titok#25"))
        .expectSecret(ELSO_JELSZO_ISMET, std::string("Titok#52"))
        .expectMessage(JELSZO_ELTER_UZENET)
        .expectSecret(ELSO_JELSZO_KERES, std::string("Titok#25"))
        .expectSecret(ELSO_JELSZO_ISMET, std::string("Titok#25"))
        .expectMessage("Vigyen be céget!");
    bool regiszter = false;
    QTimer figyelo;
    figyelo.setInterval(20);
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        auto* z = aktiv<TZorqY>();
        if (!z || regiszter) return;
        regiszter = true;
        z->ECegnev->setText(QString::fromUtf8("Minta Kft"));
        z->EADOSZ->setText("12345678-2-41");
        z->Ealkonyvtar->setText("MINTA");
        z->HozzaadasGomb->click();
        ASSERT_EQ(z->Lista->count(), 1);
        EXPECT_EQ(z->Lista->currentRow(), 0);  // "Felvétel" chose the new company
        z->BelepoGomb->click();                // and "Belépés" enters it
    });
    figyelo.start();
    foform.show();
    QElapsedTimer ora;
    ora.start();
    while (foform.cegNev.empty() && ora.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    figyelo.stop();
    ASSERT_TRUE(regiszter);
    ASSERT_EQ(foform.cegNev, "Minta Kft");
    EXPECT_TRUE(ui->done()) << ui->report();

    // The login: the name, Enter to the password, and one Enter logs in.
    KezeloKod = 0;
    EXPECT_TRUE(megnyitas("TKezeloValForm", {{"mit", "1"}}, [&] {
        auto* k = aktiv<TKezeloValForm>();
        ASSERT_TRUE(k);
        gepeles(k->Edit1, ELSO_KEZELO_NEV);
        QTest::keyClick(k->Edit1, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), k->Edit2);
        QTest::keyClicks(k->Edit2, "Titok#25");
        QTest::keyClick(k->Edit2, Qt::Key_Return);
        EXPECT_FALSE(k->isVisible());
    }));
    EXPECT_EQ(KezeloKod, 1);
    EXPECT_TRUE(ui->done()) << ui->report();

    // The employee: names typed, the masked fields clicked into and typed.
    DRnullazas();
    EXPECT_TRUE(megnyitas("TDRlapForm", {{"pozicio", "-1"}}, [&] {
        auto* d = aktiv<TDRlapForm>();
        ASSERT_TRUE(d);
        gepeles(d->Evez_nev1, "Kovács");
        gepeles(d->Eker_nev1, "Péter");
        gepeles(d->Eavez_nev, "Szabó");
        gepeles(d->Eaker_nev, "Mária");
        gepeles(d->Eszulhely, "Budapest");
        kattintas(d->Eszulido);
        QTest::keyClicks(d->Eszulido, "19840517");
        kattintas(d->Eadoazon);
        QTest::keyClicks(d->Eadoazon, "8428701230");  // a mistyped check digit
        {
            // Tab leaves the field, its check shows the message, Enter answers
            // it, and the TAJ number is typed into the field that has the focus.
            UzenetAblakok ablakok;
            ui->expectMessage("Hibás adóazonosító!");
            QTest::keyClick(d->Eadoazon, Qt::Key_Tab);
            QApplication::processEvents();
            // the window system hands the activation back to the sheet
            if (!QApplication::activeWindow()) QApplication::setActiveWindow(d);
            ASSERT_EQ(QApplication::focusWidget(), d->Etajszam);
            QTest::keyClicks(QApplication::focusWidget(), "123456788");
            EXPECT_EQ(mezoSzoveg(d->Etajszam), "123456788");
            EXPECT_TRUE(ui->done()) << ui->report();
        }
        kattintas(d->Eadoazon);  // leaving the TAJ field checks it
        QTest::keyClick(d->Eadoazon, Qt::Key_Backspace);
        QTest::keyClicks(d->Eadoazon, "7");
        kattintas(d->Etelefon);  // leaving the tax id checks it again
        EXPECT_EQ(mezoSzoveg(d->Eszulido), "1984.05.17");
        EXPECT_EQ(mezoSzoveg(d->Eadoazon), "8428701237");
        EXPECT_EQ(mezoSzoveg(d->Etajszam), "123456788");
        kepernyokep(d, "DRlapForm");
        d->RogzitesGomb->click();
    }));
    const std::vector<DRtype> dolgozok =
        rekordokOlvasasa<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    ASSERT_EQ(dolgozok.size(), 1u);
    EXPECT_EQ(dolgozok[0].szulido.get(), "1984.05.17");
    EXPECT_EQ(dolgozok[0].adoazon.get(), "8428701237");
    EXPECT_EQ(dolgozok[0].tajszam.get(), "123456788");
    EXPECT_TRUE(ui->done()) << ui->report();

    // The relationship: its entry date clicked into and typed.
    DRrek = dolgozok[0];
    JVnullazas();
    JVrek.ssz = DRrek.ssz;
    EXPECT_TRUE(megnyitas("TJVlapForm", {{"pozicio", "-1"}}, [&] {
        auto* j = aktiv<TJVlapForm>();
        ASSERT_TRUE(j);
        j->CBjelleg->setCurrentIndex(0);
        kattintas(j->EBelep);
        QTest::keyClicks(j->EBelep, "20250301");
        EXPECT_EQ(mezoSzoveg(j->EBelep), "2025.03.01");
        mezoBeallitas(j->Eazon, "00-000-000000-000");
        j->EazonEnter();
        j->CBJVtipus->setCurrentIndex(2);
        kepernyokep(j, "JVlapForm");
        j->RogzitesGomb->click();
    }));
    const std::vector<JVtype> jv = rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 1u);
    EXPECT_EQ(jv[0].ssz, DRrek.ssz);
    EXPECT_EQ(jv[0].belep.get(), "2025.03.01");
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The payroll list opened again starts empty: no line, no chosen
// relationship and no count of the last opening.
TEST_F(ElsoHonap, PayrollListOpenedAgainShowsNothingOfTheLastOpening) {
    cegEv();
    MaiDatum = "2025.04.20";
    CegEv ev;
    const DRtype d = kovacsPeter(1);
    ev.dolgozok = {d};
    JVtype j = jogviszonyRekord(1, 1, 0, "2025.01.01");
    j.aktiv = 1;
    j.JVkezd.set("2025.01.01");
    j.JVvege.set(URES_DATUM);
    ev.jogviszonyok = {j};
    ev.munkaadatok = {munkaadatRekord(1, 1, 1, "2025.01.01")};
    ev.mindenHonap();
    ev.iras();
    makeFolders(masolatEvKonyvtar(EvSzam));
    TFoform foform;
    UrlapokRegisztralasa(foform);

    megnyitas("TBSZform", {}, [&] {
        auto* f = aktiv<TBSZform>();
        ASSERT_TRUE(f);
        f->JVbetoltGomb->click();
        ASSERT_EQ(f->JVlista->count(), 1);
        f->JVlista->setCurrentRow(0);
        f->JVlista->currentItem()->setSelected(true);
        f->JVlistaClick();
        EXPECT_FALSE(f->Ekivalasztva->text().isEmpty());
        EXPECT_FALSE(f->JVlabel->text().isEmpty());
        f->BezarasGomb->click();
    });
    megnyitas("TBSZform", {}, [&] {
        auto* f = aktiv<TBSZform>();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->JVlista->count(), 0);
        EXPECT_EQ(f->BJlista->count(), 0);
        EXPECT_EQ(f->Ekivalasztva->text(), QString());
        EXPECT_EQ(f->JVlabel->text(), QString());
        f->BezarasGomb->click();
    });
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The computation form over the shipped central list: a fully worked March of
// 400 000 computed, "Újra számfejt" shows zero totals until the next run, and
// storing puts the serial in place of "ÚJ" in the caption.
TEST_F(ElsoHonap, ComputationFormRecomputedAndStored) {
    MunkaKonyvtar = ProgramKonyvtar;
    KozpontiTablakTelepitese(LBX_REFERENCIA_CEL, ProgramKonyvtar, "2025");
    cegEv();
    makeFolders(masolatEvKonyvtar(EvSzam));
    ui->expectMessage("Létrehoztam a céges alap jogcímlistát a központiból.");
    CegesJogcimlistaIgazitas();
    MaiDatum = "2025.04.05";
    const DRtype d = kovacsPeter(5);
    const JVtype j = havidijasEv(d);
    TFoform foform;
    UrlapokRegisztralasa(foform);

    // As "Új számfejtés" of the payroll list hands the relationship over.
    DRrek = d;
    JVrek = j;
    BSZujSzamfejtes(3, munkaadatRekord(5, 1, 1, "2020.01.01"));
    const QString cim = QString::fromUtf8("Számfejtés - (5) Kovács Péter 3. hónap / ");
    const auto osszegek = [](TNormSZform* f) {
        return std::vector<std::string>{f->Ebrutto->text().toStdString(),
                                        f->Elevonas->text().toStdString(),
                                        f->Ekifizetendo->text().toStdString()};
    };
    BJtype ures{};
    const std::vector<std::string> nulla = BJrekKiiras(ures, 3);
    ui->expectAsk(UJRA_KERDES, true);
    EXPECT_TRUE(megnyitas("TNormSZform", {{"honap", "3"}}, [&] {
        auto* f = aktiv<TNormSZform>();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), cim + QString::fromUtf8("ÚJ"));
        ASSERT_TRUE(f->SzamfejtesGomb->isEnabled());
        f->SzamfejtesGomb->click();
        const std::vector<std::string> szamolt = osszegek(f);
        EXPECT_NE(szamolt, nulla);
        EXPECT_NE(szamolt[0].find("400"), std::string::npos) << szamolt[0];
        EXPECT_NE(szamolt[2].find("266"), std::string::npos) << szamolt[2];

        ASSERT_TRUE(f->UjraGomb->isEnabled());
        f->UjraGomb->click();
        EXPECT_EQ(osszegek(f), nulla);
        EXPECT_FALSE(f->RogzitesGomb->isEnabled());
        f->SzamfejtesGomb->click();
        EXPECT_EQ(osszegek(f), szamolt);

        ASSERT_TRUE(f->RogzitesGomb->isEnabled());
        f->RogzitesGomb->click();
        EXPECT_EQ(f->windowTitle(), cim + "1");
        EXPECT_EQ(osszegek(f), szamolt);
        f->BezarasGomb->click();
    }));
    const std::vector<BJtype> berj =
        rekordokOlvasasa<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 3));
    ASSERT_EQ(berj.size(), 1u);
    EXPECT_EQ(berj[0].brutto, 400000);
    EXPECT_EQ(berj[0].hanyadik, 1);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Two print files in a row: each opens at its first page, scrolled to the top.
TEST_F(ElsoHonap, TwoPreviewsInARowEachStartAtTheTopOfPageOne) {
    cegEv();
    NYCONFnullazas();
    TFoform foform;
    UrlapokRegisztralasa(foform);
    std::string harom;
    for (int o = 1; o <= 3; ++o) {
        harom +=
            "\x01"
            "Bérlap " +
            std::to_string(o) + ". oldal\x02\r\n";
        for (int s = 0; s < 60; ++s) harom += "Sor " + std::to_string(s) + "\r\n";
        harom += "\x0c";
    }
    writeFile(NyomtatFile.path(), fromUtf8(harom));
    modalFuttatas(
        [&] {
            NyomtMegmutatas();
            return 0;
        },
        [&] {
            auto* n = aktiv<TNyomt>();
            ASSERT_TRUE(n);
            EXPECT_EQ(n->Label2->text(), QString::fromUtf8("1. oldal"));
            n->UtolsoOldalClick();
            QScrollBar* s = n->ScrollBox1->verticalScrollBar();
            s->setValue(s->maximum());
            EXPECT_GT(s->value(), 0);
            n->BezarasGombClick();
        });

    writeFile(NyomtatFile.path(), fromUtf8("\x01"
                                           "Aláíró ív\x02\r\nKovács Péter\r\n"));
    modalFuttatas(
        [&] {
            NyomtMegmutatas();
            return 0;
        },
        [&] {
            auto* n = aktiv<TNyomt>();
            ASSERT_TRUE(n);
            EXPECT_EQ(n->Label2->text(), QString::fromUtf8("1. oldal"));
            EXPECT_EQ(n->oldal(), 1);
            EXPECT_EQ(n->ScrollBox1->verticalScrollBar()->value(), 0);
            n->BezarasGombClick();
        });
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
