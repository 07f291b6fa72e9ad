/*
 * Collects how many copies of each termination certificate to print, with date, place and two
 * options, and hands them to KilepoNyomtatas. FormActivate has to run before each showing, because
 * it takes the name, town and date from the shared records and puts the counts back to their
 * start. A change in Edit1 leads to Edit1Change, where MasolatSzabaly decides the texts and the
 * enabled state of the dependent counts. Printing works from a snapshot made by ertekek and does
 * not close the dialog, so several runs can follow one another.
 */
#include "certificates/ui/termination/KilepoForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"
#include "shell/ceg/ZorqY.h"

TKilepoForm::TKilepoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kilépő igazolások"));
    ENev = new QLineEdit(this);
    ENev->setReadOnly(true);
    // Click focus takes the name out of the Tab order; the event filter below sends a click on to
    // Edit1.
    ENev->setFocusPolicy(Qt::ClickFocus);
    {
        QPalette p = ENev->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        p.setColor(QPalette::Text, Qt::red);
        ENev->setPalette(p);
    }
    ENev->installEventFilter(this);
    auto szam = [this] {
        QLineEdit* e = lbx::szovegMezo(this, 5);
        return e;
    };
    Edit1 = szam();
    Edit2 = szam();
    Edit3 = szam();
    CBmunkaltatoi =
        new QCheckBox(QStringLiteral("A munkáltató által fizetettet is listázza"), this);
    Edit9 = szam();
    CBosszesJVM =
        new QCheckBox(QStringLiteral("Összes jogviszony kiegészítőt (FEOR-okat) listázza"), this);
    Edit5 = szam();
    Edit6 = szam();
    Edit10 = szam();
    Edit7 = szam();
    Edit8 = szam();
    Edit11 = szam();
    // Edit11 is not among the nine counts of szamlalo, so Edit1Change neither rewrites nor
    // disables it.
    Edit11->setText(QStringLiteral("0"));
    Ekelt = lbx::maszkosMezo(this, "9999.99.99");
    EHelyseg = lbx::szovegMezo(this, 40);
    RendbenGomb = lbx::AlapGomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    lbx::belepeskorKijeloles(Edit1);
    // Enter moves from count to count, and prints from the last field.
    lbx::AdatlapJelzes(this);

    auto* r = new QGridLayout;
    int sor = 0;
    auto hely = [&](const char* felirat, QWidget* w, bool pld = true) {
        r->addWidget(new QLabel(QString::fromUtf8(felirat), this), sor, 0);
        r->addWidget(w, sor, 1);
        if (pld) r->addWidget(new QLabel(QStringLiteral("pld."), this), sor, 2);
        ++sor;
    };
    hely("Dolgozó neve", ENev, false);
    hely("Összes kilépő igazolás", Edit1);
    hely("Adatlap a mv. megszűnésekor", Edit2);
    hely("Igazolás a levont járulékokról", Edit3);
    // The checkbox carries its own text and has no count label, so it bypasses hely and has to
    // advance sor itself.
    r->addWidget(CBmunkaltatoi, sor++, 1, 1, 3);
    hely("Foglalkoztatási igazolás + nyilatkozat", Edit9);
    r->addWidget(CBosszesJVM, sor++, 1, 1, 3);
    hely("Munkáltatói ig. a mv.megszűnésekor", Edit5);
    hely("Igazolás a tartási kötelezettségekről", Edit6);
    hely("Jöv. igazolás (ÚJ, 2012-es) OEP-B/2", Edit10);
    hely("EKHO igazolás", Edit7);
    hely("Igazolás a dolgozó kijelentéséről", Edit8);
    hely("Igazolólap álláskeresési járadékhoz", Edit11);
    hely("Igazolások kelte", Ekelt, false);
    hely("Helység", EHelyseg, false);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(480);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// The array follows the order of MasolatAllapot, not the layout of the dialog: index 3 gives Edit5
// and index 8 gives Edit10. i must stay below 9.
QLineEdit* TKilepoForm::szamlalo(std::size_t i) const {
    QLineEdit* const szamlalok[9] = {Edit1, Edit2, Edit3, Edit5, Edit6,
                                     Edit7, Edit8, Edit9, Edit10};
    return szamlalok[i];
}

void TKilepoForm::FormActivate() {
    CBmunkaltatoi->setChecked(true);
    CBosszesJVM->setChecked(false);
    EHelyseg->setText(lbx::qs(lbx::Levag(lbx::ZorqYrek.varos.get())));
    ENev->setText(lbx::qs(lbx::DolgozoNeve()));
    lbx::mezoBeallitas(Ekelt, lbx::MaiDatum);
    // QLineEdit sends textChanged only when the text really differs. If Edit1 already shows 0,
    // setText is silent and the other counts would keep their old state, so Edit1Change is called
    // directly; if it shows 3, the signal does the work and the rule still runs once.
    const bool valtozott = Edit1->text() != QStringLiteral("0");
    Edit1->setText(QStringLiteral("0"));
    if (!valtozott) Edit1Change();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TKilepoForm::Edit1Change() {
    // The rule also depends on the EKHOs field of JVrek, so the relationship must be chosen before
    // the form is activated.
    const lbx::MasolatAllapot a = lbx::MasolatSzabaly(lbx::mezoSzoveg(Edit1), lbx::JVrek.EKHOs);
    for (std::size_t i = 0; i < 9; ++i) {
        // Index 0 is Edit1 itself. Writing it back would disturb what the user is typing and could
        // trigger this handler again, so just its enabled state is set.
        if (i > 0) szamlalo(i)->setText(lbx::qs(a.szovegek[i]));
        szamlalo(i)->setEnabled(a.engedelyezett[i]);
    }
}

lbx::KilepoBeallitasok TKilepoForm::ertekek() const {
    lbx::KilepoBeallitasok b;
    b.Edit1 = lbx::mezoSzoveg(Edit1);
    b.Edit2 = lbx::mezoSzoveg(Edit2);
    b.Edit3 = lbx::mezoSzoveg(Edit3);
    b.Edit5 = lbx::mezoSzoveg(Edit5);
    b.Edit6 = lbx::mezoSzoveg(Edit6);
    b.Edit7 = lbx::mezoSzoveg(Edit7);
    b.Edit8 = lbx::mezoSzoveg(Edit8);
    b.Edit9 = lbx::mezoSzoveg(Edit9);
    b.Edit10 = lbx::mezoSzoveg(Edit10);
    b.Edit11 = lbx::mezoSzoveg(Edit11);
    b.CBmunkaltatoi = CBmunkaltatoi->isChecked();
    b.CBosszesJVM = CBosszesJVM->isChecked();
    b.Ekelt = lbx::mezoSzoveg(Ekelt);
    b.EHelyseg = lbx::mezoSzoveg(EHelyseg);
    return b;
}

void TKilepoForm::RendbenGombClick() { lbx::KilepoNyomtatas(ertekek()); }

void TKilepoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored; the focus then stays where the user left it.
    if (!e->spontaneous()) Edit1->setFocus(Qt::OtherFocusReason);
}

bool TKilepoForm::eventFilter(QObject* o, QEvent* e) {
    if (o == ENev && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)) {
        Edit1->setFocus(Qt::OtherFocusReason);
        // The mouse press is swallowed so that it cannot bring the focus back to the name, while
        // FocusIn still has to reach the field for its normal handling.
        return e->type() == QEvent::MouseButtonPress;
    }
    return QDialog::eventFilter(o, e);
}
