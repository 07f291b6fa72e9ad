/*
 * Maintains the register of companies: a list on the left, the fields of one company above it, and
 * buttons that add, change, delete, move, sort, archive or enter a company. The decisions lie in
 * lbx functions; the form passes them the selected record and the typed data, then rereads the
 * list and selects the row they return. Row i of the list belongs to rekordok_[i], so both are
 * refreshed together in CegListaBeolvasas. The record last loaded into the fields is kept in
 * megnyitott_ and its row in listapoz. One event filter handles the keyboard and focus rules for
 * all controls.
 */
#include "shell/ui/ZorqYForm.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "platform/ui/QtUi.h"
#include "shell/ShellHorgok.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "shell/ceg/CegMuveletek.h"
#include "shell/ceg/ZorqY.h"

using lbx::qs;
using lbx::ss;

namespace {

QLineEdit* mezo(int hossz, QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setMaxLength(hossz);
    return e;
}

QFont fixFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

}  // namespace

TArchivZorqYform::TArchivZorqYform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Archivált cégek"));
    auto* fej = new QLabel(
        QString::fromUtf8("Cég neve                             Adószám       Cím"), this);
    // The heading is one string padded with blanks, so it lines up with the rows only while both
    // use the fixed font.
    fej->setFont(fixFont());
    Lista = new QListWidget(this);
    Lista->setFont(fixFont());
    VisszaallitasGomb = lbx::Gomb("Cég visszaállítása", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(VisszaallitasGomb);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fej);
    l->addWidget(Lista);
    l->addLayout(gombok);
    resize(900, 420);
    connect(VisszaallitasGomb, &QPushButton::clicked, this, [this] { VisszaallitasGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TArchivZorqYform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TArchivZorqYform::FormActivate() {
    Lista->clear();
    // The rows are kept as well as shown, because the restore step finds its record by the row
    // number.
    sorok = lbx::ArchivLista();
    for (const auto& s : sorok) Lista->addItem(qs(s.sor));
}

void TArchivZorqYform::VisszaallitasGombClick() {
    const int i = Lista->currentRow();
    // Without a current row the index is -1 and a null pointer is passed on. The list is reread
    // when the restore reports success.
    const bool van = i >= 0 && i < static_cast<int>(sorok.size());
    if (lbx::CegVisszaallitas(van ? &sorok[static_cast<std::size_t>(i)] : nullptr)) FormActivate();
    Lista->setFocus();
}

TZorqY::TZorqY(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Könyvelt cég adatai"));
    ECegnev = mezo(60, this);
    EIrsz = mezo(4, this);
    // The pattern accepts fewer than four digits too, otherwise the field could not be typed into
    // step by step or emptied.
    EIrsz->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), EIrsz));
    EVaros = mezo(30, this);
    Ecim = mezo(30, this);
    EADOSZ = mezo(13, this);
    // Digits in the form 12345678-9-10; unfilled places read as blanks, so an
    // untouched field holds the blank pattern "        - -  ".
    EADOSZ->setInputMask(QStringLiteral("00000000-0-00; "));
    CBstatus = new QComboBox(this);
    for (const char* s : lbx::CEG_STATUSZOK) CBstatus->addItem(QString::fromUtf8(s));
    Ealkonyvtar = mezo(20, this);
    Lista = new QListWidget(this);
    Lista->setFont(fixFont());
    Label1 = new QLabel(
        QString::fromUtf8("SSz Cég neve                             Adószám       Cég kód"), this);
    Label1->setFont(fixFont());
    Cegszam = new QLabel(this);
    KeresoLabel = new QLabel(this);
    TajekLabel = new QLabel(QString::fromUtf8(lbx::KERESO_TAJEKOZTATO), this);
    TajekLabel->hide();
    HozzaadasGomb = lbx::Gomb("&Hozzáad", this);
    TorlesGomb = lbx::Gomb("&Törlés", this);
    ModositGomb = lbx::Gomb("&Módosítás", this);
    BelepoGomb = lbx::Gomb("&Belépés a cégbe", this);
    FelGomb = lbx::Gomb("&Felmozgat", this);
    Legomb = lbx::Gomb("&Lemozgat", this);
    RendezesGomb = lbx::Gomb("&Rendezés", this);
    ArchivalasGomb = lbx::Gomb("Kiválasztott cég archiválása", this);
    ArchivListaGomb = lbx::Gomb("Archivált cégek listája", this);
    SegitsegGomb = lbx::Gomb("&Segítség", this);
    ArchivForm = new TArchivZorqYform(this);

    auto* adatok = new QGridLayout;
    auto felirat = [this](const char* s) { return new QLabel(QString::fromUtf8(s), this); };
    adatok->addWidget(felirat("Cég neve"), 0, 0);
    adatok->addWidget(ECegnev, 0, 1, 1, 3);
    adatok->addWidget(felirat("Irányítószám"), 1, 0);
    adatok->addWidget(EIrsz, 1, 1);
    adatok->addWidget(felirat("Város"), 1, 2);
    adatok->addWidget(EVaros, 1, 3);
    adatok->addWidget(felirat("Cím"), 2, 0);
    adatok->addWidget(Ecim, 2, 1, 1, 3);
    adatok->addWidget(felirat("Adószám"), 3, 0);
    adatok->addWidget(EADOSZ, 3, 1);
    adatok->addWidget(felirat("Státusz"), 3, 2);
    adatok->addWidget(CBstatus, 3, 3);
    adatok->addWidget(felirat("Alkönyvtár"), 4, 0);
    adatok->addWidget(Ealkonyvtar, 4, 1);

    auto* gombok = new QVBoxLayout;
    for (QPushButton* g : {HozzaadasGomb, ModositGomb, TorlesGomb, BelepoGomb, FelGomb, Legomb,
                           RendezesGomb, ArchivalasGomb, ArchivListaGomb, SegitsegGomb})
        gombok->addWidget(g);
    gombok->addStretch();

    auto* kereso = new QHBoxLayout;
    kereso->addWidget(KeresoLabel);
    kereso->addSpacing(32);
    kereso->addWidget(TajekLabel);
    kereso->addStretch();
    kereso->addWidget(Cegszam);

    auto* bal = new QVBoxLayout;
    bal->addLayout(adatok);
    bal->addWidget(Label1);
    bal->addWidget(Lista);
    bal->addLayout(kereso);
    auto* l = new QHBoxLayout(this);
    l->addLayout(bal, 1);
    l->addLayout(gombok);
    resize(860, 560);

    // Reacting to the current row, not to a click, also loads the record when the arrow keys or
    // the search move the selection.
    connect(Lista, &QListWidget::currentRowChanged, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { BelepoGombClick(); });
    connect(BelepoGomb, &QPushButton::clicked, this, [this] { BelepoGombClick(); });
    connect(HozzaadasGomb, &QPushButton::clicked, this, [this] { HozzaadasGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(FelGomb, &QPushButton::clicked, this, [this] { FelGombClick(); });
    connect(Legomb, &QPushButton::clicked, this, [this] { LegombClick(); });
    connect(RendezesGomb, &QPushButton::clicked, this, [this] { RendezesGombClick(); });
    connect(ArchivalasGomb, &QPushButton::clicked, this, [this] { ArchivalasGombClick(); });
    connect(ArchivListaGomb, &QPushButton::clicked, this, [this] { ArchivListaGombClick(); });
    connect(SegitsegGomb, &QPushButton::clicked, this, [this] { SegitsegGombClick(); });
    // The activated signal comes from a choice by the user, so filling the box in kontrollok does
    // not trigger a new directory suggestion.
    connect(CBstatus, QOverload<int>::of(&QComboBox::activated), this,
            [this] { CBstatusChange(); });
    // The textEdited signal is not sent by setText, so the change to upper case does not call
    // itself again. Since setText moves the cursor to the end, its place is restored: typing b
    // between A and C gives ABC with the cursor still after the B.
    connect(Ealkonyvtar, &QLineEdit::textEdited, this, [this](const QString& t) {
        int poz = Ealkonyvtar->cursorPosition();
        Ealkonyvtar->setText(t.toUpper());
        Ealkonyvtar->setCursorPosition(poz);
    });

    for (QWidget* w : std::initializer_list<QWidget*>{
             ECegnev, EIrsz, EVaros, Ecim, EADOSZ, CBstatus, Ealkonyvtar, Lista, HozzaadasGomb,
             TorlesGomb, ModositGomb, BelepoGomb, FelGomb, Legomb, RendezesGomb, ArchivalasGomb,
             ArchivListaGomb, SegitsegGomb})
        w->installEventFilter(this);
    lbx::SajatEnterJelzes(Lista);  // Enter enters the company or goes on with the search
}

int TZorqY::kijelolt() const { return Lista->currentRow(); }

// The search compares against the rows as displayed, so the result is a row number of Lista.
std::vector<std::string> TZorqY::listaSorok() const {
    std::vector<std::string> sorok;
    for (int i = 0; i < Lista->count(); ++i) sorok.push_back(ss(Lista->item(i)->text()));
    return sorok;
}

void TZorqY::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TZorqY::FormActivate() {
    // The flag is cleared on each showing, so leaving the form without entering a company cannot
    // report an earlier success.
    ok = false;
    keresoFeliratok();
    lbx::CegValasztasKezdet k = lbx::CegValasztas();
    CegListaBeolvasas(k.kijelolt);
    // No selection means a new company can be typed at once: no record counts as opened and the
    // cursor waits in the name field.
    if (k.kijelolt < 0) {
        megnyitott_.reset();
        kontrollok(lbx::uresCegAdatok());
        ECegnev->setFocus();
    } else {
        Lista->setFocus();
    }
}

void TZorqY::CegListaBeolvasas(int sor) {
    lbx::CegLista l = lbx::CegListaBeolvasas();
    rekordok_ = l.rekordok;
    // Clearing and refilling the list would send currentRowChanged and load records midway. The
    // signals stay blocked until the method ends, which is why ListaClick is called by hand at the
    // end.
    QSignalBlocker blokk(Lista);
    Lista->clear();
    for (const auto& s : l.sorok) Lista->addItem(qs(s));
    if (l.sorok.empty()) CBstatus->setCurrentIndex(1);
    Cegszam->setText(qs(l.cegszam));
    // A row past the end becomes no selection: with three rows, 5 turns into -1. In that case
    // ListaClick is not called and the fields keep their content.
    Lista->setCurrentRow(sor < static_cast<int>(l.sorok.size()) ? sor : -1);
    if (Lista->currentRow() >= 0) ListaClick();
}

void TZorqY::kijeloles(int sor) {
    CegListaBeolvasas(sor);
    // CegListaBeolvasas leaves the fields alone when nothing is selected, so they are emptied
    // here; otherwise the data of a company no longer selected would stay on screen.
    if (sor < 0) {
        megnyitott_.reset();
        kontrollok(lbx::uresCegAdatok());
    }
    Lista->setFocus();
}

void TZorqY::kontrollok(const lbx::CegAdatok& a) {
    ECegnev->setText(qs(a.nev));
    EIrsz->setText(qs(a.irsz));
    EVaros->setText(qs(a.varos));
    Ecim->setText(qs(a.cim));
    EADOSZ->setText(qs(a.adosz));
    Ealkonyvtar->setText(qs(a.konyvt));
    // A status outside the list shows as no choice, and adatok then returns -1 for it.
    CBstatus->setCurrentIndex(a.status >= 0 && a.status < CBstatus->count() ? a.status : -1);
}

// The tax number is read with displayText because text would drop the blanks of unfilled places.
// This way it keeps its 13 characters with the hyphens in their fixed positions. The order of the
// values must follow the fields of CegAdatok.
lbx::CegAdatok TZorqY::adatok() const {
    return {ss(ECegnev->text()),     ss(EIrsz->text()),         ss(EVaros->text()),
            ss(Ecim->text()),        ss(EADOSZ->displayText()), ss(Ealkonyvtar->text()),
            CBstatus->currentIndex()};
}

void TZorqY::ListaClick() {
    // The record is read anew by its row number, not taken from rekordok_, so the fields show the
    // stored state. Calling this again therefore also discards whatever was typed.
    auto rek = lbx::ZorqYinput(kijelolt());
    megnyitott_ = rek;
    if (!rek) {
        kontrollok(lbx::uresCegAdatok());
        return;
    }
    kontrollok(lbx::cegAdatok(*rek));
    // Row and record are noted together; ModositGombClick later passes both on as the state that
    // was opened.
    listapoz = kijelolt();
}

void TZorqY::BelepoGombClick() {
    const int sor = kijelolt();
    // The check covers an empty selection, where the row is -1, and keeps the index within
    // rekordok_. A null pointer then stands for no company, and CegBelepes answers for that case.
    const bool van = sor >= 0 && sor < static_cast<int>(rekordok_.size());
    if (!lbx::CegBelepes(van ? &rekordok_[static_cast<std::size_t>(sor)] : nullptr)) return;
    // The opener reads ok after exec returns, so it is set before the dialog closes. A refused
    // entry leaves the form open.
    ok = true;
    accept();
}

void TZorqY::HozzaadasGombClick() {
    switch (lbx::CegHozzaadas(adatok(), Lista->count() == 0)) {
        // The form is made ready for a new entry, with no record counting as opened. If some of
        // the typed data was kept, the cursor goes to the directory, otherwise to the name.
        case lbx::Hozzaadas::UjBevitel: {
            const lbx::UjCegBevitel uj = lbx::UjBevitelAdatok(adatok());
            megnyitott_.reset();
            kontrollok(uj.adatok);
            if (uj.megtartott)
                Ealkonyvtar->setFocus();
            else
                ECegnev->setFocus();
            break;
        }
        // The typed data stays in the fields so that it can be corrected.
        case lbx::Hozzaadas::Elutasitva:
            break;
        // The list is reread with the same row selected, which puts that row's stored data back
        // into the fields.
        case lbx::Hozzaadas::Ismetelt:
            CegListaBeolvasas(kijelolt());
            break;
        case lbx::Hozzaadas::Tarolva:
            // The company just added is the one chosen: "Belépés" enters it.
            CegListaBeolvasas(lbx::CEGEKkereses(ss(Ealkonyvtar->text())));
            Lista->setFocus();
            break;
    }
}

// The change applies to the row whose record was last loaded, and the record as opened goes along
// with the data as typed. After a success the list is reread and the stored values appear in the
// fields.
void TZorqY::ModositGombClick() {
    // A refusal leaves the controls as typed.
    if (lbx::CegModositas(listapoz, megnyitott_ ? &*megnyitott_ : nullptr, adatok()))
        CegListaBeolvasas(kijelolt());
}

void TZorqY::TorlesGombClick() {
    const int sor = kijelolt();
    const bool van = sor >= 0 && sor < static_cast<int>(rekordok_.size());
    auto uj = lbx::CegTorles(sor, van ? &rekordok_[static_cast<std::size_t>(sor)] : nullptr);
    // A value is the row to select after the deletion, and a negative one empties the fields. No
    // value means there is nothing to refresh, so only the focus returns to the list.
    if (uj)
        kijeloles(*uj);
    else
        Lista->setFocus();
}

// The step -1 moves the company up and +1 moves it down. CegMozgatas returns the row to select.
void TZorqY::FelGombClick() { kijeloles(lbx::CegMozgatas(rekordok_, kijelolt(), -1)); }
void TZorqY::LegombClick() { kijeloles(lbx::CegMozgatas(rekordok_, kijelolt(), +1)); }

void TZorqY::RendezesGombClick() {
    // The row number is kept, not the company: after sorting, the selected row may hold a
    // different one, and its data is then loaded.
    if (lbx::CegRendezes()) kijeloles(kijelolt());
}

void TZorqY::ArchivalasGombClick() {
    const int sor = kijelolt();
    const bool van = sor >= 0 && sor < static_cast<int>(rekordok_.size());
    // The result is read as in TorlesGombClick: a row to select, or no value when the list need
    // not be refreshed.
    auto uj = lbx::CegArchivalas(sor, van ? &rekordok_[static_cast<std::size_t>(sor)] : nullptr);
    if (uj)
        kijeloles(*uj);
    else
        Lista->setFocus();
}

void TZorqY::ArchivListaGombClick() {
    // Companies may be restored while the archive window is open, so the list can be longer
    // afterwards. The new selection is worked out from the earlier row and the new row count.
    int elozo = kijelolt();
    ArchivForm->exec();
    lbx::CegLista l = lbx::CegListaBeolvasas();
    kijeloles(lbx::kijelolesUtan(elozo, static_cast<int>(l.sorok.size())));
}

void TZorqY::SegitsegGombClick() {
    // The help hook may be unset; the button then does no more than return the focus to the list.
    if (lbx::horgok().sugo) lbx::horgok().sugo("fennor_chlp.txt");
    Lista->setFocus();
}

void TZorqY::CBstatusChange() {
    // A directory that already belongs to a registered company is left alone, so changing the
    // status of an existing company does not rename its directory in the field.
    if (lbx::CEGEKkereses(ss(Ealkonyvtar->text())) == -1) javaslat();
}

void TZorqY::javaslat() {
    // A suggestion replaces the present text; without one the field stays as it is. The callers
    // decide beforehand whether overwriting is acceptable.
    if (auto j = lbx::konyvtarJavaslat(ss(EADOSZ->displayText()), CBstatus->currentIndex()))
        Ealkonyvtar->setText(qs(*j));
}

void TZorqY::keresoFeliratok() {
    KeresoLabel->setText(kereso_.fut() ? qs(kereso_.felirat()) : QString());
    TajekLabel->setVisible(kereso_.fut());
}

void TZorqY::ListaKeyPress(const QString& c) {
    // The typed character extends the search. A match moves the selection, which loads that
    // company through ListaClick; a negative result leaves the row where it is.
    int sor = kereso_.karakter(listaSorok(), kijelolt(), ss(c));
    if (sor >= 0) Lista->setCurrentRow(sor);
    keresoFeliratok();
}

// Esc in the list and closing the window both come through here, and declining the question keeps
// the form open. Entering a company closes with accept and is not asked about.
void TZorqY::reject() {
    if (lbx::CegZarasKerdes()) QDialog::reject();
}

// A search left running must not continue at the next opening, so its text and labels are cleared
// when the form disappears.
void TZorqY::hideEvent(QHideEvent* e) {
    kereso_.kereso.clear();
    KeresoLabel->clear();
    TajekLabel->hide();
    QDialog::hideEvent(e);
}

// Returning true stops the key from reaching the control or the dialog, where Enter could press a
// default button and Esc would close the form. Focus events are acted on but still passed to the
// base class, as the controls need them to draw their focus.
bool TZorqY::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        // Kept for the comparison on leaving the field, which tells whether the number was changed
        // during this visit.
        if (o == EADOSZ) adoszBelepeskor_ = EADOSZ->displayText();
        // Entering an empty directory field offers a name, provided the tax number is more than
        // the blank pattern.
        if (o == Ealkonyvtar && Ealkonyvtar->text().isEmpty() &&
            EADOSZ->displayText() != QString::fromUtf8(lbx::URES_ADOSZAM))
            javaslat();
        if (o == ECegnev || o == Ecim || o == EVaros) {
            auto* m = static_cast<QLineEdit*>(o);
            m->setText(qs(lbx::Levag(ss(m->text()))));
        }
    } else if (e->type() == QEvent::FocusOut) {
        if (o == Ealkonyvtar || o == ECegnev || o == Ecim || o == EVaros) {
            auto* m = static_cast<QLineEdit*>(o);
            m->setText(qs(lbx::Levag(ss(m->text()))));
        }
        if (o == EADOSZ) {
            // A refused number is wiped and the focus is called back to the field.
            if (!lbx::AdoszamEllenorzes(ss(EADOSZ->displayText()))) {
                EADOSZ->clear();
                EADOSZ->setFocus();
            } else if (EADOSZ->displayText() != adoszBelepeskor_ &&
                       lbx::Levag(ss(Ealkonyvtar->text())).empty()) {
                // Reached when the number changed during this visit and the directory is still
                // empty, so a directory already given is not overwritten.
                javaslat();
            }
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == Lista) {
            if (enter) {
                // During a search Enter goes on to the next match; without one it enters the
                // selected company.
                if (kereso_.fut()) {
                    int sor = kereso_.kovetkezo(listaSorok(), kijelolt());
                    if (sor >= 0) Lista->setCurrentRow(sor);
                } else {
                    BelepoGombClick();
                }
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                // The first Esc ends a running search and keeps the selected row; the next one
                // asks to close the form.
                if (kereso_.fut()) {
                    kereso_.kereso.clear();
                    keresoFeliratok();
                } else {
                    reject();
                }
                return true;
            }
            // Printable characters, the space included, feed the search. Arrow keys carry no text
            // and Tab is not printable, so they fall through to the list and keep their usual
            // effect.
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
                ListaKeyPress(k->text());
                return true;
            }
            return false;
        }
        // Outside the list Enter steps to the next control and Shift+Enter to the previous one.
        // This holds on the buttons too, so Enter does not press them.
        if (enter) {
            lbx::FokuszLepes(static_cast<QWidget*>(o), !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        // In any other control Esc gives up the edit: the selected company is loaded again and the
        // form stays open.
        if (k->key() == Qt::Key_Escape) {
            ListaClick();
            Lista->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
