/*
 * Prints a chosen number of copies of entry declarations for the workers marked in a list. The
 * document rows are built from the BELEP_DOKUMENTUMOK table, whose entries point at members of
 * BelepNyilBeallitasok; mezo turns such a pointer into the matching edit field. A change of the
 * overall count in Edit1 runs the copy rule and writes its result into the separate fields.
 * RendbenGombClick gathers everything through ertekek and shows the progress in ENev.
 */
#include "certificates/ui/entry/BelepNyilForm.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/print/Nyconf.h"
#include "core/text/Szovegek.h"
#include "core/ui/FutasKijelzo.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

namespace {

QString belepQs(const std::string& s) { return QString::fromStdString(s); }

// Stands in ENev whenever no printing is running; during printing the reported name replaces it.
const char* const JELOLJE = "Jelölje ki a kívánt dolgozókat!";

}  // namespace

using lbx::belepnyil::BelepNyilBeallitasok;

TBelepNyilForm::TBelepNyilForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Belépő nyilatkozatok, igazolás"));
    JVlista = new QListWidget(this);
    JVlista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    JVlabel = new QLabel(this);
    JVlabel->setAlignment(Qt::AlignRight);
    ENev = new QLineEdit(this);
    ENev->setReadOnly(true);
    // The field is only a display, so Tab and clicks must not stop on it.
    ENev->setFocusPolicy(Qt::NoFocus);
    {
        QPalette p = ENev->palette();
        // The window colour as background makes the read-only field look like a label, while the
        // red text keeps the message visible.
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        p.setColor(QPalette::Text, Qt::red);
        ENev->setPalette(p);
    }
    auto szam = [this] { return lbx::szovegMezo(this, 5); };
    Edit1 = szam();
    Edit2 = szam();
    Edit3 = szam();
    Edit4 = szam();
    Edit5 = szam();
    Edit6 = szam();
    Edit7 = szam();
    Edit8 = szam();
    Edit9 = szam();
    Edit10 = szam();
    Edit11 = szam();
    Edit12 = szam();
    Edit13 = szam();
    Edit14 = szam();
    Edit13->setText(QStringLiteral("0"));
    CBgdprKonyv = new QCheckBox(QStringLiteral("Adatkezelés a könyvelő cégnél is"), this);
    Ekelt = lbx::maszkosMezo(this, "9999.99.99");
    EBalmargo = szam();
    MindenGomb = lbx::Gomb("&Mindenkit jelöl", this);
    SenkitGomb = lbx::Gomb("&Senkit sem jelöl", this);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    lbx::belepeskorKijeloles(Edit1);

    auto* r = new QGridLayout;
    int sor = 0;
    // Fills one label-and-field row and steps sor, which it captures by reference, so rows added
    // by hand must step the same counter.
    auto hely = [&](const char* felirat, QWidget* w) {
        r->addWidget(new QLabel(QString::fromUtf8(felirat), this), sor, 0);
        r->addWidget(w, sor, 1);
        ++sor;
    };
    hely("Dolgozó neve", ENev);
    hely("Összes nyomtatvány", Edit1);
    // The table decides the order and the labels of the rows; a new entry gets its row here
    // without further layout code, provided mezo knows its member.
    for (const lbx::belepnyil::DokMezo& d : lbx::belepnyil::BELEP_DOKUMENTUMOK) {
        hely(d.felirat, mezo(d.mezo));
        // The extra box belongs to this document, so it takes a row of its own right below it.
        if (d.dok == lbx::belepnyil::BelepDok::GDPRnyilatkozat) r->addWidget(CBgdprKonyv, sor++, 1);
    }
    hely("Igazolások kelte", Ekelt);
    hely("Nyomtatáskor bal margó", EBalmargo);
    auto* bal = new QVBoxLayout;
    bal->addWidget(new QLabel(
        QStringLiteral("SSz. Dolgozó neve               Belépés    Kilépés   Munkakör"), this));
    bal->addWidget(JVlista);
    bal->addWidget(JVlabel);
    auto* jel = new QHBoxLayout;
    jel->addWidget(MindenGomb);
    jel->addWidget(SenkitGomb);
    bal->addLayout(jel);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* jobb = new QVBoxLayout;
    jobb->addLayout(r);
    jobb->addStretch();
    jobb->addLayout(g);
    auto* fo = new QHBoxLayout(this);
    fo->addLayout(bal, 1);
    fo->addLayout(jobb);
    setMinimumWidth(1000);
    // textChanged is also emitted by setText, which FormActivate has to allow for.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(JVlista, &QListWidget::currentRowChanged, this, [this](int sor) {
        // Stores -1 as well when no line is current, so the reload must block this signal to keep
        // the remembered row.
        jvpozi = sor;
        poziFrissites();
    });
    connect(MindenGomb, &QPushButton::clicked, this, [this] { jeloles(true); });
    connect(SenkitGomb, &QPushButton::clicked, this, [this] { jeloles(false); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// Finds the edit field for a settings member by comparing member pointers. The callers use the
// result unchecked, so each member named in BELEP_DOKUMENTUMOK must have a pair in this list; an
// unknown one gives null.
QLineEdit* TBelepNyilForm::mezo(std::string BelepNyilBeallitasok::*m) const {
    const std::pair<std::string BelepNyilBeallitasok::*, QLineEdit*> mezok[] = {
        {&BelepNyilBeallitasok::Edit1, Edit1},   {&BelepNyilBeallitasok::Edit2, Edit2},
        {&BelepNyilBeallitasok::Edit3, Edit3},   {&BelepNyilBeallitasok::Edit4, Edit4},
        {&BelepNyilBeallitasok::Edit5, Edit5},   {&BelepNyilBeallitasok::Edit6, Edit6},
        {&BelepNyilBeallitasok::Edit7, Edit7},   {&BelepNyilBeallitasok::Edit8, Edit8},
        {&BelepNyilBeallitasok::Edit9, Edit9},   {&BelepNyilBeallitasok::Edit10, Edit10},
        {&BelepNyilBeallitasok::Edit11, Edit11}, {&BelepNyilBeallitasok::Edit12, Edit12},
        {&BelepNyilBeallitasok::Edit13, Edit13}, {&BelepNyilBeallitasok::Edit14, Edit14},
    };
    for (const auto& [mm, e] : mezok)
        if (mm == m) return e;
    return nullptr;
}

// To be called by the opener, as nothing in this class does. It brings back the default count,
// date and margin and reloads the list, which clears the marks.
void TBelepNyilForm::FormActivate() {
    lbx::mezoBeallitas(EBalmargo, std::to_string(lbx::NYCONFrek.balmargo));
    CBgdprKonyv->setChecked(true);
    ENev->setText(belepQs(JELOLJE));
    lbx::mezoBeallitas(Ekelt, lbx::MaiDatum);
    // setText emits textChanged only when the text differs. If Edit1 held 5, the signal runs
    // Edit1Change; if it already held 2, no signal comes and the call below does the work, so the
    // rule runs once either way.
    const bool valtozott = Edit1->text() != QStringLiteral("2");
    Edit1->setText(QStringLiteral("2"));
    if (!valtozott) Edit1Change();
    JVlistaBetoltes();
}

// Reads the whole form, lets MasolatSzabaly adjust the copy and writes the counts back. Whether
// the separate fields can be edited depends on the value of Edit1 after the rule.
void TBelepNyilForm::Edit1Change() {
    BelepNyilBeallitasok b = ertekek();
    lbx::belepnyil::MasolatSzabaly(b);
    const bool szabad = lbx::belepnyil::MasolatMezokEngedelyezve(b.Edit1);
    for (const lbx::belepnyil::DokMezo& d : lbx::belepnyil::BELEP_DOKUMENTUMOK) {
        // This document's count is left out of the rule's result: its field keeps its own text and
        // enabled state.
        if (d.dok == lbx::belepnyil::BelepDok::AdojovairasNyil) continue;
        mezo(d.mezo)->setText(belepQs(b.*d.mezo));
        mezo(d.mezo)->setEnabled(szabad);
    }
}

void TBelepNyilForm::JVlistaBetoltes() {
    const int pozi = jvpozi;
    {
        // Clearing the list would otherwise report row -1 and overwrite jvpozi. The block ends
        // before the label is refreshed and the focus is set, so later row changes are stored
        // again.
        const QSignalBlocker csend(JVlista);
        JVlista->clear();
        for (const std::string& s : lbx::belepnyil::JVlistaBetoltes()) {
            auto* elem = new QListWidgetItem(belepQs(s), JVlista);
            elem->setFlags(elem->flags() | Qt::ItemIsUserCheckable);
            elem->setCheckState(Qt::Unchecked);
        }
        // Set even when there is no position to remember, so that taking the
        // focus does not make the first line current by itself.
        JVlista->setCurrentIndex(pozi >= 0 && pozi < JVlista->count()
                                     ? JVlista->model()->index(pozi, 0)
                                     : QModelIndex());
    }
    // The blocked signal did not refresh the label, so it is done by hand.
    poziFrissites();
    JVlista->setFocus(Qt::OtherFocusReason);
}

void TBelepNyilForm::poziFrissites() {
    // Rows count from 0, so row 4 of 12 shows 5/12; with no current line currentRow is -1 and the
    // label shows 0/12.
    JVlabel->setText(QString::number(JVlista->currentRow() + 1) + QStringLiteral("/") +
                     QString::number(JVlista->count()) + QStringLiteral(" tétel"));
}

void TBelepNyilForm::jeloles(bool be) {
    for (int i = 0; i < JVlista->count(); ++i)
        JVlista->item(i)->setCheckState(be ? Qt::Checked : Qt::Unchecked);
}

// Edit1Change calls this too, at each change of the overall count, so it must only read the
// controls. Nothing is validated here; the texts go on as typed.
BelepNyilBeallitasok TBelepNyilForm::ertekek() const {
    BelepNyilBeallitasok b;
    b.Edit1 = lbx::mezoSzoveg(Edit1);
    for (const lbx::belepnyil::DokMezo& d : lbx::belepnyil::BELEP_DOKUMENTUMOK)
        b.*d.mezo = lbx::mezoSzoveg(mezo(d.mezo));
    b.EBalmargo = lbx::mezoSzoveg(EBalmargo);
    b.Ekelt = lbx::mezoSzoveg(Ekelt);
    b.CBgdprKonyv = CBgdprKonyv->isChecked();
    // Collects the identifiers of the marked lines in list order; they are cut from the displayed
    // text, so the line format must stay one that ListaAzonosito can read.
    for (int i = 0; i < JVlista->count(); ++i)
        if (JVlista->item(i)->checkState() == Qt::Checked)
            b.jeloltek.push_back(lbx::ListaAzonosito(JVlista->item(i)->text().toStdString()));
    return b;
}

void TBelepNyilForm::RendbenGombClick() {
    {
        // Lives only for this block, so it is released before the prompt returns to ENev.
        const lbx::FutasGombTartas tartas(this);
        // The settings are gathered once before printing starts, so later changes on the form do
        // not affect this run. The callback puts each reported name into ENev and then calls
        // futasKijelzes.
        lbx::belepnyil::BelepNyilNyomtatas(ertekek(), [this](const std::string& nev) {
            ENev->setText(belepQs(nev));
            lbx::futasKijelzes();
        });
    }
    // The dialog stays open with its marks, ready for another run.
    ENev->setText(belepQs(JELOLJE));
}

void TBelepNyilForm::done(int r) {
    // Forgets the row on any closing, so the next load starts with no current line; a reload while
    // the dialog is open keeps it.
    jvpozi = -1;
    QDialog::done(r);
}
