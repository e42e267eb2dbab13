#include "tools/rapport.h"

#include "data/utf8.h"

#include <algorithm>
#include <charconv>

namespace {

std::size_t Tegn(const std::string& s)
{
    std::size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80; // count the first byte of each UTF-8 character
    return n;
}

bool ErKontrolltegn(unsigned char c) { return c < 0x20 || c == 0x7F; }

// A field with a separator, a quote or any control character is quoted; the bytes stay exact.
std::string CSVFelt(const std::string& s)
{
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

const char* Bool(bool b) { return b ? "1" : "0"; }

} // namespace

std::string TerminalTrygg(std::string_view s)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string ut;
    ut.reserve(s.size());
    const auto escape = [&](unsigned char c) {
        ut += "\\x";
        ut += Hex[c >> 4];
        ut += Hex[c & 15];
    };
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8Tegnlengde(s, i);
        const auto c = static_cast<unsigned char>(s[i]);
        // U+0080 … U+009F are the C1 controls, CSI among them.
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
        if (n == 0 || (n == 1 && ErKontrolltegn(c))) {
            escape(c);
            ++i;
        } else if (c1) {
            escape(c);
            escape(static_cast<unsigned char>(s[i + 1]));
            i += 2;
        } else {
            ut.append(s.substr(i, n));
            i += n;
        }
    }
    return ut;
}

std::string KortestTall(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string TabellSomTekst(const TTabelltekster& raatekster)
{
    TTabelltekster tekster = raatekster;
    for (auto& rad : tekster)
        for (auto& celle : rad)
            celle = TerminalTrygg(celle);
    std::vector<std::size_t> bredde;
    for (const auto& rad : tekster)
        for (std::size_t k = 0; k < rad.size(); ++k) {
            bredde.resize(std::max(bredde.size(), rad.size()), 0);
            bredde[k] = std::max(bredde[k], Tegn(rad[k]));
        }
    std::string ut;
    for (const auto& rad : tekster) {
        std::string linje;
        for (std::size_t k = 0; k < rad.size(); ++k) {
            linje += rad[k];
            if (k + 1 < rad.size())
                linje += std::string(bredde[k] - Tegn(rad[k]) + 2, ' ');
        }
        while (!linje.empty() && linje.back() == ' ')
            linje.pop_back();
        ut += linje + "\n";
    }
    return ut;
}

std::string TabellSomCSV(const TFilListe& filer, const std::vector<std::string>& navn)
{
    std::string ut = "fil,baand,dipp_funnet,dipp_mhz,dipp_swr,dipp_i_baandet,baand_gyldig,"
                     "midt_mhz,swr_midt,swr_min,swr_maks,"
                     "bredde2_fra_mhz,bredde2_til_mhz,bredde2_khz,bredde2_aapen,"
                     "bredde15_fra_mhz,bredde15_til_mhz,bredde15_khz,bredde15_aapen,"
                     "resonans_mhz,resonans_r_ohm,resonans_type\n";
    const auto bredde = [](const TBaandbredde& b) {
        if (!b.Finnes)
            return std::string(",,,,");
        return "," + KortestTall(b.FraMHz) + "," + KortestTall(b.TilMHz) + "," +
               KortestTall(b.KHz()) + "," + Bool(b.Aapen());
    };
    for (std::size_t i = 0; i < filer.size(); ++i) {
        for (int b = 0; b < AntallBaand; ++b) {
            const TDipp d = DippIBaand(*filer[i], b);
            const TBaandSWR s = BaandSWR(*filer[i], b);
            ut += CSVFelt(navn[i]) + "," + std::string(Baandplan[b].Betegnelse) + "," +
                  Bool(d.Funnet) + ",";
            ut += d.Funnet ? KortestTall(d.FrekvMHz) + "," + KortestTall(d.SWR) + "," +
                                 Bool(d.IBaandet) + ","
                           : std::string(",,,");
            ut += std::string(Bool(s.Gyldig)) + "," + KortestTall(s.MidtMHz) + ",";
            ut += s.Gyldig ? KortestTall(s.SWRMidt) + "," + KortestTall(s.SWRMin) + "," +
                                 KortestTall(s.SWRMaks)
                           : std::string(",,");
            ut += bredde(Baandbredde(*filer[i], b, 2.0)) + bredde(Baandbredde(*filer[i], b, 1.5));
            const TResonans r = Resonans(*filer[i], b);
            ut += r.Funnet ? "," + KortestTall(r.FrekvMHz) + "," + KortestTall(r.R) + "," +
                                 (r.Serie ? "serie" : "parallell")
                           : std::string(",,,");
            ut += "\n";
        }
    }
    return ut;
}
