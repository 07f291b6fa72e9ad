/*
 * Finds the owner of a form class by looking its name up in one constant table, GAZDAK, which maps
 * each class name to the folder of a subsystem. The table is built during static initialisation
 * and nothing changes it afterwards, so lookups need no lock and no set-up call. A static
 * initialiser in another source file must not ask, since the table may not be built yet. A new
 * form gets one line there; the map keeps one entry per key, so a second line for the same name
 * has no effect.
 */
#include "shell/registry/UrlapGazdak.h"

#include <map>

namespace lbx {
namespace {

// clang-format off
const std::map<std::string, const char*> GAZDAK{
    {"BerlapEmailSzovegAlap", "payslips"},
    {"TABEVeForm", "returns"},
    {"TABEVtForm", "returns"},
    {"TAJTform", "reports"},
    {"TAdatExportForm", "exchange"},
    {"TAdatImportForm", "reports"},
    {"TAdathibaJavForm", "maintenance"},
    {"TAesJform", "reports"},
    {"TAutoFrisForm", "maintenance"},
    {"TBJform", "reports"},
    {"TBJlistaForm", "reports"},
    {"TBSZform", "payroll"},
    {"TBankExpForm", "transfers"},
    {"TBeKilepForm", "reports"},
    {"TBelepNyilForm", "certificates"},
    {"TBerLapokEgyediPDFform", "payslips"},
    {"TBeremelesForm", "masterdata"},
    {"TBerlapMailForm", "payslips"},
    {"TCafAdoForm", "reports"},
    {"TCafListaForm", "transfers"},
    {"TDListaImportForm", "exchange"},
    {"TDLnyomtForm", "reports"},
    {"TDolgVisszaForm", "maintenance"},
    {"TEFOidoszakiForm", "certificates"},
    {"TEFnyomtForm", "certificates"},
    {"TEFtablaForm", "reports"},
    {"TEgyJogcDolgForm", "reports"},
    {"TEgyebForm", "maintenance"},
    {"TEvesStatForm", "reports"},
    {"TFTform", "reports"},
    {"TFoglNaptForm", "certificates"},
    {"THBSZform", "payroll"},
    {"THBform", "payroll"},
    {"THBlForm", "payroll"},
    {"THJRform", "payroll"},
    {"THMItarForm", "payroll"},
    {"THStatForm", "reports"},
    {"THaviTenyUtalasForm", "transfers"},
    {"THaviZarasForm", "maintenance"},
    {"THetiElszForm", "payroll"},
    {"THibaEllForm", "maintenance"},
    {"THonapBeForm", "reports"},
    {"THonapValForm", "reports"},
    {"TIJTform", "reports"},
    {"TJCSform", "maintenance"},
    {"TJHOform", "reports"},
    {"TJRform", "masterdata"},
    {"TJVMoraBeallForm", "maintenance"},
    {"TJelNyForm", "certificates"},
    {"TJogvVisszaForm", "maintenance"},
    {"TJovJarForm", "reports"},
    {"TKIVAform", "reports"},
    {"TKerIgForm", "certificates"},
    {"TKilepoForm", "certificates"},
    {"TLedolgOraForm", "reports"},
    {"TListaKeszForm", "reports"},
    {"TMForm", "maintenance"},
    {"TMHVUform", "reports"},
    {"TMNL2010Form", "certificates"},
    {"TMunkaTablaForm", "reports"},
    {"TMunkaugyiForm", "reports"},
    {"TMunkigForm", "certificates"},
    {"TNetKalkForm", "reports"},
    {"TNevesStatForm", "reports"},
    {"TNyomtatasok", "reports"},
    {"TSMTPbeallForm", "payslips"},
    {"TSZABmodForm", "reports"},
    {"TSajatFTPform", "maintenance"},
    {"TSzochoForm", "reports"},
    {"TTKBAform", "reports"},
    {"TTKDBform", "reports"},
    {"TTKbeallForm", "transfers"},
    {"TTobbJVvalForm", "certificates"},
    {"TTolIgDatumForm", "payroll"},
    {"TUjKerigForm", "certificates"},
    {"TVegyesForm", "maintenance"},
    {"TWyqkonForm", "transfers"},
    {"TXLSexportForm", "exchange"},
    {"TXLSimportForm", "exchange"},
};
// clang-format on

}  // namespace

// The match is exact and case-sensitive: "TBJform" gives "reports", "tbjform" gives nullptr. Names
// of the "Form.Method" kind are not keys, so "TNyomtatasok.MHVU" gives nullptr although
// "TNyomtatasok" is listed.
const char* urlapGazda(const std::string& urlap) {
    auto it = GAZDAK.find(urlap);
    // The end test comes first because end() has no value to read. The text handed out is a string
    // literal, valid for the whole run and not to be freed.
    return it == GAZDAK.end() ? nullptr : it->second;
}

}  // namespace lbx
