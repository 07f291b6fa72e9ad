#include "platform/XlsxReader.h"

#include <pugixml.hpp>
#include <zip.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lbx {
namespace {

// No part of a workbook we read may unpack to more than this.
constexpr zip_uint64_t kMaxPartSize = 256ull << 20;

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

// Reads one part of the package; false when it is missing or unreadable.
bool readPart(zip_t* z, const std::string& name, std::string& out) {
    zip_int64_t idx = zip_name_locate(z, name.c_str(), ZIP_FL_NOCASE);
    if (idx < 0) return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, static_cast<zip_uint64_t>(idx), 0, &st) != 0) return false;
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxPartSize) return false;
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(idx), 0);
    if (!f) return false;
    out.clear();
    char buf[65536];
    zip_int64_t n;
    bool ok = true;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > kMaxPartSize) {
            ok = false;
            break;
        }
    }
    if (n < 0) ok = false;
    zip_fclose(f);
    return ok;
}

bool parse(pugi::xml_document& doc, const std::string& text) {
    return doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata)
               .status == pugi::status_ok;
}

// Local name of an element, without its namespace prefix.
std::string_view localName(const pugi::xml_node& n) {
    std::string_view s = n.name();
    std::size_t c = s.find(':');
    return c == std::string_view::npos ? s : s.substr(c + 1);
}

pugi::xml_node child(const pugi::xml_node& n, std::string_view name) {
    for (pugi::xml_node c : n.children())
        if (localName(c) == name) return c;
    return {};
}

// "_x000D_" escapes of the file format back to their characters.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
            unsigned cp = 0;
            auto r = std::from_chars(s.data() + i + 2, s.data() + i + 6, cp, 16);
            if (r.ec == std::errc() && r.ptr == s.data() + i + 6) {
                if (cp < 0x80) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x800) {
                    out += static_cast<char>(0xC0 | (cp >> 6));
                    out += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    out += static_cast<char>(0xE0 | (cp >> 12));
                    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (cp & 0x3F));
                }
                i += 6;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The text of a string item: its own <t>, or the <t> of every run
// (phonetic hints left out).
std::string itemText(const pugi::xml_node& si) {
    std::string out;
    for (pugi::xml_node c : si.children()) {
        std::string_view n = localName(c);
        if (n == "t")
            out += c.text().get();
        else if (n == "r")
            out += child(c, "t").text().get();
    }
    return unescape(out);
}

// "BC12" -> column 55, row 12.
bool cellRef(std::string_view r, int& row, int& col) {
    std::size_t i = 0;
    int c = 0;
    while (i < r.size() && ((r[i] >= 'A' && r[i] <= 'Z') || (r[i] >= 'a' && r[i] <= 'z'))) {
        c = c * 26 + ((r[i] & ~0x20) - 'A' + 1);
        if (c > 16384) return false;
        ++i;
    }
    if (i == 0 || i == r.size()) return false;
    int rw = 0;
    auto res = std::from_chars(r.data() + i, r.data() + r.size(), rw);
    if (res.ec != std::errc() || res.ptr != r.data() + r.size() || rw < 1) return false;
    row = rw;
    col = c;
    return true;
}

// A target of the workbook's relationships as a package part name.
std::string partName(const std::string& target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    std::string t = target;
    std::string base = "xl";
    while (t.rfind("../", 0) == 0) {
        t.erase(0, 3);
        base.clear();
    }
    return base.empty() ? t : base + "/" + t;
}

double toNumber(const char* s, bool& ok) {
    double v = 0;
    std::string_view sv(s);
    auto r = std::from_chars(sv.data(), sv.data() + sv.size(), v);
    ok = r.ec == std::errc() && r.ptr == sv.data() + sv.size();
    return v;
}

}  // namespace

bool XlsxSheet::open(const std::string& path, std::string* error) {
    texts_.clear();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        texts_.clear();
        return false;
    };
    int zerr = 0;
    Zip z(zip_open(path.c_str(), ZIP_RDONLY, &zerr));
    if (!z) return fail("the file is no workbook (cannot be opened as a package)");

    // The first sheet of the workbook and its part.
    std::string part;
    pugi::xml_document wbDoc, relDoc;
    if (!readPart(z.get(), "xl/workbook.xml", part) || !parse(wbDoc, part))
        return fail("the workbook part is missing or damaged");
    pugi::xml_node wb = wbDoc.document_element();
    bool date1904 = false;
    if (pugi::xml_node pr = child(wb, "workbookPr")) {
        std::string_view d = pr.attribute("date1904").value();
        date1904 = d == "1" || d == "true";
    }
    pugi::xml_node first = child(child(wb, "sheets"), "sheet");
    if (!first) return fail("the workbook has no sheet");
    std::string rid;
    for (pugi::xml_attribute a : first.attributes()) {
        std::string_view n = a.name();
        if (n.size() >= 3 && n.substr(n.size() - 3) == ":id") rid = a.value();
    }
    std::string sheetPart = "xl/worksheets/sheet1.xml";
    if (readPart(z.get(), "xl/_rels/workbook.xml.rels", part) && parse(relDoc, part)) {
        for (pugi::xml_node r : relDoc.document_element().children())
            if (localName(r) == "Relationship" && rid == r.attribute("Id").value())
                sheetPart = partName(r.attribute("Target").value());
    }

    std::vector<std::string> shared;
    pugi::xml_document ssDoc;
    if (readPart(z.get(), "xl/sharedStrings.xml", part) && parse(ssDoc, part)) {
        for (pugi::xml_node si : ssDoc.document_element().children())
            if (localName(si) == "si") shared.push_back(itemText(si));
    }

    // Number format code of each cell style.
    std::vector<std::string> styleFormat;
    pugi::xml_document stDoc;
    if (readPart(z.get(), "xl/styles.xml", part) && parse(stDoc, part)) {
        pugi::xml_node st = stDoc.document_element();
        std::vector<std::pair<int, std::string>> custom;
        for (pugi::xml_node f : child(st, "numFmts").children())
            if (localName(f) == "numFmt")
                custom.emplace_back(f.attribute("numFmtId").as_int(),
                                    f.attribute("formatCode").value());
        for (pugi::xml_node xf : child(st, "cellXfs").children()) {
            if (localName(xf) != "xf") continue;
            int id = xf.attribute("numFmtId").as_int();
            std::string code = builtinNumberFormat(id);
            for (const auto& [cid, ccode] : custom)
                if (cid == id) code = ccode;
            styleFormat.push_back(code);
        }
    }

    pugi::xml_document shDoc;
    if (!readPart(z.get(), sheetPart, part) || !parse(shDoc, part))
        return fail("the first sheet is missing or damaged");
    part.clear();
    part.shrink_to_fit();

    int row = 0;
    for (pugi::xml_node r : child(shDoc.document_element(), "sheetData").children()) {
        if (localName(r) != "row") continue;
        int rr = r.attribute("r").as_int(0);
        row = rr > 0 ? rr : row + 1;
        int col = 0;
        for (pugi::xml_node c : r.children()) {
            if (localName(c) != "c") continue;
            int cr = 0, cc = 0;
            if (cellRef(c.attribute("r").value(), cr, cc))
                col = cc;
            else
                ++col;
            std::string_view t = c.attribute("t").value();
            const char* v = child(c, "v").text().get();
            std::string text;
            if (t == "s") {
                int i = std::atoi(v);
                if (*v && i >= 0 && static_cast<std::size_t>(i) < shared.size()) text = shared[i];
            } else if (t == "inlineStr") {
                text = itemText(child(c, "is"));
            } else if (t == "str" || t == "e") {
                text = unescape(v);
            } else if (t == "b") {
                if (*v) text = std::string_view(v) == "1" ? "IGAZ" : "HAMIS";
            } else if (t == "d") {
                // an ISO date-time kept as text: shown as the program writes dates
                std::string iso = v;
                text = iso.size() >= 10
                           ? iso.substr(0, 4) + "." + iso.substr(5, 2) + "." + iso.substr(8, 2)
                           : iso;
            } else if (*v) {
                bool ok = false;
                double num = toNumber(v, ok);
                if (!ok) {
                    text = v;
                } else {
                    int s = c.attribute("s").as_int(0);
                    std::string code = s >= 0 && static_cast<std::size_t>(s) < styleFormat.size()
                                           ? styleFormat[s]
                                           : "General";
                    text = formatNumber(num, code, date1904);
                }
            }
            if (!text.empty()) texts_[{row, col}] = std::move(text);
        }
    }
    return true;
}

std::string XlsxSheet::text(int row, int col) const {
    auto it = texts_.find({row, col});
    return it == texts_.end() ? std::string() : it->second;
}

}  // namespace lbx
