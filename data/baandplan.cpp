// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/baandplan.h"
#include "data/oversettelse.h"

#include "data/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Band edges as Norwegian amateurs may use them, from the regulation "Forskrift om
// radioamatørlisens" (FOR-2009-11-05-1340, Lovdata, with its changes of 2012 and 2016) and
// NRRL's band plans, which follow the IARU Region 1 plan. Where the national allocation differs:
//  - 60 m: 5.260–5.410 MHz nationally; Region 1 has only 5.3515–5.3665 MHz (WRC-15).
//  - 160 m: 1.810–2.000 MHz as in Region 1; 1.850–2.000 MHz is secondary with low power here.
//  - 4 m: no Region 1 allocation; Region 1's band plan covers 70.000–70.500 MHz where a country
//    allows it. Norway allows four segments between 70.0625 and 70.4625 MHz (since 31 Oct 2012,
//    70.1875–70.2625 MHz not in three south-western counties); the band spans them.
//  - 6 m: 50–52 MHz; WRC-19 gave Region 1 50–54 MHz in places, not here.
const TBaand B160{"160 m", 1.81, 2.0};
const TBaand B6{"6 m", 50.0, 52.0};
const TBaand B4{"4 m", 70.0625, 70.4625};
const TBaand B2{"2 m", 144.0, 146.0};
const TBaand B70{"70 cm", 430.0, 440.0};

std::vector<TBaand> HF()
{
    return {{"80 m", 3.5, 3.8},    {"60 m", 5.26, 5.41},   {"40 m", 7.0, 7.2},
            {"30 m", 10.1, 10.15}, {"20 m", 14.0, 14.35},  {"17 m", 18.068, 18.168},
            {"15 m", 21.0, 21.45}, {"12 m", 24.89, 24.99}, {"10 m", 28.0, 29.7}};
}

TPlan Plan(std::string navn, std::string helhet, std::vector<TBaand> baand, double fra, double til)
{
    return std::make_shared<const TBaandplan>(
        TBaandplan{std::move(navn), std::move(helhet), std::move(baand), fra, til});
}

std::vector<TBaand> Med(std::vector<TBaand> a, const std::vector<TBaand>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "40 m", "40m", "40", "40 M" and "40 meter" alike: what a shell or a settings file makes easy
// to type.
std::string Nokkel(std::string_view navn)
{
    std::string n;
    for (const char c : navn)
        if (c != ' ' && c != '\t')
            n += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const std::string_view enhet : {"meter", "m"})
        if (n.size() > enhet.size() && n.ends_with(enhet) && n[n.size() - enhet.size() - 1] >= '0' &&
            n[n.size() - enhet.size() - 1] <= '9') {
            n.resize(n.size() - enhet.size());
            break;
        }
    return n;
}

// Round figures: 1, 1.5, 2, 3, 4, 5, 6 or 8 times a power of ten.
constexpr double Runde[] = {1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};

// The largest round figure at or below x, or the smallest at or above it.
double RundNed(double x)
{
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    double r = p;
    for (const double m : Runde)
        if (m * p <= x)
            r = m * p;
    return r;
}
double RundOpp(double x)
{
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    for (const double m : Runde)
        if (m * p >= x)
            return m * p;
    return 10.0 * p;
}

} // namespace

std::string TegnFeil(std::string_view navn)
{
    if (!ErSkrivbarUtf8(navn))
        return Tekst("Baandplan", "navnet har kontrolltegn eller er ikke UTF-8");
    for (std::size_t i = 0; i < navn.size();) {
        const std::size_t n = Utf8Tegnlengde(navn, i);
        const char32_t c = Utf8Kodepunkt(navn, i, n);
        // The line and paragraph separators break a button's text as a line feed would.
        if (ErC1(c) || c == 0x2028 || c == 0x2029)
            return Tekst("Baandplan", "navnet har kontrolltegn eller er ikke UTF-8");
        if (ErRetningstegn(c)) {
            char kode[16];
            std::snprintf(kode, sizeof kode, "U+%04X", static_cast<unsigned>(c));
            return Fyll(Tekst("Baandplan", "navnet har et retningstegn (%1), som snur teksten på knappen"), {kode});
        }
        i += n;
    }
    return {};
}

std::string BaandnavnFeil(std::string_view navn)
{
    if (std::string feil = TegnFeil(navn); !feil.empty())
        return feil;
    std::size_t tegn = 0;
    for (std::size_t i = 0; i < navn.size(); i += Utf8Tegnlengde(navn, i))
        ++tegn;
    if (tegn > LengsteBaandnavn)
        return Fyll(Tekst("Baandplan", "navnet er %1 tegn langt; et båndnavn kan ha høyst %2"),
                    {std::to_string(tegn), std::to_string(LengsteBaandnavn)});
    return {};
}

std::optional<int> TBaandplan::Finn(std::string_view betegnelse) const
{
    const std::string s = Nokkel(betegnelse);
    for (int i = 0; i < Antall(); ++i)
        if (!s.empty() && Nokkel((*this)[i].Betegnelse) == s)
            return i;
    return std::nullopt;
}

bool TBaandplan::ErHelhet(std::string_view navn) const
{
    // As written, and as the user reads it in his language.
    return Nokkel(navn) == Nokkel(Helhet) || Nokkel(navn) == Nokkel(Tekst("Baandplan", Helhet.c_str()));
}

std::string TBaandplan::Betegnelser() const
{
    std::string t;
    for (const TBaand& b : Baand)
        t += (t.empty() ? "" : ", ") + b.Betegnelse;
    return t;
}

void HeleOmraadet(const std::vector<TBaand>& baand, double& fra, double& til)
{
    // Without bands, the design's HF range.
    fra = 1.0;
    til = 30.0;
    if (baand.empty())
        return;
    double lo = baand.front().SokFra(), hi = baand.front().SokTil();
    for (const TBaand& b : baand) {
        lo = std::min(lo, b.SokFra());
        hi = std::max(hi, b.SokTil());
    }
    if (lo > 0.0 && std::isfinite(hi)) {
        fra = RundNed(lo * 0.9);
        til = RundOpp(hi / 0.9);
    }
}

const TPlan& HFPlan()
{
    static const TPlan plan = Plan("HF", TEKST_NOOP("Baandplan", "Hele HF"), HF(), 1.0, 30.0);
    return plan;
}

const std::vector<TPlan>& InnebygdePlaner()
{
    static const std::vector<TPlan> planer = {
        HFPlan(),
        Plan(TEKST_NOOP("Baandplan", "HF med 160 m"), TEKST_NOOP("Baandplan", "Hele HF"), Med({B160}, HF()), 1.0, 30.0),
        Plan("VHF/UHF", TEKST_NOOP("Baandplan", "Hele VHF/UHF"), {B6, B4, B2, B70}, 40.0, 500.0),
        Plan(TEKST_NOOP("Baandplan", "Alle"), TEKST_NOOP("Baandplan", "Alle bånd"), Med(Med({B160}, HF()), {B6, B4, B2, B70}),
             1.0, 500.0),
    };
    return planer;
}

TPlan InnebygdPlan(std::string_view navn)
{
    for (const TPlan& p : InnebygdePlaner())
        if (p->Navn == navn)
            return p;
    return nullptr;
}
