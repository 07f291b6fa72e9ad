// Contribution bases and amounts of the yearly table: the social-contribution
// -tax and TB bases from the cumulative income-tax base against the
// cumulative minimum, spread over each quarter's months with data, and the
// income tax, TB contribution and social contribution tax payable.
#include <algorithm>

#include "core/aev/AevFazisok.h"
#include "core/text/Szovegek.h"

namespace lbx::aev {

namespace {

using T = AEVevesTablaTipus;

// The rows one pass works on.
struct Alapsorok {
    AEVsor& E;   // theoretical base
    AEVsor& A;   // actual base
    AEVsor& G;   // cumulative base
    AEVsor& M;   // minimum base of the month
    AEVsor& GM;  // cumulative minimum
    AEVsor& D;   // base declared for the month
    Double O;    // the opening month's actual base
};

bool negyedevVege(int m) { return m % 3 == 0; }

void haviLepes(const T& t, Alapsorok& s, int m, int k) {
    s.E[m] = std::max(0.0, t.GongySZJAalap[m] - s.G[m - 1]);
    if (negyedevVege(m)) {
        s.A[m] = std::max(t.GongySZJAalap[m], s.GM[m]) - s.G[m - 1];
        if (m == k) s.A[m] -= s.O;
    } else {
        if (m == k) s.M[m] += s.O;
        s.A[m] = t.GongySZJAalap[m] >= s.GM[m] ? s.E[m] : std::max(s.E[m], s.M[m]);
    }
    s.G[m] = s.G[m - 1] + s.A[m];
}

// Spreads each quarter's base over its months that have data, every month at
// least at its own minimum.
void elosztas(const T& t, Alapsorok& s, int k) {
    for (int q = 1; q <= 4; ++q) {
        const int a = 3 * q - 2;
        int n = 0;
        for (int m = a; m < a + 3; ++m) n += t.VanAdat[m];
        if (n == 0) continue;
        Double Z = k == 0 ? s.A[12 + q] : (q == 1 ? s.G[3] : s.G[3 * q] - s.G[3 * q - 3]);
        const Double resz = Kerekit(0, Z / n);
        if (resz > s.M[a] && resz > s.M[a + 1] && resz > s.M[a + 2]) {
            for (int m = a; m < a + 3; ++m)
                if (t.VanAdat[m]) s.D[m] = resz;
            continue;
        }
        for (int m = a; m < a + 3; ++m)
            if (t.VanAdat[m] && s.M[m] >= resz) s.D[m] = s.M[m];
        Z -= s.D[a] + s.D[a + 1] + s.D[a + 2];
        for (int m = a; m < a + 3; ++m) {
            if (t.VanAdat[m] && s.D[m] == 0 && Z > 0) {
                s.D[m] = s.M[m];
                Z -= s.M[m];
            }
        }
        for (int m = a; m < a + 3; ++m) {
            if (t.VanAdat[m] && Z > 0 && s.A[m] > s.M[m]) {
                Double d = std::min(s.A[m] - s.M[m], Z);
                s.D[m] += d;
                Z -= d;
            }
        }
        const Double resz2 = Kerekit(0, Z / n);
        for (int m = a; m < a + 3; ++m) {
            if (t.VanAdat[m] && Z > 0) {
                s.D[m] += resz2;
                Z -= resz2;
            }
        }
    }
}

void negyedevNyitas(Alapsorok& s, int k) {
    if (k >= 1 && k <= 12) s.A[12 + (k + 2) / 3] += s.O;
}

}  // namespace

void szocAlapok(T& t, int k, int jelleg, const AEVtype& ny) {
    Alapsorok s{t.ElviSzocAlap,     t.TenySzocAlap,      t.GongySzocAlap,    t.MinSzocAlap,
                t.GongyMinSzocAlap, t.BevallottSzocAlap, AEVcella(ny, 3, 34)};
    if (!(k == 0 && jelleg == 52)) {
        s.E[1] = t.SZJAalap[1];
        s.A[1] = std::max(s.E[1], s.M[1]);
        s.G[1] = AEVcella(ny, 1, 35) + s.A[1];
        if (k == 0) s.G[1] = s.A[1];
        for (int m = k == 0 ? 2 : k; m <= 12; ++m) haviLepes(t, s, m, k);
    }
    negyedevVeg(s.G);
    for (AEVsor* r : {&s.M, &s.E, &s.A}) negyedevOsszeg(*r);
    negyedevNyitas(s, k);
    elosztas(t, s, k);
    negyedevOsszeg(s.D);
}

void TBalapok(T& t, int k, int jelleg, const AEVtype& ny) {
    Alapsorok s{t.ElviTBalap,     t.TenyTBalap,      t.GongyTBalap,      t.MinTBalap,
                t.GongyMinTBalap, t.BevallottTBalap, AEVcella(ny, 3, 22)};
    if (!(k == 0 && jelleg == 52)) {
        if (k == 0) {
            s.E[1] = t.SZJAalap[1];
            s.A[1] = std::max(s.E[1], s.M[1]);
            s.G[1] = s.A[1];
            for (int m = 2; m <= 12; ++m) haviLepes(t, s, m, k);
        } else {
            for (int m = k; m <= 12; ++m) haviLepes(t, s, m, k);
        }
    }
    negyedevVeg(s.G);
    for (AEVsor* r : {&s.M, &t.MaradekCsaladiKedv, &s.E, &s.A}) negyedevOsszeg(*r);
    negyedevNyitas(s, k);
    elosztas(t, s, k);
    negyedevOsszeg(s.D);
    negyedevOsszeg(t.MaxJarKedv);
}

void fizetendok(T& t) {
    for (int m = 1; m <= 12; ++m) {
        t.SzamSZJA[m] = Kerekit(0, t.TenySZJAalap[m] * 15 / 100);
        t.TBjarulek[m] = Kerekit(0, t.BevallottTBalap[m] * 18.5 / 100);
        t.TenyJarKedv[m] = t.TBjarulek[m] <= t.MaxJarKedv[m]
                               ? t.TBjarulek[m]
                               : std::min(t.MaxJarKedv[m], Kerekit(0, t.Jovedelem[m] * 18.5 / 100));
        t.TBfizetendo[m] = t.TBjarulek[m] - t.TenyJarKedv[m];
        t.SzamSzocAdo[m] = Kerekit(0, t.BevallottSzocAlap[m] * 13 / 100);
        t.SzocFizetendo[m] = t.SzamSzocAdo[m] - t.SzocAdoKedv[m];
    }
    for (AEVsor* r : {&t.TenyJarKedv, &t.SzamSZJA, &t.TBjarulek, &t.TBfizetendo, &t.SzamSzocAdo,
                      &t.SzocAdoKedv, &t.SzocFizetendo})
        negyedevOsszeg(*r);
}

}  // namespace lbx::aev
