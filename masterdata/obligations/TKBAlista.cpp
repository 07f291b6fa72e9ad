#include "masterdata/obligations/TKBAlista.h"

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/KotSegedek.h"

namespace lbx {

namespace {

// An empty field passes; otherwise its whole number must equal `ertek`.
bool mezoEgyezik(const std::string& mezo, Integer ertek) {
    if (Levag(mezo).empty()) return true;
    long long n = 0;
    return EgeszSzam(SzamBeolvas(Levag(mezo)), n) && n == ertek;
}

std::string szam(Integer n, int szelesseg) { return BalraTolt(std::to_string(n), szelesseg); }

}  // namespace

bool Megfelelo(const std::string& ev, const std::string& honap, const TKBtype& r) {
    return mezoEgyezik(ev, r.ev) && mezoEgyezik(honap, r.honap);
}

std::string TKBAlistaSor(const TKBtype& r, int rekordszam) {
    return szam(r.ssz, 4) + " " + szam(r.jvssz, 3) + " " + szam(r.ev, 4) + " " + szam(r.honap, 2) +
           " " + szam(r.hanyadik, 2) + " " + BalLevagJobbraTolt(r.hatsz.get(), 20) + " " +
           szam(r.sorsz, 4) + " " + BalLevagJobbraTolt(r.megnev.get(), 25) + " " +
           BalLevagJobbraTolt(r.kedvn.get(), 26) + " " + OsszegFormaz(12, 0, r.levont) + " " +
           (r.nemcs ? "Nem " : "Igen") + "           [" + std::to_string(rekordszam) + "]";
}

std::vector<std::string> TKBAlistaBetoltes(const std::string& ev, const std::string& honap) {
    std::vector<std::string> sorok;
    std::vector<TKBtype> recs = osszesRekord<TKBtype>(TKBAfile, &TKBAnyitas);
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (Megfelelo(ev, honap, recs[i]))
            sorok.push_back(TKBAlistaSor(recs[i], static_cast<int>(i)));
    return sorok;
}

std::string TKBAcimke(int kijelolt, int darab) {
    if (kijelolt < 0 || kijelolt >= darab) return std::to_string(darab) + " tétel";
    return std::to_string(kijelolt + 1) + "/" + std::to_string(darab) + " tétel";
}

bool TKBArekordOlvasas(int rekordszam) {
    TKBAnyitas();
    ZarasVegen zaras(TKBAfile);
    if (rekordszam < 0 || rekordszam >= TKBAfile.count()) return false;
    TKBAfile.seek(rekordszam);
    TKBAfile.read(&TKBrek);
    return true;
}

TKBontLapMezok TKBontLapBetoltes(const TKBtype& r) {
    TKBontLapMezok m;
    m.EDssz = std::to_string(r.ssz);
    m.EAzon = std::to_string(r.sorsz);
    m.EJVssz = std::to_string(r.jvssz);
    m.EHBssz = std::to_string(r.hanyadik);
    m.EHatsz = r.hatsz.get();
    m.EEv = std::to_string(r.ev);
    m.EHonap = std::to_string(r.honap);
    m.ENemcs = r.nemcs ? "Nem csökkenti" : "Csökkenti";
    m.EMegj = r.megnev.get();
    m.ESzaz = altalanosSzam(r.szaz);
    m.ESzert = altalanosSzam(r.levont);
    m.EFixFt = altalanosSzam(r.fixft);
    m.EKedvn = r.kedvn.get();
    m.EKirsz = r.kirsz.get();
    m.EKcim = r.kcim.get();
    m.EBanksz = r.banksz.get();
    m.EIBAN = r.iban.get();
    return m;
}

}  // namespace lbx
