#include "payslips/mail/BerlapMailFuttatas.h"

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "payslips/frame/Berlap.h"
#include "payslips/mail/BerlapMail.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "payslips/mail/SmtpKuldo.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace berlap_mail_futtatas {

constexpr std::size_t ALLAPOT_HOSSZ = 118;

int futtatas(std::vector<BerlapListaSor>& sorok, const BerlapMailParameterek& p,
             const BerlapFrissites& frissit, bool egyben) {
    const MailBeallitas m = MailBeallitasOlvasas();
    if (!m.nyitott) {
        ui().message(SMTP_IDEGEN_KULDES);
        return 0;
    }
    const bool szolgaltato = levelSzolgaltatoHost(m.host);
    // The run's mails share one connection, closed at its end.
    const SmtpFutas kapcsolat;
    int db = 0;
    if (p.honap >= 1 && p.honap <= 12) {
        BerlapFuttatasAdatok a(p.honap);
        auto allapot = [&](int i, const char* szoveg) {
            sorok[i].szoveg = berlapSorAllapot(sorok[i].szoveg, ALLAPOT_HOSSZ, szoveg);
            if (frissit) frissit(i);
        };
        for (int i = 0; i < static_cast<int>(sorok.size()); ++i) {
            if (!sorok[i].jelolt) continue;
            allapot(i, ALLAPOT_ELOKESZITES);
            const BerlapSorKulcs k = berlapSorKulcs(sorok[i].szoveg);
            NyomtatasKezdes();
            a.jogviszonyBetoltes(k);
            bool nyomtatva = false;
            for (const BJtype* szf : a.szamfejtesek(JVMrek.ssz, JVMrek.jvssz, JVMrek.JVMssz)) {
                const BJtype& bj = *szf;
                if (!egyben && bj.hanyadik != k.hanyadik) continue;
                BJrek = bj;
                a.Elokeszites();
                if (BerszamfejtoLap(p.honap, p.nyelv + 1, false, p.TervUtalasNap)) nyomtatva = true;
                berlapTkmidUrites();
            }
            NyomtatasVege();
            if (!nyomtatva) continue;
            const std::string pdf = berlapMailPdfNev(DolgozoNeve(), k.ssz, p.honap);
            allapot(i, ALLAPOT_PDF);
            // An earlier payslip under the same name must never go out.
            const std::string pdfUt = pathJoin({PDFKonyvtar, pdf});
            std::remove(findPath(pdfUt).c_str());
            if (!PdfKeszitesJelentve(PDFKonyvtar, pdf) || !fileExists(findPath(pdfUt))) {
                allapot(i, ALLAPOT_SIKERTELEN);
                continue;
            }
            a.csaladBetoltes(DRrek.ssz);
            if (Levag(SZABrek.Emailcim.get()).empty()) {
                allapot(i, ALLAPOT_SIKERTELEN);
                continue;
            }
            if (frissit) frissit(i);
            if (CONFIGrek.pdfvarakozik > 0) berlapAlvas(CONFIGrek.pdfvarakozik);
            if (m.titkosit != 0 && m.titkosit != 1) {
                ui().message(MAIL_DLL_HIANYZIK);
                allapot(i, ALLAPOT_SIKERTELEN);
                continue;
            }
            allapot(i, ALLAPOT_KULDES);
            const bool zip = m.titkosit == 1;
            bool kesz = false, ok = false, bizonytalan = false;
            if (szolgaltato)
                EgyLapKuldeseGmail(pdf, zip, kesz, ok, &bizonytalan);
            else if (FejlesztoiKornyezet() && (!egyben || ui().ask("Új küldés?")))
                EgyLapKuldeseUJ(pdf, zip, kesz, ok, &bizonytalan);
            else
                EgyLapKuldese(pdf, zip, kesz, ok, &bizonytalan);
            if (ok) {
                allapot(i, ALLAPOT_OK);
                ++db;
            } else {
                allapot(i, bizonytalan ? ALLAPOT_BIZONYTALAN : ALLAPOT_SIKERTELEN);
            }
        }
    }
    ui().message(std::to_string(db) + MAIL_VEGE);
    return db;
}

}  // namespace berlap_mail_futtatas

std::string berlapMailPdfNev(const std::string& nev, int ssz, int honap) {
    return CsakBetuk(nev) + "(" + NullaTolt(std::to_string(ssz), 4) + ")" + EvSzam + "_" +
           EkezetTelenites(BERLAP_HONAPOK[honap >= 1 && honap <= 12 ? honap : 0]) + ".pdf";
}

int MailFeldolgozas(std::vector<BerlapListaSor>& sorok, const BerlapMailParameterek& p,
                    const BerlapFrissites& frissit) {
    return berlap_mail_futtatas::futtatas(sorok, p, frissit, true);
}

int MailFeldolgozasSzelektiven(std::vector<BerlapListaSor>& sorok, const BerlapMailParameterek& p,
                               const BerlapFrissites& frissit) {
    return berlap_mail_futtatas::futtatas(sorok, p, frissit, false);
}

}  // namespace lbx
