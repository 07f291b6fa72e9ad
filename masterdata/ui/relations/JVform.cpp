/*
 * Lists the relationships of the current employee and starts adding, editing, deleting, copying
 * and the related forms from the selected line. The vector sorok_ runs parallel to the rows of the
 * list widget, and selecting a row copies its record into the global JVrek, from which the sheets
 * opened through the registry work. Handlers that need an existing record in JVrek call kijelolt
 * first and go on only when it returns a number of 0 or more. A reload replaces sorok_, so row
 * pointers taken earlier end there. The second dialog is a plain list of stored time data,
 * prepared by the button that opens it.
 */
#include "masterdata/ui/relations/JVform.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Fajlok.h"
#include "core/lists/ListaSor.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/Gomb.h"
#include "masterdata/employees/DolgozoJogok.h"
#include "masterdata/relations/JVlista.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HelpForm.h"
#include "shell/registry/szerzodes/TFform.h"

using namespace lbx;

namespace {
const char* const JELOLJE_KI = "Először jelölje ki a listában, melyiket!";
const char* const VALASSZA_KI = "Először válassza ki a megfelelő jogviszonyt!";
}  // namespace

TJVform::TJVform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogviszonyok kezelése"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Label1 = new QLabel(QStringLiteral("Ssz Jellege               Belépés    Kilépés   Jogviszony "
                                       "érvényes      Azonosító       Fogl.kedvezmény"),
                        this);
    Label1->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Töröl", this);
    JVmasolasGomb = Gomb("&Jogviszony másolás", this);
    KiegAdatGomb = Gomb("Jogviszony &kiegészítő adatok és bértábla", this);
    TobbesListaGomb = Gomb("Jogviszonyhoz tartozó többes foglalkoztatói lista", this);
    FoglGomb = Gomb("Tárolt &időadatok", this);
    SegitsegGomb = Gomb("&Segítség", this);
    BezarasGomb = Gomb("Bezárás", this);
    auto* gombok = new QGridLayout;
    QPushButton* sor[] = {HozzaadGomb,     ModositGomb, TorlesGomb,   JVmasolasGomb, KiegAdatGomb,
                          TobbesListaGomb, FoglGomb,    SegitsegGomb, BezarasGomb};
    // Five buttons to a row: index 4 lands in row 0, column 4, and index 5 in row 1, column 0. The
    // 9 must match the length of the array above.
    for (int i = 0; i < 9; ++i) gombok->addWidget(sor[i], i / 5, i % 5);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addLayout(gombok);
    resize(980, 420);

    Lista->installEventFilter(this);
    // This signal also comes when a selection is cleared, so ListaClick can switch the button for
    // the other employers off again.
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ModositGombClick(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(JVmasolasGomb, &QPushButton::clicked, this, [this] { JVmasolasGombClick(); });
    connect(KiegAdatGomb, &QPushButton::clicked, this, [this] { KiegAdatGombClick(); });
    connect(TobbesListaGomb, &QPushButton::clicked, this, [this] { TobbesListaGombClick(); });
    connect(FoglGomb, &QPushButton::clicked, this, [this] {
        // The order matters: kijelolt brings the selected relationship into JVrek, the preparation
        // follows, and only then does the form open and read its lines.
        if (kijelolt(JELOLJE_KI) >= 0) {
            jvIdoadatElokeszites();
            UrlapMegnyitas("TJVfoglForm");
        }
        Lista->setFocus();
    });
    connect(SegitsegGomb, &QPushButton::clicked, this,
            [] { UrlapMegnyitas<szerzodes::HelpForm>({.helpfilenev = "fennor_jvlaphlp.txt"}); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TJVform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Reloading then would throw the user's selection back to the first row.
    if (e->spontaneous()) return;
    setWindowTitle(DRrek.ssz != 0 ? qs("Jogviszonyok kezelése (" + DolgozoNeve() + ")")
                                  : QStringLiteral("Jogviszonyok kezelése"));
    const bool jog = dolgozoJog(JOGVISZONY_JOG);
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb}) g->setEnabled(jog);
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

bool TJVform::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress) {
        int k = static_cast<QKeyEvent*>(e)->key();
        // Enter edits the selected line only while the user has the right that enables the button.
        // Returning true consumes the key, so the dialog does not also act on it; without the
        // right the key takes its usual way.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && ModositGomb->isEnabled()) {
            ModositGombClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Fills sorok_ before any row is made current, because the selection signal runs ListaClick, which
// looks the record up there. Row n of the widget must stay element n of sorok_; sorting or
// filtering only one of them would make the buttons act on a different record.
void TJVform::ListaBetoltes() {
    Lista->clear();
    sorok_ = jvListaBetoltes();
    for (const JVsor& s : sorok_) {
        // Passing the list to the constructor appends the item and gives the list ownership;
        // clear() frees it at the next load.
        auto* i = new QListWidgetItem(qs(s.szoveg), Lista);
        if (!s.aktiv) i->setForeground(Qt::gray);
    }
    if (Lista->count() > 0) Lista->setCurrentRow(0);
    // Called directly as well, because an empty list selects nothing and the button state still
    // has to be set.
    ListaClick();
}

// A current item that is not selected counts as no line. With three records, row 2 gives the
// address of sorok_[2], while row -1 gives null. The pointer holds only until the next
// ListaBetoltes.
const JVsor* TJVform::kijeloltSor() const {
    QListWidgetItem* i = Lista->currentItem();
    const int sor = i && i->isSelected() ? Lista->row(i) : -1;
    return sor >= 0 && sor < static_cast<int>(sorok_.size())
               ? &sorok_[static_cast<std::size_t>(sor)]
               : nullptr;
}

void TJVform::ListaClick() {
    bool tobbes = false;
    // Without a selected line JVrek keeps its former content; only the button is switched off.
    if (const JVsor* s = kijeloltSor()) {
        JVrek = s->rekord;
        tobbes = JVrek.tobbesJV == 1;
    }
    TobbesListaGomb->setEnabled(tobbes);
}

long long TJVform::kijelolt(const char* uzenet) {
    const JVsor* s = kijeloltSor();
    if (!s) {
        ui().message(uzenet);
        return -1;
    }
    const long long k = jvMegnyitas(*s);
    // The reload replaces sorok_, so s must not be used after this point.
    if (k < 0) ListaBetoltes();
    return k;
}

bool TJVform::lap(long long pozicio) {
    // The position travels as text in the request; -1 stands for a new record, as in adding and
    // copying.
    UrlapValasz v = UrlapMegnyitas("TJVlapForm", {{"pozicio", std::to_string(pozicio)}});
    return v.ok;
}

void TJVform::HozzaadGombClick() {
    // The preparation has to come before the sheet opens, since the sheet fills its controls from
    // JVrek.
    JVujElokeszites();
    if (lap(-1)) {
        // After a saved sheet the first work data are tried without a window; the work data sheet
        // opens for a new record only when that returns false.
        if (!JVelsoMunkaadat()) UrlapMegnyitas("TJVMlapForm", {{"pozicio", "-1"}});
    }
    // Runs after a cancelled sheet too: the reload selects a listed line, if there is one, and so
    // puts a listed record back into JVrek.
    ListaBetoltes();
    Lista->setFocus();
}

void TJVform::ModositGombClick() {
    const long long k = kijelolt(JELOLJE_KI);
    // Record number 0 is valid, hence the test for 0 or more. The sheet's answer is not looked at:
    // the list is reloaded after a cancel as well.
    if (k >= 0) {
        lap(k);
        ListaBetoltes();
    }
    Lista->setFocus();
}

void TJVform::TorlesGombClick() {
    QListWidgetItem* i = Lista->currentItem();
    const int sor = i && i->isSelected() ? Lista->row(i) : -1;
    if (sor < 0 || sor >= static_cast<int>(sorok_.size())) {
        ui().message("Először jelölje ki, melyiket!");
        return;
    }
    // Only the result maradt leaves the list and its selection as they are; with other results the
    // lines are read again.
    if (JVtorles(sorok_[static_cast<std::size_t>(sor)]) != TorlesEredmeny::maradt) ListaBetoltes();
    Lista->setFocus();
}

void TJVform::JVmasolasGombClick() {
    const JVsor* s = kijeloltSor();
    if (!s) {
        ui().message(JELOLJE_KI);
    } else if (!JVmasolasElokeszites(*s)) {
        // A failed preparation reloads the lines; a successful one opens the sheet as a new
        // record, and the list is then reloaded only if that was saved.
        ListaBetoltes();
    } else if (lap(-1)) {
        ListaBetoltes();
    }
    Lista->setFocus();
}

void TJVform::KiegAdatGombClick() {
    if (kijelolt(VALASSZA_KI) >= 0) UrlapMegnyitas("TJVMform", {{"ok", "1"}});
    Lista->setFocus();
}

void TJVform::TobbesListaGombClick() {
    // The two numbers are read from JVrek after kijelolt has filled it, so the check cannot be
    // moved behind the opening.
    if (kijelolt(VALASSZA_KI) >= 0)
        UrlapMegnyitas<szerzodes::TFform>({.dolgozo = JVrek.ssz, .jogviszony = JVrek.jvssz});
    Lista->setFocus();
}

TJVfoglForm::TJVfoglForm(QWidget* parent) : QDialog(parent) {
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Label1 = new QLabel(QStringLiteral("Kezdő dátum Záró dátum Nap(ok) állapota"), this);
    Label1->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    BezarasGomb = Gomb("Bezárás", this);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addWidget(BezarasGomb, 0, Qt::AlignRight);
    resize(560, 420);
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TJVfoglForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Set at each opening and not in the constructor, because the current employee may differ from
    // the one at the last showing.
    setWindowTitle(qs(DolgozoNeve() + " foglalkoztatási adatai"));
    ListaBetoltes();
}

void TJVfoglForm::ListaBetoltes() {
    Lista->clear();
    for (const IdoadatSor& s : jvIdoadatSorok()) {
        auto* i = new QListWidgetItem(qs(s.szoveg), Lista);
        if (s.jelolt) i->setForeground(Qt::red);
    }
    if (Lista->count() > 0) Lista->setCurrentRow(0);
}
