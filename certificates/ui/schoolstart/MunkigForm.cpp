/*
 * Collects the representative, purpose and date of an employer's certificate and hands them to the
 * munkig functions. The person comes from global records such as `JVrek`, which must hold the
 * chosen relationship before the dialog is shown. Each showing refills the fields through
 * FormActivate, except the purpose, which keeps its last text.
 */
#include "certificates/ui/schoolstart/MunkigForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "certificates/schoolstart/Munkig.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/records/Jogviszony.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TMunkigForm::TMunkigForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Munkáltatói igazolás"));
    Edit3 = new QLineEdit(this);
    Edit3->setReadOnly(true);
    ENev = new QLineEdit(this);
    ENev->setReadOnly(true);
    const char* const fajtak[] = {munkig::MUNKIG_FAJTA};
    CBfajta = listaMezo(this, fajtak, 1);
    EKepviselo = new QLineEdit(this);
    CBkiadasCelja = new QComboBox(this);
    // Editable, so the purpose may be free text; that is why RendbenGombClick reads currentText()
    // and not an index.
    CBkiadasCelja->setEditable(true);
    EDatum = maszkosMezo(this, "9999.99.99");
    RendbenGomb = Gomb("&Rendben", this);
    MegseGomb = Gomb("&Mégse", this);

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Dolgozó kódja"), Edit3);
    f->addRow(QStringLiteral("neve"), ENev);
    f->addRow(QStringLiteral("Igazolás jellege"), CBfajta);
    f->addRow(QStringLiteral("Munkáltató képviselője"), EKepviselo);
    f->addRow(QStringLiteral("Kiadás célja"), CBkiadasCelja);
    f->addRow(QStringLiteral("Nyomtatás dátuma"), EDatum);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(f);
    fo->addLayout(g);

    // Leaving the field passes its text to munkig at once, without waiting for "Rendben".
    kilepeskor(EKepviselo, [this] { EKepviseloExit(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TMunkigForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; refilling then would overwrite what the user had typed.
    if (!e->spontaneous()) FormActivate();
}

void TMunkigForm::FormActivate() {
    Edit3->setText(QString::number(JVrek.ssz));
    ENev->setText(qs(DolgozoNeve()));
    mezoBeallitas(EDatum, MaiDatum);
    EKepviselo->setText(qs(munkig::KapviseloBetoltes()));
    CBfajta->setCurrentIndex(0);
    CBkiadasCelja->setFocus(Qt::OtherFocusReason);
}

void TMunkigForm::EKepviseloExit() { munkig::EKepviseloExit(ss(EKepviselo->text())); }

void TMunkigForm::RendbenGombClick() {
    // The values are matched by position: kind index, representative, purpose, date. The dialog
    // stays open afterwards.
    munkig::RendbenGombClick({CBfajta->currentIndex(), ss(EKepviselo->text()),
                              ss(CBkiadasCelja->currentText()), mezoSzoveg(EDatum)});
}
