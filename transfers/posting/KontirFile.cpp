// The monthly posting (see KontirFile.h).
#include "transfers/posting/KontirFile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/records/Munkaadat.h"
#include "core/sort/Quicksort.h"
#include "core/text/AtadasiMezo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "transfers/posting/KontirEves.h"
#include "transfers/posting/KontirLista.h"

namespace lbx {

namespace {

// Builds a month's posting from the collection to the file the bookkeeping side reads. The
// collected lines go through the MUNKA work file: KontirFileEpites reads them back, adds the
// summaries, sorts them and rewrites the file, and KontirozIras then turns that same file into
// KONTIROZ.DTA. The work file is thus the only link between the two steps, and KontirFeladas has
// to keep them in this order. The folder written to is the one WyqUtvonalMentes normalises and
// stores.
bool kezdete(const std::string& s, const char* elotag) { return s.rfind(elotag, 0) == 0; }

void munkaIras(const std::vector<MUNKAtype>& sorok) {
    RecordFile f(sizeof(MUNKAtype));
    ZarasVegen z(f);
    f.setWorkFile(true);
    f.assign(MUNKAutvonal());
    f.replaceAll(sorok);
}

// JOGVMUNKfile on the read copy while the build runs, the data folder's
// file afterwards.
class MunkaadatMasolaton {
  public:
    // JOGVMUNKfile is a shared object, so reassigning it redirects its other users too. The
    // destructor puts the path back even when the build leaves by an exception.
    MunkaadatMasolaton() {
        JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    }
    ~MunkaadatMasolaton() { JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")); }
    MunkaadatMasolaton(const MunkaadatMasolaton&) = delete;
    MunkaadatMasolaton& operator=(const MunkaadatMasolaton&) = delete;
};

}  // namespace

void KontirRekordTorles(KontirozRek& r) {
    // The zero fill covers the whole record, so the constants have to be set after it.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.egy68 = 1;
    r.egy88 = 1.0;
    for (Double& d : r.szaz200) d = 100.0;
}

// Each group of equal tar, kov and msz gives one summary at its first line with a code and a
// nonzero amount. Lines of 100 and 50 stay in `eredmeny` as they are, and a line of 150 without a
// code is added; a group that sums to 0 gets no summary.
std::vector<MUNKAtype> KontirOsszesites(std::vector<MUNKAtype> sorok, bool bankIs) {
    std::vector<MUNKAtype> eredmeny = sorok;
    const std::string adokedvezmeny = fromUtf8("Adókedvezmények");
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        if (sorok[i].osszeg == 0 || sorok[i].kod.empty()) continue;
        MUNKAtype r = sorok[i];
        for (std::size_t j = i + 1; j < sorok.size(); ++j) {
            // `t` must not be used after the push_back below, which may move the vector; `r` is a
            // copy for the same reason.
            MUNKAtype& t = sorok[j];
            if (t.tar.raw() == r.tar.raw() && t.kov.raw() == r.kov.raw() &&
                t.msz.raw() == r.msz.raw()) {
                r.osszeg += t.osszeg;
                t.osszeg = 0;
            }
        }
        // The code has to be tested before it is cleared on the next line. Summaries appended to
        // `sorok` have an empty code, so the outer loop passes over them and still ends.
        if (kezdete(r.kod.raw(), "62")) r.nev.setRaw(adokedvezmeny);
        r.kod.setRaw("");
        sorok.push_back(r);
        sorok[i] = r;
        sorok[i].osszeg = 0;
    }
    for (const MUNKAtype& r : sorok)
        if (r.osszeg != 0) eredmeny.push_back(r);
    if (bankIs) return eredmeny;
    std::vector<MUNKAtype> marad;
    const std::string utalas = fromUtf8("Utalás bank");
    // A summary has lost its code, so a bank summary can be recognised only by the name taken from
    // its group's first line.
    for (const MUNKAtype& r : eredmeny)
        if (!kezdete(r.kod.raw(), "BANK") && !kezdete(r.nev.raw(), utalas.c_str()))
            marad.push_back(r);
    return marad;
}

void MunkaRendezes(std::vector<MUNKAtype>& sorok) {
    // The code comes last and unpadded, so a summary's key is the beginning of the keys of its own
    // detail lines.
    quicksortRendezes(sorok, [](const MUNKAtype& r) {
        return BalLevagJobbraTolt(r.msz.get(), 8) + BalLevagJobbraTolt(r.tar.get(), 8) + " " +
               BalLevagJobbraTolt(r.kov.get(), 8) + r.kod.get();
    });
}

void KontirFileEpites(const KontirParameterek& p, bool nyomtat) {
    const std::string mm = ketJegy(p.honap);
    const std::string y = adatEvKonyvtar(EvSzam);
    MSZHfile.assign(haviFajl(y, "MSZH", p.honap));
    MSZHnyitas();
    MSZHfile.close();
    for (const char* tove : {"BERD", "MSZH", "BERJ"})
        FileHelyire(haviFajl(y, tove, p.honap), false);
    for (const char* nev : {"DOLGBANK.DTA", "DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), false);
    FileHelyire(pathJoin({szintKonyvtar(Szint::C), "TARTKOTMOZG.DTA"}), false);
    std::vector<MUNKAtype> sorok;
    {
        // The redirection ends with this block, before the sorting and the list.
        MunkaadatMasolaton masolaton;
        const std::string irsz = Levag(p.irsz);
        if (p.mszBontva) {
            // Emptying the work file first means that an MSZAMOK.DTA without records gives no
            // lines, not those of an earlier run.
            munkaIras({});
            for (const MSZtype& m :
                 protokollRekordok<MSZtype>(pathJoin({y, "MSZAMOK.DTA"}), IOHiba))
                JogcimGyujtes(p.honap, irsz, m.kod.get(), false, p.koltseghely);
        } else {
            JogcimGyujtes(p.honap, irsz, p.emsz, true, p.koltseghely);
        }
        sorok = KontirOsszesites(protokollRekordok<MUNKAtype>(MUNKAutvonal(), IOHiba), p.bankIs);
    }
    MunkaRendezes(sorok);
    munkaIras(sorok);
    if (nyomtat) KontirHaviLista(p, sorok);
}

std::vector<KontirozRek> KontirRekordok(const std::vector<MUNKAtype>& sorok, int honap,
                                        bool osszesito) {
    std::vector<KontirozRek> ki;
    for (const MUNKAtype& s : sorok) {
        if (s.kod.empty() != osszesito) continue;
        KontirozRek r;
        KontirRekordTorles(r);
        r.kod.setRaw(atadasiMezo(s.kod.raw().substr(0, 7)));
        r.nev.setRaw(atadasiMezo(s.nev.raw().substr(0, 42)));
        r.tar.setRaw(atadasiMezo(s.tar.raw()));
        r.kov.setRaw(atadasiMezo(s.kov.raw()));
        r.osszeg = s.osszeg;
        // Without a work number the field keeps the zero bytes of the reset.
        if (!s.msz.empty()) r.msz.setRaw(atadasiMezo(s.msz.raw()));
        r.honap = honap;
        ki.push_back(r);
    }
    return ki;
}

void KontirozIras(const std::string& mappa, int honap, bool osszesito) {
    const std::vector<KontirozRek> r =
        KontirRekordok(protokollRekordok<MUNKAtype>(MUNKAutvonal(), IOHiba), honap, osszesito);
    // The packed records are written as raw memory, so 3 records give 744 bytes and any change to
    // the structure changes the file format.
    kimenoFajlIras(
        pathJoin({mappa, "KONTIROZ.DTA"}),
        std::string_view(reinterpret_cast<const char*>(r.data()), r.size() * sizeof r[0]));
}

void KontirFeladas(const KontirParameterek& p) {
    RiportFutas futas;
    // Any month outside 1-12 takes the yearly branch, which writes no KONTIROZ.DTA here.
    if (p.honap >= 1 && p.honap <= 12) {
        KontirFileEpites(p, true);
        KontirozIras(p.utvonal, p.honap, p.osszesito);
    } else {
        KontirFileEpitesEves(p);
    }
    futas.vege();
}

std::string WyqUtvonalMentes(const std::string& szoveg) {
    const std::string ceg = szintKonyvtar(Szint::C) + "/";
    std::string mappa = Levag(szoveg);
    if (mappa.empty()) mappa = ceg;
    if (mappa.back() != '/') mappa += '/';
    // A failed check only warns; the folder is still stored and returned.
    if (!KonyvtarEllenorzes(mappa, true))
        ui().message("Nem létező útvonal! Így nem lesz jó a feladás!");
    const std::string fajl = pathJoin({szintKonyvtar(Szint::C), "WyqUTV.TXT"});
    std::FILE* f = std::fopen(findPath(fajl).c_str(), "wb");
    bool ok = f && std::fputs((mappa + "\r\n").c_str(), f) >= 0;
    // Buffered output may fail only on closing, so the result of fclose counts as well.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) ui().message("Hiba az útvonal visszatároláskor!");
    return mappa;
}

}  // namespace lbx
