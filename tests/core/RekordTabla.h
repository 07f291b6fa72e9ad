// Layout tables for record tests: one row per member of a record (fields,
// reserved fields and padding), with the offset the file format gives and
// the default the reset must leave. rekordEllenorzes() checks that the rows
// tile the record exactly, that every member sits at its offset, and that a
// record reset over garbage holds the defaults while its padding keeps the
// garbage.
//
// Include this header last: it defines the short row macros MI, MD ... used
// in the tables, with the record type named R in the enclosing scope.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/Mezok.h"
#include "platform/Codepage.h"

namespace lbx::test {

inline constexpr unsigned char SZEMET = 0xAB;

enum class Fajta { Egesz, Szo, Bajt, Egyszeres, Dupla, Szoveg, Nulla, Erintetlen };

struct Mezo {
    const char* nev;
    std::size_t tenyleges;  // where the struct puts the member
    std::size_t offset;     // where the file format puts it
    std::size_t meret;      // bytes of the member (all elements)
    std::size_t elem;       // bytes of one element
    Fajta fajta;
    double szam;         // numeric default
    const char* szoveg;  // text default, UTF-8
};

// Fills a record with garbage, so that a reset has to set every field.
template <class T>
void szemettel(T& rek) {
    std::memset(static_cast<void*>(&rek), SZEMET, sizeof rek);
}

inline void mezoEllenorzes(const unsigned char* p, const Mezo& m) {
    SCOPED_TRACE(m.nev);
    for (std::size_t i = 0; i < m.meret / m.elem; ++i) {
        const unsigned char* e = p + m.offset + i * m.elem;
        SCOPED_TRACE("element " + std::to_string(i));
        switch (m.fajta) {
            case Fajta::Egesz: {
                std::int32_t v;
                std::memcpy(&v, e, 4);
                EXPECT_EQ(v, static_cast<std::int32_t>(m.szam));
                break;
            }
            case Fajta::Szo: {
                std::uint16_t v;
                std::memcpy(&v, e, 2);
                EXPECT_EQ(v, static_cast<std::uint16_t>(m.szam));
                break;
            }
            case Fajta::Bajt:
                EXPECT_EQ(e[0], static_cast<unsigned char>(m.szam));
                break;
            case Fajta::Egyszeres: {
                float v;
                std::memcpy(&v, e, 4);
                EXPECT_EQ(v, static_cast<float>(m.szam));
                break;
            }
            case Fajta::Dupla: {
                double v;
                std::memcpy(&v, e, 8);
                EXPECT_EQ(v, m.szam);
                break;
            }
            case Fajta::Szoveg: {
                std::string want = fromUtf8(m.szoveg);
                ASSERT_EQ(e[0], want.size());
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(e + 1), want.size()), want);
                break;
            }
            case Fajta::Nulla:
                EXPECT_EQ(std::count(e, e + m.elem, 0), static_cast<long>(m.elem));
                break;
            case Fajta::Erintetlen:
                EXPECT_EQ(std::count(e, e + m.elem, SZEMET), static_cast<long>(m.elem));
                break;
        }
    }
}

// Offsets and tiling; with `rek` also the defaults of every row.
template <class T>
void rekordEllenorzes(std::vector<Mezo> tabla, const T* rek = nullptr) {
    std::sort(tabla.begin(), tabla.end(),
              [](const Mezo& a, const Mezo& b) { return a.offset < b.offset; });
    std::size_t veg = 0;
    for (const Mezo& m : tabla) {
        EXPECT_EQ(m.tenyleges, m.offset) << m.nev;
        EXPECT_EQ(m.offset, veg) << m.nev << ": gap or overlap before it";
        veg = m.offset + m.meret;
    }
    EXPECT_EQ(veg, sizeof(T));
    if (!rek) return;
    const auto* p = reinterpret_cast<const unsigned char*>(rek);
    for (const Mezo& m : tabla) mezoEllenorzes(p, m);
}

// Resets `rek` over garbage with `nullazas` and checks it against the table.
template <class T>
void nullazasEllenorzes(T& rek, void (*nullazas)(), std::vector<Mezo> tabla) {
    szemettel(rek);
    nullazas();
    rekordEllenorzes(std::move(tabla), &rek);
}

}  // namespace lbx::test

#define LBX_MEZO(m, off, fajta, szam, szov)                                                        \
    ::lbx::test::Mezo {                                                                            \
#m, offsetof(R, m), off, sizeof(R::m), sizeof(std::remove_all_extents_t <decltype(R::m)>), \
            ::lbx::test::Fajta::fajta, static_cast < double>(szam), szov                           \
    }
#define MI(m, off, v) LBX_MEZO(m, off, Egesz, v, "")
#define MW(m, off, v) LBX_MEZO(m, off, Szo, v, "")
#define MB(m, off, v) LBX_MEZO(m, off, Bajt, v, "")
#define MS(m, off, v) LBX_MEZO(m, off, Egyszeres, v, "")
#define MD(m, off, v) LBX_MEZO(m, off, Dupla, v, "")
#define MT(m, off, s) LBX_MEZO(m, off, Szoveg, 0, s)
#define MM(m, off) LBX_MEZO(m, off, Szoveg, 0, URES_DATUM)
#define MZ(m, off) LBX_MEZO(m, off, Nulla, 0, "")
#define MP(m, off) LBX_MEZO(m, off, Erintetlen, 0, "")
