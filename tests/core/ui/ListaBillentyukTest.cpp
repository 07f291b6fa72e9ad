// The keys of the lists, typed through the window system: an arrow chooses
// a line that is only outlined (a list that has just got the focus, a list
// of one line) before it moves on; Space ticks the line of a check list,
// also one whose form has a type-ahead search, where it starts no search.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include "core/ui/ListaKeresoBillentyu.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// A dialog with a field before its list (the focus comes into the list as
// Tab brings it) and the list keys a searching form gives its list.
struct ListasAblak : QDialog {
    QLineEdit* mezo = new QLineEdit(this);
    QListWidget* lista = new QListWidget(this);
    TipusKereses kereso;
    explicit ListasAblak(const QStringList& sorok, bool jelolo = false) {
        auto* l = new QVBoxLayout(this);
        l->addWidget(mezo);
        l->addWidget(lista);
        for (const QString& s : sorok) {
            auto* i = new QListWidgetItem(s, lista);
            if (!jelolo) continue;
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Unchecked);
        }
        lista->installEventFilter(this);
        show();
        QApplication::setActiveWindow(this);
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        mezo->setFocus();
        ablakBillentyu(mezo, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), lista);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != lista || e->type() != QEvent::KeyPress) return false;
        int ugras = -1;
        const KeresoBillentyu b =
            ListaKeresoBillentyu(lista, kereso, static_cast<QKeyEvent*>(e), ugras);
        return b == KeresoBillentyu::Karakter || b == KeresoBillentyu::Kereses;
    }
    int valasztott() const {
        return lista->currentItem() && lista->currentItem()->isSelected() ? lista->currentRow()
                                                                          : -1;
    }
};

TEST(ListaBillentyuk, AnArrowChoosesTheOutlinedLineFirst) {
    struct Eset {
        QStringList sorok;
        Qt::Key billentyu;
        std::vector<int> valasztas;  // the chosen line after each press
    };
    const QStringList harom{"Hegedűs Anna", "Kovács Péter", "Tóth Eszter"};
    for (const Eset& e :
         {Eset{{"Kiss Béla"}, Qt::Key_Down, {0, 0}}, Eset{{"Kiss Béla"}, Qt::Key_Up, {0, 0}},
          Eset{harom, Qt::Key_Down, {0, 1, 2, 2}}, Eset{harom, Qt::Key_Up, {0, 0}}}) {
        ListasAblak a(e.sorok);
        ASSERT_EQ(a.lista->currentRow(), 0) << "the focus outlines the first line";
        ASSERT_EQ(a.valasztott(), -1);
        for (int v : e.valasztas) {
            ablakBillentyu(a.lista, e.billentyu);
            EXPECT_EQ(a.valasztott(), v) << e.sorok.size() << " lines";
        }
    }
    // An outlined line further down is chosen where it stands.
    ListasAblak a(harom);
    a.lista->selectionModel()->setCurrentIndex(a.lista->model()->index(2, 0),
                                               QItemSelectionModel::NoUpdate);
    ablakBillentyu(a.lista, Qt::Key_Up);
    EXPECT_EQ(a.valasztott(), 2);
}

TEST(ListaBillentyuk, SpaceTicksTheLineOfACheckListAndSearchesInAPlainOne) {
    ListasAblak jelolo({"Hegedűs Anna", "Kovács Péter"}, true);
    ablakBillentyu(jelolo.lista, Qt::Key_Down);
    ablakBillentyu(jelolo.lista, Qt::Key_Space);
    EXPECT_EQ(jelolo.lista->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(jelolo.kereso.aktiv());
    ablakBillentyu(jelolo.lista, Qt::Key_Space);
    EXPECT_EQ(jelolo.lista->item(0)->checkState(), Qt::Unchecked);
    // in the middle of a search too: the search does not take the blank
    ablakBillentyu(jelolo.lista, Qt::Key_K);
    ASSERT_TRUE(jelolo.kereso.aktiv());
    ablakBillentyu(jelolo.lista, Qt::Key_Space);
    EXPECT_EQ(jelolo.lista->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(jelolo.kereso.szoveg, "k");

    ListasAblak sima({"Kiss Anna", "Kiss Béla"});
    for (Qt::Key k : {Qt::Key_K, Qt::Key_I, Qt::Key_S, Qt::Key_S, Qt::Key_Space})
        ablakBillentyu(sima.lista, k);
    EXPECT_EQ(sima.kereso.szoveg, "kiss ");
}

}  // namespace
}  // namespace lbx::test
