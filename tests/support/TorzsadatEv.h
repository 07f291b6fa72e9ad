// A company year for master-data tests: the files of CegEv plus the company
// folder's obligations and qualifications, the year's bank accounts and
// number counter, and the previous year's employees; and an employee record
// with the fields the lists show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/Kotelezettseg.h"
#include "tests/support/CegFixture.h"

namespace lbx::test {

DRtype nevesDolgozo(Integer ssz, const std::string& vezNev, const std::string& kerNev,
                    const std::string& adoazon = "", const std::string& szulido = URES_DATUM);
TKtype kotelezettsegRekord(Integer ssz, const std::string& hatarozat);
DKtype kepzettsegRekord(Integer ssz, const std::string& vegz);
// A wage-table row (BERTABLA.DTA) of the keys with its value `erteke`.
JRtype bertablaSor(Integer ssz, Integer jvssz, Integer JVMssz, const std::string& kod,
                   Double erteke);

struct TorzsadatEv : CegEv {
    std::vector<DRtype> elozoEvDolgozok;  // written only when not empty
    std::vector<TKtype> kotelezettsegek;  // C\TARTASIKOT.DTA
    std::vector<DKtype> kepzettsegek;     // C\dolgkepz.dta
    std::vector<DBtype> bankszamlak;      // Y\DOLGBANK.DTA
    std::optional<Integer> kovetkezoSsz;  // Y\SSZCONF.DTA when set

    // Into the data folder of the open company year.
    void iras() const;
};

}  // namespace lbx::test
