// The joiners-and-leavers list (see BeKilep.h).
#include "reports/labour/BeKilep.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/collect/Masolat.h"
#include "reports/host/RiportFutas.h"

namespace lbx::bekilep {

namespace {

// The rule is as wide as the first line of an entry without its margin: the fields 4, 2, 40, 10,
// 11, 10 and 10 make 87, and six spaces between them make 93.
constexpr int BK_SZABALY = 93;

// Cut or padded to n characters.
std::string bkMezo(const std::string& s, int n) {
    // The text is cut before it is padded, so a long value can't push the columns after it to the
    // right.
    return JobbraTolt(utf8Substr(s, 0, static_cast<std::size_t>(n)), n);
}

std::string bkSzabaly(const std::string& margo) { return margo + std::string(BK_SZABALY, '\x1b'); }

// Both ends belong to the interval. Comparing texts gives date order because year, month and day
// stand in that order with fixed widths: "2024.02.10" sorts before "2024.11.01".
bool bkKozte(const std::string& d, const std::string& kezd, const std::string& vege) {
    return d >= kezd && d <= vege;
}

// The employee number fills the upper 32 bits and the relationship number the lower 32, so no two
// pairs share a key: 3 and 2 give 3 * 2^32 + 2. The casts to 32 bits stop a negative relationship
// number from spreading its sign into the upper half.
std::uint64_t bkKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

}  // namespace

BeKilepErtekek BeKilepAlapertekek() { return {EvSzam + ".01.01", EvSzam + ".12.31", BE_ES_KI}; }

// The end of the interval comes before its start in the parameter list. Both are strings, so the
// compiler won't notice if a caller swaps them.
void BeKilepFejlec(int oldal, int& sorok, const std::string& margo, int mit,
                   const std::string& vege, const std::string& kezd, const std::string& behuz) {
    NyomtFejlec();
    const char* mi = mit == CSAK_BELEPES   ? " időintervallumban belépettek"
                     : mit == CSAK_KILEPES ? " időintervallumban kilépettek"
                                           : " időintervallumban be-/kilépettek";
    NyomtatFile.writeln(NyPica + NyKiemelBe + Kozepre(kezd + "-" + vege + mi, 82) + NyKiemelKi);
    NyomtatFile.writeln(NyElite + margo + "Dátum: " + JobbraTolt(MaiDatum, 10) + NyKiemelBe +
                        std::string(66, ' ') + NyKiemelKi +
                        "Oldal: " + BalraTolt(std::to_string(oldal), 2));
    NyomtatFile.writeln();
    NyomtatFile.writeln(margo + NyKiemelBe +
                        "Ssz. JV Dolgozó neve                           Adóazonosító TAJ szám     "
                        "Belépés     Kilépés" +
                        NyKiemelKi);
    for (const char* s :
         {"Születési név                            Anyja neve", "Szül.dátum Születési hely",
          "Állandó lakcím                           Tartózkodási hely",
          "IRSZ Munkahely neve                 FEOR     Munkakör megnevezése"})
        NyomtatFile.writeln(margo + behuz + s);
    NyomtatFile.writeln(bkSzabaly(margo));
    sorok += 12;
}

void Nyomtat(const BeKilepErtekek& e, const std::function<void(int)>& csik) {
    RiportFutas futas;
    int oldal = 1;
    int sorok = 0;
    const std::string margo(2, ' ');
    const std::string behuz(8, ' ');
    const std::vector<DRtype> drk = masolatRekordok<DRtype>("DOLGADAT.DTA");
    const std::vector<JVtype> jvk = masolatRekordok<JVtype>("JOGVISZ.DTA");
    const std::vector<JVMtype> jvmk = masolatRekordok<JVMtype>("JOGVMUNK.DTA");
    // The map holds pointers into drk, which must stay alive and unchanged while the loop runs.
    // With a repeated employee number the first record is kept.
    std::unordered_map<Integer, const DRtype*> dolgozok;
    for (const DRtype& d : drk) dolgozok.try_emplace(d.ssz, &d);
    // Each group keeps the file order of its records, which decides the choice among overlapping
    // periods below.
    std::unordered_map<std::uint64_t, std::vector<const JVMtype*>> munkaadatok;
    for (const JVMtype& m : jvmk) munkaadatok[bkKulcs(m.ssz, m.jvssz)].push_back(&m);

    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Elite);
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        const JVtype& jv = jvk[i];
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(jvk.size()));
        if (csik) csik(futas.csikAllas());
        // A zero line count means that a page is due. The test comes before the selection, so a
        // run in which no relationship qualifies still prints a page with its header.
        if (sorok == 0) BeKilepFejlec(oldal, sorok, margo, e.CBmit, e.EVege, e.EKezd, behuz);
        const std::string belep = jv.belep.raw();
        const std::string kilep = jv.kilep.raw();
        const bool kilepBenne = bkKozte(kilep, e.EKezd, e.EVege);
        const bool valasztott = (bkKozte(belep, e.EKezd, e.EVege) &&
                                 (e.CBmit == BE_ES_KI || e.CBmit == CSAK_BELEPES)) ||
                                (kilepBenne && (e.CBmit == BE_ES_KI || e.CBmit == CSAK_KILEPES));
        // The end iterator stands for two cases, a relationship that was not selected and one
        // whose employee is missing; neither prints anything.
        auto dt = valasztott ? dolgozok.find(jv.ssz) : dolgozok.end();
        if (dt != dolgozok.end()) {
            // The name and address helpers below are called without an argument, so the global
            // record has to hold this employee before the first line is built.
            DRrek = *dt->second;
            // The work data are taken as of the leaving date if that falls in the interval,
            // otherwise as of the joining date. Someone who joined on 2024.02.01 and left on
            // 2024.09.30 is shown with the data of 2024.09.30, even in the list of joiners only.
            const std::string datum = kilepBenne && !uresDatum(kilep) ? kilep : belep;
            JVMtype m;
            // The record is reset first, so a relationship without a matching period prints the
            // reset values in its last line.
            JVMnullazas(m);
            if (auto mt = munkaadatok.find(bkKulcs(jv.ssz, jv.jvssz)); mt != munkaadatok.end())
                for (const JVMtype* r : mt->second) {
                    const std::string vege = r->ErvVege.raw();
                    // An empty end date means that the period is still open. The loop doesn't stop
                    // at a match, so when several periods cover the date the last one in the file
                    // wins.
                    if (r->ErvKezd.raw() <= datum && (uresDatum(vege) || vege >= datum)) m = *r;
                }
            NyomtatFile.writeln(
                margo + NyKiemelBe + BalraTolt(std::to_string(jv.ssz), 4) + " " +
                BalraTolt(std::to_string(jv.jvssz), 2) + " " +
                BalLevagJobbraTolt(DolgozoNeve(), 40) + " " + bkMezo(DRrek.adoazon.get(), 10) +
                " " + bkMezo(DRrek.tajszam.get(), 11) + " " + JobbraTolt(jv.belep.get(), 10) + " " +
                JobbraTolt(jv.kilep.get(), 10) + NyKiemelKi);
            NyomtatFile.writeln(margo + behuz + bkMezo(SzuletesiNev(), 40) + " " +
                                bkMezo(AnyjaNeve(), 40));
            NyomtatFile.writeln(margo + behuz + bkMezo(DRrek.szulido.get(), 10) + " " +
                                bkMezo(DRrek.szulhely.get(), 40));
            NyomtatFile.writeln(margo + behuz + bkMezo(AllandoLakcim(), 40) + " " +
                                bkMezo(TartozkodasiHely(), 40));
            NyomtatFile.writeln(margo + behuz + BalraTolt(m.mhirsz.get(), 4) + " " +
                                bkMezo(m.mhnev.get(), 30) + " " + BalraTolt(m.FEOR.get(), 8) + " " +
                                bkMezo(m.MKor.get(), 40));
            sorok += 5;
        }
        // The page is checked after a whole entry, so the five lines of an entry stay together.
        // The check stands outside the selection because the last relationship must close the page
        // even when it isn't printed itself.
        if (sorok >= kapacitas || i + 1 == jvk.size()) {
            NyomtatFile.writeln(bkSzabaly(margo));
            NyomtatFile.write(NyPica);
            NyomtatFile.write(NyLapdobas);
            ++oldal;
            sorok = 0;
        }
    }
    futas.vege();
}

}  // namespace lbx::bekilep
