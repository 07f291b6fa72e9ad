// The logic of the Excel export form (see XLSexportLista.h).
#include "exchange/form/XLSexportLista.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "core/files/Masolas.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/records/Config.h"
#include "core/records/Mezok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// An entry's position is the number `k` used throughout this code, also by the XLS_ constants and
// the bare 14 and 16 in idoszakos, so inserting or moving an entry means adjusting those. The
// third text must match a step name of the registry after "TXLSexportForm.". The separator has
// neither file name nor routine.
constexpr std::array<XLSbejegyzes, XLS_OSSZES_BEJEGYZES> BEJEGYZESEK = {{
    {"Dolgozók törzsadatai", "Torzsadatok.xlsx", "TeljesTorzsadatXLSX"},
    {"Jogviszonyok és jogviszony kiegészítő adatok", "Jogviszonyok_es_kiegeszitok.xlsx",
     "JogviszonyokXLSX"},
    {"Átalányadózó egyéni vállalkozó éves tábla", "AEV_eves_tabla.xlsx", "Atalanyadozo"},
    {"Családi adatok (gyermekek adatai, beállított kedvezmények)", "Csaladi_adatok.xlsx",
     "CsaladXLSX"},
    {"Éves SZJA tábla és kedvezmények dolgozónként ill. összesítve", "Eves_SZJA_tabla.xlsx",
     "SZJAkedvTablaXLSX"},
    {"Szociális hozzájárulási adó és igénybe vett kedvezmények (havi bontásban dolgozónként "
     "és összesítve)",
     "Szocado_es_kedvezmenyek.xlsx", "SzocadoTablaXLSX"},
    {"Szocadó  kedvezmények", "Beallitott_szocado_kedvezmenyek.xlsx", "SzochoKedvXLSX"},
    {"KIVA tábla", "KIVA_tabla.xlsx", "KIVATablaXLSX"},
    {"Adó és járulék tábla", "Ado_es_jarulek_tabla.xlsx", "AesJTablaXLSX"},
    {"Bruttó jövedelem/levonások/nettó jövedelem tábla", "Jovedelem_tabla.xlsx",
     "JovedelemtablaXLSX"},
    {"Elszámolt bérpótlékok", "Elszamolt_berpotlekok.xlsx", "BerpotlekokXLSX"},
    {"Munkaidő adatok táblája (ledolgozott, szabadság, betegszabadság, táppénz, napok és "
     "órák)",
     "Munkaido_adatok.xlsx", "MunkaidoAdatokXLSX"},
    {"Jogcímek éves táblázata", "Eves_jogcim_tabla.xlsx", "EvesJogcimXLSX"},
    {"--- EGYEDI EXPORTOK ---", "", ""},
    {"Tanári elszámolás", "Tanari_elszamolas.xlsx", "TanariXLSXbe"},
    {"Törzsadatok exportja", "Torzsadatok.xlsx", "UgyfelTorzsadatXLSX"},
    {"Jövedelem és munkaidő adatok", "Jovedelem.xlsx", "UgyfelTablaXLSX"},
}};

const char* const EGYEDI_NEM_ELERHETO = "Ez a kimutatás egyedi rendelésre készült, nem elérhető.";

// Entries that take a period: the income table, the teachers' settlement (14) and the income and
// working time data (16).
bool idoszakos(int k) { return k == XLS_JOVEDELEM || k == 14 || k == 16; }

// The error code overload turns an unreadable path into false instead of an exception.
bool letezoMappa(const std::string& utvonal) {
    std::error_code hiba;
    return !utvonal.empty() && std::filesystem::is_directory(findPath(utvonal), hiba);
}

// A file that cannot be opened gives an empty text. Binary reading leaves the carriage return that
// egySorIras writes, so it is taken off here.
std::string elsoSor(const std::string& fajl) {
    std::ifstream be(fajl, std::ios::binary);
    std::string sor;
    std::getline(be, sor);
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    return toUtf8(sor);
}

bool egySorIras(const std::string& fajl, const std::string& sor) {
    std::FILE* f = std::fopen(fajl.c_str(), "wb");
    if (!f) return false;
    const std::string b = fromUtf8(sor) + "\r\n";
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed
    // write.
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

// excelexp.txt recreated empty, with the open-or-create protocol's bounded
// attempts; false when every attempt failed.
bool excelexpUjra(const std::string& fajl) {
    for (int i = 0; i < nyitasKiserletek; ++i) {
        // The pause stands before every attempt but the first, so a file that opens at once costs
        // no waiting.
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
        if (std::FILE* f = std::fopen(fajl.c_str(), "wb")) {
            if (std::fclose(f) == 0) return true;
        }
    }
    return false;
}

std::string jelzo(bool b) { return b ? "1" : "0"; }

bool futtatas(int k, const XLSexportErtekek& p) {
    // The values of the form travel to the registry step as named texts: the flag as "1" or "0",
    // the period as a decimal number.
    const std::string nev = std::string("TXLSexportForm.") + BEJEGYZESEK[k].rutin;
    if (!RutinFuttatas(nev, {{"EUtvonal", p.EUtvonal},
                             {"Efilenev", p.Efilenev},
                             {"CBexcelLatszik", jelzo(p.CBexcelLatszik)},
                             {"CBidoszak", std::to_string(p.CBidoszak)}})) {
        ui().message(NEM_ELERHETO);
        return false;
    }
    return true;
}

}  // namespace

const std::array<XLSbejegyzes, XLS_OSSZES_BEJEGYZES>& XLSbejegyzesek() { return BEJEGYZESEK; }

bool XLSegyediListaUgyfel() { return ugyfelKodBeallitasban(setting::XLSegyediListaUgyfelKodok); }
bool TanariXLSugyfel() { return ugyfelKodBeallitasban(setting::TanariXLSugyfelKodok); }
bool UgyfelMunkafuzetUgyfel() {
    return ugyfelKodBeallitasban(setting::UgyfelMunkafuzetUgyfelKodok);
}

// The list never gets shorter: once it has the full length it stays full, whatever the customer
// code says afterwards.
int XLSlistaHossz(int eddig) {
    if (eddig >= XLS_OSSZES_BEJEGYZES) return XLS_OSSZES_BEJEGYZES;
    return XLSegyediListaUgyfel() ? XLS_OSSZES_BEJEGYZES : std::max(eddig, XLS_ALAP_BEJEGYZESEK);
}

const std::vector<std::string>& XLSidoszakok() {
    // The index is the period value: 0 is no choice, 1 to 12 the months and 13 the whole year.
    static const std::vector<std::string> lista = {"Válasszon!",
                                                   "Január havi legyűjtés",
                                                   "Február havi legyűjtés",
                                                   "Március havi legyűjtés",
                                                   "Április havi legyűjtés",
                                                   "Május havi legyűjtés",
                                                   "Június havi legyűjtés",
                                                   "Július havi legyűjtés",
                                                   "Augusztus havi legyűjtés",
                                                   "Szeptember havi legyűjtés",
                                                   "Október havi legyűjtés",
                                                   "November havi legyűjtés",
                                                   "December havi legyűjtés",
                                                   "Egész éves legyűjtés"};
    return lista;
}

XLSfajtaAllapot XLSfajtaValasztas(int k) {
    XLSfajtaAllapot a;
    const bool van = k >= 0 && k < XLS_OSSZES_BEJEGYZES;
    if (van && idoszakos(k)) {
        a.idoszakEngedelyezett = true;
        if (k == XLS_JOVEDELEM) {
            a.idoszak = XLS_EGESZ_EV;
        } else {
            // Suggests the month before the working date: 2024.05.10 gives 4, and a January date
            // wraps round to 12.
            const int ho = szamResz(MaiDatum, 5, 2);
            a.idoszak = ho <= 1 ? 12 : ho - 1;
        }
    }
    a.sugo = van ? BEJEGYZESEK[k].felirat : XLS_VALASSZON;
    // Has to follow the period, because the suggested name of the income table depends on it.
    a.fajlnev = XLSfajlnevAjanlat(k, a.idoszak);
    return a;
}

std::string XLSfajlnevAjanlat(int k, int idoszak) {
    if (k < 0 || k >= XLS_OSSZES_BEJEGYZES) return "";
    // Only a single month changes the name: period 3 adds the name of March without accents, while
    // the whole year and no choice keep the name from the table.
    if (k == XLS_JOVEDELEM && idoszak >= 1 && idoszak <= 12)
        return "Jovedelem_tabla_" + EkezetTelenites(HonapNev(idoszak)) + ".xlsx";
    return BEJEGYZESEK[k].fajlnev;
}

std::string XLSfajlnevKiegeszites(const std::string& nev) {
    std::string s = Levag(nev);
    // Upper-cased only for the search, so "tabla.XlSx" stays as typed and "tabla" becomes
    // "tabla.xlsx".
    std::string nagy = s;
    for (char& c : nagy)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (nagy.find(".XLSX") == std::string::npos) s += ".xlsx";
    return s;
}

bool XLSrendbenEngedelyezett(const std::string& utvonal, const std::string& fajlnev) {
    return !Levag(utvonal).empty() && !Levag(fajlnev).empty();
}

std::string XLSutvonalFajl() { return pathJoin({MunkaKonyvtar, CegKonyvtar, "xlsutv.txt"}); }

std::string XLSutvonalBeolvasas() {
    const std::string fajl = findPath(XLSutvonalFajl());
    // On first use the company folder is stored as the default and read back. If it cannot be
    // written, the same folder is returned without a file.
    if (!fileExists(fajl)) {
        const std::string ceg = pathJoin({MunkaKonyvtar, CegKonyvtar});
        if (!egySorIras(fajl, ceg)) return ceg;
    }
    return elsoSor(fajl);
}

std::string XLSutvonalMentes(const std::string& utvonal) {
    std::string s = Levag(utvonal);
    if (!s.empty()) {
        // One closing separator is dropped, because XLSexportRendben puts its own "/" before the
        // file name; a lone "/" is kept. An empty text leaves the stored folder alone, and the
        // result is what the file then holds.
        if (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
        egySorIras(findPath(XLSutvonalFajl()), s);
    }
    return XLSutvonalBeolvasas();
}

std::string XLStallozas(const std::string& utvonal) {
    return XLSutvonalMentes(MappaTallozas(utvonal));
}

bool KIVAceg() {
    if (CONFIGrek.adomod != 1) return false;
    // Only the years are compared, so one day within the year is enough. For 2024 a period ending
    // 2024.03.31 counts and one ending 2023.12.31 does not; an empty end is open.
    const std::string kezd = CONFIGrek.kivakezd.raw().substr(0, 4);
    const std::string vege = CONFIGrek.kivavege.raw();
    const bool uresVege = Levag(vege).empty() || vege == URES_DATUM;
    return kezd <= EvSzam && (uresVege || vege.substr(0, 4) >= EvSzam);
}

bool XLSexportRendben(int k, const XLSexportErtekek& p) {
    // The separator is refused along with numbers outside the table, so each entry that reaches
    // futtatas has a routine.
    if (k < 0 || k >= XLS_OSSZES_BEJEGYZES || k == XLS_ELVALASZTO) return false;
    if (!XLSrendbenEngedelyezett(p.EUtvonal, p.Efilenev)) return false;
    if (!letezoMappa(p.EUtvonal)) {
        ui().message("Nem létező útvonal. Az Excel fájl nem készíthető el!");
        return false;
    }
    const std::string cel = p.EUtvonal + "/" + p.Efilenev;
    const std::string meglevo = findPath(cel);
    if (fileExists(meglevo)) {
        if (!ui().ask(p.EUtvonal + "\\" + p.Efilenev + " fájl létezik. Felülírhatom?"))
            return false;
        // The old workbook goes before the table is built; if it cannot be removed, the export
        // stops here.
        if (std::remove(meglevo.c_str()) != 0) {
            ui().message("A fájl nem felülírható!");
            return false;
        }
    }
    const std::string excelexp = pathJoin({MunkaKonyvtar, CegKonyvtar, "excelexp.txt"});
    if (!excelexpUjra(findPath(excelexp))) {
        ui().message("Hiba történt a fájl megnyitásakor (" + excelexp +
                     "). Kérem, jelezze a Forgalmazónak!");
        return false;
    }
    if (k < XLS_ELVALASZTO) {
        // For these customers the standard entries end without a message.
        if (EgyediXLSugyfel()) return false;
        if (k == XLS_KIVA && !KIVAceg()) {
            ui().message("A kiválasztott cég nem KIVÁ-s!");
            return false;
        }
        return futtatas(k, p);
    }
    // The developer environment opens all the custom entries. Elsewhere the teachers' settlement
    // has its own customer list, and the remaining ones share another.
    const bool szabad =
        FejlesztoiKornyezet() || (k == XLS_TANARI ? TanariXLSugyfel() : UgyfelMunkafuzetUgyfel());
    if (!szabad) {
        ui().message(EGYEDI_NEM_ELERHETO);
        return false;
    }
    return futtatas(k, p);
}

}  // namespace lbx
