// The opener names the program's own code calls, read from its sources: the
// first text of every opening call (UrlapMegnyitas, UrlapBeallitas,
// RutinFuttatas, the commands' and forms' `mutat` and `jelentes`, a request
// built as `UrlapKeres{"...", ...}`) and every `urlap = "..."` that a
// contract or a form's field list declares (the typed openings and the
// named constants name their form there). A name the code completes at run
// time counts by its written start ("TNyomtatasok." + report: TNyomtatasok).
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace lbx::test {

// Name -> the source files (relative to `gyoker`) that call it. Reads every
// .cpp and .h below the source root except the tests, benchmarks, scripts
// and build folders.
std::map<std::string, std::set<std::string>> kodbanHivottUrlapok(
    const std::filesystem::path& gyoker);

// The same scan over one source text (comments left out).
std::set<std::string> szovegbenHivottUrlapok(const std::string& forras);

}  // namespace lbx::test
