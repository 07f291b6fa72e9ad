/*
 * Shows the state of one payroll computation and passes the user's actions to the engine functions
 * that work on it. The state f is rebuilt from the globals at each opening; handlers change it
 * through the engine, and frissites then redraws the controls from it. Ticks and period dates live
 * in the controls until urlapAtvetel collects them, so a handler that must keep them calls it
 * before anything redraws. Other dialogs are opened by name through the registry, after globalisba
 * has written the state out where they depend on it.
 */
#include "payroll/ui/engine/NormSZform.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/worklist/Munkalista.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

using namespace lbx;

namespace {

// The order must match v.napok, because the constructor and frissites pair captions, boxes and
// values by index. Index 5, "Apa kieg", is treated separately in frissites.
const char* const NAP_FELIRATOK[11] = {"Napt. nap",  "Munkanap",   "Pihenőnap", "Ledolg.",
                                       "Fiz. szab.", "Apa kieg",   "Fiz.nélk.", "Betegszab.",
                                       "Táppénz",    "Fiz. ünnep", "E.kieső"};

QLineEdit* csakOlvashato(QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setReadOnly(true);
    return e;
}

}  // namespace

TNormSZform::TNormSZform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Számfejtés adatai"));
    // The column header is a single padded string, so it lines up with the list rows only when
    // both use a fixed-pitch font.
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* tipus = new QGroupBox(QStringLiteral("Számfejtés típusa"), this);
    RBnormal = new QRadioButton(QStringLiteral("Normál számfejtés"), tipus);
    RBegyedi = new QRadioButton(QStringLiteral("Egyedi számfejtés"), tipus);
    auto* tl = new QVBoxLayout(tipus);
    tl->addWidget(RBnormal);
    tl->addWidget(RBegyedi);
    auto* tabla = new QGroupBox(QStringLiteral("Bértábla adatok"), this);
    CBbertabla = new QComboBox(tabla);
    (new QVBoxLayout(tabla))->addWidget(CBbertabla);

    auto* ido = new QGroupBox(QStringLiteral("Munkaidő"), this);
    auto* il = new QGridLayout(ido);
    for (int i = 0; i < 11; ++i) {
        napok[i] = new QLineEdit(ido);
        napok[i]->setReadOnly(true);
        il->addWidget(new QLabel(QString::fromUtf8(NAP_FELIRATOK[i]), ido), 0, i);
        il->addWidget(napok[i], 1, i);
    }
    IdoLabel = new QLabel(QStringLiteral("Havi munkaidő adatok tárolva."), ido);
    IdoLabel->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    HMIadatokGomb = Gomb("&Havi adatok megadása", ido);
    il->addWidget(IdoLabel, 2, 0, 1, 6);
    il->addWidget(HMIadatokGomb, 2, 6, 1, 5);

    auto* fejlec = new QLabel(QStringLiteral("Jogcím   Megnevezés                                  "
                                             "   Alapja  Szorzó        Érték      "
                                             "Költség  Öv.adóalap "),
                              this);
    fejlec->setFont(fix);
    JRMlista = new QListWidget(this);
    JRMlista->setFont(fix);

    EErvKezd = maszkosMezo(this, "9999.99.99");
    EErvVege = maszkosMezo(this, "9999.99.99");
    ESzocSzaz = new QLineEdit(this);
    EKIVASzaz = new QLineEdit(this);
    StaticText21 = new QLabel(QStringLiteral("Megosztott többes."), this);
    ETervUtalasNap = maszkosMezo(this, "9999.99.99");
    ETervUtalasNap->setReadOnly(true);
    ETervUtalasNap->setToolTip(QStringLiteral(
        "A program a bankszámlák érvényességét erre a napra ellenőrzi. A dátumot az előző ablakban "
        "tudja módosítani, ha ki szeretné tölteni."));
    Ebrutto = csakOlvashato(this);
    Elevonas = csakOlvashato(this);
    Ekifizetendo = csakOlvashato(this);
    OsszGomb = Gomb("Összesítők &megtekintése", this);
    SzamfejtesGomb = Gomb("&Számfejtés", this);
    UjraGomb = Gomb("&Újra számfejt", this);
    RogzitesGomb = Gomb("&Rögzítés", this);
    NyomtatGomb = Gomb("&Nyomtatás", this);
    BezarasGomb = Gomb("Bezárás", this);
    SegitsegGomb = Gomb("Segítség", this);

    auto* adatok = new QGridLayout;
    adatok->addWidget(new QLabel(QStringLiteral("Számfejtés vonatkozási időszaka"), this), 0, 0);
    adatok->addWidget(EErvKezd, 0, 1);
    adatok->addWidget(EErvVege, 0, 2);
    adatok->addWidget(new QLabel(QStringLiteral("Szocadó alap %"), this), 1, 0);
    adatok->addWidget(ESzocSzaz, 1, 1);
    adatok->addWidget(new QLabel(QStringLiteral("KIVA alap%"), this), 1, 2);
    adatok->addWidget(EKIVASzaz, 1, 3);
    adatok->addWidget(StaticText21, 1, 4);
    adatok->addWidget(new QLabel(QStringLiteral("Utalás tervezett dátuma"), this), 2, 0);
    adatok->addWidget(ETervUtalasNap, 2, 1);
    auto* fo = new QGroupBox(QStringLiteral("Főbb adatok"), this);
    auto* fl = new QGridLayout(fo);
    fl->addWidget(new QLabel(QStringLiteral("Bruttó"), fo), 0, 0);
    fl->addWidget(Ebrutto, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("Levonás"), fo), 0, 2);
    fl->addWidget(Elevonas, 0, 3);
    fl->addWidget(new QLabel(QStringLiteral("Kifizetendő"), fo), 0, 4);
    fl->addWidget(Ekifizetendo, 0, 5);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g :
         {OsszGomb, SzamfejtesGomb, UjraGomb, RogzitesGomb, NyomtatGomb, SegitsegGomb, BezarasGomb})
        gombok->addWidget(g);
    auto* felso = new QHBoxLayout;
    felso->addWidget(tipus);
    felso->addWidget(tabla, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(felso);
    lay->addWidget(ido);
    lay->addWidget(fejlec);
    lay->addWidget(JRMlista, 1);
    lay->addWidget(new QLabel(
        QStringLiteral(
            "Figyelem! Az összevont adóalap oszlopban látható értékből már levonásra került a 4 "
            "gyerm. "
            "anya, a 25 év alatti és személyi adóalap kedvezmény, amennyiben van ilyen."),
        this));
    lay->addLayout(adatok);
    lay->addWidget(fo);
    lay->addLayout(gombok);
    resize(1100, 700);

    // The clicked signal comes from the user and not from setChecked, so frissites can set the
    // radio buttons without starting this handler again.
    connect(RBnormal, &QRadioButton::clicked, this, [this] { fajtaValasztas(); });
    connect(RBegyedi, &QRadioButton::clicked, this, [this] { fajtaValasztas(); });
    // The activated signal fires only on a user's choice. With currentIndexChanged, the clearing
    // and refilling in frissites would call back into this handler.
    connect(CBbertabla, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        f.allapot.urlap.CBbertabla = i;
        CBbertablaChange(f);
        frissites();
    });
    connect(HMIadatokGomb, &QPushButton::clicked, this, [this] {
        // The opened form receives just the month and a caption as fields, so the current state
        // has to be in the globals before it starts.
        f.allapot.globalisba();
        UrlapValasz v = UrlapMegnyitas(
            "THMIform", {{"honap", std::to_string(honap)}, {"Caption", HMIformCim(f)}});
        if (!v.ok) return;
        HMIadatokValtozott(f);
        frissites();
        // A disabled widget cannot take the focus, so the focus moves on only if the refresh has
        // left the computation button enabled.
        if (SzamfejtesGomb->isEnabled()) SzamfejtesGomb->setFocus();
    });
    connect(SzamfejtesGomb, &QPushButton::clicked, this, [this] {
        // Collects ticks and period dates first: the computation needs them in the state, and the
        // later frissites would overwrite them from the old state.
        urlapAtvetel();
        SzamfejtesGombClick(f);
        f.allapot.globalisba();
        frissites();
        if (RogzitesGomb->isEnabled()) RogzitesGomb->setFocus();
    });
    connect(UjraGomb, &QPushButton::clicked, this, [this] {
        // A false result leaves the screen untouched; only an accepted restart redraws and moves
        // the focus back to the computation button.
        if (UjraGombClick(f)) {
            frissites();
            SzamfejtesGomb->setFocus();
        }
    });
    connect(RogzitesGomb, &QPushButton::clicked, this, [this] {
        urlapAtvetel();
        // The save is a hook that may be unset; the user then gets a message and the state is not
        // marked as changed.
        if (!normSZhorgok().rogzites) {
            ui().message(NEM_ELERHETO);
            return;
        }
        if (normSZhorgok().rogzites(f)) {
            // Both flags are set: the form's own is what the registry opener reports, while the
            // one in f goes with the state. Switching off the two buttons in f.v takes effect on
            // screen only through the frissites that follows.
            valtozott = f.valtozott = true;
            f.v.RogzitesGomb = f.v.UjraGomb = false;
            frissites();
        }
    });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] {
        urlapAtvetel();
        f.allapot.globalisba();
        if (normSZhorgok().nyomtatas)
            normSZhorgok().nyomtatas(f);
        else
            ui().message(NEM_ELERHETO);
        BezarasGomb->setFocus();
    });
    connect(OsszGomb, &QPushButton::clicked, this, [this] {
        f.allapot.globalisba();
        UrlapMegnyitas("TBJreszlForm", {{"honap", std::to_string(honap)}});
    });
    // The filter sees events only from objects it is installed on, so each of the three totals
    // needs this for eventFilter to pass the focus on.
    for (QLineEdit* e : {Ebrutto, Elevonas, Ekifizetendo}) e->installEventFilter(this);
    // The textEdited signal ignores setText, so frissites does not trigger it. Only the dependent
    // KIVA field is rewritten while typing; replacing the text of the field being edited would
    // move the cursor.
    connect(ESzocSzaz, &QLineEdit::textEdited, this, [this](const QString& t) {
        ESzocSzazChange(f, ss(t));
        EKIVASzaz->setText(qs(f.v.kivaSzaz));
    });
    // On leaving the field the engine's own version of the percentage is written back, so the text
    // shown matches f.v again.
    kilepeskor(ESzocSzaz, [this] {
        ESzocSzazExit(f, ss(ESzocSzaz->text()));
        ESzocSzaz->setText(qs(f.v.szocSzaz));
        EKIVASzaz->setText(qs(f.v.kivaSzaz));
    });
    belepeskorKijeloles(ESzocSzaz);
    // Keeps the field out of the Tab order; frissites also disables it each time, since its value
    // follows from the other percentage.
    EKIVASzaz->setFocusPolicy(Qt::ClickFocus);
    connect(SegitsegGomb, &QPushButton::clicked, this, [this] {
        UrlapMegnyitas("THelpForm", {{"helpfilenev", "fennor_normszf.txt"}});
        if (RBnormal->isEnabled()) RBnormal->setFocus();
    });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
    connect(JRMlista, &QListWidget::itemDoubleClicked, this, [this] { JRMlistaDblClick(); });
}

// A double-click on a line: the pay-item sheet in the developer environment,
// the override of the personal income tax row otherwise.
void TNormSZform::JRMlistaDblClick() {
    // The ticks are saved first because the frissites at the end rebuilds the list from the state.
    urlapAtvetel();
    // The row number serves directly as an index into sorok, since frissites adds one list item
    // per element in the same order.
    const int sor = JRMlista->currentRow();
    switch (lbx::JRMlistaDblClick(f.allapot, sor)) {
        case JRMdupla::semmi:
            return;
        case JRMdupla::jogcimLap:
            UrlapMegnyitas("TJRlapForm");
            return;
        case JRMdupla::szjaModositas:
            break;
    }
    const JRtype& jr = f.allapot.sorok[sor].jr;
    UrlapValasz v = UrlapMegnyitas(
        "TJRMform", {{"kod", jr.kod.get()}, {"nev", jr.nev.get()}, {"ertek", JRMertekSzoveg(jr)}});
    // A cancelled edit leaves the row and the globals as they were.
    if (!v.ok) return;
    JRMszjaRogzites(f.allapot, sor, v.mezok["ertek"]);
    f.allapot.globalisba();
    frissites();
    // The rebuild has cleared the selection, so the row just edited is made current again.
    JRMlista->setCurrentRow(sor);
}

void TNormSZform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Without this, restoring a minimised window would replace f and lose a computation that has
    // not been saved.
    if (e->spontaneous()) return;
    f = NormSZ{
        SzamfejtesAllapot::globalisbol({}, regiszterSzamfejtesUi()), {}, szabvanyosForrasok()};
    // The assignment above replaced the whole state, so the month and the planned date from the
    // opener must be copied in again, and before NormSZnyitas works with them.
    f.allapot.urlap.honap = honap;
    f.allapot.urlap.tervUtalasNap = tervUtalasNap;
    mezoBeallitas(ETervUtalasNap, tervUtalasNap);
    NormSZnyitas(f);
    frissites();
    // A non-zero hanyadik starts with the focus on the close button; otherwise the normal type is
    // offered first, if it is enabled.
    if (f.allapot.BJ.hanyadik != 0)
        BezarasGomb->setFocus(Qt::OtherFocusReason);
    else if (RBnormal->isEnabled())
        RBnormal->setFocus(Qt::OtherFocusReason);
}

// Copies strictly from the state to the controls. Ticks or period dates changed on screen but not
// yet collected by urlapAtvetel are replaced by the stored ones.
void TNormSZform::frissites() {
    // While this is set fajtaValasztas returns at once, so half-filled controls cannot be read
    // back into the state.
    betoltes_ = true;
    const NormSZvezerlok& v = f.v;
    if (!v.cim.empty()) setWindowTitle(qs(v.cim));
    RBnormal->setChecked(f.allapot.urlap.RBnormal);
    RBegyedi->setChecked(f.allapot.urlap.RBegyedi);
    RBnormal->setEnabled(v.RBnormalEngedve);
    RBegyedi->setEnabled(v.RBegyediEngedve);
    CBbertabla->clear();
    // The items have to be in place before setCurrentIndex, which can select only an existing
    // entry.
    for (const std::string& s : v.CBbertablaElemek) CBbertabla->addItem(qs(s));
    CBbertabla->setCurrentIndex(f.allapot.urlap.CBbertabla);
    CBbertabla->setEnabled(v.CBbertablaEngedve);
    for (int i = 0; i < 11; ++i) {
        napok[i]->setText(qs(v.napok[i]));
        // Box 5 is left out, so it keeps its enabled look whatever the button's state. The boxes
        // are read-only in any case, so for the others this changes only the appearance.
        if (i != 5) napok[i]->setEnabled(v.HMIadatokGomb);
    }
    HMIadatokGomb->setEnabled(v.HMIadatokGomb);
    IdoLabel->setVisible(v.IdoLabel);
    JRMlista->clear();
    const std::vector<MunkaSor>& sorok = f.allapot.sorok;
    // The formatted lines are used only if there is exactly one per row. With 3 rows and 2
    // formatted lines, for example, all 3 rows show code and name instead, which avoids an index
    // past the end.
    const bool soros = f.allapot.listaSorok.size() == sorok.size();
    for (std::size_t k = 0; k < sorok.size(); ++k) {
        const MunkaSor& s = sorok[k];
        // Passing the list as parent appends the item and gives the list ownership, so the clear
        // above deletes the items of the previous round.
        auto* i = new QListWidgetItem(
            qs(soros ? f.allapot.listaSorok[k] : s.jr.kod.get() + " " + s.jr.nev.get()), JRMlista);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(s.jelolt ? Qt::Checked : Qt::Unchecked);
    }
    SzamfejtesGomb->setEnabled(v.SzamfejtesGomb);
    UjraGomb->setEnabled(v.UjraGomb);
    NyomtatGomb->setEnabled(v.NyomtatGomb);
    RogzitesGomb->setEnabled(v.RogzitesGomb);
    ESzocSzaz->setEnabled(v.megosztasEngedve);
    StaticText21->setEnabled(v.megosztasEngedve);
    EKIVASzaz->setEnabled(false);
    ESzocSzaz->setText(qs(v.szocSzaz));
    EKIVASzaz->setText(qs(v.kivaSzaz));
    // The result must hold at least three texts, in the order gross, deductions, amount payable.
    const std::vector<std::string> t = NormSZosszegek(f);
    Ebrutto->setText(qs(t[0]));
    Elevonas->setText(qs(t[1]));
    Ekifizetendo->setText(qs(t[2]));
    mezoBeallitas(EErvKezd, f.allapot.urlap.ervKezd);
    mezoBeallitas(EErvVege, f.allapot.urlap.ervVege);
    betoltes_ = false;
}

void TNormSZform::fajtaValasztas() {
    if (betoltes_) return;
    f.allapot.urlap.RBnormal = RBnormal->isChecked();
    f.allapot.urlap.RBegyedi = RBegyedi->isChecked();
    // Called for both radio buttons; the engine tells the two types apart by the flags stored just
    // above.
    RBnormalClick(f);
    frissites();
}

// The check marks and the period edits back into the state.
void TNormSZform::urlapAtvetel() {
    // Stops at the shorter of the list and sorok, so a difference in length cannot cause an access
    // outside either.
    for (int i = 0; i < JRMlista->count() && i < static_cast<int>(f.allapot.sorok.size()); ++i)
        f.allapot.sorok[i].jelolt = JRMlista->item(i)->checkState() == Qt::Checked;
    f.allapot.urlap.ervKezd = mezoSzoveg(EErvKezd);
    f.allapot.urlap.ervVege = mezoSzoveg(EErvVege);
    // The period is held twice, in urlap and in BJ, and both copies must change together. Ten
    // characters is the length of a full date such as 2024.05.01; shorter or empty text passes
    // through substr unchanged.
    f.allapot.BJ.ervkezd.set(f.allapot.urlap.ervKezd.substr(0, 10));
    f.allapot.BJ.ervvege.set(f.allapot.urlap.ervVege.substr(0, 10));
}

void TNormSZform::keyPressEvent(QKeyEvent* e) {
    // The comparison asks for Alt alone, so Ctrl+Alt+F12 does not match.
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::AltModifier) {
        if (normSZhorgok().tavolletiDij)
            normSZhorgok().tavolletiDij(f);
        else
            ui().message(NEM_ELERHETO);
        return;
    }
    // Enter steps to the next field and Shift+Enter to the previous one, where QDialog would press
    // its default button. With the focus on a push button the key goes on to QDialog, so Enter
    // still presses it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextPrevChild(e->modifiers() != Qt::ShiftModifier);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNormSZform::reject() {
    // The close button, Esc and the window's close box all arrive here, so a refusal by the engine
    // keeps the dialog open in each case.
    if (NormSZbezarhato(f)) QDialog::reject();
}

// EbruttoEnter: the totals are never edited; entering one goes on to the
// summary button.
bool TNormSZform::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && (o == Ebrutto || o == Elevonas || o == Ekifizetendo)) {
        OsszGomb->setFocus();
        // Returning true swallows the event, so the total does not handle the focus it has just
        // passed on.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
