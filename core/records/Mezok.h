// Field types of the record layouts. Records are packed structs of these;
// layouts that the files keep aligned spell their padding out as members.
// A text field is a length byte followed by its characters in code page 1250;
// bytes beyond the length carry no meaning. get()/set() speak UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Codepage.h"

namespace lbx {

using Integer = std::int32_t;
using Word = std::uint16_t;
using Byte = std::uint8_t;
using Boolean = std::uint8_t;  // 0 false, 1 true
using Single = float;
using Double = double;

// Empty masks of dates, time stamps and account numbers.
inline constexpr const char* URES_DATUM = "    .  .  ";
inline constexpr const char* URES_IDOBELYEG = "    .  .   00:00:00";
inline constexpr const char* URES_SZAMLASZAM = "        -        -        ";

#pragma pack(push, 1)
template <std::size_t N>
struct Szoveg {
    static_assert(N >= 1 && N <= 255);
    std::uint8_t hossz;
    char karakterek[N];

    static constexpr std::size_t capacity = N;

    // The stored characters as code page 1250 bytes.
    std::string raw() const { return std::string(karakterek, hossz <= N ? hossz : N); }
    // Stores code page 1250 bytes, cut to the capacity.
    void setRaw(std::string_view bytes) {
        std::size_t n = bytes.size() < N ? bytes.size() : N;
        std::memcpy(karakterek, bytes.data(), n);
        hossz = static_cast<std::uint8_t>(n);
    }
    std::string get() const { return lbx::toUtf8(raw()); }
    void set(std::string_view utf8) { setRaw(lbx::fromUtf8(utf8)); }
    bool empty() const { return hossz == 0; }
    bool operator==(std::string_view utf8) const { return get() == utf8; }
};
#pragma pack(pop)

static_assert(sizeof(Szoveg<10>) == 11);
using Datum = Szoveg<10>;
using Idobelyeg = Szoveg<20>;
using Szamlaszam = Szoveg<26>;

// Byte offset of a member, for the layout checks.
#define LBX_OFFSET(type, member) offsetof(type, member)

}  // namespace lbx
