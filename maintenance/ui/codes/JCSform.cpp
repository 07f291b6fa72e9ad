/*
 * Holds two dialogs that gather input for batch changes and leave the work to lbx::jcs and
 * lbx::jvmora. TJCSform replaces a pay-item code over a range of months for the ticked rows;
 * KodEllenorzes decides after each finished entry whether the replacement may start.
 * TJVMoraBeallForm sets the hours of employees in a working-time frame; it recalculates the total
 * when the months or daily hours change, and needs a confirming tick that is lost when the figures
 * change. Both set up their fields again from showEvent, so the same instance can be opened
 * repeatedly.
 */
#include "maintenance/ui/codes/JCSform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/text/Szovegek.h"
#include "core/ui/Gomb.h"
#include "core/ui/Parbeszedek.h"
#include "core/ui/ExtListBox.h"
#include "maintenance/frame/Munkaidokeret.h"
#include "core/ui/CsikUi.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace {

// The prompt takes index 0, so the index of an item is the month number itself: 1 is Január, 12 is
// December, and 0 means that no month has been chosen.
const char* const JCS_HONAPOK[13] = {"Válasszon!", "Január",   "Február", "Március",   "Április",
                                     "Május",      "Június",   "Július",  "Augusztus", "Szeptember",
                                     "Október",    "November", "December"};

QComboBox* jcsHonapLista(QWidget* szulo) {
    auto* cb = new QComboBox(szulo);
    for (const char* h : JCS_HONAPOK) cb->addItem(QString::fromUtf8(h));
    return cb;
}

// Upper-case as typed; as long as the code field of a pay-item row, so a code
// chosen with F1 is never cut.
QLineEdit* jcsKodMezo(QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setMaxLength(static_cast<int>(decltype(lbx::JRtype::kod)::capacity));
    // textEdited is sent for the user's typing but not for setText, so writing the upper-case text
    // back does not call this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString n = lbx::qs(lbx::upperCase(t.toStdString()));
        if (n != t) {
            // setText puts the cursor at the end, so its place is saved and restored. Typing b
            // between A and C gives "AbC" with the cursor at 2; the text becomes "ABC" and the
            // cursor stays at 2.
            const int poz = e->cursorPosition();
            e->setText(n);
            e->setCursorPosition(poz);
        }
    });
    return e;
}

}  // namespace

TJCSform::TJCSform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogcímkód csere"));
    Edit1 = jcsKodMezo(this);
    Edit2 = jcsKodMezo(this);
    CBkezd = jcsHonapLista(this);
    CBvege = jcsHonapLista(this);
    RBcsakkod = new QRadioButton(QStringLiteral("Csak jogcímkódot cserél"), this);
    RBcsakkod->setToolTip(QStringLiteral(
        "Ezzel az opcióval a tárolt adatokban cserélhet jogcímkódot, ha azt hibásan választotta "
        "meg, de minden más beállítás megfelelő. Opcionálisan a bértáblákban is elvégeztetheti "
        "ezt."));
    const QString mindenTipp = QStringLiteral(
        "Ennek bejelölésekor csak a bértáblákban történik változás, a tárolt jogcímekben nem!");
    RBmindenCeges =
        new QRadioButton(QStringLiteral("Mindent változtat a céges alaplista szerint"), this);
    RBmindenCeges->setToolTip(mindenTipp);
    RBmindenKozponti =
        new QRadioButton(QStringLiteral("Mindent változtat a központi alaplista szerint"), this);
    RBmindenKozponti->setToolTip(mindenTipp);
    // The three radio buttons share this dialog as parent, which makes them exclude one another;
    // with one ticked here, exactly one mode is chosen from the start.
    RBcsakkod->setChecked(true);
    CBbert = new QCheckBox(QStringLiteral("Kódcsere a bértáblákban is"), this);
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Fejsor = new QLabel(lbx::qs(lbx::jcs::JCS_FEJSOR), this);
    Fejsor->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    Button1 = lbx::Gomb("&Mindenkit jelöl", this);
    Button2 = lbx::Gomb("&Senkit sem jelöl", this);
    Csik = new QProgressBar(this);
    RendbenGomb = lbx::Gomb("&Csere", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);

    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Régi kód"), this), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Új jogcímkód"), this), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Kezdő hónap"), this), 0, 2);
    g->addWidget(CBkezd, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Záró hónap"), this), 1, 2);
    g->addWidget(CBvege, 1, 3);
    l->addLayout(g);
    // The casts give the list a single element type; with mixed widget pointers the loop would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(RBcsakkod), static_cast<QWidget*>(RBmindenCeges),
                       static_cast<QWidget*>(RBmindenKozponti), static_cast<QWidget*>(CBbert),
                       static_cast<QWidget*>(Fejsor), static_cast<QWidget*>(Lista)})
        l->addWidget(w);
    auto* jeloles = new QHBoxLayout;
    jeloles->addWidget(Button1);
    jeloles->addWidget(Button2);
    jeloles->addStretch();
    l->addLayout(jeloles);
    auto* also = new QHBoxLayout;
    also->addWidget(new QLabel(QStringLiteral("Feldolgozás"), this));
    also->addWidget(Csik, 1);
    also->addWidget(RendbenGomb);
    also->addWidget(BezarasGomb);
    l->addLayout(also);
    resize(760, 560);

    for (QLineEdit* e : {Edit1, Edit2}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::editingFinished, this, &TJCSform::KodEllenorzes);
    }
    // activated is sent only for a choice by the user, so setting the months from code, as
    // FormCreate does, starts no check.
    for (QComboBox* c : {CBkezd, CBvege})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { KodEllenorzes(); });
    connect(Button1, &QPushButton::clicked, this, &TJCSform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TJCSform::Button2Click);
    connect(RendbenGomb, &QPushButton::clicked, this, &TJCSform::RendbengombClick);
    connect(BezarasGomb, &QPushButton::clicked, this, &TJCSform::BezarasGombClick);
    FormCreate();
}

// Runs once, from the constructor. FormActivate does not touch the months, so they keep their last
// values when the dialog is opened again.
void TJCSform::FormCreate() {
    CBkezd->setCurrentIndex(0);
    CBvege->setCurrentIndex(0);
}

void TJCSform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Only watches the two code fields: the event is passed on to the base class in every case, so
// normal editing goes on.
bool TJCSform::eventFilter(QObject* o, QEvent* e) {
    auto* mezo = qobject_cast<QLineEdit*>(o);
    if (mezo && e->type() == QEvent::FocusIn) {
        // Edit1Enter / Edit2Enter: trimmed, the whole text selected.
        mezo->setText(lbx::qs(lbx::Levag(mezo->text().toStdString())));
        // Delayed until the current event is done, because the mouse click that brought the focus
        // would otherwise clear the selection again.
        QTimer::singleShot(0, mezo, &QLineEdit::selectAll);
    }
    if (o == Edit2 && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1)
        Edit2KeyUp();
    return QDialog::eventFilter(o, e);
}

// Empties the codes and loads the rows anew, all unticked. The button stays disabled until
// KodEllenorzes accepts the new input.
void TJCSform::FormActivate() {
    Edit1->clear();
    Edit2->clear();
    RendbenGomb->setEnabled(false);
    Csik->setMaximum(100);
    Csik->setValue(0);
    Lista->clear();
    const bool rendben = lbx::jcs::ListaBetoltes(sorok_);
    // One item is added for each element of sorok_, in the same order; adatok() relies on row i of
    // the list being sorok_[i].
    for (const lbx::jcs::JCSsor& s : sorok_) {
        auto* tetel = new QListWidgetItem(lbx::qs(s.szoveg), Lista);
        tetel->setFlags(tetel->flags() | Qt::ItemIsUserCheckable);
        tetel->setCheckState(Qt::Unchecked);
    }
    if (!rendben) {
        // The dialog is still being shown at this point, so the rejection is queued for the event
        // loop that exec() starts.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    Edit1->setFocus();
}

// The code-only mode is the fallback when neither of the other two buttons is ticked.
lbx::jcs::JCSmod TJCSform::mod() const {
    if (RBmindenCeges->isChecked()) return lbx::jcs::JCSmod::MindenCeges;
    if (RBmindenKozponti->isChecked()) return lbx::jcs::JCSmod::MindenKozponti;
    return lbx::jcs::JCSmod::CsakKod;
}

// Passes both codes and both months to lbx::jcs and writes the codes back as it returns them.
// setText sends neither editingFinished nor textEdited, so the write-back does not start another
// check.
void TJCSform::KodEllenorzes() {
    const lbx::jcs::KodAllapot a =
        lbx::jcs::KodEllenorzes(Edit1->text().toStdString(), Edit2->text().toStdString(),
                                CBkezd->currentIndex(), CBvege->currentIndex());
    Edit1->setText(lbx::qs(a.regi));
    Edit2->setText(lbx::qs(a.uj));
    // Going back to the new code also triggers the FocusIn branch of eventFilter, which selects
    // the text ready for overwriting.
    if (a.ujHiba) Edit2->setFocus();
    RendbenGomb->setEnabled(a.rendben);
}

// Fills the chooser with the rows that fit the current mode, lets the user pick one, and has
// ValasztottKod turn the answer into a code. The list is cleared first because the chooser may
// still hold rows from an earlier use.
void TJCSform::Edit2KeyUp() {
    TValasztoForm& v = ValasztoForm();
    v.Lista->clear();
    for (const lbx::JRlistaElem& e : lbx::jcs::ValasztoSorok(mod())) {
        v.Lista->addItem(lbx::qs(e.sor));
        // The row just added is the last one, hence count() - 1.
        if (e.jelolt) v.Lista->SetMarked(v.Lista->count() - 1, true);
    }
    bool ok = false;
    if (v.Lista->count() > 0) {
        // Reset before exec(), so that an earlier answer cannot pass for a new one. With no rows
        // the chooser is not opened and the local ok stays false.
        v.ok = false;
        v.exec();
        ok = v.ok;
    }
    const std::string kod = lbx::jcs::ValasztottKod(mod(), ok, v.valasz);
    // An empty code means that nothing was chosen, and the field keeps its text.
    if (!kod.empty()) Edit2->setText(lbx::qs(kod));
}

void TJCSform::Button1Click() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Checked);
}

void TJCSform::Button2Click() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Unchecked);
}

lbx::jcs::CsereAdatok TJCSform::adatok() const {
    lbx::jcs::CsereAdatok a;
    a.regi = Edit1->text().toStdString();
    a.uj = Edit2->text().toStdString();
    a.kezd = CBkezd->currentIndex();
    a.vege = CBvege->currentIndex();
    a.mod = mod();
    a.bert = CBbert->isChecked();
    // Both lengths bound the loop, so sorok_ is not read past its end. A ticked row 3 adds the ssz
    // and jvssz pair of sorok_[3]; the displayed text is not parsed.
    for (int i = 0; i < Lista->count() && i < static_cast<int>(sorok_.size()); ++i)
        if (Lista->item(i)->checkState() == Qt::Checked)
            a.jeloltek.insert({sorok_[i].ssz, sorok_[i].jvssz});
    return a;
}

// The dialog stays open with its codes, months and ticks unchanged, and only the bar goes back to
// 0.
void TJCSform::RendbengombClick() {
    lbx::CsikUi csik(Csik);
    lbx::jcs::RendbengombClick(adatok());
    Csik->setValue(0);
}

void TJCSform::BezarasGombClick() { reject(); }

TJVMoraBeallForm::TJVMoraBeallForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Munkaidő keretesek óráinak beállítása"));
    EMKido = new QLineEdit(this);
    EnapiOra = new QLineEdit(this);
    CBkezdoHo = jcsHonapLista(this);
    CBzaroHo = jcsHonapLista(this);
    Eoraszam = new QLineEdit(this);
    CBbiztos = new QCheckBox(
        QStringLiteral("Egészen biztosan beírhatja a program a fenti adatot a dolgozókhoz"), this);
    CBujkent = new QCheckBox(QStringLiteral("A munkaidő adat rögzítése új jogviszony kiegészítő "
                                            "adatként (tól-ig érvényes)"),
                             this);
    Csik = new QProgressBar(this);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MentesGomb = lbx::Gomb("Biztonsági &mentés készítése", this);
    BeazarasGomb = lbx::Gomb("&Bezárás", this);

    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Munkaidő keret (hány havi)"), this), 0, 0);
    g->addWidget(EMKido, 0, 1);
    g->addWidget(
        new QLabel(QStringLiteral("Állítás azoknál a dolgozóknál, akinek a napi óraszáma"), this),
        1, 0);
    g->addWidget(EnapiOra, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Időkeret kezdő hónapja"), this), 2, 0);
    g->addWidget(CBkezdoHo, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("záró hónap"), this), 3, 0);
    g->addWidget(CBzaroHo, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Az időintervallum összes munkanapi óraszáma"), this), 4,
                 0);
    g->addWidget(Eoraszam, 4, 1);
    l->addLayout(g);
    l->addWidget(CBbiztos);
    l->addWidget(CBujkent);
    auto* csiksor = new QHBoxLayout;
    csiksor->addWidget(new QLabel(QStringLiteral("Folyamat"), this));
    csiksor->addWidget(Csik, 1);
    l->addLayout(csiksor);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(MentesGomb);
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(BeazarasGomb);
    l->addLayout(gombok);
    setMinimumWidth(620);

    connect(CBkezdoHo, qOverload<int>(&QComboBox::activated), this, [this] { CBkezdoHoChange(); });
    connect(CBzaroHo, qOverload<int>(&QComboBox::activated), this, [this] { OratSzamol(); });
    // textChanged also reacts to setText, so a new total written by OratSzamol removes the
    // confirmation just as typing does.
    connect(EMKido, &QLineEdit::textChanged, this, [this] { EMKidoChange(); });
    connect(Eoraszam, &QLineEdit::textChanged, this, [this] { EMKidoChange(); });
    connect(EnapiOra, &QLineEdit::textEdited, this, [this] { EnapiOraChange(); });
    // toggled follows changes made from code too, which is how clearing the tick disables
    // RendbenGomb. CBujkent uses clicked instead, so ticking it back from code does not ask the
    // question again.
    connect(CBbiztos, &QCheckBox::toggled, this, [this] { CBbiztosClick(); });
    connect(CBujkent, &QCheckBox::clicked, this, [this] { CBujkentClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, &TJVMoraBeallForm::RendbenGombClick);
    connect(MentesGomb, &QPushButton::clicked, this, &TJVMoraBeallForm::MentesGombClick);
    connect(BeazarasGomb, &QPushButton::clicked, this, &TJVMoraBeallForm::BeazarasGombClick);
}

void TJVMoraBeallForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TJVMoraBeallForm::FormActivate() {
    EMKido->setText(QStringLiteral("0"));
    EnapiOra->setText(QStringLiteral("8"));
    Eoraszam->setText(QStringLiteral("0"));
    Csik->setMaximum(100);
    Csik->setValue(0);
    CBbiztos->setChecked(false);
    // Called directly because toggled is not sent if the box was already clear.
    CBbiztosClick();
    CBujkent->setChecked(true);
    // The number taken from MaiDatum serves directly as the list index, so 3 selects Március.
    CBkezdoHo->setCurrentIndex(lbx::szamResz(lbx::MaiDatum, 5, 2));
    // Setting the index from code does not send activated, so the closing month and the total are
    // brought up to date by hand. The daily hours must already be in place, as the total is
    // calculated from them.
    CBkezdoHoChange();
    EMKido->setFocus();
}

// The closing month is pulled to the starting one: choosing Május sets both to 5, and a longer
// frame needs the closing month picked afterwards.
void TJVMoraBeallForm::CBkezdoHoChange() {
    CBzaroHo->setCurrentIndex(CBkezdoHo->currentIndex());
    OratSzamol();
}

void TJVMoraBeallForm::OratSzamol() {
    Eoraszam->setText(lbx::qs(lbx::jvmora::OratSzamol(
        CBkezdoHo->currentIndex(), CBzaroHo->currentIndex(), EnapiOra->text().toStdString())));
}

void TJVMoraBeallForm::EMKidoChange() { CBbiztos->setChecked(false); }

void TJVMoraBeallForm::EnapiOraChange() {
    // Cleared here explicitly, since a recalculated total with the same text would send no
    // textChanged.
    CBbiztos->setChecked(false);
    OratSzamol();
}

void TJVMoraBeallForm::CBbiztosClick() { RendbenGomb->setEnabled(CBbiztos->isChecked()); }

// The box has already changed when this runs, so only switching it off brings up the question; if
// the answer is no, the tick is put back.
void TJVMoraBeallForm::CBujkentClick() {
    if (!CBujkent->isChecked() && !lbx::ui().ask(lbx::jvmora::UJKENT_KERDES))
        CBujkent->setChecked(true);
}

// The three numbers are passed as the typed text, without conversion or range check here.
void TJVMoraBeallForm::RendbenGombClick() {
    lbx::jvmora::KeretAdatok a;
    a.EMKido = EMKido->text().toStdString();
    a.EnapiOra = EnapiOra->text().toStdString();
    a.Eoraszam = Eoraszam->text().toStdString();
    a.kezdoHo = CBkezdoHo->currentIndex();
    a.zaroHo = CBzaroHo->currentIndex();
    a.ujkent = CBujkent->isChecked();
    lbx::CsikUi csik(Csik);
    lbx::jvmora::RendbenGombClick(a);
}

// The backup form is opened by its registered name, so the text has to match the one given to
// urlapNyitoRegisztralas.
void TJVMoraBeallForm::MentesGombClick() { lbx::UrlapMegnyitas("TMForm"); }

void TJVMoraBeallForm::BeazarasGombClick() { reject(); }
