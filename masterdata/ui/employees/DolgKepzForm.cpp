#include "masterdata/ui/employees/DolgKepzForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/records/Munkaadat.h"
#include "core/ui/ExtListBox.h"
#include "masterdata/employees/Kepzettseg.h"
#include "core/ui/Vezerlok.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TDKlapForm::TDKlapForm(QWidget* parent) : TLapForm(parent) {
    setWindowTitle(QStringLiteral("Végzettség, szakképzettség adatlap"));
    EVegz = szovegMezo(Mezok, 100);
    EKiad = szovegMezo(Mezok, 100);
    EIrat = szovegMezo(Mezok, 24, true);
    auto* f = new QFormLayout(Mezok);
    f->addRow(QStringLiteral("Végzettség"), EVegz);
    f->addRow(QStringLiteral("Intézmény"), EKiad);
    f->addRow(QStringLiteral("Iratszám"), EIrat);
}

void TDKlapForm::Betoltes() {
    megnyitott_ = DKrek;
    EVegz->setText(qs(DKrek.Vegz.get()));
    EKiad->setText(qs(DKrek.Kiad.get()));
    EIrat->setText(qs(DKrek.Irat.get()));
}

void TDKlapForm::Iras() {
    kepzettsegTarolas(pozicio, megnyitott_, ss(EVegz->text()), ss(EKiad->text()),
                      ss(EIrat->text()));
}

TDolgKepzForm::TDolgKepzForm(TDKlapForm* lap, QWidget* parent) : TListaForm(parent), lap_(lap) {
    setWindowTitle(QStringLiteral("Dolgozó képzettsége"));
    Fejsor->setText(QString::fromUtf8(KEPZETTSEG_FEJSOR));
}

void TDolgKepzForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        setValasztoMod(!ok);
        for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb, KivalasztGomb}) g->show();
        KivalasztGomb->setEnabled(!ok);
        setWindowTitle(qs(kepzettsegCaption()));
    }
    TListaForm::showEvent(e);
}

void TDolgKepzForm::ListaBetoltes() {
    for (const std::string& s : kepzettsegListaSorok()) Lista->addItem(qs(s));
}

void TDolgKepzForm::HozzaadGombClick() {
    DKnullazas();
    LapMutatas(*lap_, -1);
    ListaFrissites();
}

void TDolgKepzForm::ModositGombClick() {
    const int rek = KijeloltRekord();
    if (rek < 0) {
        ui().message("Először válassza k ia módosítandó tételt a listában!");
        return;
    }
    const std::int64_t hely = kepzettsegMegnyitas(Lista->Sor(Lista->Kijelolt()));
    if (hely < 0) return ListaFrissites();
    LapMutatas(*lap_, static_cast<int>(hely));
    ListaFrissites();
}

void TDolgKepzForm::TorlesGombClick() {
    const int rek = KijeloltRekord();
    if (rek < 0) {
        ui().message("Először válassza k ia törlendő tételt a listában!");
        return;
    }
    if (ui().ask("Biztosan töröljük?")) kepzettsegTorles(Lista->Sor(Lista->Kijelolt()));
    ListaFrissites();
}

void TDolgKepzForm::KivalasztGombClick() {
    if (!KivalasztGomb->isEnabled()) return;
    const int rek = KijeloltRekord();
    if (rek < 0) {
        ui().message("Először válassza k ia megfelelő tételt a listában!");
        return;
    }
    if (kepzettsegMegnyitas(Lista->Sor(Lista->Kijelolt())) < 0) return ListaFrissites();
    ok = true;
    accept();
}
