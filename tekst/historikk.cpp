// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/historikk.h"
#include "data/oversettelse.h"
#include "data/oversettelse.h"

#include "tekst/csv.h"
#include "tekst/resultater.h"
#include "tekst/tallformat.h"
#include "tekst/teksttabell.h"

#include <cstdio>

std::string Tidstekst(const TMaaletid& t)
{
    if (t.Kilde == TTidskilde::Ingen)
        return Tekst("Historikk", "ukjent tid");
    // Day first, as the axis writes it, with the year and the second the axis leaves out.
    const TKalendertid k = Kalendertid(t.Tid);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", k.Dag, k.Maaned, k.Aar, k.Time, k.Minutt,
                  k.Sekund);
    return std::string(buf) + " (" + Tekst("Historikk", Tidskildenavn(t.Kilde)) + ")";
}

std::string HistorikkSomTekst(const std::vector<THistoriepunkt>& punkter,
                              const std::vector<std::string>& navn, const TBaand& baand)
{
    TTabelltekster tabell = {{Tekst("Historikk", "Tid"), Tekst("Historikk", "Kilde"), Tekst("Historikk", "Fil"),
                              Tekst("Historikk", "Dipp (MHz)"), Tekst("Historikk", "SWR i dippen"),
                              Tekst("Historikk", "SWR midt"), Tekst("Historikk", "Bredde SWR 2 (kHz)"),
                              Tekst("Historikk", "Resonans (MHz)")}};
    for (std::size_t i = 0; i < punkter.size(); ++i) {
        const THistoriepunkt& p = punkter[i];
        const bool tid = p.Tid.Kilde != TTidskilde::Ingen;
        tabell.push_back({tid ? IsoTid(p.Tid.Tid) : "–", tid ? Tekst("Historikk", Tidskildenavn(p.Tid.Kilde)) : "–", navn[i],
                          p.Dipp.Funnet ? FormaterMHz(p.Dipp.FrekvMHz) : "–",
                          p.Dipp.Funnet ? FormaterSWR(p.Dipp.SWR) : "–",
                          p.SWR.Gyldig ? FormaterSWR(p.SWR.SWRMidt) : "–",
                          p.Bredde2.Finnes ? (p.Bredde2.Aapen() ? "≥ " : "") + FormaterTall(p.Bredde2.KHz(), "0") : "–",
                          p.Resonans.Funnet ? FormaterMHz(p.Resonans.FrekvMHz) : "–"});
    }
    return Fyll(Tekst("Historikk", "Historikk for %1"), {baand.Betegnelse}) + "\n\n" + TabellSomTekst(tabell);
}

std::string HistorikkSomCSV(const std::vector<THistoriepunkt>& punkter,
                            const std::vector<std::string>& navn, const TBaand& baand)
{
    const TSomSkrevet somSkrevet; // the same file in every language
    std::string ut = HistorikkHode;
    const auto tall = [](bool finnes, double v) { return finnes ? KortestTall(v) : std::string(); };
    for (std::size_t i = 0; i < punkter.size(); ++i) {
        const THistoriepunkt& p = punkter[i];
        const bool tid = p.Tid.Kilde != TTidskilde::Ingen;
        ut += (tid ? IsoTid(p.Tid.Tid) : "") + "," + Tidskildenavn(p.Tid.Kilde) + "," + CSVFelt(navn[i]) +
              "," + CSVFelt(baand.Betegnelse) + "," + tall(p.Dipp.Funnet, p.Dipp.FrekvMHz) +
              "," + tall(p.Dipp.Funnet, p.Dipp.SWR) + "," + tall(p.SWR.Gyldig, p.SWR.SWRMidt) + "," +
              tall(p.Bredde2.Finnes, p.Bredde2.KHz()) + "," + tall(p.Resonans.Funnet, p.Resonans.FrekvMHz) +
              "\n";
    }
    return ut;
}
