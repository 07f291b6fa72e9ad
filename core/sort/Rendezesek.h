// The sorts of the company year's data files. Each opens its file with the
// file's opener (a missing file is created empty), sorts it when it holds
// enough records, and closes it; the family's record buffer keeps the last
// pivot record. I/O errors are raised as lbx::IOError and leave the file as
// it was. See core/sort/Quicksort.h for the order and the method.
#pragma once

namespace lbx {

// On the file the caller assigned to the file variable, at least one record:
void JOGVISZrendezes();   // JOGVISZfile by employee and relationship
void JOGVMUNKrendezes();  // JOGVMUNKfile by employee, relationship, work data
void BERDrendezes();      // BERDfile by the payroll key
void BERJrendezes();      // BERJfile by the payroll key
void HMIDrendezes();      // HMIDfile by the payroll key

// BERD<mm>, BERJ<mm> and HMID<mm>.DTA of the company year, months 01 to 12.
void HaviFileokRendezese();

// DOLGADAT.DTA of the company year by number / by name; both close the sort
// window (also when the sort fails), the name sort then shows its message.
void DOLGADATsorszamRendezes();
void DOLGADATnevsorRendezes();

// Puts JOGVISZ.DTA of the company year into the order of DOLGADAT.DTA (each
// employee's relationships in their present order). Refuses, with a message
// and the file unchanged, when an employee number occurs more than once or a
// relationship belongs to no employee. True when the file is in that order.
bool Jogviszonyrendezes();

// The payroll results of the file the caller assigned to BERJfile, when it
// holds more than one record: by number, or by the employee's name taken from
// the program-folder copy of the year's DOLGADAT.DTA (DOLGADATfile is
// assigned back to the data-folder file afterwards).
void BERJsorszamRendezes();
void BERJnevsorRendezes();

// The pay items of the file assigned to BERDfile by code, when it holds more
// than one record.
void JogcimRendezes();

// The orders of the sort-order dialog before a payroll printout.
enum class BJsorrend { NemRendez, Nevsor, Sorszam };
// Assigns BERJ<honap>.DTA of the company year to BERJfile and sorts it as
// chosen; for the name order the program-folder copy of DOLGADAT.DTA is
// refreshed first (without messages).
void BJRendezes(int honap, BJsorrend sorrend);

// The sort window ("Rendezés folyamatban, kis türelmet..."), shown by the
// caller through the Ui port while a long sort runs.
inline constexpr const char* RENDEZES_SZOVEG = "Rendezés folyamatban, kis türelmet...";
void showSortWindow();
void closeSortWindow();

}  // namespace lbx
