/*
 * Builds names and one-line addresses from employee records, and converts or checks codes. The
 * address functions each pass one group of DRrek fields to cimSor, which takes the public-place
 * text from the shared table. The functions without a parameter read whatever employee DRrek
 * holds, so it must be loaded before they are called. napSorszam and datumSorszambol are each
 * other's inverse and together turn a day count into a date.
 */
#include "core/people/Nevek.h"

#include <cstdio>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/gates/Kapuk.h"
#include "core/legal/Kodszovegek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

std::string ketResz(const std::string& a, const std::string& b) {
    return Levag(Levag(a) + " " + Levag(b));
}

template <std::size_t N, std::size_t M>
std::string cimSor(const Szoveg<4>& irsz, const Szoveg<N>& varos, const Szoveg<N>& utca,
                   Integer jelleg, const Szoveg<M>& hazsz, const Szoveg<M>& epul,
                   const Szoveg<M>& lh, const Szoveg<M>& em, const Szoveg<M>& ajto) {
    // Kind 0 is the prompt of the list, so the range starts at 1; otherwise the prompt would be
    // printed in the address.
    std::string tipus =
        jelleg >= 1 && jelleg < static_cast<Integer>(lbx::KOZTERULET_JELLEGEK.size())
            ? lbx::KOZTERULET_JELLEGEK[jelleg]
            : "";
    return irsz.get() + " " + Levag(varos.get()) + " " + Levag(utca.get()) + " " + Levag(tipus) +
           " " + Levag(hazsz.get()) + " " + Levag(epul.get()) + " " + Levag(lh.get()) + " " +
           Levag(em.get()) + " " + Levag(ajto.get());
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
long long napSorszam(long long e, unsigned h, unsigned n) {
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year. 1867.01.01 thus becomes day 306 of 1866, and the result is -37620.
    e -= h <= 2;
    long long era = (e >= 0 ? e : e - 399) / 400;
    unsigned yoe = static_cast<unsigned>(e - era * 400);
    unsigned doy = (153 * (h > 2 ? h - 3 : h + 9) + 2) / 5 + n - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

std::string datumSorszambol(long long z) {
    z += 719468;
    // Division rounds toward zero, so negative values are shifted first to land in the era below.
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long e = static_cast<long long>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned n = doy - (153 * mp + 2) / 5 + 1;
    unsigned h = mp < 10 ? mp + 3 : mp - 9;
    e += h <= 2;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04lld.%02u.%02u", e, h, n);
    return std::string(buf).substr(0, 10);
}

}  // namespace

std::string DolgozoNeve() { return DolgozoNeve(DRrek); }

std::string DolgozoNeve(const DRtype& dr) {
    return Levag(Levag(dr.titulus1.get()) + " " + Levag(dr.vez_nev1.get()) + " " +
                 Levag(dr.ker_nev1.get()));
}

std::string SzuletesiNev() { return ketResz(DRrek.vez_nev3.get(), DRrek.ker_nev3.get()); }

std::string ElozoNev() { return ketResz(DRrek.vez_nev2.get(), DRrek.ker_nev2.get()); }

std::string AnyjaNeve() { return ketResz(DRrek.avez_nev.get(), DRrek.aker_nev.get()); }

std::string AllandoLakcim() {
    const DRtype& d = DRrek;
    return cimSor(d.all_irsz, d.all_varos, d.all_utca, d.all_jell, d.all_hazsz, d.all_epul,
                  d.all_lh, d.all_em, d.all_ajto);
}

std::string TartozkodasiHely() {
    const DRtype& d = DRrek;
    return cimSor(d.th_irsz, d.th_varos, d.th_utca, d.th_jell, d.th_hazsz, d.th_epul, d.th_lh,
                  d.th_em, d.th_ajto);
}

std::string FEORkonverzio(std::string_view kod) {
    std::string keresett = JobbraTolt(kod, 8);
    FEORTABLnyitas();
    // The whole table is read and the file closed before the search, so the early return leaves
    // nothing open.
    std::vector<FEORtype> tabla = FEORTABLfile.readAll<FEORtype>();
    FEORTABLfile.close();
    for (const FEORtype& f : tabla)
        if (f.kod1.get() == keresett) return f.kod.get();
    return std::string(kod);
}

std::string AdoazonositoSzulDatum(std::string_view adoazon) {
    long long napok = 0;
    std::string_view jegyek = adoazon.size() > 1 ? adoazon.substr(1, 5) : std::string_view{};
    // Missing or unreadable digits count as 0 days and give 1867.01.01, not an empty text. A count
    // of 36524 gives 1967.01.01.
    if (!EgeszSzam(SzamBeolvas(jegyek), napok)) napok = 0;
    return datumSorszambol(napSorszam(1867, 1, 1) + napok);
}

bool TAJellenorzes(std::string_view taj) {
    if (taj.size() < 9) return false;
    int osszeg = 0;
    for (int i = 0; i < 9; ++i)
        if (taj[i] < '0' || taj[i] > '9') return false;
    // The first eight digits are weighted 3 and 7 in turn, and the last digit of the sum is the
    // check digit. For 12345678 the sum is 48 + 140 = 188, so the ninth digit must be 8.
    for (int i = 0; i < 8; ++i) osszeg += (i % 2 == 0 ? 3 : 7) * (taj[i] - '0');
    int helyes = osszeg % 10;
    if (taj[8] - '0' == helyes) return true;
    if (FejlesztoiKornyezet())
        lbx::ui().message("Saját üzenet: a helyes TAJ ellenőrző szám=" + std::to_string(helyes));
    return false;
}

}  // namespace lbx
