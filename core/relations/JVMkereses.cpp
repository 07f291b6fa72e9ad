// Work-data look-ups: the record valid on a date, the record of a payroll
// result, and the job title on a date.
#include <cstring>
#include <string>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"

namespace lbx {

namespace {

// The date with its day replaced.
std::string napCsere(const std::string& datum, const std::string& nap) {
    return lbx::resz(datum, 0, 8) + nap;
}

// Blank (the mask, or nothing but blanks and points) or empty.
bool nincsDatum(const std::string& datum) {
    return datum.find_first_not_of(" .") == std::string::npos;
}

}  // namespace

// Turns the date into a lower and an upper bound, then scans once, remembering both the last valid
// record and the last one of the relationship as a fallback.
JVMtype JVMdatumra(const JVMtype* recs, std::size_t n, const JVtype& jv, const std::string& datum) {
    std::string d = nincsDatum(datum) ? EvSzam + ".12.31" : datum;
    std::string nap = lbx::resz(d, 8, 2);
    int honapHossz = HonapNapjai(lbx::szamResz(d, 0, 4), lbx::szamResz(d, 5, 2));
    std::string hossz = lbx::ketJegy(honapHossz);
    // Two-digit texts compare like numbers: in a 28-day February, day 30 becomes 28. Day 99 is let
    // through unchanged.
    if (nap > hossz && nap != "00" && nap != "99") d = napCsere(d, hossz);

    std::string also = d, felso = d;
    if (lbx::resz(d, 8, 2) == "00") {
        also = napCsere(d, "00");
        felso = napCsere(d, "99");
    }
    // With the lower bound empty, the end test below refuses no record, so one that ended in April
    // still competes for December 31.
    if (lbx::resz(d, 5, 5) == "12.31") also.clear();
    std::string kilep = jv.kilep.raw();
    // Only the upper bound moves. With an exit in May and a date in August, a record must have
    // started by May, yet its end is still measured against August.
    if (!lbx::uresDatum(kilep) && felso > kilep) felso = kilep;

    const std::string alsoHo = lbx::evHonap(also), felsoHo = lbx::evHonap(felso);
    const JVMtype* utolso = nullptr;
    const JVMtype* ervenyes = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        const JVMtype& r = recs[i];
        if (r.ssz != jv.ssz) continue;
        if (jv.jvssz != 0 && r.jvssz != jv.jvssz) continue;
        // Set before the validity test, so the fallback is the last record in file order whatever
        // its dates.
        utolso = &r;
        std::string vege = r.ErvVege.raw();
        // A later match overwrites an earlier one, so where two records meet within one month the
        // later in the file wins.
        if (lbx::evHonap(r.ErvKezd.raw()) <= felsoHo &&
            (lbx::uresDatum(vege) || lbx::evHonap(vege) >= alsoHo))
            ervenyes = &r;
    }
    if (ervenyes) return *ervenyes;
    if (utolso) return *utolso;
    JVMtype ures;
    // Clears the padding too, so the returned record is zero in every byte.
    std::memset(static_cast<void*>(&ures), 0, sizeof ures);
    return ures;
}

void JVMbetoltesDatumra(const std::string& datum) {
    JOGVMUNKfile.seek(0);
    std::vector<JVMtype> recs = JOGVMUNKfile.readAll<JVMtype>();
    JVMrek = JVMdatumra(recs.data(), recs.size(), JVrek, datum);
}

void JVMbetoltesBJhez() {
    JOGVMUNKfile.seek(0);
    std::vector<JVMtype> recs = JOGVMUNKfile.readAll<JVMtype>();
    for (const JVMtype& r : recs) {
        if (r.ssz == BJrek.ssz && r.jvssz == BJrek.jvssz && r.JVMssz == BJrek.JVMssz) {
            JVMrek = r;
            return;
        }
    }
    // Without this reset the buffer would keep the work data of whichever relationship was loaded
    // before.
    JVMnullazas();
}

// Unlike JVMdatumra, this compares whole dates, stops at the first match and takes a jvssz of 0
// literally. Kinds 47 and 48 return before the file is opened, leaving JVMrek untouched.
std::string MunkakorDatumra(const std::string& datum) {
    if (JVrek.jelleg == 47 || JVrek.jelleg == 48) return std::string(30, ' ');
    std::string also = datum, felso = datum;
    // Days 00 and 99 enclose every real day, so a record ending on the 10th still covers its month
    // when the whole month is asked for.
    if (lbx::resz(datum, 8, 2) == "00") {
        also = napCsere(datum, "00");
        felso = napCsere(datum, "99");
    }
    JOGVMUNKnyitas();
    lbx::ZarasVegen zaras(JOGVMUNKfile);
    std::vector<JVMtype> recs = JOGVMUNKfile.readAll<JVMtype>();
    std::string munkakor;
    for (const JVMtype& r : recs) {
        // Copied before the key test, so after a scan without a match the buffer holds the file's
        // last record, perhaps of another employee.
        JVMrek = r;
        if (r.ssz != JVrek.ssz || r.jvssz != JVrek.jvssz) continue;
        std::string kezd = r.ErvKezd.raw(), vege = r.ErvVege.raw();
        if ((lbx::uresDatum(kezd) || kezd <= felso) && (lbx::uresDatum(vege) || vege >= also)) {
            munkakor = r.MKor.get();
            break;
        }
    }
    return JobbraTolt(munkakor, 30);
}

}  // namespace lbx
