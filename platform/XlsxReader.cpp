#include "platform/XlsxReader.h"

#include <pugixml.hpp>
#include <zip.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lbx {
namespace {

// Bounds of what one import reads: beyond them a workbook is refused with
// its reason, so that a small crafted file cannot take the memory and the
// time of a huge one.
constexpr zip_uint64_t kMaxPartSize = 256ull << 20;  // one unpacked part
constexpr std::size_t kMaxMarkup = 12'000'000;       // "<" and "=" of one part
constexpr int kMaxRow = 1048576, kMaxCol = 16384;    // the sheet's own bounds

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

enum class PartRead { Ok, Missing, TooBig, Damaged };

// Reads one part of the package.
PartRead readPart(zip_t* z, const std::string& name, std::string& out) {
    out.clear();
    zip_int64_t idx = zip_name_locate(z, name.c_str(), ZIP_FL_NOCASE);
    if (idx < 0) return PartRead::Missing;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, static_cast<zip_uint64_t>(idx), 0, &st) != 0) return PartRead::Damaged;
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxPartSize) return PartRead::TooBig;
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(idx), 0);
    if (!f) return PartRead::Damaged;
    std::vector<char> buf(65536);
    zip_int64_t n;
    PartRead r = PartRead::Ok;
    while ((n = zip_fread(f, buf.data(), buf.size())) > 0) {
        out.append(buf.data(), static_cast<std::size_t>(n));
        if (out.size() > kMaxPartSize) {
            r = PartRead::TooBig;
            break;
        }
    }
    if (n < 0) r = PartRead::Damaged;
    zip_fclose(f);
    if (r != PartRead::Ok) out.clear();
    return r;
}

// Parses a part in its own buffer (which must outlive the document); false
// for damaged XML or for more markup than one part may hold.
bool parse(pugi::xml_document& doc, std::string& text, bool& tooBig) {
    std::size_t markup = 0;
    for (char c : text) markup += c == '<' || c == '=';
    tooBig = markup > kMaxMarkup;
    if (tooBig) return false;
    return doc.load_buffer_inplace(text.data(), text.size(),
                                   pugi::parse_default | pugi::parse_ws_pcdata)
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
            if (r.ec == std::errc() && r.ptr == s.data() + i + 6 && (cp < 0xD800 || cp > 0xDFFF)) {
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

enum class Ref { Ok, Unreadable, OutOfRange };

// "BC12" -> column 55, row 12; a row or column beyond the sheet's bounds is
// OutOfRange, a text that is no cell reference Unreadable.
Ref cellRef(std::string_view r, int& row, int& col) {
    std::size_t i = 0;
    int c = 0;
    while (i < r.size() && ((r[i] >= 'A' && r[i] <= 'Z') || (r[i] >= 'a' && r[i] <= 'z'))) {
        c = c * 26 + ((r[i] & ~0x20) - 'A' + 1);
        if (c > kMaxCol) return Ref::OutOfRange;
        ++i;
    }
    if (i == 0 || i == r.size()) return Ref::Unreadable;
    long long rw = 0;
    auto res = std::from_chars(r.data() + i, r.data() + r.size(), rw);
    if (res.ptr != r.data() + r.size()) return Ref::Unreadable;
    if (res.ec != std::errc() || rw < 1 || rw > kMaxRow) return Ref::OutOfRange;
    row = static_cast<int>(rw);
    col = c;
    return Ref::Ok;
}

// A relationship target of xl/workbook.xml as a part name of the package
// ("worksheets/sheet1.xml" -> "xl/worksheets/sheet1.xml", "/xl/a.xml" ->
// "xl/a.xml"); false for a target that leaves the package (external,
// climbing above its root, a drive or a backslash).
bool partName(const std::string& target, std::string& out) {
    if (target.empty() || target.find_first_of("\\:") != std::string::npos) return false;
    std::vector<std::string> parts;
    if (target[0] != '/') parts.push_back("xl");
    std::size_t i = 0;
    while (i <= target.size()) {
        std::size_t j = target.find('/', i);
        if (j == std::string::npos) j = target.size();
        std::string seg = target.substr(i, j - i);
        i = j + 1;
        if (seg.empty() || seg == ".") continue;
        if (seg == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
            continue;
        }
        parts.push_back(seg);
    }
    if (parts.empty()) return false;
    out.clear();
    for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
    return true;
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
    if (!z) return fail("a fájl nem munkafüzet (csomagként nem nyitható meg)");

    // Reads and parses one part; `what` names it in the reason of a failure.
    std::string reason;
    auto load = [&](const std::string& name, std::string& text, pugi::xml_document& doc,
                    const char* what) {
        PartRead r = readPart(z.get(), name, text);
        bool tooBig = r == PartRead::TooBig;
        if (r == PartRead::Ok && parse(doc, text, tooBig)) return true;
        if (tooBig)
            reason = std::string(what) + " túl nagy (legfeljebb 256 MB, 12 millió jelölés)";
        else if (r != PartRead::Missing)
            reason = std::string(what) + " sérült";
        return false;
    };

    // The first sheet of the workbook and its part.
    std::string wbText, relText;
    pugi::xml_document wbDoc, relDoc;
    if (!load("xl/workbook.xml", wbText, wbDoc, "a munkafüzet része"))
        return fail(reason.empty() ? "hiányzik a munkafüzet része" : reason);
    pugi::xml_node wb = wbDoc.document_element();
    bool date1904 = false;
    if (pugi::xml_node pr = child(wb, "workbookPr")) {
        std::string_view d = pr.attribute("date1904").value();
        date1904 = d == "1" || d == "true";
    }
    pugi::xml_node first = child(child(wb, "sheets"), "sheet");
    if (!first) return fail("a munkafüzetben nincs munkalap");
    std::string rid;
    for (pugi::xml_attribute a : first.attributes()) {
        std::string_view n = a.name();
        if (n.size() >= 3 && n.substr(n.size() - 3) == ":id") rid = a.value();
    }
    std::string sheetPart = "xl/worksheets/sheet1.xml";
    if (load("xl/_rels/workbook.xml.rels", relText, relDoc, "a kapcsolatok része")) {
        for (pugi::xml_node r : relDoc.document_element().children()) {
            if (localName(r) != "Relationship" || rid != r.attribute("Id").value()) continue;
            std::string_view mode = r.attribute("TargetMode").value();
            if (mode == "External" || !partName(r.attribute("Target").value(), sheetPart))
                return fail("az első munkalap a munkafüzeten kívülre mutat");
        }
    } else if (!reason.empty()) {
        return fail(reason);
    }

    std::vector<std::string> shared;
    std::size_t textBytes = 0;
    {
        std::string ssText;
        pugi::xml_document ssDoc;
        if (load("xl/sharedStrings.xml", ssText, ssDoc, "a közös szövegek része")) {
            for (pugi::xml_node si : ssDoc.document_element().children()) {
                if (localName(si) != "si") continue;
                if (shared.size() >= xlsxMaxCells)
                    return fail("a munkafüzetben több mint 1 000 000 közös szöveg van");
                shared.push_back(itemText(si));
                textBytes += shared.back().size();
                if (textBytes > xlsxMaxText)
                    return fail("a munkafüzet szövegei együtt 256 MB-nál hosszabbak");
            }
        } else if (!reason.empty()) {
            return fail(reason);
        }
    }

    // Number format code of each cell style.
    std::vector<std::string> styleFormat;
    {
        std::string stText;
        pugi::xml_document stDoc;
        if (load("xl/styles.xml", stText, stDoc, "a stílusok része")) {
            pugi::xml_node st = stDoc.document_element();
            std::map<int, std::string> custom;
            for (pugi::xml_node f : child(st, "numFmts").children())
                if (localName(f) == "numFmt")
                    custom[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
            for (pugi::xml_node xf : child(st, "cellXfs").children()) {
                if (localName(xf) != "xf") continue;
                int id = xf.attribute("numFmtId").as_int();
                auto it = custom.find(id);
                styleFormat.push_back(it != custom.end() ? it->second : builtinNumberFormat(id));
            }
        } else if (!reason.empty()) {
            return fail(reason);
        }
    }

    std::string shText;
    pugi::xml_document shDoc;
    if (!load(sheetPart, shText, shDoc, "az első munkalap"))
        return fail(reason.empty() ? "hiányzik az első munkalap" : reason);

    std::size_t cells = 0;
    int row = 0;
    for (pugi::xml_node r : child(shDoc.document_element(), "sheetData").children()) {
        if (localName(r) != "row") continue;
        if (pugi::xml_attribute ra = r.attribute("r")) {
            std::string_view rs = ra.value();
            long long rr = 0;
            auto res = std::from_chars(rs.data(), rs.data() + rs.size(), rr);
            if (res.ec != std::errc() || res.ptr != rs.data() + rs.size() || rr < 1 || rr > kMaxRow)
                return fail("hibás sorszám a munkalapon: " + std::string(rs));
            row = static_cast<int>(rr);
        } else if (row >= kMaxRow) {
            return fail("a munkalap több mint 1 048 576 sort tartalmaz");
        } else {
            ++row;
        }
        int col = 0;
        for (pugi::xml_node c : r.children()) {
            if (localName(c) != "c") continue;
            if (++cells > xlsxMaxCells) return fail("a munkalapon több mint 1 000 000 cella van");
            int cr = 0, cc = 0;
            std::string_view ref = c.attribute("r").value();
            switch (ref.empty() ? Ref::Unreadable : cellRef(ref, cr, cc)) {
                case Ref::Ok:
                    col = cc;
                    break;
                case Ref::OutOfRange:
                    return fail("hibás cellahivatkozás a munkalapon: " + std::string(ref));
                case Ref::Unreadable:
                    if (col >= kMaxCol)
                        return fail("a munkalap egy sora több mint 16 384 cellát tartalmaz");
                    ++col;
                    break;
            }
            std::string_view t = c.attribute("t").value();
            const char* v = child(c, "v").text().get();
            std::string text;
            if (t == "s") {
                std::string_view vs = v;
                std::size_t i = 0;
                auto res = std::from_chars(vs.data(), vs.data() + vs.size(), i);
                if (!vs.empty() && res.ec == std::errc() && res.ptr == vs.data() + vs.size() &&
                    i < shared.size())
                    text = shared[i];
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
            if (text.empty()) continue;
            textBytes += text.size();
            if (textBytes > xlsxMaxText)
                return fail("a munkafüzet szövegei együtt 256 MB-nál hosszabbak");
            texts_[{row, col}] = std::move(text);
        }
    }
    return true;
}

std::string XlsxSheet::text(int row, int col) const {
    auto it = texts_.find({row, col});
    return it == texts_.end() ? std::string() : it->second;
}

}  // namespace lbx
