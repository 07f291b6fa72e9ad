#include "payroll/ui/absence/AtlagKerForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/SzamMezok.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

namespace {

QLineEdit* atlagMezo(QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

TAtlagKerForm::TAtlagKerForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Átlagkereset meghatározása"));
    EJogNap = new QLineEdit(this);
    auto* jog = new QHBoxLayout;
    jog->addWidget(new QLabel(QStringLiteral("Ellátásra jogosultság kezdőnapja"), this));
    jog->addWidget(EJogNap);

    auto* modok = new QGridLayout;
    modok->addWidget(new QLabel(QStringLiteral("Biztosított napok száma"), this), 0, 2);
    modok->addWidget(new QLabel(QStringLiteral("Pénzbeli egbizt.alap"), this), 0, 3);
    modok->addWidget(new QLabel(QStringLiteral("Napi átlagkereset"), this), 0, 4);
    const char* feliratok[] = {
        "Megelőző naptári év kezdőnapja", "Megelőző 180 nap alapján", "Nincs előzmény",
        "Ebben az évben már volt táppénzen, ezért azt az átlagot alkalmazzuk"};
    for (int i = 0; i < 4; ++i) {
        RadioButton[i] = new QRadioButton(QString::fromUtf8(feliratok[i]), this);
        modok->addWidget(RadioButton[i], i + 1, 0);
    }
    EElozoEv = atlagMezo(this);
    EBNelozoEv = atlagMezo(this);
    EgbAlapElozoEv = atlagMezo(this);
    ENapiElozoEv = atlagMezo(this);
    E180nap = atlagMezo(this);
    EBN180nap = atlagMezo(this);
    EgbAlap180nap = atlagMezo(this);
    Enapi180nap = atlagMezo(this);
    EgbAlapNincs = atlagMezo(this);
    EnapiNincs = atlagMezo(this);
    EvoltmarTappenz = atlagMezo(this);
    modok->addWidget(EElozoEv, 1, 1);
    modok->addWidget(EBNelozoEv, 1, 2);
    modok->addWidget(EgbAlapElozoEv, 1, 3);
    modok->addWidget(ENapiElozoEv, 1, 4);
    modok->addWidget(E180nap, 2, 1);
    modok->addWidget(EBN180nap, 2, 2);
    modok->addWidget(EgbAlap180nap, 2, 3);
    modok->addWidget(Enapi180nap, 2, 4);
    modok->addWidget(EgbAlapNincs, 3, 3);
    modok->addWidget(EnapiNincs, 3, 4);
    modok->addWidget(EvoltmarTappenz, 4, 4);

    auto* halo = new QGridLayout;
    halo->addWidget(new QLabel(QStringLiteral("Időszak"), this), 0, 0);
    halo->addWidget(new QLabel(QStringLiteral("Pénzb.egbizt.alap"), this), 1, 0);
    halo->addWidget(new QLabel(QStringLiteral("Napok száma"), this), 2, 0);
    for (int i = 0; i < 18; ++i) {
        racs[i] = atlagMezo(this);
        halo->addWidget(racs[i], i % 3, i / 3 + 1);
    }

    ENapiAtlag = szamMezo(this, {"Napi átlagkereset", SzamFajta::forint});
    ENapiAtlag->setAlignment(Qt::AlignRight);
    auto* napi = new QHBoxLayout;
    napi->addWidget(new QLabel(szamFelirat(ENapiAtlag), this));
    napi->addWidget(ENapiAtlag);
    napi->addWidget(new QLabel(QStringLiteral("Ft"), this));

    RendbenGomb = Gomb("&Rendben", this);
    AlapGombJelzes(RendbenGomb);  // Enter in the daily amount confirms it
    MegseGomb = Gomb("Mégse", this);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(jog);
    fo->addLayout(modok);
    fo->addLayout(halo);
    fo->addLayout(napi);
    fo->addLayout(gombok);
    new EnterLepteto(this, [this] { reject(); });

    for (int i = 0; i < 4; ++i)
        connect(RadioButton[i], &QRadioButton::clicked, this, [this, i] {
            if (!szamolas) return;
            szamolas->RadioButtonClick(i + 1);
            ENapiAtlag->setText(qs(szamolas->ENapiAtlag));
            ENapiAtlag->setFocus(Qt::OtherFocusReason);
        });
    mentoGomb(RendbenGomb, [this] {
        if (szamolas) {
            szamolas->RendbenGombClick(ss(ENapiAtlag->text()));
            AtlagNapi = szamolas->AtlagNapi;
        }
        accept();
    });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TAtlagKerForm::kiiras() {
    const AtlagKerSzamolas& s = *szamolas;
    EJogNap->setText(qs(s.EJogNap));
    EElozoEv->setText(qs(s.EElozoEv));
    EBNelozoEv->setText(qs(s.EBNelozoEv));
    EgbAlapElozoEv->setText(qs(s.EgbAlapElozoEv));
    ENapiElozoEv->setText(qs(s.ENapiElozoEv));
    E180nap->setText(qs(s.E180nap));
    EBN180nap->setText(qs(s.EBN180nap));
    EgbAlap180nap->setText(qs(s.EgbAlap180nap));
    Enapi180nap->setText(qs(s.Enapi180nap));
    for (std::size_t i = 0; i < 18; ++i) racs[i]->setText(qs(s.racs[i]));
    EgbAlapNincs->setText(qs(s.EgbAlapNincs));
    EnapiNincs->setText(qs(s.EnapiNincs));
    EvoltmarTappenz->setText(qs(s.EvoltmarTappenz));
    for (int i = 0; i < 4; ++i) RadioButton[i]->setChecked(s.valasztott == i + 1);
    ENapiAtlag->setText(qs(s.ENapiAtlag));
}

void TAtlagKerForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    szamolas.emplace(ho, dolgssz, dolgjv, dolgjvmssz, JVrek, JVMrek, HMIrek);
    szamolas->FormActivate();
    AtlagNapi = 0;
    kiiras();
    ENapiAtlag->setFocus(Qt::OtherFocusReason);
}

void TAtlagKerForm::reject() {
    AtlagNapi = 0;
    QDialog::reject();
}
