// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/tallformat.h"
#include "data/oversettelse.h"

#include <atomic>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Writes numbers as text after a pattern such as "0.00", with the decimal sign that
// SettDesimaltegn last set, or a comma while SomSkrevet() holds. TolkMonster reads the pattern,
// AvrundetDesimal rounds on the digits with a point, and FormaterTall trims zeros, swaps the point
// for the sign and adds a minus. The MHz, SWR and difference formats are built on FormaterTall.
// The sign is a shared atomic, so a change reaches later calls from every thread.
struct Monster {
    int Minst = 0;  // decimals always shown
    int Mest = 0;   // decimals at most
};

Monster TolkMonster(std::string_view monster)
{
    Monster m;
    const auto punkt = monster.find('.');
    if (punkt == std::string_view::npos)
        return m;
    // A '0' makes all places up to it compulsory: "0.0##" gives at least 1 and at most 3 decimals,
    // and "0.#0" gives 2 and 2.
    for (const char c : monster.substr(punkt + 1)) {
        ++m.Mest;
        if (c == '0')
            m.Minst = m.Mest;
    }
    return m;
}

// Digits of |v| in plain decimal with `desimaler` decimals, rounded half away from zero on the
// shortest decimal form of v.
std::string AvrundetDesimal(double v, int desimaler)
{
    // Fixed form can be long: 309 digits for the largest double and over 320 characters for the
    // tiniest.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::fixed);
    std::string s(buf, res.ptr);
    auto punkt = s.find('.');
    if (punkt == std::string::npos) {
        punkt = s.size();
        s += '.';
    }
    s.append(static_cast<std::size_t>(desimaler + 1), '0'); // room to round at any place
    const std::size_t klipp = punkt + 1 + static_cast<std::size_t>(desimaler);
    // The first dropped digit decides alone. 2.675 with two decimals has '5' at index 1 + 1 + 2 =
    // 4 and becomes 2.68, though the stored binary value lies just below 2.675.
    const bool oppover = s[klipp] >= '5';
    s.resize(klipp);
    if (desimaler == 0)
        s.pop_back(); // the point
    if (oppover) {
        // The carry runs leftwards past the point. 9.99 with one decimal is cut to "9.9", turns to
        // "0.0" and, with no digit left to raise, gets a '1' in front: "10.0".
        int i = static_cast<int>(s.size()) - 1;
        for (; i >= 0; --i) {
            if (s[i] == '.')
                continue;
            if (s[i] == '9') {
                s[i] = '0';
            } else {
                ++s[i];
                break;
            }
        }
        if (i < 0)
            s.insert(s.begin(), '1');
    }
    return s;
}

} // namespace

namespace {
std::atomic<char> desimaltegn{','};
}

void SettDesimaltegn(char tegn) { desimaltegn.store(tegn, std::memory_order_relaxed); }
char Desimaltegn() { return SomSkrevet() ? ',' : desimaltegn.load(std::memory_order_relaxed); }

std::string FormaterTall(double verdi, std::string_view monster)
{
    if (std::isnan(verdi))
        return "NaN";
    if (std::isinf(verdi))
        return verdi > 0 ? "∞" : "−∞";
    const Monster m = TolkMonster(monster);
    std::string s = AvrundetDesimal(verdi, m.Mest);
    // Here Mest is at least 1, so s is sure to hold a point for find to hit. With "0.##", 2.5 goes
    // from "2.50" to "2.5", and 2 from "2.00" to "2".
    if (m.Mest > m.Minst) {
        const auto punkt = s.find('.');
        std::size_t slutt = s.size();
        while (slutt > punkt + 1 + static_cast<std::size_t>(m.Minst) && s[slutt - 1] == '0')
            --slutt;
        if (slutt == punkt + 1)
            --slutt; // no decimals left: no separator either
        s.resize(slutt);
    }
    const char tegn = Desimaltegn();
    for (char& c : s)
        if (c == '.')
            c = tegn;
    // A value that rounds to zero is shown without sign.
    const bool bareNuller = s.find_first_not_of(tegn == ',' ? "0," : "0.") == std::string::npos;
    return (verdi < 0 && !bareNuller) ? "-" + s : s;
}

std::string FormaterTallKort(double verdi, std::string_view monster)
{
    std::string vanlig = FormaterTall(verdi, monster);
    const bool forStor = std::isfinite(verdi) && std::abs(verdi) >= 1e9;
    // Only values under 1e-6 that the pattern shows as zero count as vanishing: with "0.00", 5e-7
    // becomes "5e-07", while 0.001 stays "0,00".
    const bool forsvinner = std::isfinite(verdi) && verdi != 0.0 && std::abs(verdi) < 1e-6 &&
                            vanlig.find_first_not_of("-0,.") == std::string::npos;
    if (!forStor && !forsvinner)
        return vanlig;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, verdi, std::chars_format::scientific, 3);
    std::string s(buf, res.ptr); // "-1.500e+300"
    const std::size_t e = s.find('e');
    std::size_t slutt = e;
    // The three decimals guarantee a point before the 'e', which stops the loop: "1.500e+300"
    // becomes "1.5e+300".
    while (s[slutt - 1] == '0')
        --slutt;
    if (s[slutt - 1] == '.')
        --slutt;
    s.erase(slutt, e - slutt);
    const char tegn = Desimaltegn();
    for (char& c : s)
        if (c == '.')
            c = tegn;
    return s;
}

std::string FormaterMHz(double verdi) { return FormaterTall(verdi, "0.0000"); }

std::string FormaterSWR(double verdi)
{
    // NaN is tested here because it fails every comparison and would otherwise fall through to
    // "∞".
    if (std::isnan(verdi) || verdi < 100.0)
        return FormaterTall(verdi, "0.00");
    if (verdi < 1e8)
        return FormaterTall(verdi, "0");
    return "∞";
}

std::string MedFortegn(const std::string& tekst, double verdi)
{
    // The text must come from the magnitude, or a negative value would get two signs. Zero gets a
    // plus.
    return (verdi < 0 ? "\u2212" : "+") + tekst;
}

std::string MedFortegnUtenomNull(const std::string& tekst, double verdi)
{
    // Zero is judged by the rounded text, so 0.004 written as "0,00" gets no sign either.
    if (!tekst.empty() && tekst.find_first_not_of("0,.") == std::string::npos)
        return tekst;
    return MedFortegn(tekst, verdi);
}

std::string KHzForskjell(double mhz) { return MedFortegn(FormaterTall(std::abs(mhz) * 1000, "0"), mhz); }

std::string SWRForskjell(double swr) { return MedFortegn(FormaterTall(std::abs(swr), "0.00"), swr); }

std::string SWRForskjell(double b, double a)
{
    // Asking FormaterSWR keeps the limit for "∞" in one place. Two such values have no known
    // difference; one alone gives the sign of the change.
    const bool bUendelig = FormaterSWR(b) == "∞";
    const bool aUendelig = FormaterSWR(a) == "∞";
    if (bUendelig && aUendelig)
        return "–";
    if (bUendelig || aUendelig)
        return bUendelig ? "+∞" : "\u2212∞";
    return SWRForskjell(b - a);
}
