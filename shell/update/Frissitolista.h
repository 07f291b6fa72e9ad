// The version list and the file list of the program update, fetched from the
// update server chosen in SERVCONF.DTA (the servers' addresses are
// installation settings), and the test whether the computer is offline.
#pragma once

#include <functional>
#include <string>

namespace lbx {

inline constexpr const char* VERZIOLISTA = "lbx25ver.txt";
inline constexpr const char* FAJLLISTA = "filelist.txt";
inline constexpr const char* FAJLLISTA_ALAIRAS = "filelist.sig";  // Ed25519 over filelist.txt
inline constexpr long long LISTA_MAX_BAJT = 1 << 20;              // longest list taken

// Index of the chosen update server (SERVCONF.DTA, made with its default
// record when missing).
int FrissitoSzerverSorszam();
// Base address of the chosen server; empty when not set.
std::string FrissitoSzerverCim();

// Downloads the version list, the file list and its signature into the
// program folder, over https only (a server address of another kind is
// refused with a message, nothing fetched). Every list is fetched also after
// a failed one; the first failure is reported with "HTTP hiba: ", the address
// and the target file, a list longer than LISTA_MAX_BAJT with its own
// message; the file a failed download was meant for keeps its earlier
// content. True when all three arrived.
bool ListaBetoltesHTTP();

// True when the address starts with "https://".
bool FrissitoCimRendben(const std::string& alap);

// The file list of the program folder, when filelist.sig is a valid
// signature of it under the maker's key (FrissitoKulcs); false, with
// `tartalom` empty, when either file is missing or the signature fails.
bool HitelesFajllista(std::string& tartalom);

// The operating system's test: no network interface up but the loopback.
bool GepOffline();
// Tests replace the test; empty = the system's again.
void offlineTesztBeallitas(std::function<bool()> teszt);

}  // namespace lbx
