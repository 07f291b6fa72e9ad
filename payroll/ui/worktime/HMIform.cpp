#include "payroll/ui/worktime/HMIform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/records/Munkaido.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/TPform.h"
#include "payroll/ui/worktime/NapiOraForm.h"
#include "platform/Paths.h"
#include "platform/ui/QtUi.h"

namespace {

constexpr const char* HMI_HETNAPOK[7] = {"Hétfő",  "Kedd",    "Szerda",  "Csütörtök",
                                         "Péntek", "Szombat", "Vasárnap"};

// A picture of the program folder; null when the file is missing.
QPixmap hmiKep(const std::string& fajl) {
    const std::string p = lbx::findPath(lbx::pathJoin({lbx::ProgramKonyvtar, fajl}));
    if (!lbx::fileExists(p)) return {};
    return QPixmap(lbx::qs(p));
}

// Without its picture a day button shows its code in a plain colour.
QString hmiTartalekSzin(const std::string& kep) {
    if (kep == "gombledo.bmp") return QStringLiteral("#e8f5e9");
    if (kep == "gombfisz.bmp") return QStringLiteral("#e3f2fd");
    if (kep == "gombfizu.bmp" || kep == "gombmszu.bmp") return QStringLiteral("#eeeeee");
    if (kep == "gombbsz.bmp" || kep == "gombtapp.bmp") return QStringLiteral("#fff3e0");
    if (kep == "gombseml.bmp") return QStringLiteral("#bdbdbd");
    return QStringLiteral("#fce4ec");
}

QLineEdit* szamlaloMezo(QWidget* szulo, bool szerkesztheto) {
    auto* e = new QLineEdit(szulo);
    e->setReadOnly(!szerkesztheto);
    e->setMaximumWidth(70);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

THMIform::THMIform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(lbx::qs(lbx::HMI_FELIRAT));

    auto* racs = new QGridLayout;
    for (int n = 0; n < 7; ++n)
        racs->addWidget(new QLabel(QString::fromUtf8(HMI_HETNAPOK[n]), this), 0, n,
                        Qt::AlignHCenter);
    for (int k = 0; k < 42; ++k) {
        auto* g = new QToolButton(this);
        g->setObjectName(QStringLiteral("BitBtn%1").arg(k + 1));
        g->setMinimumSize(64, 48);
        g->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QToolButton::clicked, this, [this, k] { BitBtnClick(k + 1); });
        connect(g, &QToolButton::customContextMenuRequested, this, [this, g](const QPoint& p) {
            QMenu menu(this);
            QAction* napi = menu.addAction(QStringLiteral("Napi óraszám megadása"));
            napi->setObjectName(QStringLiteral("Napiraszmmegadsa1"));
            if (menu.exec(g->mapToGlobal(p)) == napi) Napiraszmmegadsa1Click();
        });
        BitBtn[k] = g;
        racs->addWidget(g, 1 + k / 7, k % 7);
    }
    TarolvaLabel = new QLabel(this);
    TarolvaLabel->setStyleSheet(QStringLiteral("color: red"));
    racs->addWidget(TarolvaLabel, 7, 0, 1, 7, Qt::AlignHCenter);

    auto radio = [this](const char* felirat) {
        return new QRadioButton(QString::fromUtf8(felirat), this);
    };
    RBleptetett = radio("léptetett");
    RBledolg = radio("Ledolgozott");
    RBfizszab = radio("Fizetett szabadság");
    RBfnszab = radio("Fizetés nélküli szab.");
    RBfiztavollet = radio("Fizetett távollét");
    RBfntavollet = radio("FN.távol (nem kieső)");
    RBbetegszab = radio("Betegszabadság");
    RBtappenz = radio("Táppénz");
    RBfizunnep = radio("Fizetett ünnep");
    RBmunkasz = radio("Pihenőnap");
    RBspeci = radio("Egyéb és kieső idők");
    CBspeci = new QComboBox(this);
    for (int i = 0; i < lbx::SPECI_ELEMEK; ++i) {
        CBspeci->addItem(QString::fromUtf8(lbx::HMIspeciSzoveg(i)));
        if (!lbx::HMIspeciValaszthato(i))
            if (auto* m = qobject_cast<QStandardItemModel*>(CBspeci->model()))
                m->item(i)->setEnabled(false);
    }
    CBspeci->setCurrentIndex(-1);
    auto* valasztas = new QVBoxLayout;
    const std::pair<QRadioButton*, const char*> jelek[] = {
        {RBleptetett, nullptr},          {RBledolg, "gombledo.bmp"},
        {RBfizszab, "gombfisz.bmp"},     {RBfnszab, "gombfnsz.bmp"},
        {RBfiztavollet, "gombfizt.bmp"}, {RBfntavollet, "gombfnt.bmp"},
        {RBbetegszab, "gombbsz.bmp"},    {RBtappenz, "gombtapp.bmp"},
        {RBfizunnep, "gombfizu.bmp"},    {RBmunkasz, "gombmszu.bmp"},
        {RBspeci, "gombspec.bmp"}};
    for (const auto& [rb, kep] : jelek) {
        auto* sor = new QHBoxLayout;
        auto* jel = new QLabel(this);  // the legend picture, when present
        jel->setFixedSize(24, 24);
        const QPixmap p = kep ? hmiKep(kep) : QPixmap();
        if (!p.isNull()) jel->setPixmap(p.scaled(24, 24));
        sor->addWidget(jel);
        sor->addWidget(rb);
        sor->addStretch();
        valasztas->addLayout(sor);
        connect(rb, &QRadioButton::toggled, this, [this] { RBspeciClick(); });
    }
    valasztas->addWidget(CBspeci);
    connect(CBspeci, &QComboBox::currentIndexChanged, this, [this] { RBspeciClick(); });

    KiesoToligGomb = lbx::Gomb("Beírás tól-ig", this);
    TappenzGomb = lbx::Gomb("Táppénz", this);
    BetegSzabGomb = lbx::Gomb("Betegszab.", this);
    AlapraGomb = lbx::Gomb("A&lapra áll", this);
    NapiOrakGomb = lbx::Gomb("&Napi óraszámok", this);
    RogzitesGomb = lbx::AlapGomb("&Rögzítés", this);
    TorlesGomb = lbx::Gomb("Törlés", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);
    for (QPushButton* g : {KiesoToligGomb, TappenzGomb, BetegSzabGomb, AlapraGomb, NapiOrakGomb})
        valasztas->addWidget(g);
    valasztas->addStretch();

    auto* szamlalok = new QFormLayout;
    auto szamlalo = [&](const char* felirat, bool szerkesztheto) {
        QLineEdit* e = szamlaloMezo(this, szerkesztheto);
        szamlalok->addRow(QString::fromUtf8(felirat), e);
        // Rgozitesre: Enter goes on to storing.
        connect(e, &QLineEdit::returnPressed, this, [this] { RogzitesGomb->setFocus(); });
        return e;
    };
    ENaptariNap = szamlalo("Naptári nap", false);
    EMunkanap = szamlalo("Osztószám", true);
    EPihenoNap = szamlalo("Pihenőnap", false);
    ELedolgNap = szamlalo("Ledolgozott", false);
    EfizetettSzab = szamlalo("Fizetett szab.", false);
    EFizetetlenSzab = szamlalo("Fiz.nélk.szab", false);
    EBetegSzab = szamlalo("Betegszab.", false);
    ETappenz = szamlalo("Táppénz", false);
    EFizetettUnnep = szamlalo("Fizetett ünnep", false);
    EFizTavollet = szamlalo("Fizetett távollét", false);
    EFizNelkTavollet = szamlalo("FN. ig.távollét", false);
    EEKieso = szamlalo("Egyéb kieső", true);
    ELedolgOra = szamlalo("Ledolgozott óra", false);
    ESzabOra = szamlalo("Fizett szab.óra", false);

    auto* felso = new QHBoxLayout;
    felso->addLayout(racs, 1);
    felso->addLayout(valasztas);
    felso->addLayout(szamlalok);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(TorlesGomb);
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(felso);
    fo->addLayout(gombok);

    NapiOraForm = new TNapiOraForm(this);
    TPform = new TTPform(this);

    connect(KiesoToligGomb, &QPushButton::clicked, this, [this] { KiesoToligGombClick(); });
    connect(TappenzGomb, &QPushButton::clicked, this, [this] { TappenzGombClick(); });
    connect(BetegSzabGomb, &QPushButton::clicked, this, [this] { BetegSzabGombClick(); });
    connect(AlapraGomb, &QPushButton::clicked, this, [this] { AlapraGombClick(); });
    connect(NapiOrakGomb, &QPushButton::clicked, this, [this] { NapiOrakGombClick(); });
    connect(RogzitesGomb, &QPushButton::clicked, this, [this] { RogzitesGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
}

void THMIform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void THMIform::FormActivate() {
    a_ = lbx::HMIallapot{};
    a_.honap = honap;
    a_.valtozott = valtozott;
    RBleptetett->setChecked(true);
    CBspeci->setCurrentIndex(-1);
    for (auto [gomb, kep] :
         {std::pair{BetegSzabGomb, "gombbsz.bmp"}, {TappenzGomb, "gombtapp.bmp"}}) {
        const QPixmap p = hmiKep(kep);
        if (!p.isNull()) gomb->setIcon(QIcon(p));
    }
    lbx::HMIaktivalas(a_);
    HMIfeliratok();
    RBleptetett->setFocus(Qt::OtherFocusReason);
}

QRadioButton* THMIform::radioGomb(int kod) const {
    const std::array<QRadioButton*, 10> r = {RBleptetett,   RBledolg,     RBfizszab,   RBfnszab,
                                             RBfiztavollet, RBfntavollet, RBbetegszab, RBtappenz,
                                             RBfizunnep,    RBmunkasz};
    return kod >= 0 && kod < 10 ? r[kod] : RBspeci;
}

void THMIform::valasztasOlvasas() {
    a_.valasztas = lbx::HMI_LEPTETETT;
    for (int kod = 0; kod < 10; ++kod)
        if (radioGomb(kod)->isChecked()) a_.valasztas = kod;
    if (RBspeci->isChecked()) a_.valasztas = lbx::HMI_SPECI;
    a_.speciIndex = CBspeci->currentIndex();
}

void THMIform::HMIfeliratok() {
    const lbx::HMIkijelzes k = lbx::HMIfeliratok(a_);
    for (int i = 0; i < 42; ++i) {
        const lbx::HMInapGomb& g = k.gombok[i];
        QToolButton* b = BitBtn[i];
        b->setText(lbx::qs(g.felirat));
        b->setToolTip(lbx::qs(g.sugo));
        b->setEnabled(g.engedelyezett);
        const QPixmap p = hmiKep(g.kep);
        b->setIcon(p.isNull() ? QIcon() : QIcon(p));
        b->setStyleSheet(p.isNull()
                             ? QStringLiteral("background-color: %1").arg(hmiTartalekSzin(g.kep))
                             : QString());
    }
    auto szam = [](QLineEdit* e, int n) { e->setText(QString::number(n)); };
    szam(ENaptariNap, k.naptariNap);
    szam(EMunkanap, k.munkanap);
    szam(EPihenoNap, k.pihenoNap);
    szam(ELedolgNap, k.ledolgNap);
    szam(EfizetettSzab, k.fizetettSzab);
    szam(EFizetetlenSzab, k.fizetetlenSzab);
    szam(EBetegSzab, k.betegSzab);
    szam(ETappenz, k.tappenz);
    szam(EFizetettUnnep, k.fizetettUnnep);
    szam(EFizTavollet, k.fizTavollet);
    szam(EFizNelkTavollet, k.fizNelkTavollet);
    szam(EEKieso, k.egyebKieso);
    ELedolgOra->setText(lbx::qs(k.ledolgOra));
    ESzabOra->setText(lbx::qs(k.szabOra));
    TarolvaLabel->setText(lbx::qs(a_.statusz));
    RogzitesGomb->setEnabled(a_.rogzitheto);
    AlapraGomb->setEnabled(a_.rogzitheto);
    BetegSzabGomb->setEnabled(a_.rogzitheto);
    TappenzGomb->setEnabled(a_.rogzitheto);
    TorlesGomb->setEnabled(a_.torolheto);
    KiesoToligGomb->setEnabled(lbx::HMIkiesoToligEngedelyezett(a_));
}

void THMIform::BitBtnClick(int gomb) {
    valasztasOlvasas();
    lbx::HMIallitas(a_, gomb);
    HMIfeliratok();
}

void THMIform::RBspeciClick() {
    valasztasOlvasas();
    KiesoToligGomb->setEnabled(lbx::HMIkiesoToligEngedelyezett(a_));
}

void THMIform::tartomany(lbx::HMItartomany fajta) {
    valasztasOlvasas();
    TPform->exec();
    if (TPform->ok)
        lbx::HMItolIg(a_, fajta, lbx::ss(TPform->EKnap->text()), lbx::ss(TPform->EVnap->text()));
    HMIfeliratok();
}

void THMIform::KiesoToligGombClick() { tartomany(lbx::HMItartomany::kieso); }
void THMIform::TappenzGombClick() { tartomany(lbx::HMItartomany::tappenz); }
void THMIform::BetegSzabGombClick() { tartomany(lbx::HMItartomany::betegszab); }

void THMIform::AlapraGombClick() {
    lbx::HMIalapraGomb(a_);
    HMIfeliratok();
}

void THMIform::RogzitesGombClick() {
    if (!RogzitesGomb->isEnabled()) return;
    const bool tarolva = lbx::HMIrogzites(a_, lbx::ss(EMunkanap->text()), lbx::ss(EEKieso->text()));
    valtozott = a_.valtozott;
    if (tarolva) accept();
}

void THMIform::TorlesGombClick() {
    lbx::HMItorlesGomb(a_);
    valtozott = a_.valtozott;
    HMIfeliratok();
}

void THMIform::BezarasGombClick() { reject(); }

void THMIform::NapiOrakGombClick() {
    NapiOraForm->honap = a_.honap;
    NapiOraForm->mentheto = a_.rogzitheto;
    NapiOraForm->exec();
    if (NapiOraForm->valtoztatott) a_.statusz = lbx::HMI_NINCS_MENTVE;
    HMIfeliratok();
}

void THMIform::Napiraszmmegadsa1Click() {
    if (RogzitesGomb->isEnabled()) NapiOrakGombClick();
}

void THMIform::done(int r) {
    valtozott = a_.valtozott || valtozott;
    setWindowTitle(lbx::qs(lbx::HMI_FELIRAT));
    QDialog::done(r);
}
