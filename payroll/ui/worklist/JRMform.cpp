#include "payroll/ui/worklist/JRMform.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/SzamMezok.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TJRMform::TJRMform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogcím számított adatának módosítása"));
    Ekod = new QLineEdit(this);
    ENev = new QLineEdit(this);
    for (QLineEdit* e : {Ekod, ENev}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
    }
    Eertek = szamMezo(this, {"Értéke", SzamFajta::forint});
    RogzitesGomb = lbx::Gomb("&Rögzítés", this);
    MegseGomb = new QPushButton(QStringLiteral("Mégse"), this);
    MegseGomb->setAutoDefault(false);
    auto* racs = new QGridLayout;
    racs->addWidget(Ekod, 0, 0);
    racs->addWidget(ENev, 0, 1, 1, 2);
    racs->addWidget(new QLabel(szamFelirat(Eertek), this), 1, 0);
    racs->addWidget(Eertek, 1, 1);
    racs->addWidget(new QLabel(QStringLiteral("Ft"), this), 1, 2);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(racs);
    fo->addLayout(gombok);
    mentoGomb(RogzitesGomb, [this] {
        ertek = ss(Eertek->text());
        accept();
    });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TJRMform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Ekod->setText(qs(kod));
    ENev->setText(qs(nev));
    Eertek->setText(qs(ertek));
    Eertek->selectAll();
    Eertek->setFocus(Qt::OtherFocusReason);
}

// The next opening starts from "Mégse".
void TJRMform::done(int r) {
    MegseGomb->setFocus(Qt::OtherFocusReason);
    QDialog::done(r);
}

// Code and name are never edited: entering them goes on to the amount.
bool TJRMform::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && (o == Ekod || o == ENev)) {
        Eertek->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QDialog::eventFilter(o, e);
}
