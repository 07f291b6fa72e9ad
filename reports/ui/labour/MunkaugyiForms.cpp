/*
 * Builds the four option dialogs of the labour reports from shared helpers: the constructor
 * creates the controls, elrendezes arranges and connects them, FormActivate loads the starting
 * values and ertekek gathers the controls into a plain struct. The dialogs check no input and
 * start no report. Because the objects are reused, a control that FormActivate does not touch
 * keeps its state from one opening to the next; for some check boxes this is how a caller's
 * settings reach the user.
 */
#include "reports/ui/labour/MunkaugyiForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

namespace {

// An edit without a length limit of its own.
constexpr int KORLATLAN = 32767;

// "Válasszon!" and the twelve months (TFTform's own prompt).
const char* const FT_HONAPOK[13] = {"Válasszon!", "Január",   "Február", "Március",   "Április",
                                    "Május",      "Június",   "Július",  "Augusztus", "Szeptember",
                                    "Október",    "November", "December"};
// ertekek passes on the position in these lists, not the text, so their order is part of the
// meaning: in FT_FMOD 1 is "Csak fizikai" and 2 "Csak szellemi". A new entry belongs at the end,
// and the list's length is repeated in the TFTform constructor.
const char* const FT_JELLEG[3] = {"Mindenki", "Csak nem egyéni vállalkozó",
                                  "Csak egyéni vállalkozó"};
const char* const FT_FMOD[3] = {"Mindenki", "Csak fizikai", "Csak szellemi"};
const char* const FT_BERMOD[3] = {"Mindenki", "Óradíjas", "Nem óradíjas"};

// Labelled rows, then the check boxes, then the two buttons on the right.
void elrendezes(QDialog* d, std::initializer_list<std::pair<const char*, QWidget*>> sorok,
                std::initializer_list<QCheckBox*> jelolok, QPushButton* ok, QPushButton* megse) {
    auto* urlap = new QFormLayout;
    // The literals are UTF-8 bytes; fromUtf8 keeps the accented letters intact.
    for (auto [cim, w] : sorok) urlap->addRow(QString::fromUtf8(cim), w);
    for (QCheckBox* c : jelolok) urlap->addRow(c);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(ok);
    gombok->addWidget(megse);
    auto* fo = new QVBoxLayout(d);
    fo->addLayout(urlap);
    fo->addLayout(gombok);
    // Both buttons are connected here for all four dialogs, so the constructors only have to
    // create them.
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(megse, &QPushButton::clicked, d, &QDialog::reject);
    d->setMinimumWidth(340);
}

QCheckBox* jelolo(QWidget* szulo, const char* cim) {
    return new QCheckBox(QString::fromUtf8(cim), szulo);
}

std::string szoveg(const QLineEdit* e) { return e->text().toStdString(); }

void fokusz(QShowEvent* e, QWidget* w) {
    // Focus is set only when the program shows the dialog; a window restored by the system keeps
    // the focus the user had.
    if (!e->spontaneous() && w) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

THStatForm::THStatForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Munkaügyi statisztika"));
    CBhonap = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    // 32767 is also QLineEdit's own default maximum length.
    EMSZ = lbx::szovegMezo(this, KORLATLAN);
    CBezerFt = jelolo(this, "Listázás ezer Ft-ban");
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    EIRSZ = lbx::szovegMezo(this, KORLATLAN);
    CBreszletes = jelolo(this, "Részletes lista nyomtatása");
    // Starts disabled, as does CBkiesoTilt below; nothing in this class enables them, which is
    // left to the code that opens the dialog.
    CBreszletes->setEnabled(false);
    CBkiesoTilt = jelolo(this, ">30 napos kieső figyelés tiltása");
    CBkiesoTilt->setEnabled(false);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    elrendezes(this,
               {{"Időszak", CBhonap},
                {"Munkaszám szűrés", EMSZ},
                {"Dátum", EDatum},
                {"Irányítószám", EIRSZ}},
               {CBezerFt, CBreszletes, CBkiesoTilt}, RendbenGomb, MegseGomb);
}

void THStatForm::FormActivate() {
    // The current control values go into the defaults as well, so they have to be read before the
    // fields below are cleared.
    const lbx::HStatErtekek e = lbx::HStatAlapertekek(lbx::MaiDatum, ertekek());
    lbx::indexBeallitas(CBhonap, e.CBhonap);
    EMSZ->clear();
    EIRSZ->clear();
    // CBreszletes and CBkiesoTilt are not reset here: the opener applies the caller's ticks before
    // it calls FormActivate, and a reset would wipe them out.
    CBezerFt->setChecked(false);
    lbx::mezoBeallitas(EDatum, e.EDatum);
}

// Disabled controls are read too, so a ticked but disabled CBreszletes still comes back as true.
lbx::HStatErtekek THStatForm::ertekek() const {
    lbx::HStatErtekek e;
    e.CBhonap = CBhonap->currentIndex();
    e.EMSZ = szoveg(EMSZ);
    e.CBezerFt = CBezerFt->isChecked();
    e.EDatum = lbx::mezoSzoveg(EDatum);
    e.EIRSZ = szoveg(EIRSZ);
    e.CBreszletes = CBreszletes->isChecked();
    e.CBkiesoTilt = CBkiesoTilt->isChecked();
    return e;
}

void THStatForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    fokusz(e, CBhonap);
}

THonapBeForm::THonapBeForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Időszak bekérés"));
    CBhoKezd = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    CBhoVege = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    EMHirsz = lbx::szovegMezo(this, KORLATLAN, true);
    CBkilepettis = jelolo(this, "Kilépett dolgozókat is listázza");
    CBreszletes = jelolo(this, "Részletes nyomtatás");
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    elrendezes(this, {{"Kezd", CBhoKezd}, {"Vége", CBhoVege}, {"Munkahely irányító szám", EMHirsz}},
               {CBkilepettis, CBreszletes}, RendbenGomb, MegseGomb);
}

void THonapBeForm::FormActivate() {
    const lbx::HonapBeErtekek e = lbx::HonapBeAlapertekek(lbx::MaiDatum);
    lbx::indexBeallitas(CBhoKezd, e.CBhoKezd);
    lbx::indexBeallitas(CBhoVege, e.CBhoVege);
    EMHirsz->clear();
    CBkilepettis->setChecked(e.CBkilepettis);
    // This box takes the default at every activation, so a tick made before it is lost, while an
    // enabled or visible state set from outside stays.
    CBreszletes->setChecked(e.CBreszletes);
}

lbx::HonapBeErtekek THonapBeForm::ertekek() const {
    lbx::HonapBeErtekek e;
    e.CBhoKezd = CBhoKezd->currentIndex();
    e.CBhoVege = CBhoVege->currentIndex();
    e.EMHirsz = szoveg(EMHirsz);
    e.CBkilepettis = CBkilepettis->isChecked();
    e.CBreszletes = CBreszletes->isChecked();
    return e;
}

void THonapBeForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    fokusz(e, CBhoKezd);
}

TEvesStatForm::TEvesStatForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Létszám, kereset"));
    // The items it was designed with; every activation replaces them.
    const char* const tervezett[5] = {"Válasszon!", "I. negyedév", "II. negyedév", "III. negyedév",
                                      "IV. negyedév"};
    CBidoszak = lbx::listaMezo(this, tervezett, 5);
    EMSZ = lbx::szovegMezo(this, 8);
    // Disabled from the start and cleared on activation, so the field reads back empty unless
    // other code enables or fills it.
    EMSZ->setEnabled(false);
    EIrsz = lbx::szovegMezo(this, 4);
    CBezerFt = jelolo(this, "Ezer forintra kérem");
    CBkiesoTilt = jelolo(this, ">30 napos kieső figyelés tiltása");
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    elrendezes(this,
               {{"Időszak", CBidoszak},
                {"A legyűjtendő munkaszám", EMSZ},
                {"A legyűjtendő irányítószám", EIrsz}},
               {CBezerFt, CBkiesoTilt}, RendbenGomb, MegseGomb);
}

void TEvesStatForm::FormActivate() {
    // ertekek must run before CBidoszak is cleared: afterwards the position is -1 and the earlier
    // period is gone.
    const lbx::EvesStatErtekek e = lbx::EvesStatAlapertekek(ertekek());
    EMSZ->clear();
    EIrsz->clear();
    CBezerFt->setChecked(false);
    CBidoszak->clear();
    for (const char* t : lbx::EVES_STAT_IDOSZAKOK) CBidoszak->addItem(QString::fromUtf8(t));
    // The position can be set only once the items exist. CBkiesoTilt has no line here and keeps
    // the state its opener gave it.
    CBidoszak->setCurrentIndex(e.CBidoszak);
}

lbx::EvesStatErtekek TEvesStatForm::ertekek() const {
    lbx::EvesStatErtekek e;
    e.CBidoszak = CBidoszak->currentIndex();
    e.EMSZ = szoveg(EMSZ);
    e.EIrsz = szoveg(EIrsz);
    e.CBezerFt = CBezerFt->isChecked();
    e.CBkiesoTilt = CBkiesoTilt->isChecked();
    return e;
}

void TEvesStatForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A disabled widget does not take the focus, so the postal code gets it while EMSZ is
    // disabled.
    fokusz(e, EMSZ->isEnabled() ? EMSZ : EIrsz);
}

TFTform::TFTform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Foglalkoztató tábla"));
    // The prompt occupies position 0, so positions equal month numbers: 3 is "Március" and 12
    // "December".
    CBhonaptol = lbx::listaMezo(this, FT_HONAPOK, 13);
    CBhonapig = lbx::listaMezo(this, FT_HONAPOK, 13);
    CBjelleg = lbx::listaMezo(this, FT_JELLEG, 3);
    CBfMod = lbx::listaMezo(this, FT_FMOD, 3);
    CBbermod = lbx::listaMezo(this, FT_BERMOD, 3);
    CBgongyolitve = jelolo(this, "Ft összegek göngyölítve (összesített kiírás)");
    EIRSZ = lbx::szovegMezo(this, KORLATLAN);
    BitBtn1 = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    elrendezes(this,
               {{"Időszak kezdete", CBhonaptol},
                {"Időszak vége", CBhonapig},
                {"Státusz", CBjelleg},
                {"Foglalkoztatás jellege", CBfMod},
                {"Elszámolás módja", CBbermod},
                {"Szűkítés irányítószámra", EIRSZ}},
               {CBgongyolitve}, BitBtn1, MegseGomb);
}

void TFTform::FormActivate() {
    const lbx::FTertekek e = lbx::FTalapertekek(lbx::MaiDatum);
    lbx::indexBeallitas(CBhonaptol, e.CBhonaptol);
    lbx::indexBeallitas(CBhonapig, e.CBhonapig);
    CBjelleg->setCurrentIndex(e.CBjelleg);
    CBfMod->setCurrentIndex(e.CBfMod);
    CBbermod->setCurrentIndex(e.CBbermod);
    EIRSZ->clear();
    CBgongyolitve->setChecked(e.CBgongyolitve);
}

lbx::FTertekek TFTform::ertekek() const {
    lbx::FTertekek e;
    e.CBhonaptol = CBhonaptol->currentIndex();
    e.CBhonapig = CBhonapig->currentIndex();
    e.CBjelleg = CBjelleg->currentIndex();
    e.CBfMod = CBfMod->currentIndex();
    e.CBbermod = CBbermod->currentIndex();
    e.CBgongyolitve = CBgongyolitve->isChecked();
    e.EIRSZ = szoveg(EIRSZ);
    return e;
}

void TFTform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The focus goes to the end of the period, not to its start as in THonapBeForm.
    fokusz(e, CBhonapig);
}
