// The list, the row sheet's rules and the rebuild of the transfer table.
#include "transfers/table/UtalasLap.h"

#include <optional>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx {

namespace {
// The name column of the list: the whole capacity of the line's name.
constexpr int UTAL_NEV_HOSSZ = static_cast<int>(decltype(HTUtype::nev)::capacity);
}  // namespace

// The transferred amount of a forint line is divided by 1000 to suit the "Utalt eFt" column, so
// 45000 forints shows as 45; the other columns print the slots as stored. UtalasSorMegnyitas
// renders records with this same function to find the line a user picked, so the text also serves
// as a search key.
std::string UtalasListaSor(const HTUtype& r, int m) {
    const double utalt = ertek(r, m, HTU_UTALT) / (forintSor(r) ? 1000 : 1);
    return JobbraTolt(r.kod.get(), 8) + " " + JobbraTolt(r.nev.get(), UTAL_NEV_HOSSZ) + " " +
           OsszegFormaz(8, 0, ertek(r, m, HTU_KEREKITETT)) + " " +
           OsszegFormaz(5, 0, ertek(r, m, HTU_KEREKITES)) + " " +
           OsszegFormaz(7, 0, ertek(r, m, HTU_REVIZIO)) + " " + OsszegFormaz(9, 0, utalt) + " " +
           OsszegFormaz(6, 2, ertek(r, m, HTU_ARANY));
}

std::vector<std::string> UtalasListaSorok(int m) {
    UTALnyitas();
    ZarasVegen zaro(UTALfile);
    std::vector<std::string> sorok;
    for (const HTUtype& r : UTALfile.readAll<HTUtype>()) sorok.push_back(UtalasListaSor(r, m));
    return sorok;
}

bool UtalasTablaUres() {
    UTALnyitas();
    ZarasVegen zaro(UTALfile);
    return UTALfile.count() == 0;
}

bool UtalasSorOlvasas(int n, HTUtype& r) {
    UTALnyitas();
    ZarasVegen zaro(UTALfile);
    // Record numbers start at 0, so n equal to the count is already past the end. On this path r
    // is left as the caller passed it.
    if (n < 0 || n >= UTALfile.count()) return false;
    UTALfile.seek(n);
    UTALfile.read(&r);
    return true;
}

// The two branches differ in unit as well as rounding: forint lines add v to havi in forints, the
// others add it to utalando in thousand forints. With utalando 123 and v -0.5 the proposal is
// 122.5.
double UtalasJavasoltUtalt(const HTUtype& r, int m, double v) {
    return forintSor(r) ? Kerekit(0, ertek(r, m, HTU_HAVI) + v)
                        : Kerekit(2, ertek(r, m, HTU_UTALANDO) + v);
}

int UtalasSorMegnyitas(const std::string& sor, int n, int m, HTUtype& r) {
    UTALnyitas();
    ZarasVegen zaro(UTALfile);
    const std::vector<HTUtype> recs = UTALfile.readAll<HTUtype>();
    // Each candidate is rendered for month m, so m must be the month the list was drawn for,
    // otherwise the texts would not agree.
    const std::int64_t hely = mutatottSorHelye(
        recs, sor, n, [](const HTUtype&) { return true; },
        [m](const HTUtype& h, std::int64_t) { return UtalasListaSor(h, m); });
    if (hely < 0) {
        ui().message(UTAL_ELTUNT_MEGNYITAS);
        return -1;
    }
    r = recs[static_cast<std::size_t>(hely)];
    return static_cast<int>(hely);
}

bool UtalasSorRogzites(HTUtype& r, HTUtype megnyitott, int pozicio, int m, double revizio,
                       double utalt) {
    // The slots are changed in the caller's record before the write is tried, so this copy is what
    // restores r when the opened line is no longer found.
    const HTUtype elotte = r;
    ertek(r, m, HTU_REVIZIO) = revizio;
    ertek(r, m, HTU_UTALT) = utalt;
    // Due 200, revision -50 and 150 transferred give 150 / 150 = 1.
    ertek(r, m, HTU_ARANY) = arany(utalt, esedekes(r, m) + revizio, ARANY_NULLA_LAP);
    UTALnyitas();
    ZarasVegen zaro(UTALfile);
    if (megnyitottFelulirasa(UTALfile, megnyitott, pozicio, r) >= 0) return true;
    r = elotte;
    ui().message(UTAL_ELTUNT_MENTES);
    return false;
}

bool UtalasAlapraAllitas(int m) {
    if (m < 1 || m > HTU_HONAPOK) return false;
    const std::optional<std::string> v =
        ui().input("Megerősítés",
                   "Törlöm a tárolt utalásokat és alapról \népítem újra. Ha biztosan mehet, írja "
                   "be: Igen",
                   "Nem");
    if (!v) return false;
    std::string nagy = *v;
    // Only the letters a to z are raised, which is enough for the word compared. Blanks are not
    // trimmed, so "Igen " with a trailing space counts as a refusal.
    for (char& c : nagy)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (nagy != "IGEN") return false;
    // The months are built from an empty table in memory and replace the
    // table in one step: a colleague never sees it empty or half built, and
    // a stop on the way leaves it as it was.
    std::vector<HTUtype> t;
    // Each pass continues on the lines the previous month left in t, so the months run upwards
    // from January. A stopped build returns before the file is opened here.
    for (int h = 1; h <= m; ++h)
        if (!TablaFeltoltesSorokba(
                {.honap = h, .alapra = true, .munkaszam = "", .iranyitoszam = ""}, t))
            return false;
    UTALnyitas();
    {
        // The inner block ends the guard's life before the closing message is shown.
        ZarasVegen zaro(UTALfile);
        UTALfile.replaceAll(t);
    }
    ui().message("A feltöltés megtörtént");
    return true;
}

}  // namespace lbx
