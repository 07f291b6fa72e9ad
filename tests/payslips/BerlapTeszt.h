// Fixture of the payslip tests: a 2025 company year with one employee whose
// relationship (8 hours a day, monthly pay) and February working time are in
// the buffers: 18 days worked of 8 hours, February 27 and 28 paid leave
// without hours. The payslip is printed into a print job of its own and the
// lines of the print file are read back decoded.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "payslips/frame/Berlap.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

class BerlapTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        makeFolders(masolatEvKonyvtar(EvSzam));  // the read copies of the year
        CONFIGnullazas();                        // the default settings of a new company year
        DRrek = nevesDolgozo(1, "Kovács", "Éva", "8123456789");
        JVrek = jogviszonyRekord(1, 1, 0, "2024.03.01");
        JVMrek = munkaadatRekord(1, 1, 1, "2024.03.01");
        JVMrek.FEOR.set("4111    ");
        JVMrek.MKor.set("Bérszámfejtő");
        BJrek = berjRekord(1, 1, 1, 1);
        BJrek.tavoldij = 19047.62;
        februar();
    }

    // The February fixture of the file comment into HMIrek.
    void februar() {
        HMIrek = hmiHonap(1, 1, 1, 1, 2);
        napKod(HMIrek, 27, 28, 2);
        orak(8);
    }
    // Every worked cell of HMIrek gets h hours.
    static void orak(double h) {
        for (int i = 0; i < 42; ++i)
            if (HMIrek.nap[i].kod == 1) HMIrek.ora[i].ora = h;
    }
    static void jrmunka(const std::vector<JRtype>& sorok) {
        rekordokIrasa(szintUtvonal(Szint::P, "JRMUNKA.DTA"), sorok);
    }
    static JRtype sor(const std::string& kod, double erteke = 0, double szorzo = 0) {
        JRtype r = berdSor(1, 1, 1, 1, kod, erteke);
        r.erteke = erteke;
        r.szorzo = szorzo;
        return r;
    }

    // One print job with the payslip; the print file's bytes.
    static std::string nyomtat(int honap, int nyelv = 1, bool betekinto = false) {
        NyomtatasKezdes();
        BerszamfejtoLap(honap, nyelv, betekinto, URES_DATUM);
        NyomtatasVege();
        return readFile(NyomtatFile.path());
    }
    // The lines of the print file, decoded, without their CR LF.
    static std::vector<std::string> sorai(const std::string& bajtok) {
        std::vector<std::string> s;
        std::size_t p = 0;
        while (p < bajtok.size()) {
            std::size_t q = bajtok.find("\r\n", p);
            if (q == std::string::npos) q = bajtok.size();
            s.push_back(toUtf8(bajtok.substr(p, q - p)));
            p = q + 2;
        }
        return s;
    }
    static bool van(const std::vector<std::string>& s, const std::string& sor) {
        for (const std::string& x : s)
            if (x == sor) return true;
        return false;
    }
    // The first line that contains the text; empty when none.
    static std::string talalt(const std::vector<std::string>& s, const std::string& resz) {
        for (const std::string& x : s)
            if (x.find(resz) != std::string::npos) return x;
        return {};
    }
};

}  // namespace lbx::test
