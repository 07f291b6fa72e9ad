// The payroll register of a month ("Bérjegyzék"): one line per stored
// computation (two with the employer charges in detail), running totals at
// the foot of every page, landscape.
#pragma once

#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "shell/registry/szerzodes/BJform.h"

namespace lbx {

// Where the register takes its records from. The register's own source reads
// every file once and indexes it; a source may also look each record up in
// its file (the benchmark's baseline does).
class BerjegyzekForras {
  public:
    virtual ~BerjegyzekForras() = default;
    // The month's payroll results in file order (called first, once).
    virtual const std::vector<BJtype>& eredmenyek(int m) = 0;
    // The first relationship of the key / employee of the number, or null.
    virtual const JVtype* jogviszony(Integer ssz, Integer jvssz) = 0;
    virtual const DRtype* dolgozo(Integer ssz) = 0;
    // The work data of the relationship valid at `datum`.
    virtual JVMtype munkaadat(const JVtype& jv, const std::string& datum) = 0;
    // The pay-item rows of the result's employee, relationship and serial.
    virtual std::vector<JRtype> sorok(const BJtype& bj) = 0;
    // The amounts above 0 of the month's deduction movements of the result.
    virtual std::vector<double> levonasok(const BJtype& bj) = 0;
    // The employee's bank accounts in file order.
    virtual std::vector<DBtype> szamlak(Integer ssz) = 0;
    // The working-time record of the result's four keys, or null.
    virtual const HMItype* munkaido(const BJtype& bj) = 0;
};

// The month's payroll results (BERJ<mm>.DTA of the data folder, in the order
// the order dialog left them) filtered by the dialog's values, with the read
// copies of the pay-item rows, relationships, employees, work data and
// deduction movements, the bank accounts and the working-time records of the
// month, each file read once. A result whose relationship or employee is
// missing is reported and ends the register after the totals, with the note
// of an incomplete list. Month 0 is refused. Ends with the preview.
void Berjegyzek2025(const szerzodes::BJertekek& p);
// The same from another source of the records (its files refreshed by it).
void Berjegyzek2025(const szerzodes::BJertekek& p, BerjegyzekForras& forras);

}  // namespace lbx
