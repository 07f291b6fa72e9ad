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

std::string lebegoSzoveg(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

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

const char* const OSSZEVONT = "Összevont jövedelmek";
const char* const EKHO = "EKHO";
const char* const SZOCHO = "Szociális hozzájárulási adó / KIVA";
const char* const JARULEKOK = "Járulékok";
const char* const SZJA = "SZJA";
const char* const BERENKIVULI = "Béren kívüli és egyes meghat. juttatások";
const char* const EGYEB = "Egyéb tételek";
const char* const SPECIALIS = "Speciális szociális hozzájárulási adó kedvezmények";
const char* const EFO = "EFO";

}  // namespace

std::vector<BJreszletSor> BJreszletek(const BJtype& b) {
    const bool efo = b.efjell != 0;
    auto n = lebegoSzoveg;
    std::vector<BJreszletSor> s = {
        {OSSZEVONT, "Bruttó jövedelem", n(b.brutto)},
        {OSSZEVONT, "Rendszeres jöv.", n(b.rendszjov)},
        {OSSZEVONT, "Ledolgozott alapján", n(b.ledolgoz)},
        {OSSZEVONT, "Napi távolléti díj", n(b.tavoldij)},
        {OSSZEVONT, "Betegszabadság", n(b.betegsz)},
        {OSSZEVONT, "Táppénz", n(b.tappenz)},
        {OSSZEVONT, "Egyéb TB kifiz.", n(b.csaltam)},
        {OSSZEVONT, "Apa kieg.szab.ra", n(b.ApaSzab)},
        {OSSZEVONT, "Ingatlan bérbeadás", n(b.ingatlan)},
        {OSSZEVONT, "Ingó bérbeadás", n(b.ingo)},
        {OSSZEVONT, "Felszolgálási díj", n(b.felszolg)},
        {OSSZEVONT, "Tanulószerződés", n(b.tanszerz)},
        {EKHO, "EKHO-s jövedelem", n(b.EKHOalap)},
        {EKHO, "EKHO dolgozói", n(b.EKHOdolg)},
        {EKHO, "EKHO munkáltatói", n(b.EKHOmunk)},
        {EKHO, "EKHO-s táv.díj", n(b.EKHOtavol)},
        {SZOCHO, "Szoc.adó alap", n(b.SzocAlap)},
        {SZOCHO, "Szociális h.adó", n(b.SzocAdo)},
        {SZOCHO, "Lev szocho alap", n(b.LevSzochoAlap)},
        {SZOCHO, "Levont szocho", n(b.LevSzocho)},
        {SZOCHO, "Kedvezmény kód", std::to_string(b.SzocKedvKod)},
        {SZOCHO, "Szocadó kedv alapja", n(b.SzocAlapKedv)},
        {SZOCHO, "Szocadó kedv.", n(b.SzocKedv)},
        {SZOCHO, "KIVA alap", n(b.KIVAa)},
        {SZOCHO, "KIVA kedvezmény", n(b.KIVAk)},
        {SZOCHO, "KIVA kedv.kód",
         b.KIVAkk == 0 ? std::string("Nincs") : std::to_string(b.KIVAkk + 4500)},
        {SZOCHO, "KIVA cafeteria", n(b.KIVAcB + b.KIVAcE)},
        {JARULEKOK, "Egyéni TBJ alap", n(b.TBalapUj)},
        {JARULEKOK, "TB alap kiegészítés", n(b.JarkiegA)},
        {JARULEKOK, "Egyéni TB jár.", n(b.TBjarUj)},
        {JARULEKOK, "TB jár. kieg.", n(b.JarKieg)},
        {JARULEKOK, "Dolg.egbizt.alap", n(b.aegbiztd)},
        {JARULEKOK, "Dolg.egbizt.jár.", n(b.egbiztd)},
        {JARULEKOK, "MPJ dolgozói", n(b.MEPJD)},
        {JARULEKOK, "Dolg.nyugd.alap", n(b.anyugdd)},
        {JARULEKOK, "Dolg.nyugd.jár.", n(b.nyugdd)},
        {JARULEKOK, "MNYP összege", n(b.MNYP)},
        {JARULEKOK, "EÜ szolg. dolgozói", n(b.euszolgd)},
        {JARULEKOK, "EÜ szolg. munk.fizet", n(b.euszolgm)},
        {SZJA, "4 gyerm.kedv.alap", n(b.anya4a)},
        {SZJA, "25 év alatti kedv.", n(b.SZJA25)},
        {SZJA, "30 év alatti anya", n(b.SZJA30a)},
        {SZJA, "Első házas kedv.", n(b.EHkedv)},
        {SZJA, "Személyi kedv alap", n(b.szemkedva)},
        {SZJA, "Beállított CSK alap", n(b.CSKbeirt)},
        {SZJA, "Érdekképv. tagdíj", n(b.erdekkep)},
        {SZJA, "Csal.kedv. SZJA alap", n(b.csalkedv)},
        {SZJA, "Csal.jár.kedv.alap", n(b.csalkedvjar_a)},
        {SZJA, "Csal.jár.kedv.elvi", n(b.csalkedvjar_o)},
        {SZJA, "Csal.jár.kedv.tény", n(b.csalkedvjar_t)},
        {SZJA, "Csal.jár.kedv.TBJ", n(b.cskj_TBJ)},
        {SZJA, "Csal.jár.kedv.TEGB", n(b.cskj_tegb)},
        {SZJA, "Csal.jár.kedv.PEGB", n(b.cskj_pegb)},
        {SZJA, "Csal.jár.kedv.NYJ", n(b.cskj_nyj)},
        {SZJA, "Összevont adóalap", n(b.adoalap)},
        {SZJA, "Összevont SZJA k.", n(b.szjakem)},
        {SZJA, "Összevont SZJA", n(b.szjam)},
        {SZJA, "Eredeti adóalap", n(b.eredeti_adoalap)},
        {SZJA, "Különadózó jöv.", efo ? std::string("0") : n(b.kifizj)},
        {SZJA, "Különadózó alap", n(b.kulonal)},
        {SZJA, "Különadózó SZJA", n(b.szjak)},
        {SZJA, "Különad. SZJA kedv", n(b.szjakek)},
        {SZJA, "25 év alatti betárolt", n(b.SZJAKt25)},
        {SZJA, "30 év alatti betárolt", n(b.SZJAKt30)},
        {SZJA, "Szem.kedv.betárolt", n(b.SZJAKtSZEM)},
        {SZJA, "EH kedv. betárolt", n(b.SZJAKtEH)},
        {BERENKIVULI, "Béren kívüli jut.alap", n(Kerekit(2, b.BerenKivAlap))},
        {BERENKIVULI, "Béren kívüli SZJA", n(b.BerenKivSZJA)},
        {BERENKIVULI, "Béren kív. szocho", n(b.BerenKivSzocho)},
        {BERENKIVULI, "Egyes meghat. alap", n(Kerekit(2, 1.18 * b.EgyesMeghatAlap))},
        {BERENKIVULI, "Egyes meghat SZJA", n(b.EgyesMeghatSZJA)},
        {BERENKIVULI, "Egyes meghat szho", n(b.EgyesMeghatSzocho)},
        {EGYEB, "Egyéb levonás", n(b.egyeble)},
        {EGYEB, "Nettóhoz adandók", n(b.nettohoz)},
        {EGYEB, "Nettóból vonandók", n(b.nettobol)},
        {SPECIALIS, "Szocadó alap kedv.", n(b.COVSzocKedvAlap)},
        {SPECIALIS, "Szocadó kedv.", n(b.COVSzocKedv)},
        {SPECIALIS, "TBJ kedv.", n(b.COVTBJkedv)},
        {SPECIALIS, "Cafeteria kedv. szoc.", n(b.COVcafetKedvSzocho)},
        {SPECIALIS, "Cafeteria kedv SZJA", n(b.COVcafetKedvSZJA)},
        {SPECIALIS, "TBJ alap kedv.", n(b.COVTBJalapKedv)},
        {SPECIALIS, "Dolg.egb.alap kedv", n(b.COVDegbAlapKedv)},
        {SPECIALIS, "Term.beni kedv.", n(b.COVDEGBtKedv)},
        {SPECIALIS, "Pénzbeli kedv.", n(b.COVDEGBpKedv)},
        {SPECIALIS, "Dolg.nyb.alap kedv", n(b.COVDnyAlapKedv)},
        {SPECIALIS, "Dolg.nybj.kedv.", n(b.COVDnyKedv)},
        {SPECIALIS, "Dolg.MEPJ.kedv.", n(b.COVMPJkedv)},
        {EGYEB, "M.idő mód", listaElem(bermodLista, b.szam_mod)},
        {EGYEB, "Rögzítés módja", b.modszer != 0 ? "Egyedi" : "Normál"},
        {EGYEB, "Verzió", b.PRver.get()},
        {EGYEB, "Rögz. ideje", b.rogzido.get()},
        {EGYEB, "Rögz. neve", b.rogznev.get()},
        {EGYEB, "Rögz. kódja", std::to_string(b.rogzito)},
        {EFO, "Jellege", efo ? listaElem(efjellLista, b.efjell) : ""},
        {EFO, "Kezdete - vége", efo ? b.efkezd.get() + "-" + b.efvege.get() : std::string()},
        {EFO, "Óraszám", n(b.EFOora)},
        {EFO, "Közteher", n(b.kozteher)},
        {EFO, "Napidíj", n(b.EFOnapidij)},
        {EFO, "Kifizetett jöv.", efo ? n(b.kifizj) : std::string("0")},
        {EFO, "Éjsz. pótlék", n(b.EFOejsz)},
        {EFO, "Túlmunka pótlék", n(b.EFOtulm)},
        {EFO, "Vasárnapi pótlék", n(b.EFOvas)},
        {EFO, "Fizetett ün.pótl.", n(b.EFOfizun)},
        {EFO, "Délutános pótlék", n(b.EFOdu)},
        {EFO, "Egyéb pótl. 2.", n(b.EFOpotl2)},
        {EFO, "Egyéb pótl. 3.", n(b.EFOpotl3)},
        {EFO, "Egyéb pótl. 4.", n(b.EFOpotl4)},
        {EFO, "Egyéb pótl. 5.", n(b.EFOpotl5)},
        {EFO, "Egyéb pótl. 6.", n(b.EFOpotl6)},
        {EFO, "Mentesített összeg", n(b.EFOment)},
    };
    return s;
}

}  // namespace lbx
