/*
 * Shows the posting settings as text rows and lets the user change them one by one or in bulk.
 * Each operation works on the stored list through the Kont functions, after which the rows are
 * read again, so the widget never holds data of its own. ListaPoz carries the selected row across
 * these rereads. Keys pressed in the list pass through the event filter to a type-ahead search,
 * whose state lives in kereso and ends when the dialog is hidden.
 */
#include "transfers/ui/posting/TKbeallForm.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Fajlok.h"
#include "core/ui/Gomb.h"
#include "core/ui/ListaKeresoBillentyu.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "transfers/posting/KontBeallitas.h"
#include "transfers/ui/posting/KONTbetoltesForm.h"
#include "transfers/ui/posting/KontRekForm.h"

namespace {

const char* const KIJELOLES = "Először jelöld ki, melyiket!";

}  // namespace

TTKbeallForm::TTKbeallForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kontírozás felübírálata"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* fejlec = new QLabel(
        QStringLiteral("Jogcím   Megnevezés                                 Tartozik Követel  MSZ "
                       "szűrő"),
        this);
    Lista = new QListWidget(this);
    // The heading and the rows are plain text padded with spaces, so their columns line up only in
    // a fixed-width font.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::TypeWriter);
    fejlec->setFont(mono);
    Lista->setFont(mono);
    Lista->setMinimumWidth(Lista->fontMetrics().averageCharWidth() * 96);
    Lista->setMinimumHeight(Lista->fontMetrics().height() * 20);
    PozLabel = new QLabel(this);
    PozLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KeresoLabel = new QLabel(this);
    TajekLabel = new QLabel(QStringLiteral(" A keresésből az ESC lenyomásával tud kilépni "), this);
    HozzaadGomb = lbx::Gomb("&Hozzáad", this);
    ModositGomb = lbx::Gomb("&Módosít", this);
    TorlesGomb = lbx::Gomb("&Töröl", this);
    RendezesGomb = lbx::Gomb("&Rendezés", this);
    BetoltesGomb = lbx::Gomb("Betöltés", this);
    ElozoEvMasolasGomb = lbx::Gomb("Másolás előző évről", this);
    MasolasGomb = lbx::Gomb("Másolás a többi cégbe", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);
    // Both child dialogs are created once and reused; they set up their fields again at each show.
    KontRekForm = new TKontRekForm(this);
    KONTbetoltesForm = new TKONTbetoltesForm(this);

    auto* kereses = new QHBoxLayout;
    kereses->addWidget(KeresoLabel);
    kereses->addWidget(TajekLabel);
    kereses->addStretch();
    kereses->addWidget(PozLabel);
    auto* gombok = new QGridLayout;
    QPushButton* sor[] = {HozzaadGomb,  ModositGomb,        TorlesGomb,  RendezesGomb,
                          BetoltesGomb, ElozoEvMasolasGomb, MasolasGomb, BezarasGomb};
    // Eight buttons in rows of four: i = 5 gives row 1, column 1.
    for (int i = 0; i < 8; ++i) gombok->addWidget(sor[i], i / 4, i % 4);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(fejlec);
    fo->addWidget(Lista);
    fo->addLayout(kereses);
    fo->addLayout(gombok);
    Lista->installEventFilter(this);
    KeresoLabel->hide();
    TajekLabel->hide();

    // This signal also fires for moves by keyboard or by code, so ListaPoz follows every change of
    // row unless signals are blocked.
    connect(Lista, &QListWidget::currentRowChanged, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ModositGombClick(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(RendezesGomb, &QPushButton::clicked, this, [this] { RendezesGombClick(); });
    connect(BetoltesGomb, &QPushButton::clicked, this, [this] { BetoltesGombClick(); });
    connect(ElozoEvMasolasGomb, &QPushButton::clicked, this, [this] { ElozoEvMasolasGombClick(); });
    connect(MasolasGomb, &QPushButton::clicked, this, [this] { MasolasGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TTKbeallForm::FormActivate() {
    const lbx::KontGombok g = lbx::KontGombAllapot();
    BetoltesGomb->setEnabled(g.betoltes);
    ElozoEvMasolasGomb->setEnabled(g.elozoEv);
    KeresoLabel->setVisible(kereso.aktiv());
    TajekLabel->setVisible(kereso.aktiv());
    ListaBeolvasas();
}

// Ends the search, so the next opening does not continue with the letters typed before.
void TTKbeallForm::FormClose() {
    kereso.torles();
    KeresoLabel->hide();
    TajekLabel->hide();
}

void TTKbeallForm::ListaBeolvasas() {
    // Clearing and refilling would emit currentRowChanged, and ListaClick would then overwrite the
    // ListaPoz that is needed below. With signals blocked, the position label has to be refreshed
    // by hand afterwards.
    Lista->blockSignals(true);
    Lista->clear();
    for (const std::string& s : lbx::ListaBeolvasas()) Lista->addItem(lbx::qs(s));
    // The position can be stale: after deleting the last of 5 rows ListaPoz is 4 but only rows 0
    // to 3 exist, so nothing is selected here.
    if (ListaPoz >= 0 && ListaPoz < Lista->count()) Lista->setCurrentRow(ListaPoz);
    Lista->blockSignals(false);
    pozicioCimke();
    Lista->setFocus(Qt::OtherFocusReason);
}

// Rows count from 0 and -1 means none, so row 2 of 10 reads "3/10" and no selection reads "0/10".
void TTKbeallForm::pozicioCimke() {
    PozLabel->setText(QString::number(Lista->currentRow() + 1) + "/" +
                      QString::number(Lista->count()) + QStringLiteral(" tétel"));
}

// ListaPoz must be set first, because the reread takes the row to select from it.
void TTKbeallForm::kijeloles(int i) {
    ListaPoz = i;
    ListaBeolvasas();
}

void TTKbeallForm::ListaClick() {
    ListaPoz = Lista->currentRow();
    pozicioCimke();
}

void TTKbeallForm::HozzaadGombClick() {
    // The sheet fills itself from KONTrek when shown, so the record is emptied before exec();
    // otherwise the last opened setting would appear as the new one.
    lbx::KONTnullazas();
    KontRekForm->pozicio = -1;
    KontRekForm->exec();
    ListaBeolvasas();
}

void TTKbeallForm::ModositGombClick() {
    const int i = Lista->currentRow();
    if (i < 0) {
        lbx::ui().message(KIJELOLES);
        return;
    }
    // The row's text identifies the record. A negative result means there is nothing to edit; the
    // sheet stays closed and only the list is reread.
    KontRekForm->pozicio = lbx::KontMegnyitas(lbx::ss(Lista->item(i)->text()));
    if (KontRekForm->pozicio >= 0) KontRekForm->exec();
    kijeloles(i);
}

void TTKbeallForm::TorlesGombClick() {
    const int i = Lista->currentRow();
    if (i < 0) {
        lbx::ui().message(KIJELOLES);
        return;
    }
    if (!lbx::ui().ask("Biztosan törölni szeretné a tételt?")) return;
    lbx::KontTorles(Lista->item(i)->text().toStdString());
    // The same index now falls on the row that followed the deleted one.
    kijeloles(i);
}

void TTKbeallForm::RendezesGombClick() {
    if (!lbx::ui().ask("Rendezhetem a listát?")) return;
    lbx::KontRendezes();
    // After sorting, the old index would point at a different setting, so the selection returns to
    // the top.
    kijeloles(0);
}

void TTKbeallForm::BetoltesGombClick() {
    if (!lbx::ui().ask("Biztosan beolvassam a céges jogcím listából a kontírozás beállításaiban "
                       "nem szereplő jogcímeket?"))
        return;
    KONTbetoltesForm->exec();
    // The answer is taken from ok, not from the return value of exec(). The checkbox can still be
    // read below, since it is reset only at the next show.
    if (!KONTbetoltesForm->ok) return;
    lbx::KontBetoltes(KONTbetoltesForm->CBtorles->isChecked());
    kijeloles(0);
}

void TTKbeallForm::ElozoEvMasolasGombClick() {
    if (!lbx::ui().ask("Egészen biztosan töröljem az idei beállításokat és áthozzam az előző "
                       "évről a korábbit?"))
        return;
    lbx::ElozoEvMasolas();
    ListaBeolvasas();
}

void TTKbeallForm::MasolasGombClick() { lbx::UrlapMegnyitas("TMasolasForm", {{"mit", "1"}}); }

// Reports through the accepted flag of the event: accepted means handled here, ignored leaves the
// key to the list. The flag is set at the start, so only the Egyeb branch has to change it.
void TTKbeallForm::ListaKeyPress(QKeyEvent* k) {
    k->accept();
    int uj = -1;
    switch (lbx::ListaKeresoBillentyu(Lista, kereso, k, uj)) {
        case lbx::KeresoBillentyu::Egyeb:
            k->ignore();
            return;
        case lbx::KeresoBillentyu::Esc:
            reject();
            break;
        case lbx::KeresoBillentyu::Enter:
            ModositGombClick();
            break;
        case lbx::KeresoBillentyu::Karakter:
            // uj keeps its starting -1 if the helper reports no new row, and the old position then
            // stands.
            if (uj >= 0) ListaPoz = uj;
            break;
        case lbx::KeresoBillentyu::Kereses:
            ListaPoz = Lista->currentRow();
            break;
    }
    KeresoLabel->setText(kereso.aktiv() ? lbx::qs("Keressük: " + kereso.szoveg) : QString());
    KeresoLabel->setVisible(kereso.aktiv());
    TajekLabel->setVisible(kereso.aktiv());
    if (Lista->currentRow() >= 0) pozicioCimke();
}

void TTKbeallForm::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (!ev->spontaneous()) FormActivate();
}

void TTKbeallForm::hideEvent(QHideEvent* ev) {
    QDialog::hideEvent(ev);
    // Minimising the window gives a spontaneous hide, which leaves a running search alone.
    if (!ev->spontaneous()) FormClose();
}

bool TTKbeallForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        ListaKeyPress(k);
        // Read before accept() overwrites the flag. True stops the event here, false lets the list
        // process it, as with a key that ListaKeyPress ignored.
        const bool kezelt = k->isAccepted();
        // a key left to the list (Tab to the next control too) goes no further
        k->accept();
        return kezelt;
    }
    return QDialog::eventFilter(o, e);
}
