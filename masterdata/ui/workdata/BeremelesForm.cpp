#include "masterdata/ui/workdata/BeremelesForm.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/ui/Gomb.h"
#include "core/ui/SzamMezok.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/workdata/Beremeles.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TBeremelesForm::TBeremelesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Alapbérek csoportos emelése"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Fejsor = new QLabel(QString::fromUtf8(BEREMELES_FEJSOR), this);
    Fejsor->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignRight);
    Ujber = szamMezo(szovegMezo(this, 15),
                     {"Ennyire változzon az alapbér (\"1101\")", SzamFajta::forint});
    EDatum = maszkosMezo(this, "9999.99.99");
    EKelt = maszkosMezo(this, "9999.99.99");
    CheckBox1 = new QCheckBox(
        QStringLiteral("Nyomtassunk értesítőt (Figyelem! Csak 1101 jogcím változáshoz nyomtat!)"),
        this);
    CheckBox1->setChecked(true);
    CBFEOR = new QCheckBox(QStringLiteral("FEOR csere és értesítés"), this);
    RogzitesGomb = Gomb("&Rögzítés", this);
    MindetGomb = Gomb("&Mindet", this);
    EgyetsemGomb = Gomb("&Egyet sem", this);
    KijelolesGomb = Gomb("Kijelölés bruttó alapján", this);
    BezarasGomb = Gomb("&Bezárás", this);

    auto* mezok = new QGridLayout;
    mezok->addWidget(new QLabel(szamFelirat(Ujber)), 0, 0);
    mezok->addWidget(Ujber, 0, 1);
    mezok->addWidget(new QLabel(QStringLiteral("Ft")), 0, 2);
    mezok->addWidget(new QLabel(QStringLiteral("Hatálybalépés dátuma")), 1, 0);
    mezok->addWidget(EDatum, 1, 1);
    mezok->addWidget(new QLabel(QStringLiteral("Kelte")), 2, 0);
    mezok->addWidget(EKelt, 2, 1);
    mezok->addWidget(CheckBox1, 3, 0, 1, 3);
    mezok->addWidget(CBFEOR, 4, 0, 1, 3);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {RogzitesGomb, MindetGomb, EgyetsemGomb, KijelolesGomb, BezarasGomb})
        gombok->addWidget(g);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Fejsor);
    fo->addWidget(Lista, 1);
    fo->addWidget(Label1);
    fo->addLayout(mezok);
    fo->addLayout(gombok);
    resize(720, 560);

    connect(Lista, &QListWidget::itemChanged, this, [this] { CimkeFrissites(); });
    connect(Lista, &QListWidget::itemClicked, this, [this] {
        listapoz = Lista->currentRow();
        CimkeFrissites();
    });
    mentoGomb(RogzitesGomb, [this] { RogzitesGombClick(); });
    connect(MindetGomb, &QPushButton::clicked, this, [this] { MindetGombClick(); });
    connect(EgyetsemGomb, &QPushButton::clicked, this, [this] { EgyetsemGombClick(); });
    connect(KijelolesGomb, &QPushButton::clicked, this, [this] { KijelolesGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] {
        listapoz = -1;
        reject();
    });
}

void TBeremelesForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Ujber->setText(QStringLiteral("0"));
    mezoBeallitas(EKelt, MaiDatum);
    mezoBeallitas(EDatum, MaiDatum);
    CBFEOR->setChecked(false);
    ListaBetoltes();
}

void TBeremelesForm::ListaBetoltes(double szuro) {
    const QSignalBlocker csend(Lista);
    Lista->clear();
    for (const BeremelesSor& s : beremelesListaBetoltes(szuro)) {
        auto* i = new QListWidgetItem(qs(s.szoveg), Lista);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(s.jelolt ? Qt::Checked : Qt::Unchecked);
    }
    if (listapoz >= 0 && listapoz < Lista->count()) Lista->setCurrentRow(listapoz);
    Lista->setFocus();
    CimkeFrissites();
}

void TBeremelesForm::CimkeFrissites() {
    int db = 0;
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->checkState() == Qt::Checked) ++db;
    Label1->setText(qs(beremelesCimke(db, Lista->count())));
}

void TBeremelesForm::MindetGombClick() {
    if (!mindetKerdes()) return;
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Checked);
}

void TBeremelesForm::EgyetsemGombClick() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Unchecked);
}

void TBeremelesForm::KijelolesGombClick() {
    if (std::optional<double> x = kijelolesBruttoAlapjan(ss(Ujber->text()))) ListaBetoltes(*x);
}

void TBeremelesForm::RogzitesGombClick() {
    BeremelesAdatok a;
    a.ujber = ss(Ujber->text());
    a.hatalyDatum = mezoSzoveg(EDatum);
    a.kelt = mezoSzoveg(EKelt);
    a.ertesito = CheckBox1->isChecked();
    a.feorCsere = CBFEOR->isChecked();
    std::vector<std::string> jeloltek;
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->checkState() == Qt::Checked)
            jeloltek.push_back(ss(Lista->item(i)->text()));
    if (!beremelesRogzites(a, jeloltek)) return;
    ListaBetoltes();
    if (a.ertesito) NyomtMegmutatas();
}
