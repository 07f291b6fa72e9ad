#include "platform/Workbook.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "platform/Paths.h"

namespace lbx {

namespace {

// Characters of a UTF-8 text (continuation bytes not counted).
std::size_t karakterek(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The length of a number as a spreadsheet shows it in the format.
std::size_t szamHossz(double v, const std::string& formatum) {
    char buf[64];
    if (formatum == PENZNEM_FORMATUM) {
        std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v));
        std::string s(buf);
        const std::size_t egesz = s.find('.');
        return (v < 0 ? 1 : 0) + egesz + (egesz - 1) / 3 + 3 + 3;
    }
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return std::string(buf).size();
}

std::string formatKulcs(const Workbook::Format& f) {
    std::string k;
    k += f.bold ? 'B' : '-';
    k += f.fontColor ? std::to_string(*f.fontColor) : "-";
    k += '/';
    k += f.fill ? std::to_string(*f.fill) : "-";
    k += '/';
    k += std::to_string(static_cast<int>(f.halign)) + std::to_string(static_cast<int>(f.valign));
    k += f.wrap ? 'W' : '-';
    k += f.rightBorder ? 'R' : '-';
    k += f.borders ? 'X' : '-';
    k += f.numberFormat;
    return k;
}

lxw_format* lxwFormat(lxw_workbook* wb, const Workbook::Format& f) {
    lxw_format* x = workbook_add_format(wb);
    if (f.bold) format_set_bold(x);
    if (f.fontColor) format_set_font_color(x, static_cast<lxw_color_t>(*f.fontColor));
    if (f.fill) {
        format_set_pattern(x, LXW_PATTERN_SOLID);
        format_set_bg_color(x, static_cast<lxw_color_t>(*f.fill));
    }
    switch (f.halign) {
        case Workbook::HAlign::Left:
            format_set_align(x, LXW_ALIGN_LEFT);
            break;
        case Workbook::HAlign::Center:
            format_set_align(x, LXW_ALIGN_CENTER);
            break;
        case Workbook::HAlign::Right:
            format_set_align(x, LXW_ALIGN_RIGHT);
            break;
        case Workbook::HAlign::General:
            break;
    }
    switch (f.valign) {
        case Workbook::VAlign::Top:
            format_set_align(x, LXW_ALIGN_VERTICAL_TOP);
            break;
        case Workbook::VAlign::Center:
            format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
            break;
        case Workbook::VAlign::Bottom:
            break;
    }
    if (f.wrap) format_set_text_wrap(x);
    if (f.borders) {
        format_set_border(x, LXW_BORDER_THIN);
    } else if (f.rightBorder) {
        format_set_right(x, LXW_BORDER_THIN);
    }
    if (!f.numberFormat.empty()) format_set_num_format(x, f.numberFormat.c_str());
    return x;
}

}  // namespace

std::uint32_t szinRgb(long automationSzin) {
    const auto v = static_cast<std::uint32_t>(automationSzin) & 0xFFFFFFu;
    const std::uint32_t r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

std::string oszlopNev(int oszlop) {
    std::string s;
    for (; oszlop > 0; oszlop = (oszlop - 1) / 26)
        s.insert(s.begin(), static_cast<char>('A' + (oszlop - 1) % 26));
    return s;
}

Workbook::HAlign Workbook::horizontal(int v) {
    switch (v) {
        case XL_BALRA:
            return HAlign::Left;
        case XL_KOZEPRE:
            return HAlign::Center;
        case XL_JOBBRA:
            return HAlign::Right;
        default:
            return HAlign::General;
    }
}

Workbook::VAlign Workbook::vertical(int v) {
    switch (v) {
        case XL_FELUL:
            return VAlign::Top;
        case XL_KOZEPRE:
            return VAlign::Center;
        default:
            return VAlign::Bottom;
    }
}

Workbook::Workbook() { sheets_.push_back(Sheet{"Munka1", {}, {}}); }

int Workbook::addSheet() {
    std::set<std::string> nevek;
    for (const Sheet& s : sheets_) nevek.insert(s.name);
    int n = 1;
    while (nevek.count("Munka" + std::to_string(n))) ++n;
    sheets_.push_back(Sheet{"Munka" + std::to_string(n), {}, {}});
    current_ = active_ = sheetCount() - 1;
    return current_;
}

void Workbook::selectSheet(int index) {
    if (index < 0 || index >= sheetCount()) throw std::out_of_range("no sheet of that index");
    current_ = index;
}

void Workbook::activateSheet(int index) {
    selectSheet(index);
    active_ = index;
}

void Workbook::setSheetName(std::string name) { sheets_[current_].name = std::move(name); }

const std::string& Workbook::sheetName(int index) const { return sheets_.at(index).name; }

Workbook::Cell& Workbook::at(int row, int col) { return sheets_[current_].cells[{row, col}]; }

const Workbook::Cell* Workbook::cell(int row, int col) const {
    const auto& cells = sheets_[current_].cells;
    auto it = cells.find({row, col});
    return it == cells.end() ? nullptr : &it->second;
}

void Workbook::setText(int row, int col, std::string text) {
    double nap = 0;
    const bool datum = readsAsDate(text, nap);
    Cell& c = at(row, col);
    c.kind = datum ? Kind::Date : Kind::Text;
    c.text = std::move(text);
    c.number = datum ? nap : 0;
}

void Workbook::setLiteralText(int row, int col, std::string text) {
    Cell& c = at(row, col);
    c.kind = Kind::Text;
    c.text = std::move(text);
}

void Workbook::setNumber(int row, int col, double value) {
    Cell& c = at(row, col);
    c.kind = Kind::Number;
    c.text.clear();
    c.number = value;
}

void Workbook::setBoolean(int row, int col, bool value) {
    Cell& c = at(row, col);
    c.kind = Kind::Boolean;
    c.text.clear();
    c.number = value ? 1 : 0;
}

void Workbook::setFormula(int row, int col, std::string formula, double value) {
    Cell& c = at(row, col);
    c.kind = Kind::Formula;
    c.text = std::move(formula);
    c.number = value;
}

void Workbook::setTyped(int row, int col, std::string_view typed) {
    if (!typed.empty() && typed.front() == '\'') {
        setLiteralText(row, col, std::string(typed.substr(1)));
        return;
    }
    double v = 0;
    if (readsAsNumber(typed, v)) {
        setNumber(row, col, v);
    } else if (typed.empty()) {
        auto& cells = sheets_[current_].cells;
        auto it = cells.find({row, col});
        if (it != cells.end()) {
            it->second.kind = Kind::Empty;
            it->second.text.clear();
        }
    } else {
        setText(row, col, std::string(typed));
    }
}

template <class F>
void Workbook::overRange(int firstRow, int firstCol, int lastRow, int lastCol, F&& f) {
    if (lastRow < firstRow) std::swap(firstRow, lastRow);
    if (lastCol < firstCol) std::swap(firstCol, lastCol);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c) f(at(r, c));
}

void Workbook::setBold(int r1, int c1, int r2, int c2, bool on) {
    overRange(r1, c1, r2, c2, [on](Cell& c) { c.bold = on; });
}

void Workbook::setFontColor(int r1, int c1, int r2, int c2, std::uint32_t rgb) {
    overRange(r1, c1, r2, c2, [rgb](Cell& c) { c.fontColor = rgb; });
}

void Workbook::setFill(int r1, int c1, int r2, int c2, std::uint32_t rgb) {
    overRange(r1, c1, r2, c2, [rgb](Cell& c) { c.fill = rgb; });
}

void Workbook::setHorizontalAlignment(int r1, int c1, int r2, int c2, HAlign a) {
    overRange(r1, c1, r2, c2, [a](Cell& c) { c.halign = a; });
}

void Workbook::setVerticalAlignment(int r1, int c1, int r2, int c2, VAlign a) {
    overRange(r1, c1, r2, c2, [a](Cell& c) { c.valign = a; });
}

void Workbook::setWrap(int r1, int c1, int r2, int c2, bool on) {
    overRange(r1, c1, r2, c2, [on](Cell& c) { c.wrap = on; });
}

void Workbook::setRightBorder(int r1, int c1, int r2, int c2) {
    overRange(r1, c1, r2, c2, [](Cell& c) { c.rightBorder = true; });
}

void Workbook::setBorders(int r1, int c1, int r2, int c2) {
    overRange(r1, c1, r2, c2, [](Cell& c) { c.borders = true; });
}

void Workbook::setNumberFormat(int r1, int c1, int r2, int c2, std::string format) {
    overRange(r1, c1, r2, c2, [&format](Cell& c) { c.numberFormat = format; });
}

void Workbook::setCurrency(int r1, int c1, int r2, int c2) {
    setNumberFormat(r1, c1, r2, c2, PENZNEM_FORMATUM);
}

void Workbook::setColumnWidth(int firstCol, int lastCol, double width) {
    if (lastCol < firstCol) std::swap(firstCol, lastCol);
    for (int c = firstCol; c <= lastCol; ++c) sheets_[current_].widths[c] = width;
}

void Workbook::autofit() {
    std::map<int, std::size_t> leghosszabb;
    for (const auto& [pos, c] : sheets_[current_].cells) {
        std::size_t n = 0;
        switch (c.kind) {
            case Kind::Empty:
                continue;
            case Kind::Text:
            case Kind::Date:
                n = karakterek(c.text);
                break;
            case Kind::Number:
            case Kind::Formula:
                n = szamHossz(c.number, c.numberFormat);
                break;
            case Kind::Boolean:
                n = 5;
                break;
        }
        std::size_t& m = leghosszabb[pos.second];
        m = std::max(m, n);
    }
    for (const auto& [col, n] : leghosszabb)
        sheets_[current_].widths[col] = static_cast<double>(n) + 2;
}

double Workbook::columnWidth(int col) const {
    const auto& w = sheets_[current_].widths;
    auto it = w.find(col);
    return it == w.end() ? 0 : it->second;
}

bool readsAsNumber(std::string_view text, double& value) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string s(text.substr(b, e - b));
    if (s.empty()) return false;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    int digits = 0, marks = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if (s[i] == ',' || s[i] == '.') {
            if (++marks > 1) return false;
            s[i] = '.';
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    if (i < s.size()) {  // exponent
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j == s.size()) return false;
        for (; j < s.size(); ++j)
            if (s[j] < '0' || s[j] > '9') return false;
    }
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    auto res = std::from_chars(first, s.data() + s.size(), value);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(value);
}

bool Workbook::write(const std::string& path, std::string* error) const {
    if (holdsNul(path)) {
        if (error) *error = "the name holds a NUL byte";
        return false;
    }
    auto hiba = [&](const std::string& miert) {
        ::unlink(path.c_str());  // what was written of it; never a folder of that name
        if (error) *error = miert;
        return false;
    };
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb) return hiba("the workbook could not be started");
    std::map<std::string, lxw_format*> formatok;
    auto format = [&](const Format& f) -> lxw_format* {
        if (f == Format{}) return nullptr;
        const std::string k = formatKulcs(f);
        auto it = formatok.find(k);
        if (it != formatok.end()) return it->second;
        return formatok[k] = lxwFormat(wb, f);
    };
    bool jo = true;
    for (std::size_t i = 0; i < sheets_.size() && jo; ++i) {
        const Sheet& s = sheets_[i];
        lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.c_str());
        if (!ws) {
            jo = false;
            break;
        }
        if (static_cast<int>(i) == active_) worksheet_activate(ws);
        for (const auto& [w, width] : s.widths)
            worksheet_set_column(ws, static_cast<lxw_col_t>(w), static_cast<lxw_col_t>(w), width,
                                 nullptr);
        for (const auto& [pos, c] : s.cells) {
            auto row = static_cast<lxw_row_t>(pos.first);
            auto col = static_cast<lxw_col_t>(pos.second);
            lxw_format* f = format(c);
            switch (c.kind) {
                case Kind::Empty:
                    if (f) worksheet_write_blank(ws, row, col, f);
                    break;
                case Kind::Text:
                    if (c.text.empty()) {
                        if (f) worksheet_write_blank(ws, row, col, f);
                    } else {
                        worksheet_write_string(ws, row, col, c.text.c_str(), f);
                    }
                    break;
                case Kind::Number:
                    worksheet_write_number(ws, row, col, c.number, f);
                    break;
                case Kind::Date: {
                    Format d = c;
                    if (d.numberFormat.empty()) d.numberFormat = DATUM_FORMATUM;
                    worksheet_write_number(ws, row, col, c.number, format(d));
                    break;
                }
                case Kind::Formula:
                    worksheet_write_formula_num(ws, row, col, c.text.c_str(), f, c.number);
                    break;
                case Kind::Boolean:
                    worksheet_write_boolean(ws, row, col, c.number != 0, f);
                    break;
            }
        }
    }
    lxw_error err = workbook_close(wb);
    if (!jo) return hiba("a sheet name the workbook cannot hold");
    if (err != LXW_NO_ERROR) return hiba(lxw_strerror(err));
    return true;
}

bool readsAsDate(std::string_view text, double& day) {
    if (text.size() != 10 || text[4] != '.' || text[7] != '.') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    auto szam = [&](std::size_t tol, std::size_t db) {
        int n = 0;
        for (std::size_t i = tol; i < tol + db; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    using namespace std::chrono;
    const year_month_day d{year(szam(0, 4)), month(static_cast<unsigned>(szam(5, 2))),
                           std::chrono::day(static_cast<unsigned>(szam(8, 2)))};
    if (d.year() < year(1900) || !d.ok()) return false;
    // the spreadsheet's day 0 is 1899.12.30
    long long n = (sys_days(d) - sys_days(year(1899) / 12 / 30)).count();
    if (n < 61) n -= 1;  // before 1900.03.01: no 1900.02.29 yet
    day = static_cast<double>(n);
    return true;
}

}  // namespace lbx
