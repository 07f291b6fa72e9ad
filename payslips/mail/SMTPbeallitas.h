// The company's mail settings (EMC2.DTA of the company folder, one SMTPtype
// record): loading into the texts of the settings form, checking and saving
// them, and the plain values the payslip mail works with.
//
// Four texts lie scrambled, the password sealed (core/files/SMTPjelszo.h);
// a record of an older form is rewritten in this one when it is first read.
// A record sealed under another installation's LevelTitok opens under no key
// here: the form shows its texts empty and says why, a save replaces it only
// when the operator confirms, and no mail goes out with it.
// Loading turns every stored byte back; saving trims the texts, takes the
// accents off the sender's name, cuts each to 50 bytes and scrambles or
// seals it. A port that is no whole number from 1 to 65535 is refused with a
// message and nothing is written.
#pragma once

#include <string>

namespace lbx {

// The controls of the settings form.
struct SMTPbeallMezok {
    std::string ESMTPhostNev;
    std::string ESMTPhostport;
    std::string ESMTPuserNev;
    std::string ESMTPpwd;
    std::string EMailKuldoNev;
    std::string EMailKuldoCim;
    int CBtitkosit = 0;     // -1: nothing chosen
    int CBkapcsolat = 0;    // 0 STARTTLS, 1 SSL/TLS
    int CBhitelesites = 0;  // 0 normal password
};

// Opens EMC2.DTA (creating it from EMC.DTA or the default record), reads
// record 0 into SMTPrek and gives it as the form shows it; settings no key
// of this installation opens give empty texts and SMTP_IDEGEN_BETOLTES.
SMTPbeallMezok SMTPbeallBetoltes();
// The values into SMTPrek and record 0 of EMC2.DTA. False (the operator told
// why, nothing written) when the port is refused, and when the stored
// settings open under no key of this installation and the operator does not
// confirm that they are to be replaced.
bool SMTPbeallMentes(const SMTPbeallMezok& m);
// The port text the connection choice proposes: "587" or "465".
std::string SMTPkapcsolatPort(int kapcsolat);

inline constexpr const char* SMTP_KILEPES_KERDES =
    "Egészen biztosan kilép a módosítások tárolása nélkül?";

// Settings stored under another installation's LevelTitok: at loading, the
// question of the save, a save that finds them stored meanwhile, the mail run.
inline constexpr const char* SMTP_IDEGEN_BETOLTES =
    "A cég e-mail küldési beállításait egy másik telepítés tárolta, ez a munkaállomás nem tudja "
    "kiolvasni őket: a TELEPITES.TXT LevelTitok sora itt más, mint ott. A mezők üresek; a tárolt "
    "beállítások csak akkor cserélődnek, ha a rögzítéskor megerősíti.";
inline constexpr const char* SMTP_IDEGEN_FELULIRAS =
    "A tárolt e-mail küldési beállításokat egy másik telepítés tárolta. Felülírja őket az itt "
    "megadottakkal? Azután a másik telepítés nem tudja kiolvasni őket.";
inline constexpr const char* SMTP_IDEGEN_KOZBEN =
    "Az e-mail küldési beállításokat közben egy másik telepítés tárolta, ezért nem rögzítettem "
    "őket. Nyissa meg újra a beállításokat!";
inline constexpr const char* SMTP_IDEGEN_KULDES =
    "A cég e-mail küldési beállításait egy másik telepítés tárolta, ez a munkaállomás nem tudja "
    "kiolvasni őket: a TELEPITES.TXT LevelTitok sora itt más, mint ott. Levél nem megy el "
    "ezekkel a beállításokkal.";

// The list entries of the settings form.
inline constexpr const char* TITKOSITAS_NELKUL = "Küldés titkosítás nélkül";
inline constexpr const char* TITKOSITAS_ZIP =
    "ZIP AES256  titkosítás \"Anyja neve\" első 4 kar. + \"Szül.dátum\" hónap+nap 2 karakteren "
    "Pl. \"KISS0415\"";

// The stored settings in plain text, read afresh from EMC2.DTA. `nyitott`
// is false (every text empty) when no key of this installation opens them:
// nothing may be sent with them.
struct MailBeallitas {
    bool nyitott = true;
    std::string host;
    int port = 587;
    std::string felhasznalo;
    std::string jelszo;
    std::string kuldoNev;
    std::string kuldoCim;
    int titkosit = 0;
    int kapcsolat = 0;
    int hitelesites = 0;
};
MailBeallitas MailBeallitasOlvasas();

}  // namespace lbx
