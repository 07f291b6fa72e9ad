// The M10 sheets of an EKHO unit (one page of the month, or one page per
// calendar month of a payment for several months) and the M11 sheet of a
// unit's social contribution tax allowance.
#include "core/dates/Datumok.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/m2508/LapIro.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

constexpr int M10_MAX_HONAP = 24;

// The amount lines of one page, each amount divided by n. False when the
// header test fails.
bool m10Osszegek(LapIro& iro, const M0811type& u, bool nullasEKHO, int n) {
    const EgysegSorok& t = u.sorok;
    // Spreads a payment evenly over its pages: 300000 for 3 months puts 100000 on each. UjM10
    // passes 1 and so keeps the full amounts.
    auto o = [&](int id, double x) { iro.osszeg(id, x / n); };
    if (t(56, 3) != 0 || t(57, 1) + t(58, 1) != 0) {
        o(15936, t(56, 3));
        o(16601, t(56, 1));
    }
    // Lets zero amounts count when nullasEKHO is on and column 1 of row 59 is filled: rows 59 and
    // 60 are then written as 0 and the page still gets its header.
    const bool nulla591 = nullasEKHO && t(59, 1) != 0;
    // Row 57 has precedence: once either of its cells is filled, rows 58 to 60 are not written.
    if (t(57, 3) != 0 || t(57, 1) != 0) {
        o(15923, t(57, 3));
        o(16602, t(57, 1));
    } else {
        o(16603, t(58, 1));
        if (t(59, 3) != 0 || nulla591) o(15924, t(59, 3));
        if (t(60, 3) != 0 || nulla591) o(25084, t(60, 3));
    }
    // The test uses the undivided amounts, so it gives the same answer for each page of a payment
    // over several months.
    return !(t(56, 3) + t(57, 3) + t(59, 3) + t(60, 3) == 0 && !nulla591);
}

void m10Fejlec(LapIro& iro, const Szemely2508& s, const Idoszak& i) {
    const M0811type& u = s.M0811rek;
    iro.idoszakMinoseg(22465, i, u.fkod);
    if (u.Hivsportolo == 1) iro.sor(25583, JEL_X);
    if (u.EKHOnemSportolo == 1) iro.sor(24110, JEL_X);
    // A missing limit does not stop the sheet: only this field is left out and the user is told to
    // fill it in by hand.
    if (u.EKHOhatar > 0)
        iro.sor(23590, std::to_string(u.EKHOhatar));
    else
        ui().message("Nem állította be az EKHO határt " + DolgozoNeve(s.dr) +
                     " dolgozónál! Kérem, pótolja a jogviszony lapon! Az átadást elvégeztem, az "
                     "M10 lap fejlécében majd be kell állítania kézzel az értékhatárt!");
}

// Keeps the zero-padded yyyy.mm form, which lets the loops compare keys as text: "2025.12" gives
// "2026.01".
std::string kovetkezoHonap(const std::string& kulcs) {
    int ev = szamResz(kulcs, 0, 4), ho = szamResz(kulcs, 5, 2) + 1;
    if (ho > 12) {
        ho = 1;
        ++ev;
    }
    return NullaTolt(std::to_string(ev), 4) + "." + ketJegy(ho);
}

}  // namespace

// The page is counted even when the header test fails, because dlap10 takes the page number either
// way.
void UjM10(Szemely2508& s, int& dlap10) {
    LapIro iro(s.sorok, dlap10 + 1);
    if (m10Osszegek(iro, s.M0811rek, s.v.CB0EKHO, 1)) {
        m10Fejlec(iro, s, levagottIdoszak(s.M0811rek, s.v));
    }
    dlap10 = iro.lap();
}

void UjM10TobbHavi(Szemely2508& s, int& dlap10) {
    const M0811type& u = s.M0811rek;
    const std::string elso = resz(u.idkezd, 0, 7), utolso = resz(u.idvege, 0, 7);
    int n = 1;
    // Counts both end months: 2024.11 to 2025.02 gives 4. The limit stops the count at 25, so a
    // far-off end date cannot keep it running.
    for (std::string k = elso; k < utolso && n <= M10_MAX_HONAP; k = kovetkezoHonap(k)) ++n;
    if (n > M10_MAX_HONAP) {
        ui().message(
            "Valami nagyon nem jó. Az M10 lapok átadásakor nagyobb az időszak, mint 24 hónap. "
            "Hívja a Forgalamzót!");
        s.v.Lista1.push_back("Nem adtam át az M10 lapokat: " + DolgozoNeve(s.dr) +
                             " (az időszak hosszabb 24 hónapnál)");
        // Leaves before any page is opened, so dlap10 keeps its value and the next unit continues
        // the numbering without a gap.
        return;
    }
    LapIro iro(s.sorok, dlap10);
    // Has to cover the same months as the count above, or the divided amounts would not add up to
    // the total.
    for (std::string k = elso; k <= utolso; k = kovetkezoHonap(k)) {
        iro.lapra(iro.lap() + 1);
        if (m10Osszegek(iro, u, s.v.CB0EKHO, n))
            m10Fejlec(
                iro, s,
                {k + ".01", k + "." + ketJegy(HonapNapjai(evSzamErtek(), szamResz(k, 5, 2)))});
    }
    dlap10 = iro.lap();
}

void UjM11(Szemely2508& s, int& dlap0911) {
    const M0811type& u = s.M0811rek;
    const ABEVeVezerlok& v = s.v;
    const EgysegSorok& t = u.sorok;
    Idoszak i{u.ervkezd, u.ervvege};
    if (i.kezd < v.Ekezd) i.kezd = v.Ekezd;
    // An open-ended allowance ends on the leaving date, and failing that on the last day of the
    // period: for August, leaving on 2025.08.20 gives that day, no leaving date gives 2025.08.31.
    // A filled ervvege is not compared with the leaving date.
    if (datumHianyzik(i.vege) && !datumHianyzik(u.kilep) && u.kilep < v.Evege) i.vege = u.kilep;
    if (i.vege > v.Evege || datumHianyzik(i.vege)) i.vege = v.Evege;

    LapIro iro(s.sorok, dlap0911);
    iro.idoszakMinoseg(22494, i, u.fkod);
    iro.sor(24014, u.kedvkod);
    iro.datum(23698, i.kezd);
    iro.datum(23699, i.vege);
    iro.osszeg(23771, t(62, 1));
    iro.osszeg(23772, t(62, 3));
    iro.nemNulla(24015, t(63, 1));
    iro.nemNulla(24016, t(63, 3));
    iro.nemNulla(24017, t(64, 1));
    iro.nemNulla(24018, t(64, 3));
    iro.nemNulla(24026, t(66, 3));
    // Row 67 may go out as 0 as well. With 200000 in row 62, 0 in row 63 and 150000 in row 64, the
    // first exceeds the other two together and the line is written.
    if (t(67, 3) != 0 || t(63, 1) != 0 || t(66, 3) != 0 || t(62, 1) > t(63, 1) + t(64, 1))
        iro.osszeg(24032, t(67, 3));
}

}  // namespace lbx
