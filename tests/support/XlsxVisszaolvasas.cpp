// The openpyxl read-back of saved workbooks (see XlsxVisszaolvasas.h).
#include "tests/support/XlsxVisszaolvasas.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace lbx::test {

namespace {

// Prints one line per sheet (S), cell (C), custom column width (W), custom
// row height (H) and merged range (M); fields are TAB-separated with "\",
// TAB, CR and LF escaped.
const char* const SCRIPT = R"PY(
import sys, datetime
def esc(s):
    return str(s).replace('\\', '\\\\').replace('\t', '\\t').replace('\r', '\\r').replace('\n', '\\n')
def out(*f):
    sys.stdout.write('\t'.join(esc(x) for x in f) + '\n')
try:
    import openpyxl
    from openpyxl.utils import get_column_letter
    fw = openpyxl.load_workbook(sys.argv[1])
    vw = openpyxl.load_workbook(sys.argv[1], data_only=True)
except Exception as e:
    out('X', type(e).__name__ + ': ' + str(e))
    sys.exit(0)
for fs, vs in zip(fw.worksheets, vw.worksheets):
    out('S', fs.title, fs.max_row, fs.max_column, int(fw.index(fw.active) == fw.index(fs)))
    for row in fs.iter_rows():
        for c in row:
            v = vs[c.coordinate].value
            f = c.value if c.data_type == 'f' else ''
            if v is None:
                k, t = 'e', ''
            elif isinstance(v, bool):
                k, t = 'b', str(v)
            elif isinstance(v, (int, float)):
                k = 'n'
                t = str(int(v)) if isinstance(v, int) or v.is_integer() else repr(v)
            elif isinstance(v, (datetime.datetime, datetime.date, datetime.time)):
                k, t = 'd', v.isoformat()
            else:
                k, t = 's', str(v)
            fn = c.font
            fill = c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type == 'solid' else ''
            fc = fn.color.rgb if fn.color is not None and fn.color.type == 'rgb' else ''
            b = c.border
            out('C', c.coordinate, k, t, f if isinstance(f, str) else str(f), c.number_format,
                int(bool(fn.b)), int(bool(fn.i)), fn.sz or 0, c.alignment.horizontal or '',
                fill if isinstance(fill, str) else '', fc if isinstance(fc, str) else '',
                c.alignment.vertical or '', int(bool(c.alignment.wrap_text)),
                b.left.style or '', b.right.style or '', b.top.style or '', b.bottom.style or '')
    for l, d in fs.column_dimensions.items():
        if d.customWidth and d.width:
            lo, hi = d.min or 0, d.max or 0
            if lo and hi and hi > lo:
                for i in range(lo, hi + 1):
                    out('W', get_column_letter(i), d.width)
            else:
                out('W', l, d.width)
    for r, d in fs.row_dimensions.items():
        if d.customHeight and d.height:
            out('H', r, d.height)
    for m in fs.merged_cells.ranges:
        out('M', str(m))
)PY";

std::vector<std::string> mezok(const std::string& line) {
    std::vector<std::string> f(1);
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            f.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            char n = line[++i];
            f.back() += n == 't' ? '\t' : n == 'r' ? '\r' : n == 'n' ? '\n' : n;
        } else {
            f.back() += c;
        }
    }
    return f;
}

std::string shellIdezet(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Splits "AB12" into its column letters and row number.
bool bontas(const std::string& ref, std::string& oszlop, int& sor) {
    size_t i = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') ++i;
    if (i == 0 || i == ref.size()) return false;
    oszlop = ref.substr(0, i);
    sor = std::atoi(ref.c_str() + i);
    return sor > 0;
}

int oszlopSzam(const std::string& betuk) {
    int n = 0;
    for (char c : betuk) n = n * 26 + (c - 'A' + 1);
    return n;
}

}  // namespace

std::string oszlopBetu(int oszlop) {
    std::string s;
    for (; oszlop > 0; oszlop = (oszlop - 1) / 26)
        s.insert(s.begin(), char('A' + (oszlop - 1) % 26));
    return s;
}

std::string cellaHivatkozas(int oszlop, int sor) {
    return oszlopBetu(oszlop) + std::to_string(sor);
}

const XlsxCella& XlsxLap::cella(const std::string& ref) const {
    static const XlsxCella ures;
    auto it = cellak.find(ref);
    return it == cellak.end() ? ures : it->second;
}

std::string XlsxLap::ertek(const std::string& ref) const {
    const XlsxCella& c = cella(ref);
    return std::string(1, c.tipus) + ":" + c.szoveg;
}

double XlsxLap::szelesseg(const std::string& oszlop) const {
    auto it = oszlopSzelesseg.find(oszlop);
    return it == oszlopSzelesseg.end() ? 0 : it->second;
}

std::vector<std::string> XlsxLap::sor(int r) const {
    int utolso = 0;
    for (const auto& [ref, c] : cellak) {
        std::string o;
        int s = 0;
        if (c.tipus != 'e' && bontas(ref, o, s) && s == r) utolso = std::max(utolso, oszlopSzam(o));
    }
    std::vector<std::string> v;
    for (int o = 1; o <= utolso; ++o) v.push_back(ertek(cellaHivatkozas(o, r)));
    return v;
}

const XlsxLap& XlsxFuzet::lap(const std::string& nev) const {
    for (const XlsxLap& l : lapok)
        if (l.nev == nev) return l;
    throw std::out_of_range("no sheet called " + nev);
}

std::string xlsxLenyomat(const XlsxFuzet& f) {
    std::string ki;
    char buf[64];
    for (std::size_t i = 0; i < f.lapok.size(); ++i) {
        const XlsxLap& l = f.lapok[i];
        ki += "Munkalap: " + l.nev + (static_cast<int>(i) == f.aktiv ? " (aktív)" : "") + "\n";
        std::vector<std::pair<int, std::string>> oszlopok;
        for (const auto& [o, w] : l.oszlopSzelesseg) oszlopok.emplace_back(oszlopSzam(o), o);
        std::sort(oszlopok.begin(), oszlopok.end());
        if (!oszlopok.empty()) {
            ki += "Szélesség:";
            for (const auto& [n, o] : oszlopok) {
                std::snprintf(buf, sizeof buf, " %s=%.2f", o.c_str(), l.szelesseg(o));
                ki += buf;
            }
            ki += "\n";
        }
        std::vector<std::tuple<int, int, std::string>> cellak;
        for (const auto& [ref, c] : l.cellak) {
            std::string o;
            int s = 0;
            if (bontas(ref, o, s)) cellak.emplace_back(s, oszlopSzam(o), ref);
        }
        std::sort(cellak.begin(), cellak.end());
        for (const auto& [s, o, ref] : cellak) {
            const XlsxCella& c = l.cella(ref);
            std::string jel;
            if (!c.formula.empty()) jel += " " + c.formula;
            if (c.felkover) jel += " félkövér";
            if (c.dolt) jel += " dőlt";
            if (!c.betuszin.empty() && c.betuszin != "000000") jel += " betű=" + c.betuszin;
            if (!c.kitoltes.empty() && c.kitoltes != "000000") jel += " kitöltés=" + c.kitoltes;
            if (!c.igazitas.empty()) jel += " " + c.igazitas;
            if (!c.fuggoleges.empty() && c.fuggoleges != "bottom")
                jel += " függőleges=" + c.fuggoleges;
            if (c.tordeles) jel += " tördelt";
            if (!c.vonalBal.empty() || !c.vonalJobb.empty() || !c.vonalFent.empty() ||
                !c.vonalLent.empty())
                jel += " vonal=" + c.vonalBal + "/" + c.vonalJobb + "/" + c.vonalFent + "/" +
                       c.vonalLent;
            if (!c.szamformatum.empty() && c.szamformatum != "General")
                jel += " [" + c.szamformatum + "]";
            if (c.tipus == 'e' && jel.empty()) continue;
            ki += ref + " " + l.ertek(ref) + (jel.empty() ? "" : " |" + jel) + "\n";
        }
    }
    return ki;
}

XlsxFuzet xlsxVisszaolvasas(const std::string& path) {
    XlsxFuzet f;
    char nev[] = "/tmp/lbx_xlsx_readback_XXXXXX";
    int fd = ::mkstemp(nev);
    if (fd < 0) {
        f.hiba = "no temporary file for the read-back script";
        return f;
    }
    std::string script(SCRIPT);
    bool irva = ::write(fd, script.data(), script.size()) == ssize_t(script.size());
    ::close(fd);
    if (!irva) {
        ::unlink(nev);
        f.hiba = "the read-back script could not be written";
        return f;
    }
    std::string cmd = "/usr/bin/python3 " + shellIdezet(nev) + " " + shellIdezet(path) + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) {
        ::unlink(nev);
        f.hiba = "/usr/bin/python3 could not be started";
        return f;
    }
    std::string kimenet;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) kimenet.append(buf, n);
    int rc = ::pclose(p);
    ::unlink(nev);

    std::string egyeb;
    size_t pos = 0;
    while (pos < kimenet.size()) {
        size_t e = kimenet.find('\n', pos);
        if (e == std::string::npos) e = kimenet.size();
        std::string line = kimenet.substr(pos, e - pos);
        std::vector<std::string> m = mezok(line);
        pos = e + 1;
        const std::string& tag = m[0];
        if (tag == "X" && m.size() >= 2) {
            f.hiba = m[1];
        } else if (tag == "S" && m.size() >= 4) {
            XlsxLap l;
            l.nev = m[1];
            l.maxSor = std::atoi(m[2].c_str());
            l.maxOszlop = std::atoi(m[3].c_str());
            if (m.size() >= 5 && m[4] == "1") f.aktiv = static_cast<int>(f.lapok.size());
            f.lapok.push_back(std::move(l));
        } else if (tag == "C" && m.size() >= 10 && !f.lapok.empty()) {
            XlsxCella c;
            c.tipus = m[2].empty() ? 'e' : m[2][0];
            c.szoveg = m[3];
            if (c.tipus == 'n') c.szam = std::strtod(m[3].c_str(), nullptr);
            c.formula = m[4];
            c.szamformatum = m[5];
            c.felkover = m[6] == "1";
            c.dolt = m[7] == "1";
            c.betumeret = std::strtod(m[8].c_str(), nullptr);
            c.igazitas = m[9] == "general" ? "" : m[9];
            if (m.size() >= 18) {
                // openpyxl gives colours as AARRGGBB; the alpha is left off.
                c.kitoltes = m[10].size() == 8 ? m[10].substr(2) : m[10];
                c.betuszin = m[11].size() == 8 ? m[11].substr(2) : m[11];
                c.fuggoleges = m[12];
                c.tordeles = m[13] == "1";
                c.vonalBal = m[14];
                c.vonalJobb = m[15];
                c.vonalFent = m[16];
                c.vonalLent = m[17];
            }
            f.lapok.back().cellak[m[1]] = c;
        } else if (tag == "W" && m.size() >= 3 && !f.lapok.empty()) {
            f.lapok.back().oszlopSzelesseg[m[1]] = std::strtod(m[2].c_str(), nullptr);
        } else if (tag == "H" && m.size() >= 3 && !f.lapok.empty()) {
            f.lapok.back().sorMagassag[std::atoi(m[1].c_str())] =
                std::strtod(m[2].c_str(), nullptr);
        } else if (tag == "M" && m.size() >= 2 && !f.lapok.empty()) {
            f.lapok.back().osszevonasok.push_back(m[1]);
        } else if (!tag.empty()) {
            egyeb += line + "\n";
        }
    }
    if (f.hiba.empty() && rc != 0)
        f.hiba = "python3 ended with " + std::to_string(rc) + ": " + egyeb;
    f.ok = f.hiba.empty();
    return f;
}

}  // namespace lbx::test
