#include "masterdata/accounts/Cafeteria.h"

#include <unistd.h>

#include <optional>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/lists/ListaSor.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

RecordFile cafbmunkFile(sizeof(CAFBtype));

// What this window did to the accounts it copied: for each record of the
// work copy the account as it was copied (none for one added here), and the
// copied accounts deleted here. Made with the copy, followed by the sheet
// and the deletion, given up with the write-back.
struct MunkaEredet {
    Integer ssz = 0;
    std::vector<std::optional<CAFBtype>> eredet;
    std::vector<CAFBtype> torolt;
};
MunkaEredet munkaEredet;
const AlaphelyzetResz cafeteriaAlaphelyzet(Reteg::masterdata, "cafeteria munkamasolat",
                                           [] { munkaEredet = {}; });

std::string szamlaSzoveg(const CAFBtype& r) {
    return Levag(r.kod.get()) + " " + Levag(r.szla.get());
}

RecordFile& evesFajl() {
    CAFBANKfile.assign(evFajl("CAFBANK.DTA"));
    return CAFBANKfile;
}

bool kezdodik(const std::string& s, const char* eleje) { return s.rfind(eleje, 0) == 0; }

}  // namespace

RecordFile& CAFmunkaFajl() {
    cafbmunkFile.assign(munkaFajl("CAFBMUNK.DTA"));
    return cafbmunkFile;
}

void CAFmunkaMasolatKeszites() {
    std::vector<CAFBtype> sajat;
    for (const CAFBtype& r : fajlRekordjai<CAFBtype>(evesFajl()))
        if (r.ssz == DRrek.ssz) sajat.push_back(r);
    RecordFile& m = CAFmunkaFajl();
    m.replaceAll(sajat);
    m.close();
    munkaEredet = {DRrek.ssz, std::vector<std::optional<CAFBtype>>(sajat.begin(), sajat.end()), {}};
}

std::string CAFlistaSor(const CAFBtype& r, int rekordszam) {
    return JobbraTolt(r.kod.get(), 8) + " " + JobbraTolt(r.szla.get(), 34) + " " +
           BalLevagJobbraTolt(listaElem(CAF_TIPUSOK, r.tipus), 15) + " " +
           JobbraTolt(r.kezd.get(), 10) + " " + JobbraTolt(r.vege.get(), 10) + "    [" +
           std::to_string(rekordszam) + "]";
}

std::vector<std::string> CAFlistaBetoltes() {
    std::vector<CAFBtype> recs = fajlRekordjai<CAFBtype>(CAFmunkaFajl());
    std::vector<std::string> sorok;
    for (std::size_t i = 0; i < recs.size(); ++i)
        sorok.push_back(CAFlistaSor(recs[i], static_cast<int>(i)));
    return sorok;
}

bool CAFolvasas(int rekordszam) {
    std::vector<CAFBtype> recs = fajlRekordjai<CAFBtype>(CAFmunkaFajl());
    if (rekordszam < 0 || rekordszam >= static_cast<int>(recs.size())) return false;
    CAFBrek = recs[rekordszam];
    return true;
}

bool CAFtorles(int rekordszam) {
    if (!ui().ask(CAF_TORLES_KERDES)) return false;
    if (!rekordKivetel(CAFmunkaFajl(), rekordszam)) return false;
    std::vector<std::optional<CAFBtype>>& eredet = munkaEredet.eredet;
    if (rekordszam >= 0 && static_cast<std::size_t>(rekordszam) < eredet.size()) {
        if (eredet[static_cast<std::size_t>(rekordszam)])
            munkaEredet.torolt.push_back(*eredet[static_cast<std::size_t>(rekordszam)]);
        eredet.erase(eredet.begin() + rekordszam);
    }
    return true;
}

void CAFvisszairas() {
    RecordFile& m = CAFmunkaFajl();
    if (!fileExists(m.path())) return;
    std::vector<CAFBtype> sajat = fajlRekordjai<CAFBtype>(m);
    const Integer ssz = DRrek.ssz;
    // A copy this window did not make (left by an earlier run) has no
    // origins: its accounts count as added.
    std::vector<std::optional<CAFBtype>> eredet;
    std::vector<CAFBtype> torolt;
    if (munkaEredet.ssz == ssz) {
        eredet = munkaEredet.eredet;
        torolt = munkaEredet.torolt;
    }
    eredet.resize(sajat.size());
    std::vector<std::string> elutasitva;
    {
        RecordFile& f = evesFajl();
        szamlaNyitas(f);
        ZarasVegen zaras(f);
        // Each account the window changed, deleted or added is written by
        // its identity (its bytes as copied) under the file's lock, the file
        // replaced in one step: what other workstations wrote back
        // meanwhile stays, and an account changed or deleted by another
        // workstation since the copy is refused.
        RecordFile::Lock zar(f);
        std::vector<CAFBtype> recs = f.readAll<CAFBtype>();
        std::vector<bool> hasznalt(recs.size(), false), torlendo(recs.size(), false);
        auto helye = [&](const CAFBtype& r) {
            return mutatottHelye(recs, r, azonosBajtok<CAFBtype>,
                                 [&](std::size_t i) { return static_cast<bool>(hasznalt[i]); });
        };
        bool valtozott = false;
        for (const CAFBtype& r : torolt) {
            const std::int64_t h = helye(r);
            if (h < 0) {
                elutasitva.push_back(CAF_ELTUNT_TORLES + szamlaSzoveg(r));
                continue;
            }
            hasznalt[static_cast<std::size_t>(h)] = torlendo[static_cast<std::size_t>(h)] = true;
            valtozott = true;
        }
        std::vector<CAFBtype> ujak;
        for (std::size_t i = 0; i < sajat.size(); ++i) {
            CAFBtype r = sajat[i];
            r.ssz = ssz;
            if (!eredet[i]) {
                // Added here; one another workstation added already stands once.
                if (helye(r) < 0) ujak.push_back(r);
                continue;
            }
            const std::int64_t h = helye(*eredet[i]);
            if (azonosBajtok<CAFBtype>(r, *eredet[i])) {
                if (h >= 0) hasznalt[static_cast<std::size_t>(h)] = true;
                continue;
            }
            if (h < 0) {
                elutasitva.push_back(CAF_ELTUNT_MENTES + szamlaSzoveg(*eredet[i]));
                continue;
            }
            recs[static_cast<std::size_t>(h)] = r;
            hasznalt[static_cast<std::size_t>(h)] = true;
            valtozott = true;
        }
        if (valtozott || !ujak.empty()) {
            std::vector<CAFBtype> uj;
            for (std::size_t i = 0; i < recs.size(); ++i)
                if (!torlendo[i]) uj.push_back(recs[i]);
            uj.insert(uj.end(), ujak.begin(), ujak.end());
            f.replaceAll(uj);
        }
    }
    ::unlink(m.path().c_str());
    munkaEredet = {};
    for (const std::string& u : elutasitva) ui().message(u);
}

CAFBlapAdatok CAFBlapBetoltes(const CAFBtype& r) {
    CAFBlapAdatok a;
    a.kod = Levag(r.kod.get());
    a.tipus = r.tipus;
    a.szla = r.szla.get();
    a.iban = r.iban.get();
    a.bnev = Levag(r.bnev.get());
    a.kezd = r.kezd.get();
    a.vege = r.vege.get();
    return a;
}

int CAFkodTipus(const std::string& kod, int tipus) {
    if (kezdodik(kod, "85031")) return 1;
    if (kezdodik(kod, "85032")) return 2;
    if (kezdodik(kod, "85033")) return 3;
    return tipus;
}

std::vector<std::string> CAFkodValasztoSorok() {
    RecordFile jogcimek(sizeof(JRtype));
    jogcimek.assign(evFajl("JOGC" + EvSzam + ".DTA"));
    std::vector<std::string> sorok;
    for (const JRtype& r : fajlRekordjai<JRtype>(jogcimek)) {
        std::string kod = r.kod.get(), nev = r.nev.get();
        if (kezdodik(kod, "85") && !kezdodik(nev, "\\"))
            sorok.push_back(JobbraTolt(kod, 8) + " " + utf8Substr(nev, 0, 59));
    }
    return sorok;
}

std::string CAFvalasztottKod(const std::string& sor) { return Levag(utf8Substr(sor, 0, 8)); }

void CAFBrogzites(const CAFBlapAdatok& a, int pozicio) {
    CAFBrek.kod.set(JobbraTolt(a.kod, 8));
    CAFBrek.tipus = a.tipus;
    CAFBrek.szla.set(a.szla);
    CAFBrek.iban.set(a.iban);
    CAFBrek.kezd.set(a.kezd);
    CAFBrek.vege.set(a.vege);
    CAFBrek.bnev.set(Levag(a.bnev));
    RecordFile& m = CAFmunkaFajl();
    szamlaNyitas(m);
    RekordTarolas(m, pozicio, &CAFBrek);
    // A record added here has no origin among the copied accounts.
    munkaEredet.eredet.resize(static_cast<std::size_t>(m.count()));
    m.close();
}

}  // namespace lbx
