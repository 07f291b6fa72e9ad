// Day counters of a working-time month and the hours it loses to absences.
#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/records/Munkaadat.h"

namespace lbx {

namespace sz = hmiSzamlalo;

namespace {

// The counter of kinds 1-9 (index 3 is reserved).
int kodSzamlalo(Integer kod) { return kod <= 2 ? kod : kod + 1; }

}  // namespace

void HMInapokSzamlalasa(HMItype& rek) {
    for (Integer& n : rek.szamlalo) n = 0;
    for (const HMInap& c : rek.nap) {
        if (c.nap == 0) continue;
        ++rek.szamlalo[sz::naptari];
        if (c.kod >= 1 && c.kod <= 9) {
            ++rek.szamlalo[kodSzamlalo(c.kod)];
        } else if (c.kod == 10) {
            ++rek.szamlalo[sz::kieso];
            ++rek.szamlalo[sz::nemJogviszony];
        } else if (c.kod == 32) {
            ++rek.szamlalo[sz::apaSzab];
        } else if (c.kod > 10) {
            ++rek.szamlalo[sz::egyeb];
        }
    }
    rek.szamlalo[sz::kieso] +=
        rek.szamlalo[sz::fnSzabadsag] + rek.szamlalo[sz::tappenz] + rek.szamlalo[sz::egyeb];
}

void HMInapokSzamlalasa() { HMInapokSzamlalasa(HMIrek); }

Double KiesoMunkaorak(int honap, bool fizetettUnneppel) {
    const HMItype tarolt = HMIrek;
    HaviAlapNaptarBetoltes(honap);
    Double orak = 0;
    for (int i = 0; i < 42; ++i) {
        Integer alap = HMIrek.nap[i].kod;
        Integer kod = tarolt.nap[i].kod;
        bool munkanap = alap == 1 || (fizetettUnneppel && alap == 8);
        if (munkanap && (kod == 5 || kod == 7 || kod >= 10)) orak += JVMrek.NapiOra;
    }
    HMIrek = tarolt;
    return orak;
}

}  // namespace lbx
