// Totals, period and summary of a computation's result record.
#include "payroll/engine/BJosszesito.h"

#include <cstdio>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Munkaadat.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"

namespace lbx {

BJfoOsszegek BJosszegek(const BJtype& bj) {
    BJfoOsszegek o;
    o.brutto = bj.brutto + bj.kifizj;
    o.levonas = bj.TBjarUj + bj.nyugdd + bj.egbiztd - bj.csalkedvjar_t + bj.MNYP + bj.szjam +
                bj.szjak - bj.szjakem - bj.szjakek + bj.MEPJD + bj.egyeble + bj.LevSzocho +
                bj.EKHOdolg;
    o.kifizetendo = bj.brutto + bj.kifizj - o.levonas + bj.nettohoz;
    return o;
}

std::vector<std::string> BJrekKiiras(BJtype& bj, int honap) {
    const std::string ho = ketJegy(honap);
    if (bj.ervkezd.get() == URES_DATUM) bj.ervkezd.set(EvSzam + "." + ho + ".01");
    if (bj.ervvege.get() == URES_DATUM)
        bj.ervvege.set(EvSzam + "." + ho + "." + ketJegy(HonapNapjai(evSzamErtek(), honap)));
    const BJfoOsszegek o = BJosszegek(bj);
    return {OsszegFormazElvalaszto(0, U'\'', o.brutto), OsszegFormazElvalaszto(0, U'\'', o.levonas),
            OsszegFormazElvalaszto(0, U'\'', o.kifizetendo)};
}

namespace {

const char* const RESZLET_OSSZEVONT = "Összevont jövedelmek";
const char* const RESZLET_EKHO = "EKHO";
const char* const RESZLET_SZOCHO = "Szociális hozzájárulási adó / KIVA";
const char* const RESZLET_JARULEKOK = "Járulékok";
const char* const RESZLET_SZJA = "SZJA";
const char* const RESZLET_BERENKIVULI = "Béren kívüli és egyes meghat. juttatások";
const char* const RESZLET_EGYEB = "Egyéb tételek";
const char* const RESZLET_SPECIALIS = "Speciális szociális hozzájárulási adó kedvezmények";
const char* const RESZLET_EFO = "EFO";

}  // namespace

std::vector<BJreszletSor> BJreszletek(const BJtype& b) {
    const bool efo = b.efjell != 0;
    auto n = TizedesSzoveg;
    std::vector<BJreszletSor> s = {
        {RESZLET_OSSZEVONT, "Bruttó jövedelem", n(b.brutto)},
        {RESZLET_OSSZEVONT, "Rendszeres jöv.", n(b.rendszjov)},
        {RESZLET_OSSZEVONT, "Ledolgozott alapján", n(b.ledolgoz)},
        {RESZLET_OSSZEVONT, "Napi távolléti díj", n(b.tavoldij)},
        {RESZLET_OSSZEVONT, "Betegszabadság", n(b.betegsz)},
        {RESZLET_OSSZEVONT, "Táppénz", n(b.tappenz)},
        {RESZLET_OSSZEVONT, "Egyéb TB kifiz.", n(b.csaltam)},
        {RESZLET_OSSZEVONT, "Apa kieg.szab.ra", n(b.ApaSzab)},
        {RESZLET_OSSZEVONT, "Ingatlan bérbeadás", n(b.ingatlan)},
        {RESZLET_OSSZEVONT, "Ingó bérbeadás", n(b.ingo)},
        {RESZLET_OSSZEVONT, "Felszolgálási díj", n(b.felszolg)},
        {RESZLET_OSSZEVONT, "Tanulószerződés", n(b.tanszerz)},
        {RESZLET_EKHO, "EKHO-s jövedelem", n(b.EKHOalap)},
        {RESZLET_EKHO, "EKHO dolgozói", n(b.EKHOdolg)},
        {RESZLET_EKHO, "EKHO munkáltatói", n(b.EKHOmunk)},
        {RESZLET_EKHO, "EKHO-s táv.díj", n(b.EKHOtavol)},
        {RESZLET_SZOCHO, "Szoc.adó alap", n(b.SzocAlap)},
        {RESZLET_SZOCHO, "Szociális h.adó", n(b.SzocAdo)},
        {RESZLET_SZOCHO, "Lev szocho alap", n(b.LevSzochoAlap)},
        {RESZLET_SZOCHO, "Levont szocho", n(b.LevSzocho)},
        {RESZLET_SZOCHO, "Kedvezmény kód", std::to_string(b.SzocKedvKod)},
        {RESZLET_SZOCHO, "Szocadó kedv alapja", n(b.SzocAlapKedv)},
        {RESZLET_SZOCHO, "Szocadó kedv.", n(b.SzocKedv)},
        {RESZLET_SZOCHO, "KIVA alap", n(b.KIVAa)},
        {RESZLET_SZOCHO, "KIVA kedvezmény", n(b.KIVAk)},
        {RESZLET_SZOCHO, "KIVA kedv.kód",
         b.KIVAkk == 0 ? std::string("Nincs") : std::to_string(b.KIVAkk + 4500)},
        {RESZLET_SZOCHO, "KIVA cafeteria", n(b.KIVAcB + b.KIVAcE)},
        {RESZLET_JARULEKOK, "Egyéni TBJ alap", n(b.TBalapUj)},
        {RESZLET_JARULEKOK, "TB alap kiegészítés", n(b.JarkiegA)},
        {RESZLET_JARULEKOK, "Egyéni TB jár.", n(b.TBjarUj)},
        {RESZLET_JARULEKOK, "TB jár. kieg.", n(b.JarKieg)},
        {RESZLET_JARULEKOK, "Dolg.egbizt.alap", n(b.aegbiztd)},
        {RESZLET_JARULEKOK, "Dolg.egbizt.jár.", n(b.egbiztd)},
        {RESZLET_JARULEKOK, "MPJ dolgozói", n(b.MEPJD)},
        {RESZLET_JARULEKOK, "Dolg.nyugd.alap", n(b.anyugdd)},
        {RESZLET_JARULEKOK, "Dolg.nyugd.jár.", n(b.nyugdd)},
        {RESZLET_JARULEKOK, "MNYP összege", n(b.MNYP)},
        {RESZLET_JARULEKOK, "EÜ szolg. dolgozói", n(b.euszolgd)},
        {RESZLET_JARULEKOK, "EÜ szolg. munk.fizet", n(b.euszolgm)},
        {RESZLET_SZJA, "4 gyerm.kedv.alap", n(b.anya4a)},
        {RESZLET_SZJA, "25 év alatti kedv.", n(b.SZJA25)},
        {RESZLET_SZJA, "30 év alatti anya", n(b.SZJA30a)},
        {RESZLET_SZJA, "Első házas kedv.", n(b.EHkedv)},
        {RESZLET_SZJA, "Személyi kedv alap", n(b.szemkedva)},
        {RESZLET_SZJA, "Beállított CSK alap", n(b.CSKbeirt)},
        {RESZLET_SZJA, "Érdekképv. tagdíj", n(b.erdekkep)},
        {RESZLET_SZJA, "Csal.kedv. SZJA alap", n(b.csalkedv)},
        {RESZLET_SZJA, "Csal.jár.kedv.alap", n(b.csalkedvjar_a)},
        {RESZLET_SZJA, "Csal.jár.kedv.elvi", n(b.csalkedvjar_o)},
        {RESZLET_SZJA, "Csal.jár.kedv.tény", n(b.csalkedvjar_t)},
        {RESZLET_SZJA, "Csal.jár.kedv.TBJ", n(b.cskj_TBJ)},
        {RESZLET_SZJA, "Csal.jár.kedv.TEGB", n(b.cskj_tegb)},
        {RESZLET_SZJA, "Csal.jár.kedv.PEGB", n(b.cskj_pegb)},
        {RESZLET_SZJA, "Csal.jár.kedv.NYJ", n(b.cskj_nyj)},
        {RESZLET_SZJA, "Összevont adóalap", n(b.adoalap)},
        {RESZLET_SZJA, "Összevont SZJA k.", n(b.szjakem)},
        {RESZLET_SZJA, "Összevont SZJA", n(b.szjam)},
        {RESZLET_SZJA, "Eredeti adóalap", n(b.eredeti_adoalap)},
        {RESZLET_SZJA, "Különadózó jöv.", efo ? std::string("0") : n(b.kifizj)},
        {RESZLET_SZJA, "Különadózó alap", n(b.kulonal)},
        {RESZLET_SZJA, "Különadózó SZJA", n(b.szjak)},
        {RESZLET_SZJA, "Különad. SZJA kedv", n(b.szjakek)},
        {RESZLET_SZJA, "25 év alatti betárolt", n(b.SZJAKt25)},
        {RESZLET_SZJA, "30 év alatti betárolt", n(b.SZJAKt30)},
        {RESZLET_SZJA, "Szem.kedv.betárolt", n(b.SZJAKtSZEM)},
        {RESZLET_SZJA, "EH kedv. betárolt", n(b.SZJAKtEH)},
        {RESZLET_BERENKIVULI, "Béren kívüli jut.alap", n(Kerekit(2, b.BerenKivAlap))},
        {RESZLET_BERENKIVULI, "Béren kívüli SZJA", n(b.BerenKivSZJA)},
        {RESZLET_BERENKIVULI, "Béren kív. szocho", n(b.BerenKivSzocho)},
        {RESZLET_BERENKIVULI, "Egyes meghat. alap", n(Kerekit(2, 1.18 * b.EgyesMeghatAlap))},
        {RESZLET_BERENKIVULI, "Egyes meghat SZJA", n(b.EgyesMeghatSZJA)},
        {RESZLET_BERENKIVULI, "Egyes meghat szho", n(b.EgyesMeghatSzocho)},
        {RESZLET_EGYEB, "Egyéb levonás", n(b.egyeble)},
        {RESZLET_EGYEB, "Nettóhoz adandók", n(b.nettohoz)},
        {RESZLET_EGYEB, "Nettóból vonandók", n(b.nettobol)},
        {RESZLET_SPECIALIS, "Szocadó alap kedv.", n(b.COVSzocKedvAlap)},
        {RESZLET_SPECIALIS, "Szocadó kedv.", n(b.COVSzocKedv)},
        {RESZLET_SPECIALIS, "TBJ kedv.", n(b.COVTBJkedv)},
        {RESZLET_SPECIALIS, "Cafeteria kedv. szoc.", n(b.COVcafetKedvSzocho)},
        {RESZLET_SPECIALIS, "Cafeteria kedv SZJA", n(b.COVcafetKedvSZJA)},
        {RESZLET_SPECIALIS, "TBJ alap kedv.", n(b.COVTBJalapKedv)},
        {RESZLET_SPECIALIS, "Dolg.egb.alap kedv", n(b.COVDegbAlapKedv)},
        {RESZLET_SPECIALIS, "Term.beni kedv.", n(b.COVDEGBtKedv)},
        {RESZLET_SPECIALIS, "Pénzbeli kedv.", n(b.COVDEGBpKedv)},
        {RESZLET_SPECIALIS, "Dolg.nyb.alap kedv", n(b.COVDnyAlapKedv)},
        {RESZLET_SPECIALIS, "Dolg.nybj.kedv.", n(b.COVDnyKedv)},
        {RESZLET_SPECIALIS, "Dolg.MEPJ.kedv.", n(b.COVMPJkedv)},
        {RESZLET_EGYEB, "M.idő mód", listaElem(bermodLista, b.szam_mod)},
        {RESZLET_EGYEB, "Rögzítés módja", b.modszer != 0 ? "Egyedi" : "Normál"},
        {RESZLET_EGYEB, "Verzió", b.PRver.get()},
        {RESZLET_EGYEB, "Rögz. ideje", b.rogzido.get()},
        {RESZLET_EGYEB, "Rögz. neve", b.rogznev.get()},
        {RESZLET_EGYEB, "Rögz. kódja", std::to_string(b.rogzito)},
        {RESZLET_EFO, "Jellege", efo ? listaElem(efjellLista, b.efjell) : ""},
        {RESZLET_EFO, "Kezdete - vége",
         efo ? b.efkezd.get() + "-" + b.efvege.get() : std::string()},
        {RESZLET_EFO, "Óraszám", n(b.EFOora)},
        {RESZLET_EFO, "Közteher", n(b.kozteher)},
        {RESZLET_EFO, "Napidíj", n(b.EFOnapidij)},
        {RESZLET_EFO, "Kifizetett jöv.", efo ? n(b.kifizj) : std::string("0")},
        {RESZLET_EFO, "Éjsz. pótlék", n(b.EFOejsz)},
        {RESZLET_EFO, "Túlmunka pótlék", n(b.EFOtulm)},
        {RESZLET_EFO, "Vasárnapi pótlék", n(b.EFOvas)},
        {RESZLET_EFO, "Fizetett ün.pótl.", n(b.EFOfizun)},
        {RESZLET_EFO, "Délutános pótlék", n(b.EFOdu)},
        {RESZLET_EFO, "Egyéb pótl. 2.", n(b.EFOpotl2)},
        {RESZLET_EFO, "Egyéb pótl. 3.", n(b.EFOpotl3)},
        {RESZLET_EFO, "Egyéb pótl. 4.", n(b.EFOpotl4)},
        {RESZLET_EFO, "Egyéb pótl. 5.", n(b.EFOpotl5)},
        {RESZLET_EFO, "Egyéb pótl. 6.", n(b.EFOpotl6)},
        {RESZLET_EFO, "Mentesített összeg", n(b.EFOment)},
    };
    return s;
}

}  // namespace lbx
