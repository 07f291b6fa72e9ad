/*
 * Asks for a postal code and runs the yearly table from within the dialog. FormActivate has to be
 * called before each showing: it empties the fields and disables the work-number field, which the
 * constructor leaves enabled. Rendben goes through RendbenGombClick to SzochoTabla, which accepts
 * the dialog only when the report returns true; Mégse rejects it.
 */
#include "reports/ui/yearly/SzochoForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/yearly/Szocho.h"

// These window flags leave a title bar without the usual close button.
TSzochoForm::TSzochoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Éves szoc.adó"));
    StaticText1 = new QLabel(QStringLiteral("A legyűjtendő irányítószám"), this);
    EIrsz = lbx::szovegMezo(this, 4);
    EIrsz->setToolTip(QStringLiteral("Hagyja üresen, ha mindenkit szeretne látni"));
    StaticText2 = new QLabel(QStringLiteral("A legyűjtendő munkaszám"), this);
    EMSZ = lbx::szovegMezo(this, 4);
    RendbenGomb = lbx::AlapGomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(StaticText1, 0, 0);
    r->addWidget(EIrsz, 0, 1);
    r->addWidget(StaticText2, 1, 0);
    r->addWidget(EMSZ, 1, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(300);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

void TSzochoForm::FormActivate() {
    EIrsz->clear();
    EMSZ->clear();
    EMSZ->setEnabled(false);
    StaticText2->setEnabled(false);
}

void TSzochoForm::RendbenGombClick() { SzochoTabla(); }

void TSzochoForm::MegseGombClick() { reject(); }

void TSzochoForm::SzochoTabla() {
    // The lbx:: prefix picks the report function; the bare name would call this method again.
    if (lbx::SzochoTabla(EIrsz->text().toStdString())) accept();
}

void TSzochoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore, and leaves the focus
    // where it was.
    if (!e->spontaneous()) EIrsz->setFocus(Qt::OtherFocusReason);
}
