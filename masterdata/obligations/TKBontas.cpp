#include "masterdata/obligations/TKBontas.h"

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Dolgozo.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "masterdata/obligations/KotSegedek.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool ugyanazKotelezettseg(const TKBtype& r, Integer ssz, const std::string& hatsz) {
    return r.ssz == ssz && r.hatsz.raw() == hatsz;
}

bool ugyanazBontas(const TKBtype& a, const TKBtype& b) {
    return a.ssz == b.ssz && a.sorsz == b.sorsz && a.hatsz.raw() == b.hatsz.raw();
}

std::string naploElotag(const TKBtype& r) {
    return Levag(r.hatsz.get()) + "(" + std::to_string(r.sorsz) + ") ";
}

}  // namespace

std::string TKBlistaSor(const TKBtype& r, int rekordszam) {
    std::string s = BalraTolt(std::to_string(r.sorsz), 4) + " " +
                    BalLevagJobbraTolt(r.megnev.get(), 30) + " " + vagTolt(r.kedvn.get(), 28) +
                    " " + OsszegFormaz(8, 3, r.szaz) + " " + OsszegFormaz(8, 0, r.fixft) + " ";
    if (r.teljes_osszeg > 0)
        s += OsszegFormaz(11, 0, r.teljes_osszeg) + " " + OsszegFormaz(11, 0, r.hatra_van);
    else
        s += std::string(23, ' ');
    return s + "           [" + std::to_string(rekordszam) + "]";
}

TKBlista TKBlistaBetoltes() {
    TKBlista l;
    double szazOssz = 0, fixOssz = 0;
    bool voltSzazalek = false;
    const std::string hatsz = TKrek.hatsz.raw();
    std::vector<TKBtype> recs = osszesRekord<TKBtype>(TKBfile, &TARTKOTBONTAS2nyitas);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const TKBtype& r = recs[i];
        if (!ugyanazKotelezettseg(r, TKrek.ssz, hatsz)) continue;
        l.sorok.push_back({TKBlistaSor(r, static_cast<int>(i)), r.nemcs != 0, rekordBajtjai(r)});
        if (r.nemcs) {
            szazOssz += r.szaz;
            fixOssz += r.fixft;
        }
        if (r.fixft != 0 && voltSzazalek) l.sorrendHiba = true;
        if (r.szaz != 0) voltSzazalek = true;
    }
    l.osszesito = "Nem csökkenti a tartozás összegét (ktg) " + OsszegFormaz(7, 2, szazOssz) +
                  "% és " + OsszegFormaz(8, 0, fixOssz) + " Ft";
    return l;
}

void TKBujBontas() {
    TKBnullazas();
    TKBrek.ssz = TKrek.ssz;
    TKBrek.hatsz = TKrek.hatsz;
    TKBrek.megnev.setRaw(TKrek.megj.raw());
    TKBrek.kedvn = TKrek.kedvn;
    TKBrek.kirsz = TKrek.kirsz;
    TKBrek.kcim = TKrek.kcim;
    TKBrek.banksz = TKrek.banksz;
    TKBrek.iban = TKrek.iban;
    TKBrek.bankn = TKrek.bankn;
    TKBrek.birsz = TKrek.birsz;
    TKBrek.bcim = TKrek.bcim;
}

TKBlapMezok TKBbetoltes(const TKBtype& r) {
    TKBlapMezok m;
    m.hatsz = r.hatsz.get();
    m.megnev = r.megnev.get();
    m.kedvn = r.kedvn.get();
    m.kirsz = r.kirsz.get();
    m.kcim = r.kcim.get();
    m.banksz = r.banksz.get();
    m.iban = r.iban.get();
    m.bankn = r.bankn.get();
    m.birsz = r.birsz.get();
    m.bcim = r.bcim.get();
    m.szaz = altalanosSzam(r.szaz);
    m.fixft = altalanosSzam(r.fixft);
    m.teljes_osszeg = altalanosSzam(r.teljes_osszeg);
    m.hatra_van = altalanosSzam(r.hatra_van);
    m.nemcs = r.nemcs != 0;
    return m;
}

void TKBmentes(const TKBlapMezok& m, TKBtype& r) {
    r.ssz = DRrek.ssz;
    r.hatsz.set(JobbraTolt(m.hatsz, 20));
    r.megnev.set(JobbraTolt(m.megnev, 50));
    r.kedvn.set(JobbraTolt(m.kedvn, 40));
    r.kcim.set(JobbraTolt(m.kcim, 40));
    r.bankn.set(JobbraTolt(m.bankn, 40));
    r.bcim.set(JobbraTolt(m.bcim, 40));
    r.kirsz.set(m.kirsz);
    r.birsz.set(m.birsz);
    r.banksz.set(m.banksz);
    r.iban.set(m.iban);
    r.szaz = mezoSzam(m.szaz);
    r.fixft = mezoSzam(m.fixft);
    r.teljes_osszeg = mezoSzam(m.teljes_osszeg);
    r.hatra_van = mezoSzam(m.hatra_van);
    r.nemcs = m.nemcs ? 1 : 0;
}

bool TKBhatraVanRendben(const std::string& teljes, const std::string& hatra) {
    if (mezoSzam(teljes) == 0 && mezoSzam(hatra) != 0) {
        ui().message(TKB_HATRA_VAN_HIBA);
        return false;
    }
    return true;
}

int TKBfelvitel() {
    RecordFile naplo(sizeof(TKBtype));
    naplo.assign(cegFajl(TKB_TOROLT_FAJL));
    nyitasProtokoll(naplo, IOHiba);
    ZarasVegen naploZaras(naplo);
    TARTKOTBONTAS2nyitas();
    ZarasVegen zaras(TKBfile);
    // The serial is read, stepped and appended under the split file's lock,
    // which the deletion holds while it logs: no two copies hand out one.
    RecordFile::Lock zar(TKBfile);
    std::vector<TKBtype> recs = naplo.readAll<TKBtype>();
    std::vector<TKBtype> elok = TKBfile.readAll<TKBtype>();
    recs.insert(recs.end(), elok.begin(), elok.end());
    const std::string hatsz = TKBrek.hatsz.raw();
    const Integer ssz = TKBrek.ssz;
    TKBrek.sorsz = kovetkezoSorszam(
        recs, [&](const TKBtype& r) { return ugyanazKotelezettseg(r, ssz, hatsz); },
        &TKBtype::sorsz);
    TKBfile.append(&TKBrek);
    HNiras(naploElotag(TKBrek) + "bont.felvitel");
    return TKBrek.sorsz;
}

bool TKBmodositas(int& pozicio, const TKBtype& megnyitott) {
    TARTKOTBONTAS2nyitas();
    std::int64_t hely = -1;
    {
        ZarasVegen zaras(TKBfile);
        hely = megnyitottFelulirasa(TKBfile, megnyitott, pozicio, TKBrek, [](std::int64_t) {
            HNiras(naploElotag(TKBrek) + "bont.módosítás");
        });
    }
    if (hely < 0) {
        ui().message(TKB_ELTUNT_MENTES);
        return false;
    }
    pozicio = static_cast<int>(hely);
    return true;
}

TorlesEredmeny TKBtorles(const ListaElem& valasztott) {
    TARTKOTBONTAS2nyitas();
    ZarasVegen zaras(TKBfile);
    // Found by its bytes as the list showed them: a split a colleague's
    // sheet changed since the list was loaded is refused as a deleted one.
    std::optional<TKBtype> torolt = naplozottTorles<TKBtype>(
        TKBfile, valasztott.rekord, azonosBajtok<TKBtype>, cegFajl(TKB_TOROLT_FAJL),
        [](const TKBtype& r) { return naploElotag(r) + "bont.törlés"; });
    if (!torolt) {
        ui().message(
            "A bejegyzést időközben törölték vagy módosították, ezért nem töröltem. Frissítse a "
            "listát!");
        return TorlesEredmeny::eltunt;
    }
    TKBrek = *torolt;
    return TorlesEredmeny::torolve;
}

std::int64_t TKBmegnyitas(const ListaElem& valasztott, std::int64_t rekordszam) {
    std::vector<TKBtype> mind;
    {
        TARTKOTBONTAS2nyitas();
        ZarasVegen zaras(TKBfile);
        mind = TKBfile.readAll<TKBtype>();
    }
    std::int64_t hely = -1;
    if (valasztott.rekord.size() == sizeof(TKBtype)) {
        TKBtype mutatott;
        std::memcpy(static_cast<void*>(&mutatott), valasztott.rekord.data(), sizeof(TKBtype));
        hely = mutatottMegnyitasa(mind, mutatott, rekordszam, ugyanazBontas, TKBrek);
    }
    if (hely < 0)
        ui().message(
            "A bejegyzést időközben törölték, ezért nem nyitottam meg. Frissítse a listát!");
    return hely;
}

}  // namespace lbx
