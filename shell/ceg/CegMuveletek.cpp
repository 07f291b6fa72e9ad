/*
 * Changes the company register: adding, editing, deleting, moving, sorting, archiving and
 * restoring companies. The form passes in the record it showed, and each operation on an existing
 * company looks that record up again under the register's lock, so a stale list cannot hit another
 * company. Checks and questions come before the lock is taken, and messages about the outcome
 * after it is released. Deleted and archived records are appended to a file of their own as they
 * leave the register. New codes are drawn from the counter before the register is locked.
 */
#include "shell/ceg/CegMuveletek.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/records/RekordSegito.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"
#include "shell/HasznalatiNaplo.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"

namespace lbx {

using namespace shell;

namespace {

bool kitoltve(const std::string& nev, const std::string& konyvt) {
    if (!Levag(nev).empty() && !konyvt.empty()) return true;
    ui().message("A cégnevet és a könyvtárnevet ki kell tölteni!");
    return false;
}

bool konyvtarEllenorzes(const std::string& konyvt) {
    if (cegKonyvtarRendben(konyvt)) return true;
    ui().message(NEM_EGYSZERU_KONYVTAR);
    return false;
}

// Records equal in name, address and folder, byte for byte.
bool azonos(const ZorqYtype& a, const ZorqYtype& b) {
    // The company code is not compared, so a record whose code was filled in or changed since the
    // list was read still matches.
    return a.nev.raw() == b.nev.raw() && a.cim.raw() == b.cim.raw() &&
           a.konyvt.raw() == b.konyvt.raw();
}

// Takes the records equal to `kivett` out of the register under its lock;
// appends them to `celFajl`. How many were taken out.
std::size_t kivetel(const ZorqYtype& kivett, const char* celFajl) {
    std::size_t db = 0;
    // The register is rebuilt from the records that stay. Every match leaves it, so duplicates go
    // together and the count can exceed 1.
    cegekModositasa([&](std::vector<ZorqYtype>& cegek) {
        std::vector<ZorqYtype> marad;
        for (const auto& r : cegek) {
            if (!azonos(r, kivett)) {
                marad.push_back(r);
                continue;
            }
            ++db;
            if (celFajl) cegFajlhozFuzes(celFajl, r);
        }
        cegek = std::move(marad);
    });
    return db;
}

}  // namespace

int kijelolesUtan(int regi, int sorokSzama) {
    if (sorokSzama <= 0) return -1;
    return regi >= 0 && regi < sorokSzama ? regi : sorokSzama - 1;
}

Hozzaadas CegHozzaadas(CegAdatok a, bool listaUres) {
    // A folder already registered means the fields still show an existing company, so the caller
    // is told to start a new entry (UjBevitelAdatok) instead of getting an error.
    if (!listaUres && CEGEKkereses(a.konyvt) >= 0) return Hozzaadas::UjBevitel;
    if (a.status < 0) a.status = 1;
    std::string szamjegyek;
    for (char c : a.adosz)
        if (c != ' ' && c != '-') szamjegyek += c;
    // Counted without blanks and dashes: "12345678-2-07" leaves 8 + 1 + 2 = 11. The untouched mask
    // leaves 0 and is refused.
    if (utf8Length(szamjegyek) != 11) {
        ui().message("Kérem, hogy adjon meg egy adószámot \"12345678-2-07\" formában.");
        return Hozzaadas::Elutasitva;
    }
    ZorqYtype r;
    ZorqYnullazas(r);
    r.nev.set(a.nev);
    r.irsz.set(a.irsz);
    r.varos.set(a.varos);
    r.cim.set(a.cim);
    r.adosz.set(a.adosz);
    r.status = a.status;
    r.konyvt.set(Levag(a.konyvt));
    // Checked on the record after set, so what is judged is the text as it will be stored.
    if (!kitoltve(r.nev.get(), r.konyvt.get())) return Hozzaadas::Elutasitva;
    if (!konyvtarEllenorzes(r.konyvt.get())) return Hozzaadas::Elutasitva;
    // Repeated with the trimmed folder, and needed as well when listaUres skipped the first
    // lookup.
    if (CEGEKkereses(r.konyvt.get()) >= 0) {
        ui().message("Ez a könyvtárnév már létezik!\nKérem változtassa meg!");
        return Hozzaadas::Ismetelt;
    }
    // The code comes from the counter first; the folder is looked up once
    // more and the company appended under the register's lock, so two
    // workstations never register one folder twice.
    r.cegkod = ujCegkod();
    bool foglalt = false;
    CEGEKnyitas();
    {
        // This block frees the lock and then closes the file, in reverse order of declaration,
        // before any message can hold up other workstations.
        ZarasVegen zaras(CEGEKfile);
        RecordFile::Lock zar(CEGEKfile);
        const std::vector<ZorqYtype> cegek = CEGEKfile.readAll<ZorqYtype>();
        for (const ZorqYtype& c : cegek)
            foglalt = foglalt || equalsNoCase(c.konyvt.get(), r.konyvt.get());
        if (!foglalt) CEGEKfile.append(&r);
    }
    // The folder was taken between the first lookup and the lock. The code already drawn is not
    // used for another company.
    if (foglalt) {
        ui().message("Ez a könyvtárnév már létezik!\nKérem változtassa meg!");
        return Hozzaadas::Ismetelt;
    }
    naploBejegyzes("Új cég felvitele: " + Levag(r.nev.get()));
    return Hozzaadas::Tarolva;
}

namespace {

std::string adoszamJegyek(const std::string& adosz) {
    std::string j;
    for (char c : adosz)
        if (c != ' ' && c != '-') j += c;
    return j;
}

}  // namespace

// Prepares the form for a new company when its fields still show a registered one. What the user
// typed over is kept, what still equals the shown company is blanked, and megtartott tells whether
// anything was kept.
UjCegBevitel UjBevitelAdatok(const CegAdatok& a) {
    UjCegBevitel uj{uresCegAdatok(), false};
    // An unknown folder gives -1, for which ZorqYinput returns nullopt, and the blank form is
    // handed back.
    const std::optional<ZorqYtype> rek = ZorqYinput(CEGEKkereses(a.konyvt));
    if (!rek) return uj;
    const CegAdatok t = cegAdatok(*rek);
    auto marad = [&](std::string& cel, const std::string& beirt, bool atirt) {
        if (!atirt) return;
        cel = beirt;
        uj.megtartott = true;
    };
    marad(uj.adatok.nev, a.nev, Levag(a.nev) != Levag(t.nev));
    marad(uj.adatok.irsz, a.irsz, Levag(a.irsz) != Levag(t.irsz));
    marad(uj.adatok.varos, a.varos, Levag(a.varos) != Levag(t.varos));
    marad(uj.adatok.cim, a.cim, Levag(a.cim) != Levag(t.cim));
    // Compared without blanks and dashes, so "12345678-2-07" and "12345678207" count as unchanged.
    marad(uj.adatok.adosz, a.adosz, adoszamJegyek(a.adosz) != adoszamJegyek(t.adosz));
    if (a.status >= 0 && a.status != t.status) {
        uj.adatok.status = a.status;
        uj.megtartott = true;
    }
    if (!uj.megtartott) return uj;
    // The old folder is not carried over. A new one is proposed only when a tax number was kept
    // and the proposed folder is still free; otherwise the field stays empty and the message asks
    // for it.
    if (!adoszamJegyek(uj.adatok.adosz).empty())
        if (auto j = konyvtarJavaslat(uj.adatok.adosz, uj.adatok.status);
            j && !Levag(*j).empty() && CEGEKkereses(*j) < 0)
            uj.adatok.konyvt = *j;
    ui().message("A mezők egy már felvett cég (" + Levag(t.nev) +
                 ") adatait mutatták, ezért új céget még nem vettem fel. A begépelt adatok "
                 "megmaradtak, a többi mezőt kiürítettem. " +
                 (uj.adatok.konyvt.empty()
                      ? std::string("Adja meg az új cég alkönyvtárát")
                      : "Ellenőrizze a javasolt alkönyvtárat (" + uj.adatok.konyvt + ")") +
                 ", majd nyomja meg ismét a Hozzáad gombot!");
    return uj;
}

bool CegModositas(int pozicio, const ZorqYtype* megnyitott, const CegAdatok& a) {
    if (!ui().ask("Biztosan módosítunk?")) return false;
    std::string konyvt = Levag(a.konyvt);
    if (!kitoltve(a.nev, konyvt)) return false;
    if (!konyvtarEllenorzes(konyvt)) return false;
    // The folder is part of what identifies a company (ugyanazCeg), so an edit may not change it.
    // Case and outer blanks are ignored in the comparison.
    if (!megnyitott || !equalsNoCase(megnyitott->konyvt.get(), konyvt)) {
        ui().message("Az alkönyvtár nem módosítható!");
        return true;
    }
    // Starts from the opened record, so the company code and other fields the form does not edit
    // are kept.
    ZorqYtype r = *megnyitott;
    r.nev.set(JobbraTolt(a.nev, 60));
    r.irsz.set(JobbraTolt(a.irsz, 6));
    r.varos.set(JobbraTolt(a.varos, 30));
    r.cim.set(JobbraTolt(a.cim, 30));
    r.adosz.set(JobbraTolt(a.adosz, 13));
    r.status = a.status;
    r.konyvt.set(konyvt);
    // Written over the record the form opened, found by its bytes under the
    // register's lock: a company another workstation deleted, moved or
    // changed meanwhile keeps what it holds, and none takes this one's data.
    std::int64_t hely = -1;
    CEGEKnyitas();
    {
        ZarasVegen zaras(CEGEKfile);
        hely = megnyitottFelulirasa(CEGEKfile, *megnyitott, pozicio, r);
    }
    if (hely < 0) {
        ui().message(CEG_ELTUNT_MENTES);
        return false;
    }
    naploBejegyzes("Cég adatainak módosítása: " + Levag(r.nev.get()));
    return true;
}

std::optional<int> CegTorles(int index, const ZorqYtype* mutatott) {
    if (!mutatott) {
        ui().message("Először jelölje ki a listában, melyiket töröljük!");
        return std::nullopt;
    }
    if (!ui().ask("Biztosan törölni szeretné a céget? Ezzel a cég mappája nem törlődik, csak "
                  "ebben a listában nem fog megjelenni. A cég adatai is mentésre kerülnek."))
        return std::nullopt;
    // Found, logged and taken out under the register's lock: a list another
    // workstation changed meanwhile takes out no other company, and of two
    // deleting one company the second finds it gone.
    std::optional<ZorqYtype> torolt;
    cegekModositasa([&](std::vector<ZorqYtype>& cegek) {
        for (auto it = cegek.begin(); it != cegek.end(); ++it)
            if (ugyanazCeg(*it, *mutatott)) {
                // Copied before the erase, which invalidates the iterator. The copy also tells,
                // after the lock is released, whether anything was deleted.
                torolt = *it;
                cegFajlhozFuzes(TOROLT_CEGEK_FAJL, *it);
                cegek.erase(it);
                break;
            }
    });
    if (torolt)
        naploBejegyzes("Cég törlése a listából: " + Levag(torolt->nev.get()));
    else
        ui().message("A(z) \"" + Levag(mutatott->nev.get()) +
                     "\" céget időközben törölték a listából, ezért nem töröltem. Frissítse a "
                     "listát!");
    // The register is counted afresh, since other workstations may have changed its length too.
    return kijelolesUtan(index, static_cast<int>(cegekOlvasasa().size()));
}

int CegMozgatas(const std::vector<ZorqYtype>& rekordok, int index, int irany) {
    const int masik = index + irany;
    const int n = static_cast<int>(rekordok.size());
    if (index < 0 || index >= n || masik < 0 || masik >= n) return index;
    const ZorqYtype& felso = rekordok[static_cast<std::size_t>(std::min(index, masik))];
    const ZorqYtype& also = rekordok[static_cast<std::size_t>(std::max(index, masik))];
    CEGEKnyitas();
    ZarasVegen zaras(CEGEKfile);
    std::int64_t uj = -1;
    const bool kesz = mutatottCsere<ZorqYtype>(CEGEKfile, [&](const std::vector<ZorqYtype>& cegek) {
        // Both companies are looked up again by code and folder, and the exchange depends on their
        // still being neighbours. The last argument accepts every record, so none is passed over.
        const auto h =
            szomszedosHelyek(cegek, felso, also, ugyanazCeg, [](const ZorqYtype&) { return true; });
        // After the exchange the moved company stands in the other one's place: the upper one when
        // moving up, the lower one when moving down.
        uj = irany < 0 ? h.first : h.second;
        return h;
    });
    if (kesz) return static_cast<int>(uj);
    ui().message("A(z) \"" + Levag(rekordok[static_cast<std::size_t>(index)].nev.get()) +
                 "\" céget vagy a szomszédját időközben törölték vagy áthelyezték, ezért nem "
                 "mozgattam. Frissítse a listát!");
    return index;
}

namespace {

// The name decides and the tax number settles equal names. Keys are compared byte by byte, so
// ASCII capitals come before small letters.
std::string kulcs(const ZorqYtype& r) { return (r.nev.raw() + r.adosz.raw()).substr(0, 73); }

// Quicksort that swaps records and keys together, so k[i] stays the key of c[i]. Keys C, A, B: the
// pivot is A, C and A change places, and the right part C, B is then sorted to B, C. Records with
// equal keys may change their order.
void gyorsrendezes(std::vector<ZorqYtype>& c, std::vector<std::string>& k, int bal, int jobb) {
    int i = bal, j = jobb;
    // A copy, because the swaps below may move the pivot's key to another place.
    const std::string pivot = k[(bal + jobb) / 2];
    do {
        while (k[i] < pivot) ++i;
        while (k[j] > pivot) --j;
        if (i <= j) {
            std::swap(c[i], c[j]);
            std::swap(k[i], k[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (bal < j) gyorsrendezes(c, k, bal, j);
    if (i < jobb) gyorsrendezes(c, k, i, jobb);
}

}  // namespace

void CEGEKrendezes(std::vector<ZorqYtype>& cegek) {
    // An empty register would give jobb = -1 and a pivot read from an empty key list.
    if (cegek.size() < 2) return;
    std::vector<std::string> kulcsok;
    for (const auto& r : cegek) kulcsok.push_back(kulcs(r));
    gyorsrendezes(cegek, kulcsok, 0, static_cast<int>(cegek.size()) - 1);
}

bool CegRendezes() {
    if (!ui().ask("A művelet nem visszavonható. Biztosan szeretné?")) return false;
    // Sorting happens inside the register's lock on the records as they are then, so companies
    // added meanwhile are sorted in as well.
    cegekModositasa([](std::vector<ZorqYtype>& cegek) { CEGEKrendezes(cegek); });
    naploBejegyzes("Cégek rendezése névsorba");
    return true;
}

std::optional<int> CegArchivalas(int index, const ZorqYtype* mutatott) {
    if (!mutatott) {
        ui().message("Először ki kell jelölni a listában, melyiket szeretné archiválnii!");
        return std::nullopt;
    }
    // Stored before the question, so the position is kept even when the answer is No.
    listaPozicioIras(index);
    if (!ui().ask("Biztosan archiválni szeretné a(z) \"" + Levag(mutatott->nev.get()) +
                  "\" céget?"))
        return std::nullopt;
    if (kivetel(*mutatott, ARCHIV_CEGEK_FAJL) == 0)
        ui().message("A(z) \"" + Levag(mutatott->nev.get()) +
                     "\" céget időközben törölték vagy módosították, ezért nem archiváltam. "
                     "Frissítse a listát!");
    return kijelolesUtan(index, static_cast<int>(cegekOlvasasa().size()));
}

std::vector<ArchivSor> ArchivLista() {
    std::vector<ArchivSor> sorok;
    auto archiv = cegFajlOlvasasa(ARCHIV_CEGEK_FAJL);
    for (std::size_t i = 0; i < archiv.size(); ++i) {
        const ZorqYtype& r = archiv[i];
        // The number in brackets is the record's place in the archive file, counted from 0, unlike
        // the register's list, which counts from 1.
        sorok.push_back({BalLevagJobbraTolt(r.nev.get(), 36) + " " +
                             cutPadRight(r.adosz.get(), 13) + " " + cutPadRight(r.cim.get(), 36) +
                             "     [" + std::to_string(i) + "]",
                         r});
    }
    return sorok;
}

bool CegVisszaallitas(const ArchivSor* valasztott) {
    if (!valasztott) {
        ui().message("Először jelölje ki a listában, melyiket állítsuk vissza!");
        return false;
    }
    const ZorqYtype& mutatott = valasztott->rekord;
    // Two versions are needed: rek may get a new code below, while mutatott must keep its bytes to
    // be found in the archive.
    ZorqYtype rek = mutatott;
    if (!konyvtarEllenorzes(rek.konyvt.get())) return false;
    auto megvan = [&](const std::vector<ZorqYtype>& cegek) {
        for (const auto& r : cegek)
            if (equalsNoCase(r.konyvt.get(), rek.konyvt.get())) return true;
        return false;
    };
    // A new code comes from the counter before the register is locked.
    auto cegek = cegekOlvasasa();
    // The archived code is kept when it is positive and no registered company uses it. Otherwise a
    // new one is drawn, unless the folder is already registered and nothing will be added.
    bool kodFoglalt = rek.cegkod <= 0;
    for (const auto& r : cegek) kodFoglalt = kodFoglalt || r.cegkod == rek.cegkod;
    if (!megvan(cegek) && kodFoglalt) rek.cegkod = ujCegkod();
    // The archive is locked inside the register's lock, in the order the
    // archiving takes them; the record shown is taken out by its bytes, since
    // the list may have changed since it was read (another workstation may
    // have restored it or another one before it).
    bool archivalt = false;
    cegekModositasa([&](std::vector<ZorqYtype>& most) {
        RecordFile f(sizeof(ZorqYtype));
        f.assign(szintUtvonal(Szint::D, ARCHIV_CEGEK_FAJL));
        IOEredmeny r{};
        nyitasProtokoll(f, r);
        ZarasVegen zaras(f);
        RecordFile::Lock zar(f);
        auto archiv = f.readAll<ZorqYtype>();
        for (auto it = archiv.begin(); it != archiv.end(); ++it)
            if (azonosBajtok(*it, mutatott)) {
                archivalt = true;
                // Checked again under the lock. If the folder is in the register by now, no second
                // entry is made, but the record still leaves the archive and the result is true.
                if (!megvan(most)) most.push_back(rek);
                archiv.erase(it);
                f.replaceAll(archiv);
                // The erase has invalidated the iterator, so the loop must end here. One record is
                // restored even if the archive holds identical ones.
                break;
            }
    });
    if (!archivalt)
        ui().message("A(z) \"" + Levag(mutatott.nev.get()) +
                     "\" cég már nincs az archivált cégek között, ezért nem állítottam vissza.");
    return archivalt;
}

}  // namespace lbx
