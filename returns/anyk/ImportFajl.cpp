// The import-file service: field lines, values, headers, names and placing.
#include "returns/anyk/ImportFajl.h"

#include <cmath>

#include "core/dates/Datumok.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/KimenoFajl.h"
#include "core/files/RecordFile.h"
#include "core/text/AtadasiMezo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"
#include "returns/anyk/ABEVeVezerlok.h"

namespace lbx {

namespace {

const std::string SORVEG = "\r\n";

std::string karakterek(std::string_view s, std::size_t tol, std::size_t db) {
    // 1-based character positions of a single-byte text; missing ones give nothing.
    if (tol == 0 || tol > s.size()) return {};
    // The guard above keeps substr in range: position 0 would wrap around in tol - 1, and a
    // position past the end would throw. A count that runs over the end is cut by substr, so a
    // short text gives a shorter piece.
    return std::string(s.substr(tol - 1, db));
}

}  // namespace

std::string allando(std::string_view utf8) {
    std::string b = fromUtf8(utf8);
    // Converting back and comparing finds a character that was lost on the way to code page 1250,
    // so the text is refused here instead of reaching the import file altered.
    if (toUtf8(b) != utf8)
        throw AnykKodlapHiba("code page 1250 cannot hold the text: " + std::string(utf8));
    return b;
}

std::string osszegErtek(double x) {
    double k = Kerekit(0, x);
    // Testing the rounded value catches small amounts and a negative zero alike, so "-0" cannot
    // come out. MezoSorok::osszeg relies on this exact "0" to leave a line out.
    if (k == 0) return "0";
    long long n = std::llround(k);
    return std::to_string(n);
}

std::string datumErtek(std::string_view d) {
    // Cuts by position without looking at the separators: "2025.03.07" gives "20250307". A text
    // that is too short gives fewer digits, and an empty one gives an empty value.
    return karakterek(d, 1, 4) + karakterek(d, 6, 2) + karakterek(d, 9, 2);
}

std::string adoszamErtek(std::string_view a) {
    // The two dashes at positions 9 and 11 are skipped: "12345678-1-12" gives "12345678112".
    return karakterek(a, 1, 8) + karakterek(a, 10, 1) + karakterek(a, 12, 2);
}

// --- MezoSorok ----------------------------------------------------------------

void MezoSorok::mezo(int id, std::string ertek) { mezo(id, 0, std::move(ertek)); }

void MezoSorok::mezo(int id, int lap, std::string ertek) {
    // The text is made fit for one line before it is stored, as in ujSor, so bajtok can write the
    // stored values without checking them again.
    ertek = atadasiMezo(ertek);
    for (Sor& s : sorok_)
        if (s.id == id && s.lap == lap) {
            // Replacing in place keeps the line order and the count of darab. Writing 7559, 7576
            // and 7559 again leaves two lines, with 7559 still first.
            s.ertek = std::move(ertek);
            return;
        }
    sorok_.push_back({id, lap, std::move(ertek)});
}

// No search for the id here, so the same id can stand several times. After that mezo and ertek
// reach just the first line of that id on page 0.
void MezoSorok::ujSor(int id, std::string ertek) { sorok_.push_back({id, 0, atadasiMezo(ertek)}); }

void MezoSorok::osszeg(int id, double x) { osszeg(id, 0, x); }

void MezoSorok::osszeg(int id, int lap, double x) {
    std::string e = osszegErtek(x);
    // The test is on the rounded text, so an amount of 0.3 writes no line either. A zero does not
    // remove a line written earlier under the same id and page.
    if (e != "0") mezo(id, lap, std::move(e));
}

void MezoSorok::datum(int id, std::string_view d) { datum(id, 0, d); }

void MezoSorok::datum(int id, int lap, std::string_view d) {
    // The empty string and the program's empty date both write nothing; otherwise the field would
    // carry a value without a real date in it.
    if (!d.empty() && !uresDatum(d)) mezo(id, lap, datumErtek(d));
}

std::optional<std::string> MezoSorok::ertek(int id, int lap) const {
    // The first match wins. A line written with an empty value returns an empty string, which
    // differs from nullopt for a line never written.
    for (const Sor& s : sorok_)
        if (s.id == id && s.lap == lap) return s.ertek;
    return std::nullopt;
}

std::string MezoSorok::bajtok() const {
    std::string out;
    for (const Sor& s : sorok_) {
        out += std::to_string(s.id);
        // Page 0 marks a fixed page and gets no brackets: id 7559 is written as "7559=" on page 0
        // and as "7559[2]=" on page 2.
        if (s.lap > 0) out += "[" + std::to_string(s.lap) + "]";
        out += "=";
        out += s.ertek;
        out += SORVEG;
    }
    return out;
}

// --- Headers ------------------------------------------------------------------

int sorokSzamaAllando(AnykNyomtatvany ny, int dLapSorok) {
    switch (ny) {
        case AnykNyomtatvany::M2508:
            // The fixed 4 stands for the form id, the line count, the page-kind count and the info
            // line; the "$d_lap" lines vary with the employee.
            return 4 + dLapSorok;
        case AnykNyomtatvany::A2508:
            return 4;
        case AnykNyomtatvany::N2558:
            return 7;
        case AnykNyomtatvany::M30:
            return 4;
        case AnykNyomtatvany::T1011U:
            return 3;
        case AnykNyomtatvany::T1041:
        case AnykNyomtatvany::T1042E:
            return 5;
    }
    return 0;
}

std::string importFajlBajtok(const ImportFejlec& f, const MezoSorok& sorok) {
    // The count must be known before the field lines are written, because it stands in the second
    // line. A 2508M file with 3 page lines and 40 field lines gets 4 + 3 + 40 = 47.
    const int n =
        sorokSzamaAllando(f.nyomtatvany, static_cast<int>(f.dLapok.size())) + sorok.darab();
    std::string out = allando("$ny_azon=" + f.nyAzon) + SORVEG;
    out += allando("$sorok_száma=" + std::to_string(n)) + SORVEG;
    if (f.dLapokSzama) out += allando("$d_lapok_száma=" + std::to_string(*f.dLapokSzama)) + SORVEG;
    for (const DLapSor& d : f.dLapok)
        out +=
            allando("$d_lap" + std::to_string(d.k) + "=" + d.lap + "," + std::to_string(d.darab)) +
            SORVEG;
    // The info text is already in code page 1250 and may hold a stored name, so it is cleaned like
    // a field value and not converted with allando, which expects UTF-8.
    out += "$info=" + atadasiMezo(f.info) + SORVEG;
    out += sorok.bajtok();
    return out;
}

ImportFejlec fejlec2508M(const std::string& nev, int dlap06, int dlap08, int dlap0911, int dlap10,
                         int dlap12) {
    ImportFejlec f;
    f.nyomtatvany = AnykNyomtatvany::M2508;
    f.nyAzon = "2508M";
    auto lap = [&f](const char* nevLap, int db) {
        // The number comes from the lines already added, so it stays continuous when a page kind
        // is left out. With one 06 page, no 09 pages and two 10 pages, 2508-06 gets 1 and 2508-10
        // gets 2.
        f.dLapok.push_back({static_cast<int>(f.dLapok.size()) + 1, nevLap, db});
    };
    if (dlap06 > 0) lap("2508-06", dlap06);
    // The 09 count decides about all three lines together; dlap08 only supplies the number written
    // for 2508-08.
    if (dlap0911 > 0) {
        lap("2508-08", dlap08);
        lap("2508-09", dlap0911);
        lap("2508-11", dlap0911);
    }
    if (dlap10 > 0) lap("2508-10", dlap10);
    if (dlap12 > 0) lap("2508-12", dlap12);
    // Taken after the last page line was added, so it agrees with the highest number given out.
    f.dLapokSzama = static_cast<int>(f.dLapok.size());
    f.info = allando("2508M ") + nev + " ";
    return f;
}

// --- Names ----------------------------------------------------------------------

std::string honapSzo(int honap) { return EkezetTelenites(HonapNev(honap)); }

std::string cegResz(std::string_view nev) {
    // Both conversions come before the filter, which keeps only plain capitals and digits: a small
    // or accented letter would otherwise be dropped instead of becoming its capital.
    std::string plain = EkezetTelenites(upperCase(nev));
    std::string out;
    for (char c : plain)
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) out += c;
    return out;
}

std::string szamlaloResz(int szamlalo) { return NullaTolt(std::to_string(szamlalo), 4); }

// --- Placing --------------------------------------------------------------------

void szovegFajlIras(const std::string& utvonal, const std::string& bajtok) {
    // With a record length of 1 the record file is handled as plain bytes, so the size of the text
    // is also the number of records.
    RecordFile f(1);
    f.assign(findPath(utvonal));
    f.replaceAll(bajtok.data(), bajtok.size());
    f.close();
}

void munkaFajlIras(const std::string& utvonal, const std::string& bajtok) {
    if (KimenoFutas* futas = KimenoFutas::aktualis()) {
        // Inside a run the bytes are kept under the path findPath gives. KiirasCelhelyre looks
        // them up with the same call, so both must be handed the same name.
        futas->munkaFajl(findPath(utvonal), bajtok);
        return;
    }
    RecordFile f(1);
    // The lighter treatment of a work file is given up when kimenoFajlonkentSzinkron is set.
    f.setWorkFile(!kimenoFajlonkentSzinkron);
    f.assign(findPath(utvonal));
    f.replaceAll(bajtok.data(), bajtok.size());
    f.close();
}

bool KiirasCelhelyre(ABEVeVezerlok& v, const std::string& mit, const std::string& hova,
                     const std::string& filenev, IOEredmeny* akadaly) {
    // Owns the bytes read from disk. It is declared out here because bajtok is only a view and
    // must stay valid until the file is written below.
    std::vector<char> tartalom;
    std::string_view bajtok;
    KimenoFutas* futas = KimenoFutas::aktualis();
    // The run is asked first, since a work file it keeps is not yet on the disk. Outside a run, or
    // for a file the run does not know, the work file is read from its folder.
    if (const std::string* b = futas ? futas->munkaTartalom(findPath(mit)) : nullptr) {
        bajtok = *b;
    } else {
        RecordFile be(1);
        be.assign(findPath(mit));
        if (be.tryOpen() != IOEredmeny::Rendben) {
            // A failed opening and a failed reading leave the same status line and return false.
            // Neither touches akadaly, which speaks of the target alone.
            v.Lista1.push_back("Nem tudtam olvasni a " + mit + " file-t.");
            return false;
        }
        try {
            tartalom = be.readAllBytes();
        } catch (const IOError&) {
            v.Lista1.push_back("Nem tudtam olvasni a " + mit + " file-t.");
            return false;
        }
        bajtok = std::string_view(tartalom.data(), tartalom.size());
    }
    // Inside a run the file counts once it is placed, at the run's end; a
    // run that fails places nothing and ends here.
    try {
        // The run calls the function once the file is placed, after this method has returned. The
        // name is therefore captured by copy, while v is captured by reference and must outlive
        // the run.
        if (futas)
            futas->iras(hova, bajtok,
                        [&v, filenev] { v.Lista1.push_back("Exportálva: " + filenev); });
        else
            kimenoFajlIras(hova, bajtok);
    } catch (const KimenoFutasHiba&) {
        // A failure of the whole run goes on to the caller. This handler stands before the one for
        // IOError so that it is not reported as a single refused target.
        throw;
    } catch (const IOError& e) {
        v.Lista1.push_back("Nem tudtam létrehozni az " + hova + " file-t.");
        if (akadaly) *akadaly = e.code();
        return false;
    }
    // Inside a run the function handed over above adds this line; adding it here too would report
    // the file twice, and before it is in place.
    if (!futas) v.Lista1.push_back("Exportálva: " + filenev);
    return true;
}

std::optional<std::string> olvasoUtvonalBajtok(const ABEVeVezerlok& v) {
    try {
        return allando(v.EOlvUtv);
    } catch (const AnykKodlapHiba&) {
        // The path is typed by the operator, so a character that cannot be stored is answered with
        // a message instead of ending as a program error. The caller has to stop on nullopt.
        ui().message("Az olvasási útvonal (" + v.EOlvUtv +
                     ") olyan karaktert tartalmaz, amelyet a lista fájl nem tud tárolni. "
                     "Javítsa az útvonalat!");
        return std::nullopt;
    }
}

std::string olvasoFajl(const std::string& olvaso, const std::string& nev) {
    // An empty folder gives the bare file name; a "/" in front of it would point to the root.
    if (olvaso.empty() || olvaso.back() == '/' || olvaso.back() == '\\') return olvaso + nev;
    return olvaso + "/" + nev;
}

std::string nevAkadaly(IOEredmeny e) {
    switch (e) {
        case IOEredmeny::Megtagadva:
            return "ezen a néven mappa vagy nem írható fájl áll";
        case IOEredmeny::NincsUtvonal:
        case IOEredmeny::NincsFajl:
            return "nincs meg a mappája";
        default:
            // Other causes have no sentence of their own, so the message carries their number.
            return "I/O error " + std::to_string(ioKod(e));
    }
}

bool vanKijelolt(const ABEVeVezerlok& v) {
    for (const JVlistaSor& l : v.JVlista)
        if (l.kijelolt) return true;
    return false;
}

std::string exportEredmenySor(const std::vector<std::string>& hianyzok, bool foglalkoztatoNelkul) {
    std::string s;
    if (hianyzok.empty()) {
        s = foglalkoztatoNelkul ? "Az exportálás lezajlott." : "Az exportálás sikeresen lezajlott.";
    } else {
        s = "Az exportálás hibával zárult, nem készült el: ";
        // The separator goes before every name but the first, so two names give "a, b" with
        // nothing left over at the end.
        for (std::size_t i = 0; i < hianyzok.size(); ++i) s += (i ? ", " : "") + hianyzok[i];
    }
    // Added after either outcome, because missing employer data concerns the files that were
    // placed as well.
    if (foglalkoztatoNelkul) s += std::string("\n") + FOGLALKOZTATO_NELKUL_SOR;
    return s;
}

}  // namespace lbx
