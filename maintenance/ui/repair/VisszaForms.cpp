/*
 * Two dialogs that list deleted employees and deleted employments and restore the chosen one. In
 * both, `sorok` holds the records behind the visible list in the same order, so a row number
 * serves as index into it, and list and vector must be reloaded together. Activation loads the
 * list at each showing. The restoring itself is done in namespace lbx, after which the list is
 * read again.
 */
#include "maintenance/ui/repair/VisszaForms.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "maintenance/repair/Visszaallitas.h"
#include "core/ui/CsikUi.h"
#include "platform/ui/QtUi.h"

namespace {

QFont visszaFixBetu() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

}  // namespace

TDolgVisszaForm::TDolgVisszaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Törölt dolgozó visszaállítása"));
    Label1 = new QLabel(QStringLiteral("SSz. Dolgozó neve                             "
                                       "Adóazonosító   Adószám   TAJ szám   "),
                        this);
    // The heading is one string spaced by hand, so it fits over the columns only if label and list
    // use the same fixed-width font.
    Label1->setFont(visszaFixBetu());
    Lista = new QListWidget(this);
    Lista->setFont(visszaFixBetu());
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight);
    Label2 = new QLabel(QStringLiteral("Folyamat"), this);
    Csik = new QProgressBar(this);
    VisszaGomb = lbx::Gomb("&Visszaállítás", this);
    OsszesVisszaGomb = lbx::Gomb("Mindenkit visszaállít", this);
    JVhelyreGomb = lbx::Gomb("Hiányzó jogviszony autoamtikus helyreállítása", this);
    JVMhelyreGomb = lbx::Gomb("Hiányzó jogviszony kiegészítő automatikus helyreállítása", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Lista);
    l->addWidget(TetelLabel);
    auto* csiksor = new QHBoxLayout;
    csiksor->addWidget(Label2);
    csiksor->addSpacing(16);
    csiksor->addWidget(Csik, 1);
    csiksor->addSpacing(8);
    csiksor->addWidget(VisszaGomb);
    l->addLayout(csiksor);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {OsszesVisszaGomb, JVhelyreGomb, JVMhelyreGomb, BezarasGomb})
        gombok->addWidget(g);
    l->addLayout(gombok);
    resize(900, 480);
    // Listens to the current row and not to clicks, so moving with the keyboard updates the
    // counter too. The lambda drops the row number, which ListaClick reads itself.
    connect(Lista, &QListWidget::currentRowChanged, this, [this] { ListaClick(); });
    connect(VisszaGomb, &QPushButton::clicked, this, &TDolgVisszaForm::VisszaGombClick);
    connect(OsszesVisszaGomb, &QPushButton::clicked, this, &TDolgVisszaForm::OsszesVisszaGombClick);
    connect(JVhelyreGomb, &QPushButton::clicked, this, &TDolgVisszaForm::JVhelyreGombClick);
    connect(JVMhelyreGomb, &QPushButton::clicked, this, &TDolgVisszaForm::JVMhelyreGombClick);
    connect(BezarasGomb, &QPushButton::clicked, this, &TDolgVisszaForm::BezarasGombClick);
}

void TDolgVisszaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TDolgVisszaForm::done(int r) {
    // Forgets the position on every way of closing, so the next opening does not select a row left
    // over from this one.
    listapoz = -1;
    QDialog::done(r);
}

void TDolgVisszaForm::FormActivate() {
    Label2->setText(QStringLiteral("Ellenőrzés folyamatban"));
    {
        lbx::CsikUi csik(Csik);
        lbx::dolgvissza::HianyzokEllenorzese();
    }
    Label2->setText(QStringLiteral("Folyamat"));
    Csik->setValue(0);
    ListaBetoltes();
}

// Reloads the list and tries to keep the position. With index 2 of 5 rows restored, 4 rows remain,
// so index 2 is selected again, now the next employee, and the counter reads "3/4 tétel". With the
// last row, index 4, restored, 4 is out of range: no row is selected here and the counter is
// written as "0/4 tétel".
void TDolgVisszaForm::ListaBetoltes() {
    const int pozicio = listapoz;
    // Clearing and filling change the current row. Unblocked, each change would run ListaClick and
    // overwrite listapoz and the counter halfway through.
    Lista->blockSignals(true);
    Lista->clear();
    sorok = lbx::dolgvissza::ListaBetoltes();
    for (const lbx::dolgvissza::TorlottDolgozo& s : sorok) Lista->addItem(lbx::qs(s.sor));
    if (pozicio >= 0 && pozicio < Lista->count()) Lista->setCurrentRow(pozicio);
    Lista->blockSignals(false);
    TetelLabel->setText(
        QStringLiteral("%1/%2 tétel").arg(Lista->currentRow() + 1).arg(Lista->count()));
    // The signals were blocked while the row was selected, so ListaClick is called by hand to
    // bring listapoz up to date.
    if (Lista->currentRow() >= 0) ListaClick();
}

void TDolgVisszaForm::ListaClick() {
    listapoz = Lista->currentRow();
    // Rows count from 0 and the display from 1; without a current row, -1 becomes 0.
    TetelLabel->setText(QStringLiteral("%1/%2 tétel").arg(listapoz + 1).arg(Lista->count()));
}

void TDolgVisszaForm::VisszaGombClick() {
    const int i = Lista->currentRow();
    if (i >= 0 && i < static_cast<int>(sorok.size())) {
        // The pointer leads into `sorok`, which the reload on the next line replaces, so it is
        // valid only during this call.
        lbx::dolgvissza::VisszaGombClick(&sorok[static_cast<std::size_t>(i)]);
        ListaBetoltes();
    }
    Lista->setFocus();
}

void TDolgVisszaForm::OsszesVisszaGombClick() {
    // The list is read again only if the function reports true; otherwise rows and selection stay
    // as they are.
    if (lbx::dolgvissza::OsszesVisszaGombClick()) ListaBetoltes();
    Lista->setFocus();
}

// Like the method after it, this runs a repair with its progress on the form's bar and leaves the
// list as loaded.
void TDolgVisszaForm::JVhelyreGombClick() {
    lbx::CsikUi csik(Csik);
    lbx::dolgvissza::JVhelyreGombClick();
}

void TDolgVisszaForm::JVMhelyreGombClick() {
    lbx::CsikUi csik(Csik);
    lbx::dolgvissza::JVMhelyreGombClick();
}

void TDolgVisszaForm::BezarasGombClick() { reject(); }

TJogvVisszaForm::TJogvVisszaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogviszony visszaállítása"));
    Label1 = new QLabel(QStringLiteral("SSz. JV. Dolgozó neve                              "
                                       "Belépés    Kilépés   Jelleg"),
                        this);
    Label1->setFont(visszaFixBetu());
    JVlista = new TExtListBox(this);
    JVlista->setFont(visszaFixBetu());
    HelyreGomb = lbx::Gomb("Kiválasztott helyreállítása", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(JVlista);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(HelyreGomb);
    gombok->addWidget(BezarasGomb);
    l->addLayout(gombok);
    resize(900, 480);
    connect(HelyreGomb, &QPushButton::clicked, this, &TJogvVisszaForm::HelyreGombClick);
    connect(BezarasGomb, &QPushButton::clicked, this, &TJogvVisszaForm::BezarasGombClick);
}

void TJogvVisszaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TJogvVisszaForm::FormActivate() { JVlistaBetoltes(); }

// Fills list and `sorok` from the same result, so that row n of the list is element n of the
// vector.
void TJogvVisszaForm::JVlistaBetoltes() {
    JVlista->clear();
    sorok = lbx::jogvvissza::JVlistaBetoltes();
    for (const lbx::jogvvissza::TorlottJogviszony& s : sorok) JVlista->addItem(lbx::qs(s.sor));
    JVlista->setFocus();
}

void TJogvVisszaForm::HelyreGombClick() {
    const int sor = JVlista->currentRow();
    const bool van = sor >= 0 && sor < static_cast<int>(sorok.size());
    // The function is called without a valid selection too and then gets a null pointer. The
    // pointer refers into `sorok`, so the reload may come only after the call, and it is done only
    // when a row was chosen.
    lbx::jogvvissza::HelyreGombClick(van ? &sorok[static_cast<std::size_t>(sor)] : nullptr);
    if (van) JVlistaBetoltes();
}

void TJogvVisszaForm::BezarasGombClick() { reject(); }
