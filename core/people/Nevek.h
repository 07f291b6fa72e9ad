// The employee's name forms and address lines as reports and sheets print
// them (from DRrek), the birth date held in a tax identification number, the
// TAJ check digit and the conversion of an occupation code by the table.
#pragma once

#include <string>
#include <string_view>

namespace lbx {

struct DRtype;

// Title, surname and given name, each trimmed, the whole trimmed again.
std::string DolgozoNeve();
std::string DolgozoNeve(const DRtype& dr);  // the same of any employee record
std::string SzuletesiNev();
std::string ElozoNev();
std::string AnyjaNeve();

// The permanent and the temporary address as one line: postal code (as
// stored), town, street, public-place kind, house number, building,
// staircase, floor and door, one blank apart. The parts are trimmed but the
// line is not, so empty parts leave their blanks.
std::string AllandoLakcim();
std::string TartozkodasiHely();

// The code in the kod of the first FEORTABL.DTA row whose kod1 is the given
// code padded to eight characters; the given code when there is none.
// FEORTABLfile must carry the name of the data folder's table.
std::string FEORkonverzio(std::string_view kod);

// Characters 2-6 of a tax identification number are the days since
// 1867.01.01: that date as "yyyy.mm.dd".
std::string AdoazonositoSzulDatum(std::string_view adoazon);

// True when the ninth digit of the TAJ number is its check digit. A wrong
// digit in the developer environment also shows the correct one. A text of
// fewer than nine digits is never correct.
bool TAJellenorzes(std::string_view taj);

}  // namespace lbx
