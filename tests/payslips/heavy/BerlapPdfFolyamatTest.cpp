// The payslip PDF run with real processes on one folder: two workstations
// drawing PDFs of the same names at once end with every PDF whole under its
// name and no PDF told as not made; a run killed mid-way leaves each name
// with its earlier PDF or its whole new one, and the next run into the
// folder, for other employees, removes what the killed one left beside the
// names.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/print/PdfIrasSor.h"
#include "core/text/Szovegek.h"
#include "payslips/pdf/BerlapPdf.h"
#include "platform/Paths.h"
#include "tests/payslips/BerlapKuldesTeszt.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDolgozok = 24;

// A small PDF that a reader opens (one page; the print file as a stream),
// with its cross-reference table.
std::string kisPdf(const std::string& tartalom) {
    std::string s = "%PDF-1.4\n";
    std::vector<std::size_t> hely;
    auto objektum = [&](const std::string& t) {
        hely.push_back(s.size());
        s += std::to_string(hely.size()) + " 0 obj\n" + t + "\nendobj\n";
    };
    objektum("<< /Type /Catalog /Pages 2 0 R >>");
    objektum("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    objektum("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>");
    objektum("<< /Length " + std::to_string(tartalom.size()) + " >>\nstream\n" + tartalom +
             "\nendstream");
    const std::size_t xref = s.size();
    s += "xref\n0 5\n0000000000 65535 f \n";
    for (std::size_t h : hely) {
        char sor[32];
        std::snprintf(sor, sizeof sor, "%010zu 00000 n \n", h);
        s += sor;
    }
    s += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return s;
}

int irasok = 0;
void irasSzamlalo(const std::string&) { ++irasok; }

int darabja(const std::string& s, const std::string& mit) {
    int n = 0;
    for (std::size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
    return n;
}

class BerlapPdfFolyamat : public BerlapKuldesTeszt {
  protected:
    void SetUp() override {
        BerlapKuldesTeszt::SetUp();
        mappa = dir->path() + "/kimenet";
        makeFolders(mappa);
        for (int i = 0; i < kDolgozok; ++i)
            felvesz({10 + i, "Dolgozó", "Ember" + std::to_string(i), ""});
        iras();
    }
    // The PDF writer's stand-in: the print file of the job, marked with
    // `jel`, as a small PDF written in a few pieces a moment apart (as the
    // writer writes its pages), straight into the file it is given.
    void rajzolo(const std::string& jel) {
        setPdfMunkaKeszito([jel]() -> PdfMunka {
            const std::string pdf = kisPdf(jel + "\n" + readFile(NyomtatFile.path()));
            return [pdf](const std::string& ut) {
                std::FILE* f = std::fopen(ut.c_str(), "wb");
                if (!f) return false;
                const std::size_t darab = pdf.size() / 4 + 1;
                bool jo = true;
                for (std::size_t p = 0; p < pdf.size(); p += darab) {
                    jo = std::fwrite(pdf.data() + p, 1, std::min(darab, pdf.size() - p), f) > 0 &&
                         jo;
                    std::fflush(f);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return std::fclose(f) == 0 && jo;
            };
        });
    }
    // The grouped run over the lines ticked (all when `csak` < 0, else that
    // line only); the count it made.
    int futtat(const std::string& cel, int csak = -1) {
        auto sorok = berlapListaBetoltes(3, true, false);
        for (int i = 0; i < static_cast<int>(sorok.size()); ++i)
            sorok[i].jelolt = csak < 0 || i == csak;
        BerlapPdfParameterek p;
        p.honap = 3;
        p.TervUtalasNap = URES_DATUM;
        return PDFfeldolgozas(cel, sorok, p);
    }
    // The run's PDFs by name, as one run alone makes them with `jel`.
    std::map<std::string, std::string> egyedul(const std::string& jel) {
        const std::string m = dir->path() + "/egyedul-" + jel;
        makeFolders(m);
        rajzolo(jel);
        ui->expectMessage(std::to_string(kDolgozok) + PDF_VEGE);
        EXPECT_EQ(futtat(m), kDolgozok);
        std::map<std::string, std::string> pdfek;
        for (const auto& e : fs::directory_iterator(m))
            pdfek[e.path().filename().string()] = readFile(e.path().string());
        EXPECT_EQ(pdfek.size(), static_cast<std::size_t>(kDolgozok));
        return pdfek;
    }
    std::vector<std::string> nevek() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(mappa))
            n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    // A PDF a reader opens.
    static bool olvashato(const std::string& ut) {
        const std::string info = parancsKimenete("pdfinfo '" + ut + "' 2>&1");
        const std::size_t p = info.find("\nPages:");
        return p != std::string::npos &&
               Levag(info.substr(p + 7, info.find('\n', p + 1) - p - 7)) == "1";
    }
    std::string mappa;
};

// Two runs of the same employees (two workstations, each with its own program
// folder) into one folder at once: each name holds the whole PDF of one of
// them (one end, a reader opens it), nothing beside the names, and neither
// run tells a PDF as not made.
TEST_F(BerlapPdfFolyamat, TwoRunsIntoOneFolderLeaveEveryPdfWhole) {
    const std::map<std::string, std::string> elso = egyedul("elso"), masodik = egyedul("masodik");
    for (int kor = 0; kor < 3; ++kor) {
        SCOPED_TRACE(kor);
        for (const std::string& n : nevek()) fs::remove(pathJoin({mappa, n}));
        const bool jo = parhuzamosan(2, [&](int i) {
            const std::string sajat =
                dir->path() + "/prog" + std::to_string(kor) + "-" + std::to_string(i);
            fs::copy(ProgramKonyvtar, sajat, fs::copy_options::recursive);
            ProgramKonyvtar = sajat;
            szabvanyosFajlnevek();
            rajzolo(i == 0 ? "elso" : "masodik");
            ui->expectMessage(std::to_string(kDolgozok) + PDF_VEGE);
            const int db = futtat(mappa);
            if (db != kDolgozok || !ui->done())
                throw std::runtime_error(std::to_string(db) + " PDFs; " + ui->report());
        });
        EXPECT_TRUE(jo);
        std::vector<std::string> vart;
        for (const auto& [n, b] : elso) vart.push_back(n);
        ASSERT_EQ(nevek(), vart);
        for (const std::string& n : vart) {
            const std::string b = readFile(pathJoin({mappa, n}));
            EXPECT_EQ(darabja(b, "%%EOF"), 1) << n;
            EXPECT_TRUE(b == elso.at(n) || b == masodik.at(n)) << n;
        }
        EXPECT_TRUE(olvashato(pathJoin({mappa, vart.front()})));
        EXPECT_TRUE(olvashato(pathJoin({mappa, vart.back()})));
    }
}

// A run killed at points through it: every name keeps its earlier PDF or
// holds its whole new one (never neither), and a later run for one other
// employee leaves nothing beside the names.
TEST_F(BerlapPdfFolyamat, AKilledRunLeavesTheOldOrTheNewPdfAndTheNextRunSweeps) {
    // The kill points spread over the record writes of a whole run.
    irasok = 0;
    irasElott = irasSzamlalo;
    const std::map<std::string, std::string> uj = egyedul("uj");
    irasElott = nullptr;
    const int run = irasok;
    ASSERT_GE(run, 8);
    auto regiek = [&] {
        for (const auto& [n, b] : uj) writeFile(pathJoin({mappa, n}), "older " + n);
    };
    int megolve = 0, hagyott = 0;
    for (int k = 1; k <= 8; ++k) {
        const int hanyadik = run * k / 9;
        SCOPED_TRACE(hanyadik);
        regiek();
        const OlesVege v = irasElottMegolve(hanyadik, [&] {
            rajzolo("uj");
            ui->expectMessage(std::to_string(kDolgozok) + PDF_VEGE);
            futtat(mappa);
        });
        ASSERT_NE(v, OlesVege::Hibas);
        megolve += v == OlesVege::Megolve;
        int ujak = 0;
        for (const auto& [n, b] : uj) {
            const std::string ut = pathJoin({mappa, n});
            ASSERT_TRUE(fileExists(ut)) << n;
            const std::string most = readFile(ut);
            EXPECT_TRUE(most == b || most == "older " + n) << n;
            ujak += most == b;
        }
        hagyott += static_cast<int>(nevek().size()) - kDolgozok;  // beside the names
        if (v == OlesVege::Lefutott) {
            EXPECT_EQ(ujak, kDolgozok);
        }
        // The next run, for the last employee only.
        rajzolo("uj");
        ui->expectMessage(std::string("1") + PDF_VEGE);
        EXPECT_EQ(futtat(mappa, kDolgozok - 1), 1);
        std::vector<std::string> vart;
        for (const auto& [n, b] : uj) vart.push_back(n);
        EXPECT_EQ(nevek(), vart);
    }
    EXPECT_GE(megolve, 6);
    EXPECT_GT(hagyott, 0);  // the kills came while PDFs were being drawn
}

}  // namespace
}  // namespace lbx::test
