/*
 * Shows the stored payroll results of a chosen month or of the whole year, narrowed by calculation
 * type, worker and relationship. A month choice, a click on a radio button or Enter in ESSZ leads
 * to ListaBetoltes, which refills Lista and keeps in fajl_ the file its rows come from; a double
 * click needs both to find the record again. Rows and fajl_ therefore have to change together.
 * toroltlista is read at each load, so it must be set before the first one. The year-wide clean-up
 * reports its progress through BJcsikUi, which lives only as long as that run.
 */
#include "reports/ui/labour/BJlistaForm.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>

#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/FutasKijelzo.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "platform/TovabbitoUi.h"
#include "platform/ui/QtUi.h"
#include "reports/labour/BJlista.h"
#include "reports/labour/TaroltJavitas.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JVvalForm.h"

using namespace lbx;

namespace {

// The position in this list is the month number passed on to the loader: 0 is the prompt, 1 to 12
// are the months and 13 is the whole year. Reordering the texts would list the wrong month.
constexpr const char* const BJ_HONAPOK[] = {
    "Válasszon!", "Január",    "Február",    "Március", "Április",  "Május",    "Június",
    "Július",     "Augusztus", "Szeptember", "Október", "November", "December", "Egész év"};

// The clean-up's progress on the form's own label and bar, shown while it runs.
class BJcsikUi final : public TovabbitoUi {
  public:
    // The label and the bar stay the form's own; the port only points to them and must not outlive
    // the form.
    BJcsikUi(QLabel* label, QProgressBar* csik) : label_(label), csik_(csik) {}
    void progressStart(const std::string&, int maximum) override {
        // Only the outermost start sets up the bar: it takes the depth from 0 to 1, while a nested
        // start takes it from 1 to 2 and returns, leaving the maximum alone.
        if (szint_++ > 0) return;  // a task inside the clean-up keeps the bar
        tartas_.emplace(csik_);
        csik_->setMaximum(maximum);
        csik_->setValue(0);
        label_->show();
        csik_->show();
    }
    void progressStep(int position) override {
        csik_->setValue(position);
        futasKijelzes();
    }
    void progressFinish() override {
        // A finish without a start is ignored at depth 0. With one nested task, its finish takes
        // the depth from 2 to 1 and the bar stays; the outer finish reaches 0, hides it and ends
        // the hold on the buttons.
        if (szint_ == 0 || --szint_ > 0) return;
        label_->hide();
        csik_->hide();
        tartas_.reset();
    }

  private:
    QLabel* label_;
    QProgressBar* csik_;
    int szint_ = 0;
    std::optional<FutasGombTartas> tartas_;  // the form's buttons while it runs
};

}  // namespace

TBJlistaForm::TBJlistaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tárolt összesítők"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    CBhonap = new QComboBox(this);
    for (const char* h : BJ_HONAPOK) CBhonap->addItem(QString::fromUtf8(h));
    RBmind = new QRadioButton(QStringLiteral("Összes számfejtés"), this);
    RBnormal = new QRadioButton(QStringLiteral("Normál számfejtés"), this);
    RBegyszerusitett = new QRadioButton(QStringLiteral("Egyszerűsített fogl."), this);
    ESSZ = new QLineEdit(this);
    EJV = new QLineEdit(this);
    SajatEnterJelzes(ESSZ);
    // Both fields need the filter because F1 works in either of them; Enter gets its own meaning
    // only in ESSZ.
    for (QLineEdit* e : {ESSZ, EJV}) e->installEventFilter(this);
    Fejsor = new QLabel(qs(BJLISTA_FEJLEC), this);
    Fejsor->setFont(fix);
    Lista = new TExtListBox(this);
    Lista->setFont(fix);
    // Room for 140 characters. The header and the rows share the fixed font, which keeps their
    // columns aligned.
    Lista->setMinimumWidth(QFontMetrics(fix).horizontalAdvance(QString(140, 'W')));
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight);
    AdatEllGomb = Gomb("Adatok ellenőrzése", this);
    AdatEllGomb->setToolTip(QStringLiteral("Sérült rekordok keresése és törlése"));
    HianyzoJVtorlesgomb = Gomb("Hiányzó jogviszonyhoz tartozók törlése (éves)", this);
    BezarasGomb = Gomb("Bezárás", this);
    Label1 = new QLabel(QStringLiteral("Folyamatban"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Label1->hide();
    Csik->hide();

    auto* szurok = new QHBoxLayout;
    szurok->addWidget(new QLabel(QStringLiteral("Hónap"), this));
    szurok->addWidget(CBhonap);
    for (QRadioButton* rb : {RBmind, RBnormal, RBegyszerusitett}) szurok->addWidget(rb);
    szurok->addWidget(new QLabel(QStringLiteral("Dolgozó"), this));
    szurok->addWidget(ESSZ);
    szurok->addWidget(new QLabel(QStringLiteral("Jogviszony"), this));
    szurok->addWidget(EJV);
    szurok->addStretch();
    auto* folyamat = new QHBoxLayout;
    folyamat->addWidget(Label1);
    folyamat->addWidget(Csik, 1);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(AdatEllGomb);
    gombok->addWidget(HianyzoJVtorlesgomb);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addLayout(szurok);
    l->addWidget(Fejsor);
    l->addWidget(Lista, 1);
    l->addWidget(TetelLabel);
    l->addLayout(folyamat);
    l->addLayout(gombok);

    // activated comes only from the user's choice, also when the same month is picked again, which
    // reloads the list. FormActivate can set the index without starting a load.
    connect(CBhonap, &QComboBox::activated, this, [this] { CBhonapChange(); });
    // clicked, unlike toggled, is not sent by setChecked, so the reset in FormActivate loads
    // nothing.
    for (QRadioButton* rb : {RBmind, RBnormal, RBegyszerusitett})
        connect(rb, &QRadioButton::clicked, this, [this] { CBhonapChange(); });
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ListaDblClick(); });
    connect(AdatEllGomb, &QPushButton::clicked, this, [this] { AdatEllGombClick(); });
    connect(HianyzoJVtorlesgomb, &QPushButton::clicked, this,
            [this] { HianyzoJVtorlesgombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    new EnterLepteto(this, [this] { reject(); });
}

void TBJlistaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; a reset then would throw away the list on screen.
    if (e->spontaneous()) return;
    FormActivate();
}

bool TBJlistaForm::eventFilter(QObject* o, QEvent* e) {
    if (o == ESSZ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Returning true consumes the key, so Enter loads the list and does not go on to the
        // dialog's own key handling.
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

// Setting the month index in code does not run CBhonapChange, so the rows, fajl_ and the check
// button are reset here one by one.
void TBJlistaForm::FormActivate() {
    RBmind->setChecked(true);
    ESSZ->clear();
    EJV->clear();
    TetelLabel->clear();
    CBhonap->setCurrentIndex(0);
    Lista->clear();
    fajl_.clear();
    AdatEllGomb->setEnabled(false);
    CBhonap->setFocus(Qt::OtherFocusReason);
}

void TBJlistaForm::CBhonapChange() {
    const int honap = CBhonap->currentIndex();
    // The data check works on a single month: with 13 (whole year) the list is loaded but the
    // button stays disabled.
    AdatEllGomb->setEnabled(honap >= 1 && honap <= 12);
    if (honap <= 0) {
        Lista->clear();
        fajl_.clear();
        TetelLabel->clear();
        return;
    }
    ListaBetoltes();
}

// Fills both fields from the global JVrek once the selection form has answered ok; on any other
// answer they keep their text. The list is not reloaded until Enter or a filter click.
void TBJlistaForm::ESSZKeyUp() {
    if (!UrlapMegnyitas<szerzodes::JVvalForm>({.szures = 0}).ok) return;
    ESSZ->setText(QString::number(JVrek.ssz));
    EJV->setText(QString::number(JVrek.jvssz));
}

void TBJlistaForm::ListaBetoltes() {
    Lista->clear();
    BJlistaSzurok sz;
    sz.fajta = RBnormal->isChecked()           ? BJfajta::Normal
               : RBegyszerusitett->isChecked() ? BJfajta::Egyszerusitett
                                               : BJfajta::Mind;
    sz.ESSZ = ss(ESSZ->text());
    sz.EJV = ss(EJV->text());
    BJlistaEredmeny e = BJlistaBetoltes(toroltlista, CBhonap->currentIndex(), sz);
    // The record identifiers in the new rows are valid only in this file.
    fajl_ = std::move(e.fajl);
    for (const std::string& s : e.sorok) Lista->addItem(qs(s));
    // Adding items does not change the selection, so the position and count text is refreshed by
    // hand.
    ListaClick();
}

void TBJlistaForm::ListaClick() {
    TetelLabel->setText(qs(BJtetelSzoveg(Lista->Kijelolt(), Lista->count())));
}

void TBJlistaForm::ListaDblClick() {
    const int i = Lista->Kijelolt();
    // The checks run left to right: a selected row, a known file, then the lookup of the
    // identifier taken from the row's text. The detail form gets no argument, so it opens only
    // after BJlistaRekord has succeeded.
    if (i < 0 || fajl_.empty() || !BJlistaRekord(fajl_, ListaAzonosito(Lista->Sor(i)))) return;
    UrlapMegnyitas("TBJreszlForm");
}

void TBJlistaForm::AdatEllGombClick() {
    const int honap = CBhonap->currentIndex();
    // Checked again because the method is public and can be called without the button, whose
    // enabled state gives the same range.
    if (honap < 1 || honap > 12) return;
    AdatEllenorzesKerdesekkel(honap);
    // The check can delete records, so the list is read again; the old rows could point to records
    // that are gone.
    CBhonapChange();
}

void TBJlistaForm::HianyzoJVtorlesgombClick() {
    // The port is not handed to HianyzoJVtorles: it works by existing during the call, so it must
    // stay a named local declared before it.
    BJcsikUi csik(Label1, Csik);
    HianyzoJVtorles();
}

void TBJlistaForm::BezarasGombClick() { reject(); }
