// The day-code calendar of the payslip ("Grafikus tábla"): the month's weeks
// in a frame of line-drawing characters, the summary rows beside it.
#include <array>
#include <vector>

#include "core/print/NyomtatFajl.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "payslips/worktime/BerlapMunkaido.h"

namespace lbx {

namespace {

// The line-drawing characters of the print file.
std::string vonalKarakter(int kod) { return std::string(1, static_cast<char>(kod)); }

// A border: the left piece, six times seven rules and a junction, seven
// rules and the right piece.
std::string keretSor(int bal, int kozep, int jobb) {
    // A border is 57 characters wide: seven runs of 7 rules and 8 single pieces. hetSor has to
    // keep the same 7 characters per cell for the frame to close.
    const std::string szakasz(7, static_cast<char>(27));
    std::string s = vonalKarakter(bal);
    for (int i = 0; i < 6; ++i) s += szakasz + vonalKarakter(kozep);
    return s + szakasz + vonalKarakter(jobb);
}

std::string hetSor(int het) {
    std::string s = vonalKarakter(20);
    for (int i = het * 7; i < het * 7 + 7; ++i) {
        const HMInap& c = HMIrek.nap[i];
        // A cell outside the month has day number 0 and prints blanks for it, but its code letters
        // are still looked up.
        s += " " + (c.nap != 0 ? BalraTolt(std::to_string(c.nap), 2) : std::string("  ")) + " " +
             BalraTolt(napKodBetuk(c.kod), 2) + " " + vonalKarakter(20);
    }
    return s;
}

std::vector<std::string> osszesitoSorok(const BerlapAllapot& a) {
    namespace s = hmiSzamlalo;
    const auto c = [](int i) { return HMIrek.szamlalo[i]; };
    const double d = JVMrek.NapiOra;
    struct Sor {
        const char* cim;
        int napok;
        double orak;
    };
    // Lost days that have no row of their own; unpaid leave, sick pay and days outside the
    // relationship are listed separately, so they are taken out here.
    const int egyeb = c(s::kieso) - c(s::fnSzabadsag) - c(s::tappenz) - c(s::nemJogviszony);
    const std::array<Sor, 13> sorok{{
        {"Naptári nap", c(s::naptari), Kerekit(0, c(s::naptari) * d)},
        {"Munkanap (Osztószám)", HMIrek.munkanap, Kerekit(0, HMIrek.munkanap * d)},
        {"Ledolgozott (D)", c(s::ledolgozott), a.LedolgozottOra},
        {"Pihenőnap (P)", c(s::munkaszunet), c(s::munkaszunet) * d},
        {"Fizetett szabadság (FS)", c(s::fizSzabadsag), a.SzabadsagOra},
        {"Fizetett ünnep (FÜ)", c(s::fizUnnep), c(s::fizUnnep) * d},
        {"Fizetett távollét (FT)", c(s::fizTavollet), c(s::fizTavollet) * d},
        {"Fiz. nélküli távollét (NT)", c(s::fnTavollet), c(s::fnTavollet) * d},
        {"Betegszabadság (BS)", c(s::betegszab), c(s::betegszab) * d},
        {"Táppénz (TP)", c(s::tappenz), c(s::tappenz) * d},
        {"Fiz. nélküli szab. (FN)", c(s::fnSzabadsag), c(s::fnSzabadsag) * d},
        {"Nem állt jogviszonyban (--)", c(s::nemJogviszony), c(s::nemJogviszony) * d},
        {"Egyéb kieső idő", egyeb, egyeb * d},
    }};
    std::vector<std::string> ki;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        if (sorok[i].napok == 0) continue;
        // Index 5 is the paid-holiday row, hidden for pay mode 0. The test goes by position, so
        // inserting or moving a row above it means changing this number.
        if (i == 5 && JVMrek.bermod == 0) continue;
        ki.push_back("  " + BalLevagJobbraTolt(sorok[i].cim, 30) + " " +
                     BalraTolt(std::to_string(sorok[i].napok), 2) + " " +
                     OsszegFormaz(5, 1, sorok[i].orak));
    }
    // The fee comes last and starts with two spaces like the other rows, because
    // NapkodosMunkaidoBlokk cuts two characters off the rows it prints below the frame.
    if (!a.TavdijErtek.empty())
        ki.push_back("  " + BalLevagJobbraTolt("Napi távolléti díj: " + a.TavdijErtek + " Ft", 30) +
                     "  ");
    return ki;
}

}  // namespace

std::string napKodBetuk(int kod) {
    static constexpr std::array<const char*, 26> betuk{
        "  ", "D ", "FS", "FN", "FT", "NT", "BS", "TP", "FÜ", "P ", "--", "  ", "BT",
        "CS", "IT", "EL", "SV", "MF", "SS", "TK", "GÁ", "GD", "GS", "GT", "ÁD", "KK"};
    // Codes outside 0 to 25 print as two blanks, which keeps the cell width.
    if (kod < 0 || kod >= static_cast<int>(betuk.size())) return "  ";
    return betuk[kod];
}

void NapkodosMunkaidoBlokk(BerlapAllapot& a) {
    // This clears the counter in the global record, so code that reads it after this call also
    // sees zero paid holidays.
    if (JVMrek.bermod == 0) HMIrek.szamlalo[hmiSzamlalo::fizUnnep] = 0;
    const std::vector<std::string> sorok = osszesitoSorok(a);
    // kov is shared with the lambda: each calendar line written through ki takes the next summary
    // row, or nothing once they run out.
    std::size_t kov = 0;
    auto ki = [&](const std::string& naptarSor) {
        NyomtatFile.writeln(naptarSor + (kov < sorok.size() ? sorok[kov++] : std::string()));
    };
    NyomtatFile.writeln(NyKiemelBe + a.Margo +
                        "Munkaidő adatok                                            Összesítő "
                        "adatok              nap óra" +
                        NyKiemelKi);
    // The sixth week is drawn only if a day falls in the last seven cells. A 31-day month starting
    // in cell 5 ends in cell 35 and needs it.
    int hetek = 5;
    for (int i = 35; i < 42; ++i)
        if (HMIrek.nap[i].nap != 0) hetek = 6;
    ki(keretSor(30, 25, 22));
    for (int w = 0; w < hetek; ++w) {
        if (w > 0) ki(keretSor(26, 28, 21));
        ki(hetSor(w));
    }
    ki(keretSor(23, 24, 29));
    // Five weeks take 11 lines and six take 13, while the summary can reach 14 rows. What is left
    // goes under the frame, and 59 spaces (57 for the frame and 2 for the gap) keep it in the same
    // column.
    for (; kov < sorok.size(); ++kov)
        NyomtatFile.writeln(a.Margo + std::string(59, ' ') + sorok[kov].substr(2));
    BerlapAlapberSor(a);
}

}  // namespace lbx
