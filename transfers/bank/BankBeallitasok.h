// The bank export's settings files in the company folder: utalasdt.dta (the
// bank format and the output folder, one 72-byte record), utal_bsz.dta (the
// debit account) and bank_exp_tazon.txt (the GIRO site identifier); and the
// day's batch counter mahanyadikbank.txt of the company year ("yyyy.mm.dd
// nnn"). Text files are code page 1250 lines ended by CR LF.
//
// Every open follows the open-or-create protocol (bounded attempts, then an
// I/O error for the application-wide handler); every write goes beside the
// file and is renamed into place; the counter is read, stepped and written
// under the file's lock.
#pragma once

#include <string>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)
struct UTALASDTtype {
    Integer bank;         // 0: the bank format's index
    Szoveg<64> utvonal;   // 4: the output folder
    Byte fenntartott[3];  // 69
};
#pragma pack(pop)
static_assert(sizeof(UTALASDTtype) == 72);
static_assert(LBX_OFFSET(UTALASDTtype, utvonal) == 4);

inline constexpr int BANK_ALAP_INDEX = 1;
inline constexpr const char* BANK_ALAP_UTVONAL = "C:\\IMPORT\\";
inline constexpr const char* BANK_URES_SZAMLA = "00000000-00000000-00000000";

std::string utalasdtUtvonal();    // <company folder>\utalasdt.dta
std::string utalBszUtvonal();     // <company folder>\utal_bsz.dta
std::string tazonUtvonal();       // <company folder>\bank_exp_tazon.txt
std::string mahanyadikUtvonal();  // <company year>\mahanyadikbank.txt

struct BankAlap {
    int bank = BANK_ALAP_INDEX;
    std::string utvonal = BANK_ALAP_UTVONAL;
    std::string szamla = BANK_URES_SZAMLA;
};

// AlapBetoltes: utal_bsz.dta's first line and utalasdt.dta's record, each
// file created with its default when missing.
BankAlap AlapBetoltes();
// AlapMentes: utalasdt.dta rewritten with the index and the folder (blanks
// removed at both ends, at most 64 characters).
void AlapMentes(int bank, const std::string& utvonal);
// EszlaszamExit: utal_bsz.dta rewritten with the account.
void SzamlaMentes(const std::string& szamla);
// TazonBetoltes: the first line of bank_exp_tazon.txt; empty without the file.
std::string TazonBetoltes();
void TazonMentes(const std::string& tazon);

// The first line of a text file (code page 1250 read as UTF-8), without the
// line end; empty for a missing or empty file.
std::string elsoSor(const std::string& utvonal);

// The day's batch serial: 1, or the serial stored for `maiDatum` plus 1,
// read, stepped and stored ("yyyy.mm.dd nnn") under the counter's lock. The
// batch writer takes it once the batch has passed its checks and before it
// writes anything, so a refused batch uses no number, a batch killed on the
// way leaves a gap and two batches never share one.
int NapiSorszamLeptetes(const std::string& maiDatum);
// The serial a batch on `maiDatum` would get now (the counter only read).
int NapiSorszamKovetkezo(const std::string& maiDatum);

}  // namespace lbx
