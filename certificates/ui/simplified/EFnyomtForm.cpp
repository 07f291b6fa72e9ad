/*
 * Offers the simplified-employment prints, one button each, and a small dialog that asks for a
 * week. The buttons call the lbx print functions directly, with the date and place as the fields
 * hold them at the click. The caller must set `honap` before the monthly prints are used. The
 * weekly print first runs TEFOhetiIgform, whose start date is kept in the global
 * `EFOhetiKezdDatum` for the next time.
 */
#include "certificates/ui/simplified/EFnyomtForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "certificates/simplified/EFOnyomtatas.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"

namespace {

// The values are matched by position, place first and date second.
lbx::Kiallitas kiallitas(const TEFnyomtForm& f) {
    return {lbx::mezoSzoveg(f.EHelyseg), lbx::mezoSzoveg(f.EDatum)};
}

}  // namespace

TEFnyomtForm::TEFnyomtForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Egyszerűsített foglalkoztatás nyomtatások"));
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    EHelyseg = lbx::szovegMezo(this, 40);
    BitBtn1 = lbx::Gomb("Egyszerűsített kifizetési jegyzék", this);
    OsszevontGomb = lbx::Gomb("Egyszerűsített foglalkoztatás igazolás", this);
    SzerzGomb = lbx::Gomb("Munkaszerződés nyomtatása", this);
    BitBtn2 = lbx::Gomb("Havi összesített igazolás", this);
    HetiIgazolasGomb = lbx::Gomb("Heti összesített igazolás", this);
    EvesOsszGomb = lbx::Gomb("Éves összesített igazolás", this);
    EsetiGomb = lbx::Gomb("Eseti igazolások nyomtatása", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    auto* r = new QGridLayout;
    r->addWidget(new QLabel(QStringLiteral("Igazolások kelte:"), this), 0, 0);
    r->addWidget(EDatum, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Helység"), this), 1, 0);
    r->addWidget(EHelyseg, 1, 1);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    for (QPushButton* g :
         {BitBtn1, OsszevontGomb, SzerzGomb, BitBtn2, HetiIgazolasGomb, EvesOsszGomb, EsetiGomb})
        fo->addWidget(g);
    auto* zaras = new QHBoxLayout;
    zaras->addStretch();
    zaras->addWidget(BezarasGomb);
    fo->addLayout(zaras);
    new lbx::EnterLepteto(this, [this] { reject(); });
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::reject);
    // The lambdas capture the form, not the month, so a `honap` set long after construction is the
    // one used.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { lbx::EFOkifizetesiJegyzek(honap); });
    connect(OsszevontGomb, &QPushButton::clicked, this, [this] { lbx::EFOigazolas(honap); });
    connect(SzerzGomb, &QPushButton::clicked, this,
            [this] { lbx::EFOszerzodes(honap, kiallitas(*this)); });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { lbx::EFOhaviIgazolas(honap, lbx::mezoSzoveg(EDatum)); });
    connect(HetiIgazolasGomb, &QPushButton::clicked, this, [this] { HetiIgazolasGombClick(); });
    // The yearly certificate takes just the date; `honap` plays no part in it.
    connect(EvesOsszGomb, &QPushButton::clicked, this,
            [this] { lbx::EFOevesIgazolas(lbx::mezoSzoveg(EDatum)); });
    connect(EsetiGomb, &QPushButton::clicked, this,
            [this] { lbx::EFOesetiIgazolasok(honap, kiallitas(*this)); });
}

// Puts back today's date and the company's town at each call, so a caller wanting another date
// must set it afterwards. `honap` is left as it is.
void TEFnyomtForm::FormActivate() {
    lbx::mezoBeallitas(EDatum, lbx::MaiDatum);
    EHelyseg->setText(QString::fromStdString(lbx::Levag(lbx::ZorqYrek.varos.get())));
}

// A new week dialog is built for each click. Its `honap` and `kezd` must be set before
// FormActivate, which works out the week's end from them. Whether to print is read from `ok`,
// which stays false if the dialog is cancelled.
void TEFnyomtForm::HetiIgazolasGombClick() {
    TEFOhetiIgform het(this);
    het.honap = honap;
    het.kezd = lbx::EFOhetiKezdDatum;
    het.FormActivate();
    het.exec();
    if (het.ok) lbx::EFOhetiIgazolas(het.kezd, het.vege, lbx::mezoSzoveg(EDatum));
}

TEFOhetiIgform::TEFOhetiIgform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("EFO Heti igazolsás"));
    EKezd = lbx::maszkosMezo(this, "9999.99.99");
    EVege = lbx::maszkosMezo(this, "9999.99.99");
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    auto* r = new QHBoxLayout;
    r->addWidget(new QLabel(QStringLiteral("Időintervallum"), this));
    r->addWidget(EKezd);
    r->addWidget(new QLabel(QStringLiteral("-"), this));
    r->addWidget(EVege);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    new lbx::EnterLepteto(this, [this] { reject(); });
    lbx::kilepeskor(EKezd, [this] { EKezdExit(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TEFOhetiIgform::FormActivate() {
    lbx::HMIalapraAll(honap);
    lbx::mezoBeallitas(EKezd, kezd);
    lbx::mezoBeallitas(EVege, lbx::HetVegeDatum(kezd, honap));
    // Read back from the field, so `vege` has the same text form as the value RendbenGombClick
    // takes later.
    vege = lbx::mezoSzoveg(EVege);
    ok = false;
    EKezd->setFocus(Qt::OtherFocusReason);
}

// Checks the typed start against the month when the field is left. A good date becomes `kezd` and
// the end is recalculated from it; a refused one changes neither `kezd` nor the end.
bool TEFOhetiIgform::EKezdExit() {
    const std::string k = lbx::mezoSzoveg(EKezd);
    if (lbx::HetiKezdetJo(k, honap)) {
        kezd = k;
        lbx::mezoBeallitas(EVege, lbx::HetVegeDatum(kezd, honap));
        return true;
    }
    // The last accepted start is put back before the message appears, so the refused date does not
    // stay in the field.
    lbx::mezoBeallitas(EKezd, kezd);
    EKezd->setFocus(Qt::OtherFocusReason);
    lbx::ui().message(lbx::EFO_HET_HIBA);
    return false;
}

void TEFOhetiIgform::RendbenGombClick() {
    kezd = lbx::mezoSzoveg(EKezd);
    // Taken from the field and not recalculated, so an end date the user changed by hand is kept.
    vege = lbx::mezoSzoveg(EVege);
    // Kept outside the dialog, which is destroyed after each use, so the next opening starts from
    // this date.
    lbx::EFOhetiKezdDatum = kezd;
    ok = true;
    accept();
}
