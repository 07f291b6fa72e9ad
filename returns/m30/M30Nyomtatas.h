// The printed annual income certificate M30: two framed pages per checked
// line of the export form's list, written into the print file and shown in
// the preview at the end of the run.
#pragma once

#include <string>

#include "returns/m30/M30Gyujtes.h"

namespace lbx {

struct ABEVeVezerlok;

// Page 1 of the employee in DRrek: the employer, the personal data and
// sections I and II of the collected tables.
void M30Oldal1(const M30Tablak& t, bool VanNyito);
// Page 2: sections III, IV and V, the signatures dated EKelt (yyyy.mm.dd)
// and the closing note.
void M30Oldal2(const M30Tablak& t, const std::string& EKelt);

// Prints every checked line (the read copies refreshed and the 1254 check
// run first), unchecks it and shows the preview. forras as for ExportM30.
void M30nyomt(ABEVeVezerlok& v, const M30Forras& forras = {});

}  // namespace lbx
