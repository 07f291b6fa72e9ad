// The M12 sheets of a person: the days of simplified employment of the
// month, sixteen rows a page, each page closed by the qualification code of
// the relationship. The rows also add the daily fee to the person's M04
// table.
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/m2508/LapIro.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

constexpr int M12_SOROK = 16;

// The ids of row k (1-16) of a page, columns 1-8.
struct M12Sor {
    int id[8];
};
M12Sor m12Sor(int k) {
    // Rows 1 and 2 are listed because their ids do not follow the pattern. From row 3 on each row
    // takes six ids in a run, the last of them for column 4: row 3 has 22621, 22622, 22623, 22626,
    // 22624, 22625.
    if (k == 1) return {{22031, 21948, 21949, 22237, 21979, 21980, 24216, 25163}};
    if (k == 2) return {{22615, 22616, 22617, 22618, 22619, 22620, 24217, 25181}};
    const int a = 22615 + 6 * (k - 2);
    int c7 = 24217 + (k - 2);
    // The ids of column 7 are swapped for rows 9 and 10; counting on would give 24224 and 24225.
    if (k == 9) c7 = 24225;
    if (k == 10) c7 = 24224;
    return {{a, a + 1, a + 2, a + 5, a + 3, a + 4, c7, 25181 + (k - 2)}};
}

// Matches both the relationship number and the work-data number among the person's records. The
// pointer leads into h, so it holds only while h.munkaadatok is unchanged; null means no match.
const JVMtype* munkaadat(const Export2508Honap& h, const BJtype& bj) {
    for (std::size_t k : h.dolgozoMunkaadatai(bj.ssz)) {
        const JVMtype& m = h.munkaadatok[k];
        if (m.jvssz == bj.jvssz && m.JVMssz == bj.JVMssz) return &m;
    }
    return nullptr;
}

// The footer of the page of the last record read; false when its
// relationship and work data are not found.
bool m12Lablec(Szemely2508& s, LapIro& iro, const Export2508Honap& h, const BJtype& bj) {
    for (std::size_t k : h.dolgozoJogviszonyai(bj.ssz)) {
        const JVtype& jv = h.jogviszonyok[k];
        // The relationship is accepted only if the record's work data exist too; otherwise the
        // search runs out and ends in the message and false.
        if (jv.jvssz != bj.jvssz || !munkaadat(h, bj)) continue;
        const std::string fkod = jv.fkod.raw();
        iro.sor(22520, resz(fkod, 0, 2));
        iro.sor(22521, resz(fkod, 3, 3));
        iro.sor(22522, resz(fkod, 7, 6));
        iro.sor(22523, resz(fkod, 14, 3));
        if (jv.kulf_biz == 1) iro.sor(22524, JEL_X);
        return true;
    }
    ui().message("Súlyos hiba! Nem tudom betölteni " + DolgozoNeve(s.dr) +
                 " EFO adatait! Kérejen segítséget a program forgalmazójától!");
    return false;
}

}  // namespace

// Takes the month from s.honap, whatever the name suggests. It also adds to M04tabla, so it has to
// run before UjM04 for the daily fees to reach that sheet.
void M12februar(Szemely2508& s, const Export2508Honap& h, const std::vector<BJtype>& berj,
                int& dlap12) {
    const std::string mm = ketJegy(s.honap);
    dlap12 = 0;
    int k = 0;
    double kifizetes = 0, teher = 0;
    LapIro iro(s.sorok, 0);
    const BJtype* utolso = nullptr;
    for (const BJtype& bj : berj) {
        if (bj.efjell == 0 || bj.ssz != s.dr.ssz) continue;
        utolso = &bj;
        // k is the row on the page, and 0 means that no page is open. The next one is opened only
        // when a record needs it, so a 16th row does not leave an empty page.
        if (k == 0) {
            ++dlap12;
            iro.lapra(dlap12);
            k = 1;
        }
        // A record without work data still gets its row; only column 7 stays out.
        const JVMtype* jvm = munkaadat(h, bj);
        if (!jvm)
            ui().message(DolgozoNeve(s.dr) +
                         " dolgozó EFO-hoz nincs hozzárendelt jogviszony kiegészítő adat. "
                         "Ellenőrizze az M12 lap kitöltését!");
        const M12Sor r = m12Sor(k);
        const std::string kezd = bj.efkezd.raw(), vege = bj.efvege.raw();
        // efjell indexes the list, so a negative or too large value gives an empty text instead of
        // a read outside it.
        const std::string fajta =
            bj.efjell > 0 && static_cast<std::size_t>(bj.efjell) < efjellLista.size()
                ? resz(efjellLista[static_cast<std::size_t>(bj.efjell)], 0, 2)
                : std::string();
        iro.sor(r.id[0], fajta);
        iro.sor(r.id[1], mm + kezd);
        iro.sor(r.id[2], mm + vege);
        long long a = 0, b = 0;
        EgeszSzam(SzamBeolvas(kezd), a);
        EgeszSzam(SzamBeolvas(vege), b);
        // Both end days count: 05 to 07 gives 3.
        iro.sor(r.id[3], std::to_string(b - a + 1));
        const double fizetes =
            bj.kifizj + bj.EFOejsz + bj.EFOdu + bj.EFOtulm + bj.EFOvas + bj.EFOfizun;
        iro.osszeg(r.id[4], fizetes);
        iro.osszeg(r.id[5], bj.kozteher);
        if (jvm && bj.efjell != 4) {
            // 2 claims and 0 leaves the decision to the schooling level, 3 or more meaning yes;
            // other values mean no.
            const bool igenyel = jvm->vegzIgeny == 2 || (jvm->vegzIgeny == 0 && s.dr.isk_vegz >= 3);
            iro.sor(r.id[6], igenyel ? JEL_IGEN : JEL_NEM);
        }
        if (EvSzam == "2025" && s.honap == 2 && kezd == "01" && vege >= "01")
            iro.sor(r.id[7], JEL_X);
        // The totals run over the whole month and are not reset per page; they serve only to tell
        // whether a footer is due.
        kifizetes += parosKerekites(fizetes);
        teher += parosKerekites(bj.kozteher);
        if (bj.EFOnapidij != 0) {
            // Column 1 is set, not added to. The fee goes into columns 2 and 3 alike, so UjM04
            // writes the row while M04ellenorzes, which takes column 2 less column 3, sees no
            // change in the base.
            s.M04tabla(2, 1) = 2;
            s.M04tabla(2, 2) += bj.EFOnapidij;
            s.M04tabla(2, 3) += bj.EFOnapidij;
        }
        if (++k > M12_SOROK) {
            k = 0;
            if (kifizetes + teher != 0 && !m12Lablec(s, iro, h, bj)) break;
        }
    }
    // utolso stays null when no record qualified, and such a person gets no footer.
    if (utolso && kifizetes + teher != 0) m12Lablec(s, iro, h, *utolso);
}

}  // namespace lbx
