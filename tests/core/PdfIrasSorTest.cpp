// PDFs on writer threads: placed under their names and reported in the order
// they were handed over whatever order the writers finish in, a failure told
// before a later message, a question keeping the answer Enter gives, a
// writer's exception raised on the run's thread, and the one-after-the-other
// way without a job maker; each drawn into a side file of this process made
// exclusively, the run made durable once at its end, and what an ended
// process left swept at the first PDF into the folder, and the folder's
// names read once for the run's new names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/files/KimenoFajl.h"
#include "core/files/Oldalfajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/PdfIrasSor.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

std::vector<std::pair<std::string, std::string>> szinkronok;  // kind, path
void szinkronFelvetel(const char* fajta, const std::string& ut) {
    szinkronok.emplace_back(fajta, ut);
}

class PdfIrasSorTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        mappa = *dir / "pdf";
        makeFolders(mappa);
        // The job of "print file" n: slower the earlier it comes, so the
        // writers finish the other way round; "rossz" fails, "hiba" throws.
        setPdfMunkaKeszito([this]() -> PdfMunka {
            const std::string szoveg = nyomtatSzoveg;
            const int varj = 5 * (8 - ++szamlalo);
            return [szoveg, varj](const std::string& ut) {
                std::this_thread::sleep_for(std::chrono::milliseconds(varj > 0 ? varj : 0));
                if (szoveg == "hiba") throw std::runtime_error("writer");
                if (szoveg == "rossz") return false;
                writeFile(ut, szoveg);
                return true;
            };
        });
    }
    std::string mappa, nyomtatSzoveg;
    int szamlalo = 0;
};

// Each PDF is drawn into a side file of this process and machine, made
// anew and empty before the writer opens it; nothing is synced while the
// run goes on, and its end makes the PDFs durable in one pass: a few each
// by its own fsync, more by one syncfs, then one sync of the folder.
TEST_F(PdfIrasSorTeszt, SideFilesOfThisProcessAndTheRunMadeDurableOnceAtItsEnd) {
    for (const int db : {3, 20}) {
        SCOPED_TRACE(db);
        szinkronok.clear();
        kimenoSzinkron = szinkronFelvetel;
        std::vector<std::string> reszek;
        setPdfMunkaKeszito([&reszek]() -> PdfMunka {
            return [&reszek](const std::string& ut) {
                EXPECT_TRUE(fileExists(ut)) << ut;
                EXPECT_EQ(readFile(ut), "") << ut;
                reszek.push_back(ut);  // one writer thread
                writeFile(ut, fileNameOf(ut));
                return true;
            };
        });
        PdfIrasSor sor(1);
        for (int i = 0; i < db; ++i)
            sor.atadas(mappa, "p" + std::to_string(i) + ".pdf", [](bool jo) { EXPECT_TRUE(jo); });
        sor.vegig();
        EXPECT_TRUE(szinkronok.empty());
        sor.lezaras();
        ASSERT_EQ(reszek.size(), static_cast<std::size_t>(db));
        const std::string sajat = "." + std::to_string(::getpid()) + "@" + gepNevResz() + ".uj";
        std::vector<std::pair<std::string, std::string>> vart;
        for (int i = 0; i < db; ++i) {
            const std::string cel = pathJoin({mappa, "p" + std::to_string(i) + ".pdf"});
            EXPECT_EQ(reszek[i].substr(0, cel.size() + 1), cel + ".") << reszek[i];
            EXPECT_EQ(reszek[i].substr(reszek[i].size() - sajat.size()), sajat) << reszek[i];
            EXPECT_EQ(readFile(cel), fileNameOf(reszek[i]));
            if (db < 16) vart.emplace_back("fsync", cel);
        }
        if (db >= 16) vart.emplace_back("syncfs", mappa);
        vart.emplace_back("mappa", mappa);
        EXPECT_EQ(szinkronok, vart);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappa), {}), db);
    }
}

// A side file that an ended process of this machine left beside a name goes
// at the first PDF handed over into the folder; one of a running process or
// of another machine stays.
TEST_F(PdfIrasSorTeszt, WhatAnEndedProcessLeftGoesAtTheFirstPdf) {
    const pid_t vege = gyerekben([] {});
    ASSERT_TRUE(bevar(vege));
    const std::string gep = "@" + gepNevResz() + ".uj";
    const std::string halott = pathJoin({mappa, "a.pdf.3." + std::to_string(vege) + gep});
    const std::string el = pathJoin({mappa, "b.pdf.1." + std::to_string(::getppid()) + gep});
    const std::string masGep = pathJoin({mappa, "c.pdf.1." + std::to_string(vege) + "@mas.uj"});
    for (const std::string& f : {halott, el, masGep}) writeFile(f, "%PDF-1.4 half");
    PdfIrasSor sor(2);
    nyomtatSzoveg = "a";
    sor.atadas(mappa, "a.pdf", {});
    sor.vegig();
    EXPECT_FALSE(fileExists(halott));
    EXPECT_TRUE(fileExists(el));
    EXPECT_TRUE(fileExists(masGep));
    EXPECT_EQ(readFile(pathJoin({mappa, "a.pdf"})), "a");
}

TEST_F(PdfIrasSorTeszt, PlacedAndReportedInTheOrderHandedOver) {
    std::vector<std::string> kesz;
    {
        PdfIrasSor sor(4);
        for (const char* s : {"a", "b", "rossz", "c", "d", "e"}) {
            nyomtatSzoveg = s;
            sor.atadas(mappa, std::string(s) + ".pdf",
                       [&kesz, s](bool jo) { kesz.push_back(std::string(s) + (jo ? "+" : "-")); });
        }
        // A message of the run waits for the PDFs before it.
        ui->expectMessage("A PDF fájl nem készült el: " + pathJoin({mappa, "rossz.pdf"}));
        ui->expectMessage("after");
        lbx::ui().message("after");
        EXPECT_EQ(kesz, (std::vector<std::string>{"a+", "b+", "rossz-", "c+", "d+", "e+"}));
        sor.vegig();
    }
    EXPECT_TRUE(ui->done()) << ui->report();
    for (const char* s : {"a", "b", "c", "d", "e"})
        EXPECT_EQ(readFile(pathJoin({mappa, std::string(s) + ".pdf"})), s);
    EXPECT_FALSE(fileExists(pathJoin({mappa, "rossz.pdf"})));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappa), {}), 5);
}

// Two PDFs of one name drawn at the same time: the later one stays.
TEST_F(PdfIrasSorTeszt, TheLaterPdfOfANameStays) {
    int jok = 0;
    {
        PdfIrasSor sor(2);
        for (const char* s : {"elso", "masodik"}) {
            nyomtatSzoveg = s;
            sor.atadas(mappa, "egy.pdf", [&jok](bool jo) { jok += jo; });
        }
        sor.vegig();
    }
    EXPECT_EQ(jok, 2);
    EXPECT_EQ(readFile(pathJoin({mappa, "egy.pdf"})), "masodik");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappa), {}), 1);
}

// A question that Enter answers "Igen" keeps that answer through the queue's
// port, and comes after the PDFs handed over before it.
TEST_F(PdfIrasSorTeszt, AQuestionAnsweredYesByEnterKeepsItsDefault) {
    bool kesz = false;
    PdfIrasSor sor(2);
    nyomtatSzoveg = "a";
    sor.atadas(mappa, "a.pdf", [&kesz](bool jo) { kesz = jo; });
    ui->expectAskYes("Megnyissam a fájlt?", true);
    EXPECT_TRUE(lbx::ui().askYes("Megnyissam a fájlt?"));
    EXPECT_TRUE(kesz);
    EXPECT_EQ(ui->yesDefaultAsks(), std::vector<std::string>{"Megnyissam a fájlt?"});
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(PdfIrasSorTeszt, AWritersExceptionIsRaisedOnTheRunsThread) {
    PdfIrasSor sor(2);
    nyomtatSzoveg = "a";
    sor.atadas(mappa, "a.pdf", {});
    nyomtatSzoveg = "hiba";
    sor.atadas(mappa, "hiba.pdf", {});
    EXPECT_THROW(sor.vegig(), std::runtime_error);
    EXPECT_EQ(readFile(pathJoin({mappa, "a.pdf"})), "a");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappa), {}), 1);
}

TEST_F(PdfIrasSorTeszt, WithoutAJobMakerThePdfIsMadeAtOnce) {
    setPdfMunkaKeszito({});
    int hivasok = 0;
    setPdfKeszito([&](const std::string& ut) {
        writeFile(ut, "x");
        return ++hivasok > 0;
    });
    PdfIrasSor sor;
    bool lett = false;
    sor.atadas(mappa, "x.pdf", [&](bool jo) { lett = jo; });
    EXPECT_TRUE(lett);  // before atadas returns
    EXPECT_EQ(hivasok, 1);
    EXPECT_EQ(readFile(pathJoin({mappa, "x.pdf"})), "x");
}

// No job maker: each PDF, its own name as content, is written into its side
// file and placed by itself, as the one-after-the-other run places it.
void egyenkentElhelyezve() {
    setPdfMunkaKeszito({});
    setPdfKeszito([](const std::string& ut) {
        const std::string resz = kimenoOldalfajl(ut);
        writeFile(resz, fileNameOf(ut));
        kimenoOldalfajlElhelyezes(resz, ut);
        return true;
    });
}

std::vector<std::string> atnezesek;  // the folders a sweep listed
void atnezesFelvetel(const std::string& m) { atnezesek.push_back(m); }

// The PDFs made one after the other, each placed by itself (which changes
// the folder): the run sweeps the folder once, at its first PDF, not at
// each. A side file that an ended process left during the run goes with the
// first file placed there after the run.
TEST_F(PdfIrasSorTeszt, OneAfterTheOtherTheFolderIsSweptOnceARun) {
    egyenkentElhelyezve();
    atnezesek.clear();
    oldalfajlAtnezes = atnezesFelvetel;
    const pid_t vege = gyerekben([] {});
    ASSERT_TRUE(bevar(vege));
    const std::string halott =
        pathJoin({mappa, "k.pdf." + std::to_string(vege) + "@" + gepNevResz() + ".uj"});
    {
        PdfIrasSor sor;
        for (int i = 0; i < 40; ++i) {
            if (i == 20) writeFile(halott, "%PDF-1.4 half");
            const std::string nev = "p" + std::to_string(i) + ".pdf";
            sor.atadas(mappa, nev, [](bool jo) { EXPECT_TRUE(jo); });
            ASSERT_EQ(readFile(pathJoin({mappa, nev})), nev);
        }
        sor.lezaras();
    }
    EXPECT_EQ(atnezesek.size(), 1u);
    EXPECT_TRUE(fileExists(halott));
    const std::string resz = kimenoOldalfajl(pathJoin({mappa, "utana.pdf"}));
    EXPECT_FALSE(fileExists(halott));
    EXPECT_EQ(atnezesek.size(), 2u);
    ::unlink(resz.c_str());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappa), {}), 40);
}

std::vector<std::string> olvasottMappak;  // the folders a name lookup read
void mappaOlvasasFelvetel(const std::string& m) { olvasottMappak.push_back(m); }

// The PDFs made one after the other under new names: the run reads its
// folder's names once, not for each new name. A name the folder holds in
// another spelling is placed over; one that went meanwhile has the folder
// read again, and the PDF gets the spelling given.
TEST_F(PdfIrasSorTeszt, OneAfterTheOtherTheFolderIsReadOnceForTheRunsNewNames) {
    egyenkentElhelyezve();
    writeFile(pathJoin({mappa, "P5.PDF"}), "old");
    writeFile(pathJoin({mappa, "P39.PDF"}), "old");
    olvasottMappak.clear();
    folderRead = mappaOlvasasFelvetel;
    {
        PdfIrasSor sor;
        for (int i = 0; i < 40; ++i) {
            if (i == 20) ::unlink(pathJoin({mappa, "P39.PDF"}).c_str());
            sor.atadas(mappa, "p" + std::to_string(i) + ".pdf", [](bool jo) { EXPECT_TRUE(jo); });
        }
        sor.lezaras();
    }
    folderRead = nullptr;
    EXPECT_EQ(std::count(olvasottMappak.begin(), olvasottMappak.end(), mappa), 2);
    EXPECT_EQ(readFile(pathJoin({mappa, "P5.PDF"})), "p5.pdf");
    EXPECT_EQ(readFile(pathJoin({mappa, "p39.pdf"})), "p39.pdf");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappa), {}), 40);
}

}  // namespace
}  // namespace lbx::test
