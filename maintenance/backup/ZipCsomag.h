// The ZIP backup package of the open company year: the list of files it
// packs, in order, and the packing itself.
#pragma once

#include <string>
#include <vector>

namespace lbx {

struct CsomagFajl {
    std::string utvonal;  // the file on disk
    std::string nev;      // the entry name (the bare file name)
};

// The files of the package that exist now, in package order. The AUTOMENT
// folder of the year is created when missing.
std::vector<CsomagFajl> zipCsomagFajlok();

// Writes the package `archiveName` (an older file of that name is replaced).
// Every progress line goes to `flista`. True when every file was added and
// the package was written; on failure no package is left behind.
bool BecsomagoljaZIP(const std::string& archiveName, std::vector<std::string>& flista);

}  // namespace lbx
