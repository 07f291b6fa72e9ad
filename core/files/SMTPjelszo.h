// The stored mail password of EMC2.DTA. It is sealed with AES-256-GCM under a
// key derived from the installation's JelszoKulcs: the record's password
// field holds the 50-byte cipher text of the password padded with zero bytes
// (so neither its length nor a former password's tail shows), its
// `jelszoForma` byte says so, and the nonce and tag lie in the side file
// EMC2JELSZO.DTA of the company folder. The side file keeps the pair of the
// previous save too, so a save cut short between the two files still opens.
// A record of an older file holds the password scrambled as the other texts
// (JelszoKodolas); it is read that way once and rewritten sealed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lbx {

struct SMTPtype;

inline constexpr const char* SMTP_JELSZO_FAJL = "EMC2JELSZO.DTA";
inline constexpr unsigned char SMTP_JELSZO_LEZART = 1;  // jelszoForma of a sealed password
inline constexpr std::size_t SMTP_JELSZO_PAR = 28;      // nonce and tag of one save

// The plain password (code page 1250) of a record; empty when a sealed one
// opens with no pair of the side file (another key, a lost side file).
std::string SMTPjelszoOlvasas(const SMTPtype& rek);
// Seals `jelszo` (code page 1250, cut to 50 bytes) into `rek` and rewrites the
// side file with its pair and the one that opens the stored record. Call it
// under EMC2file's exclusive lock, before `rek` is written as record 0.
void SMTPjelszoLezaras(SMTPtype& rek, std::string_view jelszo);
// Rewrites record 0 of the open EMC2file sealed when it still holds a
// scrambled password; true when it did. SMTPrek follows the stored record.
bool SMTPjelszoAtalakitas();

}  // namespace lbx
