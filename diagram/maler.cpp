// SPDX-License-Identifier: GPL-3.0-or-later
// The steps every view shares: background, bands, frequency grid, frame and titles, legend,
// B − A line, caption and the pointer's line and marker.
#include "diagram/maler.h"

#include <QRegularExpression>

#include <cstdint>
#include <map>
#include <unordered_set>

namespace maling {

bool Maler::Pekerstrek()
{
    const TPeker& p = D.Peker;
    if (!p.MusOver || p.Drar || p.MusX < P().Left || p.MusX > P().Right)
        return false;
    L.SettPensel(Pekerlinje, 1, TPenselstil::Prikket);
    L.Linje(p.MusX, P().Top, p.MusX, P().Bottom);
    L.SettPensel(Pekerlinje);
    return true;
}

bool Maler::PekerIPlottet() const
{
    const TPeker& p = D.Peker;
    return p.MusOver && !p.Drar && p.MusX >= P().Left && p.MusX <= P().Right;
}

void Maler::ForklaringOgForskjell(std::vector<QRect>& bokser, int tekstbredde)
{
    const int x0 = P().Left + 10;
    const int y = Forklaringer(x0, bokser, tekstbredde);
    ForskjellLinje(x0, y, bokser, tekstbredde);
}

void Maler::Bakgrunn(int W, int H)
{
    L.SettBorste(Hvit);
    L.FyllRekt(0, 0, W, H);
}

void Maler::Baand()
{
    L.SettFontstorrelse(8);
    for (const TBaand& b : Baandplan) {
        if (!(V.FraMHz < b.HoyMHz && V.TilMHz > b.LavMHz))
            continue;
        int x1 = X(std::max(V.FraMHz, b.LavMHz));
        int x2 = X(std::min(V.TilMHz, b.HoyMHz));
        if (x2 - x1 < 3) {
            x1 = (x1 + x2) / 2 - 1;
            x2 = x1 + 3;
        }
        L.SettBorste(Baandflate);
        L.FyllRekt(x1, P().Top + 1, x2, P().Bottom);
        L.SettBorstestil(TBorstestil::Klar);
        L.SettFontfarge(Baandnavn);
        const QString navn = QString::fromUtf8(b.Betegnelse.data(), b.Betegnelse.size());
        L.Tekst((x1 + x2 - L.Tekstbredde(navn)) / 2, P().Top + 3, navn);
    }
    L.SettFontstorrelse(9);
    L.SettFontfarge(Svart);
}

void Maler::Drabaandet()
{
    if (!D.Peker.Drar)
        return;
    L.SettBorste(Drabaand);
    L.FyllRekt(std::min(D.Peker.MusX, D.Peker.DraFraX), P().Top,
               std::max(D.Peker.MusX, D.Peker.DraFraX), P().Bottom);
}

void Maler::Frekvensrutenett()
{
    for (const TMerke& merke : U.Frekvensmerker) {
        const int x = X(merke.Verdi);
        L.Linje(x, P().Top, x, P().Bottom);
        L.Tekst(x - L.Tekstbredde(merke.Etikett) / 2, P().Bottom + 4, merke.Etikett);
    }
}

void Maler::RammeOgTitler(const QString& tittel)
{
    L.SettPensel(Ramme);
    L.SettBorstestil(TBorstestil::Klar);
    L.Rektangel(P().Left, P().Top, P().Right + 1, P().Bottom + 1);
    const QString akse = QStringLiteral("Frekvens (MHz)");
    L.Tekst((P().Left + P().Right - L.Tekstbredde(akse)) / 2, P().Bottom + 6 + TH, akse);
    L.SettFet(true);
    L.Tekst(8, 4, tittel);
    L.SettFet(false);
}

void Maler::IngenFiler()
{
    const QString hint =
        QStringLiteral("Ingen filer – klikk «Åpne...» eller dra S1P-filer inn i vinduet");
    L.Tekst((P().Left + P().Right - L.Tekstbredde(hint)) / 2, (P().Top + P().Bottom) / 2 - TH,
            hint);
}

const QImage& Maler::Pekermerke(QColor farge, double dpr)
{
    static std::map<std::pair<QRgb, double>, QImage> merker;
    QImage& m = merker[{farge.rgb(), dpr}];
    if (m.isNull()) {
        const int side = 9 + 2 * Merkekant;
        m = QImage(qRound(side * dpr), qRound(side * dpr), QImage::Format_ARGB32_Premultiplied);
        m.setDevicePixelRatio(dpr);
        m.fill(Qt::transparent);
        QPainter maler(&m);
        TLerret l(maler);
        l.SettBorste(Hvit);
        l.SettPensel(farge, 2);
        l.Ellipse(Merkekant, Merkekant, Merkekant + 9, Merkekant + 9);
    }
    return m;
}

void Maler::TPekermerker::Tegn(TLerret& l) const
{
    std::vector<bool> synlig(merker_.size());
    std::unordered_set<std::uint64_t> tatt;
    for (std::size_t i = merker_.size(); i-- > 0;) {
        const QPoint p = merker_[i].first;
        synlig[i] = tatt.insert((std::uint64_t(std::uint32_t(p.x())) << 32) | std::uint32_t(p.y())).second;
    }
    for (std::size_t i = 0; i < merker_.size(); ++i)
        if (synlig[i]) {
            const auto& [p, farge] = merker_[i];
            l.Bilde(p.x() - 4 - Merkekant, p.y() - 4 - Merkekant, Pekermerke(farge, l.Pikselforhold()));
        }
}

QString Maler::Forklaring(const TS1P& fil) const
{
    std::string s = fil.Visningsnavn();
    if (&fil == D.A)
        s += "  (A)";
    if (&fil == D.B)
        s += "  (B)";
    if (V.ValgtBaand >= 0) {
        const TDipp d = DippIBaand(fil, V.ValgtBaand);
        if (d.Funnet) {
            s += "   dipp " + FormaterMHz(d.FrekvMHz) + " MHz, SWR " + FormaterSWR(d.SWR);
            if (!d.IBaandet)
                s += " (utenfor båndet)";
        } else {
            s += "   ingen dipp";
        }
        const TBaandSWR b = BaandSWR(fil, V.ValgtBaand);
        if (b.Gyldig)
            s += "   |   i båndet: SWR " + FormaterSWR(b.SWRMidt) + " på " +
                 FormaterMHz(b.MidtMHz) + " MHz, " + FormaterSWR(b.SWRMin) + "–" +
                 FormaterSWR(b.SWRMaks);
        if (D.VisBaandbredde) {
            const TBaandbredde w = Baandbredde(fil, V.ValgtBaand, 2.0);
            const TResonans r = Resonans(fil, V.ValgtBaand);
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

int Maler::Forklaringer(int x0, std::vector<QRect>& bokser, int tekstbredde)
{
    int y = P().Top + TH + 10;
    const int linje = TH + 2;
    const int rom = std::max(1, (P().Bottom - (TH + 4) - y) / linje);
    const int vist = static_cast<int>(
        std::count_if(D.Filer.begin(), D.Filer.end(), [](const auto& f) { return f->Vis; }));
    // No line reaches past the plot: a longer one goes on over more lines.
    const int bredde = std::min(tekstbredde, P().Right - 8 - (x0 + 30));
    const auto boks = [&](const QStringList& linjer) {
        int w = 0;
        for (const QString& s : linjer)
            w = std::max(w, L.Tekstbredde(s));
        L.SettBorste(Hvit);
        const int bunn = y + (static_cast<int>(linjer.size()) - 1) * linje + TH;
        const QRect b(QPoint(x0 - 4, y - 1), QPoint(x0 + 34 + w - 1, bunn));
        L.FyllRekt(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
        bokser.push_back(b);
    };
    const auto skriv = [&](const QStringList& linjer) {
        L.SettBorstestil(TBorstestil::Klar);
        L.SettFontfarge(Svart);
        for (const QString& s : linjer) {
            L.Tekst(x0 + 30, y, s);
            y += linje;
        }
    };
    // Files while their lines fit, with a line kept for how many are left out.
    int n = 0;
    int brukt = 0;
    ForHverVistFilSamlet([&](const TS1P& fil) {
        if (n < 0)
            return;
        const QStringList linjer = Linjer(Forklaring(fil), bredde);
        const int trengs = static_cast<int>(linjer.size()) + (n + 1 < vist ? 1 : 0);
        if (brukt + trengs > rom) {
            n = -n - 1; // stopped after n files
            return;
        }
        boks(linjer);
        Forklaringsstrek(Filfarge(fil.Fargeindeks), x0, y + TH / 2);
        skriv(linjer);
        brukt += static_cast<int>(linjer.size());
        ++n;
    });
    const int plass = n < 0 ? -n - 1 : n;
    if (plass < vist) {
        const QStringList s = {L.Forkortet(
            Q("… og " + FormaterTall(static_cast<double>(vist - plass), "0") + " til"), bredde)};
        boks(s);
        skriv(s);
    }
    return y;
}

QString Maler::ForskjellTekst() const
{
    const TForskjell f = Forskjell(*D.A, *D.B, V.ValgtBaand);
    std::string t;
    if (f.Dipp)
        t = "dipp " + KHzForskjell(f.FrekvMHz) + " kHz, SWR " + SWRForskjell(f.SWRB, f.SWRA);
    if (f.Midt)
        t += (t.empty() ? "" : ";   ") + std::string("SWR midt i båndet ") +
             SWRForskjell(f.SWRMidtB, f.SWRMidtA);
    return t.empty() ? QString() : Q("B \u2212 A: " + t);
}

void Maler::ForskjellLinje(int x0, int y, std::vector<QRect>& bokser, int tekstbredde)
{
    if (V.ValgtBaand < 0 || !D.A || !D.B || D.A == D.B)
        return;
    L.SettFet(true);
    const QStringList linjer =
        Linjer(ForskjellTekst(), std::min(tekstbredde, P().Right - 8 - (x0 + 30)));
    int w = 0;
    for (const QString& t : linjer)
        w = std::max(w, L.Tekstbredde(t));
    if (w == 0) {
        L.SettFet(false);
        return;
    }
    const int bunn = y + (static_cast<int>(linjer.size()) - 1) * (TH + 2) + TH + 2;
    L.SettBorste(Hvit);
    L.FyllRekt(x0 - 4, y + 1, x0 + 34 + w, bunn + 1);
    bokser.push_back(QRect(QPoint(x0 - 4, y + 1), QPoint(x0 + 34 + w - 1, bunn)));
    L.SettBorstestil(TBorstestil::Klar);
    for (const QString& t : linjer) {
        L.Tekst(x0 + 30, y + 2, t);
        y += TH + 2;
    }
    L.SettFet(false);
}

void Maler::Overskrift(const QString& tillegg)
{
    const QString t = Overskriftstekst(V) + tillegg;
    L.SettFet(true);
    L.SettBorstestil(TBorstestil::Klar);
    L.Tekst(P().Right - L.Tekstbredde(t), 4, t);
    L.SettFet(false);
}

} // namespace maling
