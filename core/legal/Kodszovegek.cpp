// The code-text tables and their look-ups.
#include "core/legal/Kodszovegek.h"

#include "core/records/Munkaido.h"
#include "core/text/SzamBeolvas.h"

namespace lbx {

// The day kind is itself the position, so an entry must stay in place even when its kind has no
// return code: kind 7 gives "11", kind 8 gives "". The list must also fill the declared size,
// because a missing entry would leave a null pointer at the end, from which tablabol could not
// build a string.
const std::array<const char*, 33> NAPKOD_ABEV = {
    "",    // 0
    "",    // 1
    "",    // 2
    "71",  // 3
    "",    // 4
    "",    // 5
    "",    // 6
    "11",  // 7
    "",    // 8
    "",    // 9
    "",    // 10
    "",    // 11
    "12",  // 12
    "21",  // 13
    "73",  // 14
    "41",  // 15
    "42",  // 16
    "46",  // 17
    "",    // 18
    "30",  // 19
    "69",  // 20
    "22",  // 21
    "23",  // 22
    "24",  // 23
    "25",  // 24
    "84",  // 25
    "51",  // 26
    "52",  // 27
    "53",  // 28
    "75",  // 29
    "76",  // 30
    "77",  // 31
    "",    // 32
};

// The codes have gaps, so each row carries its own code and is found by kodbol's search, not by
// position. The rows are not in order throughout (98 stands before 97), which rules out a binary
// search. A name does not lead back to one code, since 96 and 98 share the same text.
const std::array<KodNev, 48> BIZTOSITASI_KODOK = {{
    {11, "magánszméllyel összefüggő % szocho"},
    {15, "szöv. tag, munkaviszony"},
    {16, "szöv. tag, váll. jell. jogv."},
    {19, "országgy. képviselő,eur. parl. kép."},
    {20, "munkaviszony"},
    {21, "egyéni vállalkozó"},
    {22, "heti 36 órát el nem érő fogl. mellett EV"},
    {24, "segítő családtag"},
    {25, "adóköt. munkanélküli ellátásban részesülő"},
    {26, "egyéni váll. heti 36 órás jogv. mellett"},
    {30, "társas vállalkozó"},
    {34, "társas váll.társas váll.mellett"},
    {35, "társas váll. mv. mellett"},
    {36, "ev., közép-, felsőfokú nappali tag. tanuló"},
    {37, "társas váll.nappali.tag.tan.folyt."},
    {38, "kiegészítő tev.folyt. társas váll."},
    {39, "társ.váll.egyéni váll.mellett"},
    {40, "kiegészítő tev. folytató társas váll."},
    {41, "megbízási jogv."},
    {42, "adóment. munkanélküli ellátásban részesülő"},
    {44, "ösztöndíjas fogl. jogv."},
    {46, "tan. szerz. al. szakk. isk. tanuló"},
    {47, "bedolgozó"},
    {50, "mg. termelők nye. támogatása"},
    {65, "felhaszn.szerz. alapuló megb. jogv."},
    {68, "prém. évek. prog."},
    {69, "kül. fogl. áll. sz."},
    {70, "ig. ügyi alk. szolg. visz."},
    {71, "közalk. jogv."},
    {72, "közszolg. jogv."},
    {73, "bírósági, (ügyészségi) szolg. jogv."},
    {75, "vállalk. jell. jogv."},
    {76, "választott tisztségviselő"},
    {77, "társ. megb. polgármester"},
    {80, "hiv. nevelőszülő jogv."},
    {81, "munkarehabilitációs díj"},
    {82, "más fogl. fennálló jogv. miatt járulékköt.jöv."},
    {83, "GYED"},
    {88, "katonai szolg. telj. önkéntes tartalékos katona"},
    {89, "fegyveres szerv. szerz. áll. tagja"},
    {90, "fegyveres szerv.hiv.áll.tagja"},
    {91, "egyházi személy"},
    {92, "GYET"},
    {93, "GYES"},
    {94, "ápolási díj"},
    {96, "Egyszerűsített foglalkoztatás"},
    {98, "Egyszerűsített foglalkoztatás"},
    {97, "bizt. megsz. köv. pénzbeli ellátás"},
}};

// The position is the allowance kind, so no entry may be moved or removed, and a new kind goes at
// the end with the size raised in the header as well. The asterisk that opens some names is part
// of the text and is returned with it.
const std::array<const char*, 17> SZOCHO_KEDVEZMENY_NEVEK = {
    "",
    "* Pályakezdő 25 év alatti (100e) átmeneti szabály",
    "* 25 év alatti (50e) átmeneti szabály",
    "* 55 év feletti (50e) átmeneti szabály",
    "FEOR 9 szakképzetlen (minimálbér 50%)",
    "* GYED első időszak (100e)",
    "* GYED második időszak (50e)",
    "* Tartós álláskereső első időszak (100e) átmeneti szabály",
    "* Tartós álláskereső második időszak (50e) átmeneti szabály",
    "Munkaerőpiacra lépő 1-2. év (minimálbér)",
    "Munkaerőpiacra lépő 3. év (minimálbér 50%)",
    "3 v. több gyermekes munkaerőpiacra lépő 1-3. év (minimálbér)",
    "3 v. több gyermekes munkaerőpiacra lépő 4-5. év (minimálbér 50%)",
    "Megváltozott munkaképességű személy (minimálbér X 2)",
    "PhD Kutató / fejlesztő havi max 500e Ft-ig",
    "Doktori hallgató havi max 100e Ft-ig",
    "* FEOR 9 (tavalyról 100e)",
};

// Found by fund number through kodbol, because the numbers jump, for instance from 2 to 6 and from
// 63 to 99. Number 0 is a real row here, so NyugdijpenztarNev(0) returns a name, while 0 in the
// health fund table gives an empty text.
const std::array<KodNev, 24> NYUGDIJPENZTARAK = {{
    {0, "Állami nyugdíj rendszer"},
    {1, "AXA Önkéntes és Magánnyugdíjpénztár (266)"},
    {2, "OTP Bank Nyrt. Magánnyugdíjpénztára (274)"},
    {6, "Évgyűrűk Magánnyugdíjpénztár (270)"},
    {8, "Aegon Magyarország Önkéntes Nyugdíjpénztár (261)"},
    {13, "Dimenzió Kölcsönös Biztosító és Önsegélyező egyesület (267)"},
    {14, "Honvéd Önkéntes és Magánnyugdíjpénztár (271)"},
    {15, "ING Önkéntes és Magánnyugdíjpénztár (272)"},
    {16, "Allianz Hungária Önkéntes és Magánnyugdíjpénztár (262)"},
    {19, "Aranykor Országos Önkéntes és Magánnyugdíjpénztár (263)"},
    {21, "Életút Első Országos Önkéntes és Magánnyugdíjpénztár (268)"},
    {22, "Erste Önkéntes Nyugdíjpénztár (269)"},
    {25, "MKB Nyugdíjpénztára (273)"},
    {28, "VIT Nyugdíjpénztár (279)"},
    {31, "Budapest Országos Kötelező Magánnyugdíjpénztár (265)"},
    {33, "Postás Magánnyugdíjpénztár (275)"},
    {37, "Questor Országos Magánnyugdíjpénztár (277)"},
    {48, "Vasutas Önkéntes és Magánnyugdíjpénztár (278)"},
    {61, "Premium Magánnyugdíjpénztár (276)"},
    {63, "Generali Önkéntes és Magánnyugdíjpénztár (282)"},
    {99, "OTP Önkéntes Nyugdíjpénztár"},
    {100, "Dimenzió Halasztott Nyugdíj Pénztár"},
    {101, "Első Rendőri Kiegészítő Önkéntes Nyugdíjpénztár"},
    {102, "Első Országos Iparszövetségi Nyugdíjpénztár"},
}};

// These numbers have no gaps, so the position serves as the fund number. The empty entry 0 keeps
// the first fund at 1; without it each name would answer to the number before its own.
const std::array<const char*, 30> EGESZSEGPENZTAR_NEVEK = {
    "",
    "AXA Önkéntes Egészségpénztár",
    "Dimenzió Egészségpénztár",
    "Patika Egészségpénztár",
    "Honvéd Egészségpénztár",
    "K&H Medicina Egészségpénztár",
    "Generali Önkéntes Kölcsönös Egészségpénztár",
    "MKB Egészsépénztár",
    "Tempo Országos Önkéntes Kiegészítő eg.pénztár",
    "OTP Egészségpénztár",
    "Allianz Hungária Egészségpénztár",
    "Aranykor Országos Önkéntes Egészségpénztár",
    "Balzsam Egészségpénztár",
    "Budai Egészségpénztár ",
    "Danubius Gyógyüdülők Országos Egészségpénztára",
    "Életút Egészségpénztár",
    "Első Hazai Dolgozói Egészségpénztár",
    "Első Regionális Önkéntes Egészségpénztár",
    "Herendi Porcelánmanufaktúra Rt. Egészségpénztára",
    "Kardirex Egészségpénztár",
    "Pro Sanitate Egészségpénztár",
    "PRO V1TA Első Magyar Kiegészítő Egészségpénztár",
    "TEST-VÉR Egészségpénztár",
    "QUAESTOR Egészségpénztár ",
    "Új Pillér Önkéntes Kölcsönös Kiegészítő Egészségpénztár",
    "Vasutas Egészségpénztár",
    "Vitaláitás Egészségpénztár",
    "VITAMIN Egészségpénztár",
    "Wellness Országos Önkéntes Egészségpénztár",
    "Prémium Egészségbiztosítási Pénztár",
};

// An address record's kind field is used directly as the position here, so the order must be kept
// although it is not alphabetical: "postafiók" stands at 9, between two "akna" forms. Sorting the
// list or inserting into it would change the text of addresses already stored. Code that prints an
// address has to leave out the prompt at 0, as cimSor does by starting at 1.
const std::array<const char*, 177> KOZTERULET_JELLEGEK = {
    "Válasszon!",
    "köz",
    "körút",
    "tér",
    "utca",
    "út",
    "útja",
    "akna",
    "akna_alsó",
    "postafiók",
    "akna_felső",
    "alagút",
    "alsó-rakpart",
    "arborétum",
    "autóút",
    "állat és növénykert",
    "állomás",
    "árnyék",
    "árok",
    "átjáró",
    "barakképület",
    "barlang",
    "bánya",
    "bányatelep",
    "bástya",
    "bástyája",
    "bejáró",
    "bekötőút",
    "csárda",
    "csónakházak",
    "domb",
    "dűlő",
    "dűlősor",
    "dűlőterület",
    "dűlőút",
    "egyetemváros",
    "egyéb",
    "elágazás",
    "emlékút",
    "erdészház",
    "erdészlak",
    "erdő",
    "erdősor",
    "fasor",
    "fasora",
    "felső",
    "forduló",
    "föld",
    "főmérnökség",
    "főtér",
    "főút",
    "gát",
    "gátőrház",
    "gátsor",
    "gyár",
    "gyártelep",
    "gyárváros",
    "gyümölcsös",
    "határsor",
    "határút",
    "ház",
    "hegy",
    "hegyhát",
    "hegyhát dűlő",
    "hegyhát köz",
    "hídfő",
    "hrsz.",
    "iskola",
    "játszótér",
    "kapu",
    "kastély",
    "kert",
    "kertsor",
    "kilátó",
    "kioszk",
    "kocsiszín",
    "kolónia",
    "korzó",
    "kör",
    "körönd",
    "körtér",
    "körvasútsor",
    "körzet",
    "kultúrpark",
    "kunyhó",
    "kút",
    "kültelek",
    "külterület",
    "lakóház",
    "lakónegyed",
    "lakópark",
    "lakótelep",
    "lejáró",
    "lejtő",
    "lépcső",
    "liget",
    "major",
    "malom",
    "menedékház",
    "mélyút",
    "munkásszálló",
    "műút",
    "oldal",
    "orom",
    "őrház",
    "őrházak",
    "őrházlak",
    "park",
    "parkja",
    "parkoló",
    "part",
    "pavilon",
    "pálya",
    "pályaudvar",
    "piac",
    "pihenő",
    "pince",
    "pincesor",
    "puszta",
    "rakpart",
    "repülőtér",
    "rész",
    "rét",
    "sarok",
    "sánc",
    "sávház",
    "sétány",
    "sor",
    "sora",
    "sportpálya",
    "sporttelep",
    "stadion",
    "strandfürdő",
    "sugárút",
    "szállás",
    "szállások",
    "szer",
    "szél",
    "sziget",
    "szivattyútelep",
    "szőlő",
    "szőlőhegy",
    "szőlők",
    "tag",
    "tanya",
    "tanyák",
    "telep",
    "temető",
    "tere",
    "tető",
    "téli kikötő",
    "tömb",
    "turistaház",
    "udvar",
    "utak",
    "utcája",
    "útőrház",
    "üdülő",
    "üdülő-part",
    "üdülő-sor",
    "üdülő-telep",
    "vadaskert",
    "vadászház",
    "vasútállomás",
    "vasúti megálló",
    "vasúti őrház",
    "vasútsor",
    "vágóhíd",
    "vár",
    "várköz",
    "város",
    "vezetőút",
    "villasor",
    "vízmű",
    "völgy",
    "zsilip",
    "zug",
};

namespace {

// N is deduced from the table passed in, so the same bounds check serves tables of different
// lengths and follows along when a size changes.
template <std::size_t N>
std::string tablabol(const std::array<const char*, N>& tabla, long long i) {
    // Valid positions run from 0 to N - 1: among the 17 allowance names 16 is the last, while 17
    // or -1 gives "" without reading the array.
    return i >= 0 && i < static_cast<long long>(N) ? tabla[i] : "";
}

template <std::size_t N>
std::string kodbol(const std::array<lbx::KodNev, N>& tabla, long long kod) {
    // The first row with the code wins, so a second row with the same code would never be reached.
    // The comparison is made in long long: narrowed to int first, 4294967316 could turn into 20
    // and find a name.
    for (const lbx::KodNev& k : tabla)
        if (k.kod == kod) return k.nev;
    return "";
}

// Sunday stands at both ends, so a weekday counted 0-6 from Sunday and one counted 1-7 from Monday
// can both be used without conversion; Wednesday is 3 in either.
const std::array<const char*, 8> NAPOK = {"Vasárnap",  "Hétfő",  "Kedd",    "Szerda",
                                          "Csütörtök", "Péntek", "Szombat", "Vasárnap"};

}  // namespace

std::string NapNev(int nap) { return tablabol(NAPOK, nap); }

// The parentheses are added even when there is nothing to put in them: kind 1, which has no return
// code, ends in " ()", and -1 gives just " ()". The result is therefore never empty and cannot be
// tested that way for an unknown code.
std::string NapKodNev(int kod) {
    return tablabol(napTipusNevek, kod) + " (" + NapKodAbev(kod) + ")";
}

// An empty result can mean either a listed kind without a return code, such as 8, or a kind
// outside the table, such as 33.
std::string NapKodAbev(int kod) { return tablabol(lbx::NAPKOD_ABEV, kod); }

std::string BiztositasiKodNev(std::string_view kod) {
    long long k = 0;
    // Text that does not give a whole number ends here, so the search never runs on the starting
    // value of k.
    if (!EgeszSzam(SzamBeolvas(kod), k)) return "";
    return kodbol(lbx::BIZTOSITASI_KODOK, k);
}

std::string SzochoKedvezmenyNev(int fajta) { return tablabol(lbx::SZOCHO_KEDVEZMENY_NEVEK, fajta); }

std::string NyugdijpenztarNev(int szam) { return kodbol(lbx::NYUGDIJPENZTARAK, szam); }

std::string EgeszsegpenztarNev(int szam) { return tablabol(lbx::EGESZSEGPENZTAR_NEVEK, szam); }

}  // namespace lbx
