#include "tekst/resultater.h"

#include "tekst/tallformat.h"

TRadInfo RadTilFil(int rad, int antallFiler)
{
    if (rad < 1 || rad > 2 * antallFiler)
        return {};
    return {(rad - 1) / 2, rad % 2 == 1};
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
    return f.Dipp ? KHzForskjell(f.FrekvMHz) + " / " + SWRForskjell(f.SWR) : "–";
}

std::string MidtForskjell(const TForskjell& f) { return f.Midt ? SWRForskjell(f.SWRMidt) : "–"; }

TTabelltekster ByggTabelltekster(const TFilListe& filer, const TS1P* a, const TS1P* b)
{
    const int n = static_cast<int>(filer.size());
    TTabelltekster t(static_cast<std::size_t>(2 * n + 3),
                     std::vector<std::string>(Tabellkolonner));
    t[0][0] = "Fil";
    for (int k = 0; k < AntallBaand; ++k)
        t[0][k + 1] = std::string(Baandplan[k].Betegnelse);
    for (int i = 0; i < n; ++i) {
        const TS1P& fil = *filer[i];
        auto& dipp = t[2 * i + 1];
        auto& baand = t[2 * i + 2];
        const char* merke = &fil == b ? "B  " : &fil == a ? "A  " : "    ";
        dipp[0] = merke + fil.Visningsnavn() + ":  dipp MHz / SWR";
        baand[0] = "SWR i båndet: midt (min–maks)";
        for (int k = 0; k < AntallBaand; ++k) {
            dipp[k + 1] = DippTekst(DippIBaand(fil, k));
            baand[k + 1] = BaandTekst(BaandSWR(fil, k));
        }
    }
    auto& forste = t[2 * n + 1];
    auto& andre = t[2 * n + 2];
    if (a && b && a != b) {
        forste[0] = "B \u2212 A: dipp kHz / SWR";
        andre[0] = "B \u2212 A: SWR midt i båndet";
        for (int k = 0; k < AntallBaand; ++k) {
            const TForskjell f = Forskjell(*a, *b, k);
            forste[k + 1] = DippForskjell(f);
            andre[k + 1] = MidtForskjell(f);
        }
    } else if (n > 0) {
        forste[0] = "B \u2212 A: velg to filer";
    }
    return t;
}
