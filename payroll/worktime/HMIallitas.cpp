// Changing the days of the monthly working time: one day by a click, a range
// of days through the from-to dialog, and the base calendar.
#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/lists/NapParbeszed.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "platform/InstallSettings.h"
#include "platform/Ui.h"

namespace lbx {

bool HMInemJogviszonyAllithato() {
    const int kezelo =
        installSettings().getInt(setting::NemJogviszonyNapKezelo, NEM_JOGVISZONY_NAP_KEZELO);
    return kezelo > 0 && KezeloKod == kezelo;
}

const char* HMIspeciSzoveg(int index) {
    if (index < 0 || index >= SPECI_ELEMEK) return "";
    switch (index + ELSO_SPECIALIS_NAPTIPUS) {
        case 13:
            return "Csecsemőgondozási díj";
        case 17:
            return "Munkavégzési kötelezettség alóli mentesség";
        case NAPKOD_SORKATONAI:
            return "NEM VÁLASZTHATÓ - sorkatonai szolg.";
        case 19:
            return "Katonai szolgálatot teljesítő tartalékos katona";
        case 20:
            return "Fiz.nélküli szab. gyermekápolás, gondozás";
        default:
            return napTipusNevek[static_cast<std::size_t>(index + ELSO_SPECIALIS_NAPTIPUS)];
    }
}

bool HMIspeciValaszthato(int index) {
    return index >= 0 && index < SPECI_ELEMEK &&
           index + ELSO_SPECIALIS_NAPTIPUS != NAPKOD_SORKATONAI;
}

bool HMIkiesoToligEngedelyezett(const HMIallapot& a) {
    return a.valasztas == HMI_SPECI && HMIspeciValaszthato(a.speciIndex);
}

void HMIallitas(HMIallapot& a, int gomb) {
    if (gomb < 1 || gomb > 42) return;
    HMInap& c = HMIrek.nap[gomb - 1];
    if (c.kod == 0) return;  // a cell outside the month has no button to press
    if (c.kod == NAPKOD_NEM_JOGVISZONY && !HMInemJogviszonyAllithato()) {
        ui().message(HMI_NEM_ALKALMAZOTT);
        return;
    }
    if (a.valasztas == HMI_LEPTETETT) {
        c.kod = c.kod + 1 > NAP_MUNKASZUNETI ? NAP_LEDOLGOZOTT : c.kod + 1;
    } else if (a.valasztas == HMI_SPECI) {
        if (a.speciIndex < 0 || a.speciIndex >= SPECI_ELEMEK) {
            ui().message(HMI_VALASSZON_KODOT);
            return;
        }
        if (!HMIspeciValaszthato(a.speciIndex)) {
            ui().message(HMI_NEM_VALASZTHATO_KOD);
            return;
        }
        c.kod = a.speciIndex + ELSO_SPECIALIS_NAPTIPUS;
    } else if (a.valasztas >= NAP_LEDOLGOZOTT && a.valasztas <= NAP_MUNKASZUNETI) {
        c.kod = a.valasztas;
    }
    HMIrek.ora[gomb - 1].ora = c.kod == NAP_LEDOLGOZOTT ? JVMrek.NapiOra : 0.0;
    HMInapokSzamlalasa();
    a.statusz = HMI_NINCS_MENTVE;
}

void HMItolIg(HMIallapot& a, HMItartomany fajta, const std::string& tol, const std::string& ig) {
    if (!TPhibak(tol, ig).empty()) return;
    if (fajta == HMItartomany::kieso && !HMIkiesoToligEngedelyezett(a)) return;
    const int elso = NapBeolvas(tol), utolso = NapBeolvas(ig);
    const Integer kiesoKod = a.speciIndex + ELSO_SPECIALIS_NAPTIPUS;
    for (int k = 0; k < 42; ++k) {
        HMInap& c = HMIrek.nap[k];
        if (c.nap < elso || c.nap > utolso) continue;
        switch (fajta) {
            case HMItartomany::kieso:
                // The father's extra leave falls on Monday to Friday only.
                if (kiesoKod == NAPKOD_APA_SZAB && k % 7 >= 5) continue;
                c.kod = kiesoKod;
                break;
            case HMItartomany::tappenz:
                c.kod = NAPKOD_TAPPENZ;
                break;
            case HMItartomany::betegszab:
                if (c.kod == NAP_LEDOLGOZOTT) c.kod = NAPKOD_BETEGSZAB;
                break;
        }
    }
    HMInapokSzamlalasa();
    a.statusz = HMI_NINCS_MENTVE;
}

void HMIalapraGomb(HMIallapot& a) {
    if (!ui().ask(HMI_ALAPRA_KERDES)) return;
    HMIalapraAll(a.honap);
    HMInapokSzamlalasa();
    a.statusz = HMI_NINCS_MENTVE;
}

}  // namespace lbx
