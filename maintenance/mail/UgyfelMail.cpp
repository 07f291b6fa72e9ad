/*
 * Sends a help request to the support service as one SMTP mail. Activation fills the form's state
 * and works out whether the send button is enabled, which has to be repeated whenever a field
 * changes. The send click passes the state's fields to the routine that collects the server
 * settings, builds the message, sends it and shows the outcome. The error text comes back into the
 * state line, where empty means success.
 */
#include "maintenance/mail/UgyfelMail.h"

#include <cctype>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/CsomagLista.h"
#include "payslips/mail/SmtpKuldo.h"
#include "platform/Alaphelyzet.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/net/Tanusitvany.h"
#include "shell/startup/Foablak.h"

namespace lbx {

int tamogatasSmtpPort = TAMOGATAS_SMTP_PORT;

namespace {

// The lambda puts the default port back, undoing any change made to the global.
const AlaphelyzetResz ugyfelMailAlaphelyzet(Reteg::maintenance, "tamogatas smtp port",
                                            [] { tamogatasSmtpPort = TAMOGATAS_SMTP_PORT; });

// Looks for a digit among at most `db` characters from the 0-based position `tol`. The length is
// checked first because substr throws for a start beyond the end.
bool vanSzamjegy(const std::string& s, std::size_t tol, std::size_t db) {
    if (tol >= s.size()) return false;
    for (char c : s.substr(tol, db))
        if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return false;
}

// Blank lines are kept, also at the end: "a\n" gives "a" and "", and an empty text gives one empty
// line.
std::vector<std::string> sorokra(const std::string& szoveg) {
    std::vector<std::string> v;
    std::size_t eleje = 0;
    while (eleje <= szoveg.size()) {
        std::size_t veg = szoveg.find('\n', eleje);
        std::string sor = szoveg.substr(eleje, veg == std::string::npos ? veg : veg - eleje);
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        v.push_back(sor);
        if (veg == std::string::npos) break;
        eleje = veg + 1;
    }
    return v;
}

}  // namespace

void UgyfelMailAktivalas(UgyfelMailAllapot& a) {
    a.Einfo.clear();
    a.EinfoHiba = false;
    a.CBmentes = EvSzam + ". év mentés csatolva";
    a.felado = {};
    SajatAdatBeolvasas(a.felado);
    a.ETargy = "Segítségkérés " + foablak().felirat;
    a.ESzoveg.clear();
    // Comes last because it judges the fields set above; the request is still empty, so the button
    // starts disabled.
    KuldesGombBeallitas(a);
}

void KuldesGombBeallitas(UgyfelMailAllapot& a) {
    const std::string cim = Levag(a.felado.cim);
    const std::string& tel = a.felado.telefon;
    // The telephone needs a digit at positions 1-2 and another at 4-9, counted from 0.
    // "(30)1234567" passes with "30" and "123456"; "(30)" fails, as nothing stands at position 4.
    a.KuldesEngedve = !cim.empty() && cim.find('@') != std::string::npos &&
                      cim.find('.') != std::string::npos && !Levag(a.felado.nev).empty() &&
                      vanSzamjegy(tel, 1, 2) && vanSzamjegy(tel, 4, 6) && !a.ESzoveg.empty();
    a.EinfoHiba = !a.KuldesEngedve;
    a.Einfo = a.KuldesEngedve ? "" : "Töltsön ki minden mezőt!";
}

void KuldesGombClick(UgyfelMailAllapot& a) {
    a.Einfo = "Küldés folyamatban...";
    a.EinfoHiba = false;
    // The progress text is replaced by the returned one, which is empty after success and so hides
    // the state line.
    a.Einfo = EgyMailKuldese(a.felado.cim, tamogatasiCsomagNev(), a.ETargy, a.felado.telefon,
                             a.felado.nev, a.ESzoveg);
}

std::string EgyMailKuldese(const std::string& cim, const std::string& csomag,
                           const std::string& targy, const std::string& telefon,
                           const std::string& nev, const std::string& keres) {
    const InstallSettings& t = installSettings();
    SmtpBeallitas b;
    b.host = t.get(setting::TamogatasSmtpHost);
    b.port = tamogatasSmtpPort;
    b.felhasznalo = t.get(setting::TamogatasSmtpFelhasznalo);
    b.jelszo = t.get(setting::TamogatasSmtpJelszo);
    b.kapcsolat = SmtpKapcsolat::StartTls;
    b.caFajl = TovabbiCAfajl();
    SmtpUzenet u;
    u.feladoCim = Levag(cim);
    u.feladoNev = Levag(nev);
    u.cimzettCim = t.get(setting::TamogatasCim);
    u.cimzettNev = t.get(setting::TamogatasNev);
    u.targy = targy;
    // Two lines naming the client and the telephone, then a blank one, stand before the operator's
    // own text.
    u.sorok = {
        "Reg. felhasználó: (" + t.get(setting::UgyfelKod) + ") " + t.get(setting::KonyveloCegNev),
        "Telefonszám     : " + telefon, ""};
    for (const std::string& s : sorokra(keres)) u.sorok.push_back(s);
    u.mellekletek = {findPath(csomag)};
    const SmtpEredmeny e = SmtpKuldes(b, u);
    // An empty error text is the sign of success, here and for the caller.
    const std::string hiba = smtpHibaSzoveg(e);
    ui().message(hiba.empty() ? "A mail küldése megtörtént. Amennyiben nem kap rá olvasási "
                                "visszaigazolást a következő munkanapon 10 óráig, érdeklődjön az "
                                "Ügyfélszolgálaton!"
                              : hiba);
    return hiba;
}

}  // namespace lbx
