// The work file of the relationship list and the checked lines of the list.
#include "returns/abeve/JVlista.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "returns/anyk/ABEVeVezerlok.h"

namespace lbx::abeve {

// Keeps the work file of the list and pairs the ticked lines with its records. Each line carries
// its record number in its own text, so the file and the list must come from the same build; a
// file rewritten without refilling the list would pair lines with other records.
std::string JOGVISZMutvonal() { return pathJoin({masolatEvKonyvtar(EvSzam), JOGVISZM_NEV}); }

std::vector<JOGVISZMtype> JOGVISZMbetoltes() {
    return protokollRekordok<JOGVISZMtype>(JOGVISZMutvonal(), IOHiba);
}

void JOGVISZMiras(const std::vector<JOGVISZMtype>& rekordok) {
    RecordFile f(sizeof(JOGVISZMtype));
    f.assign(JOGVISZMutvonal());
    f.setWorkFile(true);
    f.replaceAll(rekordok);
    f.close();
}

namespace {

// Reads characters 9-10, so "2025.03.07" gives 7; blanks are skipped and a shorter text gives 0.
int napSzam(const std::string& datum) {
    if (datum.size() < 10) return 0;
    int n = 0;
    for (char c : datum.substr(8, 2))
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

}  // namespace

// Both end days count: the 5th to the 7th gives 3. A blank exit with entry day 10 gives -9.
int tetelNapok(const std::string& belep, const std::string& kilep) {
    return napSzam(kilep) - napSzam(belep) + 1;
}

std::vector<JVlistaTetel> kijeloltTetelek(const ABEVeVezerlok& v,
                                          const std::vector<JOGVISZMtype>& jogviszonyM) {
    std::vector<JVlistaTetel> tetelek;
    for (std::size_t s = 0; s < v.JVlista.size(); ++s) {
        if (!v.JVlista[s].kijelolt) continue;
        const int rekord = ListaAzonosito(v.JVlista[s].szoveg);
        // A negative number or one past the last record would index outside the vector.
        if (rekord < 0 || static_cast<std::size_t>(rekord) >= jogviszonyM.size()) continue;
        JVlistaTetel t;
        t.sor = static_cast<int>(s);
        t.rekord = rekord;
        t.jv = jogviszonyM[static_cast<std::size_t>(rekord)];
        t.ssz = t.jv.ssz;
        t.jvssz = t.jv.jvssz;
        t.jelleg = t.jv.jelleg;
        t.belep = t.jv.belep.raw();
        t.kilep = t.jv.kilep.raw();
        t.napok = tetelNapok(t.belep, t.kilep);
        tetelek.push_back(std::move(t));
    }
    return tetelek;
}

std::vector<JVlistaTetel> kijeloltTetelek(const ABEVeVezerlok& v) {
    return kijeloltTetelek(v, JOGVISZMbetoltes());
}

}  // namespace lbx::abeve
