#include "masterdata/ui/accounts/DolgBankForm.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/files/Globalis.h"
#include "core/lists/ListaSor.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "core/ui/Gomb.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TDolgBankForm::TDolgBankForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dolgozóhoz rendelt bankszámlaszámok"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Essz = new QLineEdit(this);
    Essz->setReadOnly(true);
    Enev = new QLineEdit(this);
    Enev->setReadOnly(true);
    Label1 = new QLabel(QStringLiteral("Bankszámla száma          Érvényesség kezd/vége Fix "
                                       "összeg Százalékos DEV"),
                        this);
    Label1->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Töröl", this);
    FelGomb = Gomb("&Fel", this);
    Legomb = Gomb("&Le", this);
    BezarasGomb = Gomb("Bezárás", this);
    DBlapForm = new TDBlapForm(this);

    auto* fej = new QHBoxLayout;
    fej->addWidget(new QLabel(QStringLiteral("SSz."), this));
    fej->addWidget(Essz);
    fej->addWidget(new QLabel(QStringLiteral("Név"), this));
    fej->addWidget(Enev, 1);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb, FelGomb, Legomb})
        gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(fej);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addLayout(gombok);
    resize(720, 360);

    Lista->installEventFilter(this);
    lbx::SajatEnterJelzes(Lista);  // Enter opens the account
    connect(Lista, &QListWidget::currentRowChanged, this, [this](int sor) {
        if (sor >= 0) listapoz = sor;
    });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ModositGombClick(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(FelGomb, &QPushButton::clicked, this, [this] { FelGombClick(); });
    connect(Legomb, &QPushButton::clicked, this, [this] { LegombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
}

void TDolgBankForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    FelGomb->setVisible(DRrek.ssz != 0);
    Legomb->setVisible(DRrek.ssz != 0);
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

bool TDolgBankForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress) {
        int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ModositGombClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TDolgBankForm::ListaBetoltes() {
    Essz->setText(QString::number(DRrek.ssz));
    Enev->setText(qs(DolgozoNeve()));
    const int poz = listapoz;
    Lista->clear();
    sorok_ = DBlistaSorok();
    for (const DBsor& s : sorok_) Lista->addItem(qs(s.sor));
    listapoz = KijelolendoSor(poz, Lista->count());
    Lista->setCurrentRow(listapoz);
}

int TDolgBankForm::kijeloltRekord() const {
    QListWidgetItem* i = Lista->currentItem();
    return i && i->isSelected() ? ListaAzonosito(ss(i->text())) : -1;
}

void TDolgBankForm::HozzaadGombClick() {
    DBujSzamla();
    DBlapForm->pozicio = -1;
    DBlapForm->exec();
    ListaBetoltes();
}

void TDolgBankForm::ModositGombClick() {
    int rek = kijeloltRekord();
    if (rek < 0) {
        ui().message("Először válassza ki, melyik tételt!");
        return;
    }
    for (const DBsor& s : sorok_)
        if (ListaAzonosito(s.sor) == rek) {
            DBlapForm->pozicio = DBmegnyitas(s);
            if (DBlapForm->pozicio >= 0) DBlapForm->exec();
            break;
        }
    ListaBetoltes();
}

void TDolgBankForm::TorlesGombClick() {
    int rek = kijeloltRekord();
    if (rek < 0) {
        ui().message("Először válassza ki, melyik tételt!");
        return;
    }
    for (const DBsor& s : sorok_)
        if (ListaAzonosito(s.sor) == rek) {
            DBtorles(s);
            break;
        }
    ListaBetoltes();
}

void TDolgBankForm::csere(bool fel) {
    int sor = Lista->currentRow();
    int rek = kijeloltRekord();
    if (rek < 0 || (fel && sor <= 0) || (!fel && sor >= Lista->count() - 1)) return;
    int valasztott = -1;
    for (std::size_t i = 0; i < sorok_.size(); ++i)
        if (ListaAzonosito(sorok_[i].sor) == rek) valasztott = static_cast<int>(i);
    int uj = DBcsere(sorok_, valasztott, fel);
    if (uj < 0) {
        listapoz = sor;
        ListaBetoltes();
        return;
    }
    // The moved line follows its record: one line on when it passed one of
    // the employee's own records, the same line when it passed another's.
    listapoz = sor;
    for (int i = 0; i < Lista->count(); ++i)
        if (ListaAzonosito(ss(Lista->item(i)->text())) == uj) listapoz = i;
    ListaBetoltes();
}

void TDolgBankForm::FelGombClick() { csere(true); }
void TDolgBankForm::LegombClick() { csere(false); }

void TDolgBankForm::BezarasGombClick() { reject(); }

void TDolgBankForm::done(int r) {
    if (!DBbezarhato()) return;
    QDialog::done(r);
}
