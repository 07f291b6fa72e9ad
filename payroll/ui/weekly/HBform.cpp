#include "payroll/ui/weekly/HBform.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/lists/ListaSor.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "core/ui/ListaKeresoBillentyu.h"
#include "core/ui/Vezerlok.h"
#include "payroll/engine/BSZlista.h"
#include "payroll/ui/weekly/HBlapForm.h"
#include "payroll/ui/weekly/HetiHonapok.h"
#include "payroll/weekly/HetiBer.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HBSZform.h"

using namespace lbx;

THBform::THBform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Heti bér(előleg)fizetés rögzítése"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    CBHonap = listaMezo(this, HETI_HONAPOK, 13);
    CBHonap->setToolTip(
        QStringLiteral("Nyomjon ENTER-t vagy kattintson a JOGVISZONY LISTA BETÖLTÉSE gombra"));
    JVbetoltGomb = Gomb("Jogviszony lista betöltése", this);
    NevsorbaRendezes = Gomb("Névsorba rendez", this);
    SSzRendezes = Gomb("Sorszámra rendez", this);
    auto* jvFejlec = new QLabel(QStringLiteral("Dolgozó sorszáma és neve          FEOR     "
                                               "Munkakör              Belépés    Kilépés   Jelleg"),
                                this);
    jvFejlec->setFont(fix);
    auto* jvCim = new QLabel(QStringLiteral("Ebben a hónapban aktív jogviszonyok listája "
                                            "(kattintson rá a számfejtéshez)"),
                             this);
    jvCim->setStyleSheet(QStringLiteral("color: red;"));
    JVlista = new QListWidget(this);
    JVlista->setFont(fix);
    JVlabel = new QLabel(this);
    JVlabel->setAlignment(Qt::AlignRight);
    KeresoLabel = new QLabel(this);
    TajekLabel = new QLabel(QStringLiteral(" A keresésből az ESC lenyomásával tud kilépni "), this);
    auto* hbFejlec = new QLabel(
        QStringLiteral("Ssz.  Dátum    Elszámolt össz        Levonás         Utalva      Kifizetve"
                       "    Visszavonva Vv. dátuma Megjegyzés"),
        this);
    hbFejlec->setFont(fix);
    HBlista = new TExtListBox(this);
    HBlista->setFont(fix);
    Ekivalasztva = new QLineEdit(this);
    Ekivalasztva->setReadOnly(true);
    MindetGomb = Gomb("Mindet &jelöl", this);
    EgysemGomb = Gomb("Egyet sem jelöl", this);
    ForditGomb = Gomb("Jelölés fordítása", this);
    SzamfEllGomb = Gomb("Számfejtettek jelölése", this);
    KijeloltNyomtGomb = Gomb("Kijelölteknek elszámoló lap nyomtatása", this);
    UjelolegGomb = Gomb("Új előleg rögzítése (+)", this);
    UjTeljesSzamfejtes = Gomb("Új teljes &számfejtés", this);
    MegnyitasGomb = Gomb("&Megnyitás", this);
    TorlesGomb = Gomb("&Törlés", this);
    NyomtatGomb = Gomb("&Nyomtatás", this);
    SegitsegGomb = Gomb("Segítség", this);
    BezarasGomb = Gomb("&Bezárás", this);
    eloleglap = new THBlapForm(this);
    teljeslap = new THBTform(this);

    auto* felso = new QHBoxLayout;
    felso->addWidget(new QLabel(QStringLiteral("Hónap"), this));
    felso->addWidget(CBHonap);
    felso->addWidget(JVbetoltGomb);
    felso->addWidget(NevsorbaRendezes);
    felso->addWidget(SSzRendezes);
    felso->addStretch();
    auto* kereses = new QHBoxLayout;
    kereses->addWidget(KeresoLabel);
    kereses->addSpacing(32);
    kereses->addWidget(TajekLabel);
    kereses->addStretch();
    kereses->addWidget(JVlabel);
    auto* gombok = new QGridLayout;
    QPushButton* sor[] = {MindetGomb,        EgysemGomb,   ForditGomb,         SzamfEllGomb,
                          KijeloltNyomtGomb, UjelolegGomb, UjTeljesSzamfejtes, MegnyitasGomb,
                          TorlesGomb,        NyomtatGomb,  SegitsegGomb,       BezarasGomb};
    for (int i = 0; i < 12; ++i) gombok->addWidget(sor[i], i / 6, i % 6);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(felso);
    fo->addWidget(jvCim);
    fo->addWidget(jvFejlec);
    fo->addWidget(JVlista, 2);
    fo->addLayout(kereses);
    fo->addWidget(new QLabel(
        QStringLiteral("A kiválasztott hónapban ehhez a jogviszonyhoz rögzített számfejtések"),
        this));
    fo->addWidget(hbFejlec);
    fo->addWidget(HBlista, 1);
    fo->addWidget(Ekivalasztva);
    fo->addLayout(gombok);
    resize(1200, 760);

    for (QWidget* w : {static_cast<QWidget*>(CBHonap), static_cast<QWidget*>(JVlista),
                       static_cast<QWidget*>(HBlista)})
        w->installEventFilter(this);
    connect(CBHonap, qOverload<int>(&QComboBox::activated), this, [this] {
        JVlista->clear();
        HBlista->clear();
    });
    connect(JVbetoltGomb, &QPushButton::clicked, this, [this] { JVbetoltGombClick(); });
    connect(JVlista, &QListWidget::itemSelectionChanged, this, [this] { JVlistaClick(); });
    connect(JVlista, &QListWidget::itemChanged, this, [this] { KijeloltNyomtGombBeallit(); });
    connect(HBlista, &QListWidget::itemSelectionChanged, this, [this] { HBlistaClick(); });
    connect(HBlista, &QListWidget::itemDoubleClicked, this, [this] { MegnyitasGombClick(); });
    connect(UjelolegGomb, &QPushButton::clicked, this, [this] { UjelolegGombClick(); });
    connect(UjTeljesSzamfejtes, &QPushButton::clicked, this, [this] { UjTeljesSzamfejtesClick(); });
    connect(MegnyitasGomb, &QPushButton::clicked, this, [this] { MegnyitasGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(SzamfEllGomb, &QPushButton::clicked, this, [this] { SzamfEllGombClick(); });
    connect(KijeloltNyomtGomb, &QPushButton::clicked, this, [this] { KijeloltNyomtGombClick(); });
    auto jeloles = [this](int mod) {
        for (int i = 0; i < JVlista->count(); ++i) {
            QListWidgetItem* it = JVlista->item(i);
            const bool be = mod == 0 ? true : mod == 1 ? false : it->checkState() != Qt::Checked;
            it->setCheckState(be ? Qt::Checked : Qt::Unchecked);
        }
        KijeloltNyomtGombBeallit();
    };
    connect(MindetGomb, &QPushButton::clicked, this, [jeloles] { jeloles(0); });
    connect(EgysemGomb, &QPushButton::clicked, this, [jeloles] { jeloles(1); });
    connect(ForditGomb, &QPushButton::clicked, this, [jeloles] { jeloles(2); });
    connect(NevsorbaRendezes, &QPushButton::clicked, this, [this] { rendezes(true); });
    connect(SSzRendezes, &QPushButton::clicked, this, [this] { rendezes(false); });
    connect(SegitsegGomb, &QPushButton::clicked, this, [] { UrlapMegnyitas("THelpForm"); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

int THBform::honap() const { return CBHonap->currentIndex(); }

void THBform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Ekivalasztva->clear();
    CBHonap->setCurrentIndex(szamResz(MaiDatum, 5, 2));
    keresoCimkek();
    heti::hetiberMasolat();
    JVlista->clear();
    HBlista->clear();
    for (QPushButton* g :
         {UjelolegGomb, UjTeljesSzamfejtes, NyomtatGomb, TorlesGomb, KijeloltNyomtGomb,
          MegnyitasGomb, MindetGomb, EgysemGomb, ForditGomb, SzamfEllGomb})
        g->setEnabled(false);
    CBHonap->setFocus(Qt::OtherFocusReason);
}

void THBform::done(int r) {
    kereso.torles();
    jvpozi = -1;
    QDialog::done(r);
}

void THBform::poziciCimke() {
    const bool kijelolt = JVlista->currentItem() && JVlista->currentItem()->isSelected();
    JVlabel->setText(qs(PozicioSzoveg(kijelolt ? JVlista->currentRow() : -1, JVlista->count())));
}

void THBform::keresoCimkek() {
    KeresoLabel->setText(kereso.aktiv() ? qs("Keressük: " + kereso.szoveg) : QString());
    KeresoLabel->setVisible(kereso.aktiv());
    TajekLabel->setVisible(kereso.aktiv());
}

void THBform::listaFeltoltes(const std::vector<heti::JVlistaSor>& sorok,
                             const std::vector<bool>& jelek) {
    const QSignalBlocker b(JVlista);
    jvSorok_ = sorok;
    JVlista->clear();
    for (std::size_t k = 0; k < sorok.size(); ++k) {
        auto* i = new QListWidgetItem(qs(sorok[k].szoveg), JVlista);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(k < jelek.size() && jelek[k] ? Qt::Checked : Qt::Unchecked);
    }
}

void THBform::JVbetoltGombClick() {
    if (honap() <= 0) return;
    listaFeltoltes(heti::JVlistaBetoltes(honap()), {});
    poziciCimke();
    if (jvpozi >= 0 && jvpozi < JVlista->count()) {
        JVlista->setCurrentRow(jvpozi);
        JVlistaClick();
    }
    JVlista->setFocus();
    for (QPushButton* g : {MindetGomb, EgysemGomb, ForditGomb, SzamfEllGomb}) g->setEnabled(true);
    KijeloltNyomtGombBeallit();
}

void THBform::JVlistaClick() {
    const bool kijelolt = JVlista->currentItem() && JVlista->currentItem()->isSelected();
    if (kijelolt) jvpozi = JVlista->currentRow();
    poziciCimke();
    if (kijelolt) {
        const int rek = ListaAzonosito(ss(JVlista->currentItem()->text()));
        for (const heti::JVlistaSor& s : jvSorok_)
            if (s.rekordszam == rek) heti::HBjogviszonyBetoltes(s);
    }
    UjelolegGomb->setEnabled(kijelolt);
    UjTeljesSzamfejtes->setEnabled(kijelolt);
    for (QPushButton* g : {TorlesGomb, NyomtatGomb, MegnyitasGomb}) g->setEnabled(false);
    KijeloltNyomtGombBeallit();
    HBlistaBetoltes();
}

void THBform::HBlistaBetoltes() {
    HBlista->clear();
    if (!JVlista->currentItem()) return;
    for (const std::string& s : heti::HBlistaSorok(honap())) HBlista->addItem(qs(s));
    Ekivalasztva->setText(qs(heti::HBkivalasztvaSzoveg(honap())));
}

bool THBform::kijeloltFizetes() {
    const int i = HBlista->Kijelolt();
    if (i < 0) return false;
    const std::optional<HBtype> r =
        heti::HBkereses(std::atoi(HBlista->Sor(i).substr(0, 3).c_str()));
    if (!r) return false;
    HBrek = *r;
    return true;
}

void THBform::HBlistaClick() {
    for (QPushButton* g : {TorlesGomb, NyomtatGomb, MegnyitasGomb}) g->setEnabled(false);
    if (!kijeloltFizetes()) return;
    NyomtatGomb->setEnabled(true);
    MegnyitasGomb->setEnabled(true);
    TorlesGomb->setEnabled(HBrek.visszavonva == 0);
}

void THBform::lapMutatas(bool teljes) {
    if (teljes) {
        teljeslap->honap = honap();
        teljeslap->exec();
    } else {
        eloleglap->honap = honap();
        eloleglap->exec();
    }
}

void THBform::UjelolegGombClick() {
    HBnullazas();
    lapMutatas(false);
    HBlistaBetoltes();
    JVlista->setFocus();
}

void THBform::UjTeljesSzamfejtesClick() {
    HBnullazas();
    HBrek.teljes = 1;
    lapMutatas(true);
    HBlistaBetoltes();
    JVlista->setFocus();
}

void THBform::MegnyitasGombClick() {
    if (HBlista->Kijelolt() < 0) {
        ui().message(heti::JELOLJE_KI);
        return;
    }
    if (kijeloltFizetes()) lapMutatas(HBrek.teljes == 1);
    HBlistaBetoltes();
    HBlista->setFocus();
}

void THBform::TorlesGombClick() {
    const int i = HBlista->Kijelolt();
    if (i < 0) {
        ui().message(heti::JELOLJE_KI);
        return;
    }
    if (ui().ask("Egészen biztosan törölhetem?")) {
        heti::HBtorlese(JVrek.ssz, JVrek.jvssz, std::atoi(HBlista->Sor(i).substr(0, 3).c_str()));
        HBlistaBetoltes();
    }
    HBlista->setFocus();
}

void THBform::NyomtatGombClick() {
    if (HBlista->Kijelolt() < 0) {
        ui().message(heti::JELOLJE_KI);
        return;
    }
    if (kijeloltFizetes()) {
        heti::HBelszamoloLapNyomtatas(HBrek);
        NyomtMegmutatas();
    }
    HBlista->setFocus();
}

void THBform::SzamfEllGombClick() {
    const std::vector<heti::JVlistaSor> sorok = heti::JVlistaBetoltes(honap());
    listaFeltoltes(sorok, heti::SzamfejtettekJelolese(sorok, honap()));
    poziciCimke();
    if (jvpozi >= 0 && jvpozi < JVlista->count()) {
        const QSignalBlocker b(JVlista);
        JVlista->setCurrentRow(jvpozi);
    }
    KijeloltNyomtGombBeallit();
    JVlista->setFocus();
}

void THBform::KijeloltNyomtGombBeallit() {
    bool van = false;
    for (int i = 0; i < JVlista->count() && !van; ++i)
        van = JVlista->item(i)->checkState() == Qt::Checked;
    KijeloltNyomtGomb->setEnabled(van);
}

void THBform::KijeloltNyomtGombClick() {
    const auto v = UrlapMegnyitas<szerzodes::HBSZform>(
        {.EDatum = heti::HonapbeliDatum(honap()), .EMHirsz = ""});
    if (!v.ok) return;
    std::vector<int> jelolt;
    for (int i = 0; i < JVlista->count(); ++i)
        if (JVlista->item(i)->checkState() == Qt::Checked)
            jelolt.push_back(ListaAzonosito(ss(JVlista->item(i)->text())));
    heti::KijeloltekNyomtatasa(jelolt, v.ki.EDatum, v.ki.EMHirsz);
    NyomtMegmutatas();
}

void THBform::rendezes(bool nevsorba) {
    if (!ui().ask(RENDEZES_KERDES)) return;
    BSZrendezes(nevsorba);
    JVbetoltGombClick();
}

bool THBform::eventFilter(QObject* o, QEvent* e) {
    if (o == HBlista) HBlista->tabbalKijeloles(e);
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == CBHonap && enter) {
        JVbetoltGombClick();
        return true;
    }
    if (o == JVlista) {
        JVlistaKeyPress(k);
        const bool kezelt = k->isAccepted();
        // a key left to the list (Tab to the next control too) goes no further
        k->accept();
        return kezelt;
    }
    return QDialog::eventFilter(o, e);
}

void THBform::JVlistaKeyPress(QKeyEvent* k) {
    k->accept();
    if (ss(k->text()) == "+") {
        if (UjelolegGomb->isEnabled()) UjelolegGombClick();
        return;
    }
    int uj = -1;
    switch (lbx::ListaKeresoBillentyu(JVlista, kereso, k, uj)) {
        case lbx::KeresoBillentyu::Egyeb:
            k->ignore();
            return;
        case lbx::KeresoBillentyu::Esc:
            reject();
            break;
        case lbx::KeresoBillentyu::Enter:
            if (HBlista->count() > 0) {
                HBlista->setFocus();
                HBlista->setCurrentRow(0);
                HBlistaClick();
            }
            break;
        case lbx::KeresoBillentyu::Karakter:
            if (uj >= 0) jvpozi = uj;
            break;
        case lbx::KeresoBillentyu::Kereses:
            break;
    }
    keresoCimkek();
}
