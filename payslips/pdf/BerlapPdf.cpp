#include "payslips/pdf/BerlapPdf.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "payslips/frame/Berlap.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace berlap_pdf {

std::string utvonalFajl() { return pathJoin({ProgramKonyvtar, CegKonyvtar, PDF_UTVONAL_FAJL}); }

// One PDF of the print job just ended; the earlier file of the name goes first.
bool pdfKeszites(const std::string& mappa, const std::string& nev) {
    const std::string ut = pathJoin({mappa, nev});
    std::remove(findPath(ut).c_str());
    return PdfKeszitesJelentve(mappa, nev) && fileExists(findPath(ut));
}

int futtatas(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
             const BerlapPdfParameterek& p, const BerlapFrissites& frissit, bool egyben) {
    int db = 0;
    if (p.honap >= 1 && p.honap <= 12) {
        BerlapFuttatasAdatok a(p.honap);
        const std::size_t hossz = egyben ? 95 : 94;
        auto allapot = [&](int i, const char* szoveg) {
            sorok[i].szoveg = berlapSorAllapot(sorok[i].szoveg, hossz, szoveg);
            if (frissit) frissit(i);
        };
        auto szunet = [] { berlapAlvas(CONFIGrek.pdfvarakozik > 0 ? CONFIGrek.pdfvarakozik : 1); };
        for (int i = 0; i < static_cast<int>(sorok.size()); ++i) {
            if (!sorok[i].jelolt) continue;
            allapot(i, ALLAPOT_ELOKESZITES);
            const BerlapSorKulcs k = berlapSorKulcs(sorok[i].szoveg);
            if (egyben) NyomtatasKezdes();
            a.jogviszonyBetoltes(k);
            bool nyomtatva = false;
            for (const BJtype& bj : a.berj) {
                if (bj.ssz != JVMrek.ssz || bj.jvssz != JVMrek.jvssz || bj.JVMssz != JVMrek.JVMssz)
                    continue;
                if (!egyben && bj.hanyadik != k.hanyadik) continue;
                BJrek = bj;
                if (!egyben) NyomtatasKezdes();
                const bool dolgozo = a.Elokeszites();
                bool ez = dolgozo && BerszamfejtoLap(p.honap, p.nyelv + 1, false, p.TervUtalasNap);
                berlapTkmidUrites();
                nyomtatva = nyomtatva || ez;
                if (egyben) continue;
                NyomtatasVege();
                if (!ez) continue;
                allapot(i, ALLAPOT_PDF);
                const bool kesz = pdfKeszites(
                    mappa, berlapPdfNev(DolgozoNeve(), k.ssz, k.jvssz, p.honap, bj.hanyadik));
                szunet();
                if (kesz)
                    ++db;
                else
                    allapot(i, ALLAPOT_SIKERTELEN);
            }
            if (!egyben) continue;
            NyomtatasVege();
            if (!nyomtatva) continue;
            allapot(i, ALLAPOT_PDF);
            const bool kesz =
                pdfKeszites(mappa, berlapPdfNev(DolgozoNeve(), k.ssz, k.jvssz, p.honap, {}));
            szunet();
            if (kesz)
                ++db;
            else
                allapot(i, ALLAPOT_SIKERTELEN);
        }
    }
    ui().message(std::to_string(db) + PDF_VEGE);
    return db;
}

}  // namespace berlap_pdf

std::string UtvonalBeolvasas() {
    std::string ut = pathJoin({adatEvKonyvtar(EvSzam), "PDF"});
    std::ifstream f(findPath(berlap_pdf::utvonalFajl()), std::ios::binary);
    std::string sor;
    if (f && std::getline(f, sor)) {
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        ut = toUtf8(sor);
    }
    return ut;
}

std::string EUtvonalExit(const std::string& utvonal) {
    std::string ut = Levag(utvonal);
    if (!ut.empty() && (ut.back() == '\\' || ut.back() == '/')) ut.pop_back();
    const std::string cel = berlap_pdf::utvonalFajl();
    std::error_code hiba;
    std::filesystem::create_directories(folderOf(cel), hiba);
    std::FILE* f = std::fopen(cel.c_str(), "wb");
    if (!f) throw IOError(ioResultFromErrno(errno), cel);
    const std::string sor = fromUtf8(ut) + "\r\n";
    const bool irva = std::fwrite(sor.data(), 1, sor.size(), f) == sor.size();
    if (std::fclose(f) != 0 || !irva) throw IOError(IOEredmeny::IrasiHiba, cel);
    return ut;
}

std::string berlapPdfNev(const std::string& nev, int ssz, int jvssz, int honap,
                         std::optional<int> hanyadik) {
    std::string n = CsakBetuk(nev) + "(" + NullaTolt(std::to_string(ssz), 4) + "-" +
                    NullaTolt(std::to_string(jvssz), 4) + ")" + EvSzam + "_" +
                    EkezetTelenites(BERLAP_HONAPOK[honap >= 1 && honap <= 12 ? honap : 0]);
    if (hanyadik) n += "-" + std::to_string(*hanyadik);
    return n + ".pdf";
}

int PDFfeldolgozas(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
                   const BerlapPdfParameterek& p, const BerlapFrissites& frissit) {
    return berlap_pdf::futtatas(mappa, sorok, p, frissit, true);
}

int PDFFeldolgozasSzelektiven(const std::string& mappa, std::vector<BerlapListaSor>& sorok,
                              const BerlapPdfParameterek& p, const BerlapFrissites& frissit) {
    return berlap_pdf::futtatas(mappa, sorok, p, frissit, false);
}

}  // namespace lbx
