// The bank export's settings files and the day's batch counter (see BankBeallitasok.h).
#include "transfers/bank/BankBeallitasok.h"

#include <cstring>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "transfers/bank/BankRekordok.h"

namespace lbx {

namespace {

// Cuts at the first CR or LF, so both line end styles work. The cut is made on the raw bytes
// before the conversion to UTF-8; text without a line end is taken whole and empty input gives an
// empty string.
std::string elsoSorBajtokbol(const std::vector<char>& b) {
    std::string s(b.begin(), b.end());
    const std::size_t v = s.find_first_of("\r\n");
    if (v != std::string::npos) s.resize(v);
    return toUtf8(s);
}

// A one-line text file opened by the protocol; when missing it is created
// holding `alap` (nothing when alap is null).
std::vector<char> szovegNyitasOlvasas(const std::string& utvonal, const char* alap) {
    RecordFile f(1);
    f.assign(utvonal);
    IOEredmeny r{};
    nyitasProtokoll(f, r, [&](RecordFile& uj) {
        if (!alap) return;
        // The default gets the same code page and CR LF as sorIras writes, so a freshly created
        // file and a saved one read alike.
        const std::string sor = fromUtf8(alap) + "\r\n";
        uj.appendAll(sor.data(), sor.size());
    });
    std::vector<char> b = f.readAllBytes();
    f.close();
    return b;
}

void sorIras(const std::string& utvonal, const std::string& sor) {
    bankFajlIras(utvonal, fromUtf8(sor) + "\r\n");
}

UTALASDTtype alapRekord() {
    UTALASDTtype r;
    // The record goes to disk as raw bytes, so the reserved bytes must be zeroed before the fields
    // are set.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.bank = BANK_ALAP_INDEX;
    r.utvonal.set(BANK_ALAP_UTVONAL);
    return r;
}

}  // namespace

std::string utalasdtUtvonal() { return szintUtvonal(Szint::C, "utalasdt.dta"); }
std::string utalBszUtvonal() { return szintUtvonal(Szint::C, "utal_bsz.dta"); }
std::string tazonUtvonal() { return szintUtvonal(Szint::C, "bank_exp_tazon.txt"); }
std::string mahanyadikUtvonal() { return szintUtvonal(Szint::Y, "mahanyadikbank.txt"); }

std::string elsoSor(const std::string& utvonal) {
    RecordFile f(1);
    f.assign(findPath(utvonal));
    // The open protocol would create a missing file; leaving here first keeps a plain read from
    // doing so.
    if (!fileExists(f.path())) return {};
    IOEredmeny r{};
    nyitasProtokoll(f, r);
    const std::vector<char> b = f.readAllBytes();
    f.close();
    return elsoSorBajtokbol(b);
}

BankAlap AlapBetoltes() {
    BankAlap a;
    a.szamla = elsoSorBajtokbol(szovegNyitasOlvasas(utalBszUtvonal(), BANK_URES_SZAMLA));
    UTALASDTtype rek = alapRekord();
    RecordFile f(sizeof(UTALASDTtype));
    f.assign(utalasdtUtvonal());
    nyitasAlapRekorddal(
        f, IOHiba, [] {}, &rek);
    const std::vector<UTALASDTtype> recs = f.readAll<UTALASDTtype>();
    f.close();
    // Only the first record counts. With no record, the bank and the folder keep the initial
    // values of BankAlap.
    if (!recs.empty()) {
        a.bank = recs[0].bank;
        a.utvonal = recs[0].utvonal.get();
    }
    return a;
}

void AlapMentes(int bank, const std::string& utvonal) {
    UTALASDTtype rek = alapRekord();
    rek.bank = bank;
    rek.utvonal.set(Levag(utvonal));
    RecordFile f(sizeof(UTALASDTtype));
    f.assign(utalasdtUtvonal());
    f.replaceAll(&rek, 1);
    f.close();
}

void SzamlaMentes(const std::string& szamla) { sorIras(utalBszUtvonal(), szamla); }

std::string TazonBetoltes() { return elsoSor(tazonUtvonal()); }

void TazonMentes(const std::string& tazon) { sorIras(tazonUtvonal(), tazon); }

namespace {

// Example: with "2024.03.15 007" stored, the date 2024.03.15 gives 7 + 1 = 8 and any other date
// gives 1. A number that can't be parsed counts as 0 and gives 1 too.
int kovetkezo(const std::vector<char>& b, const std::string& maiDatum) {
    const std::string s(b.begin(), b.end());
    if (s.size() < 10 || s.compare(0, 10, maiDatum) != 0) return 1;
    long long n = 0;
    // The length test comes first because substr(11, 3) throws on text that holds only the 10
    // characters of the date.
    if (!EgeszSzam(SzamBeolvas(s.size() > 11 ? s.substr(11, 3) : std::string()), n)) n = 0;
    return static_cast<int>(n) + 1;
}

}  // namespace

int NapiSorszamLeptetes(const std::string& maiDatum) {
    RecordFile f(1);
    f.assign(mahanyadikUtvonal());
    IOEredmeny r{};
    nyitasProtokoll(f, r);
    // Taken before the read and held until the function returns. Locking only around the write
    // would let two callers read the same serial.
    RecordFile::Lock zar(f);
    const int sorszam = kovetkezo(f.readAllBytes(), maiDatum);
    std::string n = std::to_string(sorszam);
    if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
    const std::string sor = maiDatum + " " + n + "\r\n";
    f.replaceAll(sor.data(), sor.size());
    return sorszam;
}

int NapiSorszamKovetkezo(const std::string& maiDatum) {
    // Takes no lock and stores no step, so this is a forecast: another batch may take the number
    // before NapiSorszamLeptetes is called. The null default means that a missing counter file is
    // created empty, which gives 1.
    return kovetkezo(szovegNyitasOlvasas(mahanyadikUtvonal(), nullptr), maiDatum);
}

}  // namespace lbx
