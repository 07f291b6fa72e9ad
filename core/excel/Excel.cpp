/*
 * Turns a TAB-separated report text into a workbook, and a workbook's rows back into a
 * TAB-separated work file. The export reads the whole text, splits it into lines and cells,
 * converts them to UTF-8 and fills a workbook in memory before saving it. The import goes the
 * other way: it trims, checks and converts each cell, gathers the rows in one string and then
 * writes the file. Failures reach the caller as exceptions, or the user as messages.
 */
#include "core/excel/Excel.h"

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/files/RecordFile.h"
#include "core/gates/Kapuk.h"
#include "core/text/Bevitel.h"
#include "core/text/SzamBeolvas.h"
#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

namespace lbx {

namespace {

bool readWhole(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    std::size_t n;
    out.clear();
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // The error flag has to be read before fclose; it tells a failed read from the plain end of
    // the file.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Lines without their CR/LF ends; a final line end adds no empty line.
std::vector<std::string_view> lines(std::string_view s) {
    // The views point into the caller's text, which must outlive them and stay unchanged.
    std::vector<std::string_view> out;
    std::size_t b = 0;
    while (b < s.size()) {
        std::size_t e = s.find('\n', b);
        std::size_t next = e == std::string_view::npos ? s.size() : e + 1;
        if (e == std::string_view::npos) e = s.size();
        std::string_view l = s.substr(b, e - b);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        out.push_back(l);
        b = next;
    }
    return out;
}

// Blanks and control characters off both ends, as a spreadsheet's trim does.
std::string trimmed(std::string_view s) {
    // The cast matters: where char is signed, the bytes of accented UTF-8 letters are negative and
    // would be trimmed as control characters.
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

// A missing source text ends the call silently, before the old workbook is touched.
void ExcelbeMentes(const std::string& szovegFajl, const std::string& munkafuzet) {
    std::string forras = lbx::findPath(szovegFajl);
    if (!lbx::fileExists(forras)) return;
    std::string cel = lbx::findPath(munkafuzet);
    if (lbx::fileExists(cel) && std::remove(cel.c_str()) != 0) {
        // errno is taken before the message is shown, since later calls may overwrite it.
        IOHiba = lbx::ioResultFromErrno(errno);
        lbx::ui().message("Nem írható a célfájl. Ellenőrizze!");
        return;
    }
    std::string tartalom;
    if (!readWhole(forras, tartalom)) throw lbx::IOError(lbx::ioResultFromErrno(errno), forras);

    std::vector<std::string_view> sorok = lines(tartalom);
    long long fejsorok = 0;
    // An unreadable count means no header rows; the first line is still skipped as data, because
    // the rows start at index 1.
    if (!sorok.empty() && !EgeszSzam(SzamBeolvas(lbx::toUtf8(sorok[0])), fejsorok)) fejsorok = 0;

    lbx::Workbook wb;
    int w = 1;  // one column beyond the widest row
    for (std::size_t r = 1; r < sorok.size(); ++r) {
        std::string sor = lbx::toUtf8(sorok[r]);
        int n = 0;
        std::size_t b = 0;
        while (true) {
            std::size_t e = sor.find('\t', b);
            std::string_view cella =
                std::string_view(sor).substr(b, e == std::string::npos ? std::string::npos : e - b);
            wb.setTyped(static_cast<int>(r - 1), n, cella);
            ++n;
            // The test follows the store, so the text after the last TAB is a cell too, even when
            // empty: "A", TAB, "B", TAB makes three cells and w becomes 4.
            if (e == std::string::npos) break;
            b = e + 1;
        }
        if (n + 1 > w) w = n + 1;
    }

    // Bold header rows over columns A..W; width 15 over A..W, or over AA..W
    // when the rows reach beyond Z (A..Z then keep the default width).
    if (fejsorok > 0) wb.setBold(0, 0, static_cast<int>(fejsorok) - 1, w - 1);
    wb.setColumnWidth(w < 27 ? 0 : 26, w - 1, 15);

    std::string uzenet;
    if (!lbx::kimenoMunkafuzet(wb, munkafuzet, &uzenet)) {
        lbx::ui().message(uzenet);
        return;
    }
    if (FejlesztoiKornyezet()) lbx::openWithDesktop(munkafuzet);
}

void ExcelbolBeolvasas(const std::string& munkafuzet, bool& ok, int limit, int oszlopok,
                       std::vector<HibasCella>* hibasCellak) {
    // Set first, so that it stays false when anything below throws.
    ok = false;
    if (hibasCellak) hibasCellak->clear();
    lbx::XlsxSheet lap;
    std::string hiba;
    if (!lap.open(lbx::findPath(munkafuzet), &hiba))
        throw lbx::WorkbookError("A munkafüzet nem olvasható: " + munkafuzet + " (" + hiba + ")");

    auto cellaSzoveg = [&](int sor, int oszlop) {
        // Order matters: the text is cut to 255 characters before the check, so a character that
        // is dropped is not reported, and the check runs before TABs and line ends become blanks,
        // which would hide them.
        std::string t = lbx::utf8Substr(trimmed(lap.text(sor, oszlop)), 0, 255);
        if (hibasCellak)
            if (const std::optional<char32_t> c = lbx::nemTarolhatoKarakter(t))
                hibasCellak->push_back({sor, oszlop, *c});
        // a TAB or line end inside a cell would split the line of the work file
        for (char& c : t)
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
        return lbx::fromUtf8(t);
    };

    std::string ki;
    int sor = 2;
    do {
        // The first row with a blank column A ends the import, whatever stands below it.
        if (trimmed(lap.text(sor, 1)).empty()) break;
        for (int o = 1; o <= oszlopok; ++o) ki += cellaSzoveg(sor, o) + '\t';
        ki += "\r\n";
        // limit is an excluded row number: 10 reads rows 2 to 9, and 0 sets no bound. The test
        // comes after the row, so row 2 is read under any limit.
        ++sor;
    } while (limit == 0 || sor < limit);

    // The work file is opened after all rows are gathered, so an error while reading cells leaves
    // the earlier one as it was.
    std::string munka = lbx::findPath(lbx::pathJoin({ProgramKonyvtar, "munka.txt"}));
    std::FILE* f = std::fopen(munka.c_str(), "wb");
    if (!f) throw lbx::IOError(lbx::ioResultFromErrno(errno), munka);
    bool irva = std::fwrite(ki.data(), 1, ki.size(), f) == ki.size();
    // Buffered data may reach the disk as late as fclose, so its failure counts as a failed write.
    if (std::fclose(f) != 0) irva = false;
    if (!irva) throw lbx::IOError(lbx::ioResultFromErrno(errno), munka);
    ok = true;
}

}  // namespace lbx
