// The rules of the absence-fee confirmation dialog: the layout of the six
// months, the on-call and shift check boxes, the recomputation from the
// numbers shown, and the operations the gross-income step calls.
#include "core/dates/Datumok.h"
#include "core/text/Szovegek.h"
#include "payroll/absence/Tavolleti.h"
#include "payroll/engine/NormSZ.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/engine/TavolletiDij.h"

namespace lbx {

namespace {

std::string egeszOsszeg(double x) { return OsszegFormazElvalaszto(0, U' ', x); }

// The on-call boxes by their rule; true when a box changed.
bool ugyeletSzabaly(TavolletiSzamolas& sz) {
    bool valtozott = false;
    for (std::size_t i = 0; i < 6; ++i) {
        const bool jelolt = kijelzettSzam(sz.sorok.KFT[i]) >= 96;
        valtozott |= sz.ugyeletJelolt[i] != jelolt;
        sz.ugyeletJelolt[i] = jelolt;
    }
    return valtozott;
}

// The shift boxes by their rule; true when a box changed.
bool muszakSzabaly(TavolletiSzamolas& sz) {
    double muszak = 0, ledolgozott = 0;
    for (const TavolletiHonap& t : sz.TavolletiTabla) {
        muszak += t.muszakora;
        ledolgozott += t.ledolgora;
    }
    const bool jelolt = ledolgozott != 0 && muszak / ledolgozott >= 0.3;
    bool valtozott = false;
    for (bool& b : sz.muszakJelolt) {
        valtozott |= b != jelolt;
        b = jelolt;
    }
    return valtozott;
}

bool mindTorles(std::array<bool, 6>& dobozok) {
    bool valtozott = false;
    for (bool& b : dobozok) {
        valtozott |= b;
        b = false;
    }
    return valtozott;
}

}  // namespace

void TavolletiSzamolas::FormActivate() {
    mezok = TavolletiMezok{};
    orasAlap = 0;
    UjraszamolGombClick();
    TablaKiiras();
    TablaUjraSzamol();
    TavolletiDij = 0;
}

void TavolletiSzamolas::UjraszamolGombClick() { AlapTavolletiSzamol(); }

void TavolletiSzamolas::TablaKiiras() {
    const TavolletiSorok regi = sorok;
    double telj = 0, ber = 0, ugyeletOra = 0, ugyeletFt = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const TavolletiHonap& t = TavolletiTabla[i];
        sorok.Label[i] = t.ev + ". " + HonapNev(t.ho) + (t.toredek ? "(T)" : "");
        sorok.telj[i] = egeszOsszeg(t.teljpotlek);
        sorok.ber[i] = egeszOsszeg(t.berpotlek);
        sorok.MPO[i] = egeszOsszeg(t.muszakora);
        sorok.MPFT[i] = egeszOsszeg(t.muszakft);
        sorok.MO[i] = egeszOsszeg(t.figyora);
        sorok.MPSZ[i] =
            t.figyora != 0 ? egeszOsszeg(t.muszakora / t.figyora * 100) + "%" : std::string();
        sorok.KO[i] = egeszOsszeg(t.ugyeletora);
        sorok.KFT[i] = egeszOsszeg(t.ugyeletft);
        telj += t.teljpotlek;
        ber += t.berpotlek;
        ugyeletOra += t.ugyeletora;
        ugyeletFt += t.ugyeletft;
    }
    if (sorok.KFT != regi.KFT) ugyeletSzabaly(*this);
    if (sorok.MPFT != regi.MPFT) muszakSzabaly(*this);
    sorok.Edit13 = egeszOsszeg(telj);
    // On-call fees count only when the months average 96 on-call hours; a
    // cleared box then takes its month's fee out again.
    const bool ugyeletSzamit = ugyeletOra / 6 >= 96;
    double osszes = ber + (ugyeletSzamit ? ugyeletFt : 0);
    for (std::size_t i = 0; i < 6; ++i) {
        if (ugyeletSzamit && !ugyeletJelolt[i]) osszes -= kijelzettSzam(sorok.KFT[i]);
        if (!muszakJelolt[i]) osszes -= kijelzettSzam(sorok.MPFT[i]);
    }
    sorok.Edit14 = egeszOsszeg(osszes);
}

void TavolletiSzamolas::TablaUjraSzamol() {
    if (valtozatSzerint()) return;
    const double C = kijelzettSzam(mezok.Edit21);
    double S = kijelzettSzam(sorok.Edit13) + kijelzettSzam(sorok.Edit14);
    const double d = a.JVM.NapiOra;
    mezok.Edit22 = C != 0 ? OsszegFormazElvalaszto(3, U' ', S / C) : "0";
    double telj = 0, ber = 0, L = 0, F = 0;
    for (const TavolletiHonap& t : TavolletiTabla) {
        telj += t.teljpotlek;
        ber += t.berpotlek;
        L += t.ledolgora;
        F += t.figyora;
    }
    if (a.CONFIG.specbeall == 1 && telj != 0 && L != 0 && L > F) {
        const JRtype* jr = tavolletiErtekeltSor(a);
        TavolletiDij = Kerekit(2, (telj + F * (jr ? jr->erteke : 0)) / L * d);
        S = ber;
        if (C != 0) {
            mezok.Edit22 = OsszegFormazElvalaszto(3, U' ', S / C);
            mezok.Edit16 = OsszegFormazElvalaszto(2, U' ', S / C * d);
            mezok.Edit23 = OsszegFormazElvalaszto(2, U' ', TavolletiDij - d * S / C);
        } else {
            mezok.Edit22 = "0";
            mezok.Edit16 = "0";
            mezok.Edit23 = OsszegFormazElvalaszto(2, U' ', TavolletiDij);
        }
    } else {
        const double H = orasAlap;
        mezok.Edit16 = C != 0 ? OsszegFormazElvalaszto(2, U' ', S / C * d) : "0";
        TavolletiDij = C != 0 ? Kerekit(2, (H + S / C) * d) : Kerekit(2, H * d);
    }
    mezok.Edit17 = TizedesSzoveg(TavolletiDij);
}

void TavolletiSzamolas::KFT1Change() {
    if (ugyeletSzabaly(*this)) CheckBoxClick();
}

void TavolletiSzamolas::MPFT1Change() {
    if (muszakSzabaly(*this)) CheckBoxClick();
}

void TavolletiSzamolas::CheckBoxClick() {
    TablaKiiras();
    TablaUjraSzamol();
}

void TavolletiSzamolas::Semmi1GombClick() {
    if (mindTorles(muszakJelolt)) CheckBoxClick();
}

void TavolletiSzamolas::Semmi2GombClick() {
    if (mindTorles(ugyeletJelolt)) CheckBoxClick();
}

void TavolletiSzamolas::RendbenGombClick(const std::string& napiDij) {
    TavolletiDij = kijelzettSzam(napiDij);
}

namespace {

// The operations of the gross-income step. The dialog's boxes and laid-out
// month texts live on from one showing to the next, as the form does.
class SzabvanyosTavolletiDij final : public TavolletiDijSzamito {
  public:
    double Megerosites(SzamfejtesAllapot& a, int honap) override {
        TavolletiSzamolas sz(a, honap);
        sz.sorok = sorok_;
        sz.ugyeletJelolt = ugyelet_;
        sz.muszakJelolt = muszak_;
        sz.FormActivate();
        const double dij = a.dialogok->TavolletiDijMegerosites(sz);
        sorok_ = sz.sorok;
        ugyelet_ = sz.ugyeletJelolt;
        muszak_ = sz.muszakJelolt;
        return dij;
    }
    double Orakbol(SzamfejtesAllapot& a, int honap, double orak) override {
        TavolletiSzamolas sz(a, honap);
        sz.TablaNullazas();
        sz.TablaAdatFeltoltes(orak);
        return sz.TavolletiDij;
    }
    double Alap(SzamfejtesAllapot& a, int honap) override {
        TavolletiSzamolas sz(a, honap);
        sz.AlapTavolletiSzamol();
        return sz.TavolletiDij;
    }

  private:
    TavolletiSorok sorok_;
    std::array<bool, 6> ugyelet_{}, muszak_{};
};

}  // namespace

void tavolletiDijTelepites() {
    static SzabvanyosTavolletiDij szamito;
    tavolletiDijSzamitoBeallitas(&szamito);
    // Alt+F12 of the computation form: the dialog for information only.
    normSZhorgok().tavolletiDij = [](NormSZ& f) {
        tavolletiDijSzamito().Megerosites(f.allapot, f.allapot.urlap.honap);
    };
}

}  // namespace lbx
