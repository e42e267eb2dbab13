// SPDX-License-Identifier: GPL-3.0-or-later
// The steps every view shares: background, bands, frequency grid, frame and titles, caption and
// the pointer's line and marker; the legend is in forklaring.cpp.
#include "diagram/maler.h"

#include <QCoreApplication>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_set>

namespace maling {

// Draws only when the pointer is inside the plot, both edge columns counted, and no drag is on.
// The test is the same as in PekerIPlottet, so the two must change together.
bool Maler::Pekerstrek()
{
    const TPeker& p = D.Peker;
    if (!p.MusOver || p.Drar || p.MusX < P().Left || p.MusX > P().Right)
        return false;
    L.SettPensel(Pekerlinje, 1, TPenselstil::Prikket);
    L.Linje(p.MusX, P().Top, p.MusX, P().Bottom);
    // The dotted style must not stay in the pen, or what the caller draws after the pointer's line
    // would be dotted too.
    L.SettPensel(Pekerlinje);
    return true;
}

bool Maler::PekerIPlottet() const
{
    const TPeker& p = D.Peker;
    return p.MusOver && !p.Drar && p.MusX >= P().Left && p.MusX <= P().Right;
}

bool Maler::IEnFrekvensdel(int x1, int x2) const
{
    const std::span<const TAksedel> deler = Frekvensdeler();
    return std::any_of(deler.begin(), deler.end(),
                       [&](const TAksedel& d) { return X(d.Fra) <= x1 && x2 <= X(d.Til); });
}

QRegion Maler::Plottflate() const
{
    QRegion flate(P().Left, P().Top, P().Right + 1 - P().Left, P().Bottom + 1 - P().Top);
    const std::span<const TAksedel> deler = Frekvensdeler();
    for (std::size_t i = 1; i < deler.size(); ++i) {
        const int venstre = X(deler[i - 1].Til), hoyre = X(deler[i].Fra);
        // The columns of the parts' ends too, and the next ones, where a pen three pixels wide
        // reaches: a curve's points in the gap, compressed there, round into them.
        flate -= QRegion(venstre - 1, P().Top, hoyre + 3 - venstre, P().Bottom + 1 - P().Top);
    }
    return flate;
}

void Maler::Frekvensbrudd()
{
    const std::span<const TAksedel> deler = Frekvensdeler();
    for (std::size_t i = 1; i < deler.size(); ++i) {
        const int venstre = X(deler[i - 1].Til), hoyre = X(deler[i].Fra);
        L.SettBorste(Hvit);
        L.FyllRekt(venstre + 1, P().Top - 3, hoyre, P().Bottom + 4);
        L.SettPensel(Ramme);
        for (const int y : {P().Top, P().Bottom})
            for (const int x : {venstre, hoyre})
                L.Linje(x - 2, y + 4, x + 3, y - 5);
    }
    L.SettBorstestil(TBorstestil::Klar);
}

void Maler::Bakgrunn(int W, int H)
{
    L.SettBorste(Hvit);
    L.FyllRekt(0, 0, W, H);
}

void Maler::Baand()
{
    L.SettFontstorrelse(8);
    // On a broken axis many narrow parts stand side by side: a name that would run into the one
    // before, or out of its part, is left out.
    int forrige = std::numeric_limits<int>::min();
    for (const TBaand& b : V.Plan->Baand) {
        const auto kolonner = Baandkolonner(b);
        if (!kolonner)
            continue;
        const auto [x1, x2] = *kolonner;
        L.SettBorste(Baandflate);
        L.FyllRekt(x1, P().Top + 1, x2, P().Bottom);
        L.SettBorstestil(TBorstestil::Klar);
        L.SettFontfarge(Baandnavn);
        const QString navn = QString::fromUtf8(b.Betegnelse.data(), b.Betegnelse.size());
        const int x = (x1 + x2 - L.Tekstbredde(navn)) / 2;
        if (!Frekvensdeler().empty() && (x < forrige + 4 || !IEnFrekvensdel(x, x + L.Tekstbredde(navn))))
            continue;
        L.Tekst(x, P().Top + 3, navn);
        forrige = x + L.Tekstbredde(navn);
    }
    L.SettFontstorrelse(9);
    L.SettFontfarge(Svart);
}

// Filled over the bands, so it has to come before the grid and the curves, which it would
// otherwise cover. The smaller column is taken as the left side because a drag may go either way.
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
    // A label that would run into the one before it is left out, its line kept: labels run
    // together read as none (long ones only, at the ends of the doubles).
    int ledigFra = std::numeric_limits<int>::min();
    for (const TMerke& merke : U.Flate<TFrekvensflate>().Frekvensmerker) {
        const int x = X(merke.Verdi);
        L.Linje(x, P().Top, x, P().Bottom);
        const int bredde = L.Tekstbredde(merke.Etikett);
        const int venstre = x - bredde / 2;
        if (venstre < ledigFra)
            continue;
        L.Tekst(venstre, P().Bottom + 4, merke.Etikett);
        ledigFra = venstre + bredde + 4;
    }
}

void Maler::RammeOgTitler(const QString& tittel)
{
    L.SettPensel(Ramme);
    L.SettBorstestil(TBorstestil::Klar);
    L.Rektangel(P().Left, P().Top, P().Right + 1, P().Bottom + 1);
    const QString akse = QCoreApplication::translate("Diagram", "Frekvens (MHz)");
    L.Tekst((P().Left + P().Right - L.Tekstbredde(akse)) / 2, P().Bottom + 6 + TH, akse);
    L.SettFet(true);
    L.Tekst(8, 4, tittel);
    L.SettFet(false);
}

void Maler::IngenFiler()
{
    const QString hint =
        QCoreApplication::translate("Diagram", "Ingen filer – klikk «Åpne...» eller dra S1P-filer inn i vinduet");
    L.Tekst((P().Left + P().Right - L.Tekstbredde(hint)) / 2, (P().Top + P().Bottom) / 2 - TH,
            hint);
}

const QImage& Maler::Pekermerke(QColor farge, double dpr)
{
    // One image is kept for each colour and pixel ratio for the rest of the program's run. A
    // std::map does not move its entries when others are added, so the returned reference stays
    // valid.
    static std::map<std::pair<QRgb, double>, QImage> merker;
    QImage& m = merker[{farge.rgb(), dpr}];
    if (m.isNull()) {
        // The side is 9 + 2 · 2 = 13 logical pixels, which is 20 real ones at a ratio of 1.5.
        const int side = 9 + 2 * Merkekant;
        m = QImage(qRound(side * dpr), qRound(side * dpr), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened on the image, so the ellipse below can be given in
        // logical pixels at any ratio.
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
    // Going backwards, the first marker met at a place is the one that would lie on top. The
    // insert fails for the earlier ones there, and they stay hidden.
    for (std::size_t i = merker_.size(); i-- > 0;) {
        const QPoint p = merker_[i].first;
        // Both coordinates are packed into one key. The step through 32 unsigned bits keeps a
        // negative y from spreading its sign into the half that holds x.
        synlig[i] = tatt.insert((std::uint64_t(std::uint32_t(p.x())) << 32) | std::uint32_t(p.y())).second;
    }
    // Drawn forwards again, since markers that overlap only partly must still be laid down in the
    // files' order.
    for (std::size_t i = 0; i < merker_.size(); ++i)
        if (synlig[i]) {
            const auto& [p, farge] = merker_[i];
            // The image starts at the pen's margin, not at the ellipse: for a centre at x 100 it
            // is laid at 94, and the ellipse in it begins at 96.
            l.Bilde(p.x() - 4 - Merkekant, p.y() - 4 - Merkekant, Pekermerke(farge, l.Pikselforhold()));
        }
}

void Maler::Overskrift(const QString& tillegg)
{
    const QString t = Overskriftstekst(V) + tillegg;
    // Set before the width is measured, or the bold heading would run past the plot's right edge.
    L.SettFet(true);
    L.SettBorstestil(TBorstestil::Klar);
    L.Tekst(P().Right - L.Tekstbredde(t), 4, t);
    L.SettFet(false);
}

} // namespace maling
