/*
 * Warns the operator about the age of the last backup and offers to make a new one. Each time the
 * dialog is shown, FormActivate asks FileDatum for the time and words the labels accordingly. One
 * button opens the backup form by its registered name, the other dismisses the warning.
 */
#include "maintenance/ui/MentFigyForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "maintenance/backup/MentesFigyelo.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

TMentFigyForm::TMentFigyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Figyelmeztetés"));
    QFont nagy = font();
    nagy.setPointSize(nagy.pointSize() + 6);
    // Set on the dialog so that labels and buttons inherit it: a 9 point default becomes 15.
    setFont(nagy);
    Label1 = new QLabel(QStringLiteral("Tisztelt Partnerünk!"), this);
    Label3 = new QLabel(QStringLiteral("Ön legutóbb"), this);
    MikoriLabel = new QLabel(this);
    MikoriLabel->setStyleSheet(QStringLiteral("color: red;"));
    Label2 = new QLabel(QStringLiteral("időpontban készített biztonsági mentést!"), this);
    Label4 =
        new QLabel(QStringLiteral("Kérjük, készítsen frisset az alábbi gomb megnyomásával"), this);
    MentesGomb = lbx::AlapGomb("Mentés", this);
    KilepesGomb = lbx::Gomb("Kilépés", this);
    auto* l = new QVBoxLayout(this);
    // This order, not the label numbers, makes the sentence read from top to bottom: Label2 comes
    // after the time.
    for (QLabel* c : {Label1, Label3, MikoriLabel, Label2, Label4}) {
        c->setAlignment(Qt::AlignHCenter);
        l->addWidget(c);
    }
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(MentesGomb);
    gombok->addWidget(KilepesGomb);
    gombok->addStretch();
    l->addLayout(gombok);
    connect(MentesGomb, &QPushButton::clicked, this, &TMentFigyForm::MentesGombClick);
    connect(KilepesGomb, &QPushButton::clicked, this, &TMentFigyForm::KilepesGombClick);
}

void TMentFigyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TMentFigyForm::FormActivate() {
    // "Ön legutóbb <time> időpontban készített …", or with no backup at all
    // "Ön még soha nem készített …".
    const std::string mikor = lbx::FileDatum();
    // The three labels must switch together, as they form one sentence; Label1 and Label4 fit both
    // wordings.
    const bool soha = mikor.empty();
    Label3->setText(soha ? QStringLiteral("Ön még") : QStringLiteral("Ön legutóbb"));
    MikoriLabel->setText(lbx::qs(soha ? "soha" : mikor));
    Label2->setText(soha ? QStringLiteral("nem készített biztonsági mentést!")
                         : QStringLiteral("időpontban készített biztonsági mentést!"));
}

void TMentFigyForm::MentesGombClick() { lbx::UrlapMegnyitas("TMForm"); }

// Ends the dialog with the Rejected result.
void TMentFigyForm::KilepesGombClick() { reject(); }
