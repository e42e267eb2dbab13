// SPDX-License-Identifier: GPL-3.0-or-later
// The legend: a line per shown file with its dip and in-band SWR, the B − A line, and where they go.
#include "diagram/maler.h"

#include "tekst/matekabel.h"
#include "tekst/resultater.h"

#include <QRegularExpression>

namespace maling {

bool Maler::ForklaringOgForskjell(std::vector<QRect>& bokser, int tekstbredde)
{
    const int x0 = P().Left + 10;
    const int y0 = P().Top + TH + 10;
    // No line reaches past the plot: a longer one goes on over more lines.
    const int bredde = std::min(tekstbredde, P().Right - 8 - (x0 + 30));
    const TForklaringsvalg valg = VelgForklaring(y0, bredde);
    // Laid out where the design puts it, then moved to a corner of the plot where it hides no
    // dip, if it would hide one there.
    std::vector<QRect> proeve;
    ForskjellLinje(x0, Forklaringer(x0, y0, valg, proeve, bredde, false), proeve, bredde, false);
    const QPoint flytt = Forklaringsplass(proeve);
    ForskjellLinje(x0 + flytt.x(),
                   Forklaringer(x0 + flytt.x(), y0 + flytt.y(), valg, bokser, bredde, true), bokser,
                   bredde, true);
    return !valg.Kort;
}

Maler::TForklaringsvalg Maler::VelgForklaring(int y0, int bredde) const
{
    const int linje = TH + 2;
    const int rom = std::max(1, (P().Bottom - (TH + 4) - y0) / linje);
    // The legend leaves at least half the plot to what it describes: whole lines while they fit
    // there, then one line per file, then A and B first and how many are left out.
    const int plass = std::min(rom, std::max(2, (P().Bottom - P().Top) / 2 / linje));
    TForklaringsvalg valg;
    int linjer = 0;
    for (const auto& f : D.Filer)
        if (f->Valg.Vis) {
            valg.Filer.push_back(f.get());
            if (linjer <= plass) // beyond it the count no longer matters
                linjer += static_cast<int>(Linjer(Forklaring(*f), bredde).size());
        }
    if (linjer <= plass)
        return valg;
    valg.Kort = true;
    if (static_cast<int>(valg.Filer.size()) <= plass)
        return valg;
    // A and B are never left out, whatever room there is.
    const auto ab = std::stable_partition(valg.Filer.begin(), valg.Filer.end(),
                                          [&](const TS1P* f) { return f == D.A || f == D.B; });
    const int med = std::max(plass - 1, static_cast<int>(ab - valg.Filer.begin()));
    valg.Utelatt = static_cast<int>(valg.Filer.size()) - med;
    valg.Filer.resize(static_cast<std::size_t>(med));
    return valg;
}

QPoint Maler::Forklaringsplass(const std::vector<QRect>& bokser) const
{
    // The dips the SWR view marks: the circles of every shown file's dips in view.
    if (bokser.empty() || V.Type != TDiagramtype::SWR || !D.VisDipper)
        return {};
    std::vector<QRect> dipper;
    for (const auto& f : D.Filer) {
        if (!f->Valg.Vis)
            continue;
        for (int i = 0; i < V.Plan->Antall(); ++i) {
            const TDipp d = DippIBaand(*f, *V.Plan, i);
            if (d.Funnet && d.FrekvMHz >= V.FraMHz && d.FrekvMHz <= V.TilMHz)
                dipper.push_back(QRect(X(d.FrekvMHz) - 5, Y(d.SWR) - 5, 11, 11));
        }
    }
    QRect alt;
    for (const QRect& b : bokser)
        alt |= b;
    // The design's place first, then the other corners.
    const int venstre = 0, hoyre = P().Right - 6 - alt.right();
    const int oppe = 0, nede = P().Bottom - 6 - alt.bottom();
    std::size_t minst = std::numeric_limits<std::size_t>::max();
    QPoint best;
    for (const QPoint flytt : {QPoint(0, oppe), QPoint(hoyre, oppe), QPoint(venstre, nede), QPoint(hoyre, nede)}) {
        std::size_t dekket = 0;
        for (const QRect& b : bokser)
            for (const QRect& d : dipper)
                dekket += b.translated(flytt).intersects(d);
        if (dekket < minst) {
            minst = dekket;
            best = flytt;
        }
        if (dekket == 0)
            break;
    }
    return best;
}

QString Maler::KortForklaring(const TS1P& fil, int bredde) const
{
    // Only the name gives way: the numbers after it stay whole.
    const QString navn = Q(fil.Visningsnavn());
    const QString hele = Forklaring(fil, true);
    const QString rest = hele.mid(navn.size());
    return L.ForkortetIMidten(navn, bredde - L.Tekstbredde(rest)) + rest;
}

QString Maler::Forklaring(const TS1P& fil, bool kort) const
{
    std::string s = fil.Visningsnavn() + ABMerke(&fil == D.A, &fil == D.B);
    s += Kabelmerke(fil);
    s += Foreldetmerke(fil);
    if (!HarImpedans(fil) && (V.Type == TDiagramtype::Impedans || V.Type == TDiagramtype::Smith))
        return Q(s + "   ingen impedans i denne filen");
    if (V.BaandValgt()) {
        const TDipp d = DippIBaand(fil, *V.Plan, V.ValgtBaand);
        if (d.Funnet) {
            s += "   dipp " + FormaterMHz(d.FrekvMHz) + " MHz, SWR " + FormaterSWR(d.SWR);
            if (!d.IBaandet)
                s += " (utenfor båndet)";
        } else {
            s += "   ingen dipp";
        }
        if (kort)
            return Q(s);
        const TBaandSWR b = BaandSWR(fil, *V.Plan, V.ValgtBaand);
        if (b.Gyldig)
            s += "   |   i båndet: SWR " + FormaterSWR(b.SWRMidt) + " på " +
                 FormaterMHz(b.MidtMHz) + " MHz, " + FormaterSWR(b.SWRMin) + "–" +
                 FormaterSWR(b.SWRMaks);
        if (D.VisBaandbredde) {
            const TBaandbredde w = Baandbredde(fil, *V.Plan, V.ValgtBaand, 2.0);
            const TResonans r = Resonans(fil, *V.Plan, V.ValgtBaand);
            s += "   |   SWR ≤ 2: " +
                 (w.Finnes ? (w.Aapen() ? "≥ " : "") + FormaterTall(w.KHz(), "0") + " kHz"
                           : std::string("–")) +
                 ", resonans " + (r.Funnet ? FormaterMHz(r.FrekvMHz) + " MHz" : std::string("–"));
        }
    }
    return Q(s);
}

void Maler::Forklaringsstrek(QColor farge, int x0, int y)
{
    L.SettPensel(farge, 3);
    if (V.Type != TDiagramtype::Impedans) {
        L.Linje(x0, y, x0 + 24, y);
    } else {
        L.Linje(x0, y, x0 + 11, y);
        L.SettPensel(farge, 2);
        L.Linje(x0 + 14, y, x0 + 18, y);
        L.Linje(x0 + 21, y, x0 + 25, y);
    }
    L.SettPensel(farge, 1);
}

QStringList Maler::Linjer(const QString& tekst, int bredde) const
{
    if (L.Tekstbredde(tekst) <= bredde)
        return {tekst};
    // Broken where its parts meet (three blanks, with or without a bar, or a comma), so every
    // number stays whole; only a part wider than the room by itself is shortened, in its middle.
    static const QRegularExpression skille(QStringLiteral("   (\\|   )?|, "));
    QStringList linjer;
    QString linje;
    qsizetype fra = 0;
    QString foran;
    const auto legg = [&](const QString& del, const QString& mellom) {
        if (linje.isEmpty())
            linje = del;
        else if (L.Tekstbredde(linje + mellom + del) <= bredde)
            linje += mellom + del;
        else {
            // A comma stays at the end of the line it ends.
            linjer << L.ForkortetIMidten(mellom.startsWith(QLatin1Char(',')) ? linje + QLatin1Char(',') : linje,
                                         bredde);
            linje = del;
        }
    };
    for (auto treff = skille.globalMatch(tekst); treff.hasNext();) {
        const QRegularExpressionMatch m = treff.next();
        legg(tekst.mid(fra, m.capturedStart() - fra), foran);
        foran = m.captured();
        fra = m.capturedEnd();
    }
    legg(tekst.mid(fra), foran);
    linjer << L.ForkortetIMidten(linje, bredde);
    return linjer;
}

int Maler::Forklaringer(int x0, int y, const TForklaringsvalg& valg, std::vector<QRect>& bokser, int bredde,
                        bool tegn)
{
    const int linje = TH + 2;
    const auto boks = [&](const QStringList& linjer) {
        int w = 0;
        for (const QString& s : linjer)
            w = std::max(w, L.Tekstbredde(s));
        const int bunn = y + (static_cast<int>(linjer.size()) - 1) * linje + TH;
        const QRect b(QPoint(x0 - 4, y - 1), QPoint(x0 + 34 + w - 1, bunn));
        if (tegn) {
            L.SettBorste(Hvit);
            L.FyllRekt(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
        }
        bokser.push_back(b);
    };
    const auto skriv = [&](const QStringList& linjer) {
        if (tegn) {
            L.SettBorstestil(TBorstestil::Klar);
            L.SettFontfarge(Svart);
        }
        for (const QString& s : linjer) {
            if (tegn)
                L.Tekst(x0 + 30, y, s);
            y += linje;
        }
    };
    for (const TS1P* fil : valg.Filer) {
        const QStringList linjer = valg.Kort ? QStringList{KortForklaring(*fil, bredde)}
                                             : Linjer(Forklaring(*fil), bredde);
        boks(linjer);
        if (tegn)
            Forklaringsstrek(Filfarge(fil->Valg.Fargeindeks), x0, y + TH / 2);
        skriv(linjer);
    }
    if (valg.Utelatt > 0) {
        const QStringList s = {
            L.Forkortet(Q("… og " + FormaterTall(static_cast<double>(valg.Utelatt), "0") + " til"), bredde)};
        boks(s);
        skriv(s);
    }
    return y;
}

QString Maler::ForskjellTekst() const
{
    const TForskjell f = Forskjell(*D.A, *D.B, *V.Plan, V.ValgtBaand);
    std::string t;
    if (f.Dipp)
        t = "dipp " + KHzForskjell(f.FrekvMHz) + " kHz, SWR " + SWRForskjell(f.SWRB, f.SWRA);
    if (f.Midt)
        t += (t.empty() ? "" : ";   ") + std::string("SWR midt i båndet ") +
             SWRForskjell(f.SWRMidtB, f.SWRMidtA);
    return t.empty() ? QString() : Q("B \u2212 A" + ForskjellForeldetmerke(*D.A, *D.B) + ": " + t);
}

void Maler::ForskjellLinje(int x0, int y, std::vector<QRect>& bokser, int bredde, bool tegn)
{
    if (!V.BaandValgt() || !D.A || !D.B || D.A == D.B)
        return;
    L.SettFet(true);
    const QStringList linjer = Linjer(ForskjellTekst(), bredde);
    int w = 0;
    for (const QString& t : linjer)
        w = std::max(w, L.Tekstbredde(t));
    if (w == 0) {
        L.SettFet(false);
        return;
    }
    const int bunn = y + (static_cast<int>(linjer.size()) - 1) * (TH + 2) + TH + 2;
    bokser.push_back(QRect(QPoint(x0 - 4, y + 1), QPoint(x0 + 34 + w - 1, bunn)));
    if (tegn) {
        L.SettBorste(Hvit);
        L.FyllRekt(x0 - 4, y + 1, x0 + 34 + w, bunn + 1);
        L.SettBorstestil(TBorstestil::Klar);
        for (const QString& t : linjer) {
            L.Tekst(x0 + 30, y + 2, t);
            y += TH + 2;
        }
    }
    L.SettFet(false);
}

} // namespace maling
