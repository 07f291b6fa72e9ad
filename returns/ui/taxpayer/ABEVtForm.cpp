/*
 * Builds the taxpayer data dialog from the field table of the logic and moves values between its
 * controls and ABEVtVezerlok. Showing it runs FormActivate, which has the logic fill a fresh
 * ABEVtVezerlok and mutat() display it; Rögzítés sends the result of vezerlok() back to the logic
 * and accepts. The map E links the names used by the logic to the line edits, and betoltes_ keeps
 * the program's own changes to the lists from being handled as the user's.
 */
#include "returns/ui/taxpayer/ABEVtForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/legal/Kodszovegek.h"
#include "core/ui/Gomb.h"
#include "masterdata/employees/Orszagok.h"

namespace {

// The masks of the masked controls (a blank shows an empty place).
const std::map<std::string, QString> MASZKOK = {
    {"Eadoazon", "9999999999; "},    {"Etorzs_sz", "999-99999-9; "},
    {"Eadoszam", "99999999-9-99; "}, {"Ejogeado", "99999999-9-99; "},
    {"Eostermsz", "9999999; "},      {"Ecsalgazd", "XXXXXXXXXX; "},
    {"Ereg_szam", "9999999999; "},   {"Eszlaszam", "99999999-99999999-00000000; "},
};

QString qsz(const std::string& s) { return QString::fromStdString(s); }
std::string sz(const QString& s) { return s.toStdString(); }

// The three lists built here pass their value on as an index, so the order of KOZTERULET_JELLEGEK
// is part of what vezerlok() hands over.
QComboBox* jellegLista(QWidget* szulo) {
    auto* c = new QComboBox(szulo);
    for (const char* j : lbx::KOZTERULET_JELLEGEK) c->addItem(QString::fromUtf8(j));
    return c;
}

}  // namespace

TABEVtForm::TABEVtForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("ABEV törzsadatok megadása"));
    auto* racs = new QGridLayout;
    Etitulus1 = new QComboBox(this);
    Etitulus2 = new QComboBox(this);
    for (QComboBox* t : {Etitulus1, Etitulus2}) {
        // Must come before lineEdit(), which returns null for a combo box that is not editable.
        t->setEditable(true);
        for (const char* s : lbx::ABEV_TITULUSOK) t->addItem(QString::fromUtf8(s));
        t->lineEdit()->setMaxLength(7);
    }
    Eallamp = new QComboBox(this);
    Eallamp->setEditable(true);
    for (const char* s : lbx::ORSZAG_LISTA) Eallamp->addItem(QString::fromUtf8(s));
    E["Eallamp"] = Eallamp->lineEdit();
    int sor = 0;
    // Places label and control pairs three to a row. With sor = 4 the label goes to row 1, column
    // 2 and the control to row 1, column 3.
    auto hely = [&](const char* cimke, QWidget* w) {
        racs->addWidget(new QLabel(QString::fromUtf8(cimke), this), sor / 3, (sor % 3) * 2);
        racs->addWidget(w, sor / 3, (sor % 3) * 2 + 1);
        ++sor;
    };
    hely("Államp.", Eallamp);
    // The table decides which fields exist and their order on the grid. The two titles reuse the
    // line edits of their combo boxes and keep the limit of 7 set above; the others get a new line
    // edit.
    for (const lbx::ABEVtMezo& m : lbx::ABEVtMezok()) {
        const std::string nev = m.nev;
        QWidget* w = nullptr;
        QLineEdit* le = nullptr;
        if (nev == "Etitulus1" || nev == "Etitulus2") {
            QComboBox* c = nev == "Etitulus1" ? Etitulus1 : Etitulus2;
            le = c->lineEdit();
            w = c;
        } else {
            le = new QLineEdit(this);
            // Where a mask follows, the mask determines the length instead of this limit.
            le->setMaxLength(nev == "Etelefon" ? 40 : m.hossz);
            auto mz = MASZKOK.find(nev);
            if (mz != MASZKOK.end()) le->setInputMask(mz->second);
            w = le;
        }
        le->setObjectName(qsz(nev));
        E[nev] = le;
        hely(m.cimke, w);
    }
    CBkulfoldi = new QCheckBox(QStringLiteral("Külföldi"), this);
    hely("", CBkulfoldi);
    CBall_jell = jellegLista(this);
    CBlev_jell = jellegLista(this);
    CBth_jell = jellegLista(this);
    hely("Székhely jellege", CBall_jell);
    hely("Levelezési cím jellege", CBlev_jell);
    hely("Lakóhely jellege", CBth_jell);
    ETevKezd = new QLineEdit(this);
    ETevVege = new QLineEdit(this);
    for (QLineEdit* d : {ETevKezd, ETevVege}) d->setInputMask(QStringLiteral("9999.99.99; "));
    hely("Tev.kezdete", ETevKezd);
    hely("Tev.vége", ETevVege);

    RogzitesGomb = lbx::Gomb("Rögzítés", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(MegseGomb);
    auto* l = new QVBoxLayout(this);
    l->addLayout(racs);
    l->addLayout(gombok);

    connect(RogzitesGomb, &QPushButton::clicked, this, &TABEVtForm::RogzitesGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TABEVtForm::MegseGombClick);
    connect(CBall_jell, &QComboBox::currentIndexChanged, this, &TABEVtForm::CBall_jellChange);
    // These names must be in ABEVtMezok(): operator[] would add a null pointer for an unknown one,
    // which vezerlok() would later dereference. editingFinished comes on Enter or on leaving the
    // field, and setText does not emit it, so filling in the town starts no further lookup.
    connect(E["Eall_irsz"], &QLineEdit::editingFinished, this,
            [this] { irszamKilepes("Eall_irsz", "Eall_varos"); });
    connect(E["Eth_irsz"], &QLineEdit::editingFinished, this,
            [this] { irszamKilepes("Eth_irsz", "Eth_varos"); });
    connect(E["Elev_irsz"], &QLineEdit::editingFinished, this,
            [this] { irszamKilepes("Elev_irsz", "Elev_varos"); });
}

void TABEVtForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// displayText() keeps the blanks and separators of a mask, so the characters stay in their
// positions. An empty ETevKezd gives ten characters: four blanks, a dot, two blanks, a dot and two
// blanks; text() would drop the blanks.
lbx::ABEVtVezerlok TABEVtForm::vezerlok() const {
    lbx::ABEVtVezerlok v;
    for (const auto& [nev, le] : E) v.E[nev] = sz(le->displayText());
    v.CBkulfoldi = CBkulfoldi->isChecked();
    v.CBall_jell = CBall_jell->currentIndex();
    v.CBlev_jell = CBlev_jell->currentIndex();
    v.CBth_jell = CBth_jell->currentIndex();
    v.ETevKezd = sz(ETevKezd->displayText());
    v.ETevVege = sz(ETevVege->displayText());
    return v;
}

// Names without a control are skipped, and controls whose name is missing from v.E keep their
// text. betoltes_ is set because changing CBall_jell would otherwise run its rule in the middle of
// loading.
void TABEVtForm::mutat(const lbx::ABEVtVezerlok& v) {
    betoltes_ = true;
    for (const auto& [nev, ertek] : v.E) {
        auto it = E.find(nev);
        if (it != E.end()) it->second->setText(qsz(ertek));
    }
    // The loop above set only the text of Eallamp; this moves the list selection to match. A
    // country not in the list stays as plain text.
    const int allamp = Eallamp->findText(qsz(v.E.count("Eallamp") ? v.E.at("Eallamp") : ""));
    if (allamp >= 0) Eallamp->setCurrentIndex(allamp);
    CBkulfoldi->setChecked(v.CBkulfoldi);
    CBall_jell->setCurrentIndex(v.CBall_jell);
    CBlev_jell->setCurrentIndex(v.CBlev_jell);
    CBth_jell->setCurrentIndex(v.CBth_jell);
    ETevKezd->setText(qsz(v.ETevKezd));
    ETevVege->setText(qsz(v.ETevVege));
    betoltes_ = false;
}

void TABEVtForm::FormActivate() {
    lbx::ABEVtVezerlok v;
    lbx::abevt::FormActivate(v);
    mutat(v);
    Etitulus1->setFocus();
}

// Saving comes before accept(), since the caller takes Accepted as the sign that the data was
// recorded.
void TABEVtForm::RogzitesGombClick() {
    lbx::abevt::RogzitesGombClick(vezerlok());
    accept();
}

void TABEVtForm::MegseGombClick() { reject(); }

// Runs the logic's rule on a snapshot, then writes back only the two dependent lists; other
// changes to v are not shown. A negative index means no selection.
void TABEVtForm::CBall_jellChange(int index) {
    if (betoltes_ || index < 0) return;
    lbx::ABEVtVezerlok v = vezerlok();
    lbx::abevt::CBall_jellChange(v, index);
    betoltes_ = true;
    CBlev_jell->setCurrentIndex(v.CBlev_jell);
    CBth_jell->setCurrentIndex(v.CBth_jell);
    betoltes_ = false;
}

// The current town goes in with the postcode, and whatever the logic leaves in town is written
// back.
void TABEVtForm::irszamKilepes(const char* irsz, const char* varos) {
    std::string town = sz(E[varos]->text());
    lbx::abevt::IrszamExit(sz(E[irsz]->text()), town);
    E[varos]->setText(qsz(town));
}
