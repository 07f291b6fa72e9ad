#include "payroll/ui/weekly/HetiElszForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "payroll/ui/weekly/HetiHonapok.h"
#include "payroll/weekly/HetiElszamolas.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

THetiElszForm::THetiElszForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Elszámolás nyomtatása"));
    CBHonap = listaMezo(this, HETI_HONAPOK, 13);
    EIRSZ = new QLineEdit(this);
    EIRSZ->setMaxLength(4);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Kérem válasszon hónapot"), CBHonap);
    f->addRow(QStringLiteral("Munkahely irányítószám"), EIRSZ);
    QPushButton* rendben = Gomb("&Rendben", this);
    QPushButton* megse = Gomb("&Mégse", this);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(rendben);
    g->addWidget(megse);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(f);
    fo->addLayout(g);
    setMinimumWidth(380);
    connect(rendben, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(megse, &QPushButton::clicked, this, &QDialog::reject);
}

void THetiElszForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    CBHonap->setCurrentIndex(heti::HetiElszAlapHonap());
    EIRSZ->clear();
    CBHonap->setFocus(Qt::OtherFocusReason);
}

void THetiElszForm::RendbenGombClick() {
    const int honap = CBHonap->currentIndex();
    if (honap <= 0) return;
    heti::ElszFeltolt(honap, ss(EIRSZ->text()));
    heti::ElszNyomt(honap, ss(EIRSZ->text()));
}
