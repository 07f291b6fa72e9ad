// The frame of the payslip: the dispatcher, the order of the Hungarian
// payslip's work, the pay-item order and pre-scan, the page test and break.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/Jogcimek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "payslips/frame/Berlap.h"
#include "payslips/worktime/BerlapMunkaido.h"
#include "platform/Alaphelyzet.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

BerlapSzakaszok alapSzakaszok() {
    BerlapSzakaszok s;
    s.egyszerusitett = BerlapEgyszerusitett;
    s.brutto = BerlapBrutto;
    s.levonasok = BerlapLevonasok;
    s.munkaltatoi = BerlapMunkaltatoi;
    s.nemet = BerszamfejtoLapNemet;
    s.angol = BerszamfejtoLapAngol;
    return s;
}

BerlapSzakaszok berlapSzakaszPeldany = alapSzakaszok();

// The reset builds the entries anew, so whatever a part has installed through berlapSzakaszok() is
// dropped and must be installed again.
const AlaphelyzetResz BerlapKeretAlaphelyzet(Reteg::payslips, "berlap-szakaszok",
                                             [] { berlapSzakaszPeldany = alapSzakaszok(); });

std::string jrmunkaUtvonal() { return szintUtvonal(Szint::P, "JRMUNKA.DTA"); }

bool kodKezdodik(const std::string& kod, const char* elotag) { return kod.rfind(elotag, 0) == 0; }

// The test is needed because calling an empty std::function throws std::bad_function_call, which
// the IOError handler of the payslip would not catch.
void szakaszHivas(const std::function<void(BerlapAllapot&)>& f, BerlapAllapot& a) {
    if (f) f(a);
}

// The pre-scan of the pay items; JRMUNKAfile stays open at its first row.
void jogcimElotervezes(BerlapAllapot& a) {
    JRMUNKAnyitas();
    a.KifizetettJogcimOsszeg = a.KulonJogcimOsszeg = a.AlapberErteke = 0;
    const std::vector<JRtype> sorok = JRMUNKAfile.readAll<JRtype>();
    for (const JRtype& r : sorok) {
        const std::string kod = r.kod.get();
        if (kodKezdete(kod, {"1101", "1181", "1182"})) {
            // With bermod 1 the last matching row wins and also sets the worked hours; otherwise
            // the rows add up and LedolgozottOra is not touched here. Rows of 1000 and 500 give
            // 500 in the first case and 1500 in the second.
            if (JVMrek.bermod == 1) {
                a.AlapberErteke = r.erteke;
                a.LedolgozottOra = r.szorzo;
            } else {
                a.AlapberErteke += r.erteke;
            }
        }
        if (kodKezdete(kod, {"122042", "122044", "8598"})) {
            a.KulonJogcimOsszeg += r.sz_ert;
            // The separator goes in only before the second and later codes: 122042 and 8598 give
            // "122042, 8598". A repeated code is listed again.
            if (!a.KulonJogcimLista.empty()) a.KulonJogcimLista += ", ";
            a.KulonJogcimLista += Levag(kod);
        }
        if (Jogcim1803Kezeles(kod) || Jogcim12206Kezeles(kod)) a.KifizetettJogcimOsszeg += r.sz_ert;
    }
    if (!sorok.empty()) JRrek = sorok.back();
    JRMUNKAfile.seek(0);
}

}  // namespace

BerlapSzakaszok& berlapSzakaszok() { return berlapSzakaszPeldany; }

bool BerszamfejtoLap(int honap, int nyelv, bool betekinto, const std::string& TervUtalasNap) {
    if (JVMrek.ssz != JVrek.ssz || JVMrek.jvssz != JVrek.jvssz) {
        JOGVMUNKnyitas();
        ZarasVegen zaras(JOGVMUNKfile);
        JVMbetoltesDatumra(EvSzam + "." + ketJegy(honap) + ".31");
    }
    switch (nyelv) {
        case 1:
            return BerszamfejtoLapNormal(honap, betekinto, TervUtalasNap);
        case 2:
        case 3:
            // The foreign payslips raise IOError to their caller, unlike BerszamfejtoLapNormal,
            // which handles its own; here it becomes a message and false.
            try {
                const auto& f = nyelv == 2 ? berlapSzakaszok().nemet : berlapSzakaszok().angol;
                if (f) f(honap);
            } catch (const IOError& e) {
                ui().message(e.what());
                return false;
            }
            return true;
        default:
            return false;
    }
}

bool JogcimekRendezese() {
    if (JRMUNKAfile.path().empty()) JRMUNKAfile.assign(jrmunkaUtvonal());
    const std::string rendezo = szintUtvonal(Szint::P, "rendezo.dta");
    RecordFile rendezoFile(sizeof(JRtype));
    rendezoFile.assign(rendezo);
    rendezoFile.setWorkFile(true);  // a scratch file of this copy, removed at once
    try {
        JRMUNKAnyitas();
        ZarasVegen zaras(JRMUNKAfile);
        const std::vector<JRtype> sorok = JRMUNKAfile.readAll<JRtype>();
        std::vector<JRtype> uj;
        uj.reserve(sorok.size());
        // Each row lands in exactly one group and keeps its file order there: codes 4401, 1101,
        // 4302, 1203 become 1101, 1203, 4302, 4401. So uj has as many rows as sorok, which the
        // memcmp below relies on.
        for (const JRtype& r : sorok)
            if (!kodKezdodik(r.kod.get(), "43") && !kodKezdodik(r.kod.get(), "44")) uj.push_back(r);
        for (const char* elotag : {"43", "44"})
            for (const JRtype& r : sorok)
                if (kodKezdodik(r.kod.get(), elotag)) uj.push_back(r);
        // Rows in order already (the usual case) need no new file.
        if (!uj.empty() && std::memcmp(uj.data(), sorok.data(), uj.size() * sizeof(JRtype)) != 0) {
            // The work file is touched only after the whole new order has been written to
            // rendezo.dta, so an error in that first write cannot damage it.
            rendezoFile.replaceAll(uj);
            rendezoFile.close();
            JRMUNKAfile.replaceAll(uj);
        }
    } catch (const IOError& e) {
        rendezoFile.close();
        JRMUNKAfile.close();
        ui().message(e.what());
        return false;
    }
    // The error_code form does not throw: a missing rendezo.dta, normal when the rows were in
    // order, does not turn the result into a failure.
    std::error_code hiba;
    std::filesystem::remove(rendezo, hiba);
    return true;
}

double BerlapKapacitas() {
    // An elite size of zero would mean dividing by zero, so the plain line count serves. Otherwise
    // 60 lines with pica 12 and elite 8 give 60 x 12 / 8 = 90; the cast keeps fractions.
    if (NYCONFrek.elite == 0) return NYCONFrek.maxsor;
    return static_cast<double>(NYCONFrek.maxsor) * NYCONFrek.pica / NYCONFrek.elite;
}

bool BerlapLaptest(BerlapAllapot& a, int k) {
    // A block that exactly fills the page stays: with capacity 90 and Sorszam 86, k = 4 fits and k
    // = 5 breaks the page.
    if (a.Sorszam + k <= BerlapKapacitas()) return false;
    BerlapLapdobas(a);
    return true;
}

void BerlapLapdobas(BerlapAllapot& a) {
    NyomtatFile.writeln();
    NyomtatFile.writeln(NyKiemelBe + Kozepre(BERLAP_LAPVEGE, 80) + NyKiemelKi);
    NyomtatFile.write(NyLapdobas);
    // The reset must come before BerlapFejlec, which sets Sorszam to the lines of the head; done
    // afterwards it would lose them.
    a.Sorszam = 0;
    ++a.Lapszam;
    BerlapFejlec(a);
}

bool BerszamfejtoLapNormal(int honap, bool betekinto, const std::string& TervUtalasNap) {
    BerlapAllapot a;
    a.honap = honap;
    a.betekinto = betekinto;
    a.TervUtalasNap = TervUtalasNap;

    a.alapNaptar = BerlapAlapNaptar(honap);
    a.Margo = std::string(10, ' ');
    a.KulonJogcimLista.clear();
    if (!JogcimekRendezese()) return false;

    a.Lapszam = 1;
    BerlapHonapVizsgalat(a);
    // Taken before the holiday counter may be zeroed below; from here on, success and IOError both
    // put this copy back.
    a.mentettHMI = HMIrek;

    // An I/O error ends the payslip: the operator sees it and the result is
    // false, so that nothing of it is mailed or saved.
    try {
        jogcimElotervezes(a);
        // The pre-scan leaves JRMUNKAfile open for the sections, so the closing guard is set right
        // after it and spans them all.
        ZarasVegen zaras(JRMUNKAfile);
        a.KulonSZJA = BJrek.szjak - BJrek.szjakek;
        if (CONFIGrek.keretfizuntiltas == 1) HMIrek.szamlalo[hmiSzamlalo::fizUnnep] = 0;

        BerlapFejlec(a);
        const BerlapSzakaszok& sz = berlapSzakaszok();
        // A non-zero efjell replaces working time and gross income by the simplified block;
        // deductions and employer charges follow in both cases.
        if (BJrek.efjell != 0) {
            szakaszHivas(sz.egyszerusitett, a);
        } else {
            BerlapMunkaidoResz(a);
            szakaszHivas(sz.brutto, a);
        }
        szakaszHivas(sz.levonasok, a);
        szakaszHivas(sz.munkaltatoi, a);

        NyomtatFile.writeln(NyPica);
        NyomtatFile.write(NyLapdobas);
    } catch (const IOError& e) {
        HMIrek = a.mentettHMI;
        ui().message(e.what());
        return false;
    }
    HMIrek = a.mentettHMI;
    return true;
}

}  // namespace lbx
