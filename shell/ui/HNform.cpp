/*
 * Builds the usage log window and fills or prints it from its filter controls. Loading and
 * printing read the month from EAktivHo and the other filters through Szuro() at the moment they
 * run, so a printout follows the controls even if the list has not been reloaded since they
 * changed. showEvent sets the controls to their defaults and loads once; after that the event
 * filter reloads when the month field loses focus or Enter is pressed in another filter.
 * HasznalatiNaploMegnyitas checks the operator's right before a window is built.
 */
#include "shell/ui/HNform.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/files/Globalis.h"
#include "platform/UpperCase.h"
#include "core/ui/Gomb.h"
#include "core/ui/ExtListBox.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/log/HNnyomtatas.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"

using lbx::qs;
using lbx::ss;

namespace {
constexpr int HASZNALATI_NAPLO_JOG = 2;  // right 2: the usage log
const char* const OSZLOPFEJ =
    "Kezelő kódja és neve    Kiválasztott cég neve Dátum   és  időpont Leírás";
}  // namespace

THNform::THNform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Használati napló"));
    // The heading and the list lines share one fixed-width font, so the spaces inside OSZLOPFEJ
    // place the titles over the columns.
    QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Fejsor = new QLabel(QString::fromUtf8(OSZLOPFEJ), this);
    Fejsor->setFont(fix);
    Lista = new TExtListBox(this);
    Lista->setFont(fix);
    Lista->setFontItem(fix);
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EAktivHo = new QLineEdit(this);
    // The space after the semicolon is the mask's blank character. An empty field shows as four
    // blanks, a dot and two blanks, and displayText() keeps those positions while text() would
    // drop them.
    EAktivHo->setInputMask(QStringLiteral("0000.00; "));
    EuserSsz = new QLineEdit(this);
    EKezd = new QLineEdit(this);
    EVege = new QLineEdit(this);
    EKezd->setInputMask(QStringLiteral("0000.00.00 00:00; "));
    EVege->setInputMask(QStringLiteral("0000.00.00 00:00; "));
    Eszoveg = new QLineEdit(this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    NyomtatGomb = lbx::Gomb("Nyomtatás", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);

    auto* szurok = new QGridLayout;
    szurok->addWidget(new QLabel(QStringLiteral("Hónap"), this), 0, 0);
    szurok->addWidget(EAktivHo, 1, 0);
    szurok->addWidget(new QLabel(QStringLiteral("Kezelő kód"), this), 0, 1);
    szurok->addWidget(EuserSsz, 1, 1);
    szurok->addWidget(new QLabel(QStringLiteral("Időszak"), this), 0, 2, 1, 2);
    szurok->addWidget(EKezd, 1, 2);
    szurok->addWidget(EVege, 1, 3);
    szurok->addWidget(new QLabel(QStringLiteral("Szöveg"), this), 0, 4);
    szurok->addWidget(Eszoveg, 1, 4);
    auto* also = new QHBoxLayout;
    also->addWidget(new QLabel(QStringLiteral("Feldolgozás"), this));
    also->addWidget(Csik, 1);
    also->addWidget(NyomtatGomb);
    also->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(szurok);
    fo->addWidget(Fejsor);
    fo->addWidget(Lista, 1);
    fo->addWidget(TetelLabel);
    fo->addLayout(also);
    resize(900, 560);

    for (QLineEdit* e : {EAktivHo, EuserSsz, EKezd, EVege, Eszoveg}) {
        e->installEventFilter(this);
        lbx::SajatEnterJelzes(e);  // Enter reloads the list
    }
    // textEdited comes from the user's typing only, so the setText below does not call this again.
    // setText also moves the cursor to the end and clears the undo history, hence the early return
    // for text already in upper case and the restored cursor.
    connect(Eszoveg, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString nagy = qs(lbx::upperCase(ss(t)));
        if (nagy == t) return;
        int kurzor = Eszoveg->cursorPosition();
        Eszoveg->setText(nagy);
        Eszoveg->setCursorPosition(kurzor);
    });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// Starts from alap_, so any filter field without a control here keeps the value HNalapSzuro gave
// at the last showing.
lbx::HNszuro THNform::Szuro() const {
    lbx::HNszuro sz = alap_;
    sz.kezd = ss(EKezd->displayText());
    sz.vege = ss(EVege->displayText());
    sz.userSsz = ss(EuserSsz->text());
    sz.szoveg = ss(Eszoveg->text());
    return sz;
}

// Progress callback for loading and printing. An unchanged percentage costs no drawing, and
// repaint() draws at once instead of waiting for the event loop, which does not run during the
// work.
void THNform::csik(int szazalek) {
    if (Csik->value() == szazalek) return;
    Csik->setValue(szazalek);
    Csik->repaint();
}

void THNform::ListaBetoltes() {
    Lista->clear();
    Csik->setValue(0);
    auto sorok =
        lbx::HNlistaBetoltes(ss(EAktivHo->displayText()), Szuro(), [this](int p) { csik(p); });
    QStringList elemek;
    elemek.reserve(static_cast<int>(sorok.size()));
    for (const auto& s : sorok) elemek << qs(s);
    Lista->addItems(elemek);
    Csik->setValue(0);
    TetelLabel->setText(QStringLiteral("%1 bejegyzés").arg(Lista->count()));
}

void THNform::NyomtatGombClick() {
    Csik->setValue(0);
    lbx::HNnyomtatas(ss(EAktivHo->displayText()), Szuro(), [this](int p) { csik(p); });
    Csik->setValue(0);
}

void THNform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the filters and the list then stay as they were.
    if (e->spontaneous()) return;
    // alap_ must be set before ListaBetoltes below, because Szuro() builds on it.
    alap_ = lbx::HNalapSzuro();
    EAktivHo->setText(qs(lbx::HNaktivHo()));
    EuserSsz->clear();
    Eszoveg->clear();
    EKezd->setText(qs(alap_.kezd));
    EVege->setText(qs(alap_.vege));
    std::string kep = lbx::findPath(lbx::pathJoin({lbx::ProgramKonyvtar, "nyomtato.bmp"}));
    if (lbx::fileExists(kep)) NyomtatGomb->setIcon(QIcon(qs(kep)));
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

bool THNform::eventFilter(QObject* obj, QEvent* event) {
    // Leaving the month field by any route reloads the list. False lets the field handle its own
    // focus loss too.
    if (obj == EAktivHo && event->type() == QEvent::FocusOut) {
        ListaBetoltes();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (obj == EAktivHo) {
        // Escape puts the working month back and, like Enter, moves to the list. Returning true
        // keeps the key from the dialog, which would close on Escape.
        if (k->key() == Qt::Key_Escape) EAktivHo->setText(qs(lbx::HNaktivHo()));
        if (!enter && k->key() != Qt::Key_Escape) return false;
        Lista->setFocus(Qt::OtherFocusReason);  // leaving the month rebuilds the list
        return true;
    }
    if (!enter) return false;
    // Losing focus does not reload for the other four fields, so Enter loads the list here
    // directly before moving to it.
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
    return true;
}

void HasznalatiNaploMegnyitas(QWidget* parent) {
    if (!lbx::KezeloJogEllenorzes(lbx::KezeloKod, lbx::ZorqYrek.cegkod, HASZNALATI_NAPLO_JOG)) {
        lbx::ui().message("Nincs jogosultsága a használati napló megtekintéséhez!");
        return;
    }
    // A new window for each call; it lives until exec() returns, so no filter carries over to the
    // next opening.
    THNform f(parent);
    f.exec();
}
