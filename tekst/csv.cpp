// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/csv.h"
#include "data/oversettelse.h"

#include "data/deler.h"
#include "data/utf8.h"
#include "tekst/matekabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A spreadsheet takes a cell that begins with one of these for a formula, also after blanks it
// trims away first.
bool KanBliFormel(const std::string& s)
{
    const std::size_t forste = s.find_first_not_of(" \n\v\f");
    return forste != std::string::npos &&
           std::string_view("=+-@\t\r").find(s[forste]) != std::string_view::npos;
}

const char* Bool(bool b) { return b ? "1" : "0"; }

// |Z|: the square root of the sum of squares as always, and where those squares leave the doubles
// (an impedance near 1e300 Ω) the same without them.
double Absverdi(double r, double x)
{
    const double q = r * r + x * x;
    return std::isfinite(q) && q >= std::numeric_limits<double>::min() ? std::sqrt(q) : std::hypot(r, x);
}

} // namespace

// A field with a separator, a quote or any control character is quoted; the bytes stay exact,
// except that a field a spreadsheet would run as a formula gets a ' in front.
std::string CSVFelt(const std::string& felt)
{
    const std::string s = KanBliFormel(felt) ? "'" + felt : felt;
    const bool vanlig = std::none_of(s.begin(), s.end(), [](char c) {
        return c == ',' || c == '"' || ErKontrolltegn(static_cast<unsigned char>(c));
    });
    if (vanlig)
        return s;
    std::string ut = "\"";
    for (const char c : s)
        ut += c == '"' ? std::string("\"\"") : std::string(1, c);
    return ut + "\"";
}

std::string Kabelfelt(const TMaalefil& fil)
{
    return fil.Valg.Matekabel ? CSVFelt(LagretKabel(*fil.Valg.Matekabel)) : std::string();
}

std::string KortestTall(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

namespace {

// The rows of files fra … til − 1.
std::string Tabellrader(const TFilListe& filer, const TBaandplan& plan, const std::vector<std::string>& navn,
                        std::size_t fra, std::size_t til, bool medQ)
{
    std::string ut;
    const auto bredde = [](const TBaandbredde& b) {
        if (!b.Finnes)
            return std::string(",,,,");
        return std::string(",") + KortestTall(b.FraMHz) + "," + KortestTall(b.TilMHz) + "," +
               KortestTall(b.KHz()) + "," + Bool(b.Aapen());
    };
    for (std::size_t i = fra; i < til; ++i) {
        const std::string kabel = "," + Kabelfelt(*filer[i]);
        for (int b = 0; b < plan.Antall(); ++b) {
            const TDipp d = DippIBaand(*filer[i], plan, b);
            const TBaandSWR s = BaandSWR(*filer[i], plan, b);
            ut += CSVFelt(navn[i]) + "," + CSVFelt(plan[b].Betegnelse) + "," +
                  Bool(d.Funnet) + ",";
            ut += d.Funnet ? KortestTall(d.FrekvMHz) + "," + KortestTall(d.SWR) + "," +
                                 Bool(d.IBaandet) + ","
                           : std::string(",,,");
            ut += std::string(Bool(s.Gyldig)) + "," + KortestTall(s.MidtMHz) + ",";
            ut += s.Gyldig ? KortestTall(s.SWRMidt) + "," + KortestTall(s.SWRMin) + "," +
                                 KortestTall(s.SWRMaks)
                           : std::string(",,");
            ut += bredde(Baandbredde(*filer[i], plan, b, 2.0)) + bredde(Baandbredde(*filer[i], plan, b, 1.5));
            const TResonans r = Resonans(*filer[i], plan, b);
            ut += r.Funnet ? std::string(",") + KortestTall(r.FrekvMHz) + "," + KortestTall(r.R) + "," +
                                 (r.Serie ? "serie" : "parallell")
                           : std::string(",,,");
            ut += kabel;
            if (medQ) {
                const TQ q = QVedDippen(*filer[i], plan, b);
                ut += "," + (q.Finnes && !q.Ovre ? KortestTall(q.Q) : std::string());
            }
            ut += '\n';
        }
    }
    return ut;
}

} // namespace

std::string TabellSomCSV(const TFilListe& filer, const TBaandplan& plan,
                        const std::vector<std::string>& navn, bool medQ)
{
    const TSomSkrevet somSkrevet; // the same file in every language
    std::string ut = "fil,baand,dipp_funnet,dipp_mhz,dipp_swr,dipp_i_baandet,baand_gyldig,"
                     "midt_mhz,swr_midt,swr_min,swr_maks,"
                     "bredde2_fra_mhz,bredde2_til_mhz,bredde2_khz,bredde2_aapen,"
                     "bredde15_fra_mhz,bredde15_til_mhz,bredde15_khz,bredde15_aapen,"
                     "resonans_mhz,resonans_r_ohm,resonans_type,kabel";
    ut += medQ ? ",q\n" : "\n";
    // Thousands of files' rows are written in parts on every core, and joined in order.
    constexpr std::size_t FilerPerDel = 256;
    std::mutex vakt;
    std::vector<std::pair<std::size_t, std::string>> ferdige;
    IDeler(filer.size(), FilerPerDel, [&](std::size_t fra, std::size_t til) {
        const TSomSkrevet somSkrevetHer; // each thread its own
        std::string rader = Tabellrader(filer, plan, navn, fra, til, medQ);
        const std::lock_guard<std::mutex> l(vakt);
        ferdige.emplace_back(fra, std::move(rader));
    });
    std::sort(ferdige.begin(), ferdige.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [fra, rader] : ferdige)
        ut += rader;
    return ut;
}

void PunkterSomCSV(const TMaalefil& fil, const std::string& navn, std::string& ut, std::size_t fra,
                   std::size_t til)
{
    const TSomSkrevet somSkrevet; // the same file in every language
    const std::string felt = CSVFelt(navn) + ",";
    const std::string hale = "," + Kabelfelt(fil) + "\n";
    // Room for the rows at once: seven numbers of at most 24 characters and six commas each.
    std::size_t lengde = ut.size();
    ut.resize(lengde + (til - fra) * (felt.size() + 7 * 25 + hale.size()));
    char* p = ut.data() + lengde;
    const auto tall = [&](double v, char etter) {
        p = std::to_chars(p, p + 25, v).ptr;
        *p++ = etter;
    };
    const TSveip& sveip = fil.Sveip();
    for (std::size_t k = fra; k < til; ++k) {
        const TPunkt q = sveip.Punkt(k);
        p = std::copy(felt.begin(), felt.end(), p);
        tall(q.FrekvMHz, ',');
        tall(q.SWR, ',');
        // |Γ| = (SWR − 1) / (SWR + 1); at SWR 1 the return loss is infinite: no number.
        const double gamma = (q.SWR - 1.0) / (q.SWR + 1.0);
        if (gamma > 0.0)
            tall(-20.0 * std::log10(gamma), ',');
        else
            *p++ = ',';
        if (!HarImpedans(fil)) { // SWR alone: no R, X or |Z| to write
            p = std::copy_n(",,", 2, p);
        } else {
            tall(q.R, ',');
            tall(q.X, ',');
            p = std::to_chars(p, p + 25, Absverdi(q.R, q.X)).ptr;
        }
        p = std::copy(hale.begin(), hale.end(), p);
    }
    ut.resize(static_cast<std::size_t>(p - ut.data()));
}
