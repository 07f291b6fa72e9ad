#include "payroll/ui/soletrader/AEVjovSzamForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/text/Szovegek.h"
#include "core/ui/Gomb.h"
#include "core/ui/SzamMezok.h"
#include "core/ui/Vezerlok.h"
#include "payroll/soletrader/Atalanyadozo.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TAEVjovSzamForm::TAEVjovSzamForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Átalányadózó jövedelem számítás bevételből"));
    EBevetel = szamMezo(this, {"Bevétel", SzamFajta::forint});
    EJovSzaz = new QLineEdit(this);
    EJovFt = new QLineEdit(this);
    EKtsgSzaz = new QLineEdit(this);
    EKtsgFt = new QLineEdit(this);
    RendbenGomb = Gomb("&Rendben", this);
    MegseGomb = Gomb("&Mégse", this);
    auto* mezok = new QFormLayout;
    mezok->addRow(szamFelirat(EBevetel), EBevetel);
    mezok->addRow(QStringLiteral("A jövedelem százaléka"), EJovSzaz);
    mezok->addRow(QStringLiteral("Jövedelem"), EJovFt);
    mezok->addRow(QStringLiteral("Elismert költség százalék"), EKtsgSzaz);
    mezok->addRow(QStringLiteral("Elismert költség"), EKtsgFt);
    for (QLineEdit* e : {EJovSzaz, EJovFt, EKtsgSzaz, EKtsgFt}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
    }
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(mezok);
    fo->addLayout(gombok);
    connect(EBevetel, &QLineEdit::textChanged, this, [this] { EBevetelChange(); });
    mentoGomb(RendbenGomb, [this] { accept(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TAEVjovSzamForm::EBevetelChange() {
    const AEVjovSzamErtekek e = AEVjovSzamolas(ss(EBevetel->text()), szazalek);
    jovedelem = e.jovedelem;
    EJovFt->setText(qs(OsszegFormazElvalaszto(0, U'\'', e.jovedelem)));
    EKtsgFt->setText(qs(OsszegFormazElvalaszto(0, U'\'', e.koltseg)));
    EKtsgSzaz->setText(qs(OsszegFormazElvalaszto(0, U'\'', e.koltsegSzazalek)));
}

void TAEVjovSzamForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    jovedelem = 0;
    EJovSzaz->setText(tizedesSzoveg(szazalek));
    EBevetel->setText(QStringLiteral("0"));
    EBevetelChange();
    EBevetel->selectAll();
    EBevetel->setFocus(Qt::OtherFocusReason);
}

bool TAEVjovSzamForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && o != EBevetel) RendbenGomb->setFocus();
    return QDialog::eventFilter(o, e);
}

void TAEVjovSzamForm::reject() {
    jovedelem = 0;
    QDialog::reject();
}
