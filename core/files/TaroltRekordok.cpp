// The employee indexes of the stored files (see TaroltRekordok.h).
#include "core/files/TaroltRekordok.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files/Figyeles.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

namespace {

struct TaroltKep {
    explicit TaroltKep(std::size_t m, std::size_t h) : meret(m), sszHely(h), f(m) {}
    std::size_t meret, sszHely;
    RecordFile f;        // open on the file indexed
    std::string valodi;  // its name as found on disk
    std::uint64_t ino = 0;
    std::int64_t db = 0;  // records indexed
    // The file's watch, and its count when the index was last checked
    // against the file (`jelErvenyes`: since then nothing was reported).
    figyeles::Figyelo figyelo = 0;
    bool figyelve = false;  // a watch was asked for the file (none on a network)
    std::uint64_t jel = 0;
    bool jelErvenyes = false;
    std::unordered_map<Integer, std::vector<std::int64_t>> helyek;

    Integer kulcs(const char* rekord) const {
        Integer s;
        std::memcpy(&s, rekord + sszHely, sizeof s);
        return s;
    }
    void hozzavesz(std::int64_t i, const char* rekord) { helyek[kulcs(rekord)].push_back(i); }
};

// The year's monthly files of two folders and the company's files, with room.
constexpr std::size_t TAROLT_KEPEK_MAX = 128;

using KepTar = std::map<std::pair<std::string, std::size_t>, std::unique_ptr<TaroltKep>>;

KepTar& kepTar() {
    static KepTar tar;
    return tar;
}

const AlaphelyzetResz TaroltRekordokAlaphelyzet(Reteg::core, "tarolt-rekord-indexek",
                                                [] { taroltRekordokElengedese(); });

std::uint64_t taroltInode(const std::string& ut, std::int64_t* meret = nullptr) {
    struct stat st {};
    if (::stat(ut.c_str(), &st) != 0) return 0;
    if (meret) *meret = static_cast<std::int64_t>(st.st_size);
    return static_cast<std::uint64_t>(st.st_ino);
}

// Opens the file (creating a missing one) and indexes every record.
void taroltTeljesBeolvasas(TaroltKep& k, const std::string& utvonal, IOEredmeny& eredmeny) {
    k.f.close();
    k.jelErvenyes = false;
    k.figyelo = 0;
    k.figyelve = false;
    k.f.assign(utvonal);
    nyitasProtokoll(k.f, eredmeny);
    k.valodi = findPath(utvonal);
    k.helyek.clear();
    RecordView v = k.f.view();
    for (std::size_t i = 0; i < v.count(); ++i)
        k.hozzavesz(static_cast<std::int64_t>(i), static_cast<const char*>(v.record(i)));
    k.db = static_cast<std::int64_t>(v.count());
    k.ino = k.f.inode();  // the file viewed (the lock followed a rewrite)
}

// One check of the index against the file: the records appended since are
// read in; false when the file was replaced or shortened (it is to be read
// whole again).
bool taroltIgazitas(TaroltKep& k) {
    std::int64_t bajt = 0;
    if (!k.f.isOpen() || k.ino == 0 || k.f.inode() != k.ino || !k.f.stillNamed(bajt) ||
        bajt / static_cast<std::int64_t>(k.meret) < k.db)
        return false;
    if (bajt / static_cast<std::int64_t>(k.meret) == k.db) return true;
    RecordFile::Lock zar(k.f, LockKind::Shared);
    if (k.f.inode() != k.ino) return false;  // replaced just now: the lock went on to the new file
    const std::int64_t db = k.f.count();
    if (db < k.db) return false;
    std::vector<char> r(k.meret);
    k.f.seek(k.db);
    for (std::int64_t i = k.db; i < db; ++i) {
        k.f.read(r.data());
        k.hozzavesz(i, r.data());
    }
    k.db = db;
    return true;
}

// Brings the index up to date with the file. On a local file system the
// file is watched: while nothing is reported for it, the index stands as it
// is (no look at the file at all).
void taroltKovetes(TaroltKep& k, const std::string& utvonal, IOEredmeny& eredmeny) {
    if (k.jelErvenyes && k.f.isOpen() && k.ino != 0 && figyeles::valtozasok(k.figyelo) == k.jel)
        return;
    k.jelErvenyes = false;
    for (int kor = 0;; ++kor) {
        // The watch first, then the look: what happens after it is reported.
        // A watch that died (its file moved away) is not made again for
        // the name: that may be another file now.
        if (k.f.isOpen() && k.ino != 0 && !k.figyelve) {
            k.figyelo = figyeles::fajl(k.valodi);
            k.figyelve = true;
        }
        bool el = false;
        const std::uint64_t jel = figyeles::valtozasok(k.figyelo, &el);
        if (taroltIgazitas(k)) {
            k.jel = jel;
            k.jelErvenyes = el;
            return;
        }
        taroltTeljesBeolvasas(k, utvonal, eredmeny);
        if (kor > 0) return;  // replaced once more meanwhile: checked again at the next use
    }
}

}  // namespace

namespace tarolt {

std::vector<char> dolgozoRekordjaiNyers(const std::string& utvonal, std::size_t meret,
                                        std::size_t sszHely, Integer ssz, IOEredmeny& eredmeny) {
    KepTar& tar = kepTar();
    auto hely = tar.find({utvonal, meret});
    if (hely == tar.end()) {
        // Each index holds its file open: a run over many companies and
        // years lets go of the old ones instead of running out of handles.
        if (tar.size() >= TAROLT_KEPEK_MAX) tar.clear();
        hely =
            tar.emplace(std::make_pair(utvonal, meret), std::make_unique<TaroltKep>(meret, sszHely))
                .first;
    }
    TaroltKep& k = *hely->second;
    std::vector<char> ki;
    for (int kor = 0; kor < 2; ++kor) {
        if (kor == 1) k.ino = 0;  // a record has another employee now: read it all again
        taroltKovetes(k, utvonal, eredmeny);
        ki.clear();
        auto it = k.helyek.find(ssz);
        if (it == k.helyek.end()) return ki;
        const std::vector<std::int64_t>& helyek = it->second;
        ki.resize(helyek.size() * meret);
        bool egyezik = true;
        try {
            // Under the shared lock of the file indexed (a computation keeps
            // to it) no write in place is halfway through a record.
            const RecordFile::HeldFileLock zar(k.f);
            // Records that follow one another in the file are read in one go.
            for (std::size_t i = 0; i < helyek.size();) {
                std::size_t j = i + 1;
                while (j < helyek.size() && helyek[j] == helyek[j - 1] + 1) ++j;
                k.f.seek(helyek[i]);
                k.f.readRecords(ki.data() + i * meret, j - i);  // past the end: throws
                i = j;
            }
            // The ones that are no longer the employee's are left out.
            std::size_t vege = 0;
            for (std::size_t i = 0; i < helyek.size(); ++i) {
                const char* r = ki.data() + i * meret;
                if (k.kulcs(r) != ssz) {
                    egyezik = false;
                    continue;
                }
                if (vege != i * meret) std::memmove(ki.data() + vege, r, meret);
                vege += meret;
            }
            ki.resize(vege);
        } catch (const IOError&) {
            if (kor == 1) throw;
            egyezik = false;
        }
        // After a whole new reading only a record changed this very moment
        // can differ: the ones that are still the employee's are handed out.
        if (egyezik || kor == 1) return ki;
    }
    return ki;
}

}  // namespace tarolt

void taroltHozzafuzve(const std::string& utvonal, std::size_t meret, std::int64_t elso,
                      const void* rekordok, std::size_t n, std::uint64_t fajl) {
    auto it = kepTar().find({utvonal, meret});
    if (it == kepTar().end() || !it->second) return;
    TaroltKep& k = *it->second;
    if (!k.f.isOpen() || k.db != elso) return;
    if ((fajl != 0 ? fajl : taroltInode(k.valodi)) != k.ino) return;
    const char* r = static_cast<const char*>(rekordok);
    for (std::size_t i = 0; i < n; ++i)
        k.hozzavesz(elso + static_cast<std::int64_t>(i), r + i * meret);
    k.db = elso + static_cast<std::int64_t>(n);
}

void taroltFelulirasElott(const std::string& utvonal) {
    KepTar& tar = kepTar();
    if (tar.empty()) return;
    // By the name it was asked for, the name found on disk or the file itself.
    const std::string valodi = findPath(utvonal);
    const std::uint64_t ino = taroltInode(valodi);
    for (auto it = tar.begin(); it != tar.end();) {
        const TaroltKep* k = it->second.get();
        if (!k || it->first.first == utvonal || k->valodi == valodi || (ino != 0 && k->ino == ino))
            it = tar.erase(it);
        else
            ++it;
    }
}

void taroltRekordokElengedese() { kepTar().clear(); }

}  // namespace lbx
