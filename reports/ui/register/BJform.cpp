/*
 * Gathers the choices for the pay register in one dialog. FormActivate sets the starting values,
 * the user edits them and ertekek turns the controls into a BJertekek, with combo boxes passed on
 * as indexes. Enabled states are mostly set from outside and outlast FormActivate, except for the
 * work-number field, which it ties to CBosszMSZ. Ticking CBkiirasOsszeggel is the one change that
 * asks for confirmation.
 */
#include "reports/ui/register/BJform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/register/BJdialogus.h"

namespace {

// The positions are the values that ertekek returns, so reordering the entries changes what
// callers receive; entry 0 is the unfiltered choice that FormActivate selects.
const char* const BJ_FMOD[] = {"Minden dolgozó", "Csak fizikai", "Csak szellemi"};
const char* const BJ_JELLEG[] = {"Minden dolgozó", "Nem EV", "Egyéni vállalkozó", "Nyugdíjas",
                                 "MV/TV"};
const char* const BJ_BER[] = {"Minden", "Normál havi", "Egyedi"};

QCheckBox* bjPipa(QWidget* szulo, const char* felirat) {
    auto* c = new QCheckBox(QString::fromUtf8(felirat), szulo);
    c->setLayoutDirection(Qt::RightToLeft);  // the text on the left
    return c;
}

}  // namespace

TBJform::TBJform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Bérjegyzék"));
    CBHonap = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    EMHirsz = lbx::szovegMezo(this, 4, true);
    StaticText3 = new QLabel(QStringLiteral("Legyűjtendő munkaszám"), this);
    Emunkaszam = lbx::szovegMezo(this, 20, true);
    CBosszMSZ = bjPipa(this, "Összes munkaszámra, bontva");
    // The last argument has to match the length of the array: 3, 5 and 3 entries.
    CBfmod = lbx::listaMezo(this, BJ_FMOD, 3);
    CBjelleg = lbx::listaMezo(this, BJ_JELLEG, 5);
    CBber = lbx::listaMezo(this, BJ_BER, 3);
    CBreszletes = bjPipa(this, "Munkáltatói fizetendők részletesen");
    ENyomtDatum = lbx::maszkosMezo(this, "9999.99.99");
    CBegyszFogl = bjPipa(this, "Egyszerűsített foglalkoztatást is");
    CBkilepettis = bjPipa(this, "Kilépett dolgozókat is kérem");
    CBnemCsakKPsokat = bjPipa(this, "Nem csak KP-s kifiz. (utalásosak is)");
    CBkiirasOsszeggel = bjPipa(this, "Kiírás összeggel");
    // Off until a caller enables them; FormActivate sets their ticks but not their enabled state.
    CBkilepettis->setEnabled(false);
    CBnemCsakKPsokat->setEnabled(false);
    CBkiirasOsszeggel->setEnabled(false);

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Hónap"), CBHonap);
    f->addRow(QStringLiteral("Munkahely irányító szám"), EMHirsz);
    f->addRow(StaticText3, Emunkaszam);
    f->addRow(CBosszMSZ);
    f->addRow(QStringLiteral("Beosztás"), CBfmod);
    f->addRow(QStringLiteral("Jelleg"), CBjelleg);
    f->addRow(QStringLiteral("Bér"), CBber);
    f->addRow(CBreszletes);
    f->addRow(QStringLiteral("Nyomtatás dátuma"), ENyomtDatum);
    f->addRow(CBegyszFogl);
    f->addRow(CBkilepettis);
    f->addRow(CBnemCsakKPsokat);
    f->addRow(CBkiirasOsszeggel);
    QPushButton* rendben = lbx::Gomb("Rendben", this);
    QPushButton* megse = lbx::Gomb("Mégse", this);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(rendben);
    g->addWidget(megse);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(f);
    fo->addLayout(g);
    setMinimumWidth(360);
    connect(rendben, &QPushButton::clicked, this, &QDialog::accept);
    connect(megse, &QPushButton::clicked, this, &QDialog::reject);
    // clicked is not emitted by setChecked, so changes made from code never bring up the question.
    connect(CBkiirasOsszeggel, &QCheckBox::clicked, this,
            [this](bool b) { CBkiirasOsszeggelClick(b); });
}

void TBJform::FormActivate() {
    const lbx::szerzodes::BJertekek e = lbx::BJformAlapertekek();
    CBHonap->setCurrentIndex(e.CBHonap);
    EMHirsz->clear();
    CBosszMSZ->setChecked(false);
    Emunkaszam->clear();
    // Follows whether CBosszMSZ is enabled, not whether it is ticked, so a caller that disables
    // the box locks the work-number field with it.
    Emunkaszam->setEnabled(CBosszMSZ->isEnabled());
    StaticText3->setEnabled(Emunkaszam->isEnabled());
    lbx::mezoBeallitas(ENyomtDatum, e.ENyomtDatum);
    CBfmod->setCurrentIndex(0);
    CBjelleg->setCurrentIndex(0);
    CBber->setCurrentIndex(0);
    CBreszletes->setChecked(e.CBreszletes);
    CBegyszFogl->setChecked(e.CBegyszFogl);
    CBkilepettis->setChecked(e.CBkilepettis);
    CBnemCsakKPsokat->setChecked(e.CBnemCsakKPsokat);
    // Blocks the box's signals until the function returns, so the reset goes unnoticed by
    // listeners.
    const QSignalBlocker b(CBkiirasOsszeggel);
    CBkiirasOsszeggel->setChecked(false);
}

// CBosszMSZ and Emunkaszam are not filled in here; a caller that needs them reads the controls.
lbx::szerzodes::BJertekek TBJform::ertekek() const {
    lbx::szerzodes::BJertekek e;
    e.CBHonap = CBHonap->currentIndex();
    e.EMHirsz = EMHirsz->text().toStdString();
    e.CBfmod = CBfmod->currentIndex();
    e.CBjelleg = CBjelleg->currentIndex();
    e.CBber = CBber->currentIndex();
    e.CBreszletes = CBreszletes->isChecked();
    e.ENyomtDatum = lbx::mezoSzoveg(ENyomtDatum);
    e.CBegyszFogl = CBegyszFogl->isChecked();
    e.CBkilepettis = CBkilepettis->isChecked();
    e.CBnemCsakKPsokat = CBnemCsakKPsokat->isChecked();
    e.CBkiirasOsszeggel = CBkiirasOsszeggel->isChecked();
    return e;
}

void TBJform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBHonap->setFocus(Qt::OtherFocusReason);
}

void TBJform::CBkiirasOsszeggelClick(bool bejelolt) {
    // Unticking needs no confirmation. A No takes the tick back, and as setChecked emits no
    // clicked, this function is not entered again.
    if (bejelolt && !lbx::KiirasOsszeggelMegerosites()) CBkiirasOsszeggel->setChecked(false);
}
