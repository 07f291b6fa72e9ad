/*
 * Holds the employee list dialog, the progress window of two other lists, and the registration
 * that opens them by name. In the dialog a click is a round trip: ertekek() copies the controls
 * into a DLertekek, a DL function applies its rule to that copy, and beallit() writes the result
 * back. The progress window is passive: listaKeszFuttatas shows it around a list while
 * DLlistaKeszUi moves its bar. munkaugyiListakRegisztralasa makes one instance of each window, and
 * the registered openers share them, so control values last from one opening to the next.
 */
#include "reports/ui/labour/DLnyomtForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "core/ui/EnterLepteto.h"
#include "core/ui/FutasKijelzo.h"
#include "core/ui/Gomb.h"
#include "core/ui/NyomtForm.h"
#include "core/ui/Vezerlok.h"
#include "core/print/NyomtatFajl.h"
#include "platform/TovabbitoUi.h"
#include "reports/labour/ListaKesz.h"
#include "shell/registry/UrlapNyitok.h"

namespace {

// Works for any range whose elements can make a std::string. The item order matters, since
// ertekek() stores the plain index.
QComboBox* dlLista(QWidget* szulo, const auto& elemek) {
    auto* c = new QComboBox(szulo);
    for (const auto& s : elemek) c->addItem(QString::fromStdString(std::string(s)));
    return c;
}

}  // namespace

// The window hints leave a title without a close button, so the dialog is left with "Mégse" or
// Escape.
TDLnyomtForm::TDLnyomtForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Dolgozó lista nyomtatás"));
    RBreszletes = new QRadioButton(QStringLiteral("&Részletes"), this);
    RBegyszeru = new QRadioButton(QStringLiteral("&Egyszerű"), this);
    RBegyedi = new QRadioButton(QStringLiteral("Egyedi"), this);
    CBcsakAktiv = new QCheckBox(QStringLiteral("Csak aktív jogviszony"), this);
    CBkilepett = new QCheckBox(QStringLiteral("Kilépetteket is"), this);
    CBegysz = new QCheckBox(QStringLiteral("Egyszerűsített fogl. is"), this);
    CBjelleg = dlLista(this, lbx::DLjellegElemek());
    CBmido = dlLista(this, lbx::DL_MIDO_ELEMEK);
    CBcsokkent = new QCheckBox(QStringLiteral("Csak csökkent munkaképességűek"), this);
    CBjvFajt = dlLista(this, lbx::DLjvFajtElemek());
    EIrsz = lbx::szovegMezo(this, 0);
    EIrsz->setText(QStringLiteral("EIrsz"));
    // In a Qt input mask the character after the semicolon stands for the blanks, here a space.
    EKezd = lbx::maszkosMezo(this, "9999.99.99; ");
    EVege = lbx::maszkosMezo(this, "9999.99.99; ");
    CButolsoErv = new QCheckBox(QStringLiteral("Csak utolsó érvényes jogviszony"), this);
    for (int i = 0; i < lbx::DL_BLOKKOK_SZAMA; ++i)
        blokkok[i] = new QCheckBox(QString::fromUtf8(lbx::DL_BLOKK_FELIRATOK[i]), this);
    MindetGomb = lbx::Gomb("&Mindet jelöl", this);
    SemmitGomb = lbx::Gomb("&Semmi jelölés", this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    NyomtatGomb = lbx::AlapGomb("&Nyomtat", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* g = new QGridLayout(this);
    // r is the current grid row; the last widget of a row moves it on with r++.
    int r = 0;
    g->addWidget(RBreszletes, r, 0);
    g->addWidget(RBegyszeru, r, 1);
    g->addWidget(RBegyedi, r++, 2);
    g->addWidget(CBcsakAktiv, r, 0);
    g->addWidget(CBkilepett, r, 1);
    g->addWidget(CBegysz, r++, 2);
    g->addWidget(new QLabel(QStringLiteral("Foglalkoztatás jellege"), this), r, 0);
    g->addWidget(CBjelleg, r++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Munkaidő"), this), r, 0);
    g->addWidget(CBmido, r++, 1, 1, 2);
    g->addWidget(CBcsokkent, r++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("EKHO"), this), r, 0);
    g->addWidget(CBjvFajt, r++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Irányító szám"), this), r, 0);
    g->addWidget(EIrsz, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Időszak"), this), r, 0);
    g->addWidget(EKezd, r, 1);
    g->addWidget(EVege, r++, 2);
    g->addWidget(CButolsoErv, r++, 0, 1, 3);
    // Three boxes in a row: i = 4 lands one row down in the middle column. The next line adds the
    // row count rounded up, so 7 boxes would take (7 + 2) / 3 = 3 rows and 6 boxes 2.
    for (int i = 0; i < lbx::DL_BLOKKOK_SZAMA; ++i) g->addWidget(blokkok[i], r + i / 3, i % 3);
    r += (lbx::DL_BLOKKOK_SZAMA + 2) / 3;
    g->addWidget(MindetGomb, r, 0);
    g->addWidget(SemmitGomb, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Feldolgozás"), this), r, 0);
    g->addWidget(Csik, r++, 1, 1, 2);
    g->addWidget(NyomtatGomb, r, 1);
    g->addWidget(MegseGomb, r, 2);

    // A change of the start date overwrites the end date, so an interval begins as a single day
    // and the end has to be entered after the start.
    connect(EKezd, &QLineEdit::textChanged, this, [this] { EVege->setText(EKezd->text()); });
    // One switch sends toggled twice, from the button going off and from the one coming on, so the
    // handler must give the same result when repeated.
    for (QRadioButton* rb : {RBreszletes, RBegyszeru, RBegyedi})
        connect(rb, &QRadioButton::toggled, this, [this] { RBreszletesClick(); });
    connect(MindetGomb, &QPushButton::clicked, this, [this] { MindetGombClick(); });
    connect(SemmitGomb, &QPushButton::clicked, this, [this] { SemmitGombClick(); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

lbx::DLertekek TDLnyomtForm::ertekek() const {
    lbx::DLertekek e;
    e.RBreszletes = RBreszletes->isChecked();
    e.RBegyszeru = RBegyszeru->isChecked();
    e.RBegyedi = RBegyedi->isChecked();
    e.CBcsakAktiv = CBcsakAktiv->isChecked();
    e.CBkilepett = CBkilepett->isChecked();
    e.CBegysz = CBegysz->isChecked();
    e.CBjelleg = CBjelleg->currentIndex();
    e.CBmido = CBmido->currentIndex();
    e.CBcsokkent = CBcsokkent->isChecked();
    e.CBjvFajt = CBjvFajt->currentIndex();
    e.EIrsz = EIrsz->text().toStdString();
    e.EKezd = lbx::mezoSzoveg(EKezd);
    e.EVege = lbx::mezoSzoveg(EVege);
    e.CButolsoErv = CButolsoErv->isChecked();
    auto b = e.blokkok();
    // blokkok() gives pointers into e here, so the assignment fills e's own fields; box i and
    // pointer i belong to the same block.
    for (int i = 0; i < lbx::DL_BLOKKOK_SZAMA; ++i) *b[i] = blokkok[i]->isChecked();
    // The first box can speak for the others because beallit enables or disables them together.
    e.blokkokEngedve = blokkok[0]->isEnabled();
    return e;
}

void TDLnyomtForm::beallit(const lbx::DLertekek& e) {
    // the radio buttons' handler reads every control: set them last
    CBcsakAktiv->setChecked(e.CBcsakAktiv);
    CBkilepett->setChecked(e.CBkilepett);
    CBegysz->setChecked(e.CBegysz);
    lbx::indexBeallitas(CBjelleg, e.CBjelleg);
    lbx::indexBeallitas(CBmido, e.CBmido);
    CBcsokkent->setChecked(e.CBcsokkent);
    lbx::indexBeallitas(CBjvFajt, e.CBjvFajt);
    EIrsz->setText(QString::fromStdString(e.EIrsz));
    // The start must be set before the end: its textChanged handler copies it into EVege, which
    // would wipe out an end date set earlier.
    lbx::mezoBeallitas(EKezd, e.EKezd);
    lbx::mezoBeallitas(EVege, e.EVege);
    const auto b = e.blokkok();
    for (int i = 0; i < lbx::DL_BLOKKOK_SZAMA; ++i) {
        blokkok[i]->setChecked(b[i]);
        blokkok[i]->setEnabled(e.blokkokEngedve);
    }
    MindetGomb->setEnabled(e.blokkokEngedve);
    SemmitGomb->setEnabled(e.blokkokEngedve);
    CButolsoErv->setEnabled(e.blokkokEngedve);
    CButolsoErv->setChecked(e.CButolsoErv);
    // Without the blockers setChecked would send toggled, and RBreszletesClick would call beallit
    // again from inside itself. Qt also refuses to uncheck the checked button of an exclusive
    // group: going from detailed to simple, the first call below does nothing and the second
    // switches both. One of the three values therefore has to be true.
    const QSignalBlocker b1(RBreszletes), b2(RBegyszeru), b3(RBegyedi);
    RBreszletes->setChecked(e.RBreszletes);
    RBegyszeru->setChecked(e.RBegyszeru);
    RBegyedi->setChecked(e.RBegyedi);
}

void TDLnyomtForm::FormActivate() {
    Csik->setValue(0);
    // The present control values are the input, so whatever DLFormActivate leaves alone survives
    // from the last opening or from beallit.
    lbx::DLertekek e = ertekek();
    lbx::DLFormActivate(e);
    beallit(e);
}

// Serves all three radio buttons, not only the detailed one; the rule reads from the values which
// of them is on.
void TDLnyomtForm::RBreszletesClick() {
    lbx::DLertekek e = ertekek();
    lbx::DLRBreszletesClick(e);
    beallit(e);
}

void TDLnyomtForm::MindetGombClick() {
    lbx::DLertekek e = ertekek();
    lbx::DLMindetGombClick(e);
    beallit(e);
}

void TDLnyomtForm::SemmitGombClick() {
    lbx::DLertekek e = ertekek();
    lbx::DLSemmitGombClick(e);
    beallit(e);
}

void TDLnyomtForm::NyomtatGombClick() {
    {
        // The block ends the hold on the buttons before the print window is shown below. ertekek()
        // is evaluated before the list starts, so later changes of the controls do not reach a
        // running list.
        const lbx::FutasGombTartas tartas(this);
        lbx::DLnyomtatas(ertekek(), [this](int p) {
            Csik->setValue(p);
            lbx::futasKijelzes();
        });
    }
    // The title is set before the window appears, and skipped when there is no print window
    // object.
    if (Nyomt) Nyomt->Label1->setText(QString::fromUtf8(lbx::DOLGOZOLISTA_CIM));
    lbx::NyomtMegmutatas();
}

void TDLnyomtForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

// --- the list progress window ---------------------------------------------------

TListaKeszForm::TListaKeszForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Lista készítése folyamatban"));
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    StaticText1 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Feladat = new QLineEdit(this);
    // A display field only: read-only and without focus, so the user cannot type over the task
    // name.
    Feladat->setReadOnly(true);
    Feladat->setAlignment(Qt::AlignCenter);
    Feladat->setFocusPolicy(Qt::NoFocus);
    MegseGomb = lbx::Gomb("Mégse", this);
    auto* g = new QGridLayout(this);
    g->addWidget(Feladat, 0, 0, 1, 2);
    g->addWidget(StaticText1, 1, 0);
    g->addWidget(Csik, 1, 1);
    g->addWidget(MegseGomb, 2, 1, Qt::AlignRight);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(360);
}

void TListaKeszForm::FormActivate() {
    // The maximum is reset too, because progressStart may have left another run's maximum on the
    // bar.
    Csik->setMaximum(100);
    Csik->setValue(0);
}

void TListaKeszForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

namespace lbx {

namespace {

// While a list runs, the Ui port's progress moves the window's bar; a task
// inside the list's run (a file copy) names itself in `Feladat`, which keeps
// the last task named; every other prompt goes on to the port that was
// installed.
class DLlistaKeszUi final : public TovabbitoUi {
  public:
    explicit DLlistaKeszUi(TListaKeszForm* f) : f_(f) {}
    void progressStart(const std::string& t, int maximum) override {
        // The outermost start is the list itself and is not named; from the second level on, a
        // task with a title is shown. With an empty title the former name stays.
        if (szint_++ > 0 && !t.empty()) ListaKeszFeladat(t);
        // A maximum of 0 would turn the Qt bar into a busy indicator, so 100 stands in. A nested
        // task takes over the bar with its own maximum and starts it from 0.
        f_->Csik->setMaximum(maximum > 0 ? maximum : 100);
        f_->Csik->setValue(0);
    }
    void progressStep(int p) override {
        f_->Csik->setValue(p);
        futasKijelzes();
    }
    void progressFinish() override {
        // The guard keeps the depth from going below 0, which would make a later nested task count
        // as the list itself.
        if (szint_ > 0) --szint_;
    }

  private:
    TListaKeszForm* f_;
    int szint_ = 0;  // the list's own run, then the tasks inside it
};

void listaKeszFuttatas(TListaKeszForm* f, const std::function<void()>& lista) {
    f->show();
    // The list runs on this thread and can hold up the event loop, so the window is painted at
    // once.
    f->repaint();
    // Made after show(), whose show event resets the bar, and kept until the function returns, so
    // it covers the whole run.
    DLlistaKeszUi port(f);
    try {
        lista();
    } catch (...) {
        // The window must not stay up after a failed list; the error itself goes on to the caller.
        f->hide();
        throw;
    }
    f->hide();
}

}  // namespace

void munkaugyiListakRegisztralasa(QWidget* szulo) {
    // Both windows belong to szulo, and the registered functions keep plain pointers to them, so
    // these openers may be called only while szulo exists.
    auto* dl = new TDLnyomtForm(szulo);
    urlapNyitoRegisztralas("TDLnyomtForm", [dl](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        // Starts from the present values, so a field missing from the request leaves its control
        // as it is.
        DLertekek e = dl->ertekek();
        if (k.mezok.count("RBreszletes") && keresMezo(k, "RBreszletes") == "1") {
            e.RBreszletes = true;
            e.RBegyszeru = e.RBegyedi = false;
            // beallit blocks the radio buttons' signals, so the rule for the detailed list has to
            // be applied to the values here.
            DLRBreszletesClick(e);
        }
        // A field that is present sets the box both ways: "1" ticks it, any other text clears it.
        if (k.mezok.count("CBkilepett")) e.CBkilepett = keresMezo(k, "CBkilepett") == "1";
        if (k.mezok.count("CBegysz")) e.CBegysz = keresMezo(k, "CBegysz") == "1";
        if (k.mezok.count("EIrsz")) e.EIrsz = keresMezo(k, "EIrsz");
        dl->beallit(e);
        if (!k.mutat) return v;
        // exec() sends a show event, so FormActivate still runs over the values set above before
        // the user sees them.
        dl->exec();
        return v;
    });
    auto* lk = new TListaKeszForm(szulo);
    setListaKeszFeladatKijelzo([lk](const std::string& s) {
        lk->Feladat->setText(QString::fromStdString(s));
        // Painted at once, since a running list may not return to the event loop before its next
        // task.
        lk->Feladat->repaint();
    });
    urlapNyitoRegisztralas("TListaKeszForm", [lk](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        if (k.mezok.count("Feladat")) ListaKeszFeladat(keresMezo(k, "Feladat"));
        // Not modal: the answer goes back at once and the window stays open.
        if (k.mutat) lk->show();
        return v;
    });
    urlapNyitoRegisztralas("TListaKeszForm.AranyosSzolgalatiIdo", [lk](const UrlapKeres&) {
        UrlapValasz v;
        v.megnyilt = true;
        // Runs as soon as the name is opened; the request, including its mutat, is not looked at.
        listaKeszFuttatas(lk, [] { AranyosSzolgalatiIdo(); });
        return v;
    });
    urlapNyitoRegisztralas("TListaKeszForm.TartKotLista", [lk](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        const bool reszletes = keresMezo(k, "reszletes") == "1";
        // The flag is captured by value; only the text "1" asks for the detailed list.
        listaKeszFuttatas(lk, [reszletes] { TartKotLista(reszletes); });
        return v;
    });
}

}  // namespace lbx
