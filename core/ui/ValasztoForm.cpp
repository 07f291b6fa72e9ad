/*
 * Shows a searchable list and hands the picked line back in valasz, with ok telling whether there
 * was a pick. Clicks and search hits are noted in ListaPoz; the Rendben button, a double click and
 * EnterUres meet in RendbenGombClick, the Mégse button and EscUres in MegseGombClick. A showing by
 * the program measures the lines, clears the old answer and restores the noted row, so Lista must
 * be filled before it.
 */
#include "core/ui/ValasztoForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"

TValasztoForm::TValasztoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Választás"));
    KeresoLista k = KeresoListaKeszites(this);
    Fejsor = k.Fejsor;
    Lista = k.Lista;
    KeresoLabel = k.KeresoLabel;
    TajekLabel = k.TajekLabel;
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Fejsor);
    fo->addWidget(Lista, 1);
    fo->addLayout(k.cimkeSor);
    fo->addLayout(gombok);

    connect(Lista, &QListWidget::itemClicked, this, [this] { ListaPoz = Lista->currentRow(); });
    connect(Lista, &TExtListBox::KeresesValasztott, this, [this](int i) { ListaPoz = i; });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { RendbenGombClick(); });
    connect(Lista, &TExtListBox::EnterUres, this, [this] { RendbenGombClick(); });
    connect(Lista, &TExtListBox::EscUres, this, [this] { MegseGombClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

void TValasztoForm::RendbenGombClick() {
    int sor = Lista->Kijelolt();
    // With no line selected the dialog still closes as accepted, but ok stays false and valasz
    // empty: callers must test ok, not the dialog's result.
    if (sor >= 0) {
        valasz = lbx::JobbLevag(Lista->Sor(sor));
        ok = true;
    }
    accept();
}

void TValasztoForm::MegseGombClick() {
    valasz.clear();
    reject();
}

void TValasztoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // As wide as its longest line (within the screen): no line shows cut.
    int szeles = Lista->sizeHintForColumn(0) + 2 * Lista->frameWidth() +
                 Lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // On a screen with 1920 usable pixels the list asks for 1880 at most.
    if (QScreen* k = screen()) szeles = std::min(szeles, k->availableGeometry().width() - 40);
    Lista->setMinimumWidth(std::max(szeles, 0));
    ok = false;
    valasz.clear();
    int n = Lista->count();
    // A list refilled with fewer lines may no longer have the noted row: with 5 lines, row 3 is
    // restored and row 7 falls back to row 0. An empty list gets -1, no row.
    if (n > 0 && n > ListaPoz)
        Lista->setCurrentRow(ListaPoz);
    else
        Lista->setCurrentRow(n > 0 ? 0 : -1);
    Lista->setFocus(Qt::OtherFocusReason);
}

void TValasztoForm::hideEvent(QHideEvent* e) {
    // The hide event comes however the dialog is closed, so this one call serves every way out.
    Lista->KeresoCimkekTorles();
    QDialog::hideEvent(e);
}
