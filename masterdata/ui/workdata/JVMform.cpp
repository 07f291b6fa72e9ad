#include "masterdata/ui/workdata/JVMform.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "core/ui/Parbeszedek.h"
#include "masterdata/workdata/JVMlista.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

using namespace lbx;

namespace {
const char* const JVM_JELOLJE_KI = "Először jelölje ki a listában, melyiket!";
const char* const JVM_VALASSZA_KI = "Először válassza ki, melyiket!";
}  // namespace

TJVMform::TJVMform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogviszony munkavégzésre vonatkozó adatai"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Label1 = new QLabel(QString::fromUtf8(JVM_LISTA_FEJSOR), this);
    Label1->setFont(fix);
    Lista = new TExtListBox(this);
    Lista->setFont(fix);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Töröl", this);
    KivalasztGomb = Gomb("&Kiválaszt", this);
    BertablaGomb = Gomb("&Bértábla megnyitása", this);
    MasolasGomb = Gomb("&Lezárás, másolás", this);
    BezarasGomb = Gomb("Be&zárás", this);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb, KivalasztGomb, BertablaGomb,
                           MasolasGomb, BezarasGomb})
        gombok->addWidget(g);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addLayout(gombok);
    resize(980, 380);

    Lista->installEventFilter(this);
    connect(Lista, &QListWidget::itemClicked, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] {
        if (ModositGomb->isVisible())
            ModositGombClick();
        else
            KivalasztGombClick();
    });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(KivalasztGomb, &QPushButton::clicked, this, [this] { KivalasztGombClick(); });
    connect(BertablaGomb, &QPushButton::clicked, this, [this] { BertablaGombClick(); });
    connect(MasolasGomb, &QPushButton::clicked, this, [this] { MasolasGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TJVMform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    setWindowTitle(qs(jvmListaCim()));
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb}) g->setVisible(ok);
    KivalasztGomb->setVisible(!ok);
    BertablaGomb->setEnabled(false);
    ListaBetoltes();
}

bool TJVMform::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (ModositGomb->isVisible())
                ModositGombClick();
            else
                KivalasztGombClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TJVMform::ListaBetoltes() {
    Lista->clear();
    sorok_ = jvmListaSorok();
    for (const JVMsor& s : sorok_) Lista->addItem(qs(s.sor));
    if (lpoz == -1 && Lista->count() > 0) lpoz = 0;
    if (lpoz >= 0 && lpoz < Lista->count()) {
        Lista->setCurrentRow(lpoz);
        ListaClick();
    }
    Lista->setFocus();
}

void TJVMform::ListaClick() {
    const int i = Lista->Kijelolt();
    if (i < 0) return;
    lpoz = i;
    BertablaGomb->setEnabled(bertablaEngedelyezett());
}

long long TJVMform::kijelolt(const char* uzenet) {
    const int i = Lista->Kijelolt();
    if (i < 0 || i >= static_cast<int>(sorok_.size())) {
        ui().message(uzenet);
        return -1;
    }
    // The work data the line showed, where it stands now.
    const long long hely = jvmMegnyitas(sorok_[static_cast<std::size_t>(i)]);
    if (hely < 0) ListaBetoltes();
    return hely;
}

void TJVMform::HozzaadGombClick() {
    JVMujElokeszites();
    UrlapMegnyitas("TJVMlapForm", {{"pozicio", "-1"}});
    ListaBetoltes();
}

void TJVMform::ModositGombClick() {
    const long long k = kijelolt(JVM_VALASSZA_KI);
    if (k < 0) return;
    UrlapMegnyitas("TJVMlapForm", {{"pozicio", std::to_string(k)}});
    ListaBetoltes();
}

void TJVMform::TorlesGombClick() {
    const int i = Lista->Kijelolt();
    if (i < 0 || i >= static_cast<int>(sorok_.size())) {
        ui().message("Először jelölje ki, melyiket!");
        return;
    }
    if (JVMtorles(sorok_[static_cast<std::size_t>(i)]) != TorlesEredmeny::maradt) ListaBetoltes();
}

void TJVMform::KivalasztGombClick() {
    const long long k = kijelolt(JVM_VALASSZA_KI);
    if (k < 0) return;
    UrlapBeallitas("TJVMlapForm", {{"pozicio", std::to_string(k)}});
    ok = true;
    accept();
}

void TJVMform::BertablaGombClick() {
    const long long k = kijelolt(JVM_JELOLJE_KI);
    if (k < 0 || !bertablaElokeszites(k)) return;
    UrlapMegnyitas("TJRform", {{"ok", "1"}, {"melyiket", "2"}});
    Lista->setFocus();
}

void TJVMform::MasolasGombClick() {
    const long long k = kijelolt(JVM_JELOLJE_KI);
    if (k < 0) return;
    const JVMtype megnyitott = JVMrek;
    TDatumBeForm& d = DatumBeForm();
    d.setWindowTitle(QStringLiteral("Új kezdete"));
    d.Kiindulas = MaiDatum;
    const bool rendben = d.exec() == QDialog::Accepted;
    d.setWindowTitle(QStringLiteral("Dátum"));
    if (rendben && JVMlezarasMasolas(k, d.Datum().substr(0, 10), &megnyitott)) ListaBetoltes();
}
