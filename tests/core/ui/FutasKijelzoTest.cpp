// A run's progress on screen: the lines of a run's list end as the run left
// them, and its changes are painted by the event loop at a bounded rate, not
// once for every change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTest>

#include "core/ui/CsikUi.h"
#include "core/ui/FutasKijelzo.h"
#include "platform/Alaphelyzet.h"

using namespace lbx;

namespace {

// Counts the paints of the list's lines.
struct Festesek : QObject {
    int db = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++db;
        return false;
    }
};

struct Lista {
    QListWidget l;
    Festesek festesek;
    explicit Lista(int sorok) {
        for (int i = 0; i < sorok; ++i) l.addItem(QStringLiteral("%1 sor").arg(i, 5));
        l.resize(400, 300);
        l.show();
        l.viewport()->installEventFilter(&festesek);
        QApplication::processEvents();
        festesek.db = 0;
        mindenAlaphelyzet();
    }
};

}  // namespace

TEST(FutasKijelzo, ARunLeavesItsTextsAndCurrentLineAndPaintsAtABoundedRate) {
    Lista a(3000);
    QElapsedTimer ora;
    ora.start();
    {
        FutasLista futas(&a.l);
        EXPECT_TRUE(a.l.uniformItemSizes());
        for (int i = 0; i < 3000; i += 2) {
            futas.sor(i, QStringLiteral("%1 Előkészítés").arg(i, 5));
            futas.sor(i, QStringLiteral("%1 PDF").arg(i, 5));
        }
        futas.sor(3000, QStringLiteral("nincs ilyen sor"));
        EXPECT_EQ(a.l.count(), 3000);
    }
    const qint64 ms = ora.elapsed();
    // At most one paint a period, and the first at once.
    EXPECT_LE(a.festesek.db, 2 + ms / FUTAS_FRISSITES_MS) << ms << " ms";
    EXPECT_FALSE(a.l.uniformItemSizes());
    EXPECT_EQ(a.l.currentRow(), 2998);
    for (int i : {0, 1, 1500, 2998, 2999})
        EXPECT_EQ(a.l.item(i)->text(),
                  i % 2 ? QStringLiteral("%1 sor").arg(i, 5) : QStringLiteral("%1 PDF").arg(i, 5))
            << i;
}

TEST(FutasKijelzo, AChangeReachesTheScreenWithTheEventLoopOrWithTheNextPeriod) {
    Lista a(10);
    FutasLista futas(&a.l);
    futas.sor(1, QStringLiteral("első"));  // the first change of a run is painted at once
    EXPECT_EQ(a.festesek.db, 1);
    EXPECT_EQ(a.l.item(1)->text(), QStringLiteral("első"));
    futas.sor(2, QStringLiteral("második"));  // within the period: not yet
    EXPECT_EQ(a.festesek.db, 1);
    // An event loop runs (a question of the run, or the run is over).
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.festesek.db == 2; }, 1000));
    EXPECT_EQ(a.l.item(2)->text(), QStringLiteral("második"));
    EXPECT_EQ(a.l.currentRow(), 2);

    futas.sor(3, QStringLiteral("harmadik"));
    const int eddig = a.festesek.db;
    QTest::qSleep(FUTAS_FRISSITES_MS + 10);  // the run goes on without the loop
    futas.sor(4, QStringLiteral("negyedik"));
    EXPECT_EQ(a.festesek.db, eddig + 1);
    EXPECT_EQ(a.l.item(3)->text(), QStringLiteral("harmadik"));
    EXPECT_EQ(a.l.currentRow(), 4);
}

// A form's own bar holds the form's buttons from the run's first start to
// its last finish, a task inside the run included; a button the form had
// off stays off, and the focus comes back to where it was.
TEST(FutasKijelzo, ARunOnTheFormsBarHoldsItsButtonsForItsLength) {
    QWidget ablak;
    auto* inditas = new QPushButton(QStringLiteral("Indítás"), &ablak);
    auto* bezaras = new QPushButton(QStringLiteral("Bezárás"), &ablak);
    auto* tiltott = new QPushButton(QStringLiteral("Másik"), &ablak);
    auto* csik = new QProgressBar(&ablak);
    auto* l = new QVBoxLayout(&ablak);
    for (QWidget* w : {static_cast<QWidget*>(inditas), static_cast<QWidget*>(bezaras),
                       static_cast<QWidget*>(tiltott), static_cast<QWidget*>(csik)})
        l->addWidget(w);
    tiltott->setEnabled(false);
    ablak.show();
    QApplication::setActiveWindow(&ablak);
    inditas->setFocus();
    QApplication::processEvents();
    {
        CsikUi port(csik);
        ui().progressStart("", 2);
        EXPECT_FALSE(inditas->isEnabled());
        EXPECT_FALSE(bezaras->isEnabled());
        ui().progressStart("másolás", 1);  // a task inside the run
        ui().progressFinish();
        EXPECT_FALSE(inditas->isEnabled());
        ui().progressStep(1);
        ui().progressFinish();
        EXPECT_TRUE(inditas->isEnabled());
        EXPECT_TRUE(bezaras->isEnabled());
        EXPECT_FALSE(tiltott->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), inditas);
        ui().progressStart("", 1);  // the same port's next run
        EXPECT_FALSE(inditas->isEnabled());
    }
    EXPECT_TRUE(inditas->isEnabled());
}
