/*
 * Prompts for the first and last day of a period and keeps the dialog open until TPhibak finds no
 * error in the two texts or the user cancels. The result stays in `ok` and the edits, which the
 * caller reads after the dialog closes; the next showing clears them.
 */
#include "core/ui/TPform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/lists/NapParbeszed.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

TTPform::TTPform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Beállítás tól-ig"));
    EKnap = new QLineEdit(this);
    EVnap = new QLineEdit(this);
    RendbenGomb = new QPushButton(QStringLiteral("Rendben"), this);
    MegseGomb = new QPushButton(QStringLiteral("Mégse"), this);

    auto* mezok = new QFormLayout;
    mezok->addRow(QStringLiteral("Időszak kezdete"), EKnap);
    mezok->addRow(QStringLiteral("vége"), EVnap);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(mezok);
    fo->addLayout(gombok);

    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

void TTPform::RendbenGombClick() {
    std::vector<std::string> hibak = lbx::TPhibak(lbx::ss(EKnap->text()), lbx::ss(EVnap->text()));
    // Every error is shown in turn, and the typed texts stay for correction.
    for (const auto& h : hibak) lbx::ui().message(h);
    if (!hibak.empty()) return;
    ok = true;
    accept();
}

void TTPform::MegseGombClick() {
    ok = false;
    reject();
}

void TTPform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as after minimizing, and must not wipe
    // what was typed.
    if (e->spontaneous()) return;
    EKnap->clear();
    EVnap->clear();
    // Closing without either button then leaves false, even after an earlier accepted run.
    ok = false;
    EKnap->setFocus(Qt::OtherFocusReason);
}
