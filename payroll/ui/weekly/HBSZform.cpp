#include "payroll/ui/weekly/HBSZform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

THBSZform::THBSZform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Heti bér lekérdezés"));
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    EMHirsz = new QLineEdit(this);
    EMHirsz->setMaxLength(4);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Heti bér dátuma"), EDatum);
    f->addRow(QStringLiteral("Munkahely irányító szám"), EMHirsz);
    QPushButton* rendben = lbx::Gomb("Rendben", this);
    QPushButton* megse = lbx::Gomb("Mégse", this);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(rendben);
    g->addWidget(megse);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(f);
    fo->addLayout(g);
    setMinimumWidth(340);
    connect(rendben, &QPushButton::clicked, this, &QDialog::accept);
    connect(megse, &QPushButton::clicked, this, &QDialog::reject);
}

void THBSZform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) EDatum->setFocus(Qt::OtherFocusReason);
}
