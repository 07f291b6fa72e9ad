// The employee sheet's Betoltes and Mentes: DRrek to the controls and back,
// with the padding, mask and list rules of the stored fields.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/DolgozoLap.h"
#include "masterdata/ui/employees/DRlapForm.h"
#include "core/ui/MezoVezerlok.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

namespace {

template <std::size_t N>
void be(QLineEdit* e, const Szoveg<N>& t) {
    e->setText(qs(Levag(t.get())));
}
template <std::size_t N>
void beMaszk(QLineEdit* e, const Szoveg<N>& t) {
    e->setText(qs(t.get()));
}
template <std::size_t N>
void ki(Szoveg<N>& t, const QLineEdit* e) {
    t.set(Levag(mezoSzoveg(e)));
}
template <std::size_t N>
void kiTolt(Szoveg<N>& t, const QLineEdit* e) {
    t.set(JobbraTolt(ss(e->text()), static_cast<int>(N)));
}
template <std::size_t N>
void kiTolt(Szoveg<N>& t, const QComboBox* c) {
    t.set(JobbraTolt(ss(c->currentText()), static_cast<int>(N)));
}
template <std::size_t N>
void kiMaszk(Szoveg<N>& t, const QLineEdit* e) {
    t.set(mezoSzoveg(e));
}

struct CimMezok {
    Szoveg<4>& irsz;
    Szoveg<25>&varos, &utca;
    Integer& jell;
    Szoveg<8>&hazsz, &epul, &lh, &em, &ajto;
};

CimMezok mezok(DRtype& r, int melyik) {
    if (melyik == 0)
        return {r.all_irsz, r.all_varos, r.all_utca, r.all_jell, r.all_hazsz,
                r.all_epul, r.all_lh,    r.all_em,   r.all_ajto};
    if (melyik == 1)
        return {r.th_irsz, r.th_varos, r.th_utca, r.th_jell, r.th_hazsz,
                r.th_epul, r.th_lh,    r.th_em,   r.th_ajto};
    return {r.lev_irsz, r.lev_varos, r.lev_utca, r.lev_jell, r.lev_hazsz,
            r.lev_epul, r.lev_lh,    r.lev_em,   r.lev_ajto};
}

}  // namespace

void TDRlapForm::Betoltes() {
    betoltes_ = true;
    betoltott_ = DRrek;
    DRtype& r = DRrek;
    Essz->setText(QString::number(r.ssz));
    be(EEazon, r.Eazon);
    be(EVagyonigsz, r.Vagyonigsz);
    Etitulus1->setEditText(qs(Levag(r.titulus1.get())));
    Etitulus2->setEditText(qs(Levag(r.titulus2.get())));
    be(Evez_nev1, r.vez_nev1), be(Eker_nev1, r.ker_nev1);
    be(Evez_nev2, r.vez_nev2), be(Eker_nev2, r.ker_nev2);
    be(Evez_nev3, r.vez_nev3), be(Eker_nev3, r.ker_nev3);
    be(Eavez_nev, r.avez_nev), be(Eaker_nev, r.aker_nev);
    CBneme->setCurrentIndex(r.neme);
    be(ESzulorszag, r.Szulorszag);
    be(Eszulhely, r.szulhely);
    beMaszk(Eszulido, r.szulido);
    beMaszk(Eadoazon, r.adoazon);
    beMaszk(Etajszam, r.tajszam);
    be(EEUadoazon, r.EUadoazon);
    beMaszk(Eadoszam, r.adoszam);
    CBny_fajta->setCurrentIndex(r.ny_fajta);
    CBny_fajta->setToolTip(CBny_fajta->currentText());
    beMaszk(Etorzs_sz, r.torzs_sz);
    be(Ecsalgazd, r.csalgazd), be(Ereg_szam, r.reg_szam);
    be(Eostermsz, r.ostermsz), be(Eostokmssz, r.ostokmssz);
    beMaszk(Eostokmkezd, r.ostokmkezd), beMaszk(Eostokmvege, r.ostokmvege);
    CBkulfoldi->setChecked(r.kulfoldi != 0);
    be(Ekulf_all, r.kulf_all);
    int orszag = -1;
    const QString allamp = qs(r.allamp.get());
    for (int i = 0; i < Eallamp->count() && orszag < 0; ++i)
        if (!allamp.isEmpty() && Eallamp->itemText(i).left(2) == allamp.left(2)) orszag = i;
    if (orszag >= 0)
        Eallamp->setCurrentIndex(orszag);
    else
        Eallamp->setEditText(allamp);
    beMaszk(Etul_adosz, r.tul_adosz);
    be(Eszigszam, r.szigszam);
    CBszigfajta->setCurrentIndex(r.szigfajta);
    be(Eokt_azon, r.okt_azon);
    int melyik = 0;
    for (Cim* c : {&all, &th, &lev}) {
        CimMezok m = mezok(r, melyik++);
        beMaszk(c->irsz, m.irsz);
        be(c->varos, m.varos), be(c->utca, m.utca);
        c->jell->setCurrentIndex(m.jell);
        be(c->hazsz, m.hazsz), be(c->epul, m.epul), be(c->lh, m.lh), be(c->em, m.em);
        be(c->ajto, m.ajto);
    }
    be(Etelefon, r.telefon), be(Emobil, r.mobil);
    Ebetegszaz->setText(tizedesSzoveg(r.betegszaz));
    Etappenzszaz->setText(tizedesSzoveg(r.tappenzszaz));
    Ecsokkszaz->setText(tizedesSzoveg(r.csokkszaz));
    beMaszk(EorvFelulv, r.orvFelulv);
    CBisk_vegz->setCurrentIndex(r.isk_vegz);
    CSALSZABfile.assign(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
    szabKereses(r.ssz);
    EEmailcim->setText(qs(SZABrek.Emailcim.get()));
    betoltes_ = false;
}

bool TDRlapForm::Ellenorzes() {
    using B = DRlapBevitel;
    const MezoVezerlo<B> mezok[] = {
        {&B::Eazon, EEazon},
        {&B::Vagyonigsz, EVagyonigsz},
        {&B::titulus1, Etitulus1},
        {&B::titulus2, Etitulus2},
        {&B::vez_nev1, Evez_nev1},
        {&B::ker_nev1, Eker_nev1},
        {&B::vez_nev2, Evez_nev2},
        {&B::ker_nev2, Eker_nev2},
        {&B::vez_nev3, Evez_nev3},
        {&B::ker_nev3, Eker_nev3},
        {&B::avez_nev, Eavez_nev},
        {&B::aker_nev, Eaker_nev},
        {&B::Szulorszag, ESzulorszag},
        {&B::szulhely, Eszulhely},
        {&B::szulido, Eszulido},
        {&B::EUadoazon, EEUadoazon},
        {&B::csalgazd, Ecsalgazd},
        {&B::reg_szam, Ereg_szam},
        {&B::ostermsz, Eostermsz},
        {&B::ostokmssz, Eostokmssz},
        {&B::ostokmkezd, Eostokmkezd},
        {&B::ostokmvege, Eostokmvege},
        {&B::kulf_all, Ekulf_all},
        {&B::allamp, Eallamp},
        {&B::szigszam, Eszigszam},
        {&B::okt_azon, Eokt_azon},
        {&B::all_varos, all.varos},
        {&B::all_utca, all.utca},
        {&B::all_hazsz, all.hazsz},
        {&B::all_epul, all.epul},
        {&B::all_lh, all.lh},
        {&B::all_em, all.em},
        {&B::all_ajto, all.ajto},
        {&B::th_varos, th.varos},
        {&B::th_utca, th.utca},
        {&B::th_hazsz, th.hazsz},
        {&B::th_epul, th.epul},
        {&B::th_lh, th.lh},
        {&B::th_em, th.em},
        {&B::th_ajto, th.ajto},
        {&B::lev_varos, lev.varos},
        {&B::lev_utca, lev.utca},
        {&B::lev_hazsz, lev.hazsz},
        {&B::lev_epul, lev.epul},
        {&B::lev_lh, lev.lh},
        {&B::lev_em, lev.em},
        {&B::lev_ajto, lev.ajto},
        {&B::telefon, Etelefon},
        {&B::mobil, Emobil},
        {&B::orvFelulv, EorvFelulv},
        {&B::Emailcim, EEmailcim},
    };
    DRlapBevitel a;
    const std::vector<DRlapMezo> kihagyva = vezerlokbol(a, mezok);
    a.allamp = ss(Eallamp->currentText().left(2));
    const DRlapMezo hibas = DRlapEllenorzes(a, kihagyva);
    mezoFokusz(mezok, hibas);
    return hibas == nullptr;
}

void TDRlapForm::Mentes() {
    DRtype& r = DRrek;
    if (FejlesztoiKornyezet()) {
        long long ssz = 0;
        if (EgeszSzam(SzamBeolvas(ss(Essz->text())), ssz)) r.ssz = static_cast<Integer>(ssz);
    }
    ki(r.Eazon, EEazon);
    ki(r.Vagyonigsz, EVagyonigsz);
    kiTolt(r.titulus1, Etitulus1), kiTolt(r.titulus2, Etitulus2);
    kiTolt(r.vez_nev1, Evez_nev1), kiTolt(r.ker_nev1, Eker_nev1);
    kiTolt(r.vez_nev2, Evez_nev2), kiTolt(r.ker_nev2, Eker_nev2);
    kiTolt(r.vez_nev3, Evez_nev3), kiTolt(r.ker_nev3, Eker_nev3);
    kiTolt(r.avez_nev, Eavez_nev), kiTolt(r.aker_nev, Eaker_nev);
    r.neme = CBneme->currentIndex();
    ki(r.Szulorszag, ESzulorszag);
    kiTolt(r.szulhely, Eszulhely);
    kiMaszk(r.szulido, Eszulido);
    kiMaszk(r.adoazon, Eadoazon);
    kiMaszk(r.tajszam, Etajszam);
    ki(r.EUadoazon, EEUadoazon);
    kiMaszk(r.adoszam, Eadoszam);
    r.ny_fajta = CBny_fajta->currentIndex();
    kiMaszk(r.torzs_sz, Etorzs_sz);
    ki(r.csalgazd, Ecsalgazd), ki(r.reg_szam, Ereg_szam);
    ki(r.ostermsz, Eostermsz), ki(r.ostokmssz, Eostokmssz);
    kiMaszk(r.ostokmkezd, Eostokmkezd), kiMaszk(r.ostokmvege, Eostokmvege);
    r.kulfoldi = CBkulfoldi->isChecked() ? 1 : 0;
    ki(r.kulf_all, Ekulf_all);
    r.allamp.set(ss(Eallamp->currentText().left(2)));
    kiMaszk(r.tul_adosz, Etul_adosz);
    kiTolt(r.szigszam, Eszigszam);
    r.szigfajta = CBszigfajta->currentIndex();
    kiTolt(r.okt_azon, Eokt_azon);
    int melyik = 0;
    for (Cim* c : {&all, &th, &lev}) {
        CimMezok m = mezok(r, melyik++);
        kiMaszk(m.irsz, c->irsz);
        ki(m.varos, c->varos), ki(m.utca, c->utca);
        m.jell = c->jell->currentIndex();
        ki(m.hazsz, c->hazsz), ki(m.epul, c->epul), ki(m.lh, c->lh), ki(m.em, c->em);
        ki(m.ajto, c->ajto);
    }
    ki(r.telefon, Etelefon), ki(r.mobil, Emobil);
    r.betegszaz = mezoErtek(Ebetegszaz);
    r.tappenzszaz = mezoErtek(Etappenzszaz);
    r.csokkszaz = mezoErtek(Ecsokkszaz);
    kiMaszk(r.orvFelulv, EorvFelulv);
    r.isk_vegz = CBisk_vegz->currentIndex();
}
