/*
 * Drives three dependent check lists: a click on an operator loads the companies, and a click on a
 * company loads the rights. klpoz, clpoz and flpoz remember the chosen rows across reloads, while
 * kSorok_ and cSorok_ turn a row into its code. Each click is passed on to the lbx functions at
 * once, so there is no separate save step. betoltes_ is set during every fill, to tell the
 * program's own changes from the user's.
 */
#include "shell/ui/KezeloForm.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "core/ui/Gomb.h"
#include "platform/ui/QtUi.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"
#include "shell/ui/KezeloValForm.h"

using lbx::qs;

TKezeloForm::TKezeloForm(TKezeloValForm* kezeloVal, QWidget* parent)
    : QDialog(parent), kezeloVal_(kezeloVal) {
    setWindowTitle(QString::fromUtf8("Kezelők beállítása"));
    QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    KLista = new QListWidget(this);
    CLista = new QListWidget(this);
    FLista = new QListWidget(this);
    for (QListWidget* l : {KLista, CLista, FLista}) l->setFont(fix);
    UjKezeloGomb = lbx::Gomb("Új kezelő", this);
    ModositGomb = lbx::Gomb("Kiválasztott kezelő adatainak módosítása", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);

    auto* l = new QGridLayout(this);
    auto fej = [&](const char* s) {
        auto* c = new QLabel(QString::fromUtf8(s), this);
        c->setFont(fix);
        return c;
    };
    l->addWidget(fej("SSz Kezelő neve"), 0, 0);
    l->addWidget(fej("Kód  Cég neve             Adószám"), 0, 1);
    l->addWidget(fej("Funkció leírása"), 0, 2);
    l->addWidget(KLista, 1, 0);
    l->addWidget(CLista, 1, 1);
    l->addWidget(FLista, 1, 2);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(UjKezeloGomb);
    gombok->addWidget(ModositGomb);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    l->addLayout(gombok, 2, 0, 1, 3);
    resize(1100, 520);

    // A click on a line and a change of its check mark are one event here.
    auto kattintas = [this](QListWidget* lista, void (TKezeloForm::*kezelo)()) {
        connect(lista, &QListWidget::itemClicked, this, [this, lista, kezelo](QListWidgetItem* i) {
            // Filling a list sets flags and check marks, which also emits itemChanged; without
            // this test a reload would be handled as a row of user clicks.
            if (betoltes_) return;
            // The handlers read currentRow(), and a changed check mark alone need not make its
            // line the current one.
            lista->setCurrentItem(i);
            (this->*kezelo)();
        });
        connect(lista, &QListWidget::itemChanged, this, [this, lista, kezelo](QListWidgetItem* i) {
            if (betoltes_) return;
            lista->setCurrentItem(i);
            (this->*kezelo)();
        });
    };
    kattintas(KLista, &TKezeloForm::KListaClick);
    kattintas(CLista, &TKezeloForm::CListaClick);
    kattintas(FLista, &TKezeloForm::FListaClick);
    connect(UjKezeloGomb, &QPushButton::clicked, this, [this] { UjKezeloGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
}

void TKezeloForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TKezeloForm::FormActivate() { KListaBetoltes(); }

// Rebuilds a list from its lines, one item for each in the same order, so row numbers also index
// the source vector. A kijelolt of -1 or past the end selects nothing. The caller must hold
// betoltes_ true meanwhile.
void TKezeloForm::kitoltes(QListWidget* l, const std::vector<lbx::JeloltSor>& sorok, int kijelolt) {
    l->clear();
    for (const auto& s : sorok) {
        auto* i = new QListWidgetItem(qs(s.szoveg), l);
        Qt::ItemFlags f = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (s.engedelyezett) f |= Qt::ItemIsEnabled;
        i->setFlags(f);
        i->setCheckState(s.bejelolt ? Qt::Checked : Qt::Unchecked);
    }
    if (kijelolt >= 0 && kijelolt < l->count()) l->setCurrentRow(kijelolt);
}

// Returns 0 when no valid row is chosen, which the click handlers take as no operator. With two
// lines loaded, klpoz 1 gives the second code and klpoz 2 gives 0.
int TKezeloForm::kezelo() const {
    return klpoz >= 0 && klpoz < static_cast<int>(kSorok_.size()) ? kSorok_[klpoz].kod : 0;
}

int TKezeloForm::cegkod() const {
    return clpoz >= 0 && clpoz < static_cast<int>(cSorok_.size()) ? cSorok_[clpoz].kod : 0;
}

// The two dependent lists are emptied and stay so until an operator is clicked: klpoz selects the
// old row again, but selecting it in code emits no itemClicked.
void TKezeloForm::KListaBetoltes() {
    betoltes_ = true;
    CLista->clear();
    FLista->clear();
    kSorok_ = lbx::KListaBetoltes();
    kitoltes(KLista, kSorok_, klpoz);
    betoltes_ = false;
}

// Passes on the row with its current mark, then loads the companies of that operator; klpoz must
// be set first because kezelo() reads it.
void TKezeloForm::KListaClick() {
    klpoz = KLista->currentRow();
    if (klpoz < 0) return;
    lbx::KListaClick(klpoz, KLista->item(klpoz)->checkState() == Qt::Checked);
    CListaBetoltes();
}

// Rights belong to one company line, so they are cleared until a company is clicked, even though
// clpoz selects the earlier row again.
void TKezeloForm::CListaBetoltes() {
    betoltes_ = true;
    FLista->clear();
    cSorok_ = lbx::CListaBetoltes(kezelo());
    kitoltes(CLista, cSorok_, clpoz);
    betoltes_ = false;
}

void TKezeloForm::CListaClick() {
    clpoz = CLista->currentRow();
    if (clpoz < 0 || kezelo() == 0) return;
    bool bejelolt = CLista->item(clpoz)->checkState() == Qt::Checked;
    lbx::CListaClick(kezelo(), cSorok_[clpoz], bejelolt);
    // Row 0 reloads the whole company list, which deletes the very item whose signal is being
    // delivered; that is why this part is then postponed by a zero timer. The reload also clears
    // FLista, so it has to come before the rights are filled. The mark is captured by value, as
    // read before the reload.
    auto folytatas = [this, bejelolt] {
        if (clpoz == 0) CListaBetoltes();
        if (!bejelolt) {
            betoltes_ = true;
            kitoltes(FLista, {{lbx::NINCS_HOZZAFERES_SOR, false, false, 0}}, -1);
            // kitoltes makes each line checkable and selectable; the notice must be neither. This
            // also emits itemChanged, so it stays inside the betoltes_ section.
            FLista->item(0)->setFlags(Qt::NoItemFlags);
            betoltes_ = false;
        } else {
            FListaBetoltes();
        }
    };
    // The company list is rebuilt after the click has been handled.
    if (clpoz == 0)
        QTimer::singleShot(0, this, folytatas);
    else
        folytatas();
}

void TKezeloForm::FListaBetoltes() {
    betoltes_ = true;
    kitoltes(FLista, lbx::FListaBetoltes(kezelo(), cegkod()), flpoz);
    betoltes_ = false;
}

void TKezeloForm::FListaClick() {
    int sor = FLista->currentRow();
    // The row number itself is passed on as the right, and row 0 is never passed. The count test
    // admits a full list of rights only.
    if (sor <= 0 || kezelo() == 0 || FLista->count() != lbx::JOGOK_SZAMA) return;
    flpoz = sor;
    lbx::FListaClick(kezelo(), cegkod(), sor, FLista->item(sor)->checkState() == Qt::Checked);
}

void TKezeloForm::UjKezeloGombClick() {
    // mit must be set before exec(), because the dialog prepares its fields from it when shown.
    // The list is reloaded however the dialog ends.
    kezeloVal_->mit = 2;
    kezeloVal_->exec();
    KListaBetoltes();
}

void TKezeloForm::ModositGombClick() {
    // The dialog opens only if KezeloKivalasztas accepts the row.
    if (klpoz < 0 || klpoz >= KLista->count() || !lbx::KezeloKivalasztas(klpoz)) return;
    kezeloVal_->mit = 4;
    kezeloVal_->exec();
    KListaBetoltes();
}

void TKezeloForm::BezarasGombClick() { reject(); }

// The button, Escape and the window's close box all end here, so the menu items are set again
// after any way of closing.
void TKezeloForm::reject() {
    lbx::MenupontokBeallitasa();
    QDialog::reject();
}
