/*
 * Stores companies as fixed-size records in a data folder file and hands out their codes. The
 * functions that touch the register open it through CEGEKnyitas, which leaves the shared CEGEKfile
 * at record 0, and close it again when done. As they share that one file object, a call that opens
 * the register must not be nested inside another's open section. A new code comes from the counter
 * file, checked against the register, the archive and the deletion log. The open company lives in
 * ZorqYrek, which the usage log and page headers read through callbacks.
 */
#include "shell/ceg/ZorqY.h"

#include <algorithm>
#include <cstring>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/print/NyomtFejlec.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

ZorqYtype ZorqYrek{};
lbx::RecordFile CEGEKfile(sizeof(ZorqYtype));

namespace {
// Once per data folder and run: an empty register is offered the take-over
// at every opening, and the refusal need not be repeated each time.
std::string jelzettKonyvtar;
}  // namespace

namespace {
// The usage log and every printout's page header take the open company from
// here: wired at start-up and again by the reset of the program state.
void cegForrasok() {
    // The callbacks read ZorqYrek when they are called, so entering another company needs no new
    // wiring.
    setOpenCompanySource([] {
        return OpenCompany{ZorqYrek.cegkod, ZorqYrek.nev.get(), Levag(ZorqYrek.konyvt.get())};
    });
    setFejlecCegForras([] {
        return FejlecCegadat{ZorqYrek.nev.get(), ZorqYrek.irsz.get(), ZorqYrek.varos.get(),
                             ZorqYrek.cim.get(), ZorqYrek.adosz.get()};
    });
}
// The constant exists for its initialiser: the comma expression runs the wiring during static
// initialisation and then yields true.
const bool cegForrasokBekotve = (cegForrasok(), true);
}  // namespace

// Clears all 235 bytes, including those behind the end of a short text, so two blanked records are
// equal byte for byte.
void ZorqYnullazas(ZorqYtype& rek) { std::memset(&rek, 0, sizeof rek); }

namespace {

std::string adatUtvonal(const std::string& fajlnev) { return szintUtvonal(Szint::D, fajlnev); }

// With letrehoz false a missing file gives an empty list and is not created; with true the opening
// creates it.
std::vector<ZorqYtype> olvasas(const std::string& fajlnev, bool letrehoz) {
    std::string p = adatUtvonal(fajlnev);
    if (!letrehoz && !fileExists(findPath(p))) return {};
    RecordFile f(sizeof(ZorqYtype));
    f.assign(p);
    nyitasProtokoll(f, IOHiba);
    auto recs = f.readAll<ZorqYtype>();
    f.close();
    return recs;
}

// Starts from 0, so an empty list gives 0 and the first code ever issued is 1.
Integer legnagyobbKod(const std::vector<ZorqYtype>& recs) {
    Integer m = 0;
    for (const auto& r : recs) {
        const Integer kod = r.cegkod;  // a packed field: no reference to it
        m = std::max(m, kod);
    }
    return m;
}

}  // namespace

bool cegKonyvtarRendben(const std::string& konyvt) { return isPlainName(Levag(konyvt)); }

std::vector<ZorqYtype> cegekOlvasasa() {
    CEGEKnyitas();
    auto recs = CEGEKfile.readAll<ZorqYtype>();
    CEGEKfile.close();
    return recs;
}

std::vector<ZorqYtype> cegFajlOlvasasa(const std::string& fajlnev) {
    return olvasas(fajlnev, true);
}

void cegekIrasa(const std::vector<ZorqYtype>& cegek) {
    CEGEKnyitas();
    CEGEKfile.replaceAll(cegek);
    CEGEKfile.close();
}

// An exception from `valtoztat` skips replaceAll, so the register keeps its old content.
// `valtoztat` must not call cegekOlvasasa, ujCegkod or anything else that opens the register: they
// would reassign and close CEGEKfile in the middle of the change.
void cegekModositasa(const std::function<void(std::vector<ZorqYtype>&)>& valtoztat) {
    CEGEKnyitas();
    ZarasVegen zaras(CEGEKfile);
    CEGEKfile.exclusively([&] {
        auto cegek = CEGEKfile.readAll<ZorqYtype>();
        valtoztat(cegek);
        CEGEKfile.replaceAll(cegek);
    });
}

void cegFajlhozFuzes(const std::string& fajlnev, const ZorqYtype& rek) {
    RecordFile f(sizeof(ZorqYtype));
    f.assign(adatUtvonal(fajlnev));
    nyitasProtokoll(f, IOHiba);
    f.append(&rek);
    f.close();
}

// Issues one more than the larger of the counter and the highest stored code. With the counter at
// 7, the register up to 9 and the archive up to 12, the result is 13 and the counter becomes 13;
// with the counter at 20 it is 21. A newly created counter file starts with 0.
Integer ujCegkod() {
    RecordFile f(sizeof(Integer));
    f.assign(adatUtvonal(CSSZ_FAJL));
    nyitasProtokoll(f, IOHiba, [](RecordFile& uj) {
        Integer nulla = 0;
        uj.write(&nulla);
    });
    ZarasVegen zaras(f);
    // The counter is read, stepped and written under its lock, so no two
    // copies hand out one code.
    return f.exclusively([&] {
        Integer legnagyobb = std::max({legnagyobbKod(cegekOlvasasa()),
                                       legnagyobbKod(olvasas(ARCHIV_CEGEK_FAJL, false)),
                                       legnagyobbKod(olvasas(TOROLT_CEGEK_FAJL, false))});
        Integer szamlalo = 0;
        if (f.count() > 0) f.read(&szamlalo);
        Integer kod = std::max(szamlalo, legnagyobb) + 1;
        // Back to record 0, so the counter file stays a single record that is overwritten.
        f.seek(0);
        f.write(&kod);
        return kod;
    });
}

namespace {
std::string pozicioFajl() { return szintUtvonal(Szint::P, "ZorqYPOZ" + EvSzam + ".DTA"); }
}  // namespace

// The position comes back as stored, without a check against the present length of the list, so
// the caller has to bound it.
int listaPozicioOlvasas() {
    std::string p = findPath(pozicioFajl());
    if (!fileExists(p)) return -1;
    RecordFile f(sizeof(Integer));
    f.assign(p);
    if (f.tryOpen() != IOEredmeny::Rendben) return -1;
    Integer poz = -1;
    if (f.count() > 0) f.read(&poz);
    f.close();
    return poz;
}

void listaPozicioIras(int pozicio) {
    RecordFile f(sizeof(Integer));
    f.assign(findPath(pozicioFajl()));
    Integer poz = pozicio;
    f.replaceAll(&poz, 1);
    f.close();
}

void CEGEKnyitas() {
    CEGEKfile.assign(lbx::szintUtvonal(lbx::Szint::D, lbx::CEGEK_FAJL));
    lbx::nyitasProtokoll(CEGEKfile, IOHiba);
    if (CEGEKfile.count() == 0 &&
        lbx::fileExists(lbx::findPath(lbx::szintUtvonal(lbx::Szint::D, lbx::CEGEK_ELOZO_FAJL)))) {
        // Looked at again and taken over under the register's lock: a
        // company another workstation took over and added meanwhile stays.
        std::string elutasitott;
        CEGEKfile.exclusively([&] {
            if (CEGEKfile.count() == 0) elutasitott = CEGEKatvetel();
        });
        // Told only after the lock is released, so other workstations do not wait while the
        // operator reads the message.
        if (!elutasitott.empty() && jelzettKonyvtar != MunkaKonyvtar) {
            jelzettKonyvtar = MunkaKonyvtar;
            lbx::ui().message(
                "Az előző évi cégnyilvántartásból ezeket a cégeket nem vettem át, mert a "
                "könyvtárnevük nem egyszerű mappanév:" +
                elutasitott);
        }
    }
    CEGEKfile.seek(0);
}

// Replaces the whole content of CEGEKfile, so it may run only on an open, empty register under its
// lock. Codes are carried over unchanged; ujCegkod later counts above them because it reads the
// register. Each refused company starts with a line break, so the result can be joined directly to
// the message.
std::string CEGEKatvetel() {
    std::vector<ZorqYtype> atvett;
    std::string elutasitott;
    for (const auto& r : lbx::olvasas(lbx::CEGEK_ELOZO_FAJL, false)) {
        if (lbx::cegKonyvtarRendben(r.konyvt.get()))
            atvett.push_back(r);
        else
            elutasitott += "\n" + Levag(r.nev.get()) + " (" + r.konyvt.get() + ")";
    }
    CEGEKfile.replaceAll(atvett);
    return elutasitott;
}

// The record is a copy, so a newly issued code is not seen in the caller's record.
void CEGEKiras(int pos, ZorqYtype rec) {
    // The code is fetched before the register is opened, because ujCegkod opens and closes the
    // same CEGEKfile.
    if (pos < 0) rec.cegkod = lbx::ujCegkod();
    CEGEKnyitas();
    if (pos < 0) {
        CEGEKfile.append(&rec);
    } else {
        CEGEKfile.seek(pos);
        CEGEKfile.write(&rec);
    }
    CEGEKfile.close();
}

int CEGEKkereses(const std::string& konyvtar) {
    auto recs = lbx::cegekOlvasasa();
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (lbx::shell::equalsNoCase(recs[i].konyvt.get(), konyvtar)) return static_cast<int>(i);
    return -1;
}

namespace {
// Returns the module to its start-up state; with jelzettKonyvtar emptied, refused companies are
// reported again at the next take-over.
const AlaphelyzetResz zorqYAlaphelyzet(Reteg::shell, "cegnyilvantartas", [] {
    ZorqYrek = {};
    CEGEKfile.assign({});
    jelzettKonyvtar.clear();
    cegForrasok();
});
}  // namespace

}  // namespace lbx
