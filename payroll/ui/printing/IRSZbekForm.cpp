/*
 * Collects the filter and print options for payslips and leaves them in its public controls, which
 * the caller reads once the dialog is accepted. The caller may first enable or disable the order
 * buttons and the kind list; showEvent then resets the values but not those enabled states.
 * Nothing typed is checked here.
 */
#include "payroll/ui/printing/IRSZbekForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

using namespace lbx;

namespace {
// The position is the meaning: index 0 selects all kinds, and showEvent relies on that for its
// default.
const char* const LAPFAJTAK[3] = {"Mind", "Csak normál", "Csak egyedi"};
}

TIRSZbekForm::TIRSZbekForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Irányítószám szűrés"));
    StaticText1 = new QLabel(QStringLiteral("Adja meg a szűkítendő irányítószámot,"), this);
    StaticText2 = new QLabel(QStringLiteral("vagy hagyja üresen az összeshez:"), this);
    EIRSZ = new QLineEdit(this);
    StaticText3 = new QLabel(QStringLiteral("Nyomtatandó példány"), this);
    Eosszpeld = new QLineEdit(this);
    StaticText4 = new QLabel(QStringLiteral("Listázási sorrend"), this);
    RBnemRendez = new QRadioButton(QStringLiteral("Ne rendezze az adatokat"), this);
    RBnevsorba = new QRadioButton(QStringLiteral("Névsorba rendezés"), this);
    RBsorszam = new QRadioButton(QStringLiteral("Sorszámra rendezés"), this);
    StaticText5 = new QLabel(QStringLiteral("Bérszámfejtés módja"), this);
    CBlapfajta = listaMezo(this, LAPFAJTAK, 3);
    BitBtn1 = AlapGomb("Rendben", this);
    BitBtn2 = Gomb("Mégse", this);
    auto* fo = new QVBoxLayout(this);
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(StaticText2),
                       static_cast<QWidget*>(EIRSZ), static_cast<QWidget*>(StaticText3),
                       static_cast<QWidget*>(Eosszpeld), static_cast<QWidget*>(StaticText4),
                       static_cast<QWidget*>(RBnemRendez), static_cast<QWidget*>(RBnevsorba),
                       static_cast<QWidget*>(RBsorszam), static_cast<QWidget*>(StaticText5),
                       static_cast<QWidget*>(CBlapfajta)})
        fo->addWidget(w);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(BitBtn1);
    gombok->addWidget(BitBtn2);
    fo->addLayout(gombok);
    // The kind list starts disabled, so a caller that wants it must switch it on.
    lapfajtaEngedely(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
}

// Changes only whether the choice can be edited. The selected order stays, so a disabled group
// still reports the button set by showEvent.
void TIRSZbekForm::rendezesEngedely(bool be) {
    for (QWidget* w : {static_cast<QWidget*>(StaticText4), static_cast<QWidget*>(RBnemRendez),
                       static_cast<QWidget*>(RBnevsorba), static_cast<QWidget*>(RBsorszam)})
        w->setEnabled(be);
}

void TIRSZbekForm::lapfajtaEngedely(bool be) {
    CBlapfajta->setEnabled(be);
    StaticText5->setEnabled(be);
}

void TIRSZbekForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    EIRSZ->clear();
    Eosszpeld->setText(QStringLiteral("1"));
    // The three buttons share a parent and are auto-exclusive, so checking this one clears
    // whichever was chosen last time.
    RBnemRendez->setChecked(true);
    CBlapfajta->setCurrentIndex(0);
    EIRSZ->setFocus(Qt::OtherFocusReason);
}
