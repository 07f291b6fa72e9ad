#include "payroll/ui/browse/HMItarForm.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/Dolgozo.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "payroll/browse/HMItar.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/DRform.h"

using namespace lbx;

THMItarForm::THMItarForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Havi munkaidő adatok tárolt listája"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Fejsor = new QLabel(QStringLiteral(" Kód Dolgozó neve                  Jogv JVM Ssz  NAPT   "
                                       "MUNK LEDOLG  KIESŐ  BETEG  TÁPP."),
                        this);
    Fejsor->setFont(fix);
    Lista = new TExtListBox(this);
    Lista->setFont(fix);
    Lista->setMinimumWidth(QFontMetrics(fix).horizontalAdvance(QString(104, 'W')));
    CBHonap = new QComboBox(this);
    for (int m = 0; m <= 12; ++m) CBHonap->addItem(qs(hmitar::HonapFelirat(m)));
    ESSZ = new QLineEdit(this);
    SajatEnterJelzes(ESSZ);
    ESSZ->installEventFilter(this);
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight);
    HibasTorlesGomb = Gomb("Nem véglegesítettek törlése", this);
    TobbszorosTorles = Gomb("Munkaidő adatok ellenőrzése", this);
    BezarasGomb = Gomb("&Bezárás", this);

    auto* szurok = new QHBoxLayout;
    szurok->addWidget(new QLabel(QStringLiteral("Hónap"), this));
    szurok->addWidget(CBHonap);
    szurok->addWidget(new QLabel(QStringLiteral("Dolgozó"), this));
    szurok->addWidget(ESSZ);
    szurok->addStretch();
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(HibasTorlesGomb);
    gombok->addWidget(TobbszorosTorles);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addLayout(szurok);
    l->addWidget(Fejsor);
    l->addWidget(Lista, 1);
    l->addWidget(TetelLabel);
    l->addLayout(gombok);

    connect(CBHonap, &QComboBox::activated, this, [this] { CBHonapChange(); });
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] { ListaClick(); });
    connect(HibasTorlesGomb, &QPushButton::clicked, this, [this] { HibasTorlesGombClick(); });
    connect(TobbszorosTorles, &QPushButton::clicked, this, [this] { TobbszorosTorlesClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    new EnterLepteto(this, [this] { reject(); });
}

void THMItarForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    FormActivate();
}

bool THMItarForm::eventFilter(QObject* o, QEvent* e) {
    if (o == ESSZ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ListaBetoltes();
            return true;
        }
        if (k == Qt::Key_F1) {
            ESSZKeyDown();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void THMItarForm::FormActivate() {
    CBHonap->setCurrentIndex(1);
    ESSZ->setText(QStringLiteral("0"));
    ListaBetoltes();
    CBHonap->setFocus(Qt::OtherFocusReason);
    CBHonapChange();
}

void THMItarForm::CBHonapChange() {
    ListaBetoltes();
    const bool be = hmitar::GombokEngedelyezve(CBHonap->currentIndex());
    HibasTorlesGomb->setEnabled(be);
    TobbszorosTorles->setEnabled(be);
}

void THMItarForm::ESSZKeyDown() {
    if (UrlapMegnyitas<szerzodes::DRform>({.ok = false}).ok)
        ESSZ->setText(QString::number(DRrek.ssz));
}

void THMItarForm::ListaBetoltes() {
    Lista->clear();
    for (const std::string& s : hmitar::ListaBetoltes(CBHonap->currentIndex(), ss(ESSZ->text())))
        Lista->addItem(qs(s));
    ListaClick();
}

void THMItarForm::ListaClick() {
    TetelLabel->setText(qs(hmitar::TetelSzoveg(Lista->Kijelolt(), Lista->count())));
}

void THMItarForm::HibasTorlesGombClick() {
    if (hmitar::HibasTorlesGombClick(CBHonap->currentIndex())) ListaBetoltes();
}

void THMItarForm::TobbszorosTorlesClick() {
    hmitar::TobbszorosTorlesClick(CBHonap->currentIndex(), ss(CBHonap->currentText()));
    ListaBetoltes();
}

void THMItarForm::BezarasGombClick() { reject(); }
