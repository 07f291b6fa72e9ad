// The forms the employee list opens through the registry of form openers,
// with the names of the fields handed to each: one place per form.
#pragma once

namespace lbx::nyitott {

struct SZABform {
    static constexpr const char* urlap = "TSZABform";
    static constexpr const char* voltvaltozas = "voltvaltozas";
};
struct JVform {
    static constexpr const char* urlap = "TJVform";
};
struct TKform {
    static constexpr const char* urlap = "TTKform";
};
struct NYPform {
    static constexpr const char* urlap = "TNYPform";
};
struct EGPform {
    static constexpr const char* urlap = "TEGPform";
};
struct DolgBankForm {
    static constexpr const char* urlap = "TDolgBankForm";
};
struct CafSzamlaForm {
    static constexpr const char* urlap = "TCafSzamlaForm";
    static constexpr const char* megnyitva = "megnyitva";
};
struct AEVnyitValForm {
    static constexpr const char* urlap = "TAEVnyitValForm";
};
struct AdatbeForm {
    static constexpr const char* urlap = "TAdatbeForm";
    static constexpr const char* fnev = "fnev";
    static constexpr const char* Caption = "Caption";
};
struct DLnyomtForm {
    static constexpr const char* urlap = "TDLnyomtForm";
    static constexpr const char* RBreszletes = "RBreszletes";
    static constexpr const char* CBkilepett = "CBkilepett";
    static constexpr const char* CBegysz = "CBegysz";
    static constexpr const char* EIrsz = "EIrsz";
};

}  // namespace lbx::nyitott
