#include "masterdata/ui/obligations/TKform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "masterdata/obligations/TKlap.h"
#include "masterdata/obligations/TKlista.h"
#include "masterdata/ui/obligations/KotUrlapSeged.h"
#include "masterdata/ui/obligations/TKBform.h"
#include "masterdata/ui/obligations/TKMlistaForm.h"
#include "masterdata/ui/obligations/TKlapForm.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using lbx::qs;

TTKform::TTKform(QWidget* parent) : TListaForm(parent) {
    setWindowTitle(QStringLiteral("Tartási kötelezettségek nyilvántartása"));
    TKlapForm = new TTKlapForm(this);
    TKBform = new TTKBform(this);
    TKMlistaForm = new TTKMlistaForm(this);
    Fejsor->setText(QString::fromUtf8(lbx::TK_FEJSOR));
    Fejsor->setFont(lbx::listaBetu());
    Lista->setFont(lbx::listaBetu());
    Lista->setFontItem(lbx::listaBetu());
    QPalette p = Lista->palette();
    p.setColor(QPalette::Text, Qt::red);
    Lista->setPalette(p);
    Lista->setFontItemColor(QColor(0, 128, 0));
    Lista->setToolTip(
        QStringLiteral("A piros az aktív, a zöld a már nem aktív letiltásokat jelöli"));
    ReszletekGomb = lbx::Gomb("Tárolt &részletek megtekintése", this);
    SorrendFel = lbx::Gomb("Előbbre", this);
    SorrendLe = lbx::Gomb("Hátrébb", this);
    BontasGomb = lbx::Gomb("&Letiltás megbontása többfelé", this);
    int hely = Gombsor->indexOf(KivalasztGomb) + 1;
    for (QPushButton* g : {ReszletekGomb, SorrendFel, SorrendLe, BontasGomb})
        Gombsor->insertWidget(hely++, g);
    connect(ReszletekGomb, &QPushButton::clicked, this, [this] { ReszletekGombClick(); });
    connect(SorrendFel, &QPushButton::clicked, this, [this] { SorrendFelClick(); });
    connect(SorrendLe, &QPushButton::clicked, this, [this] { SorrendLeClick(); });
    connect(BontasGomb, &QPushButton::clicked, this, [this] { BontasGombClick(); });
    ListaPoz = 0;
    resize(900, 480);
}

void TTKform::showEvent(QShowEvent* e) {
    setWindowTitle(qs(lbx::TKformCaption()));
    TListaForm::showEvent(e);
}

void TTKform::done(int r) {
    ListaPoz = 0;
    TListaForm::done(r);
}

void TTKform::ListaBetoltes() {
    mutatottak_.clear();
    for (lbx::ListaElem& e : lbx::TKlistaFeltoltes(lbx::DRrek.ssz)) {
        Lista->addItem(qs(e.sor));
        if (e.jelolt) Lista->SetMarked(Lista->count() - 1, true);
        mutatottak_[lbx::ListaAzonosito(e.sor)] = std::move(e);
    }
}

void TTKform::frissitVegen() {
    ListaFrissites();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TTKform::Hozzaad() {
    lbx::TKnullazas();
    LapMutatas(*TKlapForm, -1);
    frissitVegen();
}

int TTKform::mutatottMegnyitasa(int rekordszam) {
    const auto mutatott = mutatottak_.find(rekordszam);
    if (mutatott == mutatottak_.end()) return -1;
    return static_cast<int>(lbx::TKmegnyitas(mutatott->second.rekord, rekordszam));
}

void TTKform::Modositas(int rekordszam) {
    const int hely = mutatottMegnyitasa(rekordszam);
    if (hely < 0) return frissitVegen();
    LapMutatas(*TKlapForm, hely);
    frissitVegen();
}

void TTKform::TorlesGombClick() {
    const int rek = KijeloltRekord();
    if (rek < 0) {
        lbx::ui().message("Jelölje ki, melyiket töröljük!");
        return;
    }
    const auto mutatott = mutatottak_.find(rek);
    if (mutatott != mutatottak_.end() && lbx::ui().ask("Biztosan törölni szeretné a bejegyzést?")) {
        TKlapForm->pozicio = rek;
        lbx::TKtorles(mutatott->second);
    }
    frissitVegen();
}

void TTKform::csere(int irany) {
    const int sor = Lista->Kijelolt();
    const int masik = sor + irany;
    if (sor < 0 || masik < 0 || masik >= Lista->count()) return;
    const auto ez = mutatottak_.find(lbx::ListaAzonosito(Lista->Sor(sor)));
    const auto az = mutatottak_.find(lbx::ListaAzonosito(Lista->Sor(masik)));
    if (ez == mutatottak_.end() || az == mutatottak_.end()) return;
    const bool fel = irany < 0;
    if (lbx::TKcsere(fel ? az->second : ez->second, fel ? ez->second : az->second))
        ListaPoz = masik;
    frissitVegen();
}

void TTKform::SorrendFelClick() { csere(-1); }
void TTKform::SorrendLeClick() { csere(+1); }

void TTKform::BontasGombClick() {
    const int rek = KijeloltRekord();
    if (rek < 0) {
        lbx::ui().message(KijelolesKerese);
    } else if (mutatottMegnyitasa(rek) >= 0) {
        TKBform->exec();
    }
    frissitVegen();
}

void TTKform::ReszletekGombClick() {
    const int rek = KijeloltRekord();
    if (rek < 0) {
        lbx::ui().message(KijelolesKerese);
    } else if (const int hely = mutatottMegnyitasa(rek); hely >= 0) {
        TKlapForm->pozicio = hely;
        TKMlistaForm->exec();
    }
    frissitVegen();
}
