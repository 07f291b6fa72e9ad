// The type-ahead keys of a plain list: letters search; an Alt+letter presses
// the enabled button whose caption names it, once, and never searches, also
// when no enabled button names it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/ListaKeresoBillentyu.h"

namespace {

struct AltBetusLista : QDialog {
    QListWidget* lista = new QListWidget(this);
    QPushButton* hozzaad = lbx::Gomb("&Hozzáad", this);
    QPushButton* kivalaszt = lbx::Gomb("&Kiválaszt", this);
    lbx::TipusKereses kereso;
    int hozzaadva = 0, kivalasztva = 0;
    AltBetusLista() {
        lista->addItems({"Hegedűs Anna", "Kovács Péter", "Tóth Eszter"});
        auto* l = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{lista, hozzaad, kivalaszt})
            l->addWidget(w);
        kivalaszt->setEnabled(false);
        connect(hozzaad, &QPushButton::clicked, this, [this] { ++hozzaadva; });
        connect(kivalaszt, &QPushButton::clicked, this, [this] { ++kivalasztva; });
        lista->installEventFilter(this);
    }
    // the form's list keys: what the search leaves is the list's own
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != lista || e->type() != QEvent::KeyPress) return false;
        int ugras = -1;
        const lbx::KeresoBillentyu b =
            lbx::ListaKeresoBillentyu(lista, kereso, static_cast<QKeyEvent*>(e), ugras);
        return b == lbx::KeresoBillentyu::Karakter || b == lbx::KeresoBillentyu::Kereses;
    }
};

}  // namespace

TEST(ListaKeresoBillentyu, AltLetterPressesTheButtonItNamesOnceAndNeverSearches) {
    AltBetusLista d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.lista->setFocus();
    QTest::keyClick(d.lista, Qt::Key_H, Qt::AltModifier);
    QTest::qWait(300);  // the button's pressed look passes
    EXPECT_EQ(d.hozzaadva, 1);
    EXPECT_FALSE(d.kereso.aktiv());
    // a disabled button is not pressed, and its letter does not search either
    QTest::keyClick(d.lista, Qt::Key_K, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(d.kivalasztva, 0);
    EXPECT_FALSE(d.kereso.aktiv());
    // a plain letter searches
    QTest::keyClick(d.lista, Qt::Key_K);
    EXPECT_TRUE(d.kereso.aktiv());
    EXPECT_EQ(d.lista->currentRow(), 1);
}
