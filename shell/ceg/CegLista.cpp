/*
 * Turns the company register into what its form shows and carries a chosen line back to a record.
 * CegValasztas builds the list through CegListaBeolvasas and restores the last position;
 * CegBelepes then takes the record behind the chosen line, finds it again in a fresh reading of
 * the register and makes it the open company in ZorqYrek and CegKonyvtar. Line numbers are not
 * trusted across that gap, because other workstations may change the register. The type-ahead
 * search works on the finished list lines alone.
 */
#include "shell/ceg/CegLista.h"

#include <algorithm>
#include <cstring>

#include "core/files/HaviFajlok.h"
#include "core/files/Globalis.h"
#include "core/records/RekordSegito.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"
#include "shell/ShellHorgok.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"

namespace lbx {

using namespace shell;

const char* const CEG_STATUSZOK[4] = {"Előtársaság", "Működő társaság", "Végelszámolás alatt",
                                      "Felszámolás alatt"};

CegAdatok cegAdatok(const ZorqYtype& r) {
    return {r.nev.get(),   r.irsz.get(),   r.varos.get(), r.cim.get(),
            r.adosz.get(), r.konyvt.get(), r.status};
}

CegAdatok uresCegAdatok() {
    CegAdatok a;
    a.irsz = "0000";
    a.status = 1;
    return a;
}

namespace {

// A code for each company the register holds without one (0), written into
// that very record under the register's lock: it is found by its bytes, so
// a company another workstation deleted, moved or numbered meanwhile takes
// no code, and no other company is written over.
void kodokPotlasa(const std::vector<ZorqYtype>& cegek) {
    for (const ZorqYtype& kodnelkul : cegek) {
        if (kodnelkul.cegkod != 0) continue;
        // The new code is drawn before the register is opened and locked here. If the record is
        // gone by then, the code simply stays unused.
        const Integer kod = ujCegkod();
        CEGEKnyitas();
        ZarasVegen zaras(CEGEKfile);
        RecordFile::Lock zar(CEGEKfile);
        // Read again under the lock, so that index i is the record's present place and the seek
        // below lands on it.
        const std::vector<ZorqYtype> most = CEGEKfile.readAll<ZorqYtype>();
        for (std::size_t i = 0; i < most.size(); ++i) {
            if (!azonosBajtok(most[i], kodnelkul)) continue;
            ZorqYtype r = most[i];
            r.cegkod = kod;
            CEGEKfile.seek(static_cast<std::int64_t>(i));
            CEGEKfile.write(&r);
            // One record takes the code. A second one with identical bytes is matched in its own
            // turn of the outer loop, as this one no longer equals it.
            break;
        }
    }
}

}  // namespace

CegLista CegListaBeolvasas() {
    std::vector<ZorqYtype> cegek = cegekOlvasasa();
    if (std::any_of(cegek.begin(), cegek.end(), [](const ZorqYtype& r) { return r.cegkod == 0; })) {
        kodokPotlasa(cegek);
        // Read again so that the lines and records carry the codes just written.
        cegek = cegekOlvasasa();
    }
    CegLista lista;
    for (std::size_t i = 0; i < cegek.size(); ++i) {
        const ZorqYtype& r = cegek[i];
        // Fixed widths keep the columns in line: number 3, name 36, tax number 13, code 7, with a
        // blank between them. The number is i + 1, so record 0 is shown as 1.
        lista.sorok.push_back(
            BalraTolt(std::to_string(i + 1), 3) + " " + cutPadRight(r.nev.get(), 36) + " " +
            BalLevagJobbraTolt(r.adosz.get(), 13) + " " + BalraTolt(std::to_string(r.cegkod), 7));
        lista.rekordok.push_back(r);
    }
    lista.cegszam = std::to_string(lista.sorok.size()) + " cég a listában.";
    return lista;
}

CegValasztasKezdet CegValasztas() {
    CegValasztasKezdet k;
    k.lista = CegListaBeolvasas();
    if (k.lista.sorok.empty()) {
        ui().message("Vigyen be céget!");
        return k;
    }
    k.kijelolt = 0;
    int poz = listaPozicioOlvasas();
    // The stored position may be older than the list. With 5 lines, 0 to 4 are accepted, and
    // anything else leaves the first line selected.
    if (poz >= 0 && static_cast<int>(k.lista.sorok.size()) > poz) k.kijelolt = poz;
    return k;
}

std::optional<ZorqYtype> ZorqYinput(int index) {
    if (index < 0) return std::nullopt;
    auto cegek = cegekOlvasasa();
    if (static_cast<std::size_t>(index) >= cegek.size()) return std::nullopt;
    return cegek[index];
}

std::optional<std::string> konyvtarJavaslat(const std::string& adosz, int status) {
    // Padding to 13 lets a half-typed number be cut as well. For "12345678-2-07" status 1 gives
    // "12345678", and status 0 gives "E2345678": the letter takes the place of the first digit.
    std::string t = cutPadRight(adosz, 13);
    switch (status) {
        case 0:
            return "E" + utf8Substr(t, 1, 7);
        case 1:
            return utf8Substr(t, 0, 8);
        case 2:
            return "V" + utf8Substr(t, 1, 7);
        case 3:
            return "F" + utf8Substr(t, 1, 7);
    }
    return std::nullopt;
}

bool AdoszamEllenorzes(const std::string& adosz) {
    if (utf8Length(adosz) == 13) return true;
    ui().message("Az adószámot 12345678-9-10 formában kell megadni!");
    return false;
}

bool ugyanazCeg(const ZorqYtype& a, const ZorqYtype& b) {
    // Name, address and status are left out, so a company edited meanwhile still counts as the
    // same one.
    return a.cegkod == b.cegkod && a.konyvt.raw() == b.konyvt.raw();
}

bool CegBelepes(const ZorqYtype* mutatott) {
    if (!mutatott) {
        ui().message("Először ki kell jelölni, melyikbe szeretne belépni!");
        return false;
    }
    // The company the line showed, found again by its code and folder: a
    // line left stale by another workstation's deletion or move never
    // enters the company now standing at its number.
    const std::vector<ZorqYtype> cegek = cegekOlvasasa();
    const std::int64_t hely = mutatottHelye(cegek, *mutatott, ugyanazCeg);
    if (hely < 0) {
        ui().message("A(z) \"" + Levag(mutatott->nev.get()) +
                     "\" céget időközben törölték vagy módosították, ezért nem léptem be. "
                     "Frissítse a listát!");
        return false;
    }
    const ZorqYtype& rek = cegek[static_cast<std::size_t>(hely)];
    if (!cegKonyvtarRendben(rek.konyvt.get())) {
        ui().message(NEM_EGYSZERU_KONYVTAR);
        return false;
    }
    // The place found now is stored, not the line clicked, since the two differ once the register
    // has changed.
    listaPozicioIras(static_cast<int>(hely));
    // Copied from the fresh reading, so changes made to the company since the list was built are
    // taken over.
    ZorqYrek = rek;
    CegKonyvtar = Levag(rek.konyvt.get());
    if (horgok().konyveltCegNev) horgok().konyveltCegNev(ZorqYrek.nev.get());
    return true;
}

bool CegZarasKerdes() {
    // An empty name in ZorqYrek means that no company is open.
    if (!ZorqYrek.nev.empty()) return true;
    if (!ui().ask("Nem választott ki céget. Kilépünk a programból?")) return false;
    programBefejezes();
    return true;
}

namespace {
int keres(const std::vector<std::string>& sorok, int tol, const std::string& minta) {
    std::string m = upper(minta);
    for (int i = tol < 0 ? 0 : tol; i < static_cast<int>(sorok.size()); ++i)
        if (upper(sorok[i]).find(m) != std::string::npos) return i;
    return -1;
}
}  // namespace

int CegKereso::karakter(const std::vector<std::string>& sorok, int kijelolt, const std::string& c) {
    // While a search runs it starts on the selected line itself, so a longer pattern can stay on
    // the line that already matches.
    int tol = fut() && kijelolt >= 0 ? kijelolt : 0;
    int talalat = keres(sorok, tol, kereso + c);
    // A character without a match is dropped: with "KO" typed and no line holding "KOX", the
    // pattern stays "KO" and the selection does not move.
    if (talalat >= 0) kereso += c;
    return talalat;
}

int CegKereso::kovetkezo(const std::vector<std::string>& sorok, int kijelolt) const {
    // Starts one line below the selection, and from the top when it is -1. It does not wrap round
    // at the end of the list.
    return keres(sorok, kijelolt + 1, kereso);
}

}  // namespace lbx
