#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "platform/ui/QtUi.h"
#include "tests/support/ui/Modal.h"
#include "tests/support/ui/SzovegIlleszkedes.h"

using namespace lbx;
using lbx::test::ablakKattintas;

// A modal box of the Qt port is really shown and answered (offscreen).
TEST(QtUi, QuestionBoxIsModalAndCarriesTheProgramTitle) {
    QtUi port;
    QString title;
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->button(QMessageBox::Yes)->click();
        }
    });
    QObject teszt;  // the guard ends with the test
    QTimer::singleShot(3000, &teszt, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    EXPECT_TRUE(port.ask("Biztosan ezt szeretné?"));
    EXPECT_EQ(title, QStringLiteral("Lonbrix"));
}

// Enter answers a question with its default: "Nem" for ask, "Igen" for a
// question that goes on with what the operator asked (askYes); Esc answers
// "Nem" to both. The keys go to the box through the window system.
TEST(QtUi, EnterGivesTheQuestionsDefaultAndEscAnswersNem) {
    QtUi port;
    struct Eset {
        bool igenAlap;
        Qt::Key billentyu;
        bool valasz;
    };
    for (const Eset& e : {Eset{false, Qt::Key_Return, false}, Eset{true, Qt::Key_Return, true},
                          Eset{false, Qt::Key_Escape, false}, Eset{true, Qt::Key_Escape, false}}) {
        bool latott = false;
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                latott = true;
                QTest::keyClick(box, e.billentyu);
            }
        });
        QObject teszt;
        QTimer::singleShot(3000, &teszt, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        const bool v = e.igenAlap ? port.askYes("Létrehozzam?") : port.ask("Felülírjam?");
        EXPECT_TRUE(latott);
        EXPECT_EQ(v, e.valasz) << e.igenAlap << " " << e.billentyu;
    }
}

// The standard buttons speak Hungarian once Qt's translation is loaded.
TEST(QtUi, StandardButtonsAreHungarian) {
    ASSERT_TRUE(qtMagyarForditas());
    QMessageBox box(QMessageBox::Question, "Lonbrix", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Igen"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Nem"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QString::fromUtf8("Mégse"));
}

// The file dialog's types and dates read Hungarian: the default and the
// system locale are Hungarian and the folder type is translated.
TEST(QtUi, FileDialogTypesAndDatesAreHungarian) {
    ASSERT_TRUE(qtMagyarForditas());
    EXPECT_EQ(QLocale().language(), QLocale::Hungarian);
    EXPECT_EQ(QLocale::system().language(), QLocale::Hungarian);
    const QDate nap(2025, 12, 15);
    EXPECT_EQ(QLocale::system().toString(nap, QLocale::ShortFormat),
              QStringLiteral("2025. 12. 15."));
    EXPECT_TRUE(QLocale::system().toString(nap, QLocale::LongFormat).contains("december"));
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Mappa"));
    EXPECT_EQ(QString::asprintf("%.1f", 2.5), QStringLiteral("2.5"));  // numbers stay
}

namespace {

// The progress window on screen, or nullptr.
QWidget* lathatoCsik() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<QProgressBar*>({}, Qt::FindDirectChildrenOnly)) return w;
    return nullptr;
}

// A dialog of a run with its own button, shown modally; the button is
// clicked `varakozas` ms after the dialog opened, `kozben` runs just before.
bool sajatGombbal(QWidget* szulo, int varakozas, const std::function<void()>& kozben) {
    QDialog d(szulo);
    d.setWindowTitle(QStringLiteral("Igazolólap"));
    auto* gomb = new QPushButton(QStringLiteral("Rendben"), &d);
    gomb->setGeometry(10, 10, 100, 30);
    d.resize(200, 60);
    QObject::connect(gomb, &QPushButton::clicked, &d, &QDialog::accept);
    QTimer::singleShot(varakozas, &d, [&] {
        kozben();
        ablakKattintas(gomb);
    });
    QTimer::singleShot(varakozas + 3000, &d, &QDialog::reject);
    return d.exec() == QDialog::Accepted;
}

// Plays through the window system on the next question box: its Yes button;
// a box that does not take the click is answered No a little later.
void igenAKerdesre(int varakozas) {
    QTimer::singleShot(varakozas, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QTimer::singleShot(3000, box, [box] { box->button(QMessageBox::No)->click(); });
        ablakKattintas(box->button(QMessageBox::Yes));
    });
}

}  // namespace

// What a run opens while its progress window is up takes input: the window
// steps aside for the dialog, the question and the preview, comes back
// between them, and is gone when the run ends; a window opened inside the
// run names its task and hands the window back to the run when it ends.
TEST(QtUi, ProgressWindowGivesWayToTheDialogsOfItsRun) {
    QtUi port;
    QWidget fo;
    fo.resize(400, 300);
    fo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fo));
    QApplication::setActiveWindow(&fo);

    port.progressStart("Feldolgozás", 100);
    port.progressStep(10);
    bool csikNemLatszott = true;
    EXPECT_TRUE(sajatGombbal(&fo, CSIK_KESLELTETES_MS + 300,
                             [&] { csikNemLatszott = lathatoCsik() == nullptr; }));
    EXPECT_TRUE(csikNemLatszott) << "the progress window stood over the dialog";
    QTest::qWait(CSIK_KESLELTETES_MS + 100);
    port.progressStep(20);
    ASSERT_NE(lathatoCsik(), nullptr) << "the progress window came back after the dialog";

    igenAKerdesre(CSIK_KESLELTETES_MS + 300);
    EXPECT_TRUE(port.ask("Folytassam?"));

    // a copy inside the run: its task on the window, then the run's own again
    port.progressStart("/adat/MINTA/2025/DOLGADAT.DTA", 100);
    port.progressStep(50);
    ASSERT_NE(lathatoCsik(), nullptr);
    EXPECT_TRUE(lathatoCsik()->findChild<QLabel*>()->text().contains("DOLGADAT.DTA"));
    port.progressFinish();
    ASSERT_NE(lathatoCsik(), nullptr);
    EXPECT_EQ(lathatoCsik()->findChild<QLabel*>()->text(), QString::fromUtf8("Feldolgozás"));
    EXPECT_EQ(lathatoCsik()->findChild<QProgressBar*>()->value(), 20);

    // the preview at the end
    EXPECT_TRUE(sajatGombbal(&fo, CSIK_KESLELTETES_MS + 300, [] {}));
    port.progressFinish();
    QTest::qWait(CSIK_KESLELTETES_MS + 100);
    EXPECT_EQ(lathatoCsik(), nullptr);
    port.progressFinish();  // one finish too many closes nothing else
    EXPECT_EQ(lathatoCsik(), nullptr);
}

// A run that asks first and ends at once shows no window at all.
TEST(QtUi, ShortRunThatAsksFirstShowsNoProgressWindow) {
    QtUi port;
    QWidget fo;
    fo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fo));
    port.progressStart("Feldolgozás", 100);
    bool lathato = true;
    QTimer::singleShot(CSIK_KESLELTETES_MS + 300, [&] { lathato = lathatoCsik() != nullptr; });
    igenAKerdesre(CSIK_KESLELTETES_MS + 350);
    EXPECT_TRUE(port.ask("Biztosan indíthatom?"));
    EXPECT_FALSE(lathato);
    port.progressFinish();
    EXPECT_EQ(lathatoCsik(), nullptr);
}

// The file dialog (the PDF save dialog of the preview among others) shows
// its texts whole: each file's size, type and date and each column header
// fit their columns, and the labels and buttons theirs.
TEST(QtUi, FileDialogShowsItsColumnsWhole) {
    ASSERT_TRUE(qtMagyarForditas());
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    ASSERT_TRUE(QDir(mappa.path()).mkdir(QStringLiteral("EXPORT")));
    for (const char* nev : {"Berjegyzek_2025_03.pdf", "Kilepo_igazolas_Kiss_Anna.pdf"}) {
        QFile f(mappa.filePath(QString::fromUtf8(nev)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(123456, 'x'));
    }
    QtUi port;
    std::vector<std::string> levagott;
    bool latott = false;
    int korok = 0;
    QTimer figyelo;
    figyelo.setInterval(20);
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        auto* fa = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        // the folder is read in the background: measure once it is listed
        if (++korok < 200 && (!fa || fa->model()->rowCount(fa->rootIndex()) < 3)) return;
        QApplication::processEvents();
        levagott = test::levagottSzovegek(d);
        latott = true;
        d->reject();
    });
    figyelo.start();
    QTimer::singleShot(10000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    EXPECT_FALSE(port.chooseFile("PDF mentése", ss(mappa.filePath(QStringLiteral("lista.pdf"))),
                                 "PDF (*.pdf)", true));
    ASSERT_TRUE(latott);
    std::string lista;
    for (const std::string& h : levagott) lista += "\n  " + h;
    EXPECT_TRUE(levagott.empty()) << "texts cut:" << lista;
}
