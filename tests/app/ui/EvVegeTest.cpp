// A clerk's month-end and year-end papers on the real forms, offscreen, with
// every subsystem registered and the real Qt port answering: the leaver's
// papers from the menu (the relationship chooser, the papers' form, the
// job-seeker dialog and the question it asks, the preview, the closing
// note) and the yearly social tax table's preview. Every dialog, box and
// preview is driven through the window system by its own buttons, so a
// window that another window blocks does not take the click; the run's
// progress window must never stand in the way and must be gone at the end.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/Regisztralas.h"
#include "certificates/ui/termination/KilepoForm.h"
#include "certificates/ui/termination/MNL2010Form.h"
#include "core/files/HaviFajlok.h"
#include "core/ui/NyomtForm.h"
#include "masterdata/ui/employees/JVvalForm.h"
#include "platform/Paths.h"
#include "platform/ui/QtUi.h"
#include "reports/ui/yearly/SzochoForm.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// One step of a walk: the window it waits for, and what the clerk does there.
struct Lepes {
    std::string nev;
    std::function<QWidget*()> ablak;
    std::function<void(QWidget*)> tesz;
};

template <class T>
std::function<QWidget*()> latszik() {
    return []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        return nullptr;
    };
}

// The visible question or message box whose text holds `szoveg`.
std::function<QWidget*()> doboz(const char* szoveg) {
    return [szoveg]() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w);
                b && b->isVisible() && b->text().contains(QString::fromUtf8(szoveg)))
                return b;
        return nullptr;
    };
}

// No box over the form: the form of the type is the top window again.
template <class T>
std::function<QWidget*()> ujraFelul() {
    return []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return nullptr;
        return latszik<T>()();
    };
}

void gombra(QMessageBox* b, QMessageBox::StandardButton g) { ablakKattintas(b->button(g)); }

// Run with the working copies in the program folder and with the data in
// the program folder itself (no copies made).
class EvVege : public KilepoTeszt, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        KilepoTeszt::SetUp();
        if (GetParam()) {
            ProgramKonyvtar = MunkaKonyvtar;
            makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
            makeFolders(masolatEvKonyvtar(EvSzam));
            NyomtatFile.assign(pathJoin({ProgramKonyvtar, "nyomtat.txt"}));
        }
        // every relationship with its employee (the chooser warns of one without)
        std::erase_if(ev.jogviszonyok, [](const JVtype& j) { return j.ssz == 9; });
        std::erase_if(ev.munkaadatok, [](const JVMtype& m) { return m.ssz == 9; });
        iras();
        makeFolders(masolatEvKonyvtar("2024"));  // the read copies of last year have a place
        UrlapokRegisztralasa(foform);            // the main window stays hidden: no start-up
        setUi(&port);
    }
    void TearDown() override {
        setUi(ui.get());
        urlapNyitokTorlese();
        KilepoTeszt::TearDown();
    }

    // The port's progress window on screen, or nullptr.
    QWidget* lathatoCsik() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == port.title() && w->findChild<QProgressBar*>())
                return w;
        return nullptr;
    }

    // Triggers the menu item and plays the steps in order. Each step waits
    // until its window is up, lets it stand long enough for a progress window
    // to come up over it, checks that none did, and plays its part. A step
    // that does not come within the time limit closes every window and
    // fails.
    void seta(const char* menupont, std::vector<Lepes> lepesek) {
        std::size_t i = 0;
        QElapsedTimer latva;
        bool varakozik = false;
        bool lejart = false;
        QTimer ora;
        ora.setInterval(20);
        QObject::connect(&ora, &QTimer::timeout, [&] {
            if (i >= lepesek.size()) return;
            QWidget* w = lepesek[i].ablak();
            if (!w) {
                varakozik = false;
                return;
            }
            if (!varakozik) {
                varakozik = true;
                latva.start();
                return;
            }
            if (latva.elapsed() < CSIK_KESLELTETES_MS + 200) return;
            varakozik = false;
            EXPECT_EQ(lathatoCsik(), nullptr)
                << lepesek[i].nev << ": the progress window stood over it";
            // Played from a timer of its own: what it starts may run its own
            // loops, in which this timer goes on looking for the next window.
            QTimer::singleShot(0, [tesz = lepesek[i].tesz, ablak = QPointer<QWidget>(w)] {
                if (ablak) tesz(ablak);
            });
            ++i;
        });
        QTimer orszem;
        orszem.setInterval(30000);
        QObject::connect(&orszem, &QTimer::timeout, [&] {
            if (!lejart) {
                lejart = true;
                orszem.setInterval(100);  // from now on every window is closed
                ADD_FAILURE() << "stopped at step "
                              << (i < lepesek.size() ? lepesek[i].nev : std::string("-"));
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        ADD_FAILURE() << "on screen: " << w->metaObject()->className() << " "
                                      << w->windowTitle().toStdString() << " "
                                      << (qobject_cast<QMessageBox*>(w)
                                              ? static_cast<QMessageBox*>(w)->text().toStdString()
                                              : std::string());
            }
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        ora.start();
        orszem.start();
        QAction* a = foform.menuPont(menupont);
        ASSERT_NE(a, nullptr) << menupont;
        a->trigger();
        ora.stop();
        orszem.stop();
        EXPECT_EQ(i, lepesek.size());
        EXPECT_EQ(lathatoCsik(), nullptr) << "a progress window stayed on screen";
    }

    // The preview: page 2 and back by its own buttons, then "Bezárás".
    static Lepes elonezet(int* oldalak) {
        return {"preview", latszik<TNyomt>(), [oldalak](QWidget* w) {
                    auto* n = static_cast<TNyomt*>(w);
                    EXPECT_EQ(n->oldal(), 1);
                    ablakKattintas(n->KovetkezoOldal);
                    *oldalak = n->oldal();
                    ablakKattintas(n->BezarasGomb);
                }};
    }

    TFoform foform;
    QtUi port;
};

// The job-seeker dialog as the employment certificate and the job-seeker
// certificate open it: the note that last year's relationship is not found
// (the leaver entered in 2024 without a year folder of 2024), the dialog, and
// the question it asks of a contract without base wage.
std::vector<Lepes> allaskeresesiDialogus(const std::string& kinek) {
    return {{kinek + ": no relationship of last year", doboz("tavalyi jogviszonyát"),
             [](QWidget* w) { gombra(static_cast<QMessageBox*>(w), QMessageBox::Ok); }},
            {kinek + ": job-seeker dialog", latszik<TMNL2010Form>(),
             [](QWidget* w) { ablakKattintas(static_cast<TMNL2010Form*>(w)->RendbenGomb); }},
            {kinek + ": no base wage question", doboz("szerződés szerinti alapbért"),
             [](QWidget* w) { gombra(static_cast<QMessageBox*>(w), QMessageBox::No); }}};
}

TEST_P(EvVege, LeaversPapersFromTheMenuThroughTheirDialogAndPreview) {
    int oldal = 0;
    std::vector<Lepes> lepesek = {
        {"relationship chooser", latszik<TJVvalForm>(),
         [](QWidget* w) {
             auto* v = static_cast<TJVvalForm*>(w);
             for (int r = 0; r < v->JVlista->count(); ++r)
                 if (v->JVlista->item(r)->text().contains("Fekete Ede")) {
                     v->JVlista->setCurrentRow(r);
                     v->JVlista->item(r)->setSelected(true);
                 }
             ablakKattintas(v->RendbenGomb);
         }},
        {"leaver's papers", latszik<TKilepoForm>(),
         [](QWidget* w) {
             auto* k = static_cast<TKilepoForm*>(w);
             EXPECT_EQ(k->ENev->text(), QStringLiteral("Fekete Ede"));
             k->Edit1->setText(QStringLiteral("1"));
             k->Edit11->setText(QStringLiteral("1"));
             ablakKattintas(k->RendbenGomb);
         }},
        {"relationship type note", doboz("nem állította be a jogviszony típusát"),
         [](QWidget* w) { gombra(static_cast<QMessageBox*>(w), QMessageBox::Ok); }}};
    for (const char* kinek : {"employment certificate", "job-seeker certificate"})
        for (Lepes& l : allaskeresesiDialogus(kinek)) lepesek.push_back(std::move(l));
    lepesek.push_back(elonezet(&oldal));
    lepesek.push_back({"closing note", doboz("A kiállított nyomtatványokat ellenőrizze"),
                       [](QWidget* w) { gombra(static_cast<QMessageBox*>(w), QMessageBox::Ok); }});
    lepesek.push_back({"leaver's papers closed", ujraFelul<TKilepoForm>(), [](QWidget* w) {
                           ablakKattintas(static_cast<TKilepoForm*>(w)->MegseGomb);
                       }});
    seta("Kilpigazolsoknyomtatsa1", std::move(lepesek));
    EXPECT_EQ(oldal, 2);
    const std::string u = toUtf8(nyomtatas());
    EXPECT_NE(u.find("Fekete Ede"), std::string::npos);
    EXPECT_NE(u.find("Igazolólap"), std::string::npos);  // the job-seeker certificate
}

TEST_P(EvVege, YearlySocialTaxTablePreviewTakesItsButtons) {
    ev.eredmeny(3, 1, 400000);
    iras();
    int oldal = 0;
    seta("Szochoskedvezmnytbla1",
         {{"social tax dialog", latszik<TSzochoForm>(),
           [](QWidget* w) { ablakKattintas(static_cast<TSzochoForm*>(w)->RendbenGomb); }},
          elonezet(&oldal)});
    EXPECT_GE(oldal, 1);
    EXPECT_FALSE(latszik<TSzochoForm>()());
}

INSTANTIATE_TEST_SUITE_P(Mappak, EvVege, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "DataInTheProgramFolder" : "WorkingCopies";
                         });

}  // namespace
}  // namespace lbx::test
