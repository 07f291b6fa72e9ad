/*
 * Finds form names in C++ source by plain text search, without parsing. A source is first stripped
 * of its comments, then searched for whole words that open or declare a form, and a name is taken
 * only where a string literal follows in the expected place. The folder walk runs this scan on
 * each file and turns the result round, from name to the files that use it.
 */
#include "tests/app/ui/UrlapHivasok.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

namespace lbx::test {
namespace {

// The text with its comments blanked; string and character literals stay.
std::string megjegyzesekNelkul(const std::string& s) {
    // The copy keeps its length and its line breaks; only comment characters become spaces, so
    // words on either side of a comment never run together.
    std::string ki = s;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            for (++i; i < n && s[i] != c && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            for (; i < n && s[i] != '\n'; ++i) ki[i] = ' ';
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            for (; i < n && !(s[i] == '*' && i + 1 < n && s[i + 1] == '/'); ++i)
                if (s[i] != '\n') ki[i] = ' ';
            if (i < n) ki[i] = ki[i + 1] = ' ';
            i += 2;
        } else {
            ++i;
        }
    }
    return ki;
}

bool azonositoJel(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t ures(const std::string& s, std::size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// The literal starting at s[i] (a '"'), or nothing.
bool literal(const std::string& s, std::size_t i, std::string& ki) {
    // False also when the line or the text ends before the closing quote; ki may then hold a
    // partial text.
    if (i >= s.size() || s[i] != '"') return false;
    ki.clear();
    for (++i; i < s.size() && s[i] != '"' && s[i] != '\n'; ++i) ki += s[i];
    return i < s.size() && s[i] == '"';
}

// Where the word `szo` stands on its own after position `tol`.
std::size_t szoHelye(const std::string& s, std::string_view szo, std::size_t tol) {
    for (std::size_t i = s.find(szo, tol); i != std::string::npos; i = s.find(szo, i + 1)) {
        // Only letters, digits and underscore join a word: "parancs::mutat(" counts, "atmutat("
        // and "mutatas(" do not.
        const bool elotte = i > 0 && azonositoJel(s[i - 1]);
        const bool utana = i + szo.size() < s.size() && azonositoJel(s[i + szo.size()]);
        if (!elotte && !utana) return i;
    }
    return std::string::npos;
}

// Trailing dots go, so "TNyomtatasok." is stored as "TNyomtatasok", while "TCform.Lepes" keeps its
// inner dot. An empty name is dropped.
void felvesz(std::set<std::string>& nevek, std::string nev) {
    while (!nev.empty() && nev.back() == '.') nev.pop_back();
    if (!nev.empty()) nevek.insert(nev);
}

}  // namespace

std::set<std::string> szovegbenHivottUrlapok(const std::string& forras) {
    const std::string s = megjegyzesekNelkul(forras);
    std::set<std::string> nevek;
    std::string nev;
    for (std::string_view hivas :
         {"UrlapMegnyitas", "UrlapBeallitas", "RutinFuttatas", "mutat", "jelentes"}) {
        for (std::size_t i = szoHelye(s, hivas, 0); i != std::string::npos;
             i = szoHelye(s, hivas, i + 1)) {
            std::size_t j = ures(s, i + hivas.size());
            if (j < s.size() && s[j] == '(' && literal(s, ures(s, j + 1), nev)) felvesz(nevek, nev);
        }
    }
    for (std::size_t i = szoHelye(s, "UrlapKeres", 0); i != std::string::npos;
         i = szoHelye(s, "UrlapKeres", i + 1)) {
        // 10 is the length of "UrlapKeres". Both `UrlapKeres k{"..."` and `UrlapKeres{"..."` pass,
        // since the variable's name may be empty.
        std::size_t j = ures(s, i + 10);
        while (j < s.size() && azonositoJel(s[j])) ++j;  // a variable's name
        j = ures(s, j);
        if (j < s.size() && s[j] == '{' && literal(s, ures(s, j + 1), nev)) felvesz(nevek, nev);
    }
    for (std::size_t i = szoHelye(s, "urlap", 0); i != std::string::npos;
         i = szoHelye(s, "urlap", i + 1)) {
        const std::size_t j = ures(s, i + 5);
        // The second character is checked so that the comparison `urlap == "..."` is not taken for
        // a declaration.
        if (j + 1 < s.size() && s[j] == '=' && s[j + 1] != '=' && literal(s, ures(s, j + 1), nev))
            felvesz(nevek, nev);
    }
    return nevek;
}

std::map<std::string, std::set<std::string>> kodbanHivottUrlapok(
    const std::filesystem::path& gyoker) {
    namespace fs = std::filesystem;
    std::map<std::string, std::set<std::string>> ki;
    for (const fs::directory_entry& mappa : fs::directory_iterator(gyoker)) {
        const std::string m = mappa.path().filename().string();
        // Only folders directly under the root are filtered here; files lying in the root itself
        // are not read. The prefix test drops any folder whose name begins with "build".
        if (!mappa.is_directory() || m.empty() || m[0] == '.' || m == "tests" || m == "bench" ||
            m == "scripts" || m.rfind("build", 0) == 0)
            continue;
        for (const fs::directory_entry& f : fs::recursive_directory_iterator(mappa.path())) {
            const std::string kit = f.path().extension().string();
            if (!f.is_regular_file() || (kit != ".cpp" && kit != ".h")) continue;
            std::ifstream be(f.path(), std::ios::binary);
            std::ostringstream t;
            t << be.rdbuf();
            // The generic form has forward slashes on every platform, so the reported paths look
            // the same everywhere.
            const std::string hely = fs::relative(f.path(), gyoker).generic_string();
            for (const std::string& nev : szovegbenHivottUrlapok(t.str())) ki[nev].insert(hely);
        }
    }
    return ki;
}

}  // namespace lbx::test
