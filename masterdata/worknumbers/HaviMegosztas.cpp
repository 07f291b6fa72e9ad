#include "masterdata/worknumbers/HaviMegosztas.h"

#include <cmath>
#include <cstring>

#include "core/files/EvZar.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "platform/CsikFutas.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

std::string evHonapSzoveg(int honap) { return EvSzam + "." + ketJegy(honap); }

RecordFile& honapFajl(int honap) {
    MSZHfile.assign(HMSZfajl(honap));
    return MSZHfile;
}

int megosztasSzam(const std::vector<MHSZtype>& recs, Integer ssz, Integer jvssz) {
    int n = 0;
    for (const MHSZtype& r : recs)
        if (r.ssz == ssz && r.jvssz == jvssz) ++n;
    return n;
}

bool dolgozoKeresese(const std::vector<DRtype>& dolgozok, Integer ssz) {
    for (const DRtype& d : dolgozok)
        if (d.ssz == ssz) {
            DRrek = d;
            return true;
        }
    return false;
}

// The beginning of a month-list line: the relationship's numbers.
std::string sorKulcs(const JVtype& r) {
    return BalraTolt(std::to_string(r.ssz), 4) + " " + BalraTolt(std::to_string(r.jvssz), 2) + " ";
}

std::string sorKeszites(int szam, const std::string& munkakor, int rekordszam) {
    const std::string bontas =
        szam >= 1 ? std::to_string(szam) + " felé bontva" : std::string(14, ' ');
    return sorKulcs(JVrek) + BalLevagJobbraTolt(DolgozoNeve(), 30) + " " +
           BalLevagJobbraTolt(munkakor, 19) + " " + bontas + "       [" +
           std::to_string(rekordszam) + "]";
}

}  // namespace

std::string HMSZfajl(int honap) { return haviFajl(adatEvKonyvtar(EvSzam), "MSZH", honap); }

int HMSZkezdoHonap(const std::string& maiDatum, const std::string& evSzam) {
    const int honap = szamResz(maiDatum, 5, 2) - 1;
    if (honap >= 1) return honap;
    return resz(maiDatum, 0, 4) == evSzam ? 1 : 12;
}

bool HMSZhonapbanAll(const JVtype& jv, int honap) {
    const std::string ho = evHonapSzoveg(honap);
    const std::string kilep = jv.kilep.get();
    return jv.aktiv && evHonap(jv.belep.get()) <= ho && (uresDatum(kilep) || evHonap(kilep) >= ho);
}

std::string HMSZlistaSor(int honap, const std::string& munkakor, int rekordszam) {
    std::vector<MHSZtype> recs = fajlRekordjai<MHSZtype>(honapFajl(honap));
    return sorKeszites(megosztasSzam(recs, JVrek.ssz, JVrek.jvssz), munkakor, rekordszam);
}

std::vector<std::string> HMSZlistaBetoltes(int honap) {
    std::vector<std::string> sorok;
    if (honap < 1 || honap > 12) return sorok;
    const std::vector<MHSZtype> megosztas = fajlRekordjai<MHSZtype>(honapFajl(honap));
    JOGVISZfile.assign(evFajl("JOGVISZ.DTA"));
    const std::vector<JVtype> jogviszonyok = fajlRekordjai<JVtype>(JOGVISZfile);
    DOLGADATfile.assign(evFajl("DOLGADAT.DTA"));
    const std::vector<DRtype> dolgozok = fajlRekordjai<DRtype>(DOLGADATfile);
    JOGVMUNKfile.assign(evFajl("JOGVMUNK.DTA"));
    szamlaNyitas(JOGVMUNKfile);
    ZarasVegen zaras(JOGVMUNKfile);
    for (std::size_t i = 0; i < jogviszonyok.size(); ++i) {
        JVrek = jogviszonyok[i];
        if (!HMSZhonapbanAll(JVrek, honap)) continue;
        JVMbetoltesDatumra(evHonapSzoveg(honap) + ".00");
        if (!dolgozoKeresese(dolgozok, JVrek.ssz)) DRnullazas();
        sorok.push_back(sorKeszites(megosztasSzam(megosztas, JVrek.ssz, JVrek.jvssz),
                                    JVMrek.MKor.get(), static_cast<int>(i)));
    }
    return sorok;
}

std::string HMSZsorFrissites(int honap, int rekordszam) {
    JOGVMUNKfile.assign(evFajl("JOGVMUNK.DTA"));
    const std::string munkakor = resz(MunkakorDatumra(evHonapSzoveg(honap) + ".00"), 0, 19);
    return HMSZlistaSor(honap, munkakor, rekordszam);
}

int HMSZmegnyitas(const std::string& sor) {
    if (sor.empty()) {
        ui().message(HMSZ_VALASSZON_DOLGOZOT);
        return -1;
    }
    JOGVISZfile.assign(evFajl("JOGVISZ.DTA"));
    const std::vector<JVtype> jogviszonyok = fajlRekordjai<JVtype>(JOGVISZfile);
    const std::int64_t hely = mutatottSorHelye(
        jogviszonyok, sor.substr(0, sorKulcs(JVtype{}).size()), ListaAzonosito(sor),
        [](const JVtype&) { return true; },
        [](const JVtype& r, std::int64_t) { return sorKulcs(r); });
    if (hely < 0) {
        ui().message(HMSZ_ELTUNT_MEGNYITAS);
        return -1;
    }
    JVrek = jogviszonyok[static_cast<std::size_t>(hely)];
    DOLGADATfile.assign(evFajl("DOLGADAT.DTA"));
    return dolgozoKeresese(fajlRekordjai<DRtype>(DOLGADATfile), JVrek.ssz) ? static_cast<int>(hely)
                                                                           : -1;
}

HMSZreszlet HMSZreszletBetoltes(int honap) {
    HMSZreszlet r;
    r.osszeg = 0;
    const std::vector<MHSZtype> recs = fajlRekordjai<MHSZtype>(honapFajl(honap));
    MSZAMOKfile.assign(evFajl("MSZAMOK.DTA"));
    const std::vector<MSZtype> munkaszamok = fajlRekordjai<MSZtype>(MSZAMOKfile);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const MHSZtype& m = recs[i];
        if (m.ssz != JVrek.ssz || m.jvssz != JVrek.jvssz) continue;
        std::string nev;
        for (const MSZtype& sz : munkaszamok)
            if (sz.kod.get() == m.kod.get()) {
                nev = sz.Nev.get();
                break;
            }
        r.sorok.push_back(JobbraTolt(m.kod.get(), 8) + " " + JobbraTolt(resz(nev, 0, 30), 30) +
                          " " + szamSzoveg(m.Arany) + "          [" + std::to_string(i) + "]");
        r.rekordok.push_back(m);
        r.osszeg += m.Arany;
    }
    if (r.sorok.empty()) r.osszeg = 100;
    r.cimke = "Megosztás összesen : " + szamSzoveg(Kerekit(2, r.osszeg)) + " %";
    return r;
}

bool HMSZbezarhato(double osszeg) {
    if (Kerekit(2, osszeg) == 100) return true;
    ui().message(HMSZ_KILEPES_TILTVA);
    return false;
}

double HMSZjavaslat(double osszeg) {
    const double kerekitett = Kerekit(2, osszeg);
    return kerekitett == 100 ? 0 : Kerekit(2, 100 - kerekitett);
}

TorlesEredmeny HMSZtorles(int honap, const MHSZtype* mutatott) {
    if (!mutatott) {
        ui().message(HMSZ_VALASSZON_SORT);
        return TorlesEredmeny::maradt;
    }
    const std::optional<MHSZtype> torolt =
        mutatottKivetele(honapFajl(honap), *mutatott, azonosBajtok<MHSZtype>, std::string());
    if (!torolt) {
        ui().message(
            "A megosztás sorát időközben törölték vagy módosították, ezért nem töröltem. "
            "Frissítse a listát!");
        return TorlesEredmeny::eltunt;
    }
    return TorlesEredmeny::torolve;
}

int HMSZsorMegnyitas(int honap, const MHSZtype& mutatott, int rekordszam) {
    const std::int64_t hely =
        mutatottMegnyitasa(fajlRekordjai<MHSZtype>(honapFajl(honap)), mutatott, rekordszam,
                           azonosBajtok<MHSZtype>, MHSZrek);
    if (hely < 0) ui().message(HMSZ_SOR_ELTUNT_MEGNYITAS);
    return static_cast<int>(hely);
}

bool HMSZolvasas(int honap, int rekordszam) {
    const std::vector<MHSZtype> recs = fajlRekordjai<MHSZtype>(honapFajl(honap));
    if (rekordszam < 0 || rekordszam >= static_cast<int>(recs.size())) return false;
    MHSZrek = recs[rekordszam];
    return true;
}

bool EkodExit(std::string& kod, std::string& nev) {
    kod = Levag(kod);
    nev = MSZnev(kod);
    if (!nev.empty() || kod.empty()) return true;
    ui().message(HMSZ_NEM_LETEZO_MUNKASZAM);
    return false;
}

bool HMSZrogzites(int honap, const std::string& kod, const std::string& arany, MHSZtype megnyitott,
                  int pozicio) {
    const std::string k = Levag(kod);
    if (k.empty()) return false;
    double ertek = 0;
    try {
        ertek = SzamErtek(SzamBeolvas(arany));
    } catch (const std::exception&) {
        return false;
    }
    if (ertek == 0) return false;
    const MHSZtype elotte = MHSZrek;
    MHSZrek.ssz = JVrek.ssz;
    MHSZrek.jvssz = JVrek.jvssz;
    MHSZrek.kod.set(k);
    MHSZrek.Arany = ertek;
    bool tarolva = false;
    {
        // The year first (core/files/EvZar.h): the month's file is opened in
        // the year it is then written in.
        const EvIras evIras;
        RecordFile& f = honapFajl(honap);
        szamlaNyitas(f);
        ZarasVegen zaras(f);
        if (pozicio == -1) {
            f.append(&MHSZrek);
            tarolva = true;
        } else {
            tarolva = megnyitottFelulirasa(f, megnyitott, pozicio, MHSZrek) >= 0;
        }
    }
    if (tarolva) return true;
    MHSZrek = elotte;
    ui().message(HMSZ_ELTUNT_MENTES);
    return false;
}

bool HMSZmasolas(int forras, int cel, bool elozoEv, bool celTorles) {
    if (forras < 1 || forras > 12 || cel < 1 || cel > 12) {
        ui().message(HMSZ_HONAP_HIANYZIK);
        return false;
    }
    if (!elozoEv && forras == cel) {
        ui().message(HMSZ_ONMAGARA);
        return false;
    }
    if (!ui().ask(HMSZ_MASOLAS_KERDES)) return false;

    RecordFile forrasFajl(sizeof(MHSZtype));
    std::vector<MHSZtype> recs;
    if (elozoEv) {
        forrasFajl.assign(
            haviFajl(adatEvKonyvtar(std::to_string(evSzamErtek() - 1)), "MSZH", forras));
        if (forrasFajl.tryOpen() != IOEredmeny::Rendben) {
            ui().message("Nem található a másolandó fájl: " + forrasFajl.path());
            return false;
        }
        recs = forrasFajl.readAll<MHSZtype>();
        forrasFajl.close();
    } else {
        forrasFajl.assign(HMSZfajl(forras));
        recs = fajlRekordjai<MHSZtype>(forrasFajl);
    }

    {
        const EvIras evIras;  // as in HMSZrogzites
        RecordFile& celFajl = honapFajl(cel);
        szamlaNyitas(celFajl);
        ZarasVegen zaras(celFajl);
        CsikFutas csik("Feldolgozás", 100);
        if (celTorles)
            celFajl.replaceAll(recs);
        else if (!recs.empty())
            celFajl.appendAll(recs.data(), recs.size());
        ui().progressStep(100);
        csik.zaras();
    }
    ui().message("A másolás megtörtént (" + std::to_string(recs.size()) + " tétel).");
    return true;
}

}  // namespace lbx
