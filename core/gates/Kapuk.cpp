/*
 * Answers yes-or-no gates from installation settings, small files in the program's folders and
 * questions put to the operator. Two day codes are derived from the same secret and date and are
 * kept apart by the label passed to dayCode. maiKod derives today's code again and compares it
 * with the typed text. The permission prompt tests one of the two codes, while the master-password
 * test tries the other before it looks at the stored password.
 */
#include "core/gates/Kapuk.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/text/SzamBeolvas.h"
#include "platform/Clock.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"
#include "platform/Ui.h"

namespace lbx {

int napiEngedelykod(int ev, int ho, int nap) {
    return dayCode(installSettings().get(setting::KodTitok), "engedelykod", ev, ho, nap);
}

int napiJelszoKod(int ev, int ho, int nap) {
    return dayCode(installSettings().get(setting::KodTitok), "jelszokod", ev, ho, nap);
}

namespace {
bool maiKod(const std::string& beirt, int (*kod)(int, int, int)) {
    // Without a secret there is no code that could be handed out.
    if (installSettings().get(setting::KodTitok).empty()) return false;
    long long v = 0;
    // Text that is not a whole number is refused here, so v is never compared at its initial 0.
    if (!EgeszSzam(SzamBeolvas(beirt), v)) return false;
    DateTime d = now();
    return v == kod(d.year, d.month, d.day);
}
}  // namespace

MesterTalalat mesterJelszoTalalat(const std::string& jelszo) {
    // The day's code is tried first and needs no stored master password to be accepted.
    if (maiKod(jelszo, &napiJelszoKod)) return MesterTalalat::ElfelejtettJelszo;
    // `--mesterjelszo` may have set it since the start: the file's value counts.
    installSettings().reload(setting::MesterJelszo);
    std::string tarolt = installSettings().get(setting::MesterJelszo);
    // verifyPassword is not called when no master password is stored or none was typed; both cases
    // end in Nincs.
    if (!tarolt.empty() && !jelszo.empty() && verifyPassword(jelszo, tarolt))
        return MesterTalalat::MesterJelszo;
    return MesterTalalat::Nincs;
}

bool FejlesztoiKornyezet() {
    return lbx::installSettings().getBool(lbx::setting::FejlesztoiKornyezet);
}

bool EngedelykodKeres() {
    if (FejlesztoiKornyezet()) return true;
    auto v = lbx::ui().secret("Jelszóval védett hozzáférés.", "Kérem adja meg az engedélykódot:");
    // No value means the prompt was left without an answer; the caller gets false as for a wrong
    // code, only the message differs.
    if (!v) {
        lbx::ui().message("Hozzáférés megtagadva");
        return false;
    }
    if (lbx::maiKod(*v, &lbx::napiEngedelykod)) return true;
    lbx::ui().message("Hibás kód");
    return false;
}

bool BiztosanKerdes() { return lbx::ui().ask("Biztosan ezt szeretné?"); }

bool MesterJelszoTeszt(const std::string& jelszo) {
    return lbx::mesterJelszoTalalat(jelszo) != lbx::MesterTalalat::Nincs;
}

bool ugyfelKodBeallitasban(const char* kulcs) {
    std::stringstream kodok(installSettings().get(kulcs));
    std::string k;
    // Empty pieces are skipped because atoi would turn them into code 0: "12,,15" is compared as
    // 12 and 15.
    while (std::getline(kodok, k, ','))
        if (!k.empty() && std::atoi(k.c_str()) == UgyfelKod) return true;
    return false;
}

bool EgyediXLSugyfel() { return lbx::ugyfelKodBeallitasban(lbx::setting::EgyediXLSugyfelKodok); }

bool AutomataFrissites() {
    return lbx::fileExists(lbx::findPath(lbx::pathJoin({MunkaKonyvtar, "automatafrissites.dta"})));
}

bool InternetHibaRendben() {
    std::string p = lbx::findPath(lbx::pathJoin({ProgramKonyvtar, "inthiba.dta"}));
    // A missing inthiba.dta counts as no trouble, whereas one that cannot be opened or holds no
    // record throws instead of giving an answer.
    if (!lbx::fileExists(p)) return true;
    lbx::RecordFile f(4);
    f.assign(p);
    lbx::IOEredmeny r = f.tryOpen();
    if (r != lbx::IOEredmeny::Rendben) throw lbx::IOError(r, p);
    if (f.count() < 1) throw lbx::IOError(lbx::IOEredmeny::OlvasasiHiba, p);
    std::int32_t db = 0;
    f.read(&db);
    f.close();
    // The first 4-byte record is the counter: 2 still passes, 3 no longer does.
    return db < 3;
}

std::string IdoSzoveg() {
    lbx::DateTime d = lbx::now();
    char s[16];
    std::snprintf(s, sizeof s, "%02d:%02d:%02d", d.hour, d.minute, d.second);
    return s;
}

}  // namespace lbx
