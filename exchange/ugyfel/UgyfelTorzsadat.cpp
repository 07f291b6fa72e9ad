// The customer master-data workbook (see UgyfelTorzsadat.h).
#include "exchange/ugyfel/UgyfelTorzsadat.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/torzsadat/TorzsadatCellak.h"
#include "exchange/ugyfel/UgyfelCellak.h"
#include "masterdata/relations/Szabadsag.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"

namespace lbx {

namespace ugyfeltorzsadat {

enum : int { A, B, C, D, E, F, G, H, I, J, K, L, M, N };

constexpr std::array<UgyfelOszlop, 14> OSZLOPOK = {{{"Nyilv. sz.", 12},
                                                    {"Dolgozó neve", 30},
                                                    {"Szül. dátum", 15},
                                                    {"Adóazonosító", 15},
                                                    {"TAJ szám", 15},
                                                    {"Belépés", 12},
                                                    {"Kilépés", 12},
                                                    {"Munkahely neve", 30},
                                                    {"Költséghely", 15},
                                                    {"Munkakör", 20},
                                                    {"Alapbér", 14},
                                                    {"Heti óra", 12},
                                                    {"Bérelszámolás módja", 30},
                                                    {"Szabadság össz.", 15}}};

// The stored pay mode is the index into this list, so the order is fixed by the data: 3 gives
// "Munkaidő keret", while -1 or 5 gives the empty text.
constexpr std::array<const char*, 5> BERMODOK = {"Havi díjas", "Óradíjas", "Teljesítmény bér",
                                                 "Munkaidő keret", "Óra+teljesítmény bér"};

// Kinds 47 "Eü. pénzbeli ellátás(AM könyv)" and 48 "Egyszerűsített foglalkoztatás".
bool efoJelleg(Integer jelleg) { return jelleg == 47 || jelleg == 48; }

bool ures(const Datum& d) { return d.raw() == URES_DATUM; }

// Narrower than UgyfelAlapberKod: the codes starting with 118 do not count, and the row must have
// unit 0. The two tests are therefore not interchangeable.
bool alapberSor(const JRtype& jr) {
    if (jr.egyseg != 0) return false;
    const std::string kod = jr.kod.raw();
    for (const char* e : {"1101", "1201", "1202"})
        if (kod.rfind(e, 0) == 0) return true;
    return false;
}

std::uint64_t jvKulcs(const JVMtype& m) { return XLSkulcs(m.ssz, m.jvssz); }

}  // namespace ugyfeltorzsadat

std::string UgyfelBermod(Integer bermod) {
    using namespace ugyfeltorzsadat;
    return listaElem(BERMODOK, bermod);
}

// Only the basic leave and GYkieg are prorated; kieg and ApasKieg are added whole. With 20 + 4
// days and a covered period of 184 days, 184 / 365 * 24 is about 12.1, which ends as 12; a kieg of
// 5 then makes 17. A relationship covering the whole year skips the proration.
int UgyfelSzabadsag(const SZABtype& sz, const JVtype& jv) {
    using namespace ugyfeltorzsadat;
    const std::string elso = EvSzam + ".01.01";
    const std::string utolso = EvSzam + ".12.31";
    const std::string belep = jv.belep.raw();
    const std::string kilep = jv.kilep.raw();
    const bool vanKilep = !ures(jv.kilep);
    double b = sz.alapszab + sz.GYkieg;
    // Dates are compared as text, which gives the right order because year, month and day stand in
    // this order at fixed widths. An exit date counts only when it is not the empty date.
    if (belep > elso || (vanKilep && kilep < utolso)) {
        const std::string kezd = belep > elso ? belep : elso;
        const std::string vege = vanKilep && kilep < utolso ? kilep : utolso;
        b = Kerekit(0, IdoszakNapjai(kezd, vege) / 365.0 * b);
    }
    return sz.kieg + static_cast<int>(b) + sz.ApasKieg;
}

// Indexes the source files by employee or relationship, then writes the rows in the order of the
// employees and, within each, of their relationships. The indexes hold pointers into f, so its
// lists must not change during the call.
void UgyfelTorzsadatLap(Workbook& wb, const UgyfelTorzsadatForras& f) {
    using namespace ugyfeltorzsadat;
    ugyfelFejlec(wb, OSZLOPOK);

    // The relationships and the work data of an employee in file order, the
    // first wage-table row of every work data and the first leave record of
    // every employee.
    std::unordered_map<Integer, std::vector<const JVtype*>> jogviszonyok;
    for (const JVtype& jv : f.jogviszonyok) jogviszonyok[jv.ssz].push_back(&jv);
    std::unordered_map<std::uint64_t, const JVMtype*> utolsoMunkaadat;
    // Plain assignment overwrites, so the last work data of the relationship in file order
    // remains, unlike the leave records below, where try_emplace keeps the first.
    for (const JVMtype& m : f.munkaadatok) utolsoMunkaadat[jvKulcs(m)] = &m;
    std::unordered_map<std::uint64_t, std::vector<const JRtype*>> alapberek;
    for (const JRtype& jr : f.bertabla)
        if (alapberSor(jr)) alapberek[XLSkulcs(jr.ssz, jr.jvssz)].push_back(&jr);
    std::unordered_map<Integer, const SZABtype*> szabadsagok;
    for (const SZABtype& sz : f.szabadsagok) szabadsagok.try_emplace(sz.ssz, &sz);

    const std::string elso = EvSzam + ".01.01";
    // A relationship without work data still gets its row, filled from this cleared record.
    JVMtype nincsMunkaadat;
    JVMnullazas(nincsMunkaadat);
    const SZABtype nincsSzabadsag{};
    // Advanced only after a row is written, so skipped employees and relationships leave no gaps.
    // Row 0 holds the headings.
    int sor = 1;
    for (std::size_t d = 0; d < f.dolgozok.size(); ++d) {
        csik(static_cast<std::int64_t>(d + 1), static_cast<std::int64_t>(f.dolgozok.size()));
        const DRtype& dr = f.dolgozok[d];
        auto jvk = jogviszonyok.find(dr.ssz);
        // An employee without any relationship gets no row.
        if (jvk == jogviszonyok.end()) continue;
        const std::string nev = DolgozoNeve(dr);
        for (const JVtype* jv : jvk->second) {
            // With 2024 open, an exit on 2023.12.31 drops the relationship, while one on
            // 2024.01.01 keeps it. An empty exit date means it has not ended.
            if (!ures(jv->kilep) && jv->kilep.raw() < elso) continue;
            auto mi = utolsoMunkaadat.find(XLSkulcs(jv->ssz, jv->jvssz));
            const JVMtype& jvm = mi == utolsoMunkaadat.end() ? nincsMunkaadat : *mi->second;
            wb.setNumber(sor, A, jv->ssz);
            ugyfelSzoveg(wb, sor, B, nev);
            ugyfelSzoveg(wb, sor, C, dr.szulido.get());
            wb.setTyped(sor, D, "'" + dr.adoazon.get());
            wb.setTyped(sor, E, "'" + dr.tajszam.get());
            datumCella(wb, sor, F, jv->belep);
            datumCella(wb, sor, G, jv->kilep);
            ugyfelSzoveg(wb, sor, H, jvm.mhnev.get());
            ugyfelSzoveg(wb, sor, I, jvm.ktsghely.get());
            ugyfelSzoveg(wb, sor, J, jvm.MKor.get());
            double alapber = 0;
            // The index holds the base-wage rows of the whole relationship, so the work-data
            // number is compared here. The first row that fits gives the wage; with none it stays
            // 0.
            if (auto ai = alapberek.find(XLSkulcs(jvm.ssz, jvm.jvssz)); ai != alapberek.end())
                for (const JRtype* jr : ai->second)
                    if (jr->JVMssz == jvm.JVMssz) {
                        alapber = jr->erteke;
                        break;
                    }
            // For these kinds K, M and N are left empty, not set to 0, and L holds a text where
            // other rows have a number.
            if (efoJelleg(jv->jelleg)) {
                wb.setText(sor, L, "EFO");
            } else {
                wb.setNumber(sor, K, alapber);
                wb.setNumber(sor, L, jvm.Hora);
                ugyfelSzoveg(wb, sor, M, UgyfelBermod(jvm.bermod));
                // An employee without a leave record is counted with the empty one, so the row
                // still gets a number in N.
                auto si = szabadsagok.find(dr.ssz);
                wb.setNumber(
                    sor, N,
                    UgyfelSzabadsag(si == szabadsagok.end() ? nincsSzabadsag : *si->second, *jv));
            }
            ++sor;
        }
    }
    // sor already points past the last row written, hence sor - 1. With no rows it is 0 and only
    // the headings are aligned.
    wb.setHorizontalAlignment(0, A, sor - 1, N, Workbook::HAlign::Left);
}

// Nothing has to be prepared, so the first step just returns true and the files are read while the
// sheet is made. The wage table comes from the data folder of the open year, the other four from
// the paths of their file objects.
bool UgyfelTorzsadatXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(
        p, [] { return true; },
        [](Workbook& wb) {
            UgyfelTorzsadatForras f;
            f.bertabla = protokollRekordok<JRtype>(
                pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), IOHiba);
            f.dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
            f.jogviszonyok = protokollRekordok<JVtype>(JOGVISZfile.path(), IOHiba);
            f.munkaadatok = protokollRekordok<JVMtype>(JOGVMUNKfile.path(), IOHiba);
            f.szabadsagok = protokollRekordok<SZABtype>(CSALSZABfile.path(), IOHiba);
            UgyfelTorzsadatLap(wb, f);
        });
}

}  // namespace lbx
