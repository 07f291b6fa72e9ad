// The support mail: a help request with the year's ZIP package (the support
// copy, without the secrets), sent over
// SMTP (STARTTLS required, certificates checked) to the support service's
// mailbox, whose host, user and password are installation settings.
#pragma once

#include <string>

#include "maintenance/mail/SajatAdat.h"

namespace lbx {

// What the support form shows; its handlers work on it.
struct UgyfelMailAllapot {
    SajatAdat felado;        // EFeladoMail, EFeladoNev, EFeladoTel
    std::string ETargy;      // read-only
    std::string ESzoveg;     // the request, lines separated by "\n"
    std::string CBmentes;    // caption of the ticked, disabled package box
    std::string Einfo;       // state line; hidden when empty
    bool EinfoHiba = false;  // "Töltsön ki minden mezőt!" (white on red)
    bool KuldesEngedve = false;
};

// Activation: package caption, the sender's data, the subject from the main
// window's caption, an empty request; then the send button's state.
void UgyfelMailAktivalas(UgyfelMailAllapot& a);

// The five rules of the send button (on every change of the fields).
void KuldesGombBeallitas(UgyfelMailAllapot& a);

// The send button: one mail with the package; the result is shown.
void KuldesGombClick(UgyfelMailAllapot& a);

// Builds and sends the mail; the error text, empty after success (it is also
// shown, or after success the confirmation).
std::string EgyMailKuldese(const std::string& cim, const std::string& csomag,
                           const std::string& targy, const std::string& telefon,
                           const std::string& nev, const std::string& keres);

// The support mailbox's port.
inline constexpr int TAMOGATAS_SMTP_PORT = 587;
extern int tamogatasSmtpPort;  // tests point it at their server

}  // namespace lbx
