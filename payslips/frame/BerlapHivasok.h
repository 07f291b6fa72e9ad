// Where the rest of the program reaches the payslip: the routine of the
// registry and the print button of the computation form.
#pragma once

namespace lbx {

struct NormSZ;

// The computation form's print button: the read copy of the deduction
// movements refreshed, one print job with the payslip of the computation's
// current state, then the preview.
void BerlapSzamitasbol(NormSZ& f);

// Registers the payslip routine and installs the computation form's print hook.
void berlapHivasokRegisztralasa();

}  // namespace lbx
