// What the employee's account and fund windows receive when they are opened
// through the registry: the employee stands in DRrek (loaded by the caller);
// no mode fields are read and none are handed back.
#pragma once

namespace lbx {

struct SzamlaUrlapNevek {
    static constexpr const char* Bankszamlak = "TDolgBankForm";
    static constexpr const char* Nyugdijpenztarak = "TNYPform";
    static constexpr const char* Egeszsegpenztarak = "TEGPform";
    static constexpr const char* Cafeteria = "TCafSzamlaForm";
};

}  // namespace lbx
