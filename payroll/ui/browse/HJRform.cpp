#include "payroll/ui/browse/HJRform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/FutasKijelzo.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "payroll/browse/HJRbongeszo.h"
#include "payroll/check/BerAdatEllenorzes.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JRlapForm.h"
#include "shell/registry/szerzodes/JVvalForm.h"

using namespace lbx;

THJRform::THJRform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Havi tárolt részletező adatok"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Fejsor =
        new QLabel(QStringLiteral("SSz. JV JVM HH Jogcím   R Megnevezés                    Ki  "
                                  "  Alapja Ft    Értéke ME  Szorzó   Számolt Anya kedv 25 "
                                  "év.kedv"),
                   this);
    Fejsor->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    Lista->setMinimumWidth(QFontMetrics(fix).horizontalAdvance(QString(134, 'W')));
    CBhonap = new QComboBox(this);
    for (int m = 0; m <= 12; ++m) CBhonap->addItem(qs(hjr::HonapFelirat(m)));
    ESSZ = new QLineEdit(this);
    EJV = new QLineEdit(this);
    Ejogcim = szovegMezo(this, 8, true);
    for (QLineEdit* e : {ESSZ, EJV, Ejogcim}) {
        SajatEnterJelzes(e);
        e->installEventFilter(this);
    }
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight);
    EllenorzesGomb = Gomb("Adatbázis ellenőrzés", this);
    EllenorzesGomb->setToolTip(QStringLiteral(
        "A gomb megnyomásával ellenőrizheti, hogy minden részletező bejegyzéshez megvan-e minden "
        "adat, vagy történt-e sérülés. A kiválasztott hónaptól függetlenül ez mindig az egész "
        "évet ellenőrzi."));
    CBhibasTorlese = new QCheckBox(QStringLiteral("Hibás bejegyzések törlése"), this);
    CBhibasTorlese->setToolTip(
        QStringLiteral("A törlés engedélyezéséhez kódot kell kérni az Ügyfélszolgálattól!"));
    BezarasGomb = Gomb("&Mégse", this);

    auto* szurok = new QHBoxLayout;
    szurok->addWidget(new QLabel(QStringLiteral("Hónap"), this));
    szurok->addWidget(CBhonap);
    szurok->addWidget(new QLabel(QStringLiteral("Dolgozó"), this));
    szurok->addWidget(ESSZ);
    szurok->addWidget(new QLabel(QStringLiteral("Jogviszony"), this));
    szurok->addWidget(EJV);
    szurok->addWidget(new QLabel(QStringLiteral("Jogcím"), this));
    szurok->addWidget(Ejogcim);
    szurok->addStretch();
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(EllenorzesGomb);
    gombok->addWidget(CBhibasTorlese);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addLayout(szurok);
    l->addWidget(Fejsor);
    l->addWidget(Lista, 1);
    l->addWidget(TetelLabel);
    l->addLayout(gombok);

    connect(CBhonap, &QComboBox::activated, this, [this] { CBhonapChange(); });
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ListaDblClick(); });
    connect(CBhibasTorlese, &QCheckBox::clicked, this, [this] { CBhibasTorleseClick(); });
    connect(EllenorzesGomb, &QPushButton::clicked, this, [this] { EllenorzesGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    new EnterLepteto(this, [this] { reject(); });
}

void THJRform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    FormActivate();
}

bool THJRform::eventFilter(QObject* o, QEvent* e) {
    const bool doboz = o == ESSZ || o == EJV || o == Ejogcim;
    if (doboz && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ListaBetoltes();
            return true;
        }
    }
    if ((o == ESSZ || o == EJV) && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        ESSZKeyUp();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void THJRform::FormActivate() {
    for (QLineEdit* e : {ESSZ, EJV, Ejogcim}) e->clear();
    TetelLabel->clear();
    Lista->clear();
    CBhonap->setCurrentIndex(hjr::AktivalasHonap());
    // The accepted code holds only for the operator and company that gave it.
    CBhibasTorlese->setChecked(berell::HibasTorlesErvenyes());
    CBhonap->setFocus(Qt::OtherFocusReason);
}

void THJRform::CBhonapChange() {
    if (CBhonap->currentIndex() < 0) {
        Lista->clear();
        TetelLabel->clear();
        return;
    }
    ListaBetoltes();
}

void THJRform::ESSZKeyUp() {
    if (!UrlapMegnyitas<szerzodes::JVvalForm>({.szures = 0}).ok) return;
    EJV->setText(QString::number(JVrek.jvssz));
    ESSZ->setText(QString::number(JVrek.ssz));
}

void THJRform::ListaBetoltes() {
    Lista->clear();
    const hjr::Szurok sz{ss(ESSZ->text()), ss(EJV->text()), ss(Ejogcim->text())};
    for (const std::string& s : hjr::ListaBetoltes(CBhonap->currentIndex(), sz))
        Lista->addItem(qs(s));
    ListaClick();
}

void THJRform::ListaClick() {
    TetelLabel->setText(qs(hjr::TetelSzoveg(Lista->currentRow(), Lista->count())));
}

void THJRform::ListaDblClick() {
    QListWidgetItem* it = Lista->currentItem();
    if (!it || !hjr::SorBetoltes(CBhonap->currentIndex(), ss(it->text()))) return;
    UrlapMegnyitas<szerzodes::JRlapForm>(
        {.rogzitheto = false, .melyiket = 0, .pozicio = ListaAzonosito(ss(it->text()))});
}

void THJRform::CBhibasTorleseClick() {
    if (!CBhibasTorlese->isChecked()) {
        berell::HibasTorlesKikapcsolas();
        return;
    }
    if (!berell::HibasTorlesBekapcsolas()) CBhibasTorlese->setChecked(false);
}

void THJRform::EllenorzesGombClick() {
    const bool kipipalva = CBhibasTorlese->isChecked();
    if (kipipalva && !berell::HibasTorlesErvenyes()) CBhibasTorlese->setChecked(false);
    Lista->clear();
    {
        const FutasGombTartas tartas(this);
        berell::Ellenorzes(CBhibasTorlese->isChecked(), [this](const std::string& sor) {
            Lista->addItem(qs(sor));
            futasKijelzes();
        });
    }
    CBhonapChange();
    Lista->setFocus(Qt::OtherFocusReason);
}

void THJRform::BezarasGombClick() { reject(); }
