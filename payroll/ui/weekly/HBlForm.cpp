#include "payroll/ui/weekly/HBlForm.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/text/Szovegek.h"
#include "core/ui/Gomb.h"
#include "payroll/weekly/HetiNyilvantarto.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

THBlForm::THBlForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Heti bér adatok"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* fejlec = new QLabel(qs(heti::HBL_FEJLEC), this);
    fejlec->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight);
    Enev = new QLineEdit(this);
    Enev->setReadOnly(true);
    QPushButton* bezaras = Gomb("&Bezárás", this);
    auto* also = new QHBoxLayout;
    also->addWidget(new QLabel(QStringLiteral("Dolgozó"), this));
    also->addWidget(Enev, 1);
    also->addWidget(bezaras);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(fejlec);
    fo->addWidget(Lista, 1);
    fo->addWidget(TetelLabel);
    fo->addLayout(also);
    resize(900, 560);
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] { ListaClick(); });
    connect(bezaras, &QPushButton::clicked, this, &QDialog::reject);
}

void THBlForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Enev->clear();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void THBlForm::ListaBetoltes() {
    Lista->clear();
    for (const std::string& s : heti::HBlListaSorok()) Lista->addItem(qs(s));
    ListaClick();
}

void THBlForm::ListaClick() {
    const bool kijelolt = Lista->currentItem() && Lista->currentItem()->isSelected();
    const int i = kijelolt ? Lista->currentRow() : -1;
    TetelLabel->setText(qs(std::to_string(i + 1) + "/" + std::to_string(Lista->count())));
    if (!kijelolt) return;
    Enev->clear();
    Enev->setText(qs(heti::HBlDolgozoNev(ListaAzonosito(ss(Lista->currentItem()->text())))));
}
