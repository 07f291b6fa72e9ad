// Storing the monthly working time with the checks of annual leave and sick
// leave, and deleting it into the month's log.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/EvZar.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/people/Szabadsag.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "payroll/storing/Rogzites.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "platform/InstallSettings.h"
#include "platform/Ui.h"
#include "core/records/RekordSegito.h"

namespace lbx {

namespace hmiSz = hmiSzamlalo;

namespace {

inline constexpr int HMI_BETEGSZAB_EVES = 15;

struct HMIkorabbiNapok {
    Integer szabadsag = 0;
    Integer betegszab = 0;
};

// Paid leave and sick leave of the relationship in the stored records of the
// months before `honap` (records of a stored computation only).
HMIkorabbiNapok hmiKorabbiHonapok(int honap) {
    HMIkorabbiNapok k;
    for (int m = 1; m < honap; ++m) {
        RecordFile f(sizeof(HMItype));
        f.assign(HMIDfajl(m));
        nyitasProtokoll(f, IOHiba);
        ZarasVegen zaras(f);
        for (const HMItype& r : f.readAll<HMItype>()) {
            if (r.ssz != BJrek.ssz || r.jvssz != BJrek.jvssz || r.hanyadik == 0) continue;
            k.szabadsag += r.szamlalo[hmiSz::fizSzabadsag];
            k.betegszab += r.szamlalo[hmiSz::betegszab];
        }
    }
    return k;
}

void hmiKulcsokBJrekbol() {
    HMIrek.ssz = BJrek.ssz;
    HMIrek.jvssz = BJrek.jvssz;
    HMIrek.JVMssz = BJrek.JVMssz;
    HMIrek.hanyadik = BJrek.hanyadik;
}

bool hmiEgeszSzoveg(const std::string& szoveg, Integer& ertek) {
    long long v = 0;
    if (!EgeszSzam(SzamBeolvas(szoveg), v)) return false;
    ertek = static_cast<Integer>(v);
    return true;
}

std::string hmiKorlatKerdes(const char* mire, Integer korabbi, Integer most, double max) {
    return std::string("Több napot írt ki ") + mire + " (korábbi " + szamSzoveg(korabbi) +
           ", most " + szamSzoveg(most) + " nap, éves max " + szamSzoveg(max) +
           " nap), mint amennyit lehetséges. Ennek ellenére így akarja rögzíteni?";
}

// Every exceeded limit asked, leave first; true when each was answered Yes.
bool hmiKorlatokRendben(const HMIkorabbiNapok& k) {
    CSALSZABfile.assign(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
    const double eves = EvesSzabadsag(JVrek.TVhataly);  // loads SZABrek
    const double szabMax = eves + SZABrek.nyito + SZABrek.kieg;
    const int betegMax = BetegszabadsagMaximum(JVrek.belep.get());
    const Integer szabMost = HMIrek.szamlalo[hmiSz::fizSzabadsag];
    const Integer betegMost = HMIrek.szamlalo[hmiSz::betegszab];
    bool mind = true;
    if (k.szabadsag + szabMost > szabMax)
        mind = ui().ask(hmiKorlatKerdes("szabadságra", k.szabadsag, szabMost, szabMax)) && mind;
    if (k.betegszab + betegMost > betegMax)
        mind =
            ui().ask(hmiKorlatKerdes("betegszabadságra", k.betegszab, betegMost, betegMax)) && mind;
    return mind;
}

// The customer-specific total of lost days, asked when the operator's
// "Egyéb kieső" differs from the counted one; false when the typed total is
// no whole number (nothing is stored then).
bool hmiKiesoNapokBekerese(const std::string& egyebKieso) {
    if (!ugyfelKodBeallitasban(setting::KiesoNapBekeresUgyfelKodok)) return true;
    Integer* n = HMIrek.szamlalo;
    Integer beirt = 0;
    if (hmiEgeszSzoveg(egyebKieso, beirt) &&
        beirt == n[hmiSz::kieso] - n[hmiSz::fnSzabadsag] - n[hmiSz::tappenz])
        return true;
    std::optional<std::string> v =
        ui().input(HMI_KIESO_CIM, HMI_KIESO_KERDES, std::to_string(n[hmiSz::kieso]));
    if (!v) return true;
    Integer osszes = 0;
    if (!hmiEgeszSzoveg(*v, osszes)) {
        ui().message(HMI_KIESO_HIBA);
        return false;
    }
    n[hmiSz::kieso] = osszes;
    return true;
}

// How the write of HMIrek ended.
enum class HMIiras { hozzafuzve, felulirva, nincsDolgozo, nincsJogviszony, valtozott };

// Overwrites the first record of HMIrek's keys in the month file when it is
// still the record the sheet read (`megnyitott`, byte for byte), or appends
// HMIrek when the sheet read none and there is still none. Written under the
// year lock, taken before the month's files are opened (a restore exchanging
// the year meanwhile is waited for, the files are opened in the year as it
// then stands), and under the month's result lock (as a storing writes,
// before the working-time file's lock) with the employee and the
// relationship found in the data folder under it, so a deletion of either,
// which checks the working time while every month's result lock is held,
// cannot pass between; nothing when either is gone or the record was
// stored, changed or deleted meanwhile.
HMIiras hmiRekordIras(int honap, const std::optional<HMItype>& megnyitott) {
    const EvIras evIras;
    RecordFile berj(sizeof(BJtype));
    berj.assign(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", honap));
    nyitasProtokoll(berj, IOHiba);
    ZarasVegen berjZaras(berj);
    RecordFile::Lock berjZar(berj);
    const bool dolgozo = dolgozoSzamMegvan(HMIrek.ssz);
    if (!dolgozo) return HMIiras::nincsDolgozo;
    if (JVrek.ssz != HMIrek.ssz || JVrek.jvssz != HMIrek.jvssz || !jogviszonyMegvanAdatban(JVrek))
        return HMIiras::nincsJogviszony;
    HMIDfile.assign(HMIDfajl(honap));
    HMIDnyitas();
    ZarasVegen zaras(HMIDfile);
    RecordFile::Lock zar(HMIDfile);
    const std::vector<HMItype> recs = HMIDfile.readAll<HMItype>();
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (HMIhezTartozik(recs[i], HMIrek.ssz, HMIrek.jvssz, HMIrek.hanyadik)) {
            if (!megnyitott || !azonosBajtok(recs[i], *megnyitott)) return HMIiras::valtozott;
            HMIDfile.seek(static_cast<std::int64_t>(i));
            HMIDfile.write(&HMIrek);
            return HMIiras::felulirva;
        }
    if (megnyitott) return HMIiras::valtozott;
    HMIDfile.append(&HMIrek);
    return HMIiras::hozzafuzve;
}

}  // namespace

int BetegszabadsagMaximum(const std::string& belep) {
    if (belep <= EvSzam + ".01.01") return HMI_BETEGSZAB_EVES;
    const int napok = NapokSzama(belep, EvSzam + ".12.31");
    return static_cast<int>(Kerekit(0, napok / 365.0 * HMI_BETEGSZAB_EVES));
}

bool HMIrogzites(HMIallapot& a, const std::string& munkanap, const std::string& egyebKieso) {
    Integer oszto = 0;
    if (!hmiEgeszSzoveg(munkanap, oszto)) {
        ui().message(HMI_OSZTOSZAM_HIBA);
        return false;
    }
    const HMIkorabbiNapok korabbi = hmiKorabbiHonapok(a.honap);
    a.valtozott = true;
    hmiKulcsokBJrekbol();
    HMIrek.munkanap = oszto;
    HMInapokSzamlalasa();
    if (!hmiKorlatokRendben(korabbi)) return false;
    if (!hmiKiesoNapokBekerese(egyebKieso)) return false;
    // Told once the locks are given back.
    switch (hmiRekordIras(a.honap, a.megnyitott)) {
        case HMIiras::nincsDolgozo:
            ui().message(HMI_DOLGOZO_NINCS);
            return false;
        case HMIiras::nincsJogviszony:
            ui().message(HMI_JOGVISZONY_NINCS);
            return false;
        case HMIiras::valtozott:
            ui().message(HMI_ELTUNT_MENTES);
            return false;
        case HMIiras::felulirva:
            ui().message(HMI_MODOSITVA);
            break;
        case HMIiras::hozzafuzve:
            ui().message(HMI_TAROLVA);
            break;
    }
    a.megnyitott = HMIrek;
    HMImasolatFrissites(a.honap);
    return true;
}

int HMIadatTorles(int honap) {
    // The year first, as the entry takes it: the month's file and its log
    // are opened in the year the deletion then changes.
    const EvIras evIras;
    HMIDfile.assign(HMIDfajl(honap));
    HMIDnyitas();
    ZarasVegen zaras(HMIDfile);
    hmiKulcsokBJrekbol();
    RecordFile naplo(sizeof(HMItype));
    naplo.assign(HMTRfajl(honap));
    nyitasProtokoll(naplo, IOHiba);
    ZarasVegen naploZaras(naplo);
    // Read, logged and compacted under one lock: nothing another workstation
    // writes meanwhile is lost.
    RecordFile::Lock zar(HMIDfile);
    std::vector<HMItype> torolt, marad;
    for (const HMItype& r : HMIDfile.readAll<HMItype>()) {
        const bool sajat = r.ssz == BJrek.ssz && r.jvssz == BJrek.jvssz &&
                           (r.hanyadik == BJrek.hanyadik || r.hanyadik == 0);
        (sajat ? torolt : marad).push_back(r);
    }
    if (torolt.empty()) return 0;
    naplo.appendAll(torolt.data(), torolt.size());
    HMIDfile.replaceAll(marad);
    return static_cast<int>(torolt.size());
}

void HMItorlesGomb(HMIallapot& a) {
    if (!a.torolheto || !ui().ask(HMI_TORLES_KERDES)) return;
    const int torolt = HMIadatTorles(a.honap);
    HMImasolatFrissites(a.honap);
    HMIbeolvasas(a);
    a.valtozott = true;
    ui().message(torolt > 0 ? HMI_TOROLVE : HMI_NEM_VOLT);
}

}  // namespace lbx
