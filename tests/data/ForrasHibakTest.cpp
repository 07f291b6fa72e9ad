// A fault in the reference source stops the build step with the file and line.
#include <gtest/gtest.h>

#include <string>

#include "data/Referenciaadat.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

const char* FEJLEC = "kod;nev;hatas;kit;erteke;egyseg;szamol;ajogc\n";

std::string tablak(const std::string& elso) {
    std::string s = "[01] első\n" + elso;
    for (int nn = 2; nn <= 44; ++nn)
        s += "[" + std::string(nn < 10 ? "0" : "") + std::to_string(nn) + "]\n";
    return s;
}

class ForrasHibak : public AdatTeszt {
  protected:
    std::string hiba(const std::string& jogcimek, const std::string& alap,
                     const std::string& kontir = "Jogcim;Nev;tar;Kov;FigyMSZ;tovabb\n") {
        const std::string f = *dir / "forras";
        writeFile(pathJoin({f, "jogcimek.csv"}), jogcimek);
        writeFile(pathJoin({f, "alaptablak.txt"}), alap);
        writeFile(pathJoin({f, "kontir.csv"}), kontir);
        try {
            referenciaFajlokIrasa(f, *dir / "ki", "2025");
        } catch (const ReferenciaHiba& h) {
            return h.what();
        }
        return "";
    }
};

TEST_F(ForrasHibak, SoundSourceWritesAndAppliesTableOverrides) {
    EXPECT_EQ(hiba(std::string(FEJLEC) + "1000;\\Fejléc\n6103;SZJA;-;D;15;%;3;1951\n",
                   tablak("6103 ajogc=1954 erteke=16\n")),
              "");
}

TEST_F(ForrasHibak, FaultsNameTheirFileAndLine) {
    const std::string jo = std::string(FEJLEC) + "# megjegyzés\n6101;SZJA;-;D;15;%;5;\n";
    struct Eset {
        const char* mi;
        std::string jogcimek, alap, kontir, vart;
    } esetek[] = {
        {"unknown column", "kod;nev;szin\n", tablak(""), "",
         "jogcimek.csv:1: ismeretlen oszlop: szin"},
        {"not a number", jo + "3151;TB;-;D;18,5;%;21;\n", tablak(""), "", "jogcimek.csv:4: erteke"},
        {"bad effect", jo + "3151;TB;x;D;18.5;%;21;\n", tablak(""), "", "jogcimek.csv:4: hatas"},
        {"list index out of range", jo + "3151;TB;-;D;18.5;%;25;\n", tablak(""), "",
         "jogcimek.csv:4: szamol"},
        {"code too long", jo + "123456789;X;+;D;0;Ft;8;\n", tablak(""), "", "jogcimek.csv:4: kod"},
        {"same code twice", jo + "6101;Másik;-;D;15;%;5;\n", tablak(""), "",
         "jogcimek.csv:4: kétszer"},
        {"missing fields", jo + "3151;TB;-;D\n", tablak(""), "", "jogcimek.csv:4: "},
        {"heading with values", jo + "1000;\\Fejléc;+\n", tablak(""), "", "jogcimek.csv:4: "},
        {"table row not in the list", jo, tablak("3151\n"), "", "alaptablak.txt:2: nincs"},
        {"heading in a table", jo + "1000;\\Fejléc\n", tablak("1000\n"), "",
         "alaptablak.txt:2: fejléc"},
        {"unknown override", jo, tablak("6101 szin=1\n"), "", "alaptablak.txt:2: ismeretlen"},
        {"tables missing", jo, "[01]\n[02]\n", "", "alaptablak.txt: 44 tábla kell"},
        {"tables out of order", jo, "[01]\n[03]\n", "", "alaptablak.txt:2: "},
        {"posting without name", jo, tablak(""), "Jogcim;Nev;tar;Kov;FigyMSZ;tovabb\nXY;;1;2;;\n",
         "kontir.csv:2: név kell"},
        {"posting twice", jo, tablak(""),
         "Jogcim;Nev;tar;Kov;FigyMSZ;tovabb\n6101;;1;2;;\n6101;;3;4;;\n", "kontir.csv:3: kétszer"},
    };
    for (const Eset& e : esetek) {
        std::string h =
            e.kontir.empty() ? hiba(e.jogcimek, e.alap) : hiba(e.jogcimek, e.alap, e.kontir);
        EXPECT_NE(h.find(e.vart), std::string::npos) << e.mi << ": " << h;
    }
}

}  // namespace
}  // namespace lbx::test
