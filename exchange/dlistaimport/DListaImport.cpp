/*
 * Copies selected employees from another company's year folder into the open one. ListaOlvasas
 * builds the list, and each line carries the source employee and relationship numbers that the
 * import later looks up. RogzitesFuttatas refuses the own folder, asks, and calls Atemel, which
 * loads the source files into memory and takes the ticked lines one by one. For each line
 * egyDolgozo locks the target files, settles the number and writes the employee record, then
 * EgyetAtvesz adds the relationship and attached records through the same AtvetelZarak object. A
 * locking error ends the run, and the employees copied before it stay.
 */
#include "exchange/dlistaimport/DListaImport.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/people/Nevek.h"
#include "core/records/Nullazas.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "masterdata/employees/DolgozoSorszam.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::dlistaimport {

namespace {

std::string evFajl(const std::string& ev, const char* nev) { return pathJoin({ev, nev}); }

// The company folder above a year folder.
std::string dlCegKonyvtar(const std::string& forras) {
    // Closing slashes go first so that folderOf takes off the year itself: "/adat/ceg/2024/" has
    // to lead to "/adat/ceg". The size test keeps a lone "/" from becoming empty.
    std::string s = normalizePath(Levag(forras));
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return folderOf(s);
}

// Brings a path to one textual form, trimmed and without closing slashes, so that two spellings of
// a folder compare equal as strings.
std::string utvonalSzoveg(const std::string& s) {
    std::string n = normalizePath(Levag(s));
    while (n.size() > 1 && n.back() == '/') n.pop_back();
    return n;
}

// The text comparison comes first and needs no existing folder. Only then is the file system
// asked, which also recognises the same folder reached by another route, such as a link. With the
// error code passed in, a failed comparison gives false instead of throwing.
bool sajatMappa(const std::string& eutv) {
    const std::string sajat = sajatEvKonyvtar();
    if (utvonalSzoveg(eutv) == utvonalSzoveg(sajat)) return true;
    std::error_code hiba;
    return folderExists(eutv) &&
           std::filesystem::equivalent(findPath(utvonalSzoveg(eutv)), findPath(sajat), hiba);
}

// Tax numbers compared as the list shows them: blanks around do not count.
bool azonosAdoazon(const std::string& a, const std::string& b) { return Levag(a) == Levag(b); }

// Already in the company: a stored employee with the tax number; an empty
// tax number also matches an empty company.
bool dlMarLetezik(const std::vector<DRtype>& sajat, const std::string& adoazon) {
    // With nobody stored yet, a blank tax number counts as present although there is no record to
    // point to; egyDolgozo has to allow for that.
    if (sajat.empty()) return Levag(adoazon).empty();
    return std::any_of(sajat.begin(), sajat.end(),
                       [&](const DRtype& r) { return azonosAdoazon(r.adoazon.get(), adoazon); });
}

// The records of the source employee, renumbered to the new one.
template <class T>
std::vector<T> atszamozva(const std::vector<T>& forras, Integer forrasSsz, Integer ujSsz) {
    std::vector<T> ki;
    for (const T& r : forras)
        if (r.ssz == forrasSsz) {
            ki.push_back(r);
            ki.back().ssz = ujSsz;
        }
    return ki;
}

}  // namespace

std::string sajatEvKonyvtar() { return szintKonyvtar(Szint::Y); }

std::string forrasUtvonal(const std::string& eutv) {
    // With the year 2024, "/adat/ceg" becomes "/adat/ceg/2024", while "/adat/ceg/2024/mentes"
    // comes back untouched because the year may stand in any part of the path.
    if (normalizePath(eutv).find("/" + EvSzam) != std::string::npos) return eutv;
    std::string s = Levag(eutv);
    while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s + "/" + EvSzam;
}

std::string forrasTallozas(const std::string& eutv) { return forrasUtvonal(MappaTallozas(eutv)); }

std::string listaSorSzoveg(const DRtype& dr, Integer jvssz, const JVMtype* jvm) {
    // Each field is brought to a set width (4, 3, 12, 30 and 10, then 8 and 30 with work data) so
    // that the lines align as columns. Without `jvm` the line ends after the birth date.
    std::string s =
        BalraTolt(std::to_string(dr.ssz), 4) + " " + BalraTolt(std::to_string(jvssz), 3) + " " +
        BalLevagJobbraTolt(dr.adoazon.get(), 12) + " " + BalLevagJobbraTolt(DolgozoNeve(dr), 30) +
        " " + BalLevagJobbraTolt(dr.szulido.get(), 10) + " ";
    if (jvm)
        s += BalLevagJobbraTolt(jvm->FEOR.get(), 8) + " " +
             BalLevagJobbraTolt(jvm->MKor.get(), 30) + " ";
    return s;
}

// The result points into `munkaadatok`, so it is valid only while that vector lives unchanged.
const JVMtype* listaMunkaadat(const std::vector<JVMtype>& munkaadatok, Integer ssz, Integer jvssz) {
    const JVMtype* utolso = nullptr;
    for (const JVMtype& m : munkaadatok) {
        if (m.ssz != ssz || m.jvssz != jvssz) continue;
        const std::string kezd = m.ErvKezd.get(), vege = m.ErvVege.get();
        // Dates in yyyy.mm.dd form sort as text, and an empty end of the period is open. On
        // 2024.05.10 a record ending 2024.04.30 is only remembered in `utolso`, while one starting
        // 2024.05.01 with no end is returned at once.
        if ((uresDatumSzoveg(kezd) || kezd <= MaiDatum) &&
            (uresDatumSzoveg(vege) || vege >= MaiDatum))
            return &m;
        utolso = &m;
    }
    return utolso;
}

DListaEredmeny ListaOlvasas(const std::string& forras) {
    DListaEredmeny e;
    const std::string dolgadat = findPath(evFajl(forras, "DOLGADAT.DTA"));
    // A folder without the employee file leaves vanForras false and gets the hint from
    // listaFelirat; an existing file without records gives "0 dolgozó" instead.
    if (!fileExists(dolgadat)) return e;
    e.vanForras = true;
    const std::vector<DRtype> dolgozok = csakOlvasottRekordok<DRtype>(dolgadat);
    const std::vector<JVtype> jogviszonyok =
        csakOlvasottRekordok<JVtype>(evFajl(forras, "JOGVISZ.DTA"));
    const std::vector<JVMtype> munkaadatok =
        csakOlvasottRekordok<JVMtype>(evFajl(forras, "JOGVMUNK.DTA"));
    CsikFutas futas(XLS_CSIK_SZOVEG, 100);
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(dolgozok.size()));
        const DRtype& dr = dolgozok[i];
        // The first match in file order is the relationship the import will copy. An employee
        // without one gets no line, so he cannot be ticked.
        auto jv = std::find_if(jogviszonyok.begin(), jogviszonyok.end(),
                               [&](const JVtype& j) { return j.ssz == dr.ssz; });
        if (jv == jogviszonyok.end()) continue;
        e.sorok.push_back(
            {dr.ssz, jv->jvssz,
             listaSorSzoveg(dr, jv->jvssz, listaMunkaadat(munkaadatok, dr.ssz, jv->jvssz))});
    }
    return e;
}

std::string listaFelirat(const DListaEredmeny& e) {
    if (!e.vanForras) return NINCS_FORRAS;
    return std::to_string(e.sorok.size()) + " dolgozó";
}

std::string zaroUzenet(const AtemelesEredmeny& e) {
    std::string s = e.leallt ? "Az átemelés félbeszakadt. " : "Az átemelés befejeződött. ";
    s += "Átemelt dolgozók száma: " + std::to_string(e.felvett) + ".";
    if (e.kiegeszitett > 0)
        s += "\nKorábban jogviszony nélkül átjött dolgozó kiegészítve: " +
             std::to_string(e.kiegeszitett) + ".";
    return s;
}

// Returns only the employees newly added. Those merely finished appear in the closing message but
// not in the result, and 0 also stands for a refused folder or a No.
int RogzitesFuttatas(const DListaImportErtekek& p) {
    if (sajatMappa(p.Eutv)) {
        ui().message(OSSZEFUZES_ONMAGAVAL);
        return 0;
    }
    if (!ui().ask(OSSZEFUZES_KERDES)) return 0;
    const AtemelesEredmeny e = Atemel(p);
    ui().message(zaroUzenet(e));
    return e.felvett;
}

DListaForras forrasBeolvasas(const std::string& forras) {
    DListaForras f;
    // All source files are read before the first own file is locked, so no lock is held during
    // this reading and every ticked line works from the same vectors.
    f.dolgozok = csakOlvasottRekordok<DRtype>(evFajl(forras, "DOLGADAT.DTA"));
    f.jogviszonyok = csakOlvasottRekordok<JVtype>(evFajl(forras, "JOGVISZ.DTA"));
    f.munkaadatok = csakOlvasottRekordok<JVMtype>(evFajl(forras, "JOGVMUNK.DTA"));
    f.bertabla = csakOlvasottRekordok<JRtype>(evFajl(forras, "BERTABLA.DTA"));
    f.bertilto = csakOlvasottRekordok<JRtype>(evFajl(forras, "BERTILTO.DTA"));
    f.bankok = csakOlvasottRekordok<DBtype>(evFajl(forras, "DOLGBANK.DTA"));
    f.csaladok = csakOlvasottRekordok<SZABtype>(evFajl(forras, "CSALSZAB.DTA"));
    f.nyugdijpenztarak = csakOlvasottRekordok<NYPtype>(evFajl(forras, "DOLGNYP.DTA"));
    f.egeszsegpenztarak = csakOlvasottRekordok<NYPtype>(evFajl(forras, "DOLGEGP.DTA"));
    // Obligations lie one level higher, in the company folder, which is why their row in CELOK has
    // Szint::C where the others have Szint::Y.
    f.kotelezettsegek =
        csakOlvasottRekordok<TKtype>(pathJoin({dlCegKonyvtar(forras), "TARTASIKOT.DTA"}));
    return f;
}

// The own files of a copy, in the order their locks are taken.
enum Cel : std::size_t {
    // The values serve as indexes into CELOK, the `kell` flags and both arrays of AtvetelZarak.
    // Changing the order here also changes the order of locking and requires the same change in
    // CELOK.
    C_DOLGADAT,
    C_JOGVISZ,
    C_JOGVMUNK,
    C_BERTABLA,
    C_BERTILTO,
    C_DOLGBANK,
    C_CSALSZAB,
    C_TARTASIKOT,
    C_DOLGNYP,
    C_DOLGEGP,
    // Has to stay last: it is the number of files, and as a value of hiba_ it means that no file
    // failed.
    C_DB
};

namespace {

struct CelFajl {
    Szint szint;
    const char* nev;
    // Record length handed to RecordFile. The type used with rekordok or hozzafuz for a file must
    // be the one whose size stands in its row.
    std::size_t meret;
};
// Row i describes the file with Cel value i, so a new file needs its row at the same position as
// its enumerator.
constexpr std::array<CelFajl, C_DB> CELOK = {{
    {Szint::Y, "DOLGADAT.DTA", sizeof(DRtype)},
    {Szint::Y, "JOGVISZ.DTA", sizeof(JVtype)},
    {Szint::Y, "JOGVMUNK.DTA", sizeof(JVMtype)},
    {Szint::Y, "BERTABLA.DTA", sizeof(JRtype)},
    {Szint::Y, "BERTILTO.DTA", sizeof(JRtype)},
    {Szint::Y, "DOLGBANK.DTA", sizeof(DBtype)},
    {Szint::Y, "CSALSZAB.DTA", sizeof(SZABtype)},
    {Szint::C, "TARTASIKOT.DTA", sizeof(TKtype)},
    {Szint::Y, "DOLGNYP.DTA", sizeof(NYPtype)},
    {Szint::Y, "DOLGEGP.DTA", sizeof(NYPtype)},
}};

// Serves two questions: whether the source employee has records of a kind, which decides the files
// to lock, and whether the own employee already has some, which decides what a finishing run
// skips.
template <class T>
bool vanSzama(const std::vector<T>& recs, Integer ssz) {
    return std::any_of(recs.begin(), recs.end(), [&](const T& r) { return r.ssz == ssz; });
}

}  // namespace

// Holds the open files and locks for one employee's copy. Entries not asked for stay null.
// egyDolgozo makes a new object for each line, so no lock is carried over from one employee to the
// next.
class AtvetelZarak {
  public:
    // Opens (creating a missing one) and locks the files asked for, in the
    // order of Cel. A file another workstation holds past the open's patience
    // raises the I/O error Foglalt; what was taken until then is given back
    // with the object.
    void zarolas(const std::array<bool, C_DB>& kell) {
        // Every run takes its locks in this same ascending order, so two workstations importing at
        // once cannot each hold a file the other is waiting for.
        for (std::size_t i = 0; i < C_DB; ++i) {
            if (!kell[i]) continue;
            // Set before the attempt, so that hibasFajl can name the file if creating, opening or
            // locking it throws. Only a complete pass resets it after the loop.
            hiba_ = i;
            fajlok_[i] = std::make_unique<RecordFile>(CELOK[i].meret);
            fajlok_[i]->assign(szintUtvonal(CELOK[i].szint, CELOK[i].nev));
            IOEredmeny r{};
            nyitasProtokoll(*fajlok_[i], r);
            zarak_[i] = std::make_unique<RecordFile::Lock>(*fajlok_[i]);
        }
        hiba_ = C_DB;
    }
    // The file being locked when zarolas failed.
    const char* hibasFajl() const { return hiba_ < C_DB ? CELOK[hiba_].nev : ""; }
    bool van(Cel c) const { return zarak_[c] != nullptr; }

    template <class T>
    std::vector<T> rekordok(Cel c) {
        return fajl(c).readAll<T>();
    }
    template <class T>
    void hozzafuz(Cel c, const std::vector<T>& recs) {
        // An empty list never reaches fajl, so it raises no error even when the file was not
        // locked.
        if (!recs.empty()) fajl(c).appendAll(recs.data(), recs.size());
    }
    RecordFile& fajl(Cel c) {
        // The lock is tested, not the file object: after a failed zarolas a file can be present in
        // fajlok_ without its lock.
        if (!zarak_[c]) throw std::logic_error(std::string("not locked: ") + CELOK[c].nev);
        return *fajlok_[c];
    }

  private:
    std::array<std::unique_ptr<RecordFile>, C_DB> fajlok_;
    // Declared after the files: the locks go before their files close.
    std::array<std::unique_ptr<RecordFile::Lock>, C_DB> zarak_;
    std::size_t hiba_ = C_DB;
};

namespace {

// Atemel counts the first two, reports Letezik and goes on with the next line, and ends the run on
// Hiba.
enum class Kimenet { Felvett, Kiegeszitett, Letezik, Hiba };

// The own files the copy of this source employee writes.
std::array<bool, C_DB> szuksegesFajlok(const DListaImportErtekek& p, const DListaForras& f,
                                       Integer forrasSsz, bool vanJv) {
    std::array<bool, C_DB> kell{};
    // Without a relationship this is the only file needed, because EgyetAtvesz is then not called.
    // The attached kinds are asked for only if the source employee has such records, so files with
    // nothing to receive are neither locked nor created.
    kell[C_DOLGADAT] = true;
    kell[C_JOGVISZ] = vanJv && p.CBjogvisz;
    if (vanJv && p.CBbertabla) {
        kell[C_JOGVMUNK] = kell[C_BERTABLA] = kell[C_BERTILTO] = true;
    }
    kell[C_DOLGBANK] = vanJv && vanSzama(f.bankok, forrasSsz);
    kell[C_CSALSZAB] = vanJv && vanSzama(f.csaladok, forrasSsz);
    kell[C_TARTASIKOT] = vanJv && vanSzama(f.kotelezettsegek, forrasSsz);
    kell[C_DOLGNYP] = vanJv && vanSzama(f.nyugdijpenztarak, forrasSsz);
    kell[C_DOLGEGP] = vanJv && vanSzama(f.egeszsegpenztarak, forrasSsz);
    return kell;
}

// One ticked line under the locks of every file its copy writes. Nothing is
// written before every lock is held; the locks go before anything is shown.
Kimenet egyDolgozo(const DListaImportErtekek& p, const DListaForras& f, const DRtype& forrasDr,
                   const JVtype* jv, const DListaSor& sor, std::string& hibasFajl,
                   IOEredmeny& hiba) {
    const std::string adoazon = forrasDr.adoazon.get();
    AtvetelZarak zarak;
    Integer ujSsz = 0;
    bool potlas = false;
    try {
        // Before the locks: the candidate reads the own employee file itself.
        const Integer jelolt = ujSorszamJelolt(adoazon).jelolt;
        zarak.zarolas(szuksegesFajlok(p, f, sor.ssz, jv != nullptr));
        // Read again under the lock, since another workstation may have stored employees after the
        // candidate number was worked out.
        const std::vector<DRtype> sajat = zarak.rekordok<DRtype>(C_DOLGADAT);
        if (dlMarLetezik(sajat, adoazon)) {
            // The search can end without a hit when the company is empty and the tax number blank;
            // the condition below then reports him as existing.
            auto it = std::find_if(sajat.begin(), sajat.end(), [&](const DRtype& r) {
                return azonosAdoazon(r.adoazon.get(), adoazon);
            });
            // Finished only when his relationship is all that is missing.
            if (it == sajat.end() || !jv || !p.CBjogvisz ||
                vanSzama(zarak.rekordok<JVtype>(C_JOGVISZ), it->ssz))
                return Kimenet::Letezik;
            // He keeps the number he already has, and `potlas` stops a second employee record from
            // being written.
            ujSsz = it->ssz;
            potlas = true;
        } else {
            // If the candidate was 57 and the file now holds a 57, the loop raises the lower limit
            // to 58 before sorszamKiosztas gets it.
            Integer legalabb = jelolt;
            for (const DRtype& r : sajat) legalabb = std::max(legalabb, r.ssz + 1);
            ujSsz = sorszamKiosztas(legalabb);
        }
    } catch (const IOError& h) {
        // The lock object knows the name only if locking itself failed. For an error raised while
        // reading or numbering it returns an empty text, and the name comes from the exception.
        hibasFajl = zarak.hibasFajl();
        if (hibasFajl.empty()) hibasFajl = fileNameOf(h.file());
        hiba = h.code();
        return Kimenet::Hiba;
    }

    if (!potlas) {
        // DRrek is not local to this function: after a new employee is added it still holds his
        // record with the new number.
        DRrek = forrasDr;
        DRrek.ssz = ujSsz;
        HNiras("Új dolgozó felvitele: (" + std::to_string(DRrek.ssz) + ")");
        zarak.hozzafuz(C_DOLGADAT, std::vector<DRtype>{DRrek});
    }
    // Without a relationship in the source only the employee record above is written.
    if (jv) EgyetAtvesz(p, f, *jv, sor.ssz, sor.jvssz, ujSsz, zarak, potlas);
    return potlas ? Kimenet::Kiegeszitett : Kimenet::Felvett;
}

// Why the run stopped before this employee.
std::string megallasUzenet(const std::string& fajl, IOEredmeny hiba, const DRtype& dr) {
    const std::string miert =
        hiba == IOEredmeny::Foglalt
            ? " fájlt egy másik munkahely éppen használja"
            : " fájl nem írható (I/O error " + std::to_string(ioKod(hiba)) + ")";
    return "A(z) " + fajl + miert + ", ezért " + DolgozoNeve(dr) + " (" + Levag(dr.adoazon.get()) +
           ") nem került át, és az átemelést itt abbahagytam. Próbálja újra később!";
}

}  // namespace

AtemelesEredmeny Atemel(const DListaImportErtekek& p) {
    const DListaForras f = forrasBeolvasas(p.Eutv);
    AtemelesEredmeny e;
    for (const DListaSor& sor : p.sorok) {
        // The lines come from an earlier reading of the source, so an employee who has disappeared
        // since then is passed over without a message.
        auto dr = std::find_if(f.dolgozok.begin(), f.dolgozok.end(),
                               [&](const DRtype& r) { return r.ssz == sor.ssz; });
        if (dr == f.dolgozok.end()) continue;
        auto jv = std::find_if(f.jogviszonyok.begin(), f.jogviszonyok.end(), [&](const JVtype& j) {
            return j.ssz == sor.ssz && j.jvssz == sor.jvssz;
        });
        std::string fajl;
        IOEredmeny hiba = IOEredmeny::Rendben;
        switch (
            egyDolgozo(p, f, *dr, jv != f.jogviszonyok.end() ? &*jv : nullptr, sor, fajl, hiba)) {
            case Kimenet::Felvett:
                ++e.felvett;
                break;
            case Kimenet::Kiegeszitett:
                ++e.kiegeszitett;
                break;
            case Kimenet::Letezik:
                ui().message("Már létezik ez az adóazonosító a listában (" + dr->adoazon.get() +
                             ")!");
                break;
            case Kimenet::Hiba:
                ui().message(megallasUzenet(fajl, hiba, *dr));
                e.leallt = true;
                // The counts so far go back with `leallt` set, so that zaroUzenet can report the
                // employees already copied before the stop.
                return e;
        }
    }
    return e;
}

// `jv` is a copy because its number and dates are rewritten here. The relationship has to come
// first: the work data and pay items below take their relationship number from the changed `jv`.
void EgyetAtvesz(const DListaImportErtekek& p, const DListaForras& f, JVtype jv, Integer forrasSsz,
                 Integer forrasJvssz, Integer ujSsz, AtvetelZarak& zarak, bool potlas) {
    if (p.CBjogvisz) {
        jv.ssz = ujSsz;
        jv.jvssz = 1;
        // Ends one above the employee's highest stored relationship number: with 1 and 3 stored,
        // `jvssz` goes from 1 to 2 and then to 4. A new employee keeps 1.
        for (const JVtype& r : zarak.rekordok<JVtype>(C_JOGVISZ))
            if (r.ssz == ujSsz && r.jvssz >= jv.jvssz) jv.jvssz = r.jvssz + 1;
        jv.aktiv = 1;
        jv.fkod.set(UJ_JV_FKOD);
        // Only dates that are filled in move to the entry date; an empty one stays empty. The
        // leaving date is cleared in either case, so a relationship that had ended in the source
        // comes over open.
        if (!uresDatumSzoveg(jv.JVkezd.get())) jv.JVkezd.set(p.EDatum);
        if (!uresDatumSzoveg(jv.belep.get())) jv.belep.set(p.EDatum);
        jv.kilep.set(URES_DATUM);
        zarak.hozzafuz(C_JOGVISZ, std::vector<JVtype>{jv});
    }

    if (p.CBbertabla) {
        std::vector<JVMtype> munkaadatok;
        std::vector<JRtype> bertabla;
        for (const JVMtype& m : f.munkaadatok) {
            if (m.ssz != forrasSsz || m.jvssz != forrasJvssz) continue;
            const std::string vege = m.ErvVege.get();
            // Work data that ended before the entry date stay behind. For an entry on 2024.06.01
            // an end of 2024.05.31 is skipped, while 2024.06.01 itself still comes over.
            if (!uresDatumSzoveg(vege) && vege < p.EDatum) continue;
            JVMtype uj = m;
            uj.ssz = ujSsz;
            uj.jvssz = jv.jvssz;
            if (!uresDatumSzoveg(uj.ErvKezd.get())) uj.ErvKezd.set(p.EDatum);
            munkaadatok.push_back(uj);
            // Pay items belong to one work data record through JVMssz, so only those of the
            // records kept come along. JVMssz itself is not changed, which keeps the pairs
            // together.
            for (const JRtype& r : f.bertabla)
                if (r.ssz == forrasSsz && r.jvssz == forrasJvssz && r.JVMssz == m.JVMssz) {
                    bertabla.push_back(r);
                    bertabla.back().ssz = ujSsz;
                    bertabla.back().jvssz = jv.jvssz;
                }
        }
        // The relationship's blocked items once, however many work data it has.
        std::vector<JRtype> tiltott;
        // Blocked items are matched without JVMssz, so they come over as soon as one work data
        // record was kept, and not at all if none was.
        if (!munkaadatok.empty())
            for (const JRtype& r : f.bertilto)
                if (r.ssz == forrasSsz && r.jvssz == forrasJvssz) {
                    tiltott.push_back(r);
                    tiltott.back().ssz = ujSsz;
                    tiltott.back().jvssz = jv.jvssz;
                }
        zarak.hozzafuz(C_JOGVMUNK, munkaadatok);
        zarak.hozzafuz(C_BERTABLA, bertabla);
        zarak.hozzafuz(C_BERTILTO, tiltott);
    }

    // A kind of record the employee being finished has any of stays as it is.
    auto hozzafuzve = [&](Cel c, const auto& forras) {
        using T = typename std::decay_t<decltype(forras)>::value_type;
        // A file that is not locked means the source employee has no record of this kind, as
        // szuksegesFajlok decided.
        if (!zarak.van(c)) return;
        if (potlas && vanSzama(zarak.rekordok<T>(c), ujSsz)) return;
        zarak.hozzafuz(c, atszamozva(forras, forrasSsz, ujSsz));
    };
    hozzafuzve(C_DOLGBANK, f.bankok);
    if (zarak.van(C_CSALSZAB) &&
        !(potlas && vanSzama(zarak.rekordok<SZABtype>(C_CSALSZAB), ujSsz))) {
        RecordFile& csal = zarak.fajl(C_CSALSZAB);
        // The first record of the number is overwritten, else one appended.
        for (SZABtype sz : atszamozva(f.csaladok, forrasSsz, ujSsz)) {
            // Read anew in each round, so that a record written in the previous one is found. Two
            // source records therefore leave one stored record, the later one.
            const std::vector<SZABtype> sajat = csal.readAll<SZABtype>();
            auto it = std::find_if(sajat.begin(), sajat.end(),
                                   [&](const SZABtype& r) { return r.ssz == ujSsz; });
            // The reserve field and the padding are cleared instead of carrying over whatever
            // bytes the source record held.
            sz.tartalek4 = 0;
            nullaBajtok(sz.pad508, sz.pad5043);
            // Positions count from 0, so without a match the distance equals the number of
            // records: with 12 stored the write goes to position 12, just past the last one.
            csal.seek(static_cast<std::int64_t>(it - sajat.begin()));
            csal.write(&sz);
        }
    }
    hozzafuzve(C_TARTASIKOT, f.kotelezettsegek);
    hozzafuzve(C_DOLGNYP, f.nyugdijpenztarak);
    hozzafuzve(C_DOLGEGP, f.egeszsegpenztarak);
}

}  // namespace lbx::dlistaimport
