/*
 * Classifies an employment by its kind code and decides which stored rows belong to the employment
 * currently loaded. The forms without a kind argument read JVrek, so that record has to be loaded
 * before they are called. The JVhezTartozik tests for results, pay items and other rows pass their
 * two numbers to one shared check, which may read EGYBEJVfile.
 */
#include "core/legal/Jogviszonyok.h"

#include <initializer_list>
#include <string>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/Jogcimek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Config.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/SzamBeolvas.h"

namespace lbx {

namespace {

bool jellegeKozul(Integer jelleg, std::initializer_list<Integer> jellegek) {
    for (Integer j : jellegek)
        if (jelleg == j) return true;
    return false;
}

bool jellege(std::initializer_list<Integer> jellegek) {
    return jellegeKozul(JVrek.jelleg, jellegek);
}

// Takes the kind from the first two characters; text that is not a number gives 0, which neither
// pension test accepts.
long long nyugdijFajta(std::string_view fkod) {
    long long v = 0;
    if (!EgeszSzam(SzamBeolvas(fkod.substr(0, 2)), v)) return 0;
    return v;
}

// The employee must match first. A nonzero jvssz in JVrek then asks for that one employment, while
// 0 stands for a group whose members are listed in EGYBEJVfile. With JVrek at employee 12, jvssz 0
// and the file listing 1 and 3, a row of 12/3 belongs and 12/2 does not; an empty file accepts
// none.
bool JVhezTartozik(Integer ssz, Integer jvssz) {
    if (ssz != JVrek.ssz) return false;
    if (JVrek.jvssz != 0) return jvssz == JVrek.jvssz;
    JVtype egybe;
    // The scan starts from the beginning each time and moves the position of the shared file, so a
    // caller reading EGYBEJVfile itself must seek again afterwards.
    EGYBEJVfile.seek(0);
    while (!EGYBEJVfile.eof()) {
        EGYBEJVfile.read(&egybe);
        if (egybe.jvssz == jvssz) return true;
    }
    return false;
}

}  // namespace

bool EgyeniVallalkozo() { return EgyeniVallalkozo(JVrek.jelleg); }

bool EgyeniVallalkozo(Integer jelleg) { return jellegeKozul(jelleg, {7, 22, 23, 24, 52, 53}); }

// Tests that the employment overlaps the year EvSzam, not that it covers it. For 2025 a kilep of
// 2025.01.01 still passes and 2024.12.31 does not; an empty or blank kilep means no end.
bool atalanyadozoAzEvben(const JVtype& jv) {
    return jv.atalanyadozo == 1 && jv.belep.raw() <= EvSzam + ".12.31" &&
           (jv.kilep.raw().empty() || uresDatum(jv.kilep.raw()) ||
            jv.kilep.raw() >= EvSzam + ".01.01");
}

bool atalanyadozoEV(const JVtype& jv) {
    return EgyeniVallalkozo(jv.jelleg) && atalanyadozoAzEvben(jv);
}

bool EgyeniVallalkozoVagyHeti36() { return jellege({7, 53}); }

bool TarsasVallalkozo() { return TarsasVallalkozo(JVrek.jelleg); }

bool TarsasVallalkozo(Integer jelleg) { return jellegeKozul(jelleg, {1, 3, 6, 25, 26, 27}); }

bool FofoglalkozasuTarsas() { return FofoglalkozasuTarsas(JVrek.jelleg); }

bool FofoglalkozasuTarsas(Integer jelleg) { return jellegeKozul(jelleg, {1}); }

bool Tanuloszerzodes() { return jellege({19}); }

// Any one of the three conditions is enough: the kind of employment, its own wage mode or the
// setting for the whole firm.
bool BontottBerezes(const JVMtype& jvm, const CONFIGtype& config, Integer jelleg) {
    return jelleg == 54 || jvm.bermod != 0 || config.fizunmod == 251;
}

bool BontottBerezes() { return BontottBerezes(JVMrek, CONFIGrek, JVrek.jelleg); }

// The argument is ignored; the answer comes from the loaded JVMrek, CONFIGrek and JVrek.
bool Kozfoglalkoztatott(int) { return BontottBerezes(); }

// Shares no kind with SajatJoguNyugdijas, so at most one of the two is true for a given fkod;
// kinds 4 and 5 satisfy neither, and nemkedvnyugd turns both off.
bool KorhatarElottiEllatas(Boolean nemkedvnyugd, std::string_view fkod) {
    if (nemkedvnyugd) return false;
    long long f = nyugdijFajta(fkod);
    return f == 1 || f == 2 || f == 6 || f == 9;
}

bool SajatJoguNyugdijas(Boolean nemkedvnyugd, std::string_view fkod) {
    if (nemkedvnyugd) return false;
    long long f = nyugdijFajta(fkod);
    return f == 3 || f == 7 || f == 8;
}

bool JVhezTartozikBJ() { return JVhezTartozikBJrekord(BJrek); }

bool JVhezTartozikBJrekord(const BJtype& bj) { return JVhezTartozik(bj.ssz, bj.jvssz); }

bool JVhezTartozikBERD() {
    // Items beginning with 85 are left out here but not in JVhezTartozikJRrekord, so the two are
    // not interchangeable for such rows.
    if (lbx::kodKezdete(JRrek.kod.get(), {"85"})) return false;
    return JVhezTartozikJRrekord(JRrek);
}

bool JVhezTartozikJRrekord(const JRtype& jr) { return JVhezTartozik(jr.ssz, jr.jvssz); }

bool JVhezTartozikADATBE() { return JVhezTartozik(ADATBErek.ssz, ADATBErek.jvssz); }

bool JVhezTartozikHMI() { return JVhezTartozik(HMIrek.ssz, HMIrek.jvssz); }

}  // namespace lbx
