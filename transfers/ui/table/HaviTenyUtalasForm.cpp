#include "transfers/ui/table/HaviTenyUtalasForm.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "core/records/Kotelezettseg.h"
#include "core/ui/CsikUi.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/Ui.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasLap.h"
#include "transfers/table/UtalasNyomtatas.h"
#include "transfers/table/UtalasTabla.h"
#include "transfers/ui/table/HTUlapForm.h"

namespace {

const char* const HONAPOK[] = {
    "Válassz hónapot!", "Január",    "Február",    "Március", "Április",  "Május",   "Június",
    "Július",           "Augusztus", "Szeptember", "Október", "November", "December"};

QString listaQs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

THaviTenyUtalasForm::THaviTenyUtalasForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Havi tényleges utalások rögzítése"));
    QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    courier.setFamily(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::Monospace);
    StaticText1 = new QLabel(QString::fromUtf8(lbx::UTAL_LISTA_FEJLEC), this);
    StaticText1->setFont(courier);
    Lista = new QListWidget(this);
    Lista->setFont(courier);
    // as wide as the columns of the header (and the scroll bar beside them)
    Lista->setMinimumWidth(
        QFontMetrics(courier).horizontalAdvance(QString::fromUtf8(lbx::UTAL_LISTA_FEJLEC)) +
        style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * Lista->frameWidth() + 8);
    Lista->setMinimumHeight(QFontMetrics(courier).height() * 21);
    Lista->installEventFilter(this);
    lbx::SajatEnterJelzes(Lista);
    HonapCombo = lbx::listaMezo(this, HONAPOK, 13);
    FeltoltesGomb = lbx::Gomb("&Feltöltés", this);
    ModositasGomb = lbx::Gomb("&Módosítás", this);
    NyomtatGomb = lbx::Gomb("&Tábla nyomtatás", this);
    Button1 = lbx::Gomb("&Kötelezettségek", this);
    AlapraGomb = lbx::Gomb("Alapra áll", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Csik->setValue(0);
    HTUlapForm = new THTUlapForm(this);

    auto* felso = new QHBoxLayout;
    felso->addWidget(new QLabel(QStringLiteral("Hónap"), this));
    felso->addWidget(HonapCombo);
    felso->addStretch();
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {FeltoltesGomb, ModositasGomb, NyomtatGomb, Button1, AlapraGomb})
        gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* allapot = new QHBoxLayout;
    allapot->addWidget(new QLabel(QStringLiteral("Állapot"), this));
    allapot->addWidget(Csik, 1);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(felso);
    fo->addWidget(StaticText1);
    fo->addWidget(Lista, 1);
    fo->addLayout(allapot);
    fo->addLayout(gombok);

    connect(HonapCombo, &QComboBox::currentIndexChanged, this, [this] { HonapComboChange(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ModositasGombClick(); });
    connect(FeltoltesGomb, &QPushButton::clicked, this, [this] { FeltoltesGombClick(); });
    connect(ModositasGomb, &QPushButton::clicked, this, [this] { ModositasGombClick(); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(AlapraGomb, &QPushButton::clicked, this, [this] { AlapraGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

int THaviTenyUtalasForm::honap() const { return HonapCombo->currentIndex(); }

void THaviTenyUtalasForm::gombok() {
    const bool van = honap() > 0;
    for (QPushButton* g : {FeltoltesGomb, Button1, ModositasGomb, NyomtatGomb, AlapraGomb})
        g->setEnabled(van);
}

bool THaviTenyUtalasForm::TablaFeltoltes(int ho, bool alapra, const std::string& munkaszam,
                                         const std::string& iranyitoszam) {
    bool ok = false;
    {
        lbx::CsikUi csik(Csik);
        ok = lbx::TablaFeltoltes(
            {.honap = ho, .alapra = alapra, .munkaszam = munkaszam, .iranyitoszam = iranyitoszam});
    }
    Csik->setValue(0);
    if (isVisible() && honap() > 0) {
        listaToltes();
        Lista->setFocus(Qt::OtherFocusReason);
    }
    return ok;
}

void THaviTenyUtalasForm::listaToltes() {
    Lista->clear();
    for (const std::string& s : lbx::UtalasListaSorok(honap())) Lista->addItem(listaQs(s));
}

void THaviTenyUtalasForm::ListaBetoltes() {
    if (honap() > 0 && lbx::UtalasTablaUres()) TablaFeltoltes(honap(), false, "", "");
    listaToltes();
}

void THaviTenyUtalasForm::FormCreate() {
    const QSignalBlocker csend(HonapCombo);
    HonapCombo->setCurrentIndex(0);
}

void THaviTenyUtalasForm::FormActivate() {
    Lista->clear();
    gombok();
    HonapCombo->setFocus(Qt::OtherFocusReason);
}

void THaviTenyUtalasForm::FormClose() {
    const QSignalBlocker csend(HonapCombo);
    HonapCombo->setCurrentIndex(0);
}

void THaviTenyUtalasForm::HonapComboChange() {
    gombok();
    if (honap() == 0) {
        Lista->clear();
        return;
    }
    ListaBetoltes();
    if (Lista->count() > 0) Lista->setCurrentRow(0);
}

void THaviTenyUtalasForm::ModositasGombClick() {
    const int n = Lista->currentRow();
    if (n < 0 || !Lista->currentItem() || !Lista->currentItem()->isSelected()) {
        lbx::ui().message("Válassza ki a sort!");
        return;
    }
    // The lines again afterwards, the same line current.
    auto frissites = [this, n] {
        listaToltes();
        if (n < Lista->count()) Lista->setCurrentRow(n);
    };
    const int hely =
        lbx::UtalasSorMegnyitas(lbx::ss(Lista->currentItem()->text()), n, honap(), lbx::HTUrek);
    if (hely < 0) {
        frissites();
        return;
    }
    HTUlapForm->pozicio = hely;
    HTUlapForm->honap = honap();
    HTUlapForm->Label1->setText(lbx::forintSor(lbx::HTUrek) ? QStringLiteral("Ft")
                                                            : QStringLiteral("eFt"));
    HTUlapForm->exec();
    frissites();
}

void THaviTenyUtalasForm::FeltoltesGombClick() {
    TablaFeltoltes(honap(), false, "", "");
    ListaBetoltes();
}

void THaviTenyUtalasForm::AlapraGombClick() {
    if (honap() == 0) return;
    lbx::CsikUi csik(Csik);
    lbx::UtalasAlapraAllitas(honap());
    Csik->setValue(0);
    listaToltes();
}

void THaviTenyUtalasForm::NyomtatGombClick() {
    lbx::CsikUi csik(Csik);
    lbx::UtalasTablaNyomtatas();
}

void THaviTenyUtalasForm::Button1Click() {
    lbx::CsikUi csik(Csik);
    lbx::KotelezettsegNyomtatas(honap());
}

void THaviTenyUtalasForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void THaviTenyUtalasForm::done(int r) {
    FormClose();
    QDialog::done(r);
}

bool THaviTenyUtalasForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (Lista->currentItem()) ModositasGombClick();
            return true;
        }
        if (k == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
