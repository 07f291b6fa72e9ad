// The lines of the work list: fixed-width columns of code, name, base,
// multiplier, value, cost and consolidated tax base, and the check marks.
#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogcimek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "payroll/worklist/Munkalista.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool munkalistaKedvezmenyHonapban(Byte kedv, const Datum& kezd, const Datum& vege,
                                  const std::string& ym) {
    return kedv == 1 && evHonap(kezd.raw()) <= ym && ym <= evHonap(vege.raw());
}

// The mothers' exemption of the employee in the month: 4, 3 or 0.
int munkalistaAnyak(Integer ssz, int honap) {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"}), false);
    for (const SZABtype& s :
         protokollRekordok<SZABtype>(pathJoin({masolatEvKonyvtar(EvSzam), "CSALSZAB.DTA"}), IOHiba))
        if (s.ssz == ssz) return AnyakKedvezmenye(s, evSzamErtek(), honap);
    return 0;
}

// The cost column and the consolidated tax base of an adding row.
void munkalistaAdoalapOszlopok(const JRtype& jr, const MunkalistaJelzok& j, std::string& koltseg,
                               std::string& adoalap) {
    const std::string kod = jr.kod.raw();
    const bool anya4 = j.anya4 && Anya4KedvezmenyJogcim(kod);
    if (kodKezdete(kod, {"1182"}) && !(j.jelleg == 60 && jr.SZJAalp != 100)) {
        if (jr.sz_ert <= j.minimalber) return;
        if (anya4) {
            koltseg = j.anya3 ? "  Anya 3 " : "  Anya 4 ";
            adoalap = "gyerm. kedv.";
        } else {
            adoalap = OsszegFormaz(12, 0, jr.sz_ert - j.minimalber);
        }
    } else if (anya4) {
        koltseg = j.anya3 ? "  Anya 3 " : "  Anya 4 ";
        adoalap = "gyerm. kedv.";
    } else if (j.szja25 && SZJA25KedvezmenyJogcim(kod)) {
        koltseg = "   25 év ";
        adoalap = "alatti kedv.";
    } else if (j.szja30 && SZJA30KedvezmenyJogcim(kod)) {
        koltseg = "   30 év ";
        adoalap = "alatti kedv.";
    } else {
        adoalap = OsszegFormaz(12, 0, (jr.sz_ert - jr.ktsg_ft) * jr.SZJAalp / 100);
    }
}

void munkalistaSorEllenorzes(SzamfejtesAllapot& a, JRtype& jr, double minimalber) {
    const std::string kod = jr.kod.raw();
    if (a.JV.EKHOs != 1 && kodKezdete(kod, {"114"})) ui().message(EKHO_UZENET);
    if (!jr.noveli || !kodKezdete(kod, {"1182"})) return;
    if (a.JV.jelleg == 59 && jr.EGBalap != 0) {
        jr.EGBalap = 0;
        ui().message(HALLGATO_TB_UZENET);
    }
    if (a.JV.jelleg == 60 && jr.SZJAalp == 0 && jr.sz_ert > minimalber)
        ui().message(HALLGATO_SZJA_UZENET);
}

}  // namespace

MunkalistaSor JRMlistaSor(const JRtype& jr, const MunkalistaJelzok& j, bool ujra) {
    std::string koltseg(9, ' ');
    std::string adoalap(12, ' ');
    if (jr.noveli) {
        if (jr.ktsgtip != 0) koltseg = OsszegFormaz(9, 0, jr.ktsg_ft);
        munkalistaAdoalapOszlopok(jr, j, koltseg, adoalap);
    }
    const std::string ertek = jr.sz_ert == 0 ? OsszegFormaz(12, 2, jr.erteke) + " " +
                                                   JobbraTolt(jr.egyseg == 1 ? "%" : "Ft", 2)
                                             : OsszegFormaz(12, 2, jr.sz_ert) + " Ft";
    MunkalistaSor s;
    s.szoveg = JobbraTolt(jr.kod.get(), 8) + " " + BalLevagJobbraTolt(jr.nev.get(), 40) + " " +
               OsszegFormaz(12, 2, jr.sz_alap) + " " +
               (jr.szorzo == 1 ? std::string(7, ' ') : OsszegFormaz(7, 2, jr.szorzo)) + " " +
               ertek + " " + koltseg + adoalap;
    const std::string kod = jr.kod.raw();
    s.jelolt = ujra || jr.sz_ert != 0 || kodKezdete(kod, {"4301", "4302"});
    if (kodKezdete(kod, {"2011"})) s.jelolt = false;
    return s;
}

MunkalistaJelzok munkalistaJelzok(const SzamfejtesAllapot& a, bool anya4) {
    const std::string ym = EvSzam + "." + ketJegy(a.urlap.honap);
    MunkalistaJelzok j;
    j.jelleg = a.JV.jelleg;
    j.anya4 = anya4;
    j.szja25 = munkalistaKedvezmenyHonapban(a.JV.SZJA25kedv, a.JV.SZJA25kezd, a.JV.SZJA25vege, ym);
    j.szja30 = munkalistaKedvezmenyHonapban(a.JV.SZJA30kedv, a.JV.SZJA30kezd, a.JV.SZJA30vege, ym);
    j.minimalber = Minimalber(a.urlap.honap);
    return j;
}

void JRMlistaBetoltes(SzamfejtesAllapot& a, bool ujra) {
    const int anyak = munkalistaAnyak(a.DR.ssz, a.urlap.honap);
    MunkalistaJelzok j = munkalistaJelzok(a, anyak != 0);
    j.anya3 = anyak == 3;
    a.listaSorok.clear();
    a.listaSorok.reserve(a.sorok.size());
    for (MunkaSor& s : a.sorok) {
        munkalistaSorEllenorzes(a, s.jr, j.minimalber);
        MunkalistaSor l = JRMlistaSor(s.jr, j, ujra);
        a.listaSorok.push_back(std::move(l.szoveg));
        s.jelolt = l.jelolt;
    }
}

}  // namespace lbx
