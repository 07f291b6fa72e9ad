// The combined hourly-and-performance absence fee of some installations:
// the average hourly earnings of the reference months, the hours paid at
// the base wage valued at today's hourly rate.
#include <cctype>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/text/Szovegek.h"
#include "payroll/absence/EvFajlok.h"
#include "payroll/absence/Tavolleti.h"
#include "payroll/engine/Szamfejtes.h"
#include "platform/InstallSettings.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool dervanMappa() {
    std::string k = CegKonyvtar.substr(0, 6);
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k == "DERVAN";
}

}  // namespace

bool TavolletiSzamolas::valtozatSzerint() const {
    if (a.CONFIG.specbeall != 1) return false;
    if (ugyfelKodBeallitasban(setting::KombinaltTavolletiUgyfelKodok)) return true;
    return ugyfelKodBeallitasban(setting::KombinaltTavolletiMappaUgyfelKodok) && dervanMappa();
}

void TavolletiSzamolas::TablaAdatFeltoltesDervan(double orak) {
    const JRtype* jr = tavolletiErtekeltSor(a);
    const double r = jr && kodKezdete(jogcimKodja(*jr), {"1101"}) ? jr->erteke : 0;
    mezok.Edit18 = TizedesSzoveg(a.JVM.NapiOra);
    double W = 0;
    const int mod = a.JVM.bermod;

    for (TavolletiHonap& t : TavolletiTabla) {
        const std::vector<BJtype> berj = evHaviRekordok<BJtype>(t.ev, "BERJ", t.ho);
        double s = 0;
        bool vanEredmeny = false;
        for (const BJtype& bj : berj) {
            if (bj.ssz != a.JV.ssz || bj.jvssz != a.JV.jvssz) continue;
            vanEredmeny = true;
            s += bj.betegsz;
        }
        if (vanEredmeny) {
            for (const HMItype& h : evHaviRekordok<HMItype>(t.ev, "HMID", t.ho)) {
                if (h.ssz != a.JV.ssz || h.jvssz != a.JV.jvssz) continue;
                for (int c = 0; c < 42; ++c)
                    if (h.nap[c].kod == 1) {
                        t.ledolgora += h.ora[c].ora;
                        W += h.ora[c].ora;
                    }
            }
        }
        const EredmenyKulcsok eredmenyek(berj);
        for (const JRtype& sor : evHaviRekordok<JRtype>(t.ev, "BERD", t.ho)) {
            if (sor.ssz != a.JV.ssz || sor.jvssz != a.JV.jvssz || !eredmenyek.hordozza(sor))
                continue;
            const std::string kod = jogcimKodja(sor);
            if (mod == 2) {
                if (kodKezdete(kod, {"1101"})) t.teljpotlek += sor.sz_ert;
                if (BerpotlekJogcimBovitett(kod)) t.berpotlek += sor.sz_ert;
                continue;
            }
            if (mod < 0 || mod > 4) continue;
            if (TeljesitmenyJogcim(kod)) t.teljpotlek += sor.sz_ert;
            if (BerpotlekJogcimBovitett(kod)) t.berpotlek += sor.sz_ert;
            if (MuszakpotlekJogcimBovitett(kod)) {
                t.muszakora += sor.szorzo;
                t.muszakft += sor.sz_ert;
            }
            if (UgyeletJogcim(kod)) {
                t.ugyeletora += sor.szorzo;
                t.ugyeletft += sor.sz_ert;
            }
            if ((mod == 1 || mod == 4) && kodKezdete(kod, {"1101"})) t.figyora += sor.szorzo;
        }
        if (mod == 2) t.teljpotlek -= s;
    }

    const double alap = alapSzamitas(orak, false);
    const double d = a.JVM.NapiOra;
    const double D = tavolletiOszto(a, orak);
    double H = 0;
    if (D != 0)
        H = alap / D;
    else
        ui().message(ORAI_TAVDIJ_HIBA);
    double T = 0, F = 0;
    for (const TavolletiHonap& t : TavolletiTabla) {
        T += t.teljpotlek + t.berpotlek;
        F += t.figyora;
    }
    const double O = Kerekit(0, F * r);
    if (FejlesztoiKornyezet() && W != 0)
        ui().message("napiora=" + OsszegFormaz(8, 2, d) + " opotlek=" + OsszegFormaz(12, 2, T) +
                     " oradijas=" + OsszegFormaz(12, 2, O) + " potlekosztoszam=" +
                     OsszegFormaz(8, 2, W) + " oraitavolleti=" + OsszegFormaz(8, 2, H));
    if (W != 0) {
        TavolletiDij = Kerekit(2, (T + O) / W * d);
        mezok.Edit22 = OsszegFormazElvalaszto(3, U' ', (T + O) / W);
        mezok.Edit16 = OsszegFormazElvalaszto(2, U' ', (T + O) / W * d - H * d);
    } else {
        TavolletiDij = Kerekit(2, H * d);
        mezok.Edit22 = "0";
        mezok.Edit16 = "0";
    }
    mezok.Edit21 = OsszegFormazElvalaszto(1, U' ', W);
    eredmenyMezok(alap, D, H, d);
}

}  // namespace lbx
