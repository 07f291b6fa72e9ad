// The garnishment step of the run: each active obligation of the employee,
// in file order, is proposed, confirmed by the operator, held within the
// maximum deductible, split among its beneficiaries and recorded as a
// movement of the work file.
#include "payroll/charges/TartasiKotelezettseg.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/files/Figyeles.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/text/SzamValasz.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

double tartasi214Osszeg(const SzamfejtesAllapot& a) {
    double s = 0;
    for (const MunkaSor& sor : a.sorok)
        if (sor.jr.kod.get().rfind("214", 0) == 0 && sor.jr.sz_ert != 0) s += sor.jr.sz_ert;
    return s;
}

std::string tartasiMegnevezes(const TKtype& tk) {
    return JobbLevag(tk.kedvn.get()) + " (" + JobbLevag(tk.hatsz.get()) + ")";
}

// The proposal of step 9: the percentage of the net (a half to even),
// raised to the monthly minimum, within the remaining net and the debt.
double tartasiJavaslat(const TKtype& tk, double netto, double maradek) {
    double d = tk.hmin;
    if (tk.hszaz != 0) d = std::max(std::nearbyint(tk.hszaz / 100 * netto), tk.hmin);
    d = std::min(d, maradek);
    if (tk.hatra != 0) d = std::min(d, tk.hatra);
    return d;
}

double tartasiJovahagyas(const TKtype& tk, double d) {
    const std::string kerdes =
        tartasiMegnevezes(tk) + "\n" + "Beáll.: " + OsszegFormaz(5, 2, tk.hszaz) + "%, min. " +
        OsszegFormaz(10, 0, tk.hmin) + " Ft,\n" +
        "hátralévő tartozás: " + OsszegFormaz(10, 0, tk.hatra) + " Ft\n" + "Összeg [Ft]:";
    const std::optional<std::string> v =
        szamValasz(TARTASI_JOVAHAGYAS, kerdes, TizedesSzoveg(Kerekit(0, d)));
    return v ? SzorzoErtek(SzamBeolvas(*v)) : d;
}

double tartasiMaximumEllenorzes(const TKtype& tk, double d, double netto, double szabad) {
    if (d <= szabad) return d;
    const double marad = szabad < 0 ? 0 : szabad;
    const std::string kerdes =
        "A dolgozó nettó bére: " + OsszegFormaz(12, 0, netto) + " Ft\n" +
        "Letiltás: " + tartasiMegnevezes(tk) + " Érték: " + TizedesSzoveg(d) + " Ft,\n" +
        "Ezzel a levonással túlfutnánk a maximálisan levonható összegen. Módosíthatom " +
        TizedesSzoveg(marad) + " Ft-ra?";
    return ui().ask(kerdes) ? marad : d;
}

TKMtype tartasiMozgas(const SzamfejtesAllapot& a, const TKtype& tk, double d) {
    TKMtype m{};
    m.ssz = tk.ssz;
    m.ev = evSzamErtek();
    m.honap = a.urlap.honap;
    m.hatsz = tk.hatsz;
    m.osszeg = d;
    m.jvssz = a.JV.jvssz;
    m.hanyadik = 0;
    return m;
}

void tartasiLevonasok(SzamfejtesAllapot& a, const TartasiAdatok& adatok) {
    const double netto = TartasiNetto(a.BJ, tartasi214Osszeg(a));
    double hatar = LetiltasiHatar(evSzamErtek(), a.urlap.honap);
    if (hatar > netto &&
        ui().ask(TARTASI_HATAR_KERDES_ELEJE + OsszegFormazElvalaszto(0, U'\'', hatar) +
                 TARTASI_HATAR_KERDES_VEGE))
        hatar = 0;
    const double maximum = LevonhatoMaximum(netto, hatar);
    double maradek = netto;
    double levonva = 0;
    for (const TKtype& tk : adatok.kotelezettsegek) {
        const bool levonando = TartasiLevonando(tk);
        if (!tk.aktiv) {
            if (levonando)
                ui().message("Nem fogom vonni a(z) \"" + JobbLevag(tk.hatsz.get()) +
                             "\" határozatszámú letiltást, mivel azt deaktiválta! Amikor újra "
                             "szeretné vonatni, ne felejtse majd aktívra állítani!");
            continue;
        }
        if (!levonando) continue;
        double d = tartasiJavaslat(tk, netto, maradek);
        d = tartasiJovahagyas(tk, d);
        d = tartasiMaximumEllenorzes(tk, d, netto, maximum - levonva);
        if (d == 0) continue;
        maradek -= d;
        a.BJ.egyeble += d;
        for (const TKBtype& b : TartasiBontas(tk, d, adatok.bontasok))
            a.tartasiBontasok.push_back(b);
        a.tartasiMozgasok.push_back(tartasiMozgas(a, tk, d));
        levonva += d;
    }
}

// A work file that is to stay empty and is empty already is left as it is
// (most employees have no garnishment); otherwise it is rewritten.
template <class T>
void tartasiMunkafajlIras(const std::string& utvonal, const std::vector<T>& rekordok) {
    if (rekordok.empty() && figyeles::meret(utvonal) == 0) return;
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    f.setWorkFile(true);
    ZarasVegen zaras(f);
    f.replaceAll(rekordok);
}

}  // namespace

void tartasiMunkafajlokKiirasa(const SzamfejtesAllapot& a) {
    tartasiMunkafajlIras(szintUtvonal(Szint::P, "TKMID.DTA"), a.tartasiMozgasok);
    tartasiMunkafajlIras(szintUtvonal(Szint::P, "TKBONTMUN.DTA"), a.tartasiBontasok);
}

void TartasiKotelezettseg(SzamfejtesAllapot& a) {
    a.tartasiMozgasok.clear();
    a.tartasiBontasok.clear();
    const TartasiAdatok adatok = tartasiAdatok(a.DR.ssz);
    if (!adatok.kotelezettsegek.empty()) tartasiLevonasok(a, adatok);
    tartasiMunkafajlokKiirasa(a);
}

}  // namespace lbx
