// The payroll card's amount table and net wage tables (see BerKartonTablak.h).
#include "reports/cards/BerKartonTablak.h"

#include <string>

#include "core/files/Globalis.h"
#include "core/legal/BJmuveletek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "reports/cards/KartonAdatok.h"
#include "reports/cards/Keret.h"

namespace lbx {

namespace {

using namespace keret;

std::string a8(Double x) { return OsszegFormaz(8, 0, x); }

// The row number of a data-sheet row code: its digits as a number, 0 when
// there are none.
long long sorSzam(const ADATBEtype& r) {
    long long n = 0;
    if (!EgeszSzam(SzamBeolvas(CsakSzamjegyek(r.kod.get())), n)) return 0;
    return n;
}

// From a1 on, the pieces of a month line or a summary line.
std::string osszegResz(const BJtype& r, Double s90091, Double b2122, Double s2122) {
    const Double a3 = r.kifizj + r.EFOejsz + r.EFOdu + r.EFOtulm + r.EFOvas + r.EFOfizun;
    const Double a[8] = {r.brutto - r.betegsz - s90091,
                         r.betegsz + s90091,
                         a3,
                         r.SzocAlap,
                         b2122,
                         r.KIVAa,
                         r.JarkiegA,
                         r.EKHOalap};
    std::string s;
    for (Double x : a) s += a8(x) + " ";
    s += FUGG + " " + a8(r.SzocAdo - r.SzocKedv) + " " + a8(r.KIVAk) + " " + FUGG + " " +
         a8(r.TBalapUj + r.JarkiegA) + " " + a8(r.TBjarUj + r.JarKieg) + " " +
         std::string(24, ' ') + " " + OsszegFormaz(6, 0, s2122) + " " + FUGG + " " +
         a8(r.adoalap + r.kulonal) + " " + a8(r.szjam + r.szjak - r.szjakem - r.szjakek) + FUGG;
    return s;
}

std::string tablaVonal(const std::string& bal, const std::string& kozep, const std::string& jobb) {
    return bal + vonal(75) + kozep + vonal(19) + kozep + vonal(51) + kozep + vonal(18) + jobb;
}

std::string nyitoSor(const BJtype& r) {
    const Double a3 = r.kifizj + r.EFOejsz + r.EFOdu + r.EFOtulm + r.EFOvas + r.EFOfizun;
    const Double a[8] = {r.brutto - r.betegsz, r.betegsz, a3,         r.SzocAlap,
                         r.LevSzochoAlap,      r.KIVAa,   r.JarkiegA, r.EKHOalap};
    std::string s = FUGG + "NY ";
    for (Double x : a) s += a8(x) + " ";
    s += FUGG + " " + a8(r.SzocAdo - r.SzocKedv) + " " + a8(r.KIVAk) + " " + FUGG;
    s += " " + a8(r.anyugdd) + " " + a8(r.nyugdd + r.MNYP - r.cskj_nyj) + " " + a8(r.aegbiztd) +
         " " + a8(r.egbiztd - r.cskj_tegb - r.cskj_pegb) + std::string(8, ' ') +
         OsszegFormaz(6, 0, r.LevSzocho) + " " + FUGG;
    s += " " + a8(r.adoalap + r.kulonal) + " " + a8(r.szjam + r.szjak - r.szjakem - r.szjakek) +
         FUGG;
    return s;
}

std::string honapokSora(const std::string& cimke, const std::array<Double, 12>& h) {
    std::string s = cimke;
    Double ossz = 0;
    for (Double x : h) {
        s += OsszegFormaz(10, 0, x) + " ";
        ossz += x;
    }
    return s + OsszegFormaz(12, 0, ossz);
}

Double osszeg(const std::array<Double, 12>& h) {
    Double s = 0;
    for (Double x : h) s += x;
    return s;
}

}  // namespace

BerKartonOsszegek::BerKartonOsszegek(KartonSorozat::Adatok& adatok) {
    BJnullazas(nyito_);
    for (const ADATBEtype& r : adatok.nyitoSorok(JVrek.ssz, JVrek.jvssz)) {
        const long long n = sorSzam(r);
        const Double b = r.ertek[1], d = r.ertek[3];
        if (n >= 1 && n <= 7) {
            nyito_.brutto += d;
        } else if (n == 22) {
            nyito_.adoalap += d;
        } else if (n == 65) {
            nyito_.szjam += b;
        } else if (n == 165 || n == 167 || n == 168 || n == 173) {
            nyito_.adoalap += b;
            nyito_.kifizj += b;
            nyito_.szjak += d;
        }
    }

    using namespace kartonJel;
    for (int m = 0; m < 12; ++m) {
        const KartonHonap& h = adatok.honap(m + 1);
        BJtype& ho = honap_[m];
        BJnullazas(ho);
        auto it = h.eredmenyIndex.find(kartonKulcs(JVrek.ssz, JVrek.jvssz));
        if (it != h.eredmenyIndex.end()) {
            for (std::uint32_t i : it->second) {
                BJtype r = h.eredmenyek[i];
                if (r.COVSzocKedvAlap != 0) {
                    r.SzocAlapKedv = 0;
                    r.SzocKedv = 0;
                }
                BJosszeadas(ho, r);
                const bool netto = r.brutto > 0 && r.efjell == 0;
                if (netto)
                    net_[m] += r.brutto - r.EKHOalap -
                               (r.TBjarUj + r.nyugdd + r.MNYP + r.egbiztd + r.MEPJD -
                                r.csalkedvjar_t + r.szjam - r.szjakem + r.egyeble);
                for (std::uint32_t j : h.sorai(r)) {
                    const KartonTetel& t = h.tetelek[j];
                    if (t.jelzok & j90091) s90091_[m] += t.sz_ert;
                    if (t.jelzok & j157) ho.TBalapUj += t.sz_ert;
                    if (t.jelzok & j214) ho.TBjarUj += t.sz_ert;
                    if (t.jelzok & j2122) {
                        b2122_[m] += t.sz_alap;
                        s2122_[m] += t.sz_ert;
                    }
                    if (t.jelzok & j122) {
                        caf122_[m] += t.sz_ert;
                        x_[m] += Kerekit(0, 0.665 * t.sz_ert);
                    }
                    if (t.jelzok & j85) caf85_[m] += t.sz_ert;
                    if (t.jelzok & j9001) x_[m] -= t.sz_ert;
                    if ((t.jelzok & j9002) && netto) p9002_[m] += t.sz_ert;
                    if (t.jelzok & j1259) {
                        rent_[m] += t.sz_ert;
                        renttax_[m] += Kerekit(0, (t.sz_ert - t.ktsg_ft) * 15 / 100);
                    }
                    if (t.jelzok & j114) ekho_[m] += t.sz_ert;
                    if (t.jelzok & j2016_2019) ekho_[m] -= t.sz_ert;
                    if (t.jelzok & j155) net_[m] += t.sz_ert;
                }
            }
        }
        net_[m] = net_[m] - rent_[m] + renttax_[m];
    }
}

void BerKartonOsszegek::osszegTabla() const {
    const std::string elvalaszto = tablaVonal(BAL_T, KERESZT, JOBB_T);
    NyomtatFile.writeln(tablaVonal(BAL_FELSO, FELSO_T, JOBB_FELSO));
    NyomtatFile.writeln(
        FUGG + "Hó   Bruttó Betegsz.   Külön   Szoc.ho Külön ad   KIVA   Jár.kieg   EKHO-s " +
        FUGG + " Szoc.ho.  KIVA    " + FUGG +
        "                    Dolgozói                       " + FUGG + "       SZJA       " + FUGG);
    NyomtatFile.writeln(
        FUGG + "       jöv. összege adózó jöv    alap  szoc.alap  alap                jöv. " +
        FUGG + "  összege kedvezm. " + FUGG +
        " TBJ.alap  TB.jár.                   Levont szocho " + FUGG + "  adóalap   levont" + FUGG);
    NyomtatFile.writeln(elvalaszto);
    NyomtatFile.writeln(nyitoSor(nyito_));

    BJtype gongyolt = nyito_, forgalom;
    BJnullazas(forgalom);
    Double y90091 = 0, yb2122 = 0, ys2122 = 0;
    for (int m = 0; m < 12; ++m) {
        y90091 += s90091_[m];
        yb2122 += b2122_[m];
        ys2122 += s2122_[m];
        NyomtatFile.writeln(FUGG + BalraTolt(std::to_string(m + 1), 2) + " " +
                            osszegResz(honap_[m], s90091_[m], b2122_[m], s2122_[m]) + " ");
        BJosszeadas(gongyolt, honap_[m]);
        BJosszeadas(forgalom, honap_[m]);
        if (m == 5 || m == 11) {
            NyomtatFile.writeln(elvalaszto);
            NyomtatFile.writeln(FUGG + "F: " + osszegResz(forgalom, y90091, yb2122, ys2122));
            NyomtatFile.writeln(FUGG + (m == 5 ? "G: " : "Ö: ") +
                                osszegResz(gongyolt, y90091, yb2122, ys2122));
            NyomtatFile.writeln(m == 5 ? elvalaszto : tablaVonal(BAL_ALSO, ALSO_T, JOBB_ALSO));
        }
    }
    NyomtatFile.writeln(
        " F: Forgalmi adat, G: göngyölített (nyitó + 1-6. hó) Ö: mindösszesen adat (nyitó "
        "összegeket is tartalmazza)");
}

void BerKartonOsszegek::nettoTablak() const {
    NyomtatFile.writeln();
    NyomtatFile.writeln(
        "                       Január    Február    Március    Április      Május     Június  "
        "   Július  Augusztus Szeptember    Október   November   December     Összesen");
    NyomtatFile.writeln("  " + vonal(161));
    Honapok netto{};
    for (int m = 0; m < 12; ++m) netto[m] = net_[m] - x_[m] + p9002_[m];
    NyomtatFile.writeln(honapokSora("  Nettó bér      : ", netto));
    if (osszeg(ekho_) != 0) NyomtatFile.writeln(honapokSora("  EKHO nettó     : ", ekho_));
    Honapok caf{};
    for (int m = 0; m < 12; ++m) caf[m] = caf122_[m] + caf85_[m];
    if (osszeg(caf) != 0) {
        NyomtatFile.writeln("  Cafeteria elemek   " + vonal(142));
        NyomtatFile.writeln(honapokSora("  Bérként adózó  : ", caf122_));
        NyomtatFile.writeln(honapokSora("  Cafeteria      : ", caf85_));
    }
    if (osszeg(rent_) != 0) {
        NyomtatFile.writeln("  Ingatlan bérbeadás " + vonal(142));
        NyomtatFile.writeln(honapokSora("  Bruttó         : ", rent_));
        NyomtatFile.writeln(honapokSora("  SZJA           : ", renttax_));
    }
}

}  // namespace lbx
