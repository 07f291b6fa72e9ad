// The yearly documents of one legal relationship that the multi-relationship
// selector prints into a print job it begins and ends itself: the year's pay
// items by month, the pension-insurance record sheet (NYENYI) and the
// declaration on the employer's tax assessment (NY29). Each writes one
// document of the relationship in JVrek, its employee in DRrek and, for the
// NYENYI sheet, its work data in JVMrek into the open print file, and ends
// with a page break. The caller refreshes the read copies of the year's files
// beforehand (BERD<mm>.DTA; for the sheet also BERJ<mm>, HMID<mm> and
// DOLGNYP.DTA); a month file missing from the program folder is created empty.
#pragma once

#include <string>

namespace lbx {

// The relationship's pay items of the year, one row per code in order of
// first appearance, twelve months and the total, landscape; up to 50 codes a
// page, every code printed once. Nothing is written for a relationship
// without pay items.
void DolgozoEvesJogcimei();

// The NYENYI sheet; `datuma` is the printing date of the signature line.
void NYENYIlapNyomtatas(const std::string& datuma);
// Asked once before the sheets when the taxpayer settings (ABEVCONFrek) hold
// no tax number, which the sheet prints as the employer's; true when there
// is one or the operator prints without it.
bool NYENYIadoszamEllenorzes();
inline constexpr const char* NYENYI_ADOSZAM_KERDES =
    "Az ÁNYK beállításokban nincs megadva a foglalkoztató adószáma, így a NYENYI lapon üresen "
    "marad.\nEnnek ellenére nyomtassuk?";
// The proportional service days of the relationship in JVrek between two
// dates of the year (0 and a message for a date that fails the check).
int NYENYIaranyosNapok(const std::string& kezd, const std::string& vege);
// The periods without insurance or pay of the relationship in JVrek (absence
// runs gathered into KIESOMUN.DTA), breaking the page with the short
// continuation head when the line counter passes the lines per page.
void NYENYIkiesoIdok(int& oldal, int& sorok);

// The NY29 / NY30 declaration of the year EvSzam for the employee in DRrek;
// `datuma` is not printed.
void NY29(const std::string& datuma);

}  // namespace lbx
