// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/tidsakse.h"
#include "data/oversettelse.h"

#include <cmath>
#include <iterator>
#include <cstdio>

namespace {

constexpr std::int64_t Minutt = 60, Time = 3600, Dag = 86400;
constexpr std::int64_t Sekundsteg[] = {Minutt, 2 * Minutt, 5 * Minutt, 10 * Minutt, 15 * Minutt,
                                       30 * Minutt, Time, 2 * Time, 3 * Time, 6 * Time, 12 * Time,
                                       Dag, 2 * Dag, 7 * Dag, 14 * Dag};
constexpr std::int64_t Maanedsteg[] = {1, 2, 3, 6};
constexpr std::int64_t Aarsteg[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
constexpr double MaanedSek = 30.436875 * Dag, AarSek = 365.2425 * Dag;

// Shown translated: Tekst("Tidsakse", …).
const char* const Maaneder[] = {TEKST_NOOP("Tidsakse", "jan"), TEKST_NOOP("Tidsakse", "feb"), TEKST_NOOP("Tidsakse", "mar"),
                                TEKST_NOOP("Tidsakse", "apr"), TEKST_NOOP("Tidsakse", "mai"), TEKST_NOOP("Tidsakse", "jun"),
                                TEKST_NOOP("Tidsakse", "jul"), TEKST_NOOP("Tidsakse", "aug"), TEKST_NOOP("Tidsakse", "sep"),
                                TEKST_NOOP("Tidsakse", "okt"), TEKST_NOOP("Tidsakse", "nov"), TEKST_NOOP("Tidsakse", "des")};

QString Format(const char* monster, int a, int b, int c = 0, int d = 0)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, monster, a, b, c, d);
    return QString::fromLatin1(buf);
}

} // namespace

TTidssteg Tidssteg(double spenn, int linjer)
{
    const double n = std::max(1, linjer);
    for (const std::int64_t s : Sekundsteg)
        if (spenn / static_cast<double>(s) <= n)
            return {TTidsenhet::Sekund, s};
    for (const std::int64_t m : Maanedsteg)
        if (spenn / (static_cast<double>(m) * MaanedSek) <= n)
            return {TTidsenhet::Maaned, m};
    for (const std::int64_t aar : Aarsteg)
        if (spenn / (static_cast<double>(aar) * AarSek) <= n)
            return {TTidsenhet::Aar, aar};
    return {TTidsenhet::Aar, Aarsteg[std::size(Aarsteg) - 1]};
}

std::vector<TMerke> Tidsmerker(double fra, double til, int linjer)
{
    std::vector<TMerke> merker;
    if (!(til > fra) || !std::isfinite(fra) || !std::isfinite(til))
        return merker;
    const TTidssteg steg = Tidssteg(til - fra, linjer);
    const TKalendertid forste = Kalendertid(static_cast<TVeggtid>(std::floor(fra)));
    const TKalendertid siste = Kalendertid(static_cast<TVeggtid>(std::floor(til)));
    const bool ettAar = forste.Aar == siste.Aar;
    const auto legg = [&](TVeggtid t, const QString& etikett) {
        if (t >= fra && t <= til)
            merker.push_back({static_cast<double>(t), etikett});
    };
    constexpr int Mest = 200;
    if (steg.Enhet == TTidsenhet::Sekund) {
        // Weeks begin on Mondays: 1970-01-01 was a Thursday, so they lie four days off.
        const std::int64_t forskyvning = steg.Antall % (7 * Dag) == 0 ? 4 * Dag : 0;
        std::int64_t t = static_cast<std::int64_t>(std::ceil((fra - forskyvning) / steg.Antall)) * steg.Antall + forskyvning;
        for (int k = 0; t <= til && k < Mest; t += steg.Antall, ++k) {
            const TKalendertid c = Kalendertid(t);
            QString etikett;
            if (steg.Antall < Dag)
                etikett = til - fra > Dag ? Format("%02d.%02d %02d:%02d", c.Dag, c.Maaned, c.Time, c.Minutt)
                                          : Format("%02d:%02d", c.Time, c.Minutt);
            else
                etikett = ettAar ? Format("%02d.%02d", c.Dag, c.Maaned)
                                 : Format("%02d.%02d.%02d", c.Dag, c.Maaned, c.Aar % 100);
            legg(t, etikett);
        }
    } else if (steg.Enhet == TTidsenhet::Maaned) {
        // Months counted from the first of the first month, on multiples of the step.
        std::int64_t m = forste.Aar * 12LL + (forste.Maaned - 1);
        m = (m + steg.Antall - 1) / steg.Antall * steg.Antall;
        for (int k = 0; k < Mest; m += steg.Antall, ++k) {
            const TVeggtid t = Veggtid({static_cast<int>(m / 12), static_cast<int>(m % 12) + 1, 1});
            if (t > til)
                break;
            legg(t, QString::fromStdString(Tekst("Tidsakse", Maaneder[m % 12])) + QStringLiteral(" ") +
                        QString::number(m / 12));
        }
    } else {
        for (std::int64_t y = (forste.Aar + steg.Antall - 1) / steg.Antall * steg.Antall, k = 0;
             k < Mest; y += steg.Antall, ++k) {
            const TVeggtid t = Veggtid({static_cast<int>(y), 1, 1});
            if (t > til)
                break;
            legg(t, QString::number(y));
        }
    }
    return merker;
}
