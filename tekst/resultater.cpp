// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/resultater.h"
#include "data/oversettelse.h"
#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"

#include "data/oversettelse.h"
#include "tekst/tallformat.h"

#include <algorithm>
#include <cmath>

// Turns files, a band plan and the chosen A and B into the texts and cell kinds of one table. A
// row number is the key to it: 0 is the header, then come two or three rows per file, then the
// comparison. RadTilFil splits the number into file and kind, and Celletekst does the same
// arithmetic on its own, so the two must change together. Texts are worked out from the files at
// each call and nothing is kept, so medBaandbredde must be the same in all calls for one table.
// With three rows per file, row 5 is file (5 − 1) / 3 = 1, kind (5 − 1) % 3 = 1, its band row.
TRadInfo RadTilFil(int rad, int antallFiler, bool medBaandbredde)
{
    const int per = RaderPerFil(medBaandbredde);
    // The lower bound matters as much as the upper: for row 0, (0 − 1) % per is −1 in C++ and
    // would index before Arter.
    if (rad < 1 || rad > per * antallFiler)
        return {};
    constexpr TRadart Arter[] = {TRadart::Dipp, TRadart::Baand, TRadart::Bredde};
    return {(rad - 1) / per, Arter[(rad - 1) % per]};
}

bool UtenforBaandet(const TFilListe& filer, const TBaandplan& plan, int rad, int kolonne,
                    bool medBaandbredde)
{
    const TRadInfo info = RadTilFil(rad, static_cast<int>(filer.size()), medBaandbredde);
    // The kind is tested before the list is indexed: header and comparison rows have Fil −1, which
    // as a size_t would be far past the end.
    if (!plan.Har(kolonne - 1) || (info.Art != TRadart::Dipp && info.Art != TRadart::Bredde))
        return false;
    const TDipp d = DippIBaand(*filer[static_cast<std::size_t>(info.Fil)], plan, kolonne - 1);
    return d.Funnet && !d.IBaandet;
}

TCellesort Cellesort(const TFilListe& filer, const TBaandplan& plan, const TMaalefil* a, const TMaalefil* b,
                     int rad, int kolonne, bool medBaandbredde)
{
    if (rad == 0)
        return {};
    const TRadInfo info = RadTilFil(rad, static_cast<int>(filer.size()), medBaandbredde);
    // RadTilFil answers −1 for the header too, so row 0 has to be sorted out first; what is left
    // here is a comparison row.
    if (info.Fil < 0)
        return {TCelleart::Forskjell};
    TCellesort s;
    const bool dipprad = info.Art == TRadart::Dipp;
    s.Art = kolonne == 0 ? (dipprad ? TCelleart::Filnavn : TCelleart::Radnavn)
                         : (dipprad ? TCelleart::Dipp : TCelleart::Baand);
    s.Fil = info.Fil;
    const TMaalefil* fil = filer[static_cast<std::size_t>(info.Fil)].get();
    // Files are told apart by address, not by name, so a and b must point at the objects the list
    // holds. Null matches no file.
    s.AB = fil == a || fil == b;
    // The group ends with the width row where it is shown, else with the band row.
    s.Sist = info.Art == (medBaandbredde ? TRadart::Bredde : TRadart::Baand);
    s.UtenforBaandet = UtenforBaandet(filer, plan, rad, kolonne, medBaandbredde);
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
    // The SWRs are passed as two values rather than as a difference, since SWRForskjell must see
    // each of them to handle one that is shown as ∞.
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
    // One missing width keeps its place, as in "248 / –"; only when both are missing does the pair
    // shrink to a single dash.
    if (!to.Finnes && !enOgEnHalv.Finnes)
        return "–";
    return bredde(to) + " / " + bredde(enOgEnHalv);
}

std::string QTekst(const TQ& q)
{
    if (!q.Finnes)
        return {};
    // The decimals are chosen before rounding, so 9.8 gives "9,8" and 47.3 gives "47", but 9.96
    // gives "10,0".
    const std::string tall = FormaterTall(q.Q, q.Q < 10.0 ? "0.0" : "0");
    return Fyll(q.Ovre ? Tekst("Resultater", "Q ≤ %1") : Tekst("Resultater", "Q %1"), {tall});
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
    // The number is formatted from the magnitude because MedFortegn puts the sign on. A at 200 and
    // B at 248 give "+48", and "≥ +48" if B has an open edge.
    const std::string tall = MedFortegn(FormaterTall(std::abs(d), "0"), d);
    return b.Aapen() ? "≥ " + tall : a.Aapen() ? "≤ " + tall : tall;
}

std::string ResonansTekst(const TResonans& r)
{
    if (!r.Funnet)
        return Tekst("Resultater", "Resonans (X = 0): ingen i søkevinduet");
    return Fyll(r.Serie ? Tekst("Resultater", "Resonans (X = 0): %1 MHz, R = %2 Ω (serie)")
                        : Tekst("Resultater", "Resonans (X = 0): %1 MHz, R = %2 Ω (parallell)"),
                {FormaterMHz(r.FrekvMHz), FormaterTall(r.R, "0.0")});
}

std::string Resonanstips(const TMaalefil& fil, const TBaandplan& plan, int baand)
{
    if (!plan.Har(baand))
        return {};
    const TResonans r = Resonans(fil, plan, baand);
    std::string t = ResonansTekst(r);
    const TDipp d = DippIBaand(fil, plan, baand);
    const TBaand& b = plan[baand];
    // The limit is the band's own width. In a band from 7.0 to 7.2 MHz, a dip at 7.05 and a
    // resonance at 7.30 are 0.25 MHz apart, more than 0.2, so the line is added with 250 kHz.
    if (r.Funnet && d.Funnet && std::abs(r.FrekvMHz - d.FrekvMHz) > b.HoyMHz - b.LavMHz)
        t += "\n" + Fyll(Tekst("Resultater", "Langt fra dippen: %1 kHz unna, mer enn båndets bredde"),
                         {FormaterTall(std::abs(r.FrekvMHz - d.FrekvMHz) * 1000.0, "0")});
    return t;
}

namespace {

// The widths at SWR 2 and 1.5, and the Q at the dip after them.
std::string Breddecelle(const TMaalefil& fil, const TBaandplan& plan, int k)
{
    // Each limit needs its own search, as one width can exist without the other. QTekst is empty
    // where there is no Q, and the cell then ends without trailing spaces.
    const std::string bredde = BreddeTekst(Baandbredde(fil, plan, k, 2.0), Baandbredde(fil, plan, k, 1.5));
    const std::string q = QTekst(QVedDippen(fil, plan, k));
    return q.empty() ? bredde : bredde + "  " + q;
}

} // namespace

std::string Qtips(const TMaalefil& fil, const TBaandplan& plan, int baand)
{
    const TDipp d = DippIBaand(fil, plan, baand);
    if (!d.Funnet)
        return {};
    const TQ q = QVedDippen(fil, plan, baand);
    // A reason is given only when the dip's SWR is over QDippgrense. A Q missing for another cause
    // gives an empty line, not a wrong explanation.
    if (!q.Finnes) {
        if (d.SWR > QDippgrense)
            return Fyll(Tekst("Resultater", "Ingen Q: dippen har SWR over %1, og båndbredden gir Q bare for en "
                                            "antenne som er tilpasset i dippen"),
                        {FormaterTall(QDippgrense, "0.0")});
        return {};
    }
    // The width is found again at QSWR, not at the 2 or 1.5 of the cell, to show the figures
    // behind Q. The text below writes 2,618 out, so it must follow if QSWR changes.
    const TBaandbredde b = Baandbredde(fil, plan, baand, QSWR);
    return Fyll(Tekst("Resultater", "Q ≈ f0 / B = %1 MHz / %2 kHz%3 (B: båndbredden ved SWR 2,618)"),
                {FormaterMHz(d.FrekvMHz), (b.Aapen() ? "≥ " : "") + FormaterTall(b.KHz(), "0"),
                 q.Ovre ? " ≤ " + FormaterTall(q.Q, "0.0") : " = " + FormaterTall(q.Q, "0.0")});
}

int Tabellrader(int antallFiler, bool medBaandbredde)
{
    const int sammenligninger = medBaandbredde ? 3 : 2;
    // Two files with widths shown give 3 · 2 + 1 + 3 = 10 rows: the header, rows 1–6 for the files
    // and 7–9 for the comparison.
    return std::max(3, RaderPerFil(medBaandbredde) * antallFiler + 1 + sammenligninger);
}

std::string Foreldetmerke(const TMaalefil& fil)
{
    return fil.Foreldet ? "  " + Tekst("Resultater", "(forrige lesing)") : "";
}

std::string ABMerke(bool erA, bool erB)
{
    return erA && erB ? "  " + Tekst("Resultater", "(A og B)") : erA ? "  (A)" : erB ? "  (B)" : "";
}

std::string ForskjellForeldetmerke(const TMaalefil& a, const TMaalefil& b)
{
    if (!a.Foreldet && !b.Foreldet)
        return {};
    // The leading space belongs to the mark, since it is filled in right after the A of "B − A%1";
    // without a mark the heading then has no gap.
    return " " + (a.Foreldet && b.Foreldet ? Tekst("Resultater", "(A og B fra forrige lesing)")
                  : a.Foreldet             ? Tekst("Resultater", "(A fra forrige lesing)")
                                           : Tekst("Resultater", "(B fra forrige lesing)"));
}

std::string Celletekst(const TFilListe& filer, const TBaandplan& plan, const TMaalefil* a, const TMaalefil* b,
                       int rad, int kolonne, bool medBaandbredde)
{
    const int n = static_cast<int>(filer.size());
    const int per = RaderPerFil(medBaandbredde);
    const int k = kolonne - 1; // the band of a band column
    if (rad == 0)
        return kolonne == 0 ? Tekst("Resultater", "Fil") : plan.Har(k) ? plan[k].Betegnelse : std::string();
    if (rad <= per * n) {
        const TMaalefil& fil = *filer[static_cast<std::size_t>((rad - 1) / per)];
        switch ((rad - 1) % per) {
        case 0:
            // B is tested first, so a file chosen as both A and B is marked "B" here.
            if (kolonne == 0)
                return (&fil == b ? "B  " : &fil == a ? "A  " : "    ") + fil.Visningsnavn() + Kalibreringsmerke(fil) + Kabelmerke(fil) +
                       Foreldetmerke(fil) + Tekst("Resultater", Dipphale);
            return DippTekst(DippIBaand(fil, plan, k));
        case 1:
            return kolonne == 0 ? Tekst("Resultater", "SWR i båndet: midt (min–maks)") : BaandTekst(BaandSWR(fil, plan, k));
        default:
            if (kolonne == 0)
                return Tekst("Resultater", "SWR ≤ 2 / ≤ 1,5 (kHz), Q");
            return Breddecelle(fil, plan, k);
        }
    }
    // With two files of three rows, row 8 becomes 8 − 6 − 1 = 1, the SWR in the middle of the
    // band.
    const int sammenligning = rad - per * n - 1; // 0, 1 or 2
    // A comparison needs two different files. Until then its first row asks for them in the name
    // column and its other cells are empty; with no files loaded the prompt is left out too. The
    // test also guards the dereferences of a and b below.
    if (!(a && b && a != b))
        return sammenligning == 0 && kolonne == 0 && n > 0 ? Tekst("Resultater", "B − A: velg to filer") : "";
    switch (sammenligning) {
    case 0:
        return kolonne == 0 ? Fyll(Tekst("Resultater", "B − A%1: dipp kHz / SWR"), {ForskjellForeldetmerke(*a, *b)})
                            : DippForskjell(Forskjell(*a, *b, plan, k));
    case 1:
        return kolonne == 0 ? Tekst("Resultater", "B − A: SWR midt i båndet") : MidtForskjell(Forskjell(*a, *b, plan, k));
    default:
        // Without widths the comparison has just two rows, so a row number beyond them gets an
        // empty text.
        if (!medBaandbredde)
            return "";
        return kolonne == 0 ? Tekst("Resultater", "B − A: båndbredde SWR ≤ 2 (kHz)")
                            : BreddeForskjell(Baandbredde(*a, plan, k, 2.0), Baandbredde(*b, plan, k, 2.0));
    }
}

TTabelltekster ByggTabelltekster(const TFilListe& filer, const TBaandplan& plan, const TMaalefil* a,
                                 const TMaalefil* b, bool medBaandbredde)
{
    const int rader = Tabellrader(static_cast<int>(filer.size()), medBaandbredde);
    const int kolonner = Tabellkolonner(plan);
    TTabelltekster t(static_cast<std::size_t>(rader), std::vector<std::string>(static_cast<std::size_t>(kolonner)));
    // Cells are filled one by one through Celletekst, so the full table and a single cell asked
    // for alone agree. The price is that analyses are repeated: both of the first two comparison
    // rows call Forskjell for the same band.
    for (int r = 0; r < rader; ++r)
        for (int k = 0; k < kolonner; ++k)
            t[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                Celletekst(filer, plan, a, b, r, k, medBaandbredde);
    return t;
}
