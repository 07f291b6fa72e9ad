// The taxpayer data: loading, saving, the postal-code look-up and the kinds
// of public space.
#include "returns/taxpayer/ABEVtorzs.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/Orszagok.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/UpperCase.h"
#include "platform/Ui.h"
#include "returns/anyk/ImportFajl.h"

namespace lbx {

namespace {

// Builds one table entry from a member of ABEVCONFtype. The length is taken from the member's own
// capacity, so it follows a change of the record. The member's type must offer capacity, get and
// set; the lambdas capture nothing, which lets them convert to the plain function pointers of
// ABEVtMezo.
#define LBX_ABEVT(nev, mezo, cimke, maszk, nagy)                                           \
    ABEVtMezo {                                                                            \
        nev, cimke, static_cast<int>(decltype(ABEVCONFtype::mezo)::capacity), maszk, nagy, \
            [](const ABEVCONFtype& a) { return a.mezo.get(); },                            \
            [](ABEVCONFtype& a, const std::string& s) { a.mezo.set(s); }                   \
    }

// Betoltes and Mentes both walk this table, so a field added here is loaded and saved without
// further code. The first text is the key in ABEVtVezerlok::E and has to be unique; labels such as
// "Város" repeat. Eallamp is left out because its control shows a whole country line while the
// record keeps two characters, and both functions treat it separately.
const std::vector<ABEVtMezo> MEZOK = {
    LBX_ABEVT("Eadoazon", adoazon, "Adóazonosító", true, false),
    LBX_ABEVT("Etorzs_sz", torzs_sz, "Törzsszám", true, false),
    LBX_ABEVT("Eadoszam", adoszam, "Adószám", true, false),
    LBX_ABEVT("Ejogeado", jogeado, "Jogelőd adószáma", true, false),
    LBX_ABEVT("Ekulf_all", kulf_all, "Állam", false, true),
    LBX_ABEVT("Eostermsz", ostermsz, "Österm.igszám", true, false),
    LBX_ABEVT("Ecsalgazd", csalgazd, "Csádi gazd.ny.sz", true, false),
    LBX_ABEVT("Ereg_szam", reg_szam, "Videkfejl.reg.szám", true, false),
    LBX_ABEVT("Etitulus1", titulus1, "Adózó családi név", false, false),
    LBX_ABEVT("Evez_nev1", vez_nev1, "Vezetéknév", false, false),
    LBX_ABEVT("Eker_nev1", ker_nev1, "Keresztnév", false, false),
    LBX_ABEVT("Etitulus2", titulus2, "Adózó előző neve", false, false),
    LBX_ABEVT("Evez_nev2", vez_nev2, "Vezetéknév", false, false),
    LBX_ABEVT("Eker_nev2", ker_nev2, "Keresztnév", false, false),
    LBX_ABEVT("Ecegnev", cegnev, "Adózó / Cég neve", false, false),
    LBX_ABEVT("Eazonosito", azonosito, "Azonosító", false, false),
    LBX_ABEVT("Eall_irsz", all_irsz, "Székhely/thely Ir.szám", false, false),
    LBX_ABEVT("Eall_varos", all_varos, "Város", false, false),
    LBX_ABEVT("Eall_utca", all_utca, "Cím", false, false),
    LBX_ABEVT("Eall_hazsz", all_hazsz, "Házszám", false, false),
    LBX_ABEVT("Eall_epul", all_epul, "Épület", false, true),
    LBX_ABEVT("Eall_lh", all_lh, "Lépcsőház", false, true),
    LBX_ABEVT("Eall_em", all_em, "Emelet", false, false),
    LBX_ABEVT("Eall_ajto", all_ajto, "Ajtó", false, false),
    LBX_ABEVT("Elev_irsz", lev_irsz, "Levelezési cím Ir.szám", false, false),
    LBX_ABEVT("Elev_varos", lev_varos, "Város", false, false),
    LBX_ABEVT("Elev_utca", lev_utca, "Cím", false, false),
    LBX_ABEVT("Elev_hazsz", lev_hazsz, "Házszám", false, false),
    LBX_ABEVT("Elev_epul", lev_epul, "Épület", false, false),
    LBX_ABEVT("Elev_lh", lev_lh, "Lépcsőház", false, false),
    LBX_ABEVT("Elev_em", lev_em, "Emelet", false, false),
    LBX_ABEVT("Elev_ajto", lev_ajto, "Ajtó", false, false),
    LBX_ABEVT("Eth_irsz", th_irsz, "Lakóhely Ir.szám", false, false),
    LBX_ABEVT("Eth_varos", th_varos, "Város", false, false),
    LBX_ABEVT("Eth_utca", th_utca, "Cím", false, false),
    LBX_ABEVT("Eth_hazsz", th_hazsz, "Házszám", false, false),
    LBX_ABEVT("Eth_epul", th_epul, "Épület", false, false),
    LBX_ABEVT("Eth_lh", th_lh, "Lépcsőház", false, false),
    LBX_ABEVT("Eth_em", th_em, "Emelet", false, false),
    LBX_ABEVT("Eth_ajto", th_ajto, "Ajtó", false, false),
    LBX_ABEVT("Etelefon", telefon, "Telefon", false, false),
    LBX_ABEVT("Eemail", email, "E-mail", false, false),
    LBX_ABEVT("Euinev", uinev, "Ügyintéző", false, false),
    LBX_ABEVT("Eszlaszam", szlaszam, "Számlaszám", true, false),
    LBX_ABEVT("Ebanknev", banknev, "Bank név", false, false),
    LBX_ABEVT("Easz_nev", asz_nev, "Adatszolgáltató adatai Név", false, false),
    LBX_ABEVT("Easz_tel", asz_tel, "Telefon", false, false),
    LBX_ABEVT("Easz_asz", asz_asz, "Adószám", false, false),
    LBX_ABEVT("EMNYPaszN", MNYPaszN, "MNYP adatszolg. név", false, false),
};

#undef LBX_ABEVT

// A name not in the map reads as empty. Mentes therefore blanks the record field of a control that
// was never filled in, instead of keeping the old value.
std::string mezoErtek(const ABEVtVezerlok& v, const std::string& nev) {
    auto it = v.E.find(nev);
    return it == v.E.end() ? std::string() : it->second;
}

}  // namespace

const std::array<const char*, 11> ABEV_TITULUSOK = {
    "DR.",  "DR.DR.", "ID.",   "ID.DR.", "IFJ.",   "IFJ.DR",
    "ÖZV.", "ÖZV.DR", "PROF.", "DR.PR.", "PR.DR.",
};

const std::vector<ABEVtMezo>& ABEVtMezok() { return MEZOK; }

void ABEVCONFbeolvasas() {
    ABEVCONFfile.assign(szintUtvonal(Szint::Y, "ABEVCONF.DTA"));
    ABEVCONFnyitas();
    ZarasVegen zaro(ABEVCONFfile);
    std::vector<ABEVCONFtype> r = ABEVCONFfile.readAll<ABEVCONFtype>();
    // Only the first record counts. With no record in the file, ABEVCONFnullazas is used instead
    // of front(), which must not be called on an empty vector.
    if (r.empty())
        ABEVCONFnullazas();
    else
        ABEVCONFrek = r.front();
}

bool FoglalkoztatoNelkulFolytatas(bool hianyzik) {
    // The question is put only when something is missing; otherwise the short circuit returns true
    // without a dialog.
    return !hianyzik || ui().ask(FOGLALKOZTATO_NELKUL_KERDES);
}

namespace abevt {

std::string TevdatumUtvonal() { return szintUtvonal(Szint::C, "tevdatum.txt"); }

// The counterpart of the cut in Mentes: two characters are stored and the full line is shown. For
// "HU" the first list line starting with HU is returned. A code without a line comes back
// unchanged, so saving again keeps it.
std::string AllampSor(const std::string& kod) {
    const std::string eleje = utf8Substr(kod, 0, 2);
    for (const char* sor : ORSZAG_LISTA)
        if (utf8Substr(sor, 0, 2) == eleje) return sor;
    return kod;
}

void Betoltes(ABEVtVezerlok& v) {
    const ABEVCONFtype& a = ABEVCONFrek;
    // Masked values stay untrimmed because their characters belong to fixed positions of the mask;
    // the others lose their padding.
    for (const ABEVtMezo& m : MEZOK) v.E[m.nev] = m.maszkolt ? m.olvas(a) : Levag(m.olvas(a));
    v.E["Eallamp"] = AllampSor(a.allamp.get());
    v.CBkulfoldi = a.kulfoldi != 0;
    v.CBall_jell = a.all_jell;
    v.CBlev_jell = a.lev_jell;
    v.CBth_jell = a.th_jell;
    // Set before the file is tried, so a company without a readable tevdatum.txt gets empty dates
    // and not those left from an earlier load.
    v.ETevKezd = URES_DATUM;
    v.ETevVege = URES_DATUM;
    RecordFile f(1);
    f.assign(findPath(TevdatumUtvonal()));
    if (f.tryOpen() != IOEredmeny::Rendben) return;
    std::vector<char> b = f.readAllBytes();
    f.close();
    std::vector<std::string> sorok;
    std::string sor;
    // Splits at "\n" and drops "\r", so both kinds of line ending are read alike.
    for (char c : b) {
        if (c == '\n') {
            sorok.push_back(sor);
            sor.clear();
        } else if (c != '\r') {
            sor += c;
        }
    }
    // Keeps a last line that has no line end: "2025.01.01\r\n2025.12.31" gives two lines.
    if (!sor.empty()) sorok.push_back(sor);
    // The meaning goes by position, start first and end second; further lines are ignored. The
    // text is turned back into UTF-8, the reverse of allando in Mentes.
    if (sorok.size() > 0) v.ETevKezd = toUtf8(sorok[0]);
    if (sorok.size() > 1) v.ETevVege = toUtf8(sorok[1]);
}

// Changes the record in memory and writes tevdatum.txt, but leaves ABEVCONF.DTA alone;
// RogzitesGombClick writes that afterwards.
void Mentes(const ABEVtVezerlok& v) {
    ABEVCONFtype& a = ABEVCONFrek;
    for (const ABEVtMezo& m : MEZOK) {
        std::string s = mezoErtek(v, m.nev);
        if (!m.maszkolt) s = Levag(s);
        // Capitals are applied here too, so the record holds them whatever the control delivered.
        if (m.nagybetus) s = upperCase(s);
        m.ir(a, s);
    }
    // Counted in characters, not bytes: the stored code is the first two characters of the chosen
    // line.
    a.allamp.set(utf8Substr(mezoErtek(v, "Eallamp"), 0, 2));
    a.kulfoldi = v.CBkulfoldi ? 1 : 0;
    a.all_jell = v.CBall_jell;
    a.lev_jell = v.CBlev_jell;
    a.th_jell = v.CBth_jell;
    // Both lines are written even when a date is empty, so the end date stays on the second line,
    // where Betoltes looks for it.
    szovegFajlIras(TevdatumUtvonal(), allando(v.ETevKezd) + "\r\n" + allando(v.ETevVege) + "\r\n");
}

void FormActivate(ABEVtVezerlok& v) {
    ABEVCONFbeolvasas();
    Betoltes(v);
}

void RogzitesGombClick(const ABEVtVezerlok& v) {
    // Has to come first: the write below takes its data from ABEVCONFrek, which this call fills
    // from the controls.
    Mentes(v);
    ABEVCONFfile.assign(szintUtvonal(Szint::Y, "ABEVCONF.DTA"));
    ABEVCONFnyitas();
    {
        ZarasVegen zaro(ABEVCONFfile);
        // The record goes to the start of the file and replaces the one that ABEVCONFbeolvasas
        // takes with front().
        ABEVCONFfile.seek(0);
        ABEVCONFfile.write(&ABEVCONFrek);
    }
    HNiras("ABEV alapbeállítások módosítása");
}

void IrszamExit(const std::string& irsz, std::string& varos) {
    if (Levag(irsz).empty() || !Levag(varos).empty()) return;
    const std::string talalt = IrszamVaros(irsz);
    // An unknown postal code leaves the town empty for the operator to type.
    if (!talalt.empty()) varos = talalt;
}

// The comparison uses the stored record, not the controls, so repeated changes before saving
// behave alike. With stored kinds seat 3, mailing 3 and residence 5, choosing 7 sets seat and
// mailing to 7 and leaves the residence; choosing 2 next still moves the mailing kind along.
void CBall_jellChange(ABEVtVezerlok& v, int uj) {
    if (ABEVCONFrek.th_jell == ABEVCONFrek.all_jell) v.CBth_jell = uj;
    if (ABEVCONFrek.lev_jell == ABEVCONFrek.all_jell) v.CBlev_jell = uj;
    v.CBall_jell = uj;
}

}  // namespace abevt

}  // namespace lbx
