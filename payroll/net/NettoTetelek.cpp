// Items added to net pay with their tax-free cost, and items deducted from
// net pay.
#include "core/gates/Kapuk.h"
#include "core/legal/EvesOsszegek.h"
#include "core/text/SzamValasz.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/net/NettoLepesek.h"
#include "payroll/net/NettoSegito.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Developer environment: the membership-fee rows with the result's fields.
void tagdijNyomkovetes(const SzamfejtesAllapot& a, const JRtype& jr, const char* hol) {
    if (!FejlesztoiKornyezet() || !kodos(jr, {"9301"})) return;
    ui().message(std::string(hol) + kodSzoveg(jr) + " alap=" + TizedesSzoveg(jr.sz_alap) +
                 " érték=" + TizedesSzoveg(jr.sz_ert) +
                 " LevSzocho=" + TizedesSzoveg(a.BJ.LevSzocho) + " LevSzochoAlap=" +
                 TizedesSzoveg(a.BJ.LevSzochoAlap) + " egyeble=" + TizedesSzoveg(a.BJ.egyeble));
}

// The cost part of an addition to net pay.
void nettohozKoltseg(SzamfejtesAllapot& a, JRtype& jr) {
    const std::string megnevezes = kodSzoveg(jr) + " jogcím, " + nevSzoveg(jr);
    if (kodos(jr, {"1707"}) && jr.sz_ert != 0 && jr.SZJAalp == 0) {
        const double korlat = Kerekit(0, Minimalber(a.urlap.honap) * 0.1);
        jr.ktsg_ft = jr.sz_ert >= korlat ? korlat : jr.sz_ert;
    }
    if (jr.ktsg_ft == 0 && jr.ktsg_sz != 0)
        jr.ktsg_ft = parosKerekites(jr.ktsg_sz * jr.sz_ert / 100);
    if ((jr.ktsgtip == 2 || jr.ktsgtip == 3 || jr.ktsgtip == 5) && jr.ktsg_ft == 0 &&
        jr.sz_ert != 0)
        if (auto v = szamValasz("Tételes költség bekérés", megnevezes, ""))
            jr.ktsg_ft = netto::valaszErtek(*v);
    if (!kodos(jr, {"1704", "153"}) && (jr.ktsgtip == 0 || jr.ktsgtip == 3) && jr.sz_ert != 0 &&
        jr.ktsg_ft == 0 && jr.SZJAalp == 0 &&
        ui().ask("\"" + kodSzoveg(jr) +
                 "\" jogcím\nNincs megadva elszámolható Ft költség, de az SZJA alaphoz 0% adódik "
                 "a beállítás. Beállíthatom az egész összeget költségként?"))
        jr.ktsg_ft = jr.sz_ert;
}

}  // namespace

void NettohozAdandok(SzamfejtesAllapot& a) {
    const int honap = a.urlap.honap;
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        a.futas.sor = static_cast<int>(i);
        const MunkaSor& s = a.sorok[i];
        if (!s.jelolt || s.jr.sz_ert != 0 || s.jr.mibol != 1 || !s.jr.noveli ||
            kodos(s.jr, {"81", "82", "85"}))
            continue;
        JRtype jr = s.jr;
        jr.szorzo = netto::tetelSzorzo(a, jr);
        jr.sz_alap = JogcimAlapSzamitas(a, jr, honap);
        if (jr.szamol == 8) {
            jr.sz_ert = jr.szorzo * jr.erteke;
        } else if (jr.szamol == 24) {
            jr.sz_alap = JogcimAlapSzamitas(a, jr, honap);
            if (jr.ktsgtip == 3 && jr.ktsg_ft == 0)
                if (auto v = szamValasz(kodSzoveg(jr) + " jogcím", "Kérem a költséget [Ft]", "0"))
                    jr.ktsg_ft = Kerekit(0, netto::valaszErtek(*v));
            jr.szorzo = a.HMI.szamlalo[hmiSzamlalo::ledolgozott];
            jr.sz_ert = jr.sz_alap * jr.szorzo;
        } else {
            jr.sz_ert = jr.erteke * jr.sz_alap;
        }
        if (jr.egyseg == 1) jr.sz_ert /= 100;
        jr.sz_ert = Kerekit(0, jr.sz_ert);
        if (jr.sz_ert == 0) {
            if (auto v =
                    szamValasz("Érték bekérés", kodSzoveg(jr) + " jogcím, " + nevSzoveg(jr), ""))
                jr.sz_ert = netto::valaszErtek(*v);
            jr.sz_ert = Kerekit(0, jr.sz_ert);
        }
        nettohozKoltseg(a, jr);
        a.BJ.nettohoz += jr.sz_ert;
        a.sorok[i].jr = jr;
    }
}

void NettobolVonandok(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        a.futas.sor = static_cast<int>(i);
        const MunkaSor& s = a.sorok[i];
        tagdijNyomkovetes(a, s.jr, "Nettóból vonandók elején: ");
        if (!s.jelolt || s.jr.sz_ert != 0 || s.jr.mibol != 1 || s.jr.noveli) continue;
        JRtype jr = s.jr;
        tagdijNyomkovetes(a, jr, "Nettóból vonandók BENT: ");
        if (kodos(jr, {"9002"}) && jr.szamol == 8 && jr.egyseg != 1 && jr.erteke == 0) {
            const double kifizetendo =
                Kerekit(0, bj.nettohoz + bj.brutto + bj.kifizj -
                               (bj.TBjarUj + bj.nyugdd + bj.egbiztd - bj.csalkedvjar_t + bj.MNYP +
                                bj.szjam + bj.szjak - bj.szjakem - bj.szjakek + bj.MEPJD +
                                bj.egyeble + bj.LevSzocho));
            if (auto v = szamValasz("Kifizetendő", "Érték", TizedesSzoveg(kifizetendo))) {
                jr.erteke = jr.sz_alap = netto::valaszErtek(*v);
                jr.szorzo = 1;
            }
        } else {
            jr.sz_alap = JogcimAlapSzamitas(a, jr, a.urlap.honap);
        }
        if (jr.szamol == 8) {
            jr.szorzo = 1;
            jr.sz_ert = jr.erteke;
        } else {
            jr.sz_ert = jr.erteke * jr.sz_alap;
        }
        if (jr.egyseg == 1) jr.sz_ert /= 100;
        const double maradek = MaradekNetto(bj);
        if (jr.sz_ert > maradek && kodos(jr, {"900129"}) &&
            ui().ask("Több lenne a visszavonandó heti bérelőleg (" + netto::ftSzoveg(jr.sz_ert) +
                     " Ft), mint a nettó jövedelem (" + netto::ftSzoveg(maradek) +
                     " Ft). Korrigálhatom az összeget?")) {
            ui().message(
                "Ne felejtse majd el a különbözetet a későbbiekben korrigálni, mivel azt a "
                "rendszer önműködően nem teszi meg. A rendezendő összeg: " +
                netto::ftSzoveg(jr.sz_ert - maradek) + " Ft.");
            jr.sz_ert = maradek;
        }
        jr.sz_ert = Kerekit(0, jr.sz_ert);
        a.sorok[i].jr = jr;
        if (!jr.foglalk) bj.egyeble += jr.sz_ert;
        tagdijNyomkovetes(a, jr, "Nettóból vonandók után: ");
    }
}

}  // namespace lbx
