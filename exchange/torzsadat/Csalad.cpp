// The family and dependants workbook (see Csalad.h).
#include "exchange/torzsadat/Csalad.h"

#include <cctype>
#include <cstdint>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/torzsadat/TorzsadatCellak.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// An index 0 is the list's prompt: the empty text.
template <class Lista>
std::string valasztott(const Lista& lista, long long index) {
    return index == 0 ? std::string() : listaElem(lista, index);
}

// The text is taken by value, so the caller's name keeps its case. Each byte goes through unsigned
// char because toupper is undefined for negative values, which accented bytes can be where char is
// signed. The word may stand in any part of the text: "Magzat" and "magzat2" both match.
bool magzat(std::string vezeteknev) {
    for (char& c : vezeteknev) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return vezeteknev.find("MAGZAT") != std::string::npos;
}

// Writes slot i of one family record. The column numbers are fixed here and must follow the order
// of the header list in CsaladLap, so a new column means changing both places.
void csaladSor(Workbook& wb, int sor, const DRtype& dr, const SZABtype& sz, int i) {
    wb.setNumber(sor, 0, dr.ssz);
    wb.setText(sor, 1, DolgozoNeve(dr));
    wb.setText(sor, 2, listaElem(ANYA4KEDV_LISTA, sz.anya4kedv));
    wb.setText(sor, 3, dr.adoazon.get());
    wb.setText(sor, 4, sz.GYadoazon[i].get());
    wb.setText(sor, 5, "");
    const std::string nev = sz.GYnv[i].get();
    // The name is cut at its first blank: "Nagy Anna Mária" gives "Nagy" and "Anna Mária". A name
    // without a blank is written whole into both name columns.
    const std::size_t szokoz = nev.find(' ');
    const std::string vezetek = szokoz == std::string::npos ? nev : nev.substr(0, szokoz);
    wb.setText(sor, 6, vezetek);
    wb.setText(sor, 7, szokoz == std::string::npos ? nev : nev.substr(szokoz + 1));
    const std::string szul = sz.GYns[i].get();
    // The one stored date goes to column 9 when the family name marks an unborn child, otherwise
    // to column 8; the other cell stays unwritten. The empty date leaves both unwritten.
    if (szul != URES_DATUM) wb.setText(sor, magzat(vezetek) ? 9 : 8, szul);
    wb.setText(sor, 10, listaElem(ELTART_LISTA, sz.eltart[i]));
    wb.setText(sor, 11, valasztott(JOGOSULT_LISTA, sz.jogosult[i]));
    wb.setText(sor, 12, valasztott(ANYA30ALATT_LISTA, sz.anya30alatt[i]));
    wb.setNumber(sor, 13, sz.mert[i]);
    wb.setText(sor, 14, listaElem(MEGOSZT_LISTA, sz.megoszt));
    wb.setText(sor, 15, Levag(sz.TarsNeve[i].get()));
    wb.setText(sor, 16, Levag(sz.tarsado[i].get()));
    wb.setText(sor, 17, Levag(sz.SzHely[i].get()));
    wb.setText(sor, 18, Levag(sz.anyjaNeve[i].get()));
    wb.setBoolean(sor, 19, sz.kulfoldi[i] != 0);
    wb.setText(sor, 20, CsaladCim(sz, i));
}

}  // namespace

// The result follows the parts in a fixed order. With no country, "1000", "X", "Y", "utca", "5"
// and floor "2" it is "1000 X Y utca 5 2 em.". With every part empty it is the empty text.
std::string CsaladCim(const SZABtype& sz, int i) {
    const auto resz = [&](const auto& mezo) { return Levag(mezo.get()); };
    std::string s;
    // The blank depends on what has been gathered so far, not on the current part. Leading empty
    // parts therefore add nothing, while an empty city after a postal code leaves two blanks.
    for (const std::string& d : {resz(sz.Orszag[i]), resz(sz.Irszam[i]), resz(sz.Varos[i])}) {
        s += d;
        if (!s.empty()) s += ' ';
    }
    s += resz(sz.utcanev[i]);
    if (const std::string t = resz(sz.Kozjel[i]); !t.empty()) s += ' ' + t;
    if (!s.empty()) s += ' ';
    s += resz(sz.Hazszam[0][i]);
    // Hazszam[0] is the house number and has no ending; rows 1 to 4 take UTOTAG[k - 1], so the two
    // orders must stay matched. An empty part drops its ending too.
    static constexpr const char* UTOTAG[4] = {" ép.", " lh.", " em.", " ajtó"};
    for (int k = 1; k <= 4; ++k)
        if (const std::string t = resz(sz.Hazszam[k][i]); !t.empty()) s += ' ' + t + UTOTAG[k - 1];
    return s;
}

void CsaladLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
               const std::vector<SZABtype>& csaladok) {
    XLSfejlec(wb, 0, 0,
              {"Dolgozó ssz.",
               "Dolgozó neve",
               "4 vagy több gyerm. anya kedv.",
               "Adóazonosító",
               "Eltartott adóazonosító",
               "Eltartott TAJ",
               "Eltartott vezetéknév",
               "Eltartott keresztnevek",
               "Eltartott születési dátum",
               "Eltartott várható szül. dátum",
               "Eltartotti minőség",
               "Jogosultság jogcíme",
               "30 év alatti anya kedv.",
               "Kedv. mértéke Ft",
               "Megosztott igénybevétel",
               "Megosztott társ neve",
               "Megosztott társ adóazonosító",
               "Eltartott szül. hely",
               "Eltartott anyja neve",
               "Eltartott címe külföldi",
               "Eltartott címe"});
    wb.setBold(0, 0, 0, 20);
    // The index holds pointers into csaladok, so that vector must not change while the sheet is
    // written. Pushing in file order keeps several records of one employee in that order.
    std::unordered_map<Integer, std::vector<const SZABtype*>> index;
    for (const SZABtype& sz : csaladok) index[sz.ssz].push_back(&sz);
    int sor = 1;
    for (std::size_t d = 0; d < dolgozok.size(); ++d) {
        // The progress counts employees, not rows, and is reported before the lookup so that those
        // without family records are counted as well.
        csik(static_cast<std::int64_t>(d + 1), static_cast<std::int64_t>(dolgozok.size()));
        auto it = index.find(dolgozok[d].ssz);
        if (it == index.end()) continue;
        // Only a slot with a name left after trimming uses up a row number, so unused slots leave
        // no gaps between rows.
        for (const SZABtype* sz : it->second)
            for (int i = 0; i < 10; ++i)
                if (!Levag(sz->GYnv[i].get()).empty()) csaladSor(wb, sor++, dolgozok[d], *sz, i);
    }
    // Here sor is the next free row, so sor - 1 is the last one written; without dependants it is
    // 0, the header row.
    wb.setHorizontalAlignment(0, 0, sor - 1, 9, Workbook::HAlign::Left);
    wb.autofit();
}

bool CsaladXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(
        p, [] { return true; },
        [](Workbook& wb) {
            // The employees are read into a local first, which fixes the order of the two file
            // reads.
            const std::vector<DRtype> dolgozok =
                protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
            CsaladLap(wb, dolgozok, protokollRekordok<SZABtype>(CSALSZABfile.path(), IOHiba));
        });
}

}  // namespace lbx
