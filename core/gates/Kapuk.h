// Program-wide switches and questions: the developer environment, the day's
// permission code, the plain confirmation, the master-password test, the
// automatic-update switches and the time-of-day text.
//
// The developer environment is the installation setting FejlesztoiKornyezet
// (off by default, kept in the owner-only TELEPITES.TXT); there the permission
// code is not asked. The day's codes are derived from the date and the
// installation's secret KodTitok, so they cannot be worked out from the date.
// The master password is read from the settings file at each test, so one set
// with `--mesterjelszo` while the program runs counts at once.
#pragma once

#include <string>

namespace lbx {

bool FejlesztoiKornyezet();
bool EngedelykodKeres();
bool BiztosanKerdes();
bool MesterJelszoTeszt(const std::string& jelszo);
bool EgyediXLSugyfel();
bool AutomataFrissites();
bool InternetHibaRendben();
std::string IdoSzoveg();

// The codes of the given day (the operator's service line hands them out).
int napiEngedelykod(int ev, int ho, int nap);
int napiJelszoKod(int ev, int ho, int nap);
// Which identity MesterJelszoTeszt matched.
enum class MesterTalalat { Nincs, ElfelejtettJelszo, MesterJelszo };
MesterTalalat mesterJelszoTalalat(const std::string& jelszo);
// True when the installation's customer code UgyfelKod is one of the codes of
// the comma list kept in the installation setting `kulcs`.
bool ugyfelKodBeallitasban(const char* kulcs);

}  // namespace lbx
