/*
 * Builds the dialog for the T1011 transfer details and lets Rendben be pressed only while the
 * logic's rule allows it. Showing the dialog runs FormActivate, which passes the current controls
 * through T1011Nyitas and puts opening values back; later changes only re-run Engedelyezes.
 * Rendben sets ok before closing, and the caller then reads everything through ertekek().
 */
#include "returns/ui/bejelentes/T1011form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

TT1011form::TT1011form(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("T1011 nyomtatvány (törzsadat) átadás jellemzői"));
    CBjellege = lbx::listaMezo(this, lbx::T1011_JELLEGEK.data(),
                               static_cast<int>(lbx::T1011_JELLEGEK.size()));
    Ekezd = lbx::maszkosMezo(this, "9999.99.99");
    EVege = lbx::maszkosMezo(this, "9999.99.99");
    EKelt = lbx::maszkosMezo(this, "9999.99.99");
    EHelyseg = lbx::szovegMezo(this, 40);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* urlap = new QFormLayout;
    urlap->addRow(QStringLiteral("Bejelentés jellege"), CBjellege);
    urlap->addRow(QStringLiteral("Kezdete"), Ekezd);
    urlap->addRow(QStringLiteral("Vége"), EVege);
    urlap->addRow(QStringLiteral("Bejelentés kelte"), EKelt);
    urlap->addRow(QStringLiteral("Helység"), EHelyseg);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    // Neighbouring literals without a comma join into one, so this list makes four labels, one for
    // each line of the warning.
    for (const char* s : {"FIGYELEM! A program a dolgozó alap adatait, a kitöltött dátumokat a "
                          "választtásnak",
                          "megfelelően és a bejelentés kelt, hely adatokat átadja, de semmiféle "
                          "ellenőrzést a",
                          "kitöltéssel kapcsolatban nem végez, AZ AZ ÖN FELADATA!",
                          "Az export funkció használatával elfogadja ezt a feltételt."})
        fo->addWidget(new QLabel(QString::fromUtf8(s), this));
    fo->addLayout(urlap);
    fo->addLayout(gombok);

    // Engedelyezes reads the date fields and sets RendbenGomb, so the handlers are connected only
    // once all of these exist.
    connect(CBjellege, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { Engedelyezes(); });
    // EKelt and EHelyseg are left out because the enabling rule does not take them.
    for (QWidget* w : {static_cast<QWidget*>(CBjellege), static_cast<QWidget*>(Ekezd),
                       static_cast<QWidget*>(EVege)})
        lbx::kilepeskor(w, [this] { Engedelyezes(); });
    connect(RendbenGomb, &QPushButton::clicked, this, &TT1011form::RendbenGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TT1011form::MegseGombClick);
}

lbx::T1011Ertekek TT1011form::ertekek() const {
    lbx::T1011Ertekek e;
    e.ok = ok;
    e.CBjellege = CBjellege->currentIndex();
    e.Ekezd = lbx::mezoSzoveg(Ekezd);
    e.EVege = lbx::mezoSzoveg(EVege);
    e.EKelt = lbx::mezoSzoveg(EKelt);
    e.EHelyseg = lbx::mezoSzoveg(EHelyseg);
    return e;
}

// The dialog object is reused between showings. Ekezd and EVege are not written back here, so they
// keep the text they had.
void TT1011form::FormActivate() {
    lbx::T1011Ertekek e = ertekek();
    lbx::T1011Nyitas(e);
    ok = e.ok;
    lbx::mezoBeallitas(EKelt, e.EKelt);
    lbx::mezoBeallitas(EHelyseg, e.EHelyseg);
    CBjellege->setCurrentIndex(e.CBjellege);
    CBjellege->setFocus(Qt::OtherFocusReason);
    // Needed even after setCurrentIndex, which signals only when the index really changes.
    Engedelyezes();
}

void TT1011form::Engedelyezes() {
    const lbx::T1011Ertekek e = ertekek();
    RendbenGomb->setEnabled(lbx::T1011RendbenEngedelyezve(e.CBjellege, e.Ekezd, e.EVege));
}

void TT1011form::RendbenGombClick() {
    ok = true;
    accept();
}

void TT1011form::MegseGombClick() { reject(); }

void TT1011form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // skipping them keeps the user's entries.
    if (!e->spontaneous()) FormActivate();
}
