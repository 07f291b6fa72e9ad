/*
 * Sorts pay-item codes into groups by comparing their beginnings with fixed prefix lists, nearly
 * all through kodKezdete. Most tests depend on the code alone. A few also look at the base
 * settings in CONFIGrek, the year in EvSzam or the installation's customer code, so the same code
 * can be answered differently from one installation or year to another.
 */
#include "core/legal/Jogcimek.h"

#include <string>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/records/Config.h"
#include "platform/InstallSettings.h"

namespace lbx {

// A code shorter than the prefix does not match, since substr then returns the whole shorter text:
// "12" fails against "125", while "12501" matches. An empty list gives false.
bool kodKezdete(std::string_view kod, std::initializer_list<std::string_view> elotagok) {
    for (std::string_view e : elotagok)
        if (kod.substr(0, e.size()) == e) return true;
    return false;
}

bool Anya4KedvezmenyJogcim(std::string_view kod) {
    return kodKezdete(kod, {"110", "111", "112",  "113", "115",  "116", "117",  "118",
                            "119", "120", "1254", "126", "127",  "14",  "155",  "156",
                            "157", "16",  "1708", "18",  "1901", "122", "2201", "9009"});
}

// Takes the prefixes of Anya4KedvezmenyJogcim and also 12101, 1255 and 1256; a prefix meant for
// both allowances has to be entered in both lists.
bool SZJA25KedvezmenyJogcim(std::string_view kod) {
    return kodKezdete(kod, {"110", "111",   "112", "113",  "115",  "116",  "117",  "118",  "119",
                            "120", "12101", "122", "1254", "1255", "1256", "126",  "127",  "14",
                            "155", "156",   "157", "16",   "1708", "18",   "1901", "2201", "9009"});
}

bool SZJA30KedvezmenyJogcim(std::string_view kod) { return SZJA25KedvezmenyJogcim(kod); }

bool AlapberJogcim(const JRtype& jr) {
    return kodKezdete(jr.kod.get(), {"1101", "1201", "1202", "1203", "1251", "1181"});
}

// Takes no argument: JRrek must hold the row in question before the call.
bool KafeteriaJogcim85() {
    return kodKezdete(JRrek.kod.get(),
                      {"8501", "8503", "8504", "8505", "8509", "8519", "8598", "8599"});
}

bool Jogcim1803Kezeles(std::string_view kod) {
    // The settings are consulted only once the code has matched; either exception alone is enough
    // to give false.
    return kodKezdete(kod, {"1803", "1804"}) && !CONFIGrek.kulszolgegyben &&
           !lbx::ugyfelKodBeallitasban(lbx::setting::Kulszolg1803UgyfelKodok);
}

bool Jogcim12206Kezeles(std::string_view kod) {
    return kodKezdete(kod, {"12206"}) && CONFIGrek.j12206auto;
}

bool KulonSzochoalapJogcim(const JRtype& jr) { return KulonSzochoalapJogcim(jr, CONFIGrek); }

bool KulonSzochoalapJogcim(const JRtype& jr, const CONFIGtype& config) {
    std::string kod = jr.kod.get();
    // The blanks are part of the test: "1154  " accepts the padded code 1154 but not 115401, and
    // 11562 must match in all eight characters. A trimmed code would therefore fail both.
    return kodKezdete(kod, {"125", "160", "1154  ", "114", "190", "157"}) || kod == "11562   " ||
           (kodKezdete(kod, {"122"}) && !config.szockedv122re) ||
           (kodKezdete(kod, {"126"}) && config.nemalap126 == 1);
}

bool CsaladiTamogatasJogcim(std::string_view kod) {
    return kodKezdete(kod, {"16011", "16012", "16013"});
}

bool TappenzJogcim(std::string_view kod) {
    return kodKezdete(kod, {"16014", "16015", "16016", "16017", "16018", "16019"});
}

bool MunkaTablaJogcim1191(std::string_view kod) {
    // 1192 counts only while EvSzam is 2017; 1191 counts in any year.
    return kodKezdete(kod, {"1191"}) || (kodKezdete(kod, {"1192"}) && EvSzam == "2017");
}

bool MunkaTablaJogcim9999(std::string_view kod) { return kodKezdete(kod, {"9999"}); }

bool MunkaTablaJogcim1143(std::string_view kod) {
    return kodKezdete(kod, {"1143", "1153", "1154"});
}

bool KorlatosSzochoKedvezmeny(std::string_view kod) {
    return kodKezdete(kod, {"4405", "4406", "4407", "4408", "4409", "4414", "4415"});
}

bool NemAtvihetoJogcim(std::string_view kod) { return kodKezdete(kod, {"51", "6204", "43"}); }

}  // namespace lbx
