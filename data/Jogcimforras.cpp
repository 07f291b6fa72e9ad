// The central pay-item list of the reference source: one pay item a line.
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "core/text/Szovegek.h"
#include "data/Referenciaadat.h"
#include "data/Forrassorok.h"

namespace lbx {
namespace {

// from_chars ignores the locale: the decimal sign is a point. "1.5" is read, while "1,5" stops at
// the comma and is refused, as is empty text.
double szamMezo(const std::string& mezo, const std::string& s) {
    double v = 0;
    const char* vege = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), vege, v);
    if (s.empty() || ec != std::errc() || p != vege)
        throw ReferenciaHiba(mezo + ": nem szám: \"" + s + "\"");
    return v;
}

Integer egeszMezo(const std::string& mezo, const std::string& s, int max) {
    double v = szamMezo(mezo, s);
    // The cast drops the fraction, so 2.5 differs from 2 and is refused, while "3.0" passes as 3.
    // Both ends of the range are allowed: with max 4, 0 and 4 pass, -1 and 5 do not.
    if (v != static_cast<int>(v) || v < 0 || v > max)
        throw ReferenciaHiba(mezo + ": 0 és " + std::to_string(max) + " közötti egész kell: \"" +
                             s + "\"");
    return static_cast<Integer>(v);
}

Boolean jelzoMezo(const std::string& mezo, const std::string& s) {
    return static_cast<Boolean>(egeszMezo(mezo, s, 1));
}

// Pads the text to `toltes` characters, or leaves it as it is when that is 0. The length is
// measured after the conversion by fromUtf8, not in UTF-8 bytes, and text over N is refused before
// the field is touched.
template <std::size_t N>
void szovegMezo(Szoveg<N>& sz, const std::string& mezo, const std::string& s, int toltes) {
    std::string t = toltes > 0 ? JobbraTolt(s, toltes) : s;
    if (fromUtf8(t).size() > N)
        throw ReferenciaHiba(mezo + ": legfeljebb " + std::to_string(N) + " karakter: \"" + s +
                             "\"");
    sz.set(t);
}

using Beallito = std::function<void(JRtype&, const std::string&)>;

// Setters by field name, built at the first call and then shared. The header check, the pay-item
// lines and the overrides of the default tables all go through this map, so a new field needs just
// an entry here. Names are case-sensitive.
const std::map<std::string, Beallito>& mezoBeallitok() {
    static const std::map<std::string, Beallito> m = [] {
        std::map<std::string, Beallito> b;
        // The setters outlive this function, so they copy nev and the member pointer; b is
        // captured by reference for the building alone. nev itself is a bare pointer, hence must
        // be a string literal.
        auto szam = [&b](const char* nev, Double JRtype::*mezo) {
            b[nev] = [nev, mezo](JRtype& r, const std::string& s) { r.*mezo = szamMezo(nev, s); };
        };
        auto egesz = [&b](const char* nev, Integer JRtype::*mezo, int max) {
            b[nev] = [nev, mezo, max](JRtype& r, const std::string& s) {
                r.*mezo = egeszMezo(nev, s, max);
            };
        };
        auto jelzo = [&b](const char* nev, Boolean JRtype::*mezo) {
            b[nev] = [nev, mezo](JRtype& r, const std::string& s) { r.*mezo = jelzoMezo(nev, s); };
        };
        b["kod"] = [](JRtype& r, const std::string& s) {
            if (Levag(s).empty()) throw ReferenciaHiba("kod: üres jogcímkód");
            // Padding to 8 gives the form that kozpontiTetel searches for.
            szovegMezo(r.kod, "kod", s, 8);
        };
        b["nev"] = [](JRtype& r, const std::string& s) { szovegMezo(r.nev, "nev", s, 50); };
        b["ajogc"] = [](JRtype& r, const std::string& s) { szovegMezo(r.ajogc, "ajogc", s, 8); };
        b["idegennev1"] = [](JRtype& r, const std::string& s) {
            // Foreign names are stored without padding.
            szovegMezo(r.idegennev1, "idegennev1", s, 0);
        };
        b["idegennev2"] = [](JRtype& r, const std::string& s) {
            szovegMezo(r.idegennev2, "idegennev2", s, 0);
        };
        b["idegennev3"] = [](JRtype& r, const std::string& s) {
            szovegMezo(r.idegennev3, "idegennev3", s, 0);
        };
        b["hatas"] = [](JRtype& r, const std::string& s) {
            // Checked first, because the assignment below would take any other text for "-".
            if (s != "+" && s != "-") throw ReferenciaHiba("hatas: \"+\" vagy \"-\" kell");
            r.noveli = s == "+";
        };
        b["kit"] = [](JRtype& r, const std::string& s) {
            if (s != "M" && s != "D") throw ReferenciaHiba("kit: \"M\" vagy \"D\" kell");
            r.foglalk = s == "M";
        };
        b["egyseg"] = [](JRtype& r, const std::string& s) {
            if (s != "Ft" && s != "%") throw ReferenciaHiba("egyseg: \"Ft\" vagy \"%\" kell");
            // Stored as a number: "%" is 1, "Ft" is 0.
            r.egyseg = s == "%" ? 1 : 0;
        };
        egesz("jovtip", &JRtype::jovtip, 1);
        // The last argument is the highest value accepted, so mibol takes 0 to 13.
        egesz("mibol", &JRtype::mibol, 13);
        egesz("szamol", &JRtype::szamol, 24);
        egesz("ktsgtip", &JRtype::ktsgtip, 4);
        jelzo("szkeres", &JRtype::szkeres);
        jelzo("betsbol", &JRtype::betsbol);
        jelzo("tappbol", &JRtype::tappbol);
        jelzo("alapjc", &JRtype::alapjc);
        b["ktsg_alapokbol_is"] = [](JRtype& r, const std::string& s) {
            r.ktsg_alapokbol_is = jelzoMezo("ktsg_alapokbol_is", s);
        };
        szam("erteke", &JRtype::erteke);
        szam("ajszaz", &JRtype::ajszaz);
        szam("szorzo", &JRtype::szorzo);
        szam("ktsg_sz", &JRtype::ktsg_sz);
        szam("ktsg_ft", &JRtype::ktsg_ft);
        szam("hmin", &JRtype::hmin);
        szam("hmax", &JRtype::hmax);
        szam("emax", &JRtype::emax);
        szam("Szocalap", &JRtype::Szocalap);
        szam("Koralap", &JRtype::Koralap);
        szam("NYJalap", &JRtype::NYJalap);
        szam("EGBalap", &JRtype::EGBalap);
        // The key is what the source's header must contain, letter for letter as spelled here.
        szam("SZJAalp", &JRtype::SZJAalp);
        return b;
    }();
    return m;
}

}  // namespace

// The record a source line starts from; fields the line does not set keep these values. Texts are
// blank-padded to the same widths the setters use, and for ev "2024" the validity runs from
// "2024.01.01" to "2024.12.31".
JRtype referenciaAlapRekord(const std::string& ev) {
    JRtype r = JRtype{};
    // Must come first, as the lines below put their values over the zeroed record.
    JRnullazas(r);
    r.kod.set(JobbraTolt("", 8));
    r.nev.set(JobbraTolt("", 50));
    r.ajogc.set(JobbraTolt("", 8));
    r.szorzo = 1;
    r.idkezd.set(ev + ".01.01");
    r.idvege.set(ev + ".12.31");
    return r;
}

// An unknown name returns false and leaves the wording of the error to the caller; a bad value
// throws ReferenciaHiba from the setter, before the field is changed.
bool referenciaMezoBeallitas(JRtype& r, const std::string& mezo, const std::string& ertek) {
    auto it = mezoBeallitok().find(mezo);
    if (it == mezoBeallitok().end()) return false;
    it->second(r, ertek);
    return true;
}

// Takes the first kept line as the header and reads the others by its column order. The first
// error throws, so the caller gets a complete list or none.
std::vector<JRtype> jogcimForrasOlvasas(const std::string& fajl, const std::string& ev) {
    std::vector<Forrassor> sorok = forrasSorok(fajl);
    if (sorok.empty()) throw ReferenciaHiba(fajl + ": nincs fejléc sor");
    const std::vector<std::string> fejlec = mezokreBontas(sorok.front().szoveg, ';');
    for (const std::string& m : fejlec)
        if (!mezoBeallitok().count(m))
            throw ReferenciaHiba(fajl + ":" + std::to_string(sorok.front().szam) +
                                 ": ismeretlen oszlop: " + m);
    // These two places are fixed because the code below reads mezok[0] and mezok[1] by position;
    // the order of the other columns is free.
    if (fejlec.size() < 2 || fejlec[0] != "kod" || fejlec[1] != "nev")
        throw ReferenciaHiba(fajl + ": az első két oszlop kod;nev");

    std::vector<JRtype> lista;
    std::set<std::string> kodok;
    for (std::size_t i = 1; i < sorok.size(); ++i) {
        const Forrassor& s = sorok[i];
        std::vector<std::string> mezok = mezokreBontas(s.szoveg, ';');
        try {
            if (mezok.size() > fejlec.size()) throw ReferenciaHiba("több mező, mint oszlop");
            // Guards the access to mezok[1] in the next step.
            if (mezok.size() < 2) throw ReferenciaHiba("kód és név kell");
            bool fejsor = !mezok[1].empty() && mezok[1][0] == '\\';
            // A heading may stop after its name, a pay item may not: under a header of 5 columns,
            // a pay item with 4 fields is refused.
            if (!fejsor && mezok.size() != fejlec.size())
                throw ReferenciaHiba("a jogcím sorában minden oszlop kell");
            JRtype r = referenciaAlapRekord(ev);
            for (std::size_t k = 0; k < mezok.size(); ++k) {
                // Separators after a heading's name are allowed if nothing stands between them.
                // These empty fields are then skipped, since number setters refuse empty text.
                if (fejsor && k >= 2 && !mezok[k].empty())
                    throw ReferenciaHiba("fejléc sorban csak kód és név állhat");
                if (fejsor && k >= 2) continue;
                // The result needs no check: each header name was found in the map above.
                referenciaMezoBeallitas(r, fejlec[k], mezok[k]);
            }
            // Compares the padded codes, and headings count too: a heading and a pay item cannot
            // share a code.
            if (!kodok.insert(r.kod.raw()).second)
                throw ReferenciaHiba("kétszer szereplő kód: " + mezok[0]);
            lista.push_back(r);
        } catch (const ReferenciaHiba& h) {
            // Puts the file and line before the message, as in "fajl:12: ...", so the setters need
            // not know where their text came from.
            throw ReferenciaHiba(fajl + ":" + std::to_string(s.szam) + ": " + h.what());
        }
    }
    return lista;
}

}  // namespace lbx
