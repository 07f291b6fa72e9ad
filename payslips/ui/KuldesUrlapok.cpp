/*
 * Makes the payslip dialogs and the default mail text reachable by name through the registry of
 * form openers. The dialogs are created once at registration and shown again on each request.
 */
#include "payslips/ui/KuldesUrlapok.h"

#include "payslips/mail/BerlapMail.h"
#include "payslips/ui/BerLapokEgyediPDFform.h"
#include "payslips/ui/BerlapMailForm.h"
#include "payslips/ui/SMTPbeallForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {
namespace {

template <class Urlap>
void urlapRegisztralas(const char* nev, Urlap* u) {
    // The same dialog object serves every opening, so the forms reset themselves when shown. A
    // request without mutat gets an untouched answer and opens nothing.
    urlapNyitoRegisztralas(nev, [u](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = u->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void berlapKuldesUrlapokRegisztralasa(QWidget* szulo) {
    urlapRegisztralas("TBerlapMailForm", new TBerlapMailForm(szulo));
    urlapRegisztralas("TSMTPbeallForm", new TSMTPbeallForm(szulo));
    urlapRegisztralas("TBerLapokEgyediPDFform", new TBerLapokEgyediPDFform(szulo));
    urlapNyitoRegisztralas("BerlapEmailSzovegAlap", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        BerlapEmailSzovegAlap();
        v.megnyilt = true;
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
