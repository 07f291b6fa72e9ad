// The version list and the file list of the program update, fetched from the
// update server chosen in SERVCONF.DTA (the servers' addresses are
// installation settings), and the test whether the computer is offline.
#pragma once

#include <functional>
#include <string>

namespace lbx {

inline constexpr const char* VERZIOLISTA = "lbx25ver.txt";
inline constexpr const char* FAJLLISTA = "filelist.txt";
inline constexpr long long LISTA_MAX_BAJT = 1 << 20;  // longest list taken

// Index of the chosen update server (SERVCONF.DTA, made with its default
// record when missing).
int FrissitoSzerverSorszam();
// Base address of the chosen server; empty when not set.
std::string FrissitoSzerverCim();

// Downloads the version list and the file list into the program folder.
// A failure is reported with "HTTP hiba: ", the address and the target file,
// a list longer than LISTA_MAX_BAJT with its own message; the file a failed
// download was meant for keeps its earlier content. True when both arrived.
bool ListaBetoltesHTTP();

// The operating system's test: no network interface up but the loopback.
bool GepOffline();
// Tests replace the test; empty = the system's again.
void offlineTesztBeallitas(std::function<bool()> teszt);

}  // namespace lbx
