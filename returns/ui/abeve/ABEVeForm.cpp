/*
 * Shows the export dialog of the returns and passes the operator's actions to the rules in
 * lbx::abeve, which work on the plain state allapot and know nothing of the widgets. Most actions
 * take one path through kezelo: beolvas copies the controls into allapot, the rule changes it, and
 * mutat writes it all back. Moving in the relationship list and typing a search in it take shorter
 * paths that do not rebuild the list. The flag toltes_ is set while code fills the controls, so
 * that the signals this raises are not taken for the operator's actions. The opener has to set
 * nyomtatvany before showing the dialog, as activation copies it into the state.
 */
#include "returns/ui/abeve/ABEVeForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <functional>

#include "core/ui/EnterLepteto.h"
#include "core/ui/FutasKijelzo.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "returns/m2508/Export2508.h"

namespace {

// The position in the list is the choice, with an empty first entry for none. The counts given to
// listaMezo in the constructor, 7 here and 4 for BEV_FAJTAK, have to follow any change of these
// arrays.
const char* const BEV_TIPUSOK[] = {"",
                                   "F - felszámolás",
                                   "V - végelszámolás",
                                   "A - átalakulás",
                                   "S - egyéni ügyvéd szün.",
                                   "E - ev. tev. megszüntetése",
                                   "M - egyéb, jogutód nélk.megsz."};
const char* const BEV_FAJTAK[] = {"", "1 elj. megelőző időszakra von. bev.",
                                  "2 elj. ideje alatt benyújtott bev.",
                                  "3 eljárást lezáró bevallás"};

// Both overloads read UTF-8, so literals with accents and texts from the state can be passed
// alike.
QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }

QCheckBox* jelolo(QWidget* szulo, const char* felirat) { return new QCheckBox(q(felirat), szulo); }

}  // namespace

// Creates the controls, lays them out and connects the signals last, so filling the combo boxes
// here triggers no handler. The contents come later, when the form is shown and FormActivate runs.
TABEVeForm::TABEVeForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("ABEV JAVA export átadás"));
    QFont courier(QStringLiteral("Courier"));
    // The heading in Label1 is aligned to the list rows with blanks, so both need a fixed-width
    // font; the hint asks for one of that kind if Courier is not installed.
    courier.setStyleHint(QFont::TypeWriter);
    Label1 = new QLabel(q("Dolgozó sorszáma és neve          FEOR     Munkakör              "
                          "Belépés    Kilépés   Jogviszony érvényes   Jelleg"),
                        this);
    Label1->setFont(courier);
    JVlista = new QListWidget(this);
    JVlista->setFont(courier);
    // The filter sees key presses before the list does, which lets eventFilter turn typed letters
    // into a search.
    JVlista->installEventFilter(this);
    JVlabel = new QLabel(this);
    JVlabel->setAlignment(Qt::AlignRight);
    KeresoLabel = new QLabel(this);
    QFont felkover = KeresoLabel->font();
    felkover.setBold(true);
    KeresoLabel->setFont(felkover);
    TajekLabel = new QLabel(q(" A keresésből az ESC lenyomásával tud kilépni "), this);
    TajekLabel->setFont(felkover);
    TajekLabel->setStyleSheet(QStringLiteral("color: red"));
    TajekLabel->setVisible(false);
    MindetGomb = lbx::Gomb("Mindenkit &jelöl", this);
    SenkitGomb = lbx::Gomb("&Senkit nem jelöl", this);
    Eutvonal = lbx::szovegMezo(this, 255);
    Valasztgomb = lbx::Gomb("Választás", this);
    Button1 = lbx::Gomb("Útvonal másolása a többi cégbe", this);
    CBmasikGep = jelolo(this, "Az ÁNYK másik számítógépen van, nem ezen!");
    EOlvUtv = lbx::szovegMezo(this, 255);
    lbx::belepeskorKijeloles(EOlvUtv);
    // The index is used directly as the month number in beolvas: 1-12 are months, 13 the whole
    // year and 14-17 the quarters. The order and the 18 entries of the list therefore carry
    // meaning.
    CBhonap = lbx::listaMezo(this, lbx::abeve::HONAP_VALASZTAS, 18);
    Ekezd = lbx::maszkosMezo(this, "9999.99.99");
    Evege = lbx::maszkosMezo(this, "9999.99.99");
    EKelt = lbx::maszkosMezo(this, "9999.99.99");
    CBbevJelleg = lbx::listaMezo(this, lbx::abeve::BEVALLAS_JELLEGEK, 3);
    CBMlaponisH = jelolo(this, "Az \"M\" lapokon is kérem a \"H\" jelölést");
    BevTipCombo = lbx::listaMezo(this, BEV_TIPUSOK, 7);
    BevTipCombo->setEnabled(false);
    BevFajtaCombo = lbx::listaMezo(this, BEV_FAJTAK, 4);
    BevFajtaCombo->setEnabled(false);
    CB0EKHO = jelolo(this, "0-ás EKHO lapok átadása is");
    CBnemBiztTiltas =
        jelolo(this, "EKHO-sok esetében \"nem minősül biztosítottnak\" jelzés tiltása M-08 lapon");
    CBegyszTilt = jelolo(this, "Egyszerűsített kifizetések tiltása");
    CBegyszLevonassal = jelolo(this, "EFO mentesített keretösszeg levonása");
    CBjvOsszevon = jelolo(this, "Jogviszonyok összevonása");
    CBjvOsszevon->setToolTip(
        q("Az adott személy valamennyi jogviszonyáról egyben adja ki az igazolást"));
    CBEFOhibaEllenorzes = jelolo(this, "Feldolgozás közbeni EFO hibaellenőrzés kikapcsolása");
    Label2 = new QLabel(QStringLiteral("M30!"), this);
    Label2->setStyleSheet(QStringLiteral("color: red"));
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Lista1 = new QListWidget(this);
    ExportGomb = lbx::Gomb("&Export", this);
    MegseGomb = lbx::Gomb("&Bezárás", this);

    auto* kereso = new QHBoxLayout;
    kereso->addWidget(KeresoLabel);
    kereso->addSpacing(32);
    kereso->addWidget(TajekLabel);
    kereso->addStretch();
    kereso->addWidget(JVlabel);
    auto* jelolok = new QHBoxLayout;
    jelolok->addWidget(MindetGomb);
    jelolok->addWidget(SenkitGomb);
    jelolok->addStretch();

    auto* racs = new QGridLayout;
    // s is the current grid row. It is raised by the last widget placed in a row, so a widget
    // added at the end of a row has to take over the s++.
    int s = 0;
    racs->addWidget(
        new QLabel(q("Az alábbi mezőben azt az útvonalat adja meg, ahová az exportot szeretné "
                     "elkészíteni:"),
                   this),
        s++, 0, 1, 4);
    racs->addWidget(new QLabel(q("Útvonal"), this), s, 0);
    racs->addWidget(Eutvonal, s, 1, 1, 2);
    racs->addWidget(Valasztgomb, s++, 3);
    racs->addWidget(Button1, s, 1);
    racs->addWidget(CBmasikGep, s++, 2, 1, 2);
    racs->addWidget(new QLabel(q("Amennyiben az exportált adatokat másik számítógépen fogja "
                                 "beolvasni, jelölje be a fenti négyzetet!"),
                               this),
                    s++, 0, 1, 4);
    racs->addWidget(
        new QLabel(q("Az alábbi mezőben ekkor beírhatja a másik számítógépen az adatok útvonalát!"),
                   this),
        s++, 0, 1, 4);
    racs->addWidget(new QLabel(q("Beolv. útvonal"), this), s, 0);
    racs->addWidget(EOlvUtv, s++, 1, 1, 3);
    HonapLabel = new QLabel(q("Hónap"), this);
    racs->addWidget(HonapLabel, s, 0);
    racs->addWidget(CBhonap, s, 1);
    IdoszakLabel = new QLabel(q("Időszak"), this);
    racs->addWidget(IdoszakLabel, s, 2);
    auto* idoszak = new QHBoxLayout;
    idoszak->addWidget(Ekezd);
    idoszak->addWidget(Evege);
    racs->addLayout(idoszak, s++, 3);
    racs->addWidget(new QLabel(q("Kelte"), this), s, 0);
    racs->addWidget(EKelt, s, 1);
    racs->addWidget(new QLabel(q("Bev.jellege"), this), s, 2);
    racs->addWidget(CBbevJelleg, s++, 3);
    racs->addWidget(CBMlaponisH, s++, 1, 1, 3);
    racs->addWidget(new QLabel(q("Bev. típusa"), this), s, 0);
    racs->addWidget(BevTipCombo, s, 1);
    racs->addWidget(new QLabel(q("Bev. fajtája"), this), s, 2);
    racs->addWidget(BevFajtaCombo, s++, 3);
    racs->addWidget(CB0EKHO, s, 0, 1, 2);
    racs->addWidget(CBnemBiztTiltas, s++, 2, 1, 2);
    racs->addWidget(Label2, s, 0);
    racs->addWidget(CBegyszTilt, s, 1);
    racs->addWidget(CBegyszLevonassal, s++, 2, 1, 2);
    racs->addWidget(CBjvOsszevon, s, 1);
    racs->addWidget(CBEFOhibaEllenorzes, s++, 2, 1, 2);
    racs->addWidget(new QLabel(q("Állapot"), this), s, 0);
    racs->addWidget(Csik, s++, 1, 1, 3);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(ExportGomb);
    gombok->addWidget(MegseGomb);
    // Created with the dialog as parent, this becomes its main layout, and the widgets and layouts
    // added below are managed through it. The relationship list and the message list share spare
    // height 3 to 1.
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(JVlista, 3);
    fo->addLayout(kereso);
    fo->addLayout(jelolok);
    fo->addLayout(racs);
    fo->addWidget(Lista1, 1);
    fo->addLayout(gombok);

    // currentIndexChanged has two overloads in Qt 5, so the int one is named explicitly. It also
    // fires when code sets the index; the check of toltes_ in kezelo keeps mutat from starting the
    // rule again.
    connect(CBhonap, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { CBhonapChange(); });
    connect(CBbevJelleg, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { CBbevJellegChange(); });
    // Both ends of the period run the same rule, which finds the two dates in the state.
    lbx::kilepeskor(Ekezd, [this] { EkezdExit(); });
    lbx::kilepeskor(Evege, [this] { EkezdExit(); });
    lbx::kilepeskor(Eutvonal, [this] { EutvonalExit(); });
    connect(Valasztgomb, &QPushButton::clicked, this, &TABEVeForm::ValasztgombClick);
    connect(Button1, &QPushButton::clicked, this, [] { lbx::Button1Click(); });
    // clicked comes only from the operator, not from setChecked, so refilling the check boxes in
    // mutat does not raise it.
    connect(CBmasikGep, &QCheckBox::clicked, this, &TABEVeForm::CBmasikGepClick);
    // While the second path is disabled it has to mirror Eutvonal: a change of its text is
    // replaced by that path. During mutat the state decides the text, so the handler stands aside.
    connect(EOlvUtv, &QLineEdit::textChanged, this, [this] {
        if (!toltes_ && !EOlvUtv->isEnabled())
            lbx::mezoBeallitas(EOlvUtv, lbx::mezoSzoveg(Eutvonal));
    });
    connect(CBnemBiztTiltas, &QCheckBox::clicked, this, &TABEVeForm::CBnemBiztTiltasClick);
    connect(CBegyszTilt, &QCheckBox::clicked, this, &TABEVeForm::CBegyszTiltClick);
    connect(CBegyszLevonassal, &QCheckBox::clicked, this, &TABEVeForm::CBegyszLevonassalClick);
    connect(CBEFOhibaEllenorzes, &QCheckBox::clicked, this, &TABEVeForm::CBEFOhibaEllenorzesClick);
    connect(CBjvOsszevon, &QCheckBox::clicked, this, &TABEVeForm::CBjvOsszevonClick);
    // Without the check, the clear() in mutat would report row -1, and JVlistaClick would store
    // that in the state before mutat had read the row to restore.
    connect(JVlista, &QListWidget::currentRowChanged, this, [this](int) {
        if (!toltes_) JVlistaClick();
    });
    connect(MindetGomb, &QPushButton::clicked, this, &TABEVeForm::MindetGombClick);
    connect(SenkitGomb, &QPushButton::clicked, this, &TABEVeForm::SenkitGombClick);
    connect(ExportGomb, &QPushButton::clicked, this, &TABEVeForm::ExportGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TABEVeForm::MegseGombClick);
}

// Takes over only what the operator can change. Enabled flags, captions and the message lines
// travel the other way alone, from the rules to the controls, so they are not read here.
void TABEVeForm::beolvas() {
    lbx::ABEVeVezerlok& v = allapot.v;
    v.nyomtatvany = nyomtatvany;
    // Widget rows and state rows are paired by position. The double limit covers the time when the
    // two differ in length, such as the first activation, when the widget is still empty.
    for (int i = 0; i < JVlista->count() && i < static_cast<int>(v.JVlista.size()); ++i)
        v.JVlista[static_cast<std::size_t>(i)].kijelolt =
            JVlista->item(i)->checkState() == Qt::Checked;
    // This is -1 when no row is current.
    v.JVlistaAktualis = JVlista->currentRow();
    v.CBhonap = CBhonap->currentIndex();
    v.Ekezd = lbx::mezoSzoveg(Ekezd);
    v.Evege = lbx::mezoSzoveg(Evege);
    v.EKelt = lbx::mezoSzoveg(EKelt);
    v.Eutvonal = lbx::mezoSzoveg(Eutvonal);
    v.EOlvUtv = lbx::mezoSzoveg(EOlvUtv);
    v.CBbevJelleg = CBbevJelleg->currentIndex();
    v.CBMlaponisH = CBMlaponisH->isChecked();
    v.CB0EKHO = CB0EKHO->isChecked();
    v.CBnemBiztTiltas = CBnemBiztTiltas->isChecked();
    v.CBegyszTilt = CBegyszTilt->isChecked();
    v.CBegyszLevonassal = CBegyszLevonassal->isChecked();
    v.CBjvOsszevon = CBjvOsszevon->isChecked();
    v.CBEFOhibaEllenorzes = CBEFOhibaEllenorzes->isChecked();
    allapot.CBmasikGep = CBmasikGep->isChecked();
}

// Writes the whole state to the controls, whichever part a rule has changed, so a rule needs no
// knowledge of what to refresh. A new control needs its line here as well as in beolvas, or the
// next action would lose its value.
void TABEVeForm::mutat() {
    // Has to be set before the first control is touched and cleared after the last, because list,
    // combo and text changes raise signals immediately.
    toltes_ = true;
    const lbx::abeve::ABEVeAllapot& a = allapot;
    const lbx::ABEVeVezerlok& v = a.v;
    setWindowTitle(q(a.Caption));
    JVlista->clear();
    for (const lbx::JVlistaSor& s : v.JVlista) {
        auto* elem = new QListWidgetItem(q(s.szoveg), JVlista);
        elem->setFlags(elem->flags() | Qt::ItemIsUserCheckable);
        // Set for unticked rows too, since an item without a check state shows no box.
        elem->setCheckState(s.kijelolt ? Qt::Checked : Qt::Unchecked);
    }
    // Must follow the filling loop, because the row has to exist before it can become current.
    JVlista->setCurrentRow(v.JVlistaAktualis);
    JVlabel->setText(q(lbx::abeve::JVlabelSzoveg(a)));
    const bool keres = a.kereso.aktiv();
    KeresoLabel->setText(keres ? q("Keressük: " + a.kereso.szoveg) : QString());
    TajekLabel->setVisible(keres);
    // One flag governs the list and the two buttons that tick and untick its rows, so they cannot
    // disagree.
    JVlista->setEnabled(a.JVlistaEnabled);
    MindetGomb->setEnabled(a.JVlistaEnabled);
    SenkitGomb->setEnabled(a.JVlistaEnabled);
    CBhonap->setCurrentIndex(v.CBhonap);
    CBhonap->setEnabled(a.CBhonapEnabled);
    HonapLabel->setEnabled(a.CBhonapEnabled);
    lbx::mezoBeallitas(Ekezd, v.Ekezd);
    lbx::mezoBeallitas(Evege, v.Evege);
    Ekezd->setEnabled(a.EkezdEnabled);
    Evege->setEnabled(a.EkezdEnabled);
    IdoszakLabel->setEnabled(a.EkezdEnabled);
    lbx::mezoBeallitas(EKelt, v.EKelt);
    lbx::mezoBeallitas(Eutvonal, v.Eutvonal);
    lbx::mezoBeallitas(EOlvUtv, v.EOlvUtv);
    CBmasikGep->setChecked(a.CBmasikGep);
    EOlvUtv->setEnabled(a.EOlvUtvEnabled);
    CBbevJelleg->setCurrentIndex(v.CBbevJelleg);
    CBMlaponisH->setEnabled(a.CBMlaponisHEnabled);
    CBMlaponisH->setChecked(v.CBMlaponisH);
    CB0EKHO->setChecked(v.CB0EKHO);
    CB0EKHO->setEnabled(a.CB0EKHOEnabled);
    CBnemBiztTiltas->setChecked(v.CBnemBiztTiltas);
    // Follows the flag of the EKHO pages, having none of its own.
    CBnemBiztTiltas->setEnabled(a.CB0EKHOEnabled);
    for (QCheckBox* c : {CBegyszTilt, CBegyszLevonassal, CBjvOsszevon, CBEFOhibaEllenorzes})
        c->setEnabled(a.M30Enabled);
    Label2->setEnabled(a.M30Enabled);
    CBegyszTilt->setChecked(v.CBegyszTilt);
    CBegyszLevonassal->setChecked(v.CBegyszLevonassal);
    CBjvOsszevon->setChecked(v.CBjvOsszevon);
    CBEFOhibaEllenorzes->setChecked(v.CBEFOhibaEllenorzes);
    Lista1->clear();
    for (const std::string& s : v.Lista1) Lista1->addItem(q(s));
    ExportGomb->setText(q(a.ExportGombFelirat));
    toltes_ = false;
}

void TABEVeForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Activating on those as well would run the opening rule again over entries already
    // made.
    if (!e->spontaneous()) FormActivate();
}

void TABEVeForm::closeEvent(QCloseEvent* e) {
    // Ends a search still open, so that the next showing does not start in the middle of it.
    allapot.kereso.torles();
    QDialog::closeEvent(e);
}

void TABEVeForm::FormActivate() {
    // Run first so that the opening rule works on what the controls hold; on the first showing
    // that is what the constructor left in them.
    beolvas();
    allapot.v.nyomtatvany = nyomtatvany;
    lbx::abeve::FormActivate(allapot);
    mutat();
    // A disabled widget cannot take the focus, so the export button gets it when the list is
    // locked.
    if (JVlista->isEnabled())
        JVlista->setFocus(Qt::OtherFocusReason);
    else
        ExportGomb->setFocus(Qt::OtherFocusReason);
}

// The common frame of the handlers. The rule runs after beolvas and so sees the operator's latest
// entries; its changes appear only through mutat. Choosing the second quarter, for instance, puts
// 15 into v.CBhonap before CBhonapChange runs, and whatever that sets is shown afterwards. While
// toltes_ is set the call does nothing.
void TABEVeForm::kezelo(const std::function<void()>& szabaly) {
    if (toltes_) return;
    beolvas();
    szabaly();
    mutat();
}

void TABEVeForm::CBhonapChange() {
    kezelo([this] { lbx::abeve::CBhonapChange(allapot); });
}
void TABEVeForm::EkezdExit() {
    kezelo([this] { lbx::abeve::EkezdExit(allapot); });
}
void TABEVeForm::EutvonalExit() {
    kezelo([this] { lbx::abeve::EutvonalExit(allapot); });
}
void TABEVeForm::ValasztgombClick() {
    kezelo([this] { lbx::abeve::ValasztgombClick(allapot); });
}
void TABEVeForm::CBmasikGepClick() {
    kezelo([this] { lbx::abeve::CBmasikGepClick(allapot); });
}
void TABEVeForm::CBbevJellegChange() {
    kezelo([this] { lbx::abeve::CBbevJellegChange(allapot); });
}
void TABEVeForm::CBnemBiztTiltasClick() {
    kezelo([this] { lbx::abeve::CBnemBiztTiltasClick(allapot); });
}
void TABEVeForm::CBegyszTiltClick() {
    // The argument is evaluated inside the lambda, after beolvas, and is therefore the new state
    // of the box. Evaluated before kezelo it would still be the old one. The three similar
    // handlers below rely on the same order.
    kezelo([this] { lbx::abeve::CBegyszTiltClick(allapot, allapot.v.CBegyszTilt); });
}
void TABEVeForm::CBegyszLevonassalClick() {
    kezelo([this] { lbx::abeve::CBegyszLevonassalClick(allapot, allapot.v.CBegyszLevonassal); });
}
void TABEVeForm::CBEFOhibaEllenorzesClick() {
    kezelo(
        [this] { lbx::abeve::CBEFOhibaEllenorzesClick(allapot, allapot.v.CBEFOhibaEllenorzes); });
}
void TABEVeForm::CBjvOsszevonClick() {
    kezelo([this] { lbx::abeve::CBjvOsszevonClick(allapot, allapot.v.CBjvOsszevon); });
}
void TABEVeForm::MindetGombClick() {
    // The rule ticks rows in the state only; the boxes change when mutat rebuilds the list.
    kezelo([this] { lbx::abeve::MindetGombClick(allapot); });
}
void TABEVeForm::SenkitGombClick() {
    kezelo([this] { lbx::abeve::SenkitGombClick(allapot); });
}
void TABEVeForm::ExportGombClick() {
    kezelo([this] {
        // Declared inside the rule, so it lasts for the export call alone and is gone before mutat
        // sets the buttons and the list again.
        const lbx::FutasGombTartas tartas(this);
        lbx::abeve::ExportGombClick(allapot, epitok);
    });
}

// Bypasses kezelo on purpose of speed and place: moving through the list changes just the position
// and its label, and a full mutat would clear and refill the list at each step. jvpozi and
// JVlistaAktualis are kept equal here.
void TABEVeForm::JVlistaClick() {
    allapot.jvpozi = JVlista->currentRow();
    allapot.v.JVlistaAktualis = allapot.jvpozi;
    JVlabel->setText(q(lbx::abeve::JVlabelSzoveg(allapot)));
}

void TABEVeForm::MegseGombClick() { close(); }

// Turns key presses in the list into input for the search rule. Other objects, other events and
// keys without a meaning here go on to QDialog::eventFilter and are handled as usual.
bool TABEVeForm::eventFilter(QObject* o, QEvent* e) {
    if (o != JVlista || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    std::string billentyu;
    // Taken here because QDialog would otherwise answer Escape by closing, while during a search
    // it should only leave the search.
    if (k->key() == Qt::Key_Escape)
        billentyu = lbx::abeve::BILL_ESC;
    else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        billentyu = lbx::abeve::BILL_ENTER;
    else if (!k->text().isEmpty() && k->text().at(0).unicode() > 31 && k->key() != Qt::Key_Space &&
             !lbx::gyorsBillentyu(k))
        billentyu = k->text().toStdString();
    else
        return QDialog::eventFilter(o, e);
    // Brings the ticks and the current row into the state before the search rule uses or moves
    // them.
    beolvas();
    // A true result means that the form is to be closed; nothing is refreshed then.
    if (lbx::abeve::JVlistaKeyPress(allapot, billentyu)) {
        close();
        return true;
    }
    // The rule has already set the position, so the signal of setCurrentRow must not start
    // JVlistaClick. Only the row, its label and the search texts are refreshed, which spares
    // rebuilding the list at every typed letter.
    toltes_ = true;
    JVlista->setCurrentRow(allapot.v.JVlistaAktualis);
    toltes_ = false;
    JVlabel->setText(q(lbx::abeve::JVlabelSzoveg(allapot)));
    const bool keres = allapot.kereso.aktiv();
    KeresoLabel->setText(keres ? q("Keressük: " + allapot.kereso.szoveg) : QString());
    TajekLabel->setVisible(keres);
    // The key counts as used up, so the list's own keyboard search does not move the row a second
    // time.
    return true;
}
