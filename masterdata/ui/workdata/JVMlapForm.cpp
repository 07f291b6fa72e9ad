#include "masterdata/ui/workdata/JVMlapForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/people/Nevek.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "core/ui/MezoVezerlok.h"
#include "core/ui/SzamMezok.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/workdata/JVMlap.h"
#include "masterdata/workdata/Korkedvezmeny.h"
#include "platform/Codepage.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

using namespace lbx;

namespace {

template <std::size_t N>
QComboBox* tombLista(QWidget* szulo, const std::array<const char*, N>& t) {
    return listaMezo(szulo, t.data(), static_cast<int>(N));
}

void engedely(QWidget* w, bool be) { w->setEnabled(be); }

}  // namespace

TJVMlapForm::TJVMlapForm(QWidget* parent) : TLapForm(parent) {
    setWindowTitle(QStringLiteral("Jogviszony kiegészítő adatlapja"));
    EJVMssz = szovegMezo(Mezok, 6);
    EJVMssz->setReadOnly(true);
    EErvKezd = maszkosMezo(Mezok, "9999.99.99");
    EErvVege = maszkosMezo(Mezok, "9999.99.99");
    CBfmod = tombLista(Mezok, fmodLista);
    EFEOR = szovegMezo(Mezok, 8);
    EFEOR->setToolTip(QStringLiteral("F1 gombbal segítséget kérhet!"));
    EMKor = szovegMezo(Mezok, 70);
    CBkorkedv = new QComboBox(Mezok);
    for (const std::string& s : korkedvLista()) CBkorkedv->addItem(qs(s));
    CBvegzIgeny = tombLista(Mezok, vegzIgenyLista);
    Emhirsz = szovegMezo(Mezok, 4);
    Emhnev = szovegMezo(Mezok, 30);
    CBmido = tombLista(Mezok, midoLista);
    Emkeret = szovegMezo(Mezok, 6);
    Emkido = szovegMezo(Mezok, 4);
    CBmkszam = tombLista(Mezok, mkszamLista);
    Emkkezd = szovegMezo(Mezok, 4);
    ENapiOra = szamMezo(szovegMezo(Mezok, 8), {"Napi óra", SzamFajta::ora, 0, 24});
    EHora = szamMezo(szovegMezo(Mezok, 8), {"Heti óra", SzamFajta::ora, 0, 7 * 24});
    CBbermod = tombLista(Mezok, bermodLista);
    Ektsghely = szovegMezo(Mezok, 10);
    CBTamNFA = new QCheckBox(QStringLiteral("NFA tám."), Mezok);
    ETamKezd = maszkosMezo(Mezok, "9999.99.99");
    CBnemBizt08 = new QCheckBox(QStringLiteral("M08 lap kitöltésének tiltása"), Mezok);
    CBNincsMido08 = new QCheckBox(
        QStringLiteral("M08 lapon nincs munkaidő adat átadás (rész/teljes munkaidő adat)"), Mezok);
    CBNemBiztJelzes = new QCheckBox(QStringLiteral("Nem biztosított"), Mezok);
    for (QLineEdit** e : {&EGYEDkezd, &EGYEDvege, &EGYESkezd, &EGYESvege, &EFixKezd, &EFixVege})
        *e = maszkosMezo(Mezok, "9999.99.99");
    EAEVszaz = szamMezo(
        szovegMezo(Mezok, 8),
        {"Átalányadózó egyéni vállalkozó esetén a jöv. százaléka", SzamFajta::arany, 0, 100});
    EAEVszaz->setToolTip(QStringLiteral(
        "Ide azt írja be, hogy a bevételből hány százalék számít jövedelemnek, NE az elismert "
        "költséghányadot!"));
    EAEVktsg = szovegMezo(Mezok, 8);
    EAEVktsg->setToolTip(QStringLiteral("Ide írja be az elismert költséghányadot!"));
    LFEOR = new QLabel(QStringLiteral("FEOR"), Mezok);
    LAEVszaz = new QLabel(szamFelirat(EAEVszaz), Mezok);
    LAEVktsg =
        new QLabel(QStringLiteral("Átalányadózó egyéni vállalkozó esetén a költséghányad"), Mezok);

    auto* g = new QGridLayout(Mezok);
    int sor = 0;
    auto sorba = [&](QWidget* cimke, QWidget* w, QWidget* w2 = nullptr, QWidget* w3 = nullptr) {
        if (cimke) g->addWidget(cimke, sor, 0);
        g->addWidget(w, sor, 1);
        if (w2) g->addWidget(w2, sor, 2);
        if (w3) g->addWidget(w3, sor, 3);
        ++sor;
    };
    auto c = [&](const char* s) { return new QLabel(QString::fromUtf8(s), Mezok); };
    sorba(c("Kód"), EJVMssz);
    sorba(c("Érv.kezd / Érv.vége"), EErvKezd, EErvVege);
    sorba(c("Beosztás"), CBfmod);
    sorba(LFEOR, EFEOR, c("Munkakör"), EMKor);
    sorba(c("Korkedv."), CBkorkedv);
    sorba(c("Tevékenység végzéséhez szüks."), CBvegzIgeny);
    sorba(c("Munkah.irsz. / Munkahely neve"), Emhirsz, Emhnev);
    sorba(c("Munkaidő"), CBmido);
    // "Munkaidő keret <hours> óra / <months> hó, Számítás <how>" reads as one line.
    auto* keret = new QHBoxLayout;
    keret->setContentsMargins(0, 0, 0, 0);
    keret->addWidget(Emkeret);
    keret->addWidget(c("óra /"));
    keret->addWidget(Emkido);
    keret->addWidget(c("hó, Számítás"));
    keret->addWidget(CBmkszam, 1);
    g->addWidget(c("Munkaidő keret"), sor, 0);
    g->addLayout(keret, sor, 1, 1, 3);
    ++sor;
    sorba(c("Keret melyik hónaptól indul"), Emkkezd);
    sorba(c("Napi óra / Heti óra"), ENapiOra, EHora);
    sorba(c("Elszámolás módja"), CBbermod);
    sorba(c("Költséghely"), Ektsghely);
    sorba(CBTamNFA, c("Kezdete"), ETamKezd);
    sorba(CBnemBizt08, CBNincsMido08, CBNemBiztJelzes);
    sorba(c("GYED melletti munkavégzés"), EGYEDkezd, EGYEDvege);
    sorba(c("GYES melletti munkavégzés"), EGYESkezd, EGYESvege);
    sorba(c("Fix időtartamú megbízás"), EFixKezd, EFixVege);
    sorba(LAEVszaz, EAEVszaz);
    sorba(LAEVktsg, EAEVktsg);

    using CB = QComboBox;
    connect(CBbermod, qOverload<int>(&CB::currentIndexChanged), this, [this] {
        if (!betoltes) CBbermodChange();
    });
    connect(CBmido, qOverload<int>(&CB::activated), this, [this] { CBmidoChange(); });
    connect(CBnemBizt08, &QCheckBox::toggled, this, [this](bool be) {
        CBNincsMido08->setEnabled(!be);
        CBNemBiztJelzes->setEnabled(!be);
    });
    connect(EFEOR, &QLineEdit::textEdited, this, [this] {
        if (std::optional<int> b = feorBeosztas(ss(EFEOR->text()))) CBfmod->setCurrentIndex(*b);
    });
    connect(ENapiOra, &QLineEdit::textEdited, this, [this] {
        if (std::optional<std::string> h = ENapiOraChange(ss(ENapiOra->text())))
            EHora->setText(qs(*h));
    });
    connect(EAEVszaz, &QLineEdit::textEdited, this,
            [this] { EAEVktsg->setText(qs(kiegeszitoSzazalek(ss(EAEVszaz->text())))); });
    connect(EAEVktsg, &QLineEdit::textEdited, this,
            [this] { EAEVszaz->setText(qs(kiegeszitoSzazalek(ss(EAEVktsg->text())))); });
    belepeskorKijeloles(EAEVszaz);
    belepeskorKijeloles(EAEVktsg);
    kilepeskor(CBmido, [this] { lbx::CBmidoExit(CBmido->currentIndex()); });
    kilepeskor(CBfmod, [this] {
        CBfmod->setCurrentIndex(lbx::CBfmodExit(CBfmod->currentIndex(), ss(EFEOR->text())));
    });
    kilepeskor(EFEOR, [this] { EFEOR->setText(qs(JobbraTolt(ss(EFEOR->text()), 8))); });
    kilepeskor(ENapiOra, [this] { ENapiOraExit(ss(ENapiOra->text())); });
    kilepeskor(EErvKezd,
               [this] { mezoBeallitas(EErvKezd, ervDatumExit(mezoSzoveg(EErvKezd), true)); });
    kilepeskor(EErvVege,
               [this] { mezoBeallitas(EErvVege, ervDatumExit(mezoSzoveg(EErvVege), false)); });
    EFEOR->installEventFilter(this);
}

bool TJVMlapForm::eventFilter(QObject* o, QEvent* e) {
    if (o == EFEOR && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        UrlapValasz v = UrlapMegnyitas("TFEORform");
        const std::string r = keresMezo(UrlapKeres{"", v.mezok}, "eredmeny");
        if (!r.empty()) {
            EFEOR->setText(qs(utf8Substr(r, 0, 8)));
            EMKor->setText(qs(utf8Substr(r, 9, 60)));
            if (std::optional<int> b = feorBeosztas(ss(EFEOR->text()))) CBfmod->setCurrentIndex(*b);
        }
        return true;
    }
    return TLapForm::eventFilter(o, e);
}

void TJVMlapForm::MezokBeallitasa() {
    const JVMmezok m = lbx::MezokBeallitasa(JVrek.jelleg);
    if (m.midoBermodNulla) {
        CBmido->setCurrentIndex(0);
        CBbermod->setCurrentIndex(0);
    }
    engedely(CBmido, m.midoBermod);
    engedely(CBbermod, m.midoBermod);
    if (!m.tamogatas) {
        CBTamNFA->setChecked(false);
        mezoBeallitas(ETamKezd, "");
    }
    engedely(CBTamNFA, m.tamogatas);
    engedely(ETamKezd, m.tamogatas);
    engedely(EFixKezd, m.fixDatumok);
    engedely(EFixVege, m.fixDatumok);
    CBvegzIgeny->setEnabled(true);
    LFEOR->setText(qs(feorCimke()));
}

void TJVMlapForm::CBbermodChange() {
    const bool be = keretEngedelyezve(CBbermod->currentIndex());
    for (QWidget* w : {static_cast<QWidget*>(Emkeret), static_cast<QWidget*>(Emkido),
                       static_cast<QWidget*>(CBmkszam), static_cast<QWidget*>(Emkkezd)})
        w->setEnabled(be);
    if (!be) {
        Emkeret->setText(QStringLiteral("0"));
        Emkido->setText(QStringLiteral("0"));
    }
}

void TJVMlapForm::CBmidoChange() {
    const MidoValtozas v = lbx::CBmidoChange(CBmido->currentIndex(), CBbermod->currentIndex());
    if (v.mido) CBmido->setCurrentIndex(*v.mido);
    if (v.napiOra) ENapiOra->setText(qs(*v.napiOra));
    if (v.hora) EHora->setText(qs(*v.hora));
    if (v.mkeret) Emkeret->setText(qs(*v.mkeret));
    if (v.mkido) Emkido->setText(qs(*v.mkido));
    CBnemBizt08->setEnabled(v.m08Tiltas);
}

void TJVMlapForm::Betoltes() {
    setWindowTitle(JVrek.ssz != 0 ? qs("Jogviszony kiegészítő adatlapja (" + DolgozoNeve() + ", " +
                                       std::to_string(JVrek.jvssz) + ". jogviszony)")
                                  : QStringLiteral("Jogviszony kiegészítő adatlapja"));
    const bool aev = aevMezokEngedelyezve();
    for (QWidget* w : {static_cast<QWidget*>(EAEVszaz), static_cast<QWidget*>(EAEVktsg),
                       static_cast<QWidget*>(LAEVszaz), static_cast<QWidget*>(LAEVktsg)})
        w->setEnabled(aev);
    const JVMlapAdatok a = jvmLapBetoltes(JVMrek);
    betoltes = true;
    EJVMssz->setText(pozicio < 0 ? QStringLiteral("ÚJ!") : qs(std::to_string(JVMrek.JVMssz)));
    mezoBeallitas(EErvKezd, a.ervKezd);
    mezoBeallitas(EErvVege, a.ervVege);
    indexBeallitas(CBfmod, a.fmod);
    EFEOR->setText(qs(a.feor));
    EMKor->setText(qs(Levag(a.mkor)));
    indexBeallitas(CBkorkedv, a.korkedv);
    indexBeallitas(CBvegzIgeny, a.vegzIgeny);
    Emhirsz->setText(qs(a.mhirsz));
    Emhnev->setText(qs(Levag(a.mhnev)));
    indexBeallitas(CBmido, a.mido);
    Emkeret->setText(qs(a.mkeret));
    Emkido->setText(qs(a.mkido));
    indexBeallitas(CBmkszam, a.mkszam);
    Emkkezd->setText(qs(a.mkkezd));
    ENapiOra->setText(qs(a.napiOra));
    EHora->setText(qs(a.hora));
    indexBeallitas(CBbermod, a.bermod);
    Ektsghely->setText(qs(a.ktsghely));
    CBTamNFA->setChecked(a.tamNFA);
    CBnemBizt08->setChecked(a.nemBizt08);
    CBNincsMido08->setChecked(a.nincsMido08);
    CBNemBiztJelzes->setChecked(a.nemBiztJelzes);
    mezoBeallitas(ETamKezd, a.tamKezd);
    mezoBeallitas(EGYEDkezd, a.gyedKezd);
    mezoBeallitas(EGYEDvege, a.gyedVege);
    mezoBeallitas(EGYESkezd, a.gyesKezd);
    mezoBeallitas(EGYESvege, a.gyesVege);
    mezoBeallitas(EFixKezd, a.fixKezd);
    mezoBeallitas(EFixVege, a.fixVege);
    EAEVszaz->setText(qs(a.aevSzaz));
    EAEVktsg->setText(qs(kiegeszitoSzazalek(a.aevSzaz)));
    betoltes = false;
    MezokBeallitasa();
    CBbermodChange();
    const bool m08 = CBnemBizt08->isChecked();
    CBNincsMido08->setEnabled(!m08);
    CBNemBiztJelzes->setEnabled(!m08);
    CBmidoChange();
    EErvKezd->setFocus(Qt::OtherFocusReason);
}

JVMlapAdatok TJVMlapForm::adatok() const {
    JVMlapAdatok a;
    a.ervKezd = mezoSzoveg(EErvKezd);
    a.ervVege = mezoSzoveg(EErvVege);
    a.fmod = CBfmod->currentIndex();
    a.feor = ss(EFEOR->text());
    a.mkor = ss(EMKor->text());
    a.korkedv = CBkorkedv->currentIndex();
    a.vegzIgeny = CBvegzIgeny->currentIndex();
    a.mhirsz = ss(Emhirsz->text());
    a.mhnev = ss(Emhnev->text());
    a.mido = CBmido->currentIndex();
    a.mkeret = ss(Emkeret->text());
    a.mkido = ss(Emkido->text());
    a.mkszam = CBmkszam->currentIndex();
    a.mkkezd = ss(Emkkezd->text());
    a.napiOra = ss(ENapiOra->text());
    a.hora = ss(EHora->text());
    a.bermod = CBbermod->currentIndex();
    a.ktsghely = ss(Ektsghely->text());
    a.tamNFA = CBTamNFA->isChecked();
    a.nemBizt08 = CBnemBizt08->isChecked();
    a.nincsMido08 = CBNincsMido08->isChecked();
    a.nemBiztJelzes = CBNemBiztJelzes->isChecked();
    a.tamKezd = mezoSzoveg(ETamKezd);
    a.gyedKezd = mezoSzoveg(EGYEDkezd);
    a.gyedVege = mezoSzoveg(EGYEDvege);
    a.gyesKezd = mezoSzoveg(EGYESkezd);
    a.gyesVege = mezoSzoveg(EGYESvege);
    a.fixKezd = mezoSzoveg(EFixKezd);
    a.fixVege = mezoSzoveg(EFixVege);
    a.aevSzaz = ss(EAEVszaz->text());
    return a;
}

void TJVMlapForm::RogzitesGombClick() {
    using B = JVMlapAdatok;
    const MezoVezerlo<B> mezok[] = {
        {&B::ervKezd, EErvKezd},   {&B::ervVege, EErvVege},   {&B::feor, EFEOR},
        {&B::mkor, EMKor},         {&B::mhirsz, Emhirsz},     {&B::mhnev, Emhnev},
        {&B::ktsghely, Ektsghely}, {&B::tamKezd, ETamKezd},   {&B::gyedKezd, EGYEDkezd},
        {&B::gyedVege, EGYEDvege}, {&B::gyesKezd, EGYESkezd}, {&B::gyesVege, EGYESvege},
        {&B::fixKezd, EFixKezd},   {&B::fixVege, EFixVege},
    };
    JVMlapAdatok a = adatok();
    const std::vector<JVMbevittMezo> kihagyva = vezerlokbol(a, mezok);
    if (const JVMbevittMezo rossz = JVMlapBevitelEllenorzes(a, kihagyva)) {
        mezoFokusz(mezok, rossz);
        return;
    }
    JVMmezo hibas = JVMmezo::nincs;
    if (jvmLapRogzites(pozicio, a, &hibas) == JVMlapMentes::mentve) {
        valtozott = true;
        accept();
        return;
    }
    QWidget* f = nullptr;
    switch (hibas) {
        case JVMmezo::CBfmod:
            f = CBfmod;
            break;
        case JVMmezo::CBmido:
            f = CBmido;
            break;
        case JVMmezo::CBbermod:
            f = CBbermod;
            break;
        case JVMmezo::EHora:
            f = EHora;
            break;
        case JVMmezo::EAEVktsg:
            f = EAEVktsg;
            break;
        case JVMmezo::Emkeret:
            f = Emkeret;
            break;
        case JVMmezo::Emkido:
            f = Emkido;
            break;
        case JVMmezo::Emkkezd:
            f = Emkkezd;
            break;
        case JVMmezo::nincs:
            break;
    }
    if (f) f->setFocus(Qt::OtherFocusReason);
}
