#include "masterdata/ui/accounts/CafSzamlaForm.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/lists/ListaSor.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TCafSzamlaForm::TCafSzamlaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Cafeteria számlák kezelése"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Essz = new QLineEdit(this);
    Essz->setReadOnly(true);
    Enev = new QLineEdit(this);
    Enev->setReadOnly(true);
    Fejsor = new QLabel(QStringLiteral("Jogcím   Bankszámlaszám                     Számla "
                                       "típusa   Érvényesség időtartam"),
                        this);
    Fejsor->setFont(fix);
    Lista = new TExtListBox(this);
    Lista->setFont(fix);
    Lista->setFontItem(fix);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Töröl", this);
    BezarasGomb = Gomb("&Bezárás", this);
    CAFBlapForm = new TCAFBlapForm(this);

    auto* fej = new QHBoxLayout;
    fej->addWidget(new QLabel(QStringLiteral("SSz."), this));
    fej->addWidget(Essz);
    fej->addWidget(new QLabel(QStringLiteral("Dolgozó neve"), this));
    fej->addWidget(Enev, 1);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb}) gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(fej);
    fo->addWidget(Fejsor);
    fo->addWidget(Lista, 1);
    fo->addLayout(gombok);
    resize(760, 360);

    connect(Lista, &QListWidget::currentRowChanged, this, [this](int sor) {
        if (sor >= 0) listapoz = sor;
    });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ModositGombClick(); });
    connect(Lista, &TExtListBox::EnterUres, this, [this] { ModositGombClick(); });
    connect(Lista, &TExtListBox::EscUres, this, [this] { BezarasGombClick(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
}

void TCafSzamlaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Essz->setText(QString::number(DRrek.ssz));
    Enev->setText(qs(Levag(DolgozoNeve())));
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TCafSzamlaForm::ListaBetoltes() {
    if (!megnyitva) {
        CAFmunkaMasolatKeszites();
        megnyitva = true;
    }
    const int poz = listapoz;
    Lista->clear();
    for (const std::string& s : CAFlistaBetoltes()) Lista->addItem(qs(s));
    listapoz = KijelolendoSor(poz, Lista->count());
    Lista->setCurrentRow(listapoz);
}

int TCafSzamlaForm::kijeloltRekord() const {
    int sor = Lista->Kijelolt();
    return sor < 0 ? -1 : ListaAzonosito(Lista->Sor(sor));
}

void TCafSzamlaForm::HozzaadGombClick() {
    CAFBnullazas();
    CAFBlapForm->pozicio = -1;
    CAFBlapForm->exec();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TCafSzamlaForm::ModositGombClick() {
    int rek = kijeloltRekord();
    if (rek < 0) {
        ui().message("Először válassza ki, melyik tételt!");
        return;
    }
    CAFBlapForm->pozicio = rek;
    if (CAFolvasas(rek)) CAFBlapForm->exec();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TCafSzamlaForm::TorlesGombClick() {
    int rek = kijeloltRekord();
    if (rek < 0) {
        ui().message("Először jelölje ki a listában, melyiket töröljük!");
        return;
    }
    if (CAFtorles(rek)) ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TCafSzamlaForm::BezarasGombClick() { reject(); }

void TCafSzamlaForm::done(int r) {
    if (megnyitva) {
        Lista->clear();
        for (int i = 0; i < 6; ++i) Lista->addItem(QString());
        Lista->addItem(qs(CAF_MENTES_FOLYAMATBAN));
        Lista->repaint();
        try {
            CAFvisszairas();
        } catch (const IOError& e) {
            // The year's file is as it was and the work copy keeps the changes.
            ui().message(e.what());
            ListaBetoltes();
            return;
        }
        megnyitva = false;
    }
    QDialog::done(r);
}
