// The legal-relationship list: lines, a new relationship, copy and deletion.
#include "masterdata/relations/JVlista.h"

#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/legal/Kodszovegek.h"
#include "core/files/EvZar.h"
#include "core/files/EviEredmenyek.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "masterdata/workdata/JVMlista.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

void naplohoz(const std::string& nev, const void* recs, std::size_t n, std::size_t meret) {
    RecordFile naplo(meret);
    naplo.assign(pathJoin({adatEvKonyvtar(EvSzam), nev}));
    IOEredmeny eredmeny{};
    nyitasProtokoll(naplo, eredmeny);
    ZarasVegen zaras(naplo);
    if (n > 0) naplo.appendAll(recs, n);
}

// Month m's working-time file holds a record of the relationship (a missing
// file is made, empty).
bool munkaidoVan(int m, Integer ssz, Integer jvssz) {
    HMIDfile.assign(haviFajl(adatEvKonyvtar(EvSzam), "HMID", m));
    HMIDnyitas();
    ZarasVegen zaras(HMIDfile);
    for (const HMItype& r : HMIDfile.readAll<HMItype>())
        if (r.ssz == ssz && r.jvssz == jvssz) return true;
    return false;
}

// A relationship's identity: its employee and relationship numbers.
bool ugyanazJV(const JVtype& a, const JVtype& b) { return a.ssz == b.ssz && a.jvssz == b.jvssz; }

}  // namespace

std::string jvListaSor(const JVtype& r, std::int64_t rekordszam) {
    JVtype mentett = JVrek;
    JVrek = r;
    const std::string jelleg = JogviszonyJellegNev();
    JVrek = mentett;
    const char* ekho = r.EKHOs >= 0 && r.EKHOs < 2 ? EKHOS_LISTA[r.EKHOs] : "";
    return BalraTolt(std::to_string(r.jvssz), 3) + " " + BalLevagJobbraTolt(jelleg, 20) + " " +
           r.belep.get() + " " + r.kilep.get() + " " + r.JVkezd.get() + "-" + r.JVvege.get() + " " +
           JobbraTolt(r.fkod.get(), 17) + " " + BalLevagJobbraTolt(ekho, 22) + " " + "    [" +
           std::to_string(rekordszam) + "]";
}

std::vector<JVsor> jvListaBetoltes() {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "JOGVISZ.DTA"}), false);
    RecordFile f(sizeof(JVtype));
    f.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVISZ.DTA"}));
    IOEredmeny eredmeny{};
    nyitasProtokoll(f, eredmeny);
    ZarasVegen zaras(f);
    std::vector<JVsor> sorok;
    const std::vector<JVtype> mind = f.readAll<JVtype>();
    for (std::size_t i = 0; i < mind.size(); ++i)
        if (mind[i].ssz == DRrek.ssz)
            sorok.push_back({jvListaSor(mind[i], static_cast<std::int64_t>(i)),
                             static_cast<std::int64_t>(i), mind[i].aktiv != 0, mind[i]});
    return sorok;
}

bool jvBetoltes(std::int64_t k) {
    JOGVISZnyitas();
    ZarasVegen zaras(JOGVISZfile);
    if (k < 0 || k >= JOGVISZfile.count()) return false;
    JOGVISZfile.seek(k);
    JOGVISZfile.read(&JVrek);
    return true;
}

std::int64_t jvMegnyitas(const JVsor& sor) {
    std::vector<JVtype> mind;
    {
        JOGVISZnyitas();
        ZarasVegen zaras(JOGVISZfile);
        mind = JOGVISZfile.readAll<JVtype>();
    }
    const std::int64_t hely =
        mutatottMegnyitasa(mind, sor.rekord, sor.rekordszam, ugyanazJV, JVrek);
    if (hely < 0) ui().message(JV_ELTUNT_MEGNYITAS);
    return hely;
}

void JVujElokeszites() {
    JVnullazas();
    JVrek.ssz = DRrek.ssz;
    if (!(DatumPlusz25Ev(DRrek.szulido.get()) < EvSzam + ".01.01")) {
        JVrek.SZJA25kedv = 1;
        JVrek.SZJA25osszeg = 656785;
    }
}

bool JVelsoMunkaadat() {
    JVMnullazas();
    JVMrek.ssz = DRrek.ssz;
    JVMrek.jvssz = JVrek.jvssz;
    JVMrek.JVMssz = 1;
    JVMrek.ErvKezd = JVrek.JVkezd;
    JVMrek.ErvVege = JVrek.JVvege;
    if (JVrek.jelleg != 47 && JVrek.jelleg != 48) return false;
    JOGVMUNKnyitas();
    ZarasVegen zaras(JOGVMUNKfile);
    RecordFile::Lock zar(JOGVMUNKfile);
    const std::vector<JVMtype> mind = JOGVMUNKfile.readAll<JVMtype>();
    UjJVMkulcsok(mind, JVMrek);
    JVMrek.JVMssz = ujJVMssz(mind, JVMrek.ssz, JVMrek.jvssz);
    JOGVMUNKfile.append(&JVMrek);
    return true;
}

bool JVmasolasElokeszites(const JVsor& sor) {
    if (jvMegnyitas(sor) < 0) return false;
    JVrek.ssz = DRrek.ssz;
    JVrek.fkod.set("");
    return true;
}

TorlesEredmeny JVtorles(const JVsor& valasztott) {
    if (!ui().ask("Biztosan töröljem?")) return TorlesEredmeny::maradt;
    const Integer ssz = valasztott.rekord.ssz, jvssz = valasztott.rekord.jvssz;
    // What the operator is told of a refusal, shown once the locks are let go.
    std::string elutasitas;
    TorlesEredmeny eredmeny = TorlesEredmeny::torolve;
    {
        // The year held from the check to the work data's removal (see
        // DolgozoTorles.cpp).
        const EvIras evIras;
        eredmeny = [&] {
            // No storing of the year runs from the check until the relationship
            // is out of the file; one that comes later finds it gone. The first
            // month holding a result or working time of it is named.
            EviEredmenyekZarva eredmenyek;
            int honap = eredmenyek.keres(
                [ssz, jvssz](const BJtype& r) { return r.ssz == ssz && r.jvssz == jvssz; });
            // The working time of the months held: a working-time entry writes
            // under its month's result lock (see HMIrogzites.cpp).
            for (int m = 1; m < (honap > 0 ? honap : 13); ++m)
                if (munkaidoVan(m, ssz, jvssz)) {
                    honap = m;
                    break;
                }
            if (honap > 0) {
                elutasitas =
                    "Ehhez a jogviszonyhoz van rögzített számfejtés vagy havi munkaidő adat (" +
                    std::to_string(honap) + " hónapban), így nem törölhető!";
                return TorlesEredmeny::maradt;
            }
            if (torlesEllenorzesUtan) torlesEllenorzesUtan();
            // Found, logged and taken out under one lock: of two workstations
            // deleting at once the second finds it gone and logs nothing.
            JOGVISZnyitas();
            ZarasVegen zaras(JOGVISZfile);
            RecordFile::Lock zar(JOGVISZfile);
            std::vector<JVtype> mind = JOGVISZfile.readAll<JVtype>();
            // Found by its bytes as the list showed them (they carry its
            // numbers); one whose data a colleague changed since the list was
            // loaded is refused as a deleted one is.
            const std::int64_t hely = megnyitottHelye(mind, valasztott.rekord, -1);
            if (hely < 0) {
                elutasitas =
                    "A jogviszonyt időközben törölték vagy módosították, ezért nem töröltem. "
                    "Frissítse a listát!";
                return TorlesEredmeny::eltunt;
            }
            JVrek = mind[static_cast<std::size_t>(hely)];
            naplohoz("TORLJOGV.DTA", &JVrek, 1, sizeof(JVtype));
            HNiras("Jogviszony törlése: (" + std::to_string(JVrek.ssz) + ") " + JVrek.fkod.get());
            mind.erase(mind.begin() + hely);
            JOGVISZfile.replaceAll(mind);
            return TorlesEredmeny::torolve;
        }();
        if (elutasitas.empty()) {
            JOGVMUNKnyitas();
            ZarasVegen zaras(JOGVMUNKfile);
            RecordFile::Lock zar(JOGVMUNKfile);  // read and compacted under one lock
            std::vector<JVMtype> torolt, marad;
            for (const JVMtype& r : JOGVMUNKfile.readAll<JVMtype>())
                (r.ssz == ssz && r.jvssz == jvssz ? torolt : marad).push_back(r);
            naplohoz("TORLJOGVMUNK.DTA", torolt.data(), torolt.size(), sizeof(JVMtype));
            if (!torolt.empty()) JOGVMUNKfile.replaceAll(marad);
        }
    }
    if (!elutasitas.empty()) ui().message(elutasitas);
    return eredmeny;
}

void jvIdoadatElokeszites() {
    const std::string ev = adatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) {
        HMIDfile.assign(haviFajl(ev, "HMID", m));
        HMIDnyitas();
        HMIDfile.close();
        FileHelyire(HMIDfile.path(), false);
    }
}

std::vector<IdoadatSor> jvIdoadatSorok() {
    KiesoIdoGyujtes(JVrek.ssz, JVrek.jvssz, true);
    KIESOMUNnyitas();
    ZarasVegen zaras(KIESOMUNfile);
    std::vector<IdoadatSor> sorok;
    for (const KIESOtype& k : KIESOMUNfile.readAll<KIESOtype>()) {
        const bool jelolt = k.kod == 3 || k.kod == 5 || k.kod == 7 || (k.kod >= 10 && k.kod != 32);
        sorok.push_back({k.tol.get() + "  " + k.ig.get() + " " + NapKodNev(k.kod), jelolt});
    }
    return sorok;
}

}  // namespace lbx
