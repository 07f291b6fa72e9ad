// The common filler of the monthly tax tables: one work record per legal
// relationship (of the kinds the table accepts), in employee-file order and
// within an employee in relationship-file order; then months 1 to 12, each
// month's BERJ<mm>, BERD<mm> and HMID<mm> of the data folder opened or
// created and their read copies refreshed, the copy of BERJ<mm> read once;
// every payroll result added to the first work record of its employee and
// relationship (a result without one is ignored) and the month's flag set;
// then the table's final pass; the work file under the program folder's
// company year written once at the end.
//
// The work records share one layout: employee number, name, relationship
// number, rows of amounts (months 0-11, the year 12, what a table keeps
// after it), twelve month flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"
#include "exchange/frame/XLSkeret.h"

namespace lbx {

#pragma pack(push, 1)

template <int Sorok, int Elemek>
struct XLSmunkaRekord {
    static constexpr int SOROK = Sorok;
    static constexpr int ELEMEK = Elemek;
    Integer ssz;                   // 0 employee number
    Szoveg<40> nev;                // 4 employee's full name
    Byte pad45[3];                 // 45
    Integer jvssz;                 // 48 relationship number
    Byte pad52[4];                 // 52
    Double osszeg[Sorok][Elemek];  // 56 rows of amounts
    Byte honapJelzo[12];           // a payroll result of the month was added
    Byte padVege[4];
};

#pragma pack(pop)

// The element of the year total.
inline constexpr int XLS_EV = 12;

// A relationship taking part in a table.
struct XLSjogviszony {
    Integer ssz;
    std::string nev;  // DolgozoNeve of the employee
    Integer jvssz;
};

// The relationships of every employee in file order whose kind `elfogad`
// takes (every kind when empty); csik over the employee file.
std::vector<XLSjogviszony> XLSjogviszonyok(const std::function<bool(const JVtype&)>& elfogad);

// Month m's BERJ, BERD and HMID of the data folder opened or created, their
// read copies refreshed; the payroll results of the copy of BERJ<mm>.
std::vector<BJtype> XLShaviEredmenyek(int m);
// Month m's BERD of the data folder opened or created, its read copy
// refreshed; the pay-item rows of the copy.
std::vector<JRtype> XLShaviJogcimek(int m);

// The work file `nev` under the program folder's company year.
std::string XLSmunkaUtvonal(const std::string& nev);
// The work file replaced by the records in one step.
void XLSmunkaIras(const std::string& nev, const void* rekordok, std::size_t meret, std::size_t db);
std::vector<char> XLSmunkaOlvasas(const std::string& nev, std::size_t meret);

template <class T>
void XLSmunkaIras(const std::string& nev, const std::vector<T>& r) {
    XLSmunkaIras(nev, r.data(), sizeof(T), r.size());
}
template <class T>
std::vector<T> XLSmunkaOlvasas(const std::string& nev) {
    const std::vector<char> b = XLSmunkaOlvasas(nev, sizeof(T));
    std::vector<T> r(b.size() / sizeof(T));
    if (!r.empty()) std::memcpy(static_cast<void*>(r.data()), b.data(), r.size() * sizeof(T));
    return r;
}

inline std::uint64_t XLSkulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

// What a table adds of one payroll result to month element e (0-11), and
// its final pass over a record.
template <class T>
struct XLStoltesSzabaly {
    std::function<bool(const JVtype&)> elfogad;
    std::function<void(T&, int, const BJtype&)> hozzaad;
    std::function<void(T&)> vegso;
};

// The records of the year by the rule, before they are written.
template <class T>
std::vector<T> XLStoltesRekordok(const XLStoltesSzabaly<T>& sz) {
    const std::vector<XLSjogviszony> jvk = XLSjogviszonyok(sz.elfogad);
    std::vector<T> munka(jvk.size());
    std::unordered_map<std::uint64_t, std::size_t> index;
    index.reserve(jvk.size());
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        T& r = munka[i];
        std::memset(static_cast<void*>(&r), 0, sizeof r);
        r.ssz = jvk[i].ssz;
        r.nev.set(jvk[i].nev);
        r.jvssz = jvk[i].jvssz;
        index.try_emplace(XLSkulcs(r.ssz, r.jvssz), i);
    }
    for (int m = 1; m <= 12; ++m) {
        csik(m, 12);
        for (const BJtype& bj : XLShaviEredmenyek(m)) {
            auto it = index.find(XLSkulcs(bj.ssz, bj.jvssz));
            if (it == index.end()) continue;
            T& r = munka[it->second];
            sz.hozzaad(r, m - 1, bj);
            r.honapJelzo[m - 1] = 1;
        }
    }
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        T& r = munka[i];
        for (int k = 0; k < T::SOROK; ++k) {
            double s = 0;
            for (int j = 0; j < 12; ++j) s += r.osszeg[k][j];
            r.osszeg[k][XLS_EV] = s;
        }
        if (sz.vegso) sz.vegso(r);
    }
    return munka;
}

// The filler: the records by the rule written as the work file `nev`; its
// done flag.
template <class T>
bool XLStoltes(const std::string& nev, const XLStoltesSzabaly<T>& sz) {
    XLSmunkaIras(nev, XLStoltesRekordok(sz));
    return true;
}

}  // namespace lbx
