#include "core/ui/Felbukkano.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

namespace {
const char* const KERESES_TIPP = "Kereséshez kezdje gépelni a szót";
}

TFelbukkano::TFelbukkano(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Kérem válasszon az alábbi lehetőségek közül"));
    Fejsor = new QLabel(this);
    ListBox1 = new QListWidget(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    KivalasztGomb = lbx::Gomb("&Kiválaszt", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    Label2->hide();

    auto* cimkek = new QHBoxLayout;
    cimkek->addWidget(Label1);
    cimkek->addStretch();
    cimkek->addWidget(Label2);
    cimkek->addWidget(Label3);
    auto* gombok = new QHBoxLayout;
    gombok->setSpacing(16);
    gombok->addStretch();
    gombok->addWidget(KivalasztGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(24, 12, 24, 12);
    fo->addWidget(Fejsor);
    fo->addWidget(ListBox1, 1);
    fo->addLayout(cimkek);
    fo->addLayout(gombok);

    lbx::SajatEnterJelzes(ListBox1);
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this] { fpozicio = ListBox1->currentRow(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { KivalasztGombClick(); });
    connect(KivalasztGomb, &QPushButton::clicked, this, [this] { KivalasztGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

std::vector<std::string> TFelbukkano::sorok() const {
    std::vector<std::string> s;
    for (int i = 0; i < ListBox1->count(); ++i) s.push_back(lbx::ss(ListBox1->item(i)->text()));
    return s;
}

void TFelbukkano::keresesTorles() {
    kereses_.torles();
    Label2->hide();
    Label3->setText(QString::fromUtf8(KERESES_TIPP));
}

void TFelbukkano::KivalasztGombClick() {
    int sor = ListBox1->currentRow();
    if (sor < 0 || !ListBox1->item(sor)->isSelected()) {
        lbx::ui().message("Először jelöld ki, melyiket!");
        return;
    }
    fpozicio = hanyadik = sor;
    eredmeny = lbx::utf8Substr(lbx::ss(ListBox1->item(sor)->text()), 0, 255);
    ok = true;
    accept();
}

void TFelbukkano::MegseGombClick() {
    ok = false;
    reject();
}

void TFelbukkano::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Fejsor->adjustSize();
    int szeles = Fejsor->sizeHint().width();
    ListBox1->setFixedWidth(szeles);
    setFixedWidth(szeles + 48);
    int n = ListBox1->count();
    ListBox1->setCurrentRow(fpozicio >= 0 && fpozicio < n ? fpozicio : (n > 0 ? 0 : -1));
    Label1->setText(QStringLiteral("Listaelemek száma: %1").arg(n));
    ok = false;
    eredmeny.clear();
    keresesTorles();
    ListBox1->setFocus(Qt::OtherFocusReason);
}

bool TFelbukkano::eventFilter(QObject* obj, QEvent* event) {
    if (obj != ListBox1) return QDialog::eventFilter(obj, event);
    if (event->type() == QEvent::KeyRelease) {
        if (kereses_.aktiv() && kereses_.talalat >= 0 && kereses_.talalat < ListBox1->count())
            ListBox1->setCurrentRow(kereses_.talalat);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (k->key() == Qt::Key_Escape) {
        if (kereses_.aktiv()) {
            keresesTorles();
        } else {
            ok = false;
            eredmeny.clear();
            reject();
        }
        return true;
    }
    if (enter && !kereses_.aktiv()) {
        KivalasztGombClick();
        return true;
    }
    std::string t = lbx::ss(k->text());
    // a key with Alt or Ctrl is a shortcut, never a character of the search
    if (!enter && (!lbx::Nyomtathato(t) || lbx::gyorsBillentyu(k))) return false;
    int i = enter ? lbx::FelbukkanoEnter(kereses_, sorok())
                  : lbx::FelbukkanoKarakter(kereses_, sorok(), t);
    if (i >= 0) {
        ListBox1->setCurrentRow(i);
        Label2->setText(lbx::qs("Keressük: " + kereses_.szoveg));
        Label2->show();
        Label3->setText(QStringLiteral("A keresésből ESC-pel léphet ki"));
    }
    return true;
}
