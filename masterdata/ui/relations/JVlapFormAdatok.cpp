// The relationship sheet's values: loading, taking them back, the kind and
// list rules and the save.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/people/Nevek.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/MezoVezerlok.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/relations/JVlap.h"
#include "masterdata/ui/relations/JVlapForm.h"
#include "platform/ui/QtUi.h"
#include "shell/startup/Programadatok.h"

using namespace lbx;

namespace {

// Blanks the date before disabling the field. Mentes reads the date fields without asking whether
// they are enabled, so a date left behind would be saved with a kind that has none.
void datum(QLineEdit* e, bool be) {
    if (!be) mezoBeallitas(e, URES_DATUM);
    e->setEnabled(be);
}

}  // namespace

void TJVlapForm::showEvent(QShowEvent* e) {
    // Copied before the base class handles the event, so that it holds the record as opened;
    // jvLapRogzites receives it at saving. A spontaneous event, such as restoring a minimised
    // window, must not replace the copy in the middle of editing.
    if (!e->spontaneous()) megnyitott_ = JVrek;
    TLapForm::showEvent(e);
}

// Fills the controls from JVrek in a fixed order. The flag betoltes is up meanwhile, so the
// signals do not make a new code. The kind rules run after the dates and sums are in, because they
// blank what the kind does not allow, and each dependent group is set after the list that enables
// it.
void TJVlapForm::Betoltes() {
    setWindowTitle(JVrek.ssz != 0 ? qs("Jogviszony adatlapja (" + DolgozoNeve() + ")")
                                  : QStringLiteral("Jogviszony adatlapja"));
    tavdijEllenorzes();
    // Forgets the code made for the record shown before, so that it is not compared with the code
    // of this one.
    generaltKod_.clear();
    betoltes = true;
    indexBeallitas(CBjelleg, JVrek.jelleg);
    mezoBeallitas(Eazon, JVrek.fkod.get());
    mezoBeallitas(EBelep, JVrek.belep.get());
    mezoBeallitas(EKilep, JVrek.kilep.get());
    mezoBeallitas(EJVkezd, JVrek.JVkezd.get());
    mezoBeallitas(EJVvege, JVrek.JVvege.get());
    EMszMod->setCurrentText(qs(Levag(JVrek.mszmod.get())));
    CBaktiv->setChecked(JVrek.aktiv);
    CBkulf_biz->setChecked(JVrek.kulf_biz == 1);
    CBtobbesJV->setChecked(JVrek.tobbesJV == 1);
    CBbanktilt->setChecked(JVrek.banktilt);
    Etavdij->setText(tizedesSzoveg(JVrek.tavdij));
    EEvesSzoc->setText(tizedesSzoveg(JVrek.EvesSzoc));
    EJarFizASZ->setText(qs(Levag(JVrek.JarFizASZ.get())));
    EJarFizNev->setText(qs(Levag(JVrek.JarFizNev.get())));
    indexBeallitas(CBSZJA25kedv, JVrek.SZJA25kedv);
    ESZJA25osszeg->setText(tizedesSzoveg(JVrek.SZJA25osszeg));
    mezoBeallitas(ESZJA25kezd, JVrek.SZJA25kezd.get());
    mezoBeallitas(ESZJA25vege, JVrek.SZJA25vege.get());
    indexBeallitas(CBSZJA30kedv, JVrek.SZJA30kedv);
    ESZJA30osszeg->setText(tizedesSzoveg(JVrek.SZJA30osszeg));
    mezoBeallitas(ESZJA30kezd, JVrek.SZJA30kezd.get());
    mezoBeallitas(ESZJA30vege, JVrek.SZJA30vege.get());
    indexBeallitas(CBcsalkedv, JVrek.csalkedv);
    indexBeallitas(CBelsohazasfajta, JVrek.EHfajta);
    Eelsohazasosszeg->setText(tizedesSzoveg(JVrek.EHosszeg));
    EEHtarsNev->setText(qs(Levag(JVrek.EHtarsNev.get())));
    EEHtarsAzon->setText(qs(Levag(JVrek.EHtarsazon.get())));
    mezoBeallitas(EEHervKezd, JVrek.EHkezd.get());
    mezoBeallitas(EEHervVege, JVrek.EHvege.get());
    indexBeallitas(CBszemKedvTip, JVrek.SzemKedvTip);
    indexBeallitas(CBTVhataly, JVrek.TVhataly);
    indexBeallitas(CBJVtipus, JVrek.JVtipus);
    // Setting an index that is already current emits no signal, so the colour is set here
    // directly.
    cimkeSzin(LJVtipus, CBJVtipus->currentIndex() == 0);
    CBjellegChange();
    indexBeallitas(CBEKHOs, JVrek.EKHOs);
    indexBeallitas(CBEKHOhatar, JVrek.EKHOhatar);
    // Called directly for the same reason. It has to come before the next two lines, which tick
    // their boxes only if this call has enabled them.
    CBEKHOsChange();
    CBhivsportolo->setChecked(CBhivsportolo->isEnabled() && JVrek.Hivsportolo == 1);
    CBEKHOnemSportolo->setChecked(CBEKHOnemSportolo->isEnabled() && JVrek.EKHOnemSportolo == 1);
    indexBeallitas(CBnincsMinTBJalap, JVrek.NincsMinTBJalap);
    CBnincsMinTBJalap->setToolTip(CBnincsMinTBJalap->currentText());
    cimkeSzin(LnincsMinTBJalap, CBnincsMinTBJalap->currentIndex() == 1);
    if (CONFIGrek.covidkutaskedv < 1) {
        // With the setting below 1 the list shows no item at all; Mentes turns this -1 into 0.
        CBCOVIDkutasKedv->setCurrentIndex(-1);
        CBCOVIDkutasKedv->setEnabled(false);
    } else {
        indexBeallitas(CBCOVIDkutasKedv, JVrek.COVIDkutasKedv);
        CBCOVIDkutasKedv->setEnabled(true);
    }
    indexBeallitas(CBCOVIDkedvKezd, JVrek.COVIDkedvKezd);
    indexBeallitas(CBCOVIDkedvVege, JVrek.COVIDkedvVege);
    // Needs the allowance list in its final state, both its index and whether it is enabled, to
    // decide about the two month lists.
    CBCOVIDkutasKedvChange();
    CBnemKedvNyugd->setChecked(JVrek.nemkedvnyugd);
    CBatalanyAdozo->setChecked(JVrek.atalanyadozo == 1);
    // The rule already ran within CBjellegChange, but the line above has put the stored tick back,
    // so it has to be applied again for kinds that exclude it.
    AtalanyadoBeallitas();
    betoltes = false;
    // The pension status is checked only for a record with an employee, using the code as it
    // stands in the field after the kind rules.
    if (JVrek.ssz != 0) nyugdijStatuszFigyelmeztetes(mezoSzoveg(Eazon));
    RogzGombEngedelyezes();
    CBjelleg->setFocus();
}

// Writes the controls into the global JVrek and nowhere else; storing is up to the caller. It does
// no checking, so RogzitesGombClick calls it only after the typed values have passed.
void TJVlapForm::Mentes() {
    JVrek.jelleg = CBjelleg->currentIndex();
    JVrek.fkod.set(mezoSzoveg(Eazon));
    JVrek.belep.set(mezoSzoveg(EBelep));
    JVrek.kilep.set(mezoSzoveg(EKilep));
    JVrek.JVkezd.set(mezoSzoveg(EJVkezd));
    JVrek.JVvege.set(mezoSzoveg(EJVvege));
    // Stored padded to 60 characters; Betoltes trims the padding off again before showing the
    // text.
    JVrek.mszmod.set(JobbraTolt(ss(EMszMod->currentText()), 60));
    JVrek.aktiv = CBaktiv->isChecked();
    JVrek.kulf_biz = CBkulf_biz->isChecked() ? 1 : 0;
    JVrek.tobbesJV = CBtobbesJV->isChecked() ? 1 : 0;
    JVrek.banktilt = CBbanktilt->isChecked();
    JVrek.atalanyadozo = CBatalanyAdozo->isChecked() ? 1 : 0;
    JVrek.nemkedvnyugd = CBnemKedvNyugd->isChecked();
    JVrek.tavdij = mezoErtek(Etavdij);
    JVrek.EvesSzoc = mezoErtek(EEvesSzoc);
    JVrek.JarFizASZ.set(Levag(ss(EJarFizASZ->text())));
    JVrek.JarFizNev.set(Levag(ss(EJarFizNev->text())));
    JVrek.SZJA25kedv = CBSZJA25kedv->currentIndex();
    JVrek.SZJA25osszeg = mezoErtek(ESZJA25osszeg);
    JVrek.SZJA25kezd.set(mezoSzoveg(ESZJA25kezd));
    JVrek.SZJA25vege.set(mezoSzoveg(ESZJA25vege));
    JVrek.SZJA30kedv = CBSZJA30kedv->currentIndex();
    JVrek.SZJA30osszeg = mezoErtek(ESZJA30osszeg);
    JVrek.SZJA30kezd.set(mezoSzoveg(ESZJA30kezd));
    JVrek.SZJA30vege.set(mezoSzoveg(ESZJA30vege));
    JVrek.csalkedv = CBcsalkedv->currentIndex();
    JVrek.EHfajta = CBelsohazasfajta->currentIndex();
    JVrek.EHosszeg = mezoErtek(Eelsohazasosszeg);
    JVrek.EHtarsNev.set(Levag(ss(EEHtarsNev->text())));
    JVrek.EHtarsazon.set(Levag(ss(EEHtarsAzon->text())));
    JVrek.EHkezd.set(mezoSzoveg(EEHervKezd));
    JVrek.EHvege.set(mezoSzoveg(EEHervVege));
    JVrek.SzemKedvTip = CBszemKedvTip->currentIndex();
    JVrek.TVhataly = CBTVhataly->currentIndex();
    JVrek.JVtipus = CBJVtipus->currentIndex();
    JVrek.EKHOs = CBEKHOs->currentIndex();
    JVrek.EKHOhatar = CBEKHOhatar->currentIndex();
    // CBEKHOsChange disables these two boxes without removing the tick, so a disabled box has to
    // count as unticked here.
    JVrek.Hivsportolo = CBhivsportolo->isEnabled() && CBhivsportolo->isChecked() ? 1 : 0;
    JVrek.EKHOnemSportolo =
        CBEKHOnemSportolo->isEnabled() && CBEKHOnemSportolo->isChecked() ? 1 : 0;
    JVrek.NincsMinTBJalap = CBnincsMinTBJalap->currentIndex();
    // A list without a selected item has index -1, which is stored as 0; index 2 is stored as 2.
    JVrek.COVIDkutasKedv =
        CBCOVIDkutasKedv->currentIndex() < 0 ? 0 : CBCOVIDkutasKedv->currentIndex();
    JVrek.COVIDkedvKezd = CBCOVIDkedvKezd->currentIndex() < 0 ? 0 : CBCOVIDkedvKezd->currentIndex();
    JVrek.COVIDkedvVege = CBCOVIDkedvVege->currentIndex() < 0 ? 0 : CBCOVIDkedvVege->currentIndex();
}

// Applies the rules of the chosen kind to the whole sheet. Where a value must not remain, it is
// reset first and the control disabled after, because Mentes also saves most disabled controls.
// Etavdij and the two EJarFiz fields are only disabled and keep their content. It runs both on
// loading and when the user changes the kind.
void TJVlapForm::CBjellegChange() {
    const JellegSzabaly s = jellegSzabaly(CBjelleg->currentIndex());
    for (QLineEdit* e : {EBelep, EKilep, EJVkezd, EJVvege}) datum(e, s.datumok);
    if (!s.datumok) EMszMod->setCurrentText(QString());
    EMszMod->setEnabled(s.datumok);
    // Only some kinds bring a code of their own; for the others the field keeps what it has.
    if (s.kod) mezoBeallitas(Eazon, *s.kod);
    CBkulf_biz->setEnabled(s.kulfBiz);
    if (!s.ekhos) CBEKHOs->setCurrentIndex(0);
    CBEKHOs->setEnabled(s.ekhos);
    Etavdij->setEnabled(s.tavdij);
    if (!s.evesSzoc) EEvesSzoc->setText(QStringLiteral("0"));
    EEvesSzoc->setEnabled(s.evesSzoc);
    // The reset value is item 2 here, not 0 as with CBEKHOs, so reordering CSALKEDV_LISTA would
    // change what gets stored.
    if (!s.csalkedv) CBcsalkedv->setCurrentIndex(2);
    CBcsalkedv->setEnabled(s.csalkedv);
    if (!s.tobbesJV) CBtobbesJV->setChecked(false);
    CBtobbesJV->setEnabled(s.tobbesJV);
    const int j = CBjelleg->currentIndex();
    if (j != 50 && j != 51)  // letting of real estate leaves these as they were
        for (QWidget* w : std::initializer_list<QWidget*>{CBJVtipus, CBelsohazasfajta, CBSZJA25kedv,
                                                          CBSZJA30kedv, CBnincsMinTBJalap,
                                                          CBszemKedvTip, CBTVhataly})
            w->setEnabled(s.listak);
    // A kind that does not let the user decide is always active, so the box is ticked before it is
    // locked.
    if (!s.aktiv) CBaktiv->setChecked(true);
    CBaktiv->setEnabled(s.aktiv);
    EJarFizASZ->setEnabled(s.jarFiz);
    EJarFizNev->setEnabled(s.jarFiz);
    // The detail fields follow the enabled state of their own list and not the rule itself. These
    // loops must therefore stay after the one that sets the lists; for kinds 50 and 51 the details
    // keep their earlier state along with the lists.
    for (QWidget* w : {static_cast<QWidget*>(ESZJA25osszeg), static_cast<QWidget*>(ESZJA25kezd),
                       static_cast<QWidget*>(ESZJA25vege)})
        w->setEnabled(CBSZJA25kedv->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(ESZJA30osszeg), static_cast<QWidget*>(ESZJA30kezd),
                       static_cast<QWidget*>(ESZJA30vege)})
        w->setEnabled(CBSZJA30kedv->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(Eelsohazasosszeg), static_cast<QWidget*>(EEHtarsNev),
                       static_cast<QWidget*>(EEHtarsAzon), static_cast<QWidget*>(EEHervKezd),
                       static_cast<QWidget*>(EEHervVege)})
        w->setEnabled(CBelsohazasfajta->isEnabled());
    CBnemKedvNyugd->setEnabled(s.nemKedvNyugd);
    CBjelleg->setToolTip(CBjelleg->currentText());
    AtalanyadoBeallitas();
    RogzGombEngedelyezes();
}

// Removes the tick when the kind does not allow it. The message depends on the stored record: a
// tick set on the sheet but not yet in JVrek goes without a word.
void TJVlapForm::AtalanyadoBeallitas() {
    const bool be = jellegSzabaly(CBjelleg->currentIndex()).atalanyado;
    CBatalanyAdozo->setEnabled(be);
    if (be) return;
    if (JVrek.atalanyadozo == 1) ui().message("Törlöm az átalányadózó jelzést. Ellenőrizze!");
    CBatalanyAdozo->setChecked(false);
}

void TJVlapForm::CBEKHOsChange() {
    // Index 1 is the one that opens the dependent controls. Leaving it sets the limit back to item
    // 0, while the two boxes keep their ticks and are ignored at saving.
    const bool ekho = CBEKHOs->currentIndex() == 1;
    for (QWidget* w :
         std::initializer_list<QWidget*>{CBEKHOhatar, CBhivsportolo, CBEKHOnemSportolo})
        w->setEnabled(ekho);
    if (!ekho) CBEKHOhatar->setCurrentIndex(0);
}

// Runs on the user's choice alone. Qt sends activated even if the same item is picked again, so
// choosing item 1 a second time replaces a sum or date typed by hand with the defaults from
// SZJA25Igen.
void TJVlapForm::CBSZJA25kedvChange() {
    if (CBSZJA25kedv->currentIndex() == 1) {
        const Kedvezmeny k = SZJA25Igen();
        ESZJA25osszeg->setText(tizedesSzoveg(k.osszeg));
        mezoBeallitas(ESZJA25kezd, k.kezd);
        mezoBeallitas(ESZJA25vege, k.vege);
    } else {
        ESZJA25osszeg->setText(QStringLiteral("0"));
        mezoBeallitas(ESZJA25kezd, URES_DATUM);
        mezoBeallitas(ESZJA25vege, URES_DATUM);
    }
}

// Works like CBSZJA25kedvChange, with the defaults taken from SZJA30Igen.
void TJVlapForm::CBSZJA30kedvChange() {
    if (CBSZJA30kedv->currentIndex() == 1) {
        const Kedvezmeny k = SZJA30Igen();
        ESZJA30osszeg->setText(tizedesSzoveg(k.osszeg));
        mezoBeallitas(ESZJA30kezd, k.kezd);
        mezoBeallitas(ESZJA30vege, k.vege);
    } else {
        ESZJA30osszeg->setText(QStringLiteral("0"));
        mezoBeallitas(ESZJA30kezd, URES_DATUM);
        mezoBeallitas(ESZJA30vege, URES_DATUM);
    }
}

void TJVlapForm::CBelsohazasfajtaChange() {
    // Item 0 sets the sum to 0, items 1 and 2 to 33335. A sum typed before is overwritten; the
    // spouse's data and the dates stay.
    Eelsohazasosszeg->setText(CBelsohazasfajta->currentIndex() == 0 ? QStringLiteral("0")
                                                                    : QStringLiteral("33335"));
}

void TJVlapForm::CBCOVIDkutasKedvChange() {
    // The months can be chosen only with item 2 of an enabled list. When switched off they keep
    // their index, and Mentes still stores it.
    const bool be = CBCOVIDkutasKedv->isEnabled() && CBCOVIDkutasKedv->currentIndex() == 2;
    CBCOVIDkedvKezd->setEnabled(be);
    CBCOVIDkedvVege->setEnabled(be);
}

void TJVlapForm::EazonEnter() {
    mezoBeallitas(Eazon, EazonBelepes(mezoSzoveg(Eazon), CBjelleg->currentIndex(),
                                      mezoSzoveg(EBelep), pozicio));
}

// Offers the present code, the last one the sheet made, the kind and the entry date to the rule,
// and shows the code it returns. The field is written only if the code differs, so unchanged text
// is not set again.
void TJVlapForm::kodKovetes() {
    const std::string kod = FoglKodKovetes(mezoSzoveg(Eazon), generaltKod_,
                                           CBjelleg->currentIndex(), mezoSzoveg(EBelep), pozicio);
    if (kod != mezoSzoveg(Eazon)) mezoBeallitas(Eazon, kod);
    // Needed even when the code stays the same: a new kind alone can change the answer, and no
    // textChanged comes then.
    RogzGombEngedelyezes();
}

void TJVlapForm::RogzGombEngedelyezes() {
    // Compares the stored kind with the chosen one, so JVrek.jelleg has to keep its old value
    // until the record is really saved.
    RogzitesGomb->setEnabled(
        RogzGombEng(mezoSzoveg(Eazon), JVrek.jelleg, CBjelleg->currentIndex()));
}

// Saves in two stages. The typed values are checked first, with JVrek untouched; then the new
// record is put together and handed to jvLapRogzites, which may still refuse it. Both kinds of
// refusal keep the sheet open and lead the focus to the field concerned, if one is named.
void TJVlapForm::RogzitesGombClick() {
    JVlapAdatok a;
    a.jelleg = CBjelleg->currentIndex();
    a.ekhos = CBEKHOs->currentIndex();
    a.fkod = mezoSzoveg(Eazon);
    a.nincsMinTBJalap = CBnincsMinTBJalap->currentIndex();
    a.jvTipusEngedelyezve = CBJVtipus->isEnabled();
    a.jvTipus = CBJVtipus->currentIndex();
    using B = JVlapAdatok;
    // Ties each typed value to its control. The same table serves to read the controls into a and
    // to find the control to focus after an error, so a new checked field needs its pair here.
    const MezoVezerlo<B> mezok[] = {
        {&B::belep, EBelep},           {&B::kilep, EKilep},           {&B::mszmod, EMszMod},
        {&B::jvKezd, EJVkezd},         {&B::jvVege, EJVvege},         {&B::tavdij, Etavdij},
        {&B::jarFizASZ, EJarFizASZ},   {&B::jarFizNev, EJarFizNev},   {&B::szja25kezd, ESZJA25kezd},
        {&B::szja25vege, ESZJA25vege}, {&B::szja30kezd, ESZJA30kezd}, {&B::szja30vege, ESZJA30vege},
        {&B::ehTarsNev, EEHtarsNev},   {&B::ehTarsAzon, EEHtarsAzon}, {&B::ehKezd, EEHervKezd},
        {&B::ehVege, EEHervVege},
    };
    const std::vector<JVlapBevittMezo> kihagyva = vezerlokbol(a, mezok);
    if (const JVlapBevittMezo hibas = JVlapBevitelEllenorzes(a, kihagyva)) {
        mezoFokusz(mezok, hibas);
        return;
    }
    // Mentes can write only to JVrek, so the old record is set aside, the new one copied out and
    // the old one put back. With kind 3 stored and 5 chosen, uj.jelleg is 5 while JVrek.jelleg is
    // 3 again when jvLapRogzites starts. A refused save thus leaves JVrek without the sheet's
    // values.
    const JVtype regi = JVrek;
    Mentes();
    const JVtype uj = JVrek;
    JVrek = regi;
    JVlapMezo hibas = JVlapMezo::nincs;
    const JVlapMentes m = jvLapRogzites(pozicio, megnyitott_, a, uj, &hibas);
    if (m == JVlapMentes::maradt) {
        // Stays null when no field is named, and the focus then remains where it was.
        QWidget* f = nullptr;
        switch (hibas) {
            case JVlapMezo::CBjelleg:
                f = CBjelleg;
                break;
            case JVlapMezo::CBEKHOs:
                f = CBEKHOs;
                break;
            case JVlapMezo::Etavdij:
                f = Etavdij;
                break;
            case JVlapMezo::CBnincsMinTBJalap:
                f = CBnincsMinTBJalap;
                break;
            case JVlapMezo::CBJVtipus:
                f = CBJVtipus;
                break;
            case JVlapMezo::nincs:
                break;
        }
        if (f) f->setFocus();
        return;
    }
    // Set before accept closes the sheet, so that the flag is already up when exec returns.
    valtozott = true;
    accept();
}
