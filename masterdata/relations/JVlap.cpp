// The legal-relationship sheet's kind rules, employment code and allowance dates.
#include <cctype>
#include <cmath>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Szabadsag.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/JVlap.h"
#include "masterdata/relations/Szabadsag.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

constexpr double SZJA_KEDVEZMENY = 656785;

// DRrek.ny_fajta as a decimal number padded on the right to 2.
std::string nyugdijElotag() {
    // 0 gives "0 " and 11 gives "11". The generated code writes "00" for no pensioner instead,
    // which is why its prefix is adjusted afterwards.
    std::string p = std::to_string(DRrek.ny_fajta);
    if (p.size() < 2) p += std::string(2 - p.size(), ' ');
    return p;
}

// The number of the code's first two characters without "-".
long long kodNyugdijStatusz(const std::string& kod) {
    // "0 -..." and "00-..." both read as 0, so the two ways of writing the prefix count as equal.
    // Text that is no whole number gives -1.
    std::string s;
    for (char c : kod.substr(0, 2))
        if (c != '-') s += c;
    long long n = 0;
    if (!EgeszSzam(SzamBeolvas(s), n)) return -1;
    return n;
}

// A position past the end counts as no digit, so short codes need no length check. The cast is
// needed because isdigit is undefined for negative char values.
bool szamjegy(const std::string& s, std::size_t i) {
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

}  // namespace

JellegSzabaly jellegSzabaly(int jelleg) {
    JellegSzabaly s;
    const bool egyszerusitett = jelleg == 47 || jelleg == 48;
    const bool ingatlan = jelleg == 50 || jelleg == 51;
    if (egyszerusitett || ingatlan) {
        s.datumok = false;
        s.kulfBiz = true;
        s.ekhos = false;
        s.tavdij = false;
        s.tobbesJV = false;
    }
    if (egyszerusitett) {
        s.kod = nyugdijElotag() + "-60 -000000-000";
        s.evesSzoc = false;
        s.csalkedv = false;
        s.listak = false;
    }
    if (ingatlan) s.kod = "0 -41 -000000-000";
    s.aktiv = egyszerusitett;
    s.jarFiz = jelleg == 3 || jelleg == 6 || (jelleg >= 22 && jelleg <= 25) || jelleg == 27;
    // EgyeniVallalkozo takes no argument and works from the global record, so the chosen kind is
    // lent to JVrek for the call. It must be put back, or merely choosing a kind on the sheet
    // would alter the record.
    const Integer mentett = JVrek.jelleg;
    JVrek.jelleg = jelleg;
    s.atalanyado = EgyeniVallalkozo();
    JVrek.jelleg = mentett;
    s.nemKedvNyugd = DRrek.ny_fajta != 0;
    return s;
}

void tavdijEllenorzes() {
    // Both limits are accepted: 50 and 150 pass without a question. Answering No keeps the odd
    // value.
    if (JVrek.tavdij >= 50 && JVrek.tavdij <= 150) return;
    if (ui().ask("Valószínűleg hibás a távolléti díj százaléka (" +
                 OsszegFormaz(7, 3, JVrek.tavdij) + "%)! Alapra állítsam?"))
        JVrek.tavdij = 100.0;
}

void nyugdijStatuszFigyelmeztetes(const std::string& kod) {
    if (kodNyugdijStatusz(kod) != DRrek.ny_fajta)
        ui().message(
            "A dolgozó alapadatainak nem felel meg a jogviszonykód nyugdíjas státusza (első két "
            "karakter)! Kérem ellenőrizze!");
}

namespace {

// The code FoglKodGen writes for JVrek.jelleg and JVrek.belep, with the
// serial it gave (0 when the code has none); nullopt when the kind needs an
// entry date and there is none.
std::optional<std::string> foglKod(std::int64_t pozicio, int& sorszam) {
    // A pension status outside 1 to 11 falls back to "00", which also keeps the index into
    // NY_FAJTA_LISTA in range.
    std::string p = "00";
    if (DRrek.ny_fajta > 0 && DRrek.ny_fajta < 12)
        p = std::string(NY_FAJTA_LISTA[DRrek.ny_fajta]).substr(0, 2);
    sorszam = 0;
    // These kinds have fixed codes, so they are answered before the entry date is looked at and
    // work without one. The serial stays 0, which keeps the callers from showing the message about
    // a changed serial.
    if (JVrek.jelleg == 47 || JVrek.jelleg == 48) return p + "-060-000000-000";
    if (JVrek.jelleg == 57 || JVrek.jelleg == 58) return p + "-000-000000-000";
    const std::string b = JVrek.belep.get();
    // The date is cut up by position below, up to its tenth character, so a shorter text must stop
    // here.
    if (b == URES_DATUM || b.size() < 10) return std::nullopt;
    std::string tipus;
    JogviszonyTipusKod(tipus);
    sorszam = 1;
    if (pozicio == -1) {
        JOGVISZnyitas();
        const std::vector<JVtype> mind = JOGVISZfile.readAll<JVtype>();
        JOGVISZfile.close();
        for (const JVtype& r : mind) {
            if (r.ssz != DRrek.ssz) continue;
            const std::string f = r.fkod.get();
            long long n = 0;
            // The serial is the last three characters of a 17-character code: a stored "001" gives
            // 2. A short code or an unreadable serial counts as 0 and still gives 2, since the
            // employee already has a relationship.
            if (f.size() < 17 || !EgeszSzam(SzamBeolvas(f.substr(14, 3)), n)) n = 0;
            sorszam = std::max<int>(static_cast<int>(n) + 1, 2);
        }
    }
    // An entry on 2025.03.17 with serial 1 ends the code in "-250317-001".
    return p + "-" + tipus + "-" + b.substr(2, 2) + b.substr(5, 2) + b.substr(8, 2) + "-" +
           NullaTolt(std::to_string(sorszam), 3);
}

constexpr const char* SORSZAM_UZENET =
    "Van már a dolgozónak jogviszonya, ezért a sorszámot megváltoztattam!";

// Matched as whole texts: a code with even one character typed in is the operator's and is not
// generated over.
bool generalhato(const std::string& kod) {
    return kod == "0 -000-000000-000" || kod == "  -   -      -   " || kod == "00-000-000000-000";
}

}  // namespace

void FoglKodGen(std::int64_t pozicio) {
    int sorszam = 0;
    const std::optional<std::string> kod = foglKod(pozicio, sorszam);
    // Without a usable entry date JVrek.fkod keeps what it held, and no message appears.
    if (!kod) return;
    if (sorszam > 1) ui().message(SORSZAM_UZENET);
    JVrek.fkod.set(*kod);
}

std::string EazonBelepes(const std::string& kodBe, int jelleg, const std::string& belep,
                         std::int64_t pozicio) {
    std::string kod = kodBe;
    if (generalhato(kod)) {
        // FoglKodGen reads the kind and the entry date from JVrek, so the sheet's values have to
        // be there before the call. They stay there afterwards.
        JVrek.jelleg = jelleg;
        JVrek.belep.set(belep);
        FoglKodGen(pozicio);
        kod = JVrek.fkod.get();
    }
    const std::string p = nyugdijElotag();
    if (p != kod.substr(0, 2)) {
        // The order of the condition matters: for an employee who is no pensioner "00" turns into
        // "0 " without the question being asked. Any other difference is changed only on Yes.
        if ((DRrek.ny_fajta == 0 && kod.substr(0, 2) == "00") ||
            ui().ask("Módosíthatom a nyugdíjas státuszt a foglalkoztatás minősége kódban?"))
            kod = p + (kod.size() > 2 ? kod.substr(2) : "");
    }
    return kod;
}

std::string FoglKodKovetes(const std::string& kod, std::string& generalt, int jelleg,
                           const std::string& belep, std::int64_t pozicio) {
    if (!generalhato(kod) && (generalt.empty() || kod != generalt)) return kod;
    // The empty date is let through on purpose, because kinds with a fixed code need no entry
    // date; for the others foglKod then returns nothing and the shown code stays.
    if (belep != URES_DATUM && belep.find(' ') != std::string::npos) return kod;  // half typed
    JVrek.jelleg = jelleg;
    JVrek.belep.set(belep);
    int sorszam = 0;
    std::optional<std::string> uj = foglKod(pozicio, sorszam);
    if (!uj) return kod;
    // the prefix as entering the field gives it where it asks nothing
    if (DRrek.ny_fajta == 0 && uj->substr(0, 2) == "00") *uj = nyugdijElotag() + uj->substr(2);
    // Compared with the serial given last time, so a code going from "-002" to "-002" after a date
    // change stays silent. An empty generalt counts as a change.
    const std::string elozoSorszam = generalt.size() >= 17 ? generalt.substr(14, 3) : "";
    if (sorszam > 1 && elozoSorszam != uj->substr(14, 3)) ui().message(SORSZAM_UZENET);
    JVrek.fkod.set(*uj);
    // Remembering the code lets the next call tell it from a typed one; without this the code
    // would stop following the kind and the date.
    generalt = *uj;
    return *uj;
}

bool RogzGombEng(const std::string& kod, int jvJelleg, int valasztottJelleg) {
    if (jvJelleg == 57 || jvJelleg == 58) return true;
    if (!szamjegy(kod, 0) || !szamjegy(kod, 4)) return false;
    for (std::size_t i = 7; i <= 11; ++i)
        if (!szamjegy(kod, i)) return false;
    // Only the pension, type and date parts are collected. The serial is left out, so
    // "00-000-000000-001" still counts as all zero and disables the button unless kind 48 is
    // chosen.
    std::string jegyek;
    auto gyujt = [&](std::size_t tol, std::size_t db) {
        for (char c : kod.substr(tol, db))
            if (std::isdigit(static_cast<unsigned char>(c))) jegyek += c;
    };
    gyujt(0, 2);
    gyujt(3, 3);
    gyujt(7, 6);
    bool nemNulla = jegyek.find_first_not_of('0') != std::string::npos;
    return nemNulla || valasztottJelleg == 48;
}

Kedvezmeny SZJA25Igen() {
    return {SZJA_KEDVEZMENY, EvSzam + ".01.01", DatumPlusz25Ev(DRrek.szulido.get())};
}

Kedvezmeny SZJA30Igen() {
    return {SZJA_KEDVEZMENY, EvSzam + ".01.01", DatumPlusz30Ev(DRrek.szulido.get())};
}

std::string SZJA25Vege() {
    const std::string szul = DRrek.szulido.get();
    int ho = 0;
    try {
        ho = std::stoi(szul.substr(5, 2));
    } catch (...) {
        ho = 0;
    }
    // Keeps the year and month of the 25th birthday and replaces the day: born 2000.05.14 gives
    // 2025.05.31.
    return DatumPlusz25Ev(szul).substr(0, 8) + NullaTolt(std::to_string(HonapNapjai(0, ho)), 2);
}

// The question comes only with allowance index 1; on No the date typed by the operator is returned
// unchanged.
std::string SZJA25VegeEllenorzes(const std::string& vege, int kedvIndex) {
    const std::string v = SZJA25Vege();
    if (vege != v && kedvIndex == 1 &&
        ui().ask("A 25 év alatti adókedvezmények dátumbeállítása hibásnak tűnik. Kijavíthatom (" +
                 v + " dátumra)?"))
        return v;
    return vege;
}

void SZJA25KezdesBeallitas(const std::string& jvKezd, int kedvIndex, std::string& kezd,
                           std::string& vege) {
    if (kedvIndex != 1 || kezd != URES_DATUM) return;
    const std::string evEleje = EvSzam + ".01.01";
    // The later of the two dates wins. With 2025 open, a validity from 2025.03.01 gives that day,
    // one from 2023.06.01 gives 2025.01.01.
    kezd = jvKezd > evEleje ? jvKezd : evEleje;
    vege = SZJA25Vege();
}

void kilepesSzabadsagEllenorzes(const std::string& belep, const std::string& kilep, int tvHataly) {
    if (belep == URES_DATUM || kilep == URES_DATUM) return;
    // The typed dates go into JVrek first, so that the leave routines called below find them
    // there.
    JVrek.belep.set(belep);
    JVrek.kilep.set(kilep);
    JOGVMUNKnyitas();
    JVMbetoltesDatumra(EvSzam + ".12.31");
    JOGVMUNKfile.close();
    const double eves = EvesSzabadsag(tvHataly);  // loads SZABrek
    // Must follow EvesSzabadsag, which fills SZABrek. Only the yearly figure is rounded: 12.6 days
    // with an opening 2 and no extra give 15. With the default rounding mode a half goes to the
    // even number, so 12.5 gives 12.
    const int e = static_cast<int>(std::nearbyint(eves)) + SZABrek.nyito + SZABrek.kieg;
    double ora = 0;
    const int t = KivettSzabadsag(12, ora);
    if (e != t)
        ui().message(
            "Mivel nem teljes év, rendezze a szabadságot!\rArányosan " + std::to_string(e) +
            " nap jár, kivett " + std::to_string(t) +
            " nap. Az arányos értékben a \"nyitó\" és \"kiegészítő\" szabadságok nincsenek "
            "arányosítva, azt Önnek kell meghatároznia!");
}

}  // namespace lbx
