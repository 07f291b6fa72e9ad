/*
 * Lists the companies with check boxes and hands the ticked ones, together with mit and Eutvonal,
 * to lbx::MasolasRendben. Each showing rebuilds the list, so earlier ticks are gone. Row i of
 * Lista and element i of cegek_ stand for the same company, and the copy step relies on that
 * shared order. The caller sets mit before the dialog is shown.
 */
#include "shell/ui/MasolasForm.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "shell/settings/Masolas.h"

TMasolasForm::TMasolasForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Másolás másik cégbe"));
    resize(520, 480);
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* fej = new QLabel(QStringLiteral("Könyvtár Cég neve"), this);
    fej->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    MindetGomb = new QPushButton(QStringLiteral("Minden cég"), this);
    EgysemGomb = new QPushButton(QStringLiteral("Egy sem"), this);
    RendbenGomb = new QPushButton(QStringLiteral("&Másolás a kijelölt cég(ek)be"), this);
    BezarasGomb = new QPushButton(QStringLiteral("&Bezárás"), this);

    auto* gombok = new QHBoxLayout;
    gombok->addWidget(MindetGomb);
    gombok->addWidget(EgysemGomb);
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fej);
    l->addWidget(Lista, 1);
    l->addLayout(gombok);

    connect(MindetGomb, &QPushButton::clicked, this, [this] { mindet(true); });
    connect(EgysemGomb, &QPushButton::clicked, this, [this] { mindet(false); });
    connect(RendbenGomb, &QPushButton::clicked, this, &TMasolasForm::RendbenGombClick);
    // Closing this way gives the result Accepted whether or not anything was copied.
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::accept);
}

void TMasolasForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TMasolasForm::FormActivate() {
    Lista->clear();
    cegek_ = lbx::cegekOlvasasa();
    for (const lbx::ZorqYtype& c : cegek_) {
        auto* item = new QListWidgetItem(lbx::qs(MasolasListaSor(c)), Lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box once the item has a check state, so the state is set even for an
        // unticked row.
        item->setCheckState(Qt::Unchecked);
    }
}

void TMasolasForm::mindet(bool be) {
    for (int i = 0; i < Lista->count(); ++i)
        Lista->item(i)->setCheckState(be ? Qt::Checked : Qt::Unchecked);
}

void TMasolasForm::RendbenGombClick() {
    // The flags are gathered in row order: with the first and third of three rows ticked this is
    // true, false, true. The dialog stays open afterwards, so a further copy can follow.
    std::vector<bool> kijelolt;
    for (int i = 0; i < Lista->count(); ++i)
        kijelolt.push_back(Lista->item(i)->checkState() == Qt::Checked);
    lbx::MasolasRendben(mit, cegek_, kijelolt, Eutvonal);
}
