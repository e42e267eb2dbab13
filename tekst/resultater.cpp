// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/resultater.h"

#include "tekst/tallformat.h"

#include <algorithm>
#include <cmath>

TRadInfo RadTilFil(int rad, int antallFiler, bool medBaandbredde)
{
    const int per = RaderPerFil(medBaandbredde);
    if (rad < 1 || rad > per * antallFiler)
        return {};
    constexpr TRadart Arter[] = {TRadart::Dipp, TRadart::Baand, TRadart::Bredde};
    return {(rad - 1) / per, Arter[(rad - 1) % per]};
}

bool UtenforBaandet(const TFilListe& filer, int rad, int kolonne, bool medBaandbredde)
{
    const TRadInfo info = RadTilFil(rad, static_cast<int>(filer.size()), medBaandbredde);
    if (kolonne < 1 || kolonne > AntallBaand || (info.Art != TRadart::Dipp && info.Art != TRadart::Bredde))
        return false;
    const TDipp d = DippIBaand(*filer[static_cast<std::size_t>(info.Fil)], kolonne - 1);
    return d.Funnet && !d.IBaandet;
}

TCellesort Cellesort(const TFilListe& filer, const TS1P* a, const TS1P* b, int rad, int kolonne,
                     bool medBaandbredde)
{
    if (rad == 0)
        return {};
    const TRadInfo info = RadTilFil(rad, static_cast<int>(filer.size()), medBaandbredde);
    if (info.Fil < 0)
        return {TCelleart::Forskjell};
    TCellesort s;
    const bool dipprad = info.Art == TRadart::Dipp;
    s.Art = kolonne == 0 ? (dipprad ? TCelleart::Filnavn : TCelleart::Radnavn)
                         : (dipprad ? TCelleart::Dipp : TCelleart::Baand);
    s.Fil = info.Fil;
    const TS1P* fil = filer[static_cast<std::size_t>(info.Fil)].get();
    s.AB = fil == a || fil == b;
    s.Sist = info.Art == (medBaandbredde ? TRadart::Bredde : TRadart::Baand);
    s.UtenforBaandet = UtenforBaandet(filer, rad, kolonne, medBaandbredde);
    return s;
}

std::string DippTekst(const TDipp& d)
{
    if (!d.Funnet)
        return "–";
    const std::string t = FormaterMHz(d.FrekvMHz) + " / " + FormaterSWR(d.SWR);
    return d.IBaandet ? t : "(" + t + ")";
}

std::string BaandTekst(const TBaandSWR& s)
{
    if (!s.Gyldig)
        return "–";
    return FormaterSWR(s.SWRMidt) + "  (" + FormaterSWR(s.SWRMin) + "–" + FormaterSWR(s.SWRMaks) +
           ")";
}

std::string DippForskjell(const TForskjell& f)
{
    return f.Dipp ? KHzForskjell(f.FrekvMHz) + " / " + SWRForskjell(f.SWRB, f.SWRA) : "–";
}

std::string MidtForskjell(const TForskjell& f)
{
    return f.Midt ? SWRForskjell(f.SWRMidtB, f.SWRMidtA) : "–";
}

std::string BreddeTekst(const TBaandbredde& to, const TBaandbredde& enOgEnHalv)
{
    const auto bredde = [](const TBaandbredde& b) {
        if (!b.Finnes)
            return std::string("–");
        return (b.Aapen() ? "≥ " : "") + FormaterTall(b.KHz(), "0");
    };
    if (!to.Finnes && !enOgEnHalv.Finnes)
        return "–";
    return bredde(to) + " / " + bredde(enOgEnHalv);
}

std::string BreddeForskjell(const TBaandbredde& a, const TBaandbredde& b)
{
    if (!a.Finnes || !b.Finnes)
        return "–";
    const double d = b.KHz() - a.KHz();
    // An open edge makes a width a lower bound: B's open, the difference can only be larger;
    // A's open, only smaller; both, nothing is known of it.
    if (a.Aapen() && b.Aapen())
        return "–";
    const std::string tall = MedFortegn(FormaterTall(std::abs(d), "0"), d);
    return b.Aapen() ? "≥ " + tall : a.Aapen() ? "≤ " + tall : tall;
}

std::string ResonansTekst(const TResonans& r)
{
    if (!r.Funnet)
        return "Resonans (X = 0): ingen i søkevinduet";
    return "Resonans (X = 0): " + FormaterMHz(r.FrekvMHz) + " MHz, R = " + FormaterTall(r.R, "0.0") +
           " Ω (" + (r.Serie ? "serie" : "parallell") + ")";
}

std::string Resonanstips(const TS1P& fil, int baand)
{
    const TResonans r = Resonans(fil, baand);
    std::string t = ResonansTekst(r);
    const TDipp d = DippIBaand(fil, baand);
    const TBaand& b = Baandplan[static_cast<std::size_t>(baand)];
    if (r.Funnet && d.Funnet && std::abs(r.FrekvMHz - d.FrekvMHz) > b.HoyMHz - b.LavMHz)
        t += "\nLangt fra dippen: " + FormaterTall(std::abs(r.FrekvMHz - d.FrekvMHz) * 1000.0, "0") +
             " kHz unna, mer enn båndets bredde";
    return t;
}

TTabelltekster ByggTabelltekster(const TFilListe& filer, const TS1P* a, const TS1P* b,
                                 bool medBaandbredde)
{
    const int n = static_cast<int>(filer.size());
    const int per = RaderPerFil(medBaandbredde);
    const int sammenligninger = medBaandbredde ? 3 : 2;
    TTabelltekster t(static_cast<std::size_t>(std::max(3, per * n + 1 + sammenligninger)),
                     std::vector<std::string>(Tabellkolonner));
    t[0][0] = "Fil";
    for (int k = 0; k < AntallBaand; ++k)
        t[0][k + 1] = std::string(Baandplan[k].Betegnelse);
    for (int i = 0; i < n; ++i) {
        const TS1P& fil = *filer[i];
        auto& dipp = t[per * i + 1];
        auto& baand = t[per * i + 2];
        const char* merke = &fil == b ? "B  " : &fil == a ? "A  " : "    ";
        dipp[0] = merke + fil.Visningsnavn() + ":  dipp MHz / SWR";
        baand[0] = "SWR i båndet: midt (min–maks)";
        for (int k = 0; k < AntallBaand; ++k) {
            dipp[k + 1] = DippTekst(DippIBaand(fil, k));
            baand[k + 1] = BaandTekst(BaandSWR(fil, k));
        }
        if (medBaandbredde) {
            auto& bredde = t[per * i + 3];
            bredde[0] = "SWR ≤ 2 / ≤ 1,5 (kHz)";
            for (int k = 0; k < AntallBaand; ++k)
                bredde[k + 1] = BreddeTekst(Baandbredde(fil, k, 2.0), Baandbredde(fil, k, 1.5));
        }
    }
    auto& forste = t[per * n + 1];
    auto& andre = t[per * n + 2];
    if (a && b && a != b) {
        forste[0] = "B \u2212 A: dipp kHz / SWR";
        andre[0] = "B \u2212 A: SWR midt i båndet";
        for (int k = 0; k < AntallBaand; ++k) {
            const TForskjell f = Forskjell(*a, *b, k);
            forste[k + 1] = DippForskjell(f);
            andre[k + 1] = MidtForskjell(f);
        }
        if (medBaandbredde) {
            auto& tredje = t[per * n + 3];
            tredje[0] = "B \u2212 A: båndbredde SWR ≤ 2 (kHz)";
            for (int k = 0; k < AntallBaand; ++k)
                tredje[k + 1] = BreddeForskjell(Baandbredde(*a, k, 2.0), Baandbredde(*b, k, 2.0));
        }
    } else if (n > 0) {
        forste[0] = "B \u2212 A: velg to filer";
    }
    return t;
}
