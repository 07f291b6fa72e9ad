// Fixture of the payslip mail and PDF runs: a 2025 company year "Minta Kft."
// whose March computations are built per employee (employee, leave record
// with the address, relationship, work data, results with working time and
// one pay item). The PDF printer is a stand-in that writes the print file's
// bytes into the PDF (or fails when told to), and the pauses are recorded.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "payslips/mail/BerlapMail.h"
#include "payslips/pdf/BerlapLista.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

class BerlapKuldesTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        makeFolders(masolatEvKonyvtar(EvSzam));
        makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
        CONFIGnullazas();
        ZorqYrek.nev.set("Minta Kft.  ");
        PDFKonyvtar = berlapPdfKonyvtar();
        makeFolders(PDFKonyvtar);
        setPdfKeszito([this](const std::string& ut) {
            ++pdfKiserletek;
            if (pdfHibas) return false;
            writeFile(ut, readFile(NyomtatFile.path()));
            return true;
        });
        setBerlapAlvas([this](int mp) { szunetek.push_back(mp); });
    }

    struct Dolgozo {
        Integer ssz;
        std::string vez, ker, email;
        std::string anyaVez = "Nagy", anyaKer = "Ilona", szul = "1990.03.05";
        std::vector<Integer> szamfejtesek = {1};
        Integer jvssz = 1;
    };
    void felvesz(const Dolgozo& d) {
        DRtype dr =
            nevesDolgozo(d.ssz, d.vez, d.ker, "81234567" + std::to_string(d.ssz % 100), d.szul);
        dr.avez_nev.set(d.anyaVez);
        dr.aker_nev.set(d.anyaKer);
        ev.dolgozok.push_back(dr);
        SZABtype sz = csaladRekord(d.ssz);
        sz.Emailcim.set(d.email);
        ev.csaladok.push_back(sz);
        ev.jogviszonyok.push_back(jogviszonyRekord(d.ssz, d.jvssz, 0, "2024.03.01"));
        JVMtype jvm = munkaadatRekord(d.ssz, d.jvssz, 1, "2024.03.01");
        jvm.MKor.set("Bérszámfejtő");
        ev.munkaadatok.push_back(jvm);
        for (Integer h : d.szamfejtesek) {
            BJtype bj = berjRekord(d.ssz, d.jvssz, 1, h);
            bj.rogzido.set("2025.04.02 10:11:12");
            bj.brutto = 350000;
            bj.kifizj = 1000 * h;
            ev.berj[3].push_back(bj);
            ev.hmid[3].push_back(hmiHonap(d.ssz, d.jvssz, 1, h, 3));
            JRtype jr = berdSor(d.ssz, d.jvssz, 1, h, "1101", 350000);
            ev.berd[3].push_back(jr);
        }
    }
    void iras() { ev.iras(); }

    static int darab(const std::string& s, const std::string& mit) {
        int n = 0;
        for (std::size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
        return n;
    }

    CegEv ev;
    int pdfKiserletek = 0;
    bool pdfHibas = false;
    std::vector<int> szunetek;
};

}  // namespace lbx::test
