#include "masterdata/ui/relations/TFlapForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QShowEvent>

#include "core/legal/Kodszovegek.h"
#include "core/lists/ListaSor.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "core/ui/Felbukkano.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/relations/JVlista.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TTFlapForm::TTFlapForm(QWidget* parent) : TLapForm(parent) {
    setWindowTitle(QStringLiteral("Többes foglalkoztató adatlapja"));
    Eadoszam = maszkosMezo(Mezok, "99999999-9-99");
    Eadoazon = maszkosMezo(Mezok, "9999999999");
    Enev = szovegMezo(Mezok, 40);
    EIRSZ = szovegMezo(Mezok, 4);
    Evaros = szovegMezo(Mezok, 25);
    Eutca = szovegMezo(Mezok, 25);
    CBjell = listaMezo(Mezok, KOZTERULET_JELLEGEK.data(), 177);
    Ehazsz = szovegMezo(Mezok, 8);
    Eepul = szovegMezo(Mezok, 8);
    ELH = szovegMezo(Mezok, 8);
    Eem = szovegMezo(Mezok, 8);
    Eajto = szovegMezo(Mezok, 8);
    EKezd = maszkosMezo(Mezok, "9999.99.99");
    EVege = maszkosMezo(Mezok, "9999.99.99");
    RBlakohely = new QRadioButton(QStringLiteral("Lakóhely"), Mezok);
    RBszekhely = new QRadioButton(QStringLiteral("Székhely"), Mezok);
    auto* f = new QFormLayout(Mezok);
    f->addRow(QStringLiteral("Adószám"), Eadoszam);
    f->addRow(QStringLiteral("Adóazonosító"), Eadoazon);
    f->addRow(QStringLiteral("Adózó / Cég neve"), Enev);
    f->addRow(RBlakohely, RBszekhely);
    f->addRow(QStringLiteral("Ir.szám"), EIRSZ);
    f->addRow(QStringLiteral("Város"), Evaros);
    f->addRow(QStringLiteral("Cím"), Eutca);
    f->addRow(QStringLiteral("Jellege"), CBjell);
    f->addRow(QStringLiteral("Házszám"), Ehazsz);
    f->addRow(QStringLiteral("Épület"), Eepul);
    f->addRow(QStringLiteral("Lépcsőház"), ELH);
    f->addRow(QStringLiteral("Emelet"), Eem);
    f->addRow(QStringLiteral("Ajtó"), Eajto);
    f->addRow(QStringLiteral("Érvényesség kezdete"), EKezd);
    f->addRow(QStringLiteral("Érvényesség vége"), EVege);
    Enev->installEventFilter(this);
}

bool TTFlapForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Enev && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        EnevKeyDown();
        return true;
    }
    return TLapForm::eventFilter(o, e);
}

void TTFlapForm::EnevKeyDown() {
    if (dolgozo == 0) return;
    TFelbukkano f(this);
    f.Fejsor->setText(QStringLiteral(
        "SSz. Foglalkoztató neve             Adószám         Érv.kezd.  Érv.vége   /"));
    for (const auto& s : tfAdatbazisSorok()) f.ListBox1->addItem(qs(s.first));
    f.exec();
    if (f.ok && TFmasolasAdatbazisbol(f.eredmeny, dolgozo, jogviszony)) Betoltes();
}

void TTFlapForm::Betoltes() {
    mezoBeallitas(Eadoszam, TFrek.adoszam.get());
    mezoBeallitas(Eadoazon, TFrek.adoazon.get());
    Enev->setText(qs(Levag(TFrek.nev.get())));
    EIRSZ->setText(qs(TFrek.IRSZ.get()));
    Evaros->setText(qs(Levag(TFrek.varos.get())));
    Eutca->setText(qs(Levag(TFrek.utca.get())));
    CBjell->setCurrentIndex(TFrek.jell >= 0 && TFrek.jell < 177 ? TFrek.jell : 0);
    Ehazsz->setText(qs(Levag(TFrek.hazsz.get())));
    Eepul->setText(qs(Levag(TFrek.epul.get())));
    ELH->setText(qs(Levag(TFrek.LH.get())));
    Eem->setText(qs(Levag(TFrek.em.get())));
    Eajto->setText(qs(Levag(TFrek.ajto.get())));
    mezoBeallitas(EKezd, TFrek.Kezd.get());
    mezoBeallitas(EVege, TFrek.Vege.get());
    (TFrek.lakohely == 1 ? RBlakohely : RBszekhely)->setChecked(true);
}

void TTFlapForm::Mentes() {
    TFrek.adoszam.set(mezoSzoveg(Eadoszam));
    TFrek.adoazon.set(mezoSzoveg(Eadoazon));
    TFrek.nev.set(Levag(ss(Enev->text())));
    TFrek.IRSZ.set(ss(EIRSZ->text()));
    TFrek.varos.set(Levag(ss(Evaros->text())));
    TFrek.utca.set(Levag(ss(Eutca->text())));
    TFrek.jell = CBjell->currentIndex();
    TFrek.hazsz.set(Levag(ss(Ehazsz->text())));
    TFrek.epul.set(Levag(ss(Eepul->text())));
    TFrek.LH.set(Levag(ss(ELH->text())));
    TFrek.em.set(Levag(ss(Eem->text())));
    TFrek.ajto.set(Levag(ss(Eajto->text())));
    TFrek.Kezd.set(mezoSzoveg(EKezd));
    TFrek.Vege.set(mezoSzoveg(EVege));
    TFrek.lakohely = RBlakohely->isChecked() ? 1 : 0;
}

void TTFlapForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) megnyitott_ = TFrek;
    TLapForm::showEvent(e);
}

bool TTFlapForm::Tarolas() { return TFrogzites(pozicio, megnyitott_, dolgozo, jogviszony); }
