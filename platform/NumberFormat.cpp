// Number format codes of a workbook turned into the text a spreadsheet with a
// Hungarian locale shows: "," decimal mark, blank between groups of three
// digits, dates as "yyyy.mm.dd". Covers the general format, digit
// placeholders (0 # ?), grouping, percent, exponent, literals, and the date
// and time tokens; fractions and other rarities fall back to the general format.
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/XlsxReader.h"

namespace lbx {
namespace {

// Measured in bytes by formatNumber; the limit also bounds the number of placeholders and with it
// the decimals asked of printf.
constexpr std::size_t kMaxFormatCode = 255;
constexpr double kUtolsoNapUtan = 2958466;  // serial of 10000.01.01

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Up to 11 characters, like a spreadsheet column of the default width.
std::string general(double v) {
    if (v == 0) return "0";
    const bool neg = v < 0;
    const double a = std::fabs(v);
    // The minus sign takes one of the eleven places.
    const int room = neg ? 10 : 11;
    std::string out;
    if (a >= 1e-9 && a < 1e11) {
        // 1234.5678 has 4 integer digits, which leaves 11 - 4 - 1 = 6 decimals: "1234.567800",
        // trimmed below to "1234.5678".
        int intDigits = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
        int decimals = room - intDigits - 1;
        if (decimals < 0) decimals = 0;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, a);
        out = buf;
        // Zeros are cut only after a decimal point; without the test 20000000000, printed with no
        // decimals, would shrink to "2".
        if (out.find('.') != std::string::npos) {
            while (out.back() == '0') out.pop_back();
            if (out.back() == '.') out.pop_back();
        }
        if (out == "0") out.clear();  // too small for the room: exponent form
    }
    if (out.empty()) {
        char buf[64];
        // 123456789012 becomes "1.23457E+11"; the text is split at the "E" because the zeros to
        // trim stand in front of it.
        std::snprintf(buf, sizeof buf, "%.5E", a);
        std::string s = buf;
        std::size_t e = s.find('E');
        std::string mant = s.substr(0, e), ex = s.substr(e + 1);
        if (mant.find('.') != std::string::npos) {
            while (mant.back() == '0') mant.pop_back();
            if (mant.back() == '.') mant.pop_back();
        }
        // exponent with at least two digits: E+11, E-07
        char sign = ex[0];
        std::string digits = ex.substr(1);
        while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
        out = mant + "E" + sign + digits;
    }
    // The decimal mark is changed last, since the trimming above looks for ".".
    for (char& c : out)
        if (c == '.') c = ',';
    return neg ? "-" + out : out;
}

// A Date text is a lower-case run of one letter ("yyyy"), "ampm" or an elapsed-time run in
// brackets ("[h]"); renderDate tells them apart by their first characters.
struct Token {
    enum Kind { Literal, Placeholder, Point, Comma, Percent, Exponent, Date, GeneralWord } kind;
    std::string text;  // literal text, placeholder char, date token, exponent sign
};

// Splits a section into tokens; quoted texts, escapes and fills become literals.
std::vector<Token> tokenize(const std::string& sec, bool& isDate) {
    std::vector<Token> out;
    // One date or time token makes the whole section a date; formatNumber chooses the renderer by
    // this.
    isDate = false;
    for (std::size_t i = 0; i < sec.size(); ++i) {
        char c = sec[i];
        char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"') {
            std::size_t j = sec.find('"', i + 1);
            if (j == std::string::npos) j = sec.size();
            out.push_back({Token::Literal, sec.substr(i + 1, j - i - 1)});
            i = j;
        } else if (c == '\\' && i + 1 < sec.size()) {
            out.push_back({Token::Literal, std::string(1, sec[++i])});
        } else if (c == '_' && i + 1 < sec.size()) {
            // The character after "_" only states a width, so one blank stands for it; after "*"
            // comes a fill character, which is dropped.
            ++i;
            out.push_back({Token::Literal, " "});
        } else if (c == '*' && i + 1 < sec.size()) {
            ++i;
        } else if (c == '[') {
            std::size_t j = sec.find(']', i);
            if (j == std::string::npos) j = sec.size();
            // Only a run of one letter h, m or s is elapsed time; other brackets, such as "[Red]"
            // or a condition, leave no token.
            std::string in = lower(sec.substr(i + 1, j - i - 1));
            if (!in.empty() && (in[0] == 'h' || in[0] == 'm' || in[0] == 's') &&
                in.find_first_not_of(in[0]) == std::string::npos) {
                out.push_back({Token::Date, "[" + in + "]"});
                isDate = true;
            }
            i = j;
        } else if (c == '0' || c == '#' || c == '?') {
            out.push_back({Token::Placeholder, std::string(1, c)});
        } else if (c == '.') {
            out.push_back({Token::Point, "."});
        } else if (c == ',') {
            out.push_back({Token::Comma, ","});
        } else if (c == '%') {
            out.push_back({Token::Percent, "%"});
        } else if ((c == 'E' || c == 'e') && i + 1 < sec.size() &&
                   (sec[i + 1] == '+' || sec[i + 1] == '-')) {
            // The token keeps the sign character, which decides later whether a plus is shown.
            out.push_back({Token::Exponent, std::string(1, sec[++i])});
        } else if (lower(sec.substr(i, 7)) == "general") {
            out.push_back({Token::GeneralWord, ""});
            i += 6;
        } else if (lower(sec.substr(i, 5)) == "am/pm") {
            out.push_back({Token::Date, "ampm"});
            isDate = true;
            i += 4;
        } else if (lc == 'y' || lc == 'm' || lc == 'd' || lc == 'h' || lc == 's') {
            // The run is taken whole whatever its case, so "YYYY" and "yyyy" give the same token;
            // i stops on its last letter because the loop steps on.
            std::size_t j = i;
            while (j < sec.size() && std::tolower(static_cast<unsigned char>(sec[j])) == lc) ++j;
            out.push_back({Token::Date, std::string(j - i, lc)});
            isDate = true;
            i = j - 1;
        } else {
            // Multi-byte characters arrive here byte by byte and join again when the tokens are
            // written one after another.
            out.push_back({Token::Literal, std::string(1, c)});
        }
    }
    return out;
}

const char* const kHonapRovid[12] = {"jan.", "febr.", "márc.",  "ápr.", "máj.", "jún.",
                                     "júl.", "aug.",  "szept.", "okt.", "nov.", "dec."};
const char* const kHonap[12] = {"január",     "február", "március",  "április",
                                "május",      "június",  "július",   "augusztus",
                                "szeptember", "október", "november", "december"};
const char* const kNapRovid[7] = {"V", "H", "K", "Sze", "Cs", "P", "Szo"};
const char* const kNap[7] = {"vasárnap",  "hétfő",  "kedd",   "szerda",
                             "csütörtök", "péntek", "szombat"};

struct Moment {
    int year, month, day, hour, minute, second, weekday;
    double totalHours;
};

// Days since 1970-01-01 to a civil date.
void civil(long long z, int& y, int& m, int& d) {
    // Counts from 0000-03-01 in eras of 400 years (146097 days). A year that starts in March has
    // its leap day at the end, so one formula gives the month lengths. For z = 0 this is day
    // 135080 of era 4, then day 306 of the year begun in March 1969: January 1. January and
    // February belong to the next calendar year, hence 1970.
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long yy = yoe + era * 400;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

Moment moment(double serial, bool date1904) {
    Moment t{};
    // Rounding to whole seconds comes before the split into day and time, so 0.999999 becomes
    // 86400 seconds: midnight of the next day, not a 60th second.
    long long secs = std::llround(serial * 86400.0);
    long long days = secs / 86400;
    long long rest = secs % 86400;
    t.totalHours = static_cast<double>(secs) / 3600.0;
    if (!date1904 && days == 60) {  // the day the 1900 system counts but never was
        t.year = 1900, t.month = 2, t.day = 29;
    } else {
        // Serial 1 becomes 2, and 2 - 25569 = -25567 is 1900-01-01; serial 61 stays as it is and
        // gives 1900-03-01.
        if (!date1904 && days < 60) ++days;
        // day 0 of the 1900 system is 1899-12-30 (after the correction above),
        // day 0 of the 1904 system is 1904-01-01
        long long unixDays = date1904 ? days - 24107 : days - 25569;
        civil(unixDays, t.year, t.month, t.day);
        // The + 11 keeps the sum positive for days before 1970 and makes 0 Sunday, the order of
        // kNap: day 0 gives 11 % 7 = 4, "csütörtök".
        t.weekday = static_cast<int>(((unixDays % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    }
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string renderDate(const std::vector<Token>& toks, double v, bool date1904) {
    Moment t = moment(v, date1904);
    bool twelve = false;
    // An am/pm token may follow the hour, so the form of the hour must be known before the first
    // token is written.
    for (const Token& k : toks) twelve |= k.kind == Token::Date && k.text == "ampm";
    std::string out;
    for (std::size_t i = 0; i < toks.size(); ++i) {
        const Token& k = toks[i];
        if (k.kind != Token::Date) {
            out += k.kind == Token::Point ? "." : k.kind == Token::Comma ? "," : k.text;
            continue;
        }
        const std::string& s = k.text;
        if (s == "ampm") {
            out += t.hour < 12 ? "de." : "du.";
        } else if (s[0] == '[') {
            // Elapsed time counts on past a day: 1.5 days show 36 under "[h]".
            double h = std::floor(t.totalHours);
            if (s[1] == 'h')
                out += std::to_string(static_cast<long long>(h));
            else if (s[1] == 'm')
                out += std::to_string(static_cast<long long>(t.totalHours * 60));
            else
                out += std::to_string(static_cast<long long>(t.totalHours * 3600));
        } else if (s[0] == 'y') {
            out += s.size() <= 2 ? two(t.year % 100) : std::to_string(t.year);
        } else if (s[0] == 'm') {
            // minutes right after an hour token or right before a seconds token
            bool minute = false;
            // Only the nearest date token on each side counts, and literals between are skipped:
            // "mm" is minutes in "h:mm" and "mm:ss" but the month in "yyyy.mm.dd".
            for (std::size_t j = i; j-- > 0;)
                if (toks[j].kind == Token::Date) {
                    minute = toks[j].text[0] == 'h' || toks[j].text.rfind("[h", 0) == 0;
                    break;
                }
            for (std::size_t j = i + 1; !minute && j < toks.size(); ++j)
                if (toks[j].kind == Token::Date) {
                    minute = toks[j].text[0] == 's';
                    break;
                }
            if (minute)
                out += s.size() == 1 ? std::to_string(t.minute) : two(t.minute);
            else if (s.size() == 1)
                out += std::to_string(t.month);
            else if (s.size() == 2)
                out += two(t.month);
            else if (s.size() == 3)
                out += kHonapRovid[t.month - 1];
            else
                out += kHonap[t.month - 1];
        } else if (s[0] == 'd') {
            if (s.size() == 1)
                out += std::to_string(t.day);
            else if (s.size() == 2)
                out += two(t.day);
            else if (s.size() == 3)
                out += kNapRovid[t.weekday];
            else
                out += kNap[t.weekday];
        } else if (s[0] == 'h') {
            // On the twelve-hour clock 0 and 12 both show 12, and 13 shows 1.
            int h = twelve ? (t.hour % 12 == 0 ? 12 : t.hour % 12) : t.hour;
            out += s.size() == 1 ? std::to_string(h) : two(h);
        } else if (s[0] == 's') {
            out += s.size() == 1 ? std::to_string(t.second) : two(t.second);
        }
    }
    return out;
}

const char* const kSzamHiba = "#SZÁM!";

// printf of one number into a buffer of the size it needs.
std::string printed(const char* format, int decimals, double a) {
    // The first call only measures: a large double can need over 300 digits. The extra byte holds
    // the terminating zero, which the resize cuts off.
    int n = std::snprintf(nullptr, 0, format, decimals, a);
    if (n <= 0) return "0";
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, decimals, a);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string group(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes in where a multiple of three digits is left: "1234567" becomes "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

// Works in passes: count the placeholders by place, settle scaling and grouping, let printf round,
// hand the digits to the placeholders, then write the tokens in order. Digits are assigned one by
// one because literals may stand between them: 12345 under "000-00" gives "123-45". The caller
// passes a finite v and a section with at least one placeholder. withSign is false when the
// section is the one for negative numbers, which shows the sign in its own way.
std::string renderNumber(const std::vector<Token>& toks, double v, bool withSign) {
    // Layout: integer placeholders, decimal placeholders, exponent digits.
    int intCount = 0, decCount = 0, expCount = 0, percents = 0, lastInt = -1;
    bool pointSeen = false, expSeen = false;
    std::string decKinds;
    for (std::size_t i = 0; i < toks.size(); ++i) {
        const Token& k = toks[i];
        if (k.kind == Token::Placeholder) {
            if (expSeen)
                ++expCount;
            else if (pointSeen)
                ++decCount, decKinds += k.text;
            else
                ++intCount, lastInt = static_cast<int>(i);
        } else if (k.kind == Token::Point && !expSeen) {
            pointSeen = true;
        } else if (k.kind == Token::Exponent) {
            expSeen = true;
        } else if (k.kind == Token::Percent) {
            ++percents;
        }
    }
    // A comma between integer placeholders groups; commas right after the
    // last one (with no decimal point) divide by a thousand each.
    bool grouping = false;
    int scale = 0;
    for (std::size_t i = 0; i < toks.size(); ++i) {
        if (toks[i].kind != Token::Comma) continue;
        bool before = false;
        for (std::size_t j = 0; j < i; ++j) before |= toks[j].kind == Token::Placeholder;
        if (!before) continue;
        // In "#,##0," the first comma groups and the last one scales: 1234567 becomes 1234.567 and
        // shows as "1 235".
        if (static_cast<int>(i) < lastInt)
            grouping = true;
        else if (!pointSeen)
            ++scale;
    }
    double a = std::fabs(v);
    for (int i = 0; i < percents; ++i) a *= 100;
    for (int i = 0; i < scale; ++i) a /= 1000;
    // The factor 100 can push a huge value past the double range; printf would then give "inf",
    // with no decimals for the placeholders below.
    if (!std::isfinite(a)) return kSzamHiba;

    // The mantissa and the exponent come from one decimal rendering, so that
    // the rounding of the mantissa (9.999 -> 10.00) moves the exponent and
    // values near the ends of the double range need no scaling.
    int exponent = 0;
    std::string fixed;
    // 12345 under "0.00E+00" prints as "1.23e+04": the mantissa "1.23" goes to fixed and 4 to
    // exponent. Zero takes the plain branch and keeps exponent 0.
    if (expSeen && a != 0) {
        std::string e = printed("%.*e", decCount, a);
        std::size_t ePos = e.find('e');
        exponent = std::atoi(e.c_str() + ePos + 1);
        fixed = e.substr(0, ePos);
    } else {
        fixed = printed("%.*f", decCount, a);
    }
    const std::size_t dot = fixed.find('.');
    std::string intDigits = fixed.substr(0, dot);
    const std::string decDigits = dot == std::string::npos ? "" : fixed.substr(dot + 1);
    // A lone zero is no digit to place, so "#" stays empty and "0" supplies it: 0.5 shows ",5"
    // under "#.#" and "0,5" under "0.0".
    if (intDigits == "0") intDigits.clear();
    // Tested on the rounded text: -0.001 under "0.00" counts as zero and loses its minus.
    const bool zero = fixed.find_first_not_of("0.") == std::string::npos;

    // Integer placeholders take the digits from the right; surplus digits go
    // to the first one. With grouping the whole integer part goes there.
    std::vector<std::string> intFill(intCount);
    if (grouping) {
        // Padding comes before grouping so that the added zeros are grouped too: 42 under "0,000"
        // gives "0042", then "0 042". The other integer placeholders stay empty.
        int zeros = 0;
        for (int i = 0; i <= lastInt; ++i)
            zeros += toks[i].kind == Token::Placeholder && toks[i].text == "0";
        std::string d = intDigits;
        while (static_cast<int>(d.size()) < zeros) d = "0" + d;
        if (intCount > 0) intFill[0] = group(d);
    } else {
        std::size_t taken = 0;
        int idx = intCount;
        // From right to left, idx follows the placeholders while i passes over literals: 42 under
        // "0000" fills "2", "4" and then two zeros.
        for (int i = lastInt; i >= 0; --i) {
            const Token& k = toks[i];
            if (k.kind != Token::Placeholder) continue;
            --idx;
            if (taken < intDigits.size()) {
                intFill[idx] = std::string(1, intDigits[intDigits.size() - 1 - taken++]);
            } else {
                intFill[idx] = k.text == "0" ? "0" : k.text == "?" ? " " : "";
            }
        }
        // 12345 under "#0" has filled in "4" and "5"; the remaining "123" goes before the "4".
        if (intCount > 0 && taken < intDigits.size())
            intFill[0] = intDigits.substr(0, intDigits.size() - taken) + intFill[0];
    }
    // Decimal places: trailing zeros disappear under "#", become blanks under "?".
    std::vector<std::string> decFill(decCount);
    // printf was asked for decCount decimals, so decDigits has exactly one digit for each decimal
    // placeholder.
    for (int i = 0; i < decCount; ++i) decFill[i] = std::string(1, decDigits[i]);
    for (int i = decCount - 1; i >= 0 && decDigits[i] == '0' && decKinds[i] != '0'; --i)
        decFill[i] = decKinds[i] == '?' ? " " : "";
    std::string expDigits = std::to_string(std::abs(exponent));
    while (static_cast<int>(expDigits.size()) < expCount) expDigits = "0" + expDigits;

    std::string out;
    int ii = 0, di = 0;
    bool afterPoint = false, afterExp = false, expWritten = false;
    for (const Token& k : toks) {
        switch (k.kind) {
            case Token::Placeholder:
                if (afterExp) {
                    // The exponent digits all go out at the first placeholder after the "E"; later
                    // ones write nothing.
                    if (!expWritten) out += expDigits, expWritten = true;
                } else if (afterPoint) {
                    out += decFill[di++];
                } else {
                    out += intFill[ii++];
                }
                break;
            case Token::Point:
                // The mark is written even when no decimals remain: 2 under "0.##" gives "2,".
                if (!afterExp) afterPoint = true, out += ',';
                break;
            case Token::Exponent:
                afterExp = true;
                out += "E";
                // A minus shows for both "E+" and "E-", a plus only for "E+".
                out += exponent < 0 ? "-" : (k.text == "+" ? "+" : "");
                break;
            case Token::Comma:
                break;
            case Token::Percent:
                out += '%';
                break;
            case Token::GeneralWord:
                out += general(a);
                break;
            default:
                out += k.text;
                break;
        }
    }
    if (withSign && v < 0 && !zero) out = "-" + out;
    return out;
}

// Sections split at ";" outside quotes, escapes and brackets.
std::vector<std::string> sections(const std::string& code) {
    std::vector<std::string> out(1);
    bool quoted = false, bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == '"' && !bracket)
            quoted = !quoted;
        else if (c == '[' && !quoted)
            bracket = true;
        else if (c == ']' && !quoted)
            bracket = false;
        else if (c == '\\' && !quoted && i + 1 < code.size()) {
            // Quotes, brackets and backslashes stay in the text, because tokenize reads them
            // again; the escaped character is copied without being looked at, so "\;" does not
            // split.
            out.back() += c;
            c = code[++i];
        } else if (c == ';' && !quoted && !bracket) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

}  // namespace

// An id without a case gives an empty code, which formatNumber shows in the general format, as it
// does "@" (49).
std::string builtinNumberFormat(int id) {
    switch (id) {
        case 0:
            return "General";
        case 1:
            return "0";
        case 2:
            return "0.00";
        case 3:
            return "#,##0";
        case 4:
            return "#,##0.00";
        case 9:
            return "0%";
        case 10:
            return "0.00%";
        case 11:
            return "0.00E+00";
        case 14:
            return "yyyy.mm.dd";
        case 15:
            return "d-mmm-yy";
        case 16:
            return "d-mmm";
        case 17:
            return "mmm-yy";
        case 18:
            return "h:mm AM/PM";
        case 19:
            return "h:mm:ss AM/PM";
        case 20:
            return "h:mm";
        case 21:
            return "h:mm:ss";
        case 22:
            return "yyyy.mm.dd h:mm";
        case 37:
            return "#,##0 ;-#,##0 ";
        case 38:
            return "#,##0 ;-#,##0 ";
        case 39:
            return "#,##0.00;-#,##0.00";
        case 40:
            return "#,##0.00;-#,##0.00";
        case 45:
            return "mm:ss";
        case 46:
            return "[h]:mm:ss";
        case 47:
            return "mm:ss";
        case 48:
            return "##0.0E+0";
        case 49:
            return "@";
        default:
            return "";
    }
}

std::string formatNumber(double v, const std::string& formatCode, bool date1904) {
    // NaN and the infinities stop here; the code below, such as log10 in general, needs a finite
    // value.
    if (!std::isfinite(v)) return kSzamHiba;
    // Longer codes than a spreadsheet accepts are no format of its own.
    if (formatCode.size() > kMaxFormatCode) return general(v);
    std::string code = formatCode;
    if (code.empty() || lower(code) == "general" || code == "@") return general(v);
    std::vector<std::string> secs = sections(code);
    std::string sec = secs[0];
    bool withSign = true;
    // The second section is for negative numbers and writes its own sign, so -5 under "0;(0)"
    // gives "(5)"; the third is for zero.
    if (v < 0 && secs.size() >= 2 && !secs[1].empty())
        sec = secs[1], withSign = false;
    else if (v == 0 && secs.size() >= 3 && !secs[2].empty())
        sec = secs[2];
    bool isDate = false;
    std::vector<Token> toks = tokenize(sec, isDate);
    if (isDate) {
        // Before the first day or after 9999.12.31 there is no date to show.
        if (v < 0 || v >= kUtolsoNapUtan) return general(v);
        return renderDate(toks, v, date1904);
    }
    bool anyPlaceholder = false, generalWord = false;
    for (const Token& k : toks) {
        anyPlaceholder |= k.kind == Token::Placeholder;
        generalWord |= k.kind == Token::GeneralWord;
    }
    if (!anyPlaceholder && !generalWord) {
        // a format of literals only shows them
        std::string out;
        for (const Token& k : toks) out += k.text;
        return out.empty() ? general(v) : out;
    }
    if (generalWord && !anyPlaceholder) {
        std::string out;
        // general puts the minus on by itself, so a section for negative numbers hands it the
        // absolute value.
        for (const Token& k : toks)
            out += k.kind == Token::GeneralWord ? general(withSign ? v : std::fabs(v)) : k.text;
        return out;
    }
    return renderNumber(toks, v, withSign);
}

}  // namespace lbx
