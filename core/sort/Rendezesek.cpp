/*
 * Ties each data file to its opener, record buffer, key function and smallest record count, and
 * leaves the sorting to rendezFajl. The file variable decides which file is sorted, so it must be
 * assigned before the sort starts; some functions do this themselves, the others rely on their
 * caller. The name order of the payroll results also needs the employee file, which is read while
 * the keys are being built.
 */
#include "core/sort/Rendezesek.h"

#include <string>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/sort/Kulcsok.h"
#include "core/sort/Quicksort.h"
#include "core/people/Nevek.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

std::string honapFajl(const char* tove, int honap) {
    return lbx::haviFajl(lbx::szintKonyvtar(lbx::Szint::Y), tove, honap);
}

// Names (DolgozoNeve) by employee number from the file DOLGADATfile names;
// the first record of a number counts. DRrek keeps the last record named.
std::unordered_map<Integer, std::string> dolgozoNevek() {
    std::unordered_map<Integer, std::string> nevek;
    DOLGADATnyitas();
    std::vector<DRtype> dolgozok = DOLGADATfile.readAll<DRtype>();
    DOLGADATfile.close();
    for (const DRtype& d : dolgozok) {
        if (nevek.count(d.ssz)) continue;
        // DolgozoNeve takes no argument, so the record has to be in DRrek before the call. Later
        // records of the same number are skipped above and leave DRrek alone.
        DRrek = d;
        nevek.emplace(d.ssz, DolgozoNeve());
    }
    return nevek;
}

// The threshold matters for a file with one record: with 1 it still becomes the pivot and lands in
// BJrek, with 2 rendezFajl returns early and BJrek stays as it was.
void berjRendezes(std::int64_t legalabb) {
    rendezFajl(BERJfile, &BERJnyitas, BJrek, legalabb, &BERJkulcs);
}

}  // namespace

void JOGVISZrendezes() { rendezFajl(JOGVISZfile, &JOGVISZnyitas, JVrek, 1, &JOGVISZkulcs); }

void JOGVMUNKrendezes() { rendezFajl(JOGVMUNKfile, &JOGVMUNKnyitas, JVMrek, 1, &JOGVMUNKkulcs); }

void BERDrendezes() { rendezFajl(BERDfile, &BERDnyitas, JRrek, 1, &BERDkulcs); }

void BERJrendezes() { berjRendezes(1); }

void HMIDrendezes() { rendezFajl(HMIDfile, &HMIDnyitas, HMIrek, 1, &HMIDkulcs); }

void HaviFileokRendezese() {
    // An I/O error ends the loop: the files sorted before it stay sorted, the later ones are not
    // reached. After a full run the three file variables point to month 12.
    for (int honap = 1; honap <= 12; ++honap) {
        BERDfile.assign(honapFajl("BERD", honap));
        BERDrendezes();
        BERJfile.assign(honapFajl("BERJ", honap));
        BERJrendezes();
        HMIDfile.assign(honapFajl("HMID", honap));
        HMIDrendezes();
    }
}

void DOLGADATsorszamRendezes() {
    // The caller's sort window closes when the sort ends, however it ends.
    lbx::CsikFutas ablak(lbx::CsikFutas::atvett);
    DOLGADATfile.assign(lbx::szintUtvonal(lbx::Szint::Y, "DOLGADAT.DTA"));
    rendezFajl(DOLGADATfile, &DOLGADATnyitas, DRrek, 1, &DOLGADATsorszamKulcs);
}

void DOLGADATnevsorRendezes() {
    {
        // The inner block ends this object's life before the message is shown, so the window is
        // not left open behind it.
        lbx::CsikFutas ablak(lbx::CsikFutas::atvett);
        DOLGADATfile.assign(lbx::szintUtvonal(lbx::Szint::Y, "DOLGADAT.DTA"));
        rendezFajl(DOLGADATfile, &DOLGADATnyitas, DRrek, 1, &DOLGADATnevKulcs);
    }
    lbx::ui().message("A dolgozók névsorba rendezése megtörtént.");
}

void BERJsorszamRendezes() { berjRendezes(2); }

void BERJnevsorRendezes() {
    // The destructor assigns the data-folder file back on every way out, also when the sort raises
    // an error.
    struct Visszaallito {
        ~Visszaallito() { DOLGADATfile.assign(lbx::szintUtvonal(lbx::Szint::Y, "DOLGADAT.DTA")); }
    } visszaallito;
    std::unordered_map<Integer, std::string> nevek;
    bool beolvasva = false;
    rendezFajl(BERJfile, &BERJnyitas, BJrek, 2, [&](const BJtype& r) {
        // Keys are asked for only after rendezFajl has counted the records, so with fewer than two
        // the employee file is not read at all. The flag keeps it to one reading per sort.
        if (!beolvasva) {
            DOLGADATfile.assign(lbx::pathJoin({lbx::masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}));
            nevek = dolgozoNevek();
            beolvasva = true;
        }
        auto it = nevek.find(r.ssz);
        return BERJnevKulcs(r, it == nevek.end() ? std::string() : it->second);
    });
}

void JogcimRendezes() { rendezFajl(BERDfile, &BERDnyitas, JRrek, 2, &JogcimKulcs); }

void BJRendezes(int honap, BJsorrend sorrend) {
    // Assigned before the choice, so BERJfile points to the month's file even when no sort is
    // wanted.
    BERJfile.assign(honapFajl("BERJ", honap));
    switch (sorrend) {
        case BJsorrend::Nevsor:
            FileHelyire(lbx::szintUtvonal(lbx::Szint::Y, "DOLGADAT.DTA"), false);
            BERJnevsorRendezes();
            break;
        case BJsorrend::Sorszam:
            BERJsorszamRendezes();
            break;
        case BJsorrend::NemRendez:
            break;
    }
}

void showSortWindow() { ui().progressStart(RENDEZES_SZOVEG, 0); }

void closeSortWindow() { ui().progressFinish(); }

}  // namespace lbx
