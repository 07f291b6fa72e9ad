// The package mail: the package handed to the desktop's mail program with
// its compose window (xdg-email), which the operator sends from there.
#pragma once

#include <string>

#include "maintenance/mail/SajatAdat.h"

namespace lbx {

// What the package mail form shows; `mit` (2: the ZIP backup, 4: the own
// pack) in, `ok` back.
struct MailKuldoAllapot {
    std::string Ecimzett;  // shown, not used: the mail program names the recipient by address
    std::string Eemailcim;
    std::string Etargy;
    SajatAdat sajat;  // ESajatMailCim, ESajatNev, EFeladoTel
    int mit = 2;
    bool ok = false;
};

void MailKuldoAktivalas(MailKuldoAllapot& a);
// The send button: the package to the mail program; ok when it accepted.
void MailKuldoKuldes(MailKuldoAllapot& a);
// The package `mit` names, in the company folder.
std::string MailCsomag(int mit);

// Hands the message to the mail program: xdg-email run without a shell, the
// arguments as given; its exit status, -1 when it cannot be started. A
// result other than 0 is shown. The sender is the mail program's own.
int MAPILevelKuldes(const std::string& targy, const std::string& szoveg,
                    const std::string& melleklet, const std::string& cimzettCim,
                    const std::string& cimzettNev, const std::string& feladoCim,
                    const std::string& feladoNev);

}  // namespace lbx
