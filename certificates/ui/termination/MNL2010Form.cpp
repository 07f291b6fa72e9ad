/*
 * Lets the user correct the job-seeker figures and stores them in the shared MNL2010mezok.
 * FormActivate clears ok and loads what MNL2010Kitoltes gives; leaving the start-day field may
 * recompute the contribution base and the number of months. RendbenGombClick checks the base pay
 * first and then copies the controls through ertekek. Cancelling skips that copy and leaves ok
 * false.
 */
#include "certificates/ui/termination/MNL2010Form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/SzamMezok.h"
#include "core/ui/Vezerlok.h"

namespace {

QString mnlQs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TMNL2010Form::TMNL2010Form(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Igazolólap álláskeresési járadékhoz"));
    E6honap = lbx::szovegMezo(this, 40);
    E6FEOR = lbx::szovegMezo(this, 4);
    EKezdonap = lbx::maszkosMezo(this, "9999.99.99");
    EJarAlap =
        lbx::szamMezo(lbx::szovegMezo(this, 20), {"Járulékalap összege", lbx::SzamFajta::forint});
    Ehonapszam = lbx::szamMezo(lbx::szovegMezo(this, 10),
                               {"Biztosított hónapok száma", lbx::SzamFajta::nap});
    Ealapber = lbx::szamMezo(
        lbx::szovegMezo(this, 20),
        {"Szerződésben megállapított alapbér, illetmény, díjazás összege", lbx::SzamFajta::forint});
    // The loop variable is a reference to the pointer, so the assignment fills the MaskEdit array
    // itself; a plain pointer copy would leave the members unset.
    for (QLineEdit*& m : MaskEdit) m = lbx::maszkosMezo(this, "9999.99.99");
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    int sor = 0;
    auto hely = [&](const QString& felirat, QWidget* w, QWidget* w2 = nullptr) {
        r->addWidget(new QLabel(felirat, this), sor, 0);
        r->addWidget(w, sor, 1);
        if (w2) r->addWidget(w2, sor, 2);
        ++sor;
    };
    hely(QString::fromUtf8(
             "Az utolsó, legalább 6 hónapig betöltött munkakör megnevezése és FEOR száma:"),
         E6honap, E6FEOR);
    hely(QString::fromUtf8("A mv. megszűnését megelőző 4 napt.negyedév kezdőnapja:"), EKezdonap);
    hely(lbx::szamFelirat(EJarAlap), EJarAlap);
    hely(lbx::szamFelirat(Ehonapszam), Ehonapszam);
    hely(QString::fromUtf8(
             "A munkaviszony megszűnésekor irányadó, szerződésben megállapított alapbér,\n"
             "illetmény, díjazás összege (Ft)"),
         Ealapber);
    r->addWidget(new QLabel(QString::fromUtf8("A munkaviszony alatt 30 napot meghaladó "
                                              "fiz.nélküli szabadság időtartama:"),
                            this),
                 sor++, 0, 1, 3);
    // The six date fields form three periods, with the start at the even index and the end at the
    // odd one: i = 1 uses MaskEdit[2] and MaskEdit[3].
    for (int i = 0; i < 3; ++i) {
        auto* p = new QHBoxLayout;
        p->addWidget(new QLabel(QStringLiteral("Kezdete"), this));
        p->addWidget(MaskEdit[2 * i]);
        p->addWidget(new QLabel(QString::fromUtf8("vége"), this));
        p->addWidget(MaskEdit[2 * i + 1]);
        p->addStretch();
        r->addLayout(p, sor++, 0, 1, 3);
    }
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(720);
    // editingFinished comes on Enter or when the focus leaves, not at each keystroke, so the base
    // is not recomputed from a half-typed date.
    connect(EKezdonap, &QLineEdit::editingFinished, this, [this] { EKezdonapExit(); });
    lbx::mentoGomb(RendbenGomb, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TMNL2010Form::kitoltes(const lbx::MNL2010Adatok& a) {
    E6honap->setText(mnlQs(a.E6honap));
    E6FEOR->setText(mnlQs(a.E6FEOR));
    lbx::mezoBeallitas(EKezdonap, a.EKezdonap);
    EJarAlap->setText(mnlQs(a.EJarAlap));
    Ehonapszam->setText(mnlQs(a.Ehonapszam));
    Ealapber->setText(mnlQs(a.Ealapber));
    for (int i = 0; i < 6; ++i) lbx::mezoBeallitas(MaskEdit[i], a.MaskEdit[i]);
}

void TMNL2010Form::FormActivate() {
    ok = false;
    kitoltes(lbx::MNL2010Kitoltes());
    E6honap->setFocus(Qt::OtherFocusReason);
}

void TMNL2010Form::EKezdonapExit() {
    // When no recomputation is wanted, the base and the month count stay as they are, including
    // figures typed by hand.
    if (!lbx::KezdonapUtanUjraszamol()) return;
    const lbx::JarulekalapEredmeny j = lbx::JarulekalapotKeres(lbx::mezoSzoveg(EKezdonap));
    // Both results come from the same start day and are replaced together, which keeps the base
    // and its number of months in step. Hand corrections in these two fields are overwritten.
    EJarAlap->setText(mnlQs(j.EJarAlap));
    Ehonapszam->setText(mnlQs(j.Ehonapszam));
}

lbx::MNL2010Adatok TMNL2010Form::ertekek() const {
    lbx::MNL2010Adatok a;
    a.E6honap = lbx::mezoSzoveg(E6honap);
    a.E6FEOR = lbx::mezoSzoveg(E6FEOR);
    a.EKezdonap = lbx::mezoSzoveg(EKezdonap);
    a.EJarAlap = lbx::mezoSzoveg(EJarAlap);
    a.Ehonapszam = lbx::mezoSzoveg(Ehonapszam);
    a.Ealapber = lbx::mezoSzoveg(Ealapber);
    for (int i = 0; i < 6; ++i) a.MaskEdit[i] = lbx::mezoSzoveg(MaskEdit[i]);
    return a;
}

void TMNL2010Form::RendbenGombClick() {
    // A refused base pay keeps the dialog open with the focus on that field; neither MNL2010mezok
    // nor ok has changed yet.
    if (!lbx::MNL2010Elfogadhato(lbx::mezoSzoveg(Ealapber))) {
        Ealapber->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The figures are stored before accept ends the exec loop, so the caller finds them in place
    // when it reads ok.
    lbx::MNL2010mezok = ertekek();
    ok = true;
    accept();
}
