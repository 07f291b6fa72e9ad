// The payroll-result option dialog (reports, "Bérjegyzék"): the month and the
// filters of the pay register, the signature sheets and the denomination
// list. The menu commands relabel and enable its controls with the string
// fields "Caption", "CBreszletes.Caption" and "<control>.Enabled" before
// showing it; what the operator chose comes back as BJertekek (also as
// string fields of the same names, for callers without the struct).
//
// The report steps of the payout documents ("TNyomtatasok.AlairoIv",
// "TNyomtatasok.AlairoIvOsszeggel", "TNyomtatasok.Cimletjegyzek") are handed
// the dialog's values as one struct; the weekly ones ("TNyomtatasok.
// HetiAlairoIv", "TNyomtatasok.HetiCimletjegyzek") the payment date and the
// postal-code prefix.
#pragma once

#include <cstdlib>
#include <map>
#include <string>

namespace lbx::szerzodes {

struct BJertekek {
    int CBHonap = 1;           // 0 "Válasszon hónapot!", 1-12 the months
    std::string EMHirsz;       // workplace postal-code prefix; empty: all
    int CBfmod = 0;            // 0 everyone, 1 manual, 2 intellectual workers
    int CBjelleg = 0;          // 0 all, 1 not sole traders, 2 sole traders, 3 pensioners, 4 "MV/TV"
    int CBber = 0;             // 0 all, 1 normal monthly, 2 individual computations
    bool CBreszletes = true;   // signature sheet: an empty line before every line
    std::string ENyomtDatum;   // print date, yyyy.mm.dd
    bool CBegyszFogl = true;   // simplified employment too
    bool CBkilepettis = true;  // leavers too
    bool CBnemCsakKPsokat = true;    // not only those paid in cash
    bool CBkiirasOsszeggel = false;  // signature sheet with the cash amounts
};

// The values as the dialog's string fields, and back (a field missing keeps
// its default).
inline std::map<std::string, std::string> bjMezok(const BJertekek& e) {
    auto b = [](bool x) { return std::string(x ? "1" : "0"); };
    return {{"CBHonap", std::to_string(e.CBHonap)},
            {"EMHirsz", e.EMHirsz},
            {"CBfmod", std::to_string(e.CBfmod)},
            {"CBjelleg", std::to_string(e.CBjelleg)},
            {"CBber", std::to_string(e.CBber)},
            {"CBreszletes", b(e.CBreszletes)},
            {"ENyomtDatum", e.ENyomtDatum},
            {"CBegyszFogl", b(e.CBegyszFogl)},
            {"CBkilepettis", b(e.CBkilepettis)},
            {"CBnemCsakKPsokat", b(e.CBnemCsakKPsokat)},
            {"CBkiirasOsszeggel", b(e.CBkiirasOsszeggel)}};
}

inline BJertekek bjErtekek(const std::map<std::string, std::string>& m) {
    BJertekek e;
    auto sz = [&](const char* n, std::string& x) {
        if (auto it = m.find(n); it != m.end()) x = it->second;
    };
    auto eg = [&](const char* n, int& x) {
        if (auto it = m.find(n); it != m.end()) x = std::atoi(it->second.c_str());
    };
    auto lo = [&](const char* n, bool& x) {
        if (auto it = m.find(n); it != m.end()) x = it->second == "1";
    };
    eg("CBHonap", e.CBHonap);
    sz("EMHirsz", e.EMHirsz);
    eg("CBfmod", e.CBfmod);
    eg("CBjelleg", e.CBjelleg);
    eg("CBber", e.CBber);
    lo("CBreszletes", e.CBreszletes);
    sz("ENyomtDatum", e.ENyomtDatum);
    lo("CBegyszFogl", e.CBegyszFogl);
    lo("CBkilepettis", e.CBkilepettis);
    lo("CBnemCsakKPsokat", e.CBnemCsakKPsokat);
    lo("CBkiirasOsszeggel", e.CBkiirasOsszeggel);
    return e;
}

struct BJform {
    static constexpr const char* urlap = "TBJform";
    struct Be {};  // the menu's relabelling travels as string fields (see above)
    using Ki = BJertekek;
};

// The monthly payout documents, handed the dialog's values.
struct AlairoIvJelentes {
    static constexpr const char* urlap = "TNyomtatasok.AlairoIv";
    using Be = BJertekek;
    struct Ki {};
};
struct AlairoIvOsszeggelJelentes {
    static constexpr const char* urlap = "TNyomtatasok.AlairoIvOsszeggel";
    using Be = BJertekek;
    struct Ki {};
};
struct CimletjegyzekJelentes {
    static constexpr const char* urlap = "TNyomtatasok.Cimletjegyzek";
    using Be = BJertekek;
    struct Ki {};
};

// The payroll register of the month, handed the dialog's values.
struct BerjegyzekJelentes {
    static constexpr const char* urlap = "TNyomtatasok.Berjegyzek2025";
    using Be = BJertekek;
    struct Ki {};
};

// The weekly ones: the payment date and the postal-code prefix.
struct HetiKifizetesNap {
    std::string mikor;   // yyyy.mm.dd
    std::string irszam;  // workplace postal-code prefix; empty: all
};
struct HetiAlairoIvJelentes {
    static constexpr const char* urlap = "TNyomtatasok.HetiAlairoIv";
    using Be = HetiKifizetesNap;
    struct Ki {};
};
struct HetiCimletjegyzekJelentes {
    static constexpr const char* urlap = "TNyomtatasok.HetiCimletjegyzek";
    using Be = HetiKifizetesNap;
    struct Ki {};
};

}  // namespace lbx::szerzodes
