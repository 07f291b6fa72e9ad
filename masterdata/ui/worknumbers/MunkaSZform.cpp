#include "masterdata/ui/worknumbers/MunkaSZform.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TMUSZlapForm::TMUSZlapForm(QWidget* parent) : TLapForm(parent) {
    setWindowTitle(QString::fromUtf8("Munkaszám adatai"));
    Ekod = szovegMezo(Mezok, 8);
    ENev = szovegMezo(Mezok, 40);
    EBank = maszkosMezo(Mezok, "99999999-99999999-99999999");
    auto* l = new QFormLayout(Mezok);
    l->addRow(QString::fromUtf8("Munkaszám"), Ekod);
    l->addRow(QString::fromUtf8("Megnevezés"), ENev);
    l->addRow(QString::fromUtf8("Bankszámla"), EBank);
}

void TMUSZlapForm::Betoltes() {
    megnyitott_ = MSZrek;
    const MSZlapAdatok a = MUSZrekFeltoltes(MSZrek);
    Ekod->setText(qs(a.kod));
    ENev->setText(qs(a.nev));
    mezoBeallitas(EBank, a.bank);
    Ekod->setFocus(Qt::OtherFocusReason);
    Ekod->selectAll();
}

bool TMUSZlapForm::Tarolas() {
    return MSZrogzites({Ekod->text().toStdString(), ENev->text().toStdString(), mezoSzoveg(EBank)},
                       megnyitott_, pozicio);
}

TMunkaSZform::TMunkaSZform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Munkaszámok kezelése"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* fejlec = new QLabel(
        QString::fromUtf8("Munkaszám Megnevezés                               Bankszámlaszám"),
        this);
    fejlec->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignRight);
    CBrendezett = new QCheckBox(QString::fromUtf8("Rendezett lista"), this);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Töröl", this);
    KivalasztGomb = lbx::AlapGomb("&Kiválaszt", this);
    BezarasGomb = Gomb("&Bezárás", this);
    Lap = new TMUSZlapForm(this);

    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb, KivalasztGomb})
        gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(fejlec);
    fo->addWidget(Lista, 1);
    auto* also = new QHBoxLayout;
    also->addWidget(CBrendezett);
    also->addStretch();
    also->addWidget(Label2);
    fo->addLayout(also);
    fo->addLayout(gombok);
    resize(760, 380);

    connect(Lista, &QListWidget::currentRowChanged, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ListaDblClick(); });
    connect(CBrendezett, &QCheckBox::toggled, this, [this] { ListaFeltoltes(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(KivalasztGomb, &QPushButton::clicked, this, [this] { KivalasztGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TMunkaSZform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    KivalasztGomb->setEnabled(!ok);
    const bool volt = CBrendezett->isChecked();
    CBrendezett->setChecked(true);
    if (volt) ListaFeltoltes();
}

void TMunkaSZform::ListaFeltoltes() {
    const QSignalBlocker blokk(Lista);
    Lista->clear();
    for (const std::string& s : MSZlistaBetoltes(CBrendezett->isChecked())) Lista->addItem(qs(s));
    if (pozicio_ > 0 && pozicio_ < Lista->count()) Lista->setCurrentRow(pozicio_);
    ListaClick();
}

void TMunkaSZform::ListaClick() {
    pozicio_ = Lista->currentRow();
    Label2->setText(qs(std::to_string(Lista->currentRow() + 1) + "/" +
                       std::to_string(Lista->count()) + " tétel"));
}

int TMunkaSZform::kijeloltRekord() const {
    QListWidgetItem* i = Lista->currentItem();
    return i && i->isSelected() ? ListaAzonosito(i->text().toStdString()) : -1;
}

void TMunkaSZform::ListaDblClick() {
    if (ok)
        ModositGombClick();
    else
        KivalasztGombClick();
}

void TMunkaSZform::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Lista->hasFocus()) {
        ListaDblClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TMunkaSZform::KivalasztGombClick() {
    if (kijeloltRekord() < 0) return;
    if (MSZmegnyitas(Lista->currentItem()->text().toStdString()) < 0) {
        ListaFeltoltes();
        return;
    }
    ok = true;
    accept();
}

void TMunkaSZform::HozzaadGombClick() {
    MSZnullazas();
    Lap->pozicio = -1;
    Lap->exec();
    ListaFeltoltes();
}

void TMunkaSZform::ModositGombClick() {
    if (kijeloltRekord() < 0) return;
    Lap->pozicio = MSZmegnyitas(Lista->currentItem()->text().toStdString());
    if (Lap->pozicio >= 0) Lap->exec();
    ListaFeltoltes();
}

void TMunkaSZform::TorlesGombClick() {
    const int rek = kijeloltRekord();
    if (rek < 0) {
        ui().message(MSZ_NINCS_KIJELOLVE);
        return;
    }
    if (MSZtorles(Lista->currentItem()->text().toStdString()) != TorlesEredmeny::maradt)
        ListaFeltoltes();
}
