// The retail section of the transfer list: the net pay of the month's
// payroll results shared among the employees' bank accounts, with the
// "[LAKOSSAGI]" lines of the feed and the records of dolgozoutalas.dta.
#include <string>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "platform/Ui.h"
#include "reports/collect/SzamlakraBontas.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/list/UtalasListaFutas.h"

namespace lbx {

namespace {

// Takes the month's payroll results one by one, drops those the options exclude, and shares the
// net pay of the rest among the employee's valid bank accounts. Each non-zero share goes to the
// printed list, the feed and an in-memory list record; the records are saved together after the
// loop. The feed file must already be open, and the page position in f carries on from the
// preceding section.
bool lakossagiUres(const std::string& s) { return Levag(s).empty(); }

// The placeholder number counts as no account number; the print loop then falls back to the IBAN.
bool vanSzamlaszam(const DBtype& db) {
    const std::string s = db.szla.get();
    return !lakossagiUres(s) && s != URES_SZAMLASZAM;
}

// Pay items minus deductions. The fields with a minus inside the second bracket reduce the
// deductions and so raise the net. The result can be negative; the caller limits it to zero.
double nettoOsszeg(const BJtype& b) {
    return (b.nettohoz + b.brutto + b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas +
            b.EFOfizun) -
           (b.TBjarUj + b.nyugdd + b.egbiztd - b.csalkedvjar_t + b.MNYP + b.szjam + b.szjak -
            b.szjakem - b.szjakek + b.MEPJD + b.egyeble + b.LevSzocho + b.EKHOdolg);
}

}  // namespace

void UtalasListaLakossagi(UtalasListaFutas& f) {
    const MHVUertekek& e = f.e;
    const std::string mm = ketJegy(f.honap);
    const bool tervezett = !lakossagiUres(e.EUtalasNap) && e.EUtalasNap != URES_DATUM;
    // The EFO range adds one heading line. This count must match what fejlec writes, or the page
    // breaks drift.
    const int efoSor = e.CBefois ? 1 : 0;
    auto fejlec = [&] {
        if (e.CBefois)
            NyomtatFile.writeln("      EFO utalások " + e.EEFOszKezdo + "-" + e.EEFOszZaro +
                                " közötti zárónap esetén listázva");
        NyomtatFile.writeln(tervezett ? "      Utalások lakossági folyószámlára  -  tervezett "
                                        "utalás nap: " +
                                            e.EUtalasNap
                                      : std::string("      Utalások lakossági folyószámlára"));
        NyomtatFile.writeln(SZAGGATOTT_102);
    };
    fejlec();
    f.sor += 2 + efoSor;
    excelCim(f.munkaszam, "Lakossági folyószámlák");
    feedSzakasz("[LAKOSSAGI]");

    const std::vector<BJtype> berj =
        protokollRekordok<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", f.honap), IOHiba);
    std::vector<UtalasListaTetel> tetelek;
    // The true last day, for example 2024.02.29, since account validity is tested on it.
    const std::string honapVege =
        f.ym + "." + ketJegy(HonapNapjai(std::atoi(EvSzam.c_str()), f.honap));
    double osszes = 0;
    for (std::size_t i = 0; i < berj.size(); ++i) {
        UtalasListaFutas::csik(80, i, berj.size());
        f.ujLapHaKell(fejlec, 2 + efoSor);
        const BJtype& b = berj[i];
        // Year first, then month and day, so plain text comparison orders the dates.
        const std::string efoNap = f.ym + "." + b.efvege.raw();
        const bool efo = b.efjell != 0;
        // An EFO result is kept only with the option on and its closing day within the range, both
        // ends included; other results are not affected.
        bool kihagy = efo && !(e.CBefois && efoNap >= e.EEFOszKezdo && efoNap <= e.EEFOszZaro);
        const JVMtype jvm = kihagy ? JVMtype{} : f.munkaadatBJhez(b);
        JVtype jv{};
        bool vanJv = false;
        if (!kihagy && f.iranyitoszamSzur(jvm))
            f.forras.jogviszonyok(b.ssz, b.jvssz, [&](const JVtype& p) {
                const std::string kilep = p.kilep.raw();
                const bool nincsKilepes = lakossagiUres(kilep) || kilep == URES_DATUM;
                // A non-zero modszer needs CBhokozi. Someone who left needs CBkilepettis unless
                // the exit month is after the listed one: for 2024.03 an exit on 2024.04.01
                // passes, one on 2024.03.31 does not. Returning false tries the next relationship
                // with the same keys.
                if ((b.modszer != 0 && !e.CBhokozi) ||
                    !(e.CBkilepettis || nincsKilepes || evHonap(kilep) > f.ym))
                    return false;
                jv = p;
                return vanJv = true;
            });
        if (vanJv) {
            const double r = f.arany(jv.ssz, jv.jvssz);
            double D = 0;
            f.forras.tetelek(b.ssz, [&](const JRtype& t) {
                // Sums the matching pay items of this very result; the visitor answers false so
                // that every row is seen.
                if (t.jvssz == b.jvssz && t.JVMssz == b.JVMssz && t.hanyadik == b.hanyadik &&
                    (Jogcim1803Kezeles(t.kod.raw()) || Jogcim12206Kezeles(t.kod.raw())))
                    D += t.sz_ert;
                return false;
            });
            // With a share of 0.5 and a net of 300000, N is 150000; a D of 20000 leaves 130000,
            // and a D of 160000 leaves 0.
            double N = Kerekit(0, r * nettoOsszeg(b));
            N = N > D ? N - D : 0;
            const std::string kilep = jv.kilep.raw();
            const bool nincsKilepes = lakossagiUres(kilep) || kilep == URES_DATUM;
            std::vector<DBtype> jok;
            // With banktilt set, jok stays empty and nothing is listed for this result.
            if (!jv.banktilt)
                f.forras.szamlak(b.ssz, [&](const DBtype& db) {
                    if (tervezett && !BankszamlaErvenyes(db, e.EUtalasNap)) return false;
                    bool ervenyes;
                    // EFO accounts are tested on the closing day. Otherwise the month's end counts
                    // for those staying beyond the month and the exit date for those leaving
                    // within it. An exit in an earlier month matches neither case, so no account
                    // qualifies.
                    if (efo)
                        ervenyes = BankszamlaErvenyes(db, efoNap);
                    else
                        ervenyes = (BankszamlaErvenyes(db, honapVege) &&
                                    (nincsKilepes || evHonap(kilep) > f.ym)) ||
                                   (!nincsKilepes && BankszamlaErvenyes(db, kilep) &&
                                    evHonap(kilep) == f.ym);
                    if (!ervenyes) return false;
                    DBtype aranyos = db;
                    // The fixed amount shrinks with the work-number share: 40000 at 0.5 becomes
                    // 20000. The change is made on a copy, leaving the indexed record intact.
                    aranyos.fixft = static_cast<Single>(r * db.fixft);
                    jok.push_back(aranyos);
                    return false;
                });
            // reszek runs parallel to jok: element k is the amount for account k.
            const std::vector<double> reszek = SzamlakraBontas(N, jok);
            for (std::size_t k = 0; k < jok.size(); ++k) {
                const DBtype& db = jok[k];
                DRtype dr;
                const bool vanDolgozo = f.dolgozo(b.ssz, dr);
                if (!vanDolgozo) ui().message(FELDOLGOZAS_HIBA);
                const std::string nev = vanDolgozo ? DolgozoNeve(dr) : "";
                const double x = reszek[k];
                if (x == 0) continue;
                std::string szamla;
                // In both branches the account and its blanks fill 43 columns (26 + 17 or 36 + 7),
                // so the amount starts after column 90, in line with the total.
                if (vanSzamlaszam(db)) {
                    szamla = db.szla.get();
                    if (efo)
                        f.sorIras("      " + BalLevagJobbraTolt(nev, 27) + " (EFO-" + mm + "." +
                                  b.efvege.get() + ")  " + BalLevagJobbraTolt(szamla, 26) +
                                  std::string(17, ' ') + OsszegFormaz(12, 0, x));
                    else
                        f.sorIras("      " + BalLevagJobbraTolt(nev, 36) + "     " +
                                  BalLevagJobbraTolt(szamla, 26) + std::string(17, ' ') +
                                  OsszegFormaz(12, 0, x));
                } else {
                    szamla = db.iban.get();
                    f.sorIras("      " + BalLevagJobbraTolt(nev, 36) + "     " +
                              BalLevagJobbraTolt(szamla, 36) + std::string(7, ' ') +
                              OsszegFormaz(12, 0, x));
                }
                osszes += x;
                feedUtalas(nev, szamla, x);
                tetelek.push_back(utalasListaTetel(b.ssz, b.jvssz, nev, jvm.MKor.get(), x, szamla));
            }
        }
        // Runs for skipped results too, in step with ujLapHaKell at the top of the loop.
        f.lapVegeHaKell();
    }
    RecordFile lista(sizeof(UtalasListaTetel));
    lista.assign(dolgozoutalasUtvonal());
    // Also called when no transfer was made, so the file reflects this run alone.
    lista.replaceAll(tetelek);
    lista.close();
    f.lapVegeHaKell();
    // A line count of 0 means a page has just ended; the header is printed so the total does not
    // stand on a bare page.
    if (f.sor == 0) UtalasListaFejlec(e, f.lap, f.sor, f.munkaszam);
    f.sorIras(SZAGGATOTT_102, 0);
    f.sorIras(JobbraTolt("      Összesen :", 90) + OsszegFormaz(12, 0, osszes), 0);
    // Counts the two closing lines, which were written with a count of 0.
    f.sor += 2;
}

}  // namespace lbx
