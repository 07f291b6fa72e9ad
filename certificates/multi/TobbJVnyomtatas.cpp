/*
 * Prints one document for every checked line as a single job. TobbJVRendben is the entry point: it
 * prepares the shared files, makes sure a selected line is checked, and picks the driver by mit. A
 * driver renews the copies it needs, opens a RiportFutas, and lets tobbJVbejaras load JVrek and
 * DRrek for each line before its callback prints; vege closes the run. The printing routines take
 * their data largely from such global records, so these must be filled before each call.
 */
#include <cstddef>
#include <vector>

#include "certificates/multi/RSZjovedelmek.h"
#include "certificates/multi/TobbJV.h"
#include "certificates/multi/TobbJVkozos.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/collect/Gyujtesek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Szabadsag.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/cards/Kartonok.h"
#include "reports/documents/Dokumentumok.h"
#include "reports/host/RiportFutas.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/EFnyomtForm.h"
#include "shell/registry/szerzodes/KilepoForm.h"

namespace lbx {

// For every month and stem the original is opened first and copied after, since opening is what
// creates a missing file; copying first would find nothing to copy. Three stems mean 36 files.
void tobbJVhaviFajlok(std::initializer_list<const char*> tovek, bool letrehozas) {
    const std::string ev = adatEvKonyvtar(EvSzam);
    for (int ho = 1; ho <= 12; ++ho)
        for (const char* tove : tovek) {
            const std::string fajl = haviFajl(ev, tove, ho);
            if (letrehozas) {
                // Wrapping the stem in std::string compares the text, not the pointers. Any stem
                // other than BERJ and BERD is opened through HMIDfile, so a new kind of monthly
                // file needs its own branch here.
                RecordFile* f = std::string(tove) == "BERJ"   ? &BERJfile
                                : std::string(tove) == "BERD" ? &BERDfile
                                                              : &HMIDfile;
                f->assign(fajl);
                nyitasProtokoll(*f, IOHiba);
                f->close();
            }
            FileHelyire(fajl, false);
        }
}

// Rekordszam takes the line's record index straight, and an index of -1 or past the end skips the
// line. Azonositok searches for the pair (ssz, jvssz) and stops at its first match. The callback
// has no parameters: it finds its relationship in JVrek and its employee in DRrek.
void tobbJVbejaras(const TobbJVbeallitasok& b, JVkereses kereses,
                   const std::function<void()>& nyomtat) {
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(tobbJVmasolat("JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(tobbJVmasolat("DOLGADAT.DTA"), IOHiba);
    const std::map<Integer, std::size_t> elso = elsoDolgozok(dolgozok);
    for (std::size_t i = 0; i < b.sorok.size(); ++i) {
        const TobbJVsor& s = b.sorok[i];
        if (!s.jelolt) continue;
        const JVtype* jv = nullptr;
        if (kereses == JVkereses::Rekordszam) {
            if (s.rekord >= 0 && static_cast<std::size_t>(s.rekord) < jvk.size())
                jv = &jvk[static_cast<std::size_t>(s.rekord)];
        } else {
            for (const JVtype& r : jvk)
                if (r.ssz == s.ssz && r.jvssz == s.jvssz) {
                    jv = &r;
                    break;
                }
        }
        if (!jv) continue;
        JVrek = *jv;
        const auto d = elso.find(JVrek.ssz);
        if (d == elso.end()) continue;
        DRrek = dolgozok[d->second];
        nyomtat();
    }
}

// JOGVMUNKfile must already name the read copy, which TobbJVRendben sees to. The callers here set
// JVrek before calling.
void tobbJVmunkaadat(const std::string& datum) {
    JOGVMUNKnyitas();
    ZarasVegen zaras(JOGVMUNKfile);
    JVMbetoltesDatumra(datum);
}

namespace {

// A routine of another form that must be registered: false, and the
// "not available" message, when it is not.
bool elerheto(const char* urlap) {
    if (vanUrlapNyito(urlap)) return true;
    ui().message(NEM_ELERHETO);
    return false;
}

std::string evVege() { return EvSzam + ".12.31"; }

// Leaves the employee's leave record in SZABrek. Without a stored one, a blank record is made with
// the employee number and the basic leave for JVrek.TVhataly, and printing goes on with that. The
// warning is left out for kinds 47 and 48 and for the self-employed and partnership cases tested
// below.
void szabadsagRekord(const std::vector<SZABtype>& szabok) {
    for (const SZABtype& r : szabok)
        if (r.ssz == DRrek.ssz) {
            SZABrek = r;
            return;
        }
    SZABnullazas();
    SZABrek.ssz = DRrek.ssz;
    SZABrek.alapszab = AlapSzabadsag(JVrek.TVhataly);
    if (JVrek.jelleg == 47 || JVrek.jelleg == 48 || EgyeniVallalkozo() || TarsasVallalkozo())
        return;
    ui().message("Figyelem! A dolgozóhoz (" + std::to_string(DRrek.ssz) +
                 ") még nincs tárolt szabadság adat!\nLépjen be a törzsadatok menüben a "
                 "Dolgozók adatai menüpontba, majd rögzítse az alap adatokat!");
}

}  // namespace

void TobbKartonNyomtatas(const TobbJVbeallitasok& b) {
    tobbJVfrissites({"DOLGADAT.DTA", "JOGVISZ.DTA", "DOLGNYP.DTA"});
    tobbJVhaviFajlok({"BERJ", "BERD", "HMID"});
    // The argument chooses the orientation: true for landscape, false for portrait.
    RiportFutas futas(true);
    {
        // Lives in its own block so that its destructor runs before vege ends the job.
        KartonSorozat sorozat;
        tobbJVbejaras(b, JVkereses::Rekordszam, [&] { BerKartonNyomt(b.Ekelt); });
    }
    futas.vege();
}

void SzabKartonNyomtatas(const TobbJVbeallitasok& b) {
    tobbJVfrissites({"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"});
    tobbJVhaviFajlok({"HMID"});
    RiportFutas futas(false);
    CSALSZABnyitas();
    // The leave records are read once and the file is closed before the walk; szabadsagRekord then
    // searches this vector for each line.
    std::vector<SZABtype> szabok;
    {
        ZarasVegen zaras(CSALSZABfile);
        szabok = CSALSZABfile.readAll<SZABtype>();
    }
    tobbJVbejaras(b, JVkereses::Rekordszam, [&] {
        // Work data, leave record and lost time are all loaded before the card is printed, as each
        // line must replace what the previous one left in the globals.
        tobbJVmunkaadat(evVege());
        szabadsagRekord(szabok);
        KiesoIdoGyujtes(JVrek.ssz, JVrek.jvssz, true);
        SzabKartonNyomt();
    });
    futas.vege();
}

void TobbNYENYInyomtatas(const TobbJVbeallitasok& b) {
    // Checked before any copying or printing, so a failed check leaves no job begun.
    if (!NYENYIadoszamEllenorzes()) return;
    tobbJVfrissites({"DOLGADAT.DTA", "JOGVISZ.DTA", "DOLGNYP.DTA", "JOGVMUNK.DTA"});
    tobbJVhaviFajlok({"BERJ", "BERD", "HMID"});
    RiportFutas futas(false);
    tobbJVbejaras(b, JVkereses::Rekordszam, [&] {
        const std::string kilep = JVrek.kilep.raw();
        // Someone who left within the open year is shown with the work data of the exit day,
        // anyone else with that of the year's last day. With EvSzam 2023, an exit in May 2023 uses
        // that date, while an exit in 2024 or an empty one uses 2023.12.31.
        tobbJVmunkaadat(resz(kilep, 0, 4) == EvSzam ? kilep : evVege());
        NYENYIlapNyomtatas(b.Ekelt);
    });
    futas.vege();
}

void IgazolasokLevontJarulekrol(const TobbJVbeallitasok& b) {
    using C = szerzodes::KilepoJarulekIgNyomt;
    if (!elerheto(C::urlap)) return;
    tobbJVfrissites({"DOLGNYP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGEGP.DTA"});
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "ADATLAP" + EvSzam + ".DTA"}), false);
    tobbJVhaviFajlok({"BERJ", "BERD", "HMID"});
    RiportFutas futas(false);
    const C::Be be{1, b.Ekelt, b.EHelyseg, b.CBmunkaltatoit};
    auto igazolas = [&] {
        BJnullazas();
        UrlapMegnyitas<C>(be);
    };
    // Merged lines cannot go through tobbJVbejaras: their jvssz is 0 and their rekord counts in
    // DOLGADAT.DTA, not in JOGVISZ.DTA. The employee is therefore looked up here by number.
    if (b.CBosszevont) {
        const std::vector<DRtype> dolgozok =
            protokollRekordok<DRtype>(tobbJVmasolat("DOLGADAT.DTA"), IOHiba);
        const std::map<Integer, std::size_t> elso = elsoDolgozok(dolgozok);
        for (const TobbJVsor& s : b.sorok) {
            if (!s.jelolt) continue;
            const auto d = elso.find(s.ssz);
            if (d == elso.end()) continue;
            DRrek = dolgozok[d->second];
            // Clears the relationship of the previous line; only the employee number is then set,
            // as the certificate covers the employee as a whole.
            JVnullazas();
            JVrek.ssz = s.ssz;
            tobbJVmunkaadat(evVege());
            igazolas();
        }
    } else {
        tobbJVbejaras(b, JVkereses::Rekordszam, [&] {
            tobbJVmunkaadat(evVege());
            igazolas();
        });
    }
    futas.vege();
}

void OsszesEFOnyomt(const TobbJVbeallitasok& b) {
    using C = szerzodes::EFnyomtEFOnyomtatas;
    if (!elerheto(C::urlap)) return;
    tobbJVfrissites({"JOGVMUNK.DTA", "DOLGADAT.DTA", "JOGVISZ.DTA", "DOLGNYP.DTA"});
    tobbJVhaviFajlok({"BERJ", "BERD", "HMID"});
    RiportFutas futas(false);
    tobbJVbejaras(b, JVkereses::Rekordszam, [&] {
        C::Be be;
        be.lap = 1;
        be.sor = 0;
        UrlapMegnyitas<C>(be);
    });
    futas.vege();
}

void TobbEKHOnyomtatas(const TobbJVbeallitasok& b) {
    using C = szerzodes::KilepoEKHOigazolas;
    if (!elerheto(C::urlap)) return;
    ABEVCONFfile.assign(szintUtvonal(Szint::Y, "ABEVCONF.DTA"));
    ABEVCONFnyitas();
    {
        ZarasVegen zaras(ABEVCONFfile);
        ABEVCONFfile.seek(0);
        // An empty file is not read, and ABEVCONFrek then keeps what it held.
        if (!ABEVCONFfile.eof()) ABEVCONFfile.read(&ABEVCONFrek);
    }
    RiportFutas futas(true);
    const C::Be be{1, b.Ekelt, b.EHelyseg};
    tobbJVbejaras(b, JVkereses::Azonositok, [&] {
        tobbJVmunkaadat(evVege());
        UrlapMegnyitas<C>(be);
        // The page is ended here after every certificate, so the next one starts on a new sheet.
        NyomtatFile.write(NyLapdobas);
    });
    futas.vege();
}

void TobbEgyJogcimDolgozokra(const TobbJVbeallitasok& b) {
    // With false only the copies are renewed; a missing month is not created in the data folder.
    tobbJVhaviFajlok({"BERD"}, false);
    RiportFutas futas(true);
    tobbJVbejaras(b, JVkereses::Azonositok, [] { DolgozoEvesJogcimei(); });
    futas.vege();
}

void TobbNY29Nyomtatas(const TobbJVbeallitasok& b) {
    tobbJVfrissites({"DOLGADAT.DTA", "JOGVISZ.DTA"});
    RiportFutas futas(false);
    tobbJVbejaras(b, JVkereses::Rekordszam, [&] { NY29(b.Ekelt); });
    futas.vege();
}

void TobbJVRendben(TobbJVbeallitasok& b) {
    tobbJVfrissites({"JOGVISZ.DTA"});
    if (b.mit != MIT_EKHO) EgybeJViras(b.sorok, b.CBosszevont);
    bool van = false;
    for (const TobbJVsor& s : b.sorok) van = van || s.jelolt;
    // With nothing checked, the selected line is used; kijelolt may be -1 or out of range, and
    // then nothing is checked. The list for egybeJV.dta was written before this, which makes no
    // difference because it ignores the check marks.
    if (!van && b.kijelolt >= 0 && static_cast<std::size_t>(b.kijelolt) < b.sorok.size())
        b.sorok[static_cast<std::size_t>(b.kijelolt)].jelolt = true;
    tobbJVfrissites({"JOGVMUNK.DTA"});
    JOGVMUNKfile.assign(tobbJVmasolat("JOGVMUNK.DTA"));
    // The destructor points JOGVMUNKfile back to its usual path on every way out, including an
    // exception from a driver. Without it, later code would go on working with the read copy.
    struct Vissza {
        ~Vissza() { JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")); }
    } vissza;
    switch (b.mit) {
        case MIT_BERKARTON:
            TobbKartonNyomtatas(b);
            break;
        case MIT_SZABKARTON:
            SzabKartonNyomtatas(b);
            break;
        case MIT_NYENYI:
            TobbNYENYInyomtatas(b);
            break;
        case MIT_JARULEKIG:
            IgazolasokLevontJarulekrol(b);
            break;
        case MIT_RSZJOVEDELMEK:
            RSZjovedelmek(b);
            break;
        case MIT_EFO:
            OsszesEFOnyomt(b);
            break;
        case MIT_EKHO:
            TobbEKHOnyomtatas(b);
            break;
        case MIT_EVES_JOGCIMEK:
            TobbEgyJogcimDolgozokra(b);
            break;
        default:
            break;
    }
}

}  // namespace lbx
