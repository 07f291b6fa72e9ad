// The month data repair of TAdathibaJavForm: the month's payroll-result,
// pay-item and working-time files are copied aside under names stamped with
// the date and time, and each is replaced by the payroll results whose
// employee, legal relationship and work data still exist, each with its own
// rows and working-time records. A closed computation stays as it is, with
// its rows and working time. What is dropped stays in the stamped copies.
#pragma once

#include <string>
#include <vector>

namespace lbx::adathibajav {

// The three lines of the disclaimer; the second names the supplying firm
// (the installation setting ForgalmazoNev).
std::vector<std::string> NyilatkozatSorok();
// The start button is enabled exactly when the disclaimer is accepted and a
// month (1 to 12) is chosen.
bool RendbenEngedelyezve(bool megertettem, int honap);
// "yyyy-mm-dd_hh-mm-ss" of the working date and the current time.
std::string JavitasBelyeg();
// The repair of month `honap`; false (after telling the operator) when it did
// not run: no payroll-result file, a file in use elsewhere, a failed copy.
bool Feldolgozas(int honap);
// The start button: the repair, then "Végeztem." when it ran.
void RendbenGombClick(int honap);

}  // namespace lbx::adathibajav
