// The pay-item collection (see JogcimGyujtes.h). Every input file is read
// whole once; the relationship table, the posting settings and the records
// are looked up through indexes; MUNKA.DTA is written once.
#include "reports/collect/JogcimGyujtes.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/relations/Ervenyesseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/collect/Munkaszam.h"
#include "reports/collect/SzamlakraBontas.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// A table entry with whether its work number is the one wanted.
struct Bejegyzes : JVbejegyzes {
    // Set by hozzaBejegyzes; stays false when no work number is wanted.
    bool egyezik = false;
};

// What one relationship (or employee) contributes, worked out once.
struct JVadat {
    double f = 0;         // postal-code factor
    double s = 0;         // share of the work number
    double levonasS = 0;  // the deductions' share (sum of the matching entries)
    std::string kk;       // the relationship's cost centre, code page 1250
    // Set once jv has worked the entry out, which tells a cached result from a fresh, empty one.
    bool volt = false;
};

// Packs both numbers into one key, ssz in the upper 32 bits. The casts to unsigned 32 bits keep a
// negative jvssz from spilling into the upper half.
std::uint64_t jvKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

// Compares the raw characters without building a string. The length test comes first so that
// characters beyond the stored length are not taken into account.
bool kezdete(const Szoveg<8>& kod, std::string_view elotag) {
    return kod.hossz >= elotag.size() &&
           std::memcmp(kod.karakterek, elotag.data(), elotag.size()) == 0;
}

// The bar after record i of n, moved when its hundredth changes.
void csikLepes(std::size_t i, std::size_t n) {
    // With 1000 records the bar moves first at i = 9, where 10 * 100 / 1000 = 1 while the previous
    // value is 0. The last record moves it in any case, so it reaches the end. n cannot be 0 here,
    // as the callers step i below n.
    if (i + 1 == n || (i + 1) * 100 / n != i * 100 / n)
        riportCsik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(n));
}

// The text of an empty date in this field counts as no cost centre.
std::string koltseghely(const JVMtype& m) {
    std::string kk = Levag(m.ktsghely.get());
    return kk == Levag(URES_DATUM) ? std::string() : kk;
}

// The records of MUNKA.DTA being collected, with their identity index and
// the posting accounts.
class Gyujto {
  public:
    // Starts from the records already in the file, if there are any. Where two have the same
    // identity, emplace keeps the first, and later amounts are added to that one.
    Gyujto(std::vector<MUNKAtype> rekordok, std::vector<KONTtype> kont)
        : rek_(std::move(rekordok)), kont_(std::move(kont)) {
        for (std::size_t i = 0; i < rek_.size(); ++i) index_.emplace(azonossag(rek_[i]), i);
        // The positions are listed in file order, which decides the setting that szamlak finds
        // first. The code is trimmed on the right here and in the lookup alike.
        for (std::size_t i = 0; i < kont_.size(); ++i)
            kontKod_[JobbLevag(kont_[i].Jogcim.get())].push_back(i);
    }

    // Accumulation of one record with share s and factor f.
    void hozzaad(MUNKAtype r, double s, double f) {
        r.osszeg = r.osszeg * s / 100 * f;
        if (r.osszeg == 0) return;
        szamlak(r);
        // The size of rek_ is the position the new record will get, so it must be appended before
        // anything else is. When the identity exists, only the amount is added and the stored name
        // and accounts remain.
        auto [it, uj] = index_.emplace(azonossag(r), rek_.size());
        if (uj)
            rek_.push_back(r);
        else
            rek_[it->second].osszeg += r.osszeg;
    }

    // Gives the list itself, for sorting in place. Sorting makes the positions in index_ stale, so
    // hozzaad must not be called afterwards.
    std::vector<MUNKAtype>& rekordok() { return rek_; }

  private:
    // Code, work number and cost centre make the identity; name and accounts do not. The zero byte
    // between them keeps "12" + "3" apart from "1" + "23".
    static std::string azonossag(const MUNKAtype& r) {
        std::string k = r.kod.raw();
        k += '\0';
        k += r.msz.raw();
        k += '\0';
        k += r.kkhely.raw();
        return k;
    }

    // The first setting of the code whose restricted work number is empty or
    // the record's.
    void szamlak(MUNKAtype& r) {
        // The accounts depend on code and work number but not on cost centre, so the cache key
        // leaves the latter out.
        std::string kulcs = r.kod.raw();
        kulcs += '\0';
        kulcs += r.msz.raw();
        auto it = szamlaCache_.find(kulcs);
        if (it == szamlaCache_.end()) {
            const KONTtype* talalt = nullptr;
            auto k = kontKod_.find(JobbLevag(r.kod.get()));
            if (k != kontKod_.end()) {
                const std::string msz = r.msz.get();
                for (std::size_t i : k->second) {
                    const std::string figy = Levag(kont_[i].FigyMSZ.get());
                    if (figy.empty() || MunkaszamEgyezik(figy, msz)) {
                        talalt = &kont_[i];
                        break;
                    }
                }
            }
            // Without a matching setting both accounts stay empty, and this result is cached too,
            // so the search is not repeated. Cutting at 8 bytes splits no letter, since code page
            // 1250 uses one byte for each.
            Szamlak sz;
            if (talalt) {
                sz.tar = talalt->tar.raw().substr(0, 8);
                sz.kov = talalt->Kov.raw().substr(0, 8);
            }
            it = szamlaCache_.emplace(kulcs, std::move(sz)).first;
        }
        r.tar.setRaw(it->second.tar);
        r.kov.setRaw(it->second.kov);
    }

    std::vector<MUNKAtype> rek_;
    std::vector<KONTtype> kont_;
    // Maps the identity of a record to its position in rek_.
    std::unordered_map<std::string, std::size_t> index_;
    std::unordered_map<std::string, std::vector<std::size_t>> kontKod_;
    struct Szamlak {
        std::string tar, kov;  // code page 1250
    };
    std::unordered_map<std::string, Szamlak> szamlaCache_;
};

// A record of the texts in code page 1250.
MUNKAtype ujRekord(std::string_view kod, std::string_view nev, double osszeg, std::string_view msz,
                   std::string_view kk) {
    MUNKAtype r;
    // Gives the fields not filled here, such as the accounts, a defined zero content, since the
    // record is written to the file as raw bytes.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.kod.setRaw(kod);
    r.nev.setRaw(nev);
    r.osszeg = osszeg;
    r.msz.setRaw(msz);
    r.kkhely.setRaw(kk);
    return r;
}

// The collection's inputs and its relationship table.
struct Gyujtes {
    int honap;
    std::string irsz, msz;
    // Whether the table is in use; without it JogcimGyujtes takes full shares and no cost centre.
    bool tabla;
    std::vector<Bejegyzes> bejegyzesek;
    // Both indexes hold positions rather than pointers, because bejegyzesek moves its elements as
    // it grows.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> jvBejegyzesek;
    std::unordered_map<Integer, std::vector<std::size_t>> dolgBejegyzesek;
    // Results of jv. References to the elements of an unordered_map survive later insertions, so
    // jv may return one.
    std::unordered_map<std::uint64_t, JVadat> jvAdat;
    std::unordered_map<Integer, std::string> dolgKk;

    // Enters the relationships that are active and touch the month, by employee in file order and
    // within an employee in the file order of the relationships.
    void tablaEpites(const std::vector<DRtype>& dolgozok, const std::vector<JVtype>& jvk,
                     const std::vector<JVMtype>& jvmk, const std::vector<MHSZtype>& mszh) {
        // The 31st serves as the last day in every month: as text, "2023.02.31" does not come
        // before any day of February.
        const std::string ho = EvSzam + "." + ketJegy(honap);
        const std::string datum = ho + ".31";
        std::unordered_map<Integer, std::vector<std::size_t>> jvSsz;
        for (std::size_t i = 0; i < jvk.size(); ++i) jvSsz[jvk[i].ssz].push_back(i);
        // The work data are copied together by employee because JVMdatumra takes a continuous
        // array with its length.
        std::unordered_map<Integer, std::vector<JVMtype>> jvmSsz;
        for (const JVMtype& m : jvmk) jvmSsz[m.ssz].push_back(m);
        std::unordered_map<std::uint64_t, std::vector<const MHSZtype*>> megosztas;
        for (const MHSZtype& m : mszh) megosztas[jvKulcs(m.ssz, m.jvssz)].push_back(&m);
        const std::vector<JVMtype> nincs;
        for (std::size_t d = 0; d < dolgozok.size(); ++d) {
            const Integer ssz = dolgozok[d].ssz;
            auto js = jvSsz.find(ssz);
            if (js != jvSsz.end()) {
                auto mi = jvmSsz.find(ssz);
                const std::vector<JVMtype>& sajat = mi != jvmSsz.end() ? mi->second : nincs;
                for (std::size_t j : js->second) {
                    const JVtype& jv = jvk[j];
                    if (!jv.aktiv) continue;
                    // Only year and month are compared, so one day in the month is enough: for
                    // May, leaving on May 2 still counts, leaving on April 30 does not.
                    if (evHonap(jv.belep.raw()) > ho) continue;
                    const std::string kilep = jv.kilep.raw();
                    if (!uresDatum(kilep) && evHonap(kilep) < ho) continue;
                    const JVMtype m = JVMdatumra(sajat.data(), sajat.size(), jv, datum);
                    JVbejegyzes alap;
                    alap.ssz = ssz;
                    alap.jvssz = jv.jvssz;
                    alap.irsz = Levag(m.mhirsz.get());
                    alap.kk = koltseghely(m);
                    felvesz(alap, megosztas);
                }
            }
            csikLepes(d, dolgozok.size());
        }
    }

    // Enters a relationship once when no work number is wanted, otherwise once for each of its
    // shares and once for what is missing from 100.
    void felvesz(const JVbejegyzes& alap,
                 const std::unordered_map<std::uint64_t, std::vector<const MHSZtype*>>& megosztas) {
        if (msz.empty()) {
            hozzaBejegyzes(alap);
            return;
        }
        std::vector<JVbejegyzes> uj{alap};
        double osszeg = 0;
        auto it = megosztas.find(jvKulcs(alap.ssz, alap.jvssz));
        if (it != megosztas.end()) {
            // The last element of uj is the open one, filled by the next share. Shares of 40 and
            // 35 give entries of 40, 35 and a remainder of 25 without work number; 60 and 40 reach
            // 100, so no further one is opened. A relationship without shares gets one entry of
            // 100.
            for (const MHSZtype* m : it->second) {
                uj.back().msz = m->kod.get();
                uj.back().arany = m->Arany;
                osszeg += m->Arany;
                if (!szaz(osszeg)) uj.push_back(alap);
            }
        }
        if (!szaz(osszeg)) uj.back().arany = 100 - osszeg;
        for (const JVbejegyzes& b : uj) hozzaBejegyzes(b);
    }

    // The shares add up to 100 (within half a hundredth).
    static bool szaz(double osszeg) { return osszeg > 99.995 && osszeg < 100.005; }

    void hozzaBejegyzes(const JVbejegyzes& j) {
        Bejegyzes b;
        static_cast<JVbejegyzes&>(b) = j;
        b.egyezik = !msz.empty() && MunkaszamEgyezik(b.msz, msz);
        // The position is taken before the entry is added. As b is then moved from, the keys are
        // read from the stored element.
        const std::size_t i = bejegyzesek.size();
        bejegyzesek.push_back(std::move(b));
        jvBejegyzesek[jvKulcs(bejegyzesek[i].ssz, bejegyzesek[i].jvssz)].push_back(i);
        dolgBejegyzesek[bejegyzesek[i].ssz].push_back(i);
    }

    // f, s, the deductions' share and the cost centre of a relationship.
    const JVadat& jv(Integer ssz, Integer jvssz) {
        // Creates the entry on the first request; later requests return it at once.
        JVadat& a = jvAdat[jvKulcs(ssz, jvssz)];
        if (a.volt) return a;
        a.volt = true;
        // These values hold when nothing is restricted. Under a restriction they start from 0, so
        // a relationship that is not in the table or has no matching entry contributes nothing.
        a.f = irsz.empty() ? 1 : 0;
        a.s = msz.empty() ? 100 : 0;
        a.levonasS = msz.empty() ? 100 : 0;
        auto it = jvBejegyzesek.find(jvKulcs(ssz, jvssz));
        if (it == jvBejegyzesek.end()) return a;
        bool sVolt = false;
        for (std::size_t i : it->second) {
            const Bejegyzes& b = bejegyzesek[i];
            // The wanted postal code may be just a beginning: "11" matches "1123".
            if (!irsz.empty() && b.irsz.starts_with(irsz)) a.f = 1;
            if (!msz.empty() && b.egyezik) {
                // The pay items take the share of the first matching entry, the deductions the
                // sum. When entries of 40 and 35 both match, s is 40 and levonasS 75.
                if (!sVolt) a.s = b.arany;
                sVolt = true;
                a.levonasS += b.arany;
            }
            if (a.kk.empty() && !b.kk.empty()) a.kk = fromUtf8(b.kk);
        }
        return a;
    }

    // The cost centre of the employee's first entry that has one (code page
    // 1250).
    const std::string& dolgozoKk(Integer ssz) {
        // The empty text is stored before the search, so an employee without a cost centre is not
        // searched again either.
        auto [it, uj] = dolgKk.try_emplace(ssz);
        if (!uj) return it->second;
        auto b = dolgBejegyzesek.find(ssz);
        if (b != dolgBejegyzesek.end())
            for (std::size_t i : b->second)
                if (!bejegyzesek[i].kk.empty()) {
                    it->second = fromUtf8(bejegyzesek[i].kk);
                    break;
                }
        return it->second;
    }
};

template <class T>
std::vector<T> beolvas(const std::string& utvonal) {
    return protokollRekordok<T>(utvonal, IOHiba);
}

// A large input read through a mapping of the file, without a copy.
template <class T>
class Nezet {
  public:
    explicit Nezet(const std::string& utvonal) {
        // The file is closed on leaving the constructor while v_ is read long after, so the view
        // must keep the mapping alive by itself.
        RecordFile f(sizeof(T));
        f.assign(utvonal);
        ZarasVegen z(f);
        nyitasProtokoll(f, IOHiba);
        v_ = f.view();
    }
    std::size_t size() const { return v_.count(); }
    const T& operator[](std::size_t i) const { return v_.as<T>(i); }

  private:
    RecordView v_;
};

// The files the table is built from.
struct TablaForras {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jvk;
    std::vector<JVMtype> jvmk;
    std::vector<MHSZtype> mszh;

    // Reads the work data through the shared file variable, closed again at the end of the block,
    // and the others from the year's copy folder. Only the share file depends on the month.
    explicit TablaForras(int honap) {
        const std::string y = masolatEvKonyvtar(EvSzam);
        {
            ZarasVegen z(JOGVMUNKfile);
            JOGVMUNKnyitas();
            jvmk = JOGVMUNKfile.readAll<JVMtype>();
        }
        dolgozok = beolvas<DRtype>(pathJoin({y, "DOLGADAT.DTA"}));
        jvk = beolvas<JVtype>(pathJoin({y, "JOGVISZ.DTA"}));
        mszh = beolvas<MHSZtype>(pathJoin({y, "MSZH" + ketJegy(honap) + ".DTA"}));
    }
};

// The file variable of the sort.
RecordFile MUNKAfile(sizeof(MUNKAtype));
// Handed to rendezFajl as the opener of MUNKArendezes. The path is set anew at each opening.
void MUNKAnyitas() {
    MUNKAfile.assign(MUNKAutvonal());
    nyitasProtokoll(MUNKAfile, IOHiba);
}

// On a reset the file variable is closed and forgets its path.
const AlaphelyzetResz munkaFajlAlaphelyzet(Reteg::reports, "munka.dta", [] {
    MUNKAfile.close();
    MUNKAfile.assign({});
});

// Orders by code, then by work number padded to ten characters. JogcimGyujtes and MUNKArendezes
// share this key, so both sort by the same rule; the cost centre plays no part in it.
std::string munkaKulcs(const MUNKAtype& r) { return r.kod.get() + JobbraTolt(r.msz.get(), 10); }

}  // namespace

std::string MUNKAutvonal() { return szintUtvonal(Szint::P, "MUNKA.DTA"); }

std::vector<JVbejegyzes> JVtablaEpites(int honap, const std::string& munkaszam) {
    // Must outlive the building of the table, which works with pointers into its share records.
    const TablaForras forras(honap);
    Gyujtes g;
    g.honap = honap;
    g.msz = munkaszam;
    g.tablaEpites(forras.dolgozok, forras.jvk, forras.jvmk, forras.mszh);
    // Copies the base part of the entries, leaving egyezik behind.
    return std::vector<JVbejegyzes>(g.bejegyzesek.begin(), g.bejegyzesek.end());
}

// Reads the inputs, builds the table if needed, gathers pay items, payroll results and deductions
// in one Gyujto, then sorts and writes. With ujFajl false the amounts are added to the records
// already in MUNKA.DTA.
void JogcimGyujtes(int honap, const std::string& irsz, const std::string& munkaszam, bool ujFajl,
                   bool jvTabla) {
    const JVtype mentettJV = JVrek;
    const JVMtype mentettJVM = JVMrek;
    // Puts JVrek and JVMrek back on every way out, exceptions included. It refers to the saved
    // copies, so they have to be declared before it.
    struct Visszaallito {
        const JVtype& jv;
        const JVMtype& jvm;
        ~Visszaallito() {
            JVrek = jv;
            JVMrek = jvm;
        }
    } visszaallito{mentettJV, mentettJVM};

    Gyujtes g;
    g.honap = honap;
    g.irsz = irsz;
    g.msz = munkaszam;
    // A filter or the caller's wish for cost centres calls for the table.
    g.tabla = !irsz.empty() || !munkaszam.empty() || jvTabla;

    const std::string y = masolatEvKonyvtar(EvSzam);
    const std::string mm = ketJegy(honap);
    const TablaForras forras(honap);
    const std::vector<JVtype>& jvk = forras.jvk;
    const Nezet<JRtype> berd(pathJoin({y, "BERD" + mm + ".DTA"}));
    std::vector<MUNKAtype> regi;
    // The old records are read into memory here, since the final write replaces the whole file.
    if (!ujFajl) regi = beolvas<MUNKAtype>(MUNKAutvonal());
    std::vector<KONTtype> kont;
    {
        ZarasVegen z(KONTfile);
        KONTfile.assign(szintUtvonal(Szint::Y, "KONT" + EvSzam + ".DTA"));
        KONTnyitas();
        kont = KONTfile.readAll<KONTtype>();
    }
    const Nezet<BJtype> berj(pathJoin({y, "BERJ" + mm + ".DTA"}));
    const std::vector<DBtype> bankok = beolvas<DBtype>(pathJoin({y, "DOLGBANK.DTA"}));
    const std::vector<TKMtype> tkm =
        beolvas<TKMtype>(pathJoin({ProgramKonyvtar, CegKonyvtar, "TARTKOTMOZG.DTA"}));

    if (g.tabla) g.tablaEpites(forras.dolgozok, jvk, forras.jvmk, forras.mszh);
    Gyujto gy(std::move(regi), std::move(kont));
    // The records hold code page 1250, so the texts are converted once, ahead of the loops.
    const std::string msz = fromUtf8(munkaszam);
    const std::string nevBank = fromUtf8("Utalás bankszámlára"),
                      nevBets = fromUtf8("Betegszabadság"),
                      nevEfki = fromUtf8("Egyszerűsített foglalkoztatás kifizetés"),
                      nevEfkt = fromUtf8("Egyszerűsített foglalkoztatás közteher"),
                      nevCafSzja = fromUtf8("Cafeteria SZJA"),
                      nevCafSzoc = fromUtf8("Cafeteria szochó adó"),
                      nevTkot = fromUtf8("Tartási kötelezettség / letiltás");

    // Pay items (the rows a result carries). Sick pay comes off the first
    // base-wage row of its result.
    const EredmenyKulcsok eredmeny(berj);
    // Positions of the results whose sick pay has already been taken off.
    std::unordered_set<std::size_t> levonva;
    for (std::size_t i = 0; i < berd.size(); ++i) {
        const JRtype& jr = berd[i];
        const std::size_t e = eredmeny.hely(jr);
        // A row without a payroll result is left out.
        if (e == EredmenyKulcsok::NINCS) continue;
        double ertek = jr.sz_ert;
        if (kezdete(jr.kod, "1101") || kezdete(jr.kod, "1181") || kezdete(jr.kod, "1182")) {
            // The insertion succeeds just once per result. With 30000 sick pay, base-wage rows of
            // 200000 and 50000 become 170000 and 50000; the 30000 returns as its own item in the
            // next loop.
            if (levonva.insert(e).second && berj[e].betegsz != 0) ertek -= berj[e].betegsz;
        }
        const JVadat& a = g.tabla ? g.jv(jr.ssz, jr.jvssz) : JVadat{1, 100, 100, {}, true};
        ertek = Kerekit(2, ertek);
        csikLepes(i, berd.size());
        // Tested after the deduction of sick pay, so a row that it brings to zero is dropped as
        // well.
        if (ertek == 0 || kezdete(jr.kod, "6200") || kezdete(jr.kod, "45")) continue;
        gy.hozzaad(
            ujRekord(jr.kod.raw().substr(0, 8), jr.nev.raw().substr(0, 50), ertek, msz, a.kk), a.s,
            a.f);
    }

    // Payroll results: the transfer and the pseudo items.
    const std::string honapVege =
        EvSzam + "." + mm + "." + ketJegy(HonapNapjai(evSzamErtek(), honap));
    // Accounts valid on the real last day of the month, grouped by employee in file order for the
    // split of the transfer.
    std::unordered_map<Integer, std::vector<DBtype>> szamlak;
    for (const DBtype& db : bankok)
        if (BankszamlaErvenyes(db, honapVege)) szamlak[db.ssz].push_back(db);
    // The pointers lead into forras, which lives until the end of the method.
    std::unordered_map<std::uint64_t, const JVtype*> jvIndex;
    for (const JVtype& jv : jvk) jvIndex.emplace(jvKulcs(jv.ssz, jv.jvssz), &jv);
    for (std::size_t i = 0; i < berj.size(); ++i) {
        const BJtype& bj = berj[i];
        const JVadat a = g.tabla ? g.jv(bj.ssz, bj.jvssz) : JVadat{1, 100, 100, {}, true};
        const double f = a.f, s = a.s;
        if (bj.efjell == 0) {
            // The items with a minus sign inside the second bracket reduce what is taken off, so
            // they raise the net: 300000 - (100000 - 10000) = 210000.
            const double n = (bj.nettohoz + bj.brutto + bj.kifizj) -
                             (bj.TBjarUj + bj.nyugdd + bj.egbiztd + bj.MNYP - bj.csalkedvjar_t +
                              bj.szjam + bj.szjak - bj.szjakem - bj.szjakek + bj.MEPJD +
                              bj.EKHOdolg + bj.egyeble + bj.LevSzocho);
            auto jv = jvIndex.find(jvKulcs(bj.ssz, bj.jvssz));
            // A relationship that is not found counts as not barred from transfer.
            const bool tilt = jv != jvIndex.end() && jv->second->banktilt;
            auto sz = szamlak.find(bj.ssz);
            if (!tilt && sz != szamlak.end()) {
                double t = 0;
                // f is 0 or 1 here, so applying it again in hozzaad changes nothing; a fractional
                // factor would be applied twice. The same holds for r2 below.
                for (double x : SzamlakraBontas(n, sz->second)) t += x * f;
                if (t != 0) gy.hozzaad(ujRekord(MUNKA_BANK, nevBank, t, msz, a.kk), s, f);
            }
        }
        // The pseudo items go to the cost centre of the employee's first entry that has one, while
        // the transfer above uses the relationship's own.
        const std::string kk = g.tabla ? g.dolgozoKk(bj.ssz) : std::string();
        auto r2 = [f](double x) { return Kerekit(2, x * f); };
        const double betegsz = r2(bj.betegsz), kifizj = r2(bj.kifizj);
        // The parts are rounded one by one before they are added, so the sum agrees with the
        // rounded items.
        const double efo = kifizj + r2(bj.EFOejsz) + r2(bj.EFOdu) + r2(bj.EFOtulm) + r2(bj.EFOvas) +
                           r2(bj.EFOfizun);
        const double kozteher = r2(bj.kozteher);
        const double cafSzja = r2(bj.BerenKivSZJA) + r2(bj.EgyesMeghatSZJA);
        const double cafSzoc = r2(bj.BerenKivSzocho) + r2(bj.EgyesMeghatSzocho);
        auto tetel = [&](const char* kod, const std::string& nev, double x) {
            if (x != 0) gy.hozzaad(ujRekord(kod, nev, x, msz, kk), s, f);
        };
        tetel(MUNKA_BETS, nevBets, betegsz);
        if (bj.efjell != 0) {
            // The payment item depends on kifizj alone: if that is zero, the other parts of efo
            // are not entered either. The public charge is entered regardless.
            if (kifizj != 0) tetel(MUNKA_EFKI, nevEfki, efo);
            tetel(MUNKA_EFKT, nevEfkt, kozteher);
        }
        tetel(MUNKA_CAFSZJA, nevCafSzja, cafSzja);
        tetel(MUNKA_CAFSZOC, nevCafSzoc, cafSzoc);
    }

    // Deductions of the month.
    const int ev = evSzamErtek();
    for (const TKMtype& t : tkm) {
        if (t.honap != honap || t.ev != ev || !(t.osszeg > 0)) continue;
        const JVadat a = g.tabla ? g.jv(t.ssz, t.jvssz) : JVadat{1, 100, 100, {}, true};
        // The share is applied before rounding to a whole amount: 10000 with a share of 75 gives
        // 7500. That is why hozzaad gets 100 below, or the share would be taken twice.
        const double x = Kerekit(0, t.osszeg * a.levonasS / 100 * a.f);
        if (x != 0) gy.hozzaad(ujRekord(MUNKA_TKOT, nevTkot, x, msz, a.kk), 100, a.f);
    }

    // Sorted, then written once.
    std::vector<MUNKAtype>& rek = gy.rekordok();
    quicksortRendezes(rek, munkaKulcs);
    // A file variable of its own, separate from the MUNKAfile of the sort.
    RecordFile munka(sizeof(MUNKAtype));
    munka.setWorkFile(true);
    munka.assign(MUNKAutvonal());
    ZarasVegen z(munka);
    munka.replaceAll(rek);
}

void MUNKArendezes() {
    // Sorts the file already on disk, opening it through MUNKAnyitas, by the key that
    // JogcimGyujtes uses in memory.
    MUNKAtype pivot{};
    rendezFajl<MUNKAtype>(MUNKAfile, &MUNKAnyitas, pivot, 2, munkaKulcs);
}

}  // namespace lbx
