// The M30 year collection: row codes, opening data, the months' payroll
// results and pay-item rows, the closing sums and the texts.
#include "returns/m30/M30Gyujtes.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "core/files/TaroltRekordok.h"
#include "payroll/simplified/Egyszerusitett.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m30/M30Szabalyok.h"

namespace lbx {

using m30::A;
using m30::B;
using m30::C;
using m30::D;
using m30::E;
using m30::hoKetJegy;
using m30::K;
using m30::R;

namespace {

// Collects one employee's year into the certificate tables. The row codes are loaded first because
// the opening amounts are placed by searching them; then each month's payroll results and pay
// items are added to the same amount table. The closing step corrects and sums those amounts, and
// the text step comes last because it only formats what the table then holds. The
// simplified-employment totals and their error mark travel through the months in a separate record
// and are settled at the close. The records come through the functions of the source, which by
// default read the program folder's copies.
bool elotagu(const std::string& s, std::string_view e) { return s.compare(0, e.size(), e) == 0; }

// The numeric value of a normalised row code; nullopt when it is none.
std::optional<long long> kodErtek(const std::string& kod) {
    long long n = 0;
    if (!EgeszSzam(kod, n)) return std::nullopt;
    return n;
}

// A text that is no number counts as day 0, so a period with both ends unreadable comes out as one
// day in efoEllenorzes.
int napSzam(const std::string& s) {
    long long n = 0;
    return EgeszSzam(SzamBeolvas(s), n) ? static_cast<int>(n) : 0;
}

// Step 2: the row codes, 913 after the 912 row.
void sorkodokBetoltese(M30Tablak& t, const std::vector<std::string>& kodok) {
    // Starts at 1 because row 0 is unused. Codes 911, 912, 914 fill rows 1 to 4 as 911, 912, 913,
    // 914; the limit is tested before both writes because the inserted row can be the one that
    // fills the table.
    int k = 1;
    for (const std::string& kod : kodok) {
        if (k > M30_SOROK) break;
        t.M30Sorkod[k++] = kod;
        if (elotagu(kod, "912") && k <= M30_SOROK) t.M30Sorkod[k++] = "913";
    }
}

// Step 3: the opening data of earlier employers.
void nyitoAdatok(M30Tablak& t, const JVtype& jv, const std::vector<ADATBEtype>& sorok) {
    for (const ADATBEtype& a : sorok) {
        if (a.ssz != jv.ssz || (jv.jvssz != 0 && a.jvssz != jv.jvssz)) continue;
        const std::string kod = M30SorKod(a.kod.get());
        const std::optional<long long> ertek = kodErtek(kod);
        // Rows 22 and 176 are sums that zaroOsszegek forms from their parts; adding the stored
        // sums here would count the amounts twice.
        if (ertek && (*ertek == 22 || *ertek == 176)) continue;
        int sor = 1;
        // The loop stops at the last row without testing it, so the check below decides both
        // whether row 49 matches and whether anything was found.
        for (; sor < M30_SOROK; ++sor)
            if (ertek && kodErtek(t.M30Sorkod[sor]) == ertek) break;
        if (!ertek || kodErtek(t.M30Sorkod[sor]) != ertek) {
            ui().message("Hiba az adatlap nyitó adatainak betöltésekor(ADATLAP sor: \"" + kod +
                         "\"/TÁBLA: (" + std::to_string(sor) + ")\"" + t.M30Sorkod[sor] +
                         "\"! Kérem, értesítse a Forgalmazót!");
            // Only this opening row is left out; the remaining ones are still added.
            continue;
        }
        for (int o = 0; o < M30_OSZLOPOK; ++o) {
            t.M30Osszeg[sor][o] += a.ertek[o];
            // Set by any single non-zero amount, so it stays true even when opening amounts cancel
            // each other out. M30Sorok turns it into the yes or no field.
            if (a.ertek[o] != 0) t.VanNyito = true;
        }
    }
}

// The simplified-employment figures of the year.
struct EfoEv {
    double kifizetesek = 0;
    double mentes = 0;
    bool hiba = false;
};

// Shared by the check and the yearly total so that both use the same payment. EFOdu is not part of
// it; eredmeny adds that separately.
double efoKifizetes(const BJtype& b) {
    return b.kifizj + b.EFOejsz + b.EFOtulm + b.EFOvas + b.EFOfizun;
}

// The check of a simplified-employment result's exempt amount against its
// days and the qualification its job needs.
void efoEllenorzes(EfoEv& efo, const BJtype& b, int ho, const DRtype& dr,
                   const std::vector<JVMtype>& munkaadatok) {
    const auto jvm = std::find_if(munkaadatok.begin(), munkaadatok.end(), [&b](const JVMtype& m) {
        return m.ssz == b.ssz && m.jvssz == b.jvssz && m.JVMssz == b.JVMssz;
    });
    // Without work data the needed qualification is unknown, so the result is not checked.
    if (jvm == munkaadatok.end()) return;
    // The skilled daily amount is the starting point and stays when vegzIgeny is 2. It drops to
    // the ordinary one when vegzIgeny is 1, or when it is neither value and the employee's
    // isk_vegz is below 3.
    double napi = EGYSZ_MENTES_NAPI_SZAKKEPZETT;
    if (jvm->vegzIgeny == 1)
        napi = EGYSZ_MENTES_NAPI;
    else if (jvm->vegzIgeny != 2 && dr.isk_vegz < 3)
        napi = EGYSZ_MENTES_NAPI;
    // Both end days count: from day 10 to day 12 is 12 - 10 + 1 = 3 days.
    const double max = (napSzam(b.efvege.get()) - napSzam(b.efkezd.get()) + 1) * napi;
    const double kifizetes = efoKifizetes(b);
    // The stored exemption must equal either the maximum or the payment, and may not exceed the
    // maximum. With a maximum of 30000 and a payment of 25000, both of these values pass, while
    // 20000 and 31000 are errors.
    if (b.EFOment > max || (b.EFOment != max && b.EFOment != kifizetes)) {
        // Marks the whole year; zaroOsszegek gives one message for it, while the details below
        // appear only in a developer environment.
        efo.hiba = true;
        if (FejlesztoiKornyezet())
            ui().message(DolgozoNeve(dr) + " " + hoKetJegy(ho) + ". hó " + b.efkezd.get() + "-" +
                         b.efvege.get() + " hiba! Ment.:" + OsszegFormaz(10, 2, b.EFOment) +
                         " EFO max mentesített: " + OsszegFormaz(12, 0, max) +
                         " Kifiz.:" + OsszegFormaz(10, 2, kifizetes));
    }
}

// Step 5: one payroll result of month ho.
void eredmeny(M30Tablak& t, EfoEv& efo, const BJtype& b, int ho, const DRtype& dr,
              const std::vector<JVMtype>& munkaadatok) {
    auto& o = t.M30Osszeg;
    if (b.efjell != 0) {
        efoEllenorzes(efo, b, ho, dr, munkaadatok);
        efo.kifizetesek += efoKifizetes(b);
        efo.mentes += b.EFOment;
        // The full payment goes in here; the exempt part is taken off once for the year in
        // zaroOsszegek.
        o[1][D] += efoKifizetes(b) + b.EFOdu;
    }
    o[17][B] += b.szjam - b.szjakem;
    // The order is fixed by the rows: element i lands in row 25 + i.
    const double kedvezmenyek[6] = {b.anya4a,    b.SZJA25, b.SZJA30a,
                                    b.szemkedva, b.EHkedv, b.csalkedv};
    for (int i = 0; i < 6; ++i) o[25 + i][B] += kedvezmenyek[i];
    auto& h = o[33 + ho];
    h[A] += R(b.TBalapUj + b.aegbiztd) + R(b.COVDegbAlapKedv);
    h[B] += R(b.TBjarUj + b.egbiztd + b.nyugdd);
    // Rounded from the unrounded difference, so it need not equal B minus C: with 10.4 and 0.6
    // those are 10 and 1, while this column gets R(9.8) = 10.
    h[D] += R(b.TBjarUj + b.egbiztd + b.nyugdd - b.csalkedvjar_t);
    h[C] += R(b.csalkedvjar_t);
    o[47][B] += R(b.eredeti_adoalap + b.SZJA25 + b.SZJA30a + b.anya4a);
}

// Step 6: one pay-item row of month ho, worked on as a copy.
void tetel(m30::Gyujto& g, JRtype r, int ho) {
    m30::Tetel x{r, ho, JobbraTolt(r.kod.raw(), 8)};
    // Both sides are rounded first, so a fraction such as 500.3 against 500 raises no message. A
    // larger allowance is cut back to the item's amount.
    if (r.anya4a != 0 && K(r.anya4a) > K(r.sz_ert) && r.noveli && !x.kezd("900") &&
        !x.kezd("9301")) {
        ui().message("Hibásan tárolt 4 vagy több gyermekes anya kedvezmény! Dolgozó:\n" +
                     DolgozoNeve(g.dr) + "\n" + std::to_string(ho) + ". hónap, Jogcímkód: \"" +
                     Levag(r.kod.get()) + "\"");
        r.anya4a = r.sz_ert;
    }
    r.sz_ert = K(r.sz_ert);
    m30::jogcimSzabalyok(g, x);
}

// Step 7: the closing sums.
void zaroOsszegek(M30Tablak& t, EfoEv& efo, bool Uzenhet, const DRtype& dr) {
    auto& o = t.M30Osszeg;
    // Works back from column B at 13 percent. With B = 13000 the base is 100000: a collected A of
    // 100004 is kept, 100006 is replaced. With B = 0 an A above 5 becomes 0.
    const double x = K(o[49][B] / 0.13);
    if (o[49][A] > x + 5 || o[49][A] < x - 5) o[49][A] = x;
    if (efo.hiba && Uzenhet)
        ui().message(DolgozoNeve(dr) +
                     " dolgozó EFO tárolt adataiban hiba lehetséges! A tárolt mentesített "
                     "keretösszeg nem felel meg a beállított végzettség igénynek vagy nem is volt "
                     "beállítva végzettség igény a jogviszony munkaidő adat táblán "
                     "(szakképzettéget igényel/nem igényel)!\nEllenőrizze a tárolt adatokat a "
                     "Lekérdezések -> Munkaügy -> EFO éves igazolások táblában!!!");
    // The deduction is capped by the year's payments: an exemption of 120000 against payments of
    // 100000 takes off 100000. It has to precede the sum below, which includes row 1.
    o[1][D] -= std::min(efo.mentes, efo.kifizetesek);
    for (int s : {1, 2, 3, 4, 5, 6, 7, 13, 14, 15}) o[16][D] += o[s][D];
    for (int s = 18; s <= 22; ++s) {
        for (int c = B; c <= E; ++c) o[23][c] += o[s][c];
        o[24][E] += o[s][E];
    }
    for (int s = M30_ELSO_HONAPSOR; s < M30_OSSZESEN_SOR; ++s) {
        // Negative months are set to zero before they are totalled, so -200 and 500 give a total
        // of 500, not 300.
        if (o[s][B] < 0) o[s][B] = 0;
        for (int c = A; c <= D; ++c) o[M30_OSSZESEN_SOR][c] += o[s][c];
    }
    // Relies on row 23 having been summed above.
    o[48][B] = o[23][C];
}

// Step 8: the texts.
void szovegek(M30Tablak& t) {
    for (int s = 1; s <= M30_SOROK; ++s) {
        const bool honap = s >= M30_ELSO_HONAPSOR && s <= M30_OSSZESEN_SOR;
        for (int c = 0; c < M30_OSZLOPOK; ++c) {
            const double x = t.M30Osszeg[s][c];
            // Month rows and their total show zeros too. Elsewhere an amount rounding to 0 is left
            // blank, except the first two columns of row 49, which are filled whenever row 48 has
            // an amount.
            const bool kell = honap || K(x) != 0 || (s == 49 && c <= B && t.M30Osszeg[48][B] != 0);
            std::string sz = kell ? OsszegFormaz(9, 0, x) : std::string();
            if (honap && !sz.empty()) sz = BalraTolt(sz, 21);
            t.M30Szoveg[s][c] = sz;
        }
    }
    // Overrides the blank the loop leaves for zero, so this sum always has a formatted text.
    t.M30Szoveg[16][D] = OsszegFormaz(9, 0, t.M30Osszeg[16][D]);
}

}  // namespace

std::string M30SorKod(const std::string& kod) {
    std::string s;
    for (char c : SzamBeolvas(kod))
        if (c != '.' && c != ',') s += c;
    // Cut to eight characters. Definition and opening codes both pass through here, so nyitoAdatok
    // compares codes prepared in the same way.
    return s.substr(0, 8);
}

M30Forras M30Masolatok() {
    // Held by shared pointer so that copies of the source share one reading. The optional tells
    // "not read yet" apart from a definition that was read and had no rows.
    auto kodok = std::make_shared<std::optional<std::vector<std::string>>>();
    M30Forras f;
    f.sorkodok = [kodok] {
        if (!*kodok) {
            std::vector<std::string> v;
            for (const TABLADEFtype& d : protokollRekordok<TABLADEFtype>(
                     szintUtvonal(Szint::D, "ADATLAP" + EvSzam + ".DEF"), IOHiba))
                v.push_back(M30SorKod(d.kod.get()));
            *kodok = std::move(v);
        }
        return **kodok;
    };
    // This and the functions below build the path at each call from the current EvSzam, whereas
    // the row codes remain those of the first call.
    f.nyitoAdatok = [](Integer ssz) {
        return dolgozoRekordjai<ADATBEtype>(masolatEvUtvonal("ADATLAP" + EvSzam + ".DTA"), ssz,
                                            IOHiba);
    };
    f.berj = [](int ho, Integer ssz) {
        return dolgozoRekordjai<BJtype>(masolatEvUtvonal("BERJ" + ketJegy(ho) + ".DTA"), ssz,
                                        IOHiba);
    };
    f.berd = [](int ho, Integer ssz) {
        return dolgozoRekordjai<JRtype>(masolatEvUtvonal("BERD" + ketJegy(ho) + ".DTA"), ssz,
                                        IOHiba);
    };
    f.munkaadatok = [](Integer ssz) {
        return dolgozoRekordjai<JVMtype>(masolatEvUtvonal("JOGVMUNK.DTA"), ssz, IOHiba);
    };
    return f;
}

M30Tablak M30AdatGyujtes(const ABEVeVezerlok& v, const JVtype& jv, const DRtype& dr, bool Uzenhet,
                         const M30Forras& forras) {
    M30Tablak t;
    sorkodokBetoltese(t, forras.sorkodok());
    nyitoAdatok(t, jv, forras.nyitoAdatok(jv.ssz));
    const std::vector<JVMtype> munkaadatok = forras.munkaadatok(jv.ssz);
    EfoEv efo;
    m30::Gyujto g{t, dr};
    for (int ho = 1; ho <= 12; ++ho) {
        for (const BJtype& b : forras.berj(ho, jv.ssz)) {
            if (b.efjell != 0 && v.CBegyszTilt) continue;
            if (b.ssz != jv.ssz) continue;
            // Simplified-employment results pass whichever relationship they belong to; the rest
            // are limited to the requested one unless it is 0 or the form merges relationships.
            if (!v.CBjvOsszevon && jv.jvssz != 0 && b.jvssz != jv.jvssz && b.efjell == 0) continue;
            eredmeny(t, efo, b, ho, dr, munkaadatok);
        }
        for (const JRtype& r : forras.berd(ho, jv.ssz)) {
            if (r.ssz != jv.ssz) continue;
            // Pay items have no exception for simplified employment: only the merge setting or a
            // requested 0 lets other relationships in.
            if (!v.CBjvOsszevon && jv.jvssz != 0 && r.jvssz != jv.jvssz) continue;
            tetel(g, r, ho);
        }
    }
    zaroOsszegek(t, efo, Uzenhet, dr);
    szovegek(t);
    return t;
}

}  // namespace lbx
