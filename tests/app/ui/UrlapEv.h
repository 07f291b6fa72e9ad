// A company year for walking the registered forms with something to show:
// the standard report year (employees of several kinds, one who left at the
// end of March, a relationship without employee) with March computed and
// stored for each employee, written into the data folder and as the program
// folder's read copies, the file variables named and the headers' company set.
// The company's folders are those of AdatTeszt::cegEv().
#pragma once

namespace lbx::test {

void urlapEvAdatokkal();

}  // namespace lbx::test
