/*
 * Fills a fixed-pitch list from two filters and leaves it to the derived forms which lines it
 * gets. Each showing runs FormActivate, which resets the filters and calls ListaBetoltes; that
 * asks the virtual Sorok for the lines and puts the selection back at pozicio. Enter in a filter
 * reloads the list. TTKDBform also keeps the records behind the lines, because its delete button
 * has to get from a selected line to its record.
 */
#include "reports/ui/labour/TKforms.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/gates/Kapuk.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "platform/ui/QtUi.h"
#include "reports/labour/TKlista.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JVvalForm.h"

using namespace lbx;

TKbongeszoForm::TKbongeszoForm(const char* cim, const char* fejlec, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(cim));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    ESsz = new QLineEdit(this);
    CBhonap = new QComboBox(this);
    for (const char* h : TK_HONAPOK) CBhonap->addItem(QString::fromUtf8(h));
    for (QWidget* w : {static_cast<QWidget*>(ESsz), static_cast<QWidget*>(CBhonap)}) {
        SajatEnterJelzes(w);
        w->installEventFilter(this);
    }
    Fejsor = new QLabel(QString::fromUtf8(fejlec), this);
    Fejsor->setFont(courier);
    Lista = new TExtListBox(this);
    Lista->setFont(courier);
    Lista->setMinimumWidth(QFontMetrics(courier).horizontalAdvance(QString(128, 'W')));
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight);
    BezarasGomb = Gomb("&Bezárás", this);

    auto* szurok = new QHBoxLayout;
    szurok->addWidget(new QLabel(QStringLiteral("Dolgozó"), this));
    szurok->addWidget(ESsz);
    szurok->addWidget(new QLabel(QStringLiteral("Hónap"), this));
    szurok->addWidget(CBhonap);
    szurok->addStretch();
    Gombsor = new QHBoxLayout;
    Gombsor->addStretch();
    Gombsor->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addLayout(szurok);
    l->addWidget(Fejsor);
    l->addWidget(Lista, 1);
    l->addWidget(TetelLabel);
    l->addLayout(Gombsor);

    // Clearing and refilling the list also changes the selection; without toltes_ those changes
    // would overwrite pozicio before it is restored.
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] {
        if (!toltes_) ListaClick();
    });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    new EnterLepteto(this, [this] { reject(); });
}

void TKbongeszoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not reset the filters.
    if (e->spontaneous()) return;
    FormActivate();
}

bool TKbongeszoForm::eventFilter(QObject* o, QEvent* e) {
    if ((o == ESsz || o == CBhonap) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ListaBetoltes();
            if (o == ESsz)
                CBhonap->setFocus(Qt::OtherFocusReason);
            else
                Lista->setFocus(Qt::OtherFocusReason);
            // Consumed here, so Enter does not go on to the dialog and press a button.
            return true;
        }
        if (o == ESsz && k == Qt::Key_F1) {
            ESszKeyDown();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TKbongeszoForm::FormActivate() {
    // pozicio is not reset, so reopening the form returns to the last row if the list is long
    // enough.
    ESsz->setText(QStringLiteral("0"));
    CBhonap->setCurrentIndex(0);
    TetelLabel->clear();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TKbongeszoForm::ListaBetoltes() {
    toltes_ = true;
    Lista->clear();
    for (const std::string& s : Sorok(ss(ESsz->text()), CBhonap->currentIndex()))
        Lista->addItem(qs(s));
    // With pozicio 5 and three lines nothing is selected, but 5 is kept, so a later reload with
    // six or more lines selects that row again unless a click has replaced it.
    if (pozicio >= 0 && pozicio < Lista->count()) Lista->setCurrentRow(pozicio);
    toltes_ = false;
    TetelLabel->setText(qs(TKtetelSzoveg(Lista->Kijelolt(), Lista->count())));
}

void TKbongeszoForm::ListaClick() {
    pozicio = Lista->Kijelolt();
    TetelLabel->setText(qs(TKtetelSzoveg(pozicio, Lista->count())));
}

void TKbongeszoForm::BezarasGombClick() { reject(); }

TTKDBform::TTKDBform(QWidget* parent)
    : TKbongeszoForm("Tartási kötelezettségek részletes adatai", TKM_FEJLEC, parent) {
    TorlesGomb = Gomb("&Törlés", this);
    // Index 0 lies before the stretch, so this button stands at the left and BezarasGomb at the
    // right.
    Gombsor->insertWidget(0, TorlesGomb);
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
}

void TTKDBform::FormActivate() {
    TorlesGomb->setVisible(FejlesztoiKornyezet());
    TKbongeszoForm::FormActivate();
}

std::vector<std::string> TTKDBform::Sorok(const std::string& ESsz, int honap) {
    TKMlista l = TKMlistaBetoltes(ESsz, honap);
    // Replaced together with the lines, because TorlesGombClick indexes rekordok_ with the
    // identifier found in a line.
    rekordok_ = std::move(l.rekordok);
    return std::move(l.sorok);
}

void TTKDBform::ESszKeyDown() {
    // Only fills the field; the list follows at the next Enter. If the choice is not confirmed,
    // the number stays as it was.
    if (UrlapMegnyitas<szerzodes::JVvalForm>({.szures = 0}).ok)
        ESsz->setText(QString::number(JVrek.ssz));
}

void TTKDBform::TorlesGombClick() {
    const int i = Lista->Kijelolt();
    if (i < 0) return;
    // The row is not the record number once a filter drops lines. If row 0 carries identifier 7,
    // rekordok_[7] is used; an identifier outside the vector ends the call.
    const int r = ListaAzonosito(Lista->Sor(i));
    if (r < 0 || static_cast<std::size_t>(r) >= rekordok_.size()) return;
    TKMtorlesKerdessel(r, rekordok_[r]);
}

TTKBAform::TTKBAform(QWidget* parent)
    : TKbongeszoForm("Tartási kötelezettségek bontási adatbázisa", TKBA_FEJLEC, parent) {}

std::vector<std::string> TTKBAform::Sorok(const std::string& ESsz, int honap) {
    return TKBAlistaBetoltes(ESsz, honap);
}
