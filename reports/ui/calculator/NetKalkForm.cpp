/*
 * Turns a desired net amount, an allowance base and some tick boxes into a gross salary breakdown
 * shown in a column of fields. The inputs are gathered by SzamolGombClick, calculated by
 * lbx::NettoKalkulacio into e_, and written out by Kiirja, which works from e_ alone. The Számol
 * button, the tick boxes and Enter in an input field all lead to SzamolGombClick. After each
 * calculation the focus returns to ENetto with its text selected, so the next amount can be typed
 * straight over the old one.
 */
#include "reports/ui/calculator/NetKalkForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"

namespace {

QLineEdit* kimenet(QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString osszeg(double x) {
    return QString::fromStdString(lbx::OsszegFormazElvalaszto(0, U'\'', x));
}

double szam(const QLineEdit* e) { return lbx::kalkSzam(e->text().toStdString()); }

}  // namespace

TNetKalkForm::TNetKalkForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nettó bér kalkulátor"));
    ENetto = new QLineEdit(this);
    ECsalAlap = new QLineEdit(QStringLiteral("0"), this);
    CBanya4kedv = new QCheckBox(QStringLiteral("4 gyermekes anya SZJA kedvezmény"), this);
    CBSZJA25kedv = new QCheckBox(QStringLiteral("25 év alatti"), this);
    Label8 = new QLabel(QStringLiteral("összege:"), this);
    ESZJA25osszeg = new QLineEdit(this);
    CBjarkedvis = new QCheckBox(QStringLiteral("Járulék kedvezményt is igénybe vesz"), this);
    SzamolGomb = lbx::Gomb("&Számol", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    // The form filters the events of the three inputs so that eventFilter sees Enter before the
    // dialog does.
    for (QLineEdit* e : {ENetto, ECsalAlap, ESZJA25osszeg}) {
        e->setToolTip(QStringLiteral("Írja be, majd nyomjon ENTER-t!"));
        e->setAlignment(Qt::AlignRight);
        lbx::SajatEnterJelzes(e);
        e->installEventFilter(this);
    }

    EBrutto = kimenet(this);
    ESZJA = kimenet(this);
    ECsalSZJAft = kimenet(this);
    ETenySZJA = kimenet(this);
    ETBJ = kimenet(this);
    ECsalJarFt = kimenet(this);
    ETenyJar = kimenet(this);
    EOsszLev = kimenet(this);
    ESzamNetto = kimenet(this);
    EOsszCsalFt = kimenet(this);
    Eelvcsalft = kimenet(this);
    Eelvcsalalap = kimenet(this);
    Eoptcsalalap = kimenet(this);
    Enullcsalalap = kimenet(this);
    ESzocho = kimenet(this);
    EMibeKerul = kimenet(this);
    EKTSG = kimenet(this);
    // These fields are for reading: the filter sends the focus back to ENetto when one of them
    // gets it. Click focus keeps the Tab key from stopping on them.
    for (QLineEdit* e : {ESzocho, EMibeKerul, EOsszCsalFt, Eelvcsalft, Eelvcsalalap, Eoptcsalalap,
                         Enullcsalalap}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
        e->installEventFilter(this);
    }

    auto* r = new QGridLayout;
    int s = 0;
    // Adds a label and its control in the current row and moves s on. The rows placed by hand
    // below share the same counter, so each of them must advance it exactly once.
    auto sor = [&](const char* felirat, QWidget* w) {
        r->addWidget(new QLabel(QString::fromUtf8(felirat), this), s, 0);
        r->addWidget(w, s++, 1);
    };
    sor("Kívánt nettó jöv.", ENetto);
    sor("Jogosult csal. kedv. alap", ECsalAlap);
    r->addWidget(CBanya4kedv, s++, 0, 1, 2);
    // s is not advanced here because the amount in column 1 belongs to the same row; the addLayout
    // call below moves it on.
    r->addWidget(CBSZJA25kedv, s, 0);
    auto* h25 = new QHBoxLayout;
    h25->addWidget(Label8);
    h25->addWidget(ESZJA25osszeg);
    r->addLayout(h25, s++, 1);
    r->addWidget(CBjarkedvis, s++, 0, 1, 2);
    sor("Bruttó jövedelem", EBrutto);
    sor("- SZJA", ESZJA);
    sor("+ SZJA családi kedv.", ECsalSZJAft);
    sor("Tényleges SZJA", ETenySZJA);
    sor("- Társadalombiztosítási jár.", ETBJ);
    sor("+ Családi járulék kedv.", ECsalJarFt);
    sor("Tényleges járulék", ETenyJar);
    sor("Összes levonás", EOsszLev);
    sor("Számított nettó", ESzamNetto);
    sor("Max. családi kedvezmény", EOsszCsalFt);
    sor("Elvesző családi kedv.", Eelvcsalft);
    sor("Elvesző kedv. alapja", Eelvcsalalap);
    sor("Opt. csal kedv. igénybevétel", Eoptcsalalap);
    // Built by hand and not through sor, because the label must be kept in a member to be hidden
    // together with its field. Kiirja fills the field even while it is hidden.
    LNullcsalalap = new QLabel(QStringLiteral("Nullázó csal. kedv. alap"), this);
    r->addWidget(LNullcsalalap, s, 0);
    r->addWidget(Enullcsalalap, s++, 1);
    LNullcsalalap->hide();
    Enullcsalalap->hide();
    sor("Szoc. hozzájár. adó", ESzocho);
    sor("Utána fizetendő", EMibeKerul);
    sor("Dolg. teljes költsége", EKTSG);

    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(SzamolGomb);
    g->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    for (const char* t :
         {"Figyelem! Tájékoztató jellegű kalkuláció, melyet az egyéb módosító tényezőkkel "
          "együtt kell ellenőrizni",
          "E kalkuláció csak arra szolgál, hogy megkönnyítse a bruttó megállapítását, de a "
          "tényleges nettó",
          "változhat."})
        fo->addWidget(new QLabel(QString::fromUtf8(t), this));
    fo->addLayout(g);

    connect(SzamolGomb, &QPushButton::clicked, this, [this] { SzamolGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::accept);
    // clicked is emitted for a user's click but not for setChecked, so FormActivate can clear the
    // boxes without starting a calculation.
    connect(CBanya4kedv, &QCheckBox::clicked, this, [this] { SzamolGombClick(); });
    connect(CBjarkedvis, &QCheckBox::clicked, this, [this] { SzamolGombClick(); });
    connect(CBSZJA25kedv, &QCheckBox::clicked, this, [this] { CBSZJA25kedvClick(); });
}

// Resets the inputs except ECsalAlap and CBjarkedvis, which keep what they held. e_ must be reset
// before Kiirja, or the old figures would be written out again.
void TNetKalkForm::FormActivate() {
    CBanya4kedv->setChecked(false);
    CBSZJA25kedv->setChecked(false);
    ESZJA25osszeg->setText(QStringLiteral("0"));
    ENetto->setText(QStringLiteral("0"));
    lbx::NettoKalkAktivalas(e_);
    Kiirja();
    ENetto->setFocus(Qt::OtherFocusReason);
    ENetto->selectAll();
}

void TNetKalkForm::SzamolGombClick() {
    lbx::NettoKalkBemenet be;
    be.netto = szam(ENetto);
    be.csaladiAlap = szam(ECsalAlap);
    be.anya4 = CBanya4kedv->isChecked();
    // The exemption comes from the amount field and not from the tick box, so a sum typed by hand
    // counts as well.
    be.szja25 = szam(ESZJA25osszeg);
    be.jarulekKedv = CBjarkedvis->isChecked();
    e_ = lbx::NettoKalkulacio(be);
    Kiirja();
    // The base held in the result replaces the typed one, so the next calculation starts from this
    // value. It has to follow the reading of the inputs above.
    ECsalAlap->setText(QString::fromStdString(lbx::TizedesSzoveg(e_.A)));
    ENetto->setFocus(Qt::OtherFocusReason);
    ENetto->selectAll();
}

void TNetKalkForm::CBSZJA25kedvClick() {
    // Ticking fills in the preset amount and unticking puts back 0; SzamolGombClick then reads it
    // from the field, so the text must be set first. The cast to a whole number matters because
    // QString::number shows a double with six significant digits: 1234567.0 would appear as
    // 1.23457e+06.
    ESZJA25osszeg->setText(CBSZJA25kedv->isChecked()
                               ? QString::number(static_cast<long long>(lbx::NK_SZJA25_OSSZEG))
                               : QStringLiteral("0"));
    ESZJA25osszeg->setEnabled(true);
    Label8->setEnabled(true);
    SzamolGombClick();
}

// Selecting the whole text lets the next typed digit replace the old amount. Shared by showEvent
// and by the focus rule in eventFilter.
void TNetKalkForm::ESzochoEnter() {
    ENetto->setFocus(Qt::OtherFocusReason);
    ENetto->selectAll();
}

// Shows e_ without calculating, so it must run after each change of e_. Amounts such as tenySZJA()
// and koltseg() are worked out from e_ at the moment of display.
void TNetKalkForm::Kiirja() {
    EBrutto->setText(osszeg(e_.G));
    ESZJA->setText(osszeg(e_.P));
    ECsalSZJAft->setText(osszeg(e_.F1));
    ETenySZJA->setText(osszeg(e_.tenySZJA()));
    ETBJ->setText(osszeg(e_.C));
    ECsalJarFt->setText(osszeg(e_.F2));
    ETenyJar->setText(osszeg(e_.tenyJarulek()));
    EOsszLev->setText(osszeg(e_.osszLevonas()));
    ESzamNetto->setText(osszeg(e_.Nc));
    EOsszCsalFt->setText(osszeg(e_.F));
    Eelvcsalft->setText(osszeg(e_.L));
    Eelvcsalalap->setText(osszeg(e_.BL));
    Eoptcsalalap->setText(osszeg(e_.optimalisAlap));
    Enullcsalalap->setText(osszeg(e_.nullazoAlap));
    ESzocho->setText(osszeg(e_.S));
    EMibeKerul->setText(osszeg(e_.S));
    EKTSG->setText(osszeg(e_.koltseg()));
}

void TNetKalkForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the focus is then left where it was.
    if (!e->spontaneous()) ESzochoEnter();
}

// Tells the three inputs from the filtered output fields: the former react to Enter, the latter
// pass the focus on.
bool TNetKalkForm::bemenet(QObject* o) const {
    return o == ENetto || o == ECsalAlap || o == ESZJA25osszeg;
}

bool TNetKalkForm::eventFilter(QObject* o, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress && bemenet(o)) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            SzamolGombClick();
            // Enter counts as handled here. Passed on, it would reach QDialog, which may press its
            // default button and so could close the form.
            return true;
        }
    }
    // The focus is moved once control is back in the event loop, because changing it while the
    // FocusIn event is still being delivered would interfere with that change. With this as
    // context, the call is dropped if the form is destroyed first.
    if (ev->type() == QEvent::FocusIn && !bemenet(o))
        QTimer::singleShot(0, this, [this] { ESzochoEnter(); });
    return QDialog::eventFilter(o, ev);
}
