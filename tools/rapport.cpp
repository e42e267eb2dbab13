#include "tools/rapport.h"

#include <charconv>

namespace {

std::size_t Tegn(const std::string& s)
{
    std::size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80; // count the first byte of each UTF-8 character
    return n;
}

std::string CSVFelt(const std::string& s)
{
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string ut = "\"";
    for (const char c : s)
        ut += c == '"' ? std::string("\"\"") : std::string(1, c);
    return ut + "\"";
}

const char* Bool(bool b) { return b ? "1" : "0"; }

} // namespace

std::string KortestTall(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string TabellSomTekst(const TTabelltekster& tekster)
{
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
                     "midt_mhz,swr_midt,swr_min,swr_maks\n";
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
            ut += "\n";
        }
    }
    return ut;
}
