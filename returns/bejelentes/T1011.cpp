// The T1011 options and the T1041 relationship codes.
#include "returns/bejelentes/T1011.h"

#include "core/files/Globalis.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

// A date text with no digit in it is the empty date.
bool uresDatumMezo(const std::string& d) {
    // Blanks and separators alone count as empty, and so does an empty string. A single digit is
    // enough to count as filled; whether the date is valid is not checked.
    return d.find_first_of("0123456789") == std::string::npos;
}

}  // namespace

// The position in this list is the value of CBjellege, and T1011RendbenEngedelyezve switches on
// the same numbers, so a change of order has to be made in both.
const std::array<const char*, 4> T1011_JELLEGEK = {
    "Válasszon!", "Fizetési kötelezettség kezdete",
    "Fizetési kötelezettség visszamenőleges törlése",
    "Fizetési kötelezettség átvállalásának bejelentése"};

bool T1011RendbenEngedelyezve(int jellege, const std::string& kezd, const std::string& vege) {
    switch (jellege) {
        case 1:
            return !uresDatumMezo(kezd);
        case 2:
            return !uresDatumMezo(vege);
        case 3:
            return !uresDatumMezo(kezd) || !uresDatumMezo(vege);
        default:
            return false;
    }
}

void T1011Nyitas(T1011Ertekek& e) {
    // Cleared on opening, so an earlier acceptance cannot be taken for this one.
    e.ok = false;
    e.EKelt = MaiDatum;
    e.EHelyseg = Levag(ZorqYrek.varos.get());
    e.CBjellege = 0;
}

// Works from the shared JVrek, which must already hold the wanted relationship.
std::string T1041JogviszonyKod() { return T1041JogviszonyKod(JVrek.jelleg, JVrek.tobbesJV); }

std::string T1041JogviszonyKod(Integer jelleg, Byte tobbesJV) {
    switch (jelleg) {
        case 0:
            // The multiple-relationship mark matters for kind 0 alone: 1 gives "1112", any other
            // value "1101".
            return tobbesJV == 1 ? "1112" : "1101";
        case 1:
            return "1451";
        case 3:
            return "1452";
        case 4:
            return "1202";
        case 5:
            return "3110";
        case 7:
            return "1341";
        case 19:
            return "1130";
        case 22:
            return "1342";
        case 23:
            return "1344";
        case 54:
            return "1109";
        case 61:
            return "1131";
        case 62:
        case 63:
            return "1102";
        default:
            // A kind not listed gives an empty text, which the caller has to expect.
            return {};
    }
}

}  // namespace lbx
