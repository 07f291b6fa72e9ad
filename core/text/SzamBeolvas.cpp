/*
 * Normalises number text to digits, "-" and a decimal comma, and reads whole numbers from that
 * form; SzamBeolvas answers "0" for text it does not accept, so EgeszSzam gets non-empty text from
 * it.
 */
#include "core/text/SzamBeolvas.h"

#include <cstdlib>

#include "platform/Codepage.h"

std::string SzamBeolvas(std::string_view szoveg) {
    std::string s = lbx::utf8Substr(szoveg, 0, 255);
    int pont = 0, vesszo = 0, minusz = 0;
    for (char c : s) {
        bool ok = (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ',' || c == ' ' ||
                  c == '\'' || c == '%';
        if (!ok) return "0";
        pont += c == '.';
        vesszo += c == ',';
        minusz += c == '-';
    }
    if (pont > 1 || vesszo > 1 || minusz > 1) return "0";
    std::string out;
    for (char c : s) {
        if ((c >= '0' && c <= '9') || c == '-' || c == ',') out += c;
        else if (c == '.') out += ',';
    }
    if (out.empty() || out == "-" || out == ",") return "0";
    return out;
}

bool EgeszSzam(std::string_view normalizalt, long long& ertek) {
    std::string s(normalizalt);
    if (s.empty()) return false;
    char* end = nullptr;
    ertek = std::strtoll(s.c_str(), &end, 10);
    // The whole text must have been read: for "2,5" strtoll stops at the comma and the result is
    // false.
    return end && *end == '\0';
}
