#include "payroll/ui/engine/BJreszlForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/Berrekordok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "payroll/engine/BJosszesito.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TBJreszlForm::TBJreszlForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Számfejtés összesítő adatai"));
    auto* gorgeto = new QScrollArea(this);
    gorgeto->setWidgetResizable(true);
    tabla = new QWidget(gorgeto);
    racs = new QGridLayout(tabla);
    gorgeto->setWidget(tabla);
    EErvKezd = maszkosMezo(this, "9999.99.99");
    EErvVege = maszkosMezo(this, "9999.99.99");
    BezarasGomb = Gomb("Bezárás", this);
    auto* also = new QHBoxLayout;
    also->addWidget(new QLabel(QStringLiteral("Von.időszak"), this));
    also->addWidget(EErvKezd);
    also->addWidget(EErvVege);
    also->addStretch();
    also->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(gorgeto, 1);
    fo->addLayout(also);
    resize(900, 640);
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TBJreszlForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    while (QLayoutItem* i = racs->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    // Each heading is a box of caption / value pairs, two pairs a row.
    std::string csoport;
    QGridLayout* doboz = nullptr;
    int db = 0;
    int dobozok = 0;
    for (const BJreszletSor& s : BJreszletek(BJrek)) {
        if (s.csoport != csoport) {
            csoport = s.csoport;
            auto* g = new QGroupBox(qs(csoport), tabla);
            doboz = new QGridLayout(g);
            racs->addWidget(g, dobozok / 2, dobozok % 2);
            ++dobozok;
            db = 0;
        }
        doboz->addWidget(new QLabel(QString::fromUtf8(s.felirat)), db / 2, (db % 2) * 2);
        auto* ertek = new QLabel(qs(s.szoveg));
        ertek->setObjectName(QString::fromUtf8(s.felirat));
        doboz->addWidget(ertek, db / 2, (db % 2) * 2 + 1);
        ++db;
    }
    mezoBeallitas(EErvKezd, BJrek.ervkezd.get());
    mezoBeallitas(EErvVege, BJrek.ervvege.get());
}
