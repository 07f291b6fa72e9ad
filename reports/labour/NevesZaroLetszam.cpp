// The quarterly closing headcount (see NevesZaroLetszam.h).
#include "reports/labour/NevesZaroLetszam.h"

#include <unordered_map>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/Letszam.h"

namespace lbx {

// The report pairs entry g with counter g by position, so the entries must stay in group order.
// Names longer than 60 characters, such as the first one, are cut when printed.
const std::array<FeorFocsoport, 10> FEOR_FOCSOPORTOK = {{
    {"3.1", 1, "Törvényhozók, igazgatási, érdekképviseleti vezetok, gazdasági vezetők"},
    {"3.2", 2, "Felsőfokú képzettség önálló alkalmazását igénylő foglalkozások"},
    {"3.3", 3, "Egyéb, felsőfokú vagy középfokú képzettséget igénylő foglalkozások"},
    {"3.4", 4, "Irodai és ügyviteli (ügyfélforgalmi) jellegű foglalkozások"},
    {"3.5", 5, "Szolgáltatási jellegű foglalkozások"},
    {"3.6", 6, "Mezőgazdasági és erdőgazdálkodási foglalkozások"},
    {"3.7", 7, "Ipari és építőipari foglalkozások"},
    {"3.8", 8, "Gépkezelők, összeszerelők, járművezetők"},
    {"3.9", 9, "Szakképzettséget nem igénylő (egyszerű) foglalkozások"},
    {"3.10", 10, "Fegyveres szervek foglalkozásai"},
}};

namespace {

// The labels are padded to equal width so the date after them keeps its column. The endings start
// with a dot because they are appended directly to the year: 2023 and .03.31 give 2023.03.31.
struct NzNegyedev {
    const char* cimke;  // 13 characters
    const char* vege;   // month and day of the last day
};
constexpr NzNegyedev NZ_NEGYEDEVEK[4] = {{"I. negyedév  ", ".03.31"},
                                         {"II. negyedév ", ".06.30"},
                                         {"III. negyedév", ".09.30"},
                                         {"IV. negyedév ", ".12.31"}};

// The labour statistics' kinds left out, and simplified employment too.
bool nzKihagyott(Integer jelleg, Integer mido) {
    return jelleg == 48 || munkaugyiKihagyott(jelleg, mido, false);
}

const std::string NZ_VONAL =
    "      -------------------------------------------------------------------------";

}  // namespace

int feorFocsoport(const std::string& feor) {
    const std::string f = Levag(feor);
    long long g = 0;
    // An empty code leaves g at 0, and a failed conversion sets it back to 0, so both end in group
    // 10. A code starting with 5 gives 5, one starting with 0 gives 10.
    if (!f.empty() && !EgeszSzam(SzamBeolvas(utf8Substr(f, 0, 1)), g)) g = 0;
    return g >= 1 && g <= 9 ? static_cast<int>(g) : 10;
}

// Expects a quarter from 1 to 4, since it indexes NZ_NEGYEDEVEK without a check; NevesZaroLetszam
// makes that check before calling. One pass over the relationships puts each one that passes the
// filters into exactly one group.
std::array<int, 10> NevesZaroLetszamGyujtes(int negyedev, const std::string& irszam) {
    std::array<int, 10> db{};
    const std::string utolso = EvSzam + NZ_NEGYEDEVEK[negyedev - 1].vege;
    const std::vector<JVtype> jogviszonyok = protokollRekordok<JVtype>(JOGVISZfile.path(), IOHiba);
    const std::vector<JVMtype> munkaadatok =
        protokollRekordok<JVMtype>(JOGVMUNKfile.path(), IOHiba);
    // The work data is grouped by person once, so the loop below needs no search through the whole
    // table. The vectors are contiguous, as JVMdatumra takes a pointer and a length.
    std::unordered_map<Integer, std::vector<JVMtype>> dolgozoMunkaadatai;
    for (const JVMtype& m : munkaadatok) dolgozoMunkaadatai[m.ssz].push_back(m);

    const auto n = static_cast<std::int64_t>(jogviszonyok.size());
    for (std::int64_t i = 0; i < n; ++i) {
        const JVtype& jv = jogviszonyok[static_cast<std::size_t>(i)];
        const auto it = dolgozoMunkaadatai.find(jv.ssz);
        // The work data is chosen for the last day of the quarter, so workplace, working time and
        // occupation are judged as of that day. A person without records still goes through
        // JVMdatumra, with an empty list.
        const JVMtype jvm = it == dolgozoMunkaadatai.end()
                                ? JVMdatumra(nullptr, 0, jv, utolso)
                                : JVMdatumra(it->second.data(), it->second.size(), jv, utolso);
        riportCsik(i + 1, n);
        // Compares just the beginning of the postal code: the filter 11 accepts 1117 as well as
        // 1138.
        if (!irszam.empty() && jvm.mhirsz.get().compare(0, irszam.size(), irszam) != 0) continue;
        // Dates are compared as text, which works because they run from year to day with fixed
        // widths. Someone who entered on the last day itself is counted.
        if (jv.belep.raw() > utolso) continue;
        const std::string kilep = jv.kilep.raw();
        // Leaving on the last day already excludes: for the first quarter an exit on 03.31 is not
        // counted, while one on 04.01 is. An empty exit date means the relationship is still in
        // force.
        if (!uresDatum(kilep) && kilep <= utolso) continue;
        if (nzKihagyott(jv.jelleg, jvm.mido)) continue;
        // The groups run from 1 to 10, so subtracting 1 always gives a valid index.
        ++db[static_cast<std::size_t>(feorFocsoport(jvm.FEOR.get()) - 1)];
    }
    return db;
}

void NevesZaroLetszam(int negyedev, const std::string& irszam) {
    if (negyedev < 1 || negyedev > 4) return;
    RiportFutas futas;
    NyomtFejlec();
    NyomtatFile.writeln(NySzelesBe + "         Negyedéves zárólétszám" + NySzelesKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln(std::string("      Időszak: ") + NZ_NEGYEDEVEK[negyedev - 1].cimke +
                        "                                 Dátum: " + MaiDatum);
    NyomtatFile.writeln();
    NyomtatFile.writeln(
        "      SSz. Foglalkozási főcsoport száma ás megnevezése                  Tev.ben");
    NyomtatFile.writeln(
        "                                                                     résztvevők");
    NyomtatFile.writeln(NZ_VONAL);
    const std::array<int, 10> db = NevesZaroLetszamGyujtes(negyedev, irszam);
    int osszesen = 0;
    for (std::size_t g = 0; g < FEOR_FOCSOPORTOK.size(); ++g) {
        const FeorFocsoport& f = FEOR_FOCSOPORTOK[g];
        // The number cells are padded on the left and the name on the right. The name is cut by
        // characters and not bytes, so an accented letter is not split.
        NyomtatFile.writeln("      " + BalraTolt(f.sorkod, 4) + " " +
                            BalraTolt(std::to_string(f.csoport), 2) + " " +
                            JobbraTolt(utf8Substr(f.nev, 0, 60), 60) + " " +
                            BalraTolt(std::to_string(db[g]), 4));
        // The total counts relationships, so a person with two of them in force appears twice.
        osszesen += db[g];
    }
    NyomtatFile.writeln(NZ_VONAL);
    NyomtatFile.writeln(
        "      A szervezet tevékenységében résztvevők összlétszáma:                 " +
        BalraTolt(std::to_string(osszesen), 4));
    NyomtatFile.write(NyLapdobas);
    futas.vege();
}

}  // namespace lbx
