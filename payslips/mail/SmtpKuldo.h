// Sending one mail over SMTP with libcurl: a UTF-8 text body and file
// attachments (multipart/mixed), names and subject encoded as RFC 2047 words.
//
// The connection is always secured: STARTTLS (plain connect, then TLS, with
// the login only inside TLS; a server that does not offer STARTTLS ends the
// attempt) or implicit TLS from the first byte (smtps://). TLS 1.2 or later;
// the server's certificate is verified against the system's trusted roots
// (plus an optional extra CA file) and the host name. Connect and transfer
// times are bounded.
//
// Outside values never shape the transfer: the host must be a plain host
// name, the addresses one mailbox each (no CR/LF, no second address); a bad
// one fails before anything is connected. The password goes to the library
// only as the login's password: never into a URL, a trace or a failure text.
//
// A mail sent outside a run has a connection of its own. Inside a run
// (`SmtpFutas`, the payslips of a month) the mails go over one connection kept
// open between them, with the trusted certificates read and parsed once; each
// mail is set up afresh, so the library reuses the connection only for the
// same server, port, login and TLS settings. A mail that finds the kept
// connection closed by the server (no answer, or 421) before its content went
// out is sent once more over a new connection, checked and logged in as the
// first, and only once; a mail the server refuses stays refused, and the next
// mail goes on. A mail whose content went out without the server's answer to
// it is never sent again: it may have arrived. A connection left in a state
// not known (no answer in time, a close, any failure without the server's
// refusal) is closed at once, without waiting for its goodbye, so the next
// mail starts on a new one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lbx {

// The wait for each answer of the server, seconds. Tests lower it; the reset
// puts the default back.
inline constexpr long SMTP_VALASZ_MP = 120;
extern long smtpValaszMp;

enum class SmtpKapcsolat { StartTls, ImplicitTls };

struct SmtpBeallitas {
    std::string host;
    int port = 587;
    std::string felhasznalo;
    std::string jelszo;
    SmtpKapcsolat kapcsolat = SmtpKapcsolat::StartTls;
    std::string caFajl;       // certificates trusted besides the system's; empty: none
    long kapcsolodasMp = 20;  // connect timeout, seconds
    long atvitelMp = 180;     // the whole session, seconds
};

struct SmtpUzenet {
    std::string feladoCim;
    std::string feladoNev;
    std::string cimzettCim;
    std::string cimzettNev;
    std::string targy;
    std::vector<std::string> sorok;        // body lines (UTF-8)
    std::vector<std::string> mellekletek;  // full paths of the attached files
};

enum class SmtpEredmenyFajta {
    Elkuldve,
    Csatlakozas,  // no connection, TLS or certificate failure, refused login
    Kuldes,       // the server refused the sender, the recipient or the mail
    Bizonytalan,  // the content went out and no answer to it came: it may have arrived
};

struct SmtpEredmeny {
    SmtpEredmenyFajta fajta = SmtpEredmenyFajta::Kuldes;
    std::string szoveg;  // the failure and, when there is one, the server's answer
    bool ok() const { return fajta == SmtpEredmenyFajta::Elkuldve; }
};

SmtpEredmeny SmtpKuldes(const SmtpBeallitas& b, const SmtpUzenet& u);

inline constexpr const char* SMTP_CSATLAKOZASI_HIBA = "Csatlakozási hiba: ";
inline constexpr const char* SMTP_KULDESI_HIBA = "Küldési hiba: ";
inline constexpr const char* SMTP_BIZONYTALAN =
    "Bizonytalan küldés: a levél elment, de a szerver nem igazolta az átvételét, így lehet, hogy "
    "megérkezett, és lehet, hogy nem. Újraküldés előtt kérdezze meg a címzettet! ";
// The operator's text of a failed mail: SMTP_CSATLAKOZASI_HIBA or
// SMTP_KULDESI_HIBA followed by the failure, or SMTP_BIZONYTALAN followed by
// the failure in brackets.
std::string smtpHibaSzoveg(const SmtpEredmeny& e);

// While one lives, SmtpKuldes keeps its connection and certificates for the
// next mail; the last one's end (and the program's reset) closes them.
class SmtpFutas {
  public:
    SmtpFutas();
    ~SmtpFutas();
    SmtpFutas(const SmtpFutas&) = delete;
    SmtpFutas& operator=(const SmtpFutas&) = delete;
};

// One mailbox address: local part "@" domain, printable ASCII without blanks,
// quotes, brackets, commas or semicolons; the domain letters, digits, "-"
// and "." only.
bool smtpCimRendben(std::string_view cim);
// A host name: letters, digits, "-" and ".", not empty.
bool smtpHostRendben(std::string_view host);
// A header text as RFC 2047 encoded words ("=?UTF-8?B?...?="), each at most
// 75 characters, split between characters, joined by a blank on one line.
// Printable ASCII without "=?" stays as it is unless `mindig` is set.
std::string mimeSzoKodolas(std::string_view utf8, bool mindig = false);

}  // namespace lbx
