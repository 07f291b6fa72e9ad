#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "core/ui/Gomb.h"
#include "masterdata/relations/JVlista.h"
#include "masterdata/ui/relations/JVform.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

using namespace lbx;

TTFform::TTFform(QWidget* parent) : QDialog(parent) {
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Label1 = new QLabel(
        QStringLiteral("SSz. Név                            Adószám       Kezdete      Vége"),
        this);
    Label1->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    PoziLabel = new QLabel(this);
    PoziLabel->setAlignment(Qt::AlignRight);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Töröl", this);
    BezarasGomb = Gomb("&Bezárás", this);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb}) gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addWidget(PoziLabel);
    fo->addLayout(gombok);
    resize(760, 360);
    connect(Lista, &QListWidget::currentRowChanged, this, [this](int sor) {
        if (sor >= 0) pozi = sor;
        PoziLabel->setText(qs(std::to_string(Lista->currentRow() + 1) + "/" +
                              std::to_string(Lista->count()) + " tétel"));
    });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ModositGombClick(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TTFform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    setWindowTitle(dolgozo != 0
                       ? qs("Többes foglalkoztatók (" + std::to_string(dolgozo) + ") " +
                            Levag(DolgozoNeve()) + " " + std::to_string(jogviszony) + ". jv.")
                       : QStringLiteral("Többes foglalkoztatók listája"));
    ListaFeltoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TTFform::ListaFeltoltes() {
    const int poz = pozi;
    Lista->clear();
    for (const auto& s : tfListaBetoltes(dolgozo, jogviszony)) Lista->addItem(qs(s.first));
    if (poz >= 0 && poz < Lista->count()) Lista->setCurrentRow(poz);
    PoziLabel->setText(qs(std::to_string(Lista->currentRow() + 1) + "/" +
                          std::to_string(Lista->count()) + " tétel"));
}

long long TTFform::kijelolt() const {
    QListWidgetItem* i = Lista->currentItem();
    return i && i->isSelected() ? ListaAzonosito(ss(i->text())) : -1;
}

void TTFform::HozzaadGombClick() {
    TFnullazas();
    UrlapMegnyitas("TTFlapForm", {{"pozicio", "-1"},
                                  {"dolgozo", std::to_string(dolgozo)},
                                  {"jogviszony", std::to_string(jogviszony)}});
    ListaFeltoltes();
}

void TTFform::ModositGombClick() {
    const long long k = kijelolt();
    if (k < 0) {
        ui().message("Először válassza ki a módosítandó tételt!");
        return;
    }
    const std::int64_t most = tfMegnyitas(ss(Lista->currentItem()->text()), dolgozo, jogviszony);
    if (most < 0) {
        ListaFeltoltes();
        return;
    }
    UrlapMegnyitas("TTFlapForm", {{"pozicio", std::to_string(most)},
                                  {"dolgozo", std::to_string(dolgozo)},
                                  {"jogviszony", std::to_string(jogviszony)}});
    ListaFeltoltes();
}

void TTFform::TorlesGombClick() {
    const long long k = kijelolt();
    if (k < 0) {
        ui().message("Először jelölje ki a listában, melyiket töröljük!");
        return;
    }
    if (TFtorles(ss(Lista->currentItem()->text()), dolgozo, jogviszony) != TorlesEredmeny::maradt)
        ListaFeltoltes();
}
