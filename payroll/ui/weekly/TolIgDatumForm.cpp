#include "payroll/ui/weekly/TolIgDatumForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "payroll/weekly/HetiNyilvantarto.h"

TTolIgDatumForm::TTolIgDatumForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("TolIgDatumForm"));
    EKezd = lbx::maszkosMezo(this, "9999.99.99");
    EVege = lbx::maszkosMezo(this, "9999.99.99");
    auto* sor = new QHBoxLayout;
    sor->addWidget(new QLabel(QStringLiteral("Időszak:"), this));
    sor->addWidget(EKezd);
    sor->addWidget(new QLabel(QStringLiteral("-"), this));
    sor->addWidget(EVege);
    QPushButton* rendben = lbx::Gomb("Rendben", this);
    QPushButton* megse = lbx::Gomb("Mégse", this);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(rendben);
    g->addWidget(megse);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(sor);
    fo->addLayout(g);
    connect(rendben, &QPushButton::clicked, this, &QDialog::accept);
    connect(megse, &QPushButton::clicked, this, &QDialog::reject);
}

void TTolIgDatumForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    const auto [kezd, vege] = lbx::heti::TolIgAlapDatumok();
    lbx::mezoBeallitas(EKezd, kezd);
    lbx::mezoBeallitas(EVege, vege);
    EKezd->setFocus(Qt::OtherFocusReason);
}
