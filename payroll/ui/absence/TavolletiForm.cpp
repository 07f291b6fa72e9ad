#include "payroll/ui/absence/TavolletiForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/SzamMezok.h"
#include "payroll/absence/Tavolleti.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

namespace {

QLineEdit* tavolletiMezo(QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

void tavolletiSzoveg(QLineEdit* e, const std::string& s) {
    if (e->text() != qs(s)) e->setText(qs(s));
}

}  // namespace

TTavolletiForm::TTavolletiForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Távolléti díj megerősítése"));
    auto* racs = new QGridLayout;
    const char* fejlec[] = {"",
                            "Teljesítmény pótlék",
                            "Össz. bérpótlék",
                            "Műszakpótlék óra",
                            "forint",
                            "Össz óra / %",
                            "",
                            "",
                            "Ügyeleti díj óra",
                            "forint",
                            ""};
    for (int k = 0; k < 11; ++k)
        racs->addWidget(new QLabel(QString::fromUtf8(fejlec[k]), this), 0, k);
    for (int i = 0; i < 6; ++i) {
        Label[i] = new QLabel(this);
        EditTabla[2 * i] = tavolletiMezo(this);
        EditTabla[2 * i + 1] = tavolletiMezo(this);
        MPO[i] = tavolletiMezo(this);
        MPFT[i] = tavolletiMezo(this);
        MO[i] = tavolletiMezo(this);
        MPSZ[i] = tavolletiMezo(this);
        muszakDobozok[i] = new QCheckBox(this);
        KO[i] = tavolletiMezo(this);
        KFT[i] = tavolletiMezo(this);
        ugyeletDobozok[i] = new QCheckBox(this);
        QWidget* sor[] = {Label[i], EditTabla[2 * i], EditTabla[2 * i + 1],
                          MPO[i],   MPFT[i],          MO[i],
                          MPSZ[i],  muszakDobozok[i], KO[i],
                          KFT[i],   ugyeletDobozok[i]};
        for (int k = 0; k < 11; ++k) racs->addWidget(sor[k], i + 1, k);
    }
    Edit13 = tavolletiMezo(this);
    Edit14 = tavolletiMezo(this);
    racs->addWidget(new QLabel(QStringLiteral("Összesen"), this), 7, 0);
    racs->addWidget(Edit13, 7, 1);
    racs->addWidget(Edit14, 7, 2);
    Jelol1Gomb = Gomb("Jelöl", this);
    Semmi1Gomb = Gomb("Egyik sem", this);
    Jelol2gomb = Gomb("Jelöl", this);
    Semmi2Gomb = Gomb("Egyik sem", this);
    racs->addWidget(Jelol1Gomb, 7, 4);
    racs->addWidget(Semmi1Gomb, 7, 5);
    racs->addWidget(Jelol2gomb, 7, 8);
    racs->addWidget(Semmi2Gomb, 7, 9);

    auto* eredmeny = new QGridLayout;
    struct Sor {
        const char* felirat;
        QLineEdit** mezo;
    };
    const Sor sorok[] = {{"Figy.be vett óra", &Edit21},
                         {"Egy órára", &Edit22},
                         {"Aktuális alapbér szerinti havi távolléti díj", &Edit15},
                         {"Napi óraszám", &Edit18},
                         {"Osztószám", &Edit19},
                         {"Egy órára eső alap távolléti díj", &Edit20},
                         {"Napi alap távolléti díj", &Edit23},
                         {"Pótlékok alapján számolt napi táv. növ.", &Edit16},
                         {"Napi távolléti díj", &Edit17}};
    int r = 0;
    for (const Sor& s : sorok) {
        *s.mezo = tavolletiMezo(this);
        eredmeny->addWidget(new QLabel(QString::fromUtf8(s.felirat), this), r, 0);
        eredmeny->addWidget(*s.mezo, r, 1);
        ++r;
    }
    szamMezo(Edit17, {"Napi távolléti díj", SzamFajta::forint});
    Edit17->setReadOnly(false);
    Edit17->setFocusPolicy(Qt::StrongFocus);
    connect(Edit17, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (szamolas) szamolas->mezok.Edit17 = ss(t);
    });

    UjraszamolGomb = Gomb("Távolléti díj újraszámítása", this);
    RendbenGomb = Gomb("&Rendben", this);
    AlapGombJelzes(RendbenGomb);  // Enter in the daily amount confirms it
    MegseGomb = Gomb("&Mégse", this);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(UjraszamolGomb);
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(racs);
    fo->addLayout(eredmeny);
    fo->addLayout(gombok);
    new EnterLepteto(this, [this] { reject(); });

    auto dobozKattintas = [this](std::array<QCheckBox*, 6>& dobozok,
                                 std::array<bool, 6> TavolletiSzamolas::*jelolt) {
        for (std::size_t i = 0; i < 6; ++i)
            connect(dobozok[i], &QCheckBox::clicked, this, [this, i, jelolt](bool be) {
                if (!szamolas) return;
                (szamolas->*jelolt)[i] = be;
                szamolas->CheckBoxClick();
                kiiras();
            });
    };
    dobozKattintas(ugyeletDobozok, &TavolletiSzamolas::ugyeletJelolt);
    dobozKattintas(muszakDobozok, &TavolletiSzamolas::muszakJelolt);
    auto gomb = [this](QPushButton* g, void (TavolletiSzamolas::*kezelo)()) {
        connect(g, &QPushButton::clicked, this, [this, kezelo] {
            if (!szamolas) return;
            (szamolas->*kezelo)();
            kiiras();
            Edit17->setFocus(Qt::OtherFocusReason);
        });
    };
    gomb(Jelol1Gomb, &TavolletiSzamolas::MPFT1Change);
    gomb(Semmi1Gomb, &TavolletiSzamolas::Semmi1GombClick);
    gomb(Jelol2gomb, &TavolletiSzamolas::KFT1Change);
    gomb(Semmi2Gomb, &TavolletiSzamolas::Semmi2GombClick);
    // The recomputation leaves the month rows and the boxes as they are.
    connect(UjraszamolGomb, &QPushButton::clicked, this, [this] {
        if (!szamolas) return;
        szamolas->UjraszamolGombClick();
        eredmenyKiiras();
    });
    mentoGomb(RendbenGomb, [this] {
        if (szamolas) {
            szamolas->RendbenGombClick(ss(Edit17->text()));
            TavolletiDij = szamolas->TavolletiDij;
        }
        accept();
    });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TTavolletiForm::kiiras() {
    if (!szamolas) return;
    const TavolletiSorok& s = szamolas->sorok;
    for (std::size_t i = 0; i < 6; ++i) {
        Label[i]->setText(qs(s.Label[i]));
        tavolletiSzoveg(EditTabla[2 * i], s.telj[i]);
        tavolletiSzoveg(EditTabla[2 * i + 1], s.ber[i]);
        tavolletiSzoveg(MPO[i], s.MPO[i]);
        tavolletiSzoveg(MPFT[i], s.MPFT[i]);
        tavolletiSzoveg(MO[i], s.MO[i]);
        tavolletiSzoveg(MPSZ[i], s.MPSZ[i]);
        tavolletiSzoveg(KO[i], s.KO[i]);
        tavolletiSzoveg(KFT[i], s.KFT[i]);
        ugyeletDobozok[i]->setChecked(szamolas->ugyeletJelolt[i]);
        muszakDobozok[i]->setChecked(szamolas->muszakJelolt[i]);
    }
    tavolletiSzoveg(Edit13, s.Edit13);
    tavolletiSzoveg(Edit14, s.Edit14);
    eredmenyKiiras();
}

void TTavolletiForm::eredmenyKiiras() {
    const TavolletiMezok& m = szamolas->mezok;
    tavolletiSzoveg(Edit15, m.Edit15);
    tavolletiSzoveg(Edit16, m.Edit16);
    tavolletiSzoveg(Edit17, m.Edit17);
    tavolletiSzoveg(Edit18, m.Edit18);
    tavolletiSzoveg(Edit19, m.Edit19);
    tavolletiSzoveg(Edit20, m.Edit20);
    tavolletiSzoveg(Edit21, m.Edit21);
    tavolletiSzoveg(Edit22, m.Edit22);
    tavolletiSzoveg(Edit23, m.Edit23);
}

void TTavolletiForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    TavolletiDij = 0;
    UjraszamolGomb->setVisible(true);
    kiiras();
    Edit17->setFocus(Qt::OtherFocusReason);
}

void TTavolletiForm::reject() {
    TavolletiDij = 0;
    QDialog::reject();
}
