// The certificate of the contribution bases and of the contributions and
// charges deducted or paid in the open year ("Igazolás ... a <year> évben
// levont egyéni és munkáltatói járulékalapot képező juttatásokról") for the
// relationship selection of JVrek (one relationship, or with jvssz 0 every
// relationship listed in egybeJV.dta), its employee in DRrek and its work
// data in JVMrek, written into the print job the caller has begun. The
// caller refreshes the read copies of DOLGNYP.DTA and the twelve BERD files.
#pragma once

#include "certificates/common/IgazolasKeret.h"
#include "core/records/Berrekordok.h"

namespace lbx {

// The pay-item sums of the certificate over the year's BERD read copies.
struct JarulekGyujtes {
    double kiegSajat = 0;         // "2202", rounded
    double kiegMunkaltatoi = 0;   // "2203", rounded
    double jovairt = 0;           // "4301", "4302", "44", as stored
    double onkentesDolgozoi = 0;  // "3202", rounded
    double onsegelyezo = 0;       // "3201", rounded
    double eszja = 0;             // "3121", rounded
    double felszolgalas = 0;      // "157", rounded
    double felszolgNyugdij = 0;   // "214", rounded
};

// The year's sum of the selection's payroll results (months 1-12, the BERJ
// read copies refreshed first); BJrek is left holding the last record read.
void BJrekOssz(BJtype& ossz);

// The year's sum with the pay-item sums folded in ("2121", "2122" into the
// social contribution tax fields), the bases of zero contributions cleared
// and, for a KIVA company, the employer's social contribution tax cleared.
BJtype JarulekOsszeg(JarulekGyujtes& gy);

// The heading and sections 1 to 3 of one copy.
void JarulekIgFejlec();

// `peldany` copies (none below 1); `munkaltatoi`: the employer's items too.
void JarulekIgNyomt(int peldany, const Kiallitas& k, bool munkaltatoi);

}  // namespace lbx
