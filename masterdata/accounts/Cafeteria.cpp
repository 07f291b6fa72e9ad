#include "masterdata/accounts/Cafeteria.h"

#include <unistd.h>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/lists/ListaSor.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

RecordFile cafbmunkFile(sizeof(CAFBtype));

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
    return rekordKivetel(CAFmunkaFajl(), rekordszam);
}

void CAFvisszairas() {
    RecordFile& m = CAFmunkaFajl();
    if (!fileExists(m.path())) return;
    std::vector<CAFBtype> sajat = fajlRekordjai<CAFBtype>(m);
    RecordFile& f = evesFajl();
    szamlaNyitas(f);
    ZarasVegen zaras(f);
    RecordFile::Lock zar(f);
    std::vector<CAFBtype> uj;
    for (const CAFBtype& r : f.readAll<CAFBtype>())
        if (r.ssz != DRrek.ssz) uj.push_back(r);
    for (CAFBtype r : sajat) {
        r.ssz = DRrek.ssz;
        uj.push_back(r);
    }
    f.replaceAll(uj);
    ::unlink(m.path().c_str());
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
    m.close();
}

}  // namespace lbx
