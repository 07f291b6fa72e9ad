// Minimum contribution bases of the yearly table: the TB minimum and the
// social-contribution-tax minimum of each month, from the minimum wage or
// the guaranteed wage minimum, reduced by days in a month the relationship
// does not fully cover; and their cumulative rows.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/aev/AevFazisok.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"

namespace lbx::aev {

namespace {

constexpr Double SZOC_SZORZO = 1.125;
constexpr Double NAPOSZTO = 30;

const char* const GARANTALT_KERDES =
    "Nem állított be garantált bérminimumot járulékalapnak, de a dolgozó iskolai végzettsége "
    "középfokú vagy afeletti. Számoljak a garantált bérminimummal?";

}  // namespace

HaviMinimum haviMinimum(int m, const JVMtype& W, Integer C, Integer L, Integer N, int aktho) {
    const std::string ym = EvSzam + "." + ketJegy(m);
    Double B = Minimalber(m);
    if (W.vegzIgeny == 0 && DRrek.isk_vegz >= 4 && ui().ask(GARANTALT_KERDES))
        B = GarantaltBerminimum(aktho);
    if (W.vegzIgeny > 1 && B < GarantaltBerminimum(aktho)) B = GarantaltBerminimum(aktho);

    HaviMinimum e;
    e.napiAlap = B / NAPOSZTO;
    auto teljes = [&] {
        e.T = Kerekit(0, B);
        e.S = Kerekit(0, SZOC_SZORZO * B);
    };
    auto arany = [&](int d) {
        e.napok = d;
        e.T = Kerekit(0, d * (B / NAPOSZTO));
        e.S = Kerekit(0, d * SZOC_SZORZO * (B / NAPOSZTO));
    };

    const std::string belep = JVrek.belep.raw(), kilep = JVrek.kilep.raw();
    if (L == C) {
        // No day of the month counts.
    } else if (belep > EvSzam + ".01.01" && ((belep == W.ErvKezd.raw() && evHonap(belep) == ym) ||
                                             (kilep == W.ErvVege.raw() && evHonap(kilep) == ym))) {
        if (L == 0)
            teljes();
        else
            arany(C - L);
    } else if (L == N && evHonap(kilep) != ym) {
        teljes();
    } else if (evHonap(kilep) == ym) {
        const std::string utolsoNap = ym + "." + ketJegy(HonapNapjai(evSzamErtek(), m));
        if (L == N && kilep == utolsoNap) {
            teljes();
        } else {
            arany(C - L);
            e.kilepesArany = true;
        }
    } else {
        arany(C - (L - N));
    }

    if (!EgyeniVallalkozoVagyHeti36()) {
        e.T = 0;
        e.S = 0;
    }
    return e;
}

void gongyMinimumok(AEVevesTablaTipus& t, int kezdohonap, int k, const AEVtype& ny) {
    if (kezdohonap == 1) {
        t.GongyMinTBalap[1] += t.MinTBalap[1];
        t.GongyMinSzocAlap[1] += t.MinSzocAlap[1];
        if (k == 1) {
            const Integer honapok[AEV_OSZLOPOK] = {ny.negyedev, ny.honap1, ny.honap2, ny.honap3};
            for (int c = 0; c < AEV_OSZLOPOK; ++c) {
                const int h = honapok[c];
                if (h < 1 || h > 12) continue;
                t.GongyMinTBalap[h] += AEVcella(ny, c, 20);
                t.GongyMinSzocAlap[h] += AEVcella(ny, c, 32);
            }
        }
    }
    for (int m = 2; m <= 12; ++m) {
        if (m < kezdohonap) continue;
        t.GongyMinSzocAlap[m] = t.GongyMinSzocAlap[m - 1] + t.MinSzocAlap[m];
        t.GongyMinTBalap[m] = t.GongyMinTBalap[m - 1] + t.MinTBalap[m];
        if (m == k) {
            t.GongyMinTBalap[m] += AEVcella(ny, 3, 22);
            t.GongyMinSzocAlap[m] += AEVcella(ny, 3, 34);
        }
    }
    negyedevVeg(t.GongyMinTBalap);
    negyedevVeg(t.GongyMinSzocAlap);
}

int minimumAlapok(AEVevesTablaTipus& t, Integer ssz, Integer jvssz, int honapig, int aktho, int k,
                  const AEVtype& ny) {
    const std::string belep = JVrek.belep.raw();
    int kezdohonap = resz(belep, 0, 4) < EvSzam ? 1 : szamResz(belep, 5, 2);

    JOGVMUNKnyitas();
    ZarasVegen jvmZaras(JOGVMUNKfile);
    const std::vector<JVMtype> munkaadatok = JOGVMUNKfile.readAll<JVMtype>();
    const std::string y = szintKonyvtar(Szint::Y);
    for (int m = std::max(kezdohonap, 1); m <= std::min(honapig, 12); ++m) {
        RecordFile berj(sizeof(BJtype)), hmid(sizeof(HMItype));
        berj.assign(haviFajl(y, "BERJ", m));
        hmid.assign(haviFajl(y, "HMID", m));
        nyitasProtokoll(berj, IOHiba);
        ZarasVegen berjZaras(berj);
        nyitasProtokoll(hmid, IOHiba);
        ZarasVegen hmidZaras(hmid);
        const std::vector<BJtype> eredmenyek = berj.readAll<BJtype>();
        const std::vector<HMItype> munkaidok = hmid.readAll<HMItype>();
        for (const BJtype& r : eredmenyek) {
            if (r.ssz != ssz || r.jvssz != jvssz) continue;
            t.VanAdat[m] = true;
            auto w = std::find_if(munkaadatok.begin(), munkaadatok.end(), [&](const JVMtype& x) {
                return x.ssz == r.ssz && x.jvssz == r.jvssz && x.JVMssz == r.JVMssz;
            });
            if (w == munkaadatok.end()) continue;
            auto h = std::find_if(munkaidok.begin(), munkaidok.end(), [&](const HMItype& x) {
                return x.ssz == r.ssz && x.jvssz == r.jvssz && x.JVMssz == r.JVMssz &&
                       x.hanyadik == r.hanyadik;
            });
            // Without its working-time record a result has no day counts: no minimum.
            if (h == munkaidok.end()) continue;
            const Integer* sz = h->szamlalo;
            HaviMinimum e = haviMinimum(m, *w, sz[hmiSzamlalo::naptari], sz[hmiSzamlalo::kieso],
                                        sz[hmiSzamlalo::nemJogviszony], aktho);
            t.MinTBalap[m] += e.T;
            t.MinSzocAlap[m] += e.S;
        }
    }

    if (aktho > 0 && aktho <= 12) {
        const Integer* sz = HMIrek.szamlalo;
        HaviMinimum e = haviMinimum(aktho, JVMrek, sz[hmiSzamlalo::naptari], sz[hmiSzamlalo::kieso],
                                    sz[hmiSzamlalo::nemJogviszony], aktho);
        if (EgyeniVallalkozoVagyHeti36()) {
            t.MinTBalap[aktho] += e.T;
            t.MinSzocAlap[aktho] += e.S;
        }
        if (FejlesztoiKornyezet() && e.kilepesArany)
            ui().message("AEVevestablafeltoltes kilépés hónapjában\n" + std::to_string(e.napok) +
                         " " + TizedesSzoveg(e.napiAlap));
    }

    gongyMinimumok(t, kezdohonap, k, ny);
    return kezdohonap;
}

}  // namespace lbx::aev
