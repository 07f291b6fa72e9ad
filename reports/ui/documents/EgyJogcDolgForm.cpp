#include "reports/ui/documents/EgyJogcDolgForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

TEgyJogcDolgForm::TEgyJogcDolgForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Egy jogcím dolgozókra"));
    StaticText1 = new QLabel(QStringLiteral("Jogcím kód"), this);
    Ejkod = lbx::szovegMezo(this, 8, true);
    StaticText2 = new QLabel(QStringLiteral("Irányítószám"), this);
    Eirsz = lbx::szovegMezo(this, 4, true);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(StaticText1, 0, 0);
    r->addWidget(Ejkod, 0, 1);
    r->addWidget(StaticText2, 1, 0);
    r->addWidget(Eirsz, 1, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(280);
    connect(RendbenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}
