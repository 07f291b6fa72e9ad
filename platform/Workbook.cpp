#include "platform/Workbook.h"

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>

namespace lbx {

Workbook::Cell& Workbook::at(int row, int col) { return cells_[{row, col}]; }

const Workbook::Cell* Workbook::cell(int row, int col) const {
    auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

void Workbook::setText(int row, int col, std::string text) {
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

void Workbook::setFormula(int row, int col, std::string formula, double value) {
    Cell& c = at(row, col);
    c.kind = Kind::Formula;
    c.text = std::move(formula);
    c.number = value;
}

void Workbook::setTyped(int row, int col, std::string_view typed) {
    if (!typed.empty() && typed.front() == '\'') {
        setText(row, col, std::string(typed.substr(1)));
        return;
    }
    double v = 0;
    if (readsAsNumber(typed, v)) {
        setNumber(row, col, v);
    } else if (typed.empty()) {
        auto it = cells_.find({row, col});
        if (it != cells_.end()) {
            it->second.kind = Kind::Empty;
            it->second.text.clear();
        }
    } else {
        setText(row, col, std::string(typed));
    }
}

void Workbook::setBold(int firstRow, int firstCol, int lastRow, int lastCol) {
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c) at(r, c).bold = true;
}

void Workbook::setColumnWidth(int firstCol, int lastCol, double width) {
    for (int c = firstCol; c <= lastCol; ++c) widths_[c] = width;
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

bool Workbook::save(const std::string& path, std::string* error) const {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb) {
        if (error) *error = "the workbook could not be started";
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);

    for (const auto& [w, width] : widths_)
        worksheet_set_column(ws, static_cast<lxw_col_t>(w), static_cast<lxw_col_t>(w), width,
                             nullptr);
    for (const auto& [pos, c] : cells_) {
        auto row = static_cast<lxw_row_t>(pos.first);
        auto col = static_cast<lxw_col_t>(pos.second);
        lxw_format* f = c.bold ? bold : nullptr;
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
            case Kind::Formula:
                worksheet_write_formula_num(ws, row, col, c.text.c_str(), f, c.number);
                break;
        }
    }
    lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        if (error) *error = lxw_strerror(err);
        return false;
    }
    return true;
}

}  // namespace lbx
