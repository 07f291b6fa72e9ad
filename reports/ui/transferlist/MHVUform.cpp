/*
 * Edits the settings of the transfer list, where one control can change or disable others. The
 * rules themselves are functions in lbx that work on an MHVUertekek; a change handler here goes
 * through szabaly, which reads the controls into such a value, lets the rule alter it and writes
 * it back. Signals are blocked during the write, so a rule does not set off further handlers.
 * FormActivate loads the defaults before exec, and ertekek gives the caller the final state.
 */
#include "reports/ui/transferlist/MHVUform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

// The window flags leave a title bar without a close button, so the dialog is left by its buttons
// or by Escape.
TMHVUform::TMHVUform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Mit hova utaljak"));
    StaticText1 = new QLabel(QStringLiteral("Hónap"), this);
    CBHonap = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    StaticText2 = new QLabel(QStringLiteral("Munkahely irányító szám"), this);
    EMHirsz = lbx::szovegMezo(this, 4, true);
    StaticText3 = new QLabel(QStringLiteral("Utalás tervezett napja"), this);
    EUtalasNap = lbx::maszkosMezo(this, "9999.99.99");
    EUtalasNap->setToolTip(QStringLiteral(
        "Amennyiben megad dátumot, a rendszer csak azokat az utalásokat listázza, amelyek akkor "
        "érvényes bankszámlára mutatnak"));
    CBkilepettis = new QCheckBox(QStringLiteral("Kilépett dolgozók bank utalásai is"), this);
    CBhokozi = new QCheckBox(QStringLiteral("Egyedi számfejtések bank utalásai is"), this);
    CBefois = new QCheckBox(QStringLiteral("EFO-s kifizetések is"), this);
    StaticText4 = new QLabel(QStringLiteral("EFO zárónapja "), this);
    EEFOszKezdo = lbx::maszkosMezo(this, "9999.99.99");
    EEFOszZaro = lbx::maszkosMezo(this, "9999.99.99");
    const QString efoTipp = QStringLiteral(
        "A program azokat az EFO utalásokat fogja listázni, amik záró napja a két dátum közé esik");
    EEFOszKezdo->setToolTip(efoTipp);
    EEFOszZaro->setToolTip(efoTipp);
    CBcsakLakossag = new QCheckBox(QStringLiteral("Csak lakossági utalások listája"), this);
    CBcsakallami = new QCheckBox(QStringLiteral("Csak állami utalások listája"), this);
    CBezerft = new QCheckBox(QStringLiteral("Állami utalások ezer Ft-ra (+/-1eFt)"), this);
    CBosszMSZ = new QCheckBox(QStringLiteral("Összes munkaszámra, bontva"), this);
    StaticText5 = new QLabel(QStringLiteral("Legyűjtendő munkaszám"), this);
    Emunkaszam = lbx::szovegMezo(this, 8, true);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    int s = 0;
    r->addWidget(StaticText1, s, 0);
    r->addWidget(CBHonap, s++, 1, 1, 2);
    r->addWidget(StaticText2, s, 0);
    r->addWidget(EMHirsz, s++, 1, 1, 2);
    r->addWidget(StaticText3, s, 0);
    r->addWidget(EUtalasNap, s++, 1, 1, 2);
    for (QCheckBox* c : {CBkilepettis, CBhokozi, CBefois}) r->addWidget(c, s++, 0, 1, 3);
    r->addWidget(StaticText4, s, 0);
    // s advances only with the second date, which keeps both dates in the row of their label.
    r->addWidget(EEFOszKezdo, s, 1);
    r->addWidget(EEFOszZaro, s++, 2);
    for (QCheckBox* c : {CBcsakLakossag, CBcsakallami, CBezerft, CBosszMSZ})
        r->addWidget(c, s++, 0, 1, 3);
    r->addWidget(StaticText5, s, 0);
    r->addWidget(Emunkaszam, s++, 1, 1, 2);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);

    connect(RendbenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBHonap, &QComboBox::currentIndexChanged, this, [this] { CBHonapChange(); });
    // Unlike clicked, textChanged also fires for changes made by code, so writing the controls
    // without blocking would run this handler again.
    connect(EEFOszZaro, &QLineEdit::textChanged, this, [this] { EEFOszZaroChange(); });
    lbx::kilepeskor(EEFOszKezdo, [this] { EEFOszKezdoExit(); });
    connect(CBefois, &QCheckBox::clicked, this, [this] { CBefoisClick(); });
    connect(CBcsakLakossag, &QCheckBox::clicked, this, [this] { CBcsakLakossagClick(); });
    connect(CBcsakallami, &QCheckBox::clicked, this, [this] { CBcsakallamiClick(); });
    connect(CBosszMSZ, &QCheckBox::clicked, this, [this] { CBosszMSZClick(); });
    connect(Emunkaszam, &QLineEdit::textChanged, this, [this] { EmunkaszamChange(); });
}

lbx::MHVUertekek TMHVUform::ertekek() const {
    lbx::MHVUertekek e;
    e.CBHonap = CBHonap->currentIndex();
    e.EMHirsz = EMHirsz->text().toStdString();
    e.EUtalasNap = lbx::mezoSzoveg(EUtalasNap);
    e.CBkilepettis = CBkilepettis->isChecked();
    e.CBhokozi = CBhokozi->isChecked();
    e.CBefois = CBefois->isChecked();
    e.EEFOszKezdo = lbx::mezoSzoveg(EEFOszKezdo);
    e.EEFOszZaro = lbx::mezoSzoveg(EEFOszZaro);
    // The enabled states are part of the value because the rules work on them too. The opening
    // date has no flag of its own; it follows the closing date's.
    e.EEFOszZaroEnabled = EEFOszZaro->isEnabled();
    e.CBcsakLakossag = CBcsakLakossag->isChecked();
    e.CBcsakLakossagEnabled = CBcsakLakossag->isEnabled();
    e.CBcsakallami = CBcsakallami->isChecked();
    e.CBcsakallamiEnabled = CBcsakallami->isEnabled();
    e.CBezerft = CBezerft->isChecked();
    e.CBezerftEnabled = CBezerft->isEnabled();
    e.CBosszMSZ = CBosszMSZ->isChecked();
    e.Emunkaszam = Emunkaszam->text().toStdString();
    return e;
}

// The blockers live until the function returns, so none of the listed controls reports these
// changes. A control with a change handler that was left out of the list would start its rule
// halfway through the write, with some controls old and some new.
void TMHVUform::beallitas(const lbx::MHVUertekek& e) {
    const QList<QObject*> vezerlok{
        CBHonap,    EMHirsz,  EUtalasNap,     CBkilepettis, CBhokozi,  CBefois,   EEFOszKezdo,
        EEFOszZaro, CBezerft, CBcsakLakossag, CBcsakallami, CBosszMSZ, Emunkaszam};
    std::vector<std::unique_ptr<QSignalBlocker>> zarak;
    for (QObject* o : vezerlok) zarak.push_back(std::make_unique<QSignalBlocker>(o));
    CBHonap->setCurrentIndex(e.CBHonap);
    // setText moves the cursor to the end, so unchanged text is left alone. The same test guards
    // Emunkaszam, whose handler runs on each keystroke: without it, typing in the middle of the
    // number would throw the cursor out of place.
    if (EMHirsz->text().toStdString() != e.EMHirsz)
        EMHirsz->setText(QString::fromStdString(e.EMHirsz));
    lbx::mezoBeallitas(EUtalasNap, e.EUtalasNap);
    CBkilepettis->setChecked(e.CBkilepettis);
    CBhokozi->setChecked(e.CBhokozi);
    CBefois->setChecked(e.CBefois);
    lbx::mezoBeallitas(EEFOszKezdo, e.EEFOszKezdo);
    lbx::mezoBeallitas(EEFOszZaro, e.EEFOszZaro);
    // One flag drives both dates and their label, so they are greyed together.
    EEFOszZaro->setEnabled(e.EEFOszZaroEnabled);
    EEFOszKezdo->setEnabled(e.EEFOszZaroEnabled);
    StaticText4->setEnabled(e.EEFOszZaroEnabled);
    CBcsakLakossag->setChecked(e.CBcsakLakossag);
    CBcsakLakossag->setEnabled(e.CBcsakLakossagEnabled);
    CBcsakallami->setChecked(e.CBcsakallami);
    CBcsakallami->setEnabled(e.CBcsakallamiEnabled);
    CBezerft->setChecked(e.CBezerft);
    CBezerft->setEnabled(e.CBezerftEnabled);
    CBosszMSZ->setChecked(e.CBosszMSZ);
    if (Emunkaszam->text().toStdString() != e.Emunkaszam)
        Emunkaszam->setText(QString::fromStdString(e.Emunkaszam));
}

// Runs one rule as read, change, write. The rule sees the state after the user's action, since the
// signal arrives once the control has changed, and it may alter several fields at once because the
// whole value is written back.
template <class F>
void TMHVUform::szabaly(F f) {
    lbx::MHVUertekek e = ertekek();
    f(e);
    beallitas(e);
}

// Goes through beallitas, so loading the defaults triggers no rule.
void TMHVUform::FormActivate() { beallitas(lbx::MHVUalapertekek(lbx::MHVUalapHonap())); }

void TMHVUform::CBHonapChange() {
    // Remembered because the blocked write hides a change of the closing date from its own
    // handler. If the rule leaves the date alone, the two texts match and the second rule is
    // skipped.
    const std::string zaro = lbx::mezoSzoveg(EEFOszZaro);
    szabaly([](lbx::MHVUertekek& e) { lbx::CBHonapChange(e); });
    // The closing date's own check runs when the month moved it.
    if (lbx::mezoSzoveg(EEFOszZaro) != zaro) EEFOszZaroChange();
}

void TMHVUform::EEFOszKezdoExit() {
    // The lbx:: prefix is required here and in the handlers below: inside the class the bare name
    // would find the member function, which takes no argument.
    szabaly([](lbx::MHVUertekek& e) { lbx::EEFOszKezdoExit(e); });
}
void TMHVUform::EEFOszZaroChange() {
    szabaly([](lbx::MHVUertekek& e) { lbx::EEFOszZaroChange(e); });
}
void TMHVUform::CBefoisClick() {
    szabaly([](lbx::MHVUertekek& e) { lbx::CBefoisClick(e); });
}
void TMHVUform::CBcsakLakossagClick() {
    szabaly([](lbx::MHVUertekek& e) { lbx::CBcsakLakossagClick(e); });
}
void TMHVUform::CBcsakallamiClick() {
    szabaly([](lbx::MHVUertekek& e) { lbx::CBcsakallamiClick(e); });
}
void TMHVUform::CBosszMSZClick() {
    szabaly([](lbx::MHVUertekek& e) { lbx::CBosszMSZClick(e); });
}
void TMHVUform::EmunkaszamChange() {
    // Like the closing date's rule, this one runs on each edit, so it also sees half-typed and
    // empty text.
    szabaly([](lbx::MHVUertekek& e) { lbx::EmunkaszamChange(e); });
}

void TMHVUform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBHonap->setFocus(Qt::OtherFocusReason);
}
