/*
 * Two dialogs that collect the settings of income certificates and pass them to the certificate
 * logic. In both, FormActivate fills the fields from the current JVrek and today's date, ertekek
 * copies the controls into a settings structure, and the Rendben button sends that structure on.
 * TKerIgForm also keeps a computed average in Edit1, refreshed when certain fields lose focus or
 * certain boxes are clicked. The helpers at the top build the controls and the grid rows for both
 * constructors.
 */
#include "certificates/ui/earnings/KerIgForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/records/Jogviszony.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"

namespace {

QLineEdit* infoMezo(QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setReadOnly(true);
    return e;
}

// The items are UTF-8 literals. With szerkesztheto set the user may type a text outside the list,
// so such a box should be read by its text and not by its index.
QComboBox* combo(QWidget* szulo, std::initializer_list<const char*> elemek, bool szerkesztheto) {
    auto* c = new QComboBox(szulo);
    for (const char* e : elemek) c->addItem(QString::fromUtf8(e));
    c->setEditable(szerkesztheto);
    return c;
}

// The label-and-control rows of a form, top to bottom.
struct Racs {
    QWidget* szulo;
    // The grid has no parent at first; adding it to the dialog's main layout hands over its
    // ownership, so each Racs must end up in one.
    QGridLayout* r = new QGridLayout;
    // The next free row. Both methods advance it after placing a control, so the row just filled
    // is sor - 1.
    int sor = 0;
    explicit Racs(QWidget* sz) : szulo(sz) {}
    void hely(const char* felirat, QWidget* w) {
        r->addWidget(new QLabel(QString::fromUtf8(felirat), szulo), sor, 0);
        r->addWidget(w, sor++, 1);
    }
    // Places a control without a label; column 1 keeps it in line with the fields above.
    void alatta(QWidget* w, int oszlop = 1) { r->addWidget(w, sor++, oszlop); }
};

QHBoxLayout* gombsor(QPushButton* a, QPushButton* b) {
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(a);
    g->addWidget(b);
    return g;
}

}  // namespace

TKerIgForm::TKerIgForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kereseti igazolás"));
    Edit3 = infoMezo(this);
    ENev = infoMezo(this);
    // The index of the chosen item goes to the logic, so the order of these items is part of the
    // contract: 0 is the previous month and 3 the yearly income.
    CBfajta = combo(
        this,
        {"Előző havi átlagkereset", "3 havi átlagkereset", "6 havi átlagkereset", "Éves jövedelme"},
        false);
    Edit1 = lbx::szovegMezo(this, 15);
    CheckBox3 = new QCheckBox(QStringLiteral("Van levonás"), this);
    Label4 = new QLabel(QStringLiteral("Oka"), this);
    Edit4 = lbx::szovegMezo(this, 60);
    Label2 = new QLabel(QStringLiteral("Összege"), this);
    Edit2 = lbx::szovegMezo(this, 15);
    Label5 = new QLabel(QStringLiteral("Meddig"), this);
    MaskEdit1 = lbx::maszkosMezo(this, "9999.99.99");
    CheckBox1 = new QCheckBox(QStringLiteral("Közalkalmazott vagy köztisztviselő"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Cég nem áll csődeljárás alatt"), this);
    CBegyedi = new QCheckBox(QStringLiteral("Egyedi számfejtések figyelembevétele"), this);
    // Set only here. FormActivate does not touch this box, so the user's choice lasts as long as
    // the dialog object.
    CBegyedi->setChecked(true);
    CBreszletes = new QCheckBox(QStringLiteral("Havi részletezéssel"), this);
    CBoraszam = new QCheckBox(QStringLiteral("Heti óraszám nyomtatása"), this);
    const QString tipp = QStringLiteral(
        "(Tiszta nettó) nyomtatása, ebből már levonva az egyéb levonások (pl. tartási "
        "kötelezettség is)");
    CBegyeblevonasis =
        new QCheckBox(QStringLiteral("\"Egyéb levonást\" is vegye le a nettóból"), this);
    CBegyeblevonasis->setToolTip(tipp);
    CB9299hozza = new QCheckBox(
        QStringLiteral("\"9299\" Egyéb nettóhoz adandó jogcímet is adja hozzá"), this);
    CB9299hozza->setToolTip(tipp);
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    RendbenGomb = lbx::Gomb("&Rendben", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    Racs r(this);
    r.hely("Dolgozó kódja", Edit3);
    r.hely("neve", ENev);
    r.hely("Átlagkereset számítás fajtája", CBfajta);
    r.hely("Havi nettó keresete", Edit1);
    // Puts the unit beside the amount: four rows are filled by now, sor is 4, and the label goes
    // into row 3, column 2.
    r.r->addWidget(new QLabel(QStringLiteral("Ft"), this), r.sor - 1, 2);
    r.alatta(CheckBox3);
    for (auto [cimke, mezo] :
         {std::pair<QLabel*, QWidget*>{Label4, Edit4}, {Label2, Edit2}, {Label5, MaskEdit1}}) {
        // The label goes in first without advancing the row; alatta then puts the field beside it
        // and moves on. The labels are members because CheckBox3Click disables them together with
        // their fields.
        r.r->addWidget(cimke, r.sor, 0);
        r.alatta(mezo);
    }
    for (QCheckBox* c :
         {CheckBox1, CheckBox2, CBegyedi, CBreszletes, CBoraszam, CBegyeblevonasis, CB9299hozza})
        r.alatta(c);
    r.hely("Nyomtatás dátuma", EDatum);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r.r);
    fo->addLayout(gombsor(RendbenGomb, BezarasGomb));
    setMinimumWidth(560);

    // Only these three controls are watched, and eventFilter relies on that when it treats any
    // loss of focus as a reason to recalculate.
    for (QWidget* w : {static_cast<QWidget*>(Edit3), static_cast<QWidget*>(CBfajta),
                       static_cast<QWidget*>(EDatum)})
        w->installEventFilter(this);
    // These boxes take part in the recalculation, so a click refreshes the amount at once instead
    // of waiting for a field to be left.
    for (QCheckBox* c : {CBegyedi, CBegyeblevonasis, CB9299hozza})
        connect(c, &QCheckBox::clicked, this, [this] { Edit3Exit(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// Nothing in this class calls it, so whoever opens the dialog must do so after JVrek holds the
// wanted relationship. It leaves MaskEdit1 and the boxes it does not name as they were at the last
// use.
void TKerIgForm::FormActivate() {
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    Edit3->setText(lbx::qs(std::to_string(lbx::JVrek.ssz)));
    ENev->setText(lbx::qs(lbx::DolgozoNeve()));
    Edit4->clear();
    lbx::mezoBeallitas(EDatum, lbx::MaiDatum);
    CBfajta->setCurrentIndex(0);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(false);
    CBreszletes->setChecked(false);
    // setChecked does not emit clicked, so the enabled state of the deduction fields has to be
    // brought in line by hand.
    CheckBox3Click();
    // Comes before the focus change, because a watched control losing focus already calls
    // KerIgAtlag.
    lbx::KerIgElokeszites();
    CBfajta->setFocus(Qt::OtherFocusReason);
}

// Takes the values as they stand, without checking them; disabled fields are copied too, so
// CheckBox3 tells whether the deduction data count.
lbx::KerIgBeallitasok TKerIgForm::ertekek() const {
    lbx::KerIgBeallitasok b;
    b.CBfajta = CBfajta->currentIndex();
    b.Edit1 = lbx::mezoSzoveg(Edit1);
    b.CheckBox3 = CheckBox3->isChecked();
    b.Edit4 = lbx::mezoSzoveg(Edit4);
    b.Edit2 = lbx::mezoSzoveg(Edit2);
    b.MaskEdit1 = lbx::mezoSzoveg(MaskEdit1);
    b.CheckBox1 = CheckBox1->isChecked();
    b.CheckBox2 = CheckBox2->isChecked();
    b.CBegyedi = CBegyedi->isChecked();
    b.CBreszletes = CBreszletes->isChecked();
    b.CBoraszam = CBoraszam->isChecked();
    b.CBegyeblevonasis = CBegyeblevonasis->isChecked();
    b.CB9299hozza = CB9299hozza->isChecked();
    b.EDatum = lbx::mezoSzoveg(EDatum);
    return b;
}

// Sends all the current settings, Edit1 included, and overwrites Edit1 with the result. An amount
// typed by hand therefore lasts only until the next recalculation, for example until the date
// field is left.
void TKerIgForm::Edit3Exit() { Edit1->setText(lbx::qs(lbx::KerIgAtlag(ertekek()))); }

// Changes only whether the fields can be used; their contents stay, so switching the box off and
// on again loses nothing.
void TKerIgForm::CheckBox3Click() {
    const bool be = CheckBox3->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit4),
                       static_cast<QWidget*>(MaskEdit1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5)})
        w->setEnabled(be);
}

// The certificate is made from the values on screen before accept closes the dialog.
void TKerIgForm::RendbenGombClick() {
    lbx::KerIg(ertekek());
    accept();
}

bool TKerIgForm::eventFilter(QObject* o, QEvent* e) {
    // There is no test of the object, since the filter sits only on the three watched controls.
    // The event is still passed on below, so the control handles its own loss of focus.
    if (e->type() == QEvent::FocusOut) Edit3Exit();
    if (o == Edit3 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            RendbenGomb->setFocus(Qt::OtherFocusReason);
            // Swallows Enter, which would otherwise go on to the dialog and could press its
            // default button; here it only moves the focus to Rendben.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TUjKerigForm::TUjKerigForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Egyéb jövedelem igazolás"));
    Edit3 = infoMezo(this);
    ENev = infoMezo(this);
    // Editable, so the purpose can be any text; ertekek reads currentText for this reason.
    CBfajta = combo(this,
                    {"letelepedési engedély kiadásához", "tartózkodási engedély kiadásához",
                     "tartózkodási engedély hosszabbításához", "banki hitelhez", "vízum kiadásához",
                     "meghívólevél kiadásához"},
                    true);
    CB9299is = new QCheckBox(
        QStringLiteral("\"9299\" jogcím (Egyéb nettóhoz adandó) beleszámítása a jövedelembe"),
        this);
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    // Index 0 is the prompt, so the real periods run from 1, the last month, to 4, the last year.
    CBidoszak =
        combo(this, {"Válasszon!", "utolsó havi", "utolsó 3 havi", "utolsó 6 havi", "utolsó 1 év"},
              false);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    Racs r(this);
    r.hely("Dolgozó kódja", Edit3);
    r.hely("neve", ENev);
    r.hely("Jöv. igazolás jellege", CBfajta);
    r.alatta(CB9299is);
    r.hely("Nyomtatás dátuma", EDatum);
    r.hely("Időintervallum", CBidoszak);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r.r);
    fo->addLayout(gombsor(RendbenGomb, MegseGomb));
    setMinimumWidth(560);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// As in TKerIgForm, the opener has to call this with JVrek already set. The period returns to the
// prompt each time, so the user must choose it anew.
void TUjKerigForm::FormActivate() {
    Edit3->setText(lbx::qs(std::to_string(lbx::JVrek.ssz)));
    ENev->setText(lbx::qs(lbx::DolgozoNeve()));
    lbx::mezoBeallitas(EDatum, lbx::MaiDatum);
    CBfajta->setCurrentIndex(0);
    CBidoszak->setCurrentIndex(0);
    CB9299is->setChecked(false);
    lbx::KerIgElokeszites();
    CBfajta->setFocus(Qt::OtherFocusReason);
}

// The purpose travels as text and the period as an index, 0 meaning that nothing has been chosen.
lbx::JovIgBeallitasok TUjKerigForm::ertekek() const {
    lbx::JovIgBeallitasok b;
    b.CBfajta = lbx::ss(CBfajta->currentText());
    b.CB9299is = CB9299is->isChecked();
    b.EDatum = lbx::mezoSzoveg(EDatum);
    b.CBidoszak = CBidoszak->currentIndex();
    return b;
}

// There is no accept here, so the dialog stays open after the call and is closed by MegseGomb or
// Esc.
void TUjKerigForm::RendbenGombClick() { lbx::JovIgRendben(ertekek()); }
