/*
 * Shows the bank export dialog and hands its work to the functions in lbx. The form keeps no copy
 * of its data: vezerlok() reads the widgets into a BankExpVezerlok, the lbx functions work on
 * that, and beallitas() writes the result back where it is needed. Each time the program shows the
 * dialog, FormActivate refills it according to melyik, which therefore has to be set before
 * showing. In selective mode the list must first be loaded by its button, and its ticks are then
 * passed on by row position.
 */
#include "transfers/ui/bank/BankExpForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Masolas.h"
#include "core/ui/CsikUi.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/Paths.h"
#include "platform/ui/QtUi.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankExpInditas.h"

namespace {

// The selected index, not the text, is what vezerlok() passes on, so the order of these entries
// matters. Entry 0 is only the prompt. The length is repeated as the number 8 where the combo box
// is filled.
const char* const BANKOK[] = {"Válassz kimeneti formátumot!",
                              "OTP direct Elektra Terminál",
                              "CIB üzleti terminál",
                              "ERSTE Bank terminál",
                              "Raiffeisen REX (.121)",
                              "Budapest Bank",
                              "KH WEB Electra",
                              "Raiffeisen Electra (.121)"};
// The prompt at index 0 makes the combo box index equal to the month number, 1 for January to 12
// for December.
const char* const HONAPOK[] = {
    "Válassz hónapot!", "Január",    "Február",    "Március", "Április",  "Május",   "Június",
    "Július",           "Augusztus", "Szeptember", "Október", "November", "December"};
constexpr const char* DATUM_MASZK = "9999.99.99";
// In a Qt input mask 9 demands a digit and 0 merely permits one, so the third group may stay empty
// for accounts of two groups. Three groups of 8 and two hyphens make the 26 characters set as the
// maximum length.
constexpr const char* SZAMLA_MASZK = "99999999-99999999-00000000";

// The list rows and the header above them are aligned with blanks, so both need a fixed-width
// font; the style hint steers Qt to another typewriter face where Courier is missing.
QFont courier() {
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

}  // namespace

// Creates the widgets, lays them out and connects them, but loads no data; that waits for
// FormActivate, when melyik is known.
TBankExpForm::TBankExpForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Bank export"));
    CBbank = lbx::listaMezo(this, BANKOK, 8);
    Eszlaszam = lbx::maszkosMezo(this, SZAMLA_MASZK);
    Eszlaszam->setMaxLength(26);
    CBhonap = lbx::listaMezo(this, HONAPOK, 13);
    CBhonapCimke = new QLabel(QStringLiteral("Időszak"), this);
    EKuldes = lbx::maszkosMezo(this, DATUM_MASZK);
    EJovDat = lbx::maszkosMezo(this, DATUM_MASZK);
    EJovDat->setToolTip(QStringLiteral(
        "FIGYELEM! A rendszer erre a napra ellenőrzi a lakossági bankszámlák érvényességét!"));
    EKezd = lbx::maszkosMezo(this, DATUM_MASZK);
    EVege = lbx::maszkosMezo(this, DATUM_MASZK);
    EKezdCimke = new QLabel(QStringLiteral("Kezdő dátum"), this);
    EVegeCimke = new QLabel(QStringLiteral("Záró dátum"), this);
    CBjarulek = new QCheckBox(QStringLiteral("Járulékok/adók utalása"), this);
    CBtartkot = new QCheckBox(QStringLiteral("Tartási kötelezettségek/letiltások"), this);
    CBlakossagi = new QCheckBox(QStringLiteral("Lakossági számlára utalások"), this);
    CBkilepettis = new QCheckBox(QStringLiteral("Kilépett dolgozók bank utalása is"), this);
    CBefois = new QCheckBox(QStringLiteral("EFO is"), this);
    CBekezetNelkul = new QCheckBox(QStringLiteral("Ékezet nélkül"), this);
    ETazon = lbx::szovegMezo(this, 3, true);
    ETazon->setToolTip(QStringLiteral("Csak akkor töltse ki, ha van GIRO telephely azonosítója!"));
    EUtvonal = lbx::szovegMezo(this, 64);
    TallozasGomb = lbx::Gomb("&Tallózás", this);
    RBnormal = new QRadioButton(QStringLiteral("Normál havi utalás"), this);
    RBszelektiv = new QRadioButton(
        QStringLiteral("Csak a lakossági utalás, az alábbi listában kiválasztottaknak"), this);
    RBnormal->setChecked(true);
    LakossagiBetoltesGomb = lbx::Gomb("&Lista betöltése", this);
    Lista = new QListWidget(this);
    Lista->setFont(courier());
    Fejlec = new QLabel(QStringLiteral("SSz. JV Dolgozó neve               Munkakör         "
                                       "Bankszámla                Utalandó Ft"),
                        this);
    Fejlec->setFont(courier());
    ListaElem = new QLabel(this);
    MindenkitGomb = lbx::Gomb("&Mindenki", this);
    SenkitGomb = lbx::Gomb("&Senki", this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    BezarasGomb = lbx::Gomb("&Kilépés", this);

    auto* r = new QGridLayout;
    int s = 0;
    // Adds a labelled row and steps the shared row counter s. Rows whose label is a member are
    // added by hand instead, because FormActivate has to enable and disable those labels later.
    auto sor = [&](const char* cimke, QWidget* w) {
        r->addWidget(new QLabel(QString::fromUtf8(cimke), this), s, 0);
        r->addWidget(w, s++, 1);
    };
    sor("Bank/formátum", CBbank);
    sor("Bankszámla", Eszlaszam);
    r->addWidget(CBhonapCimke, s, 0);
    r->addWidget(CBhonap, s++, 1);
    sor("Küldés", EKuldes);
    sor("Jóváírás", EJovDat);
    r->addWidget(EKezdCimke, s, 0);
    r->addWidget(EKezd, s++, 1);
    r->addWidget(EVegeCimke, s, 0);
    r->addWidget(EVege, s++, 1);
    for (QCheckBox* c : {CBjarulek, CBtartkot, CBlakossagi, CBkilepettis, CBefois, CBekezetNelkul})
        r->addWidget(c, s++, 1);
    sor("Telephelykód", ETazon);
    sor("Útvonal", EUtvonal);
    r->addWidget(TallozasGomb, s++, 1);
    r->addWidget(RBnormal, s++, 1);
    r->addWidget(RBszelektiv, s++, 1);
    r->addWidget(LakossagiBetoltesGomb, s++, 1);
    auto* lista = new QVBoxLayout;
    lista->addWidget(Fejlec);
    lista->addWidget(Lista);
    lista->addWidget(ListaElem, 0, Qt::AlignRight);
    auto* lg = new QHBoxLayout;
    lg->addWidget(MindenkitGomb);
    lg->addWidget(SenkitGomb);
    lg->addStretch();
    lista->addLayout(lg);
    auto* cs = new QHBoxLayout;
    cs->addWidget(new QLabel(QStringLiteral("Állapot"), this));
    cs->addWidget(Csik);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(lista);
    fo->addLayout(cs);
    fo->addLayout(g);

    CBekezetNelkul->setChecked(false);
    lbx::kilepeskor(Eszlaszam, [this] { EszlaszamExit(); });
    lbx::kilepeskor(ETazon, [this] { ETazonExit(); });
    lbx::kilepeskor(EUtvonal, [this] { EUtvonalExit(); });
    connect(TallozasGomb, &QPushButton::clicked, this, [this] { TallozasGombClick(); });
    // The clicked signal comes from the user and not from setChecked, so setting a radio button in
    // code does not run the handlers that clear the list.
    connect(RBnormal, &QRadioButton::clicked, this, [this] { RBnormalClick(); });
    connect(RBszelektiv, &QRadioButton::clicked, this, [this] { RBszelektivClick(); });
    connect(LakossagiBetoltesGomb, &QPushButton::clicked, this,
            [this] { LakossagiBetoltesGombClick(); });
    // This signal also fires when the list is cleared, so ListaClick may write a position text at
    // that moment. Code that wants the label blank has to blank it after the clear.
    connect(Lista, &QListWidget::currentRowChanged, this, [this] { ListaClick(); });
    connect(MindenkitGomb, &QPushButton::clicked, this, [this] { MindenkitGombClick(); });
    connect(SenkitGomb, &QPushButton::clicked, this, [this] { SenkitGombClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes a snapshot of the form. Changes made to the returned structure reach the screen only
// through beallitas().
lbx::BankExpVezerlok TBankExpForm::vezerlok() const {
    lbx::BankExpVezerlok v;
    v.melyik = melyik;
    v.CBbank = CBbank->currentIndex();
    v.Eszlaszam = lbx::mezoSzoveg(Eszlaszam);
    v.CBhonap = CBhonap->currentIndex();
    v.EKuldes = lbx::mezoSzoveg(EKuldes);
    v.EJovDat = lbx::mezoSzoveg(EJovDat);
    v.EKezd = lbx::mezoSzoveg(EKezd);
    v.EVege = lbx::mezoSzoveg(EVege);
    v.CBjarulek = CBjarulek->isChecked();
    v.CBtartkot = CBtartkot->isChecked();
    v.CBlakossagi = CBlakossagi->isChecked();
    v.CBkilepettis = CBkilepettis->isChecked();
    v.CBefois = CBefois->isChecked();
    v.CBekezetNelkul = CBekezetNelkul->isChecked();
    v.ETazon = lbx::ss(ETazon->text());
    v.EUtvonal = lbx::ss(EUtvonal->text());
    v.RBnormal = RBnormal->isChecked();
    // One flag per row in row order, so the receiver has to match them to the loaded entries by
    // position. An unloaded list gives an empty vector.
    for (int i = 0; i < Lista->count(); ++i)
        v.Lista.push_back(Lista->item(i)->checkState() == Qt::Checked);
    return v;
}

// Writes a snapshot back to the widgets, except melyik and the choice between normal and selective
// mode, which stay as they are on the form.
void TBankExpForm::beallitas(const lbx::BankExpVezerlok& v) {
    lbx::indexBeallitas(CBbank, v.CBbank);
    lbx::mezoBeallitas(Eszlaszam, v.Eszlaszam);
    lbx::indexBeallitas(CBhonap, v.CBhonap);
    lbx::mezoBeallitas(EKuldes, v.EKuldes);
    lbx::mezoBeallitas(EJovDat, v.EJovDat);
    lbx::mezoBeallitas(EKezd, v.EKezd);
    lbx::mezoBeallitas(EVege, v.EVege);
    CBjarulek->setChecked(v.CBjarulek);
    CBtartkot->setChecked(v.CBtartkot);
    CBlakossagi->setChecked(v.CBlakossagi);
    CBkilepettis->setChecked(v.CBkilepettis);
    CBefois->setChecked(v.CBefois);
    CBekezetNelkul->setChecked(v.CBekezetNelkul);
    ETazon->setText(lbx::qs(v.ETazon));
    EUtvonal->setText(lbx::qs(v.EUtvonal));
    // Stops at the shorter of the two lists, so rows without a flag keep their tick and surplus
    // flags are ignored.
    for (int i = 0; i < Lista->count() && i < static_cast<int>(v.Lista.size()); ++i)
        Lista->item(i)->setCheckState(v.Lista[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                           : Qt::Unchecked);
}

void TBankExpForm::FormActivate() {
    // The snapshot is taken before the list is cleared, so the activation still receives the ticks
    // of the previous showing. When beallitas() runs, the list is already empty and no tick is
    // restored.
    const lbx::BankExpVezerlok v = lbx::BankExpAktivalas(melyik, vezerlok());
    Lista->clear();
    beallitas(v);
    listaElemIras({});
    // A melyik of 2 means the weekly advance, which is chosen by start and end date; other values
    // mean the monthly transfer, chosen by month. The unused fields are disabled rather than
    // hidden.
    const bool havi = melyik != 2;
    setWindowTitle(havi ? QStringLiteral("Havi adatok feladása bankprogram felé")
                        : QStringLiteral("Heti előleg feladása bankprogram felé"));
    for (QWidget* w : {static_cast<QWidget*>(EKezd), static_cast<QWidget*>(EVege),
                       static_cast<QWidget*>(EKezdCimke), static_cast<QWidget*>(EVegeCimke)})
        w->setEnabled(!havi);
    CBhonap->setEnabled(havi);
    CBhonapCimke->setEnabled(havi);
    Csik->setValue(0);
    GombokatBeallit();
    if (havi)
        CBhonap->setFocus(Qt::OtherFocusReason);
    else
        EKezd->setFocus(Qt::OtherFocusReason);
}

// Normal mode offers the check boxes for what to transfer, selective mode the list and its load
// button, never both. It reads only the radio button, so it has to be called after each change of
// mode.
void TBankExpForm::GombokatBeallit() {
    const bool normal = RBnormal->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Fejlec), static_cast<QWidget*>(Lista),
                       static_cast<QWidget*>(LakossagiBetoltesGomb)})
        w->setEnabled(!normal);
    for (QCheckBox* c : {CBjarulek, CBtartkot, CBlakossagi, CBkilepettis, CBefois})
        c->setEnabled(normal);
}

// Returning to normal mode drops the loaded list with its ticks, so switching to selective again
// requires a new load.
void TBankExpForm::RBnormalClick() {
    GombokatBeallit();
    Lista->clear();
    listaElemIras({});
}

void TBankExpForm::RBszelektivClick() { GombokatBeallit(); }

void TBankExpForm::listaElemIras(const QString& szoveg) {
    ListaElem->setText(szoveg);
    // The repaint is immediate because the label is also written in the middle of long work, when
    // the event loop does not run and a plain update would not be seen until the end.
    ListaElem->repaint();
}

void TBankExpForm::ListaBetoltes() {
    Lista->clear();
    for (const std::string& s : lbx::ListaBetoltes()) {
        // Giving the list as parent both appends the item and makes the list its owner, so clear()
        // deletes it. The rows must keep the order of lbx::ListaBetoltes, since ticks are passed
        // back by position.
        auto* elem = new QListWidgetItem(lbx::qs(s), Lista);
        elem->setFlags(elem->flags() | Qt::ItemIsUserCheckable);
        elem->setCheckState(Qt::Unchecked);
    }
    listaElemIras(lbx::qs(lbx::ListaElemSzoveg(0, Lista->count())));
}

void TBankExpForm::LakossagiBetoltesGombClick() {
    // Clearing before the snapshot means v carries no ticks from the earlier list.
    Lista->clear();
    lbx::BankExpVezerlok v = vezerlok();
    Csik->setValue(0);
    // The guard ties the progress bar to this scope, so it has to be a named object that lives
    // through the load.
    lbx::CsikUi csik(Csik, lbx::CsikUi::VEGET_MUTAT);
    lbx::LakossagiBetoltes(v, [this] { listaElemIras(QStringLiteral("Feldolgozás...")); });
    ListaBetoltes();
}

void TBankExpForm::ListaClick() {
    // Rows count from 0 and the text from 1; with no current row Qt gives -1, which becomes
    // position 0.
    listaElemIras(lbx::qs(lbx::ListaElemSzoveg(Lista->currentRow() + 1, Lista->count())));
}

void TBankExpForm::MindenkitGombClick() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Checked);
}

void TBankExpForm::SenkitGombClick() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Unchecked);
}

// The account is saved as soon as the field is left, without waiting for the Rendben button.
void TBankExpForm::EszlaszamExit() { lbx::SzamlaMentes(lbx::mezoSzoveg(Eszlaszam)); }

void TBankExpForm::ETazonExit() {
    // The returned text replaces what was typed, so the field shows the value that will be used.
    ETazon->setText(lbx::qs(lbx::ETazonExit(lbx::ss(ETazon->text()))));
}

void TBankExpForm::EUtvonalExit() {
    EUtvonal->setText(lbx::qs(lbx::bankUtvonalKilepes(lbx::ss(EUtvonal->text()))));
}

void TBankExpForm::TallozasGombClick() {
    const std::string most = lbx::ss(EUtvonal->text());
    const std::string valasztott = lbx::MappaTallozas(lbx::driveToHome(most));
    // The comparison is with the converted starting folder, so choosing the same folder keeps the
    // path in the form the user typed. The exit rule is then run by hand, because setting the text
    // from code does not count as leaving the field.
    if (valasztott != lbx::driveToHome(most)) EUtvonal->setText(lbx::qs(valasztott));
    EUtvonalExit();
}

void TBankExpForm::RendbenGombClick() {
    lbx::BankExpVezerlok v = vezerlok();
    Csik->setValue(0);
    lbx::CsikUi csik(Csik, lbx::CsikUi::VEGET_MUTAT);
    lbx::BankExpRendben(v);
    // The run receives v for change, so its values are shown again afterwards. The dialog stays
    // open for another export until Kilépés.
    beallitas(v);
}

void TBankExpForm::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Activating on those would clear the list and the ticks in the middle of the user's
    // work.
    if (!ev->spontaneous()) FormActivate();
}
