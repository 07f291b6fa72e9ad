// The transfer list's own source of look-ups (see UtalasListaForras.h).
#include "transfers/list/UtalasListaForras.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"

namespace lbx {

// Works out the source paths of a month and answers look-ups by key from indexes held in memory.
// IndexeltForras fixes its paths when built, except that the membership path is formed from the
// current EvSzam on each call. Each look-up hands a path, a key, a key function and the visitor to
// an Index, which loads the file on the first call and then answers from memory. Later changes to
// a file are therefore not seen by the same object.
std::string UtalasListaFajlok::tagsag(const std::string& fajl) const {
    return pathJoin({masolatEvKonyvtar(EvSzam), fajl});
}

// The account path is whatever DOLGBANKfile holds at this moment, so that global has to be
// assigned before the call.
UtalasListaFajlok utalasListaFajlok(int honap) {
    const std::string y = masolatEvKonyvtar(EvSzam);
    UtalasListaFajlok f;
    f.jogviszony = pathJoin({y, "JOGVISZ.DTA"});
    f.dolgozo = pathJoin({y, "DOLGADAT.DTA"});
    f.munkaadat = pathJoin({y, "JOGVMUNK.DTA"});
    f.reszek = haviFajl(y, "MSZH", honap);
    f.tetelek = haviFajl(y, "BERD", honap);
    f.bontasok = szintUtvonal(Szint::C, "TKBA" + EvSzam + ".DTA");
    f.kotelezettsegek = szintUtvonal(Szint::C, "TARTASIKOT.DTA");
    f.szamlak = DOLGBANKfile.path();
    return f;
}

namespace {

// One file read whole on first use, its records indexed by a key.
template <class T>
class Index {
  public:
    // A key with no records returns without calling the visitor, so callers must preset their "not
    // found" result. The path matters on the first call only.
    template <class K>
    void bejar(const std::string& utvonal, std::uint64_t k, K kulcs, const UtalasLatogato<T>& f) {
        if (!kesz_) {
            rekordok_ = protokollRekordok<T>(utvonal, IOHiba);
            // Positions are added in ascending order, which keeps file order within each key; the
            // visitors rely on it to get the first record.
            for (std::uint32_t i = 0; i < rekordok_.size(); ++i)
                index_[kulcs(rekordok_[i])].push_back(i);
            // Set even when no record came back, so an empty file is not read again.
            kesz_ = true;
        }
        auto i = index_.find(k);
        if (i == index_.end()) return;
        for (std::uint32_t n : i->second)
            if (f(rekordok_[n])) return;
    }

  private:
    bool kesz_ = false;
    std::vector<T> rekordok_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> index_;
};

// Going through 32 unsigned bits stops sign extension: -1 becomes 4294967295. Stored and requested
// keys both take this route and so agree.
std::uint64_t szemely(Integer ssz) { return static_cast<std::uint32_t>(ssz); }

struct SzemelyKulcs {
    template <class T>
    std::uint64_t operator()(const T& r) const {
        return szemely(r.ssz);
    }
};

class IndexeltForras : public UtalasListaForras {
  public:
    explicit IndexeltForras(int honap) : fajlok_(utalasListaFajlok(honap)) {}

    void jogviszonyok(Integer ssz, Integer jvssz, const UtalasLatogato<JVtype>& f) override {
        auto kulcs = [](const JVtype& j) { return par(j.ssz, j.jvssz); };
        jv_.bejar(fajlok_.jogviszony, par(ssz, jvssz), kulcs, f);
    }
    void dolgozok(Integer ssz, const UtalasLatogato<DRtype>& f) override {
        dr_.bejar(fajlok_.dolgozo, szemely(ssz), SzemelyKulcs{}, f);
    }
    void munkaadatok(Integer ssz, const UtalasLatogato<JVMtype>& f) override {
        jvm_.bejar(fajlok_.munkaadat, szemely(ssz), SzemelyKulcs{}, f);
    }
    void reszek(Integer ssz, const UtalasLatogato<MHSZtype>& f) override {
        resz_.bejar(fajlok_.reszek, szemely(ssz), SzemelyKulcs{}, f);
    }
    void tetelek(Integer ssz, const UtalasLatogato<JRtype>& f) override {
        jr_.bejar(fajlok_.tetelek, szemely(ssz), SzemelyKulcs{}, f);
    }
    void tagsagok(const std::string& fajl, Integer ssz, const UtalasLatogato<NYPtype>& f) override {
        // Each fund file name gets its own index, created here on first request.
        tag_[fajl].bejar(fajlok_.tagsag(fajl), szemely(ssz), SzemelyKulcs{}, f);
    }
    void bontasok(Integer ssz, const UtalasLatogato<TKBtype>& f) override {
        tkb_.bejar(fajlok_.bontasok, szemely(ssz), SzemelyKulcs{}, f);
    }
    void kotelezettsegek(Integer ssz, const UtalasLatogato<TKtype>& f) override {
        tk_.bejar(fajlok_.kotelezettsegek, szemely(ssz), SzemelyKulcs{}, f);
    }
    void szamlak(Integer ssz, const UtalasLatogato<DBtype>& f) override {
        db_.bejar(fajlok_.szamlak, szemely(ssz), SzemelyKulcs{}, f);
    }

  private:
    // The first number fills the upper half: 5 and 2 give 21474836482. Without the unsigned cast a
    // negative second number would set all upper bits and wipe out the first.
    static std::uint64_t par(Integer a, Integer b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
               static_cast<std::uint32_t>(b);
    }

    UtalasListaFajlok fajlok_;
    Index<JVtype> jv_;
    Index<DRtype> dr_;
    Index<JVMtype> jvm_;
    Index<MHSZtype> resz_;
    Index<JRtype> jr_;
    std::map<std::string, Index<NYPtype>> tag_;
    Index<TKBtype> tkb_;
    Index<TKtype> tk_;
    Index<DBtype> db_;
};

}  // namespace

// Reads nothing yet; a new object per run means fresh data per run.
std::unique_ptr<UtalasListaForras> indexeltUtalasListaForras(int honap) {
    return std::make_unique<IndexeltForras>(honap);
}

}  // namespace lbx
