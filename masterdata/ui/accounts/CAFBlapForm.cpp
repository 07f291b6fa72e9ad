#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/ExtListBox.h"
#include "core/ui/Parbeszedek.h"
#include "masterdata/ui/accounts/CafSzamlaForm.h"
#include "masterdata/ui/accounts/SzamlaMezok.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TCAFBlapForm::TCAFBlapForm(QWidget* parent) : TLapForm(parent) {
    setWindowTitle(QStringLiteral("Cafeteria bankszámla beállítása"));
    RendbenGomb = RogzitesGomb;
    RendbenGomb->setText(QStringLiteral("&Rendben"));
    EKod = new QLineEdit(Mezok);
    CBtipus = new QComboBox(Mezok);
    for (const char* t : CAF_TIPUSOK) CBtipus->addItem(QString::fromUtf8(t));
    Eszla = maszkosMezo(Mezok, SZAMLA_MASZK);
    EIBAN = maszkosMezo(Mezok, IBAN_MASZK);
    Ebnev = new QLineEdit(Mezok);
    Ebnev->setMaxLength(40);
    EKezd = maszkosMezo(Mezok, DATUM_MASZK);
    EVege = maszkosMezo(Mezok, DATUM_MASZK);

    auto* urlap = new QFormLayout(Mezok);
    urlap->addRow(QStringLiteral("Jogcímkód"), EKod);
    urlap->addRow(QStringLiteral("Számla típus"), CBtipus);
    urlap->addRow(QStringLiteral("Bankszámla"), Eszla);
    urlap->addRow(QStringLiteral("IBAN"), EIBAN);
    urlap->addRow(QStringLiteral("Bank neve"), Ebnev);
    urlap->addRow(QStringLiteral("Haszn.kezd."), EKezd);
    urlap->addRow(QStringLiteral("Vége"), EVege);

    EKod->installEventFilter(this);
    kilepeskor(EKod, [this] { EKodExit(); });
}

bool TCAFBlapForm::eventFilter(QObject* o, QEvent* e) {
    if (o == EKod && e->type() == QEvent::KeyRelease) EKodKeyUp(static_cast<QKeyEvent*>(e)->key());
    return TLapForm::eventFilter(o, e);
}

CAFBlapAdatok TCAFBlapForm::adatok() const {
    CAFBlapAdatok a;
    a.kod = mezoSzoveg(EKod);
    a.tipus = CBtipus->currentIndex();
    a.szla = mezoSzoveg(Eszla);
    a.iban = mezoSzoveg(EIBAN);
    a.bnev = mezoSzoveg(Ebnev);
    a.kezd = mezoSzoveg(EKezd);
    a.vege = mezoSzoveg(EVege);
    return a;
}

void TCAFBlapForm::Betoltes() {
    CAFBlapAdatok a = CAFBlapBetoltes(CAFBrek);
    mezoBeallitas(EKod, a.kod);
    CBtipus->setCurrentIndex(a.tipus >= 0 && a.tipus < CBtipus->count() ? a.tipus : -1);
    mezoBeallitas(Eszla, a.szla);
    mezoBeallitas(EIBAN, a.iban);
    mezoBeallitas(Ebnev, a.bnev);
    mezoBeallitas(EKezd, a.kezd);
    mezoBeallitas(EVege, a.vege);
    EKod->setFocus(Qt::OtherFocusReason);
}

void TCAFBlapForm::EKodExit() {
    CBtipus->setCurrentIndex(CAFkodTipus(mezoSzoveg(EKod), CBtipus->currentIndex()));
}

void TCAFBlapForm::EKodKeyUp(int key) {
    if (key != Qt::Key_F1) return;
    std::vector<std::string> sorok = CAFkodValasztoSorok();
    if (sorok.empty()) return;
    TValasztoForm& v = ValasztoForm();
    v.Lista->clear();
    for (const std::string& s : sorok) v.Lista->addItem(qs(s));
    v.exec();
    if (v.ok) mezoBeallitas(EKod, CAFvalasztottKod(v.valasz));
}

void TCAFBlapForm::RogzitesGombClick() {
    CAFBrogzites(adatok(), pozicio);
    valtozott = true;
    accept();
}
