// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/impedanstegning.h"
#include "tekst/tallformat.h"
#include "data/oversettelse.h"

#include "diagram/impedans.h"
#include "diagram/maler.h"
#include "diagram/peker.h"
#include "diagram/smith.h"
#include "diagram/visningsart.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// A tick's label: a comma for the point and a true minus sign; from 10 000 Ω on in k, M or G, as
// a ham reads them. Beyond that, and for steps too fine for six decimals (only a broken or
// hostile file gets to either), with a power of ten, so the label stays short.
QString Ohmetikett(double ohm, double steg)
{
    static constexpr std::pair<double, const char*> Prefikser[] = {{1e9, " G"}, {1e6, " M"}, {1e3, " k"}};
    const double a = std::abs(ohm);
    QString tall;
    if (AntallDesimaler(steg) >= 6 || a >= 1e13)
        tall = QString::number(ohm, 'g', 4);
    else if (a >= 1e4) {
        const auto* p = std::find_if(std::begin(Prefikser), std::end(Prefikser),
                                     [&](const auto& q) { return a >= q.first; });
        tall = QString::number(ohm / p->first, 'f', AntallDesimaler(steg / p->first)) +
               QLatin1String(p->second);
    } else
        tall = QString::number(ohm, 'f', AntallDesimaler(steg));
    return tall.replace(QLatin1Char('.'), QLatin1Char(Desimaltegn())).replace(QLatin1Char('-'), QChar(0x2212));
}

// The lines of the axis, bottom to top, each part of a broken one with its own; computed from the
// index, so a long axis gathers no error.
void Ohmmerker(double fra, double til, double steg, std::vector<TMerke>& merker)
{
    const double n = std::nearbyint((til - fra) / steg);
    for (int k = 0; k <= n && k <= 1000; ++k) {
        double ohm = fra + k * steg;
        if (std::abs(ohm) < steg * 1e-9)
            ohm = 0.0; // no "−0"
        merker.push_back({ohm, Ohmetikett(ohm, steg)});
    }
}

std::vector<TMerke> Ohmmerker(const TOhmAkse& a)
{
    std::vector<TMerke> merker;
    if (a.AntallDeler == 0)
        Ohmmerker(a.Fra, a.Til, a.Steg, merker);
    for (int i = 0; i < a.AntallDeler; ++i) {
        const TAksedel& d = a.Deler[static_cast<std::size_t>(i)];
        const double forste = std::ceil(d.Fra / d.Steg) * d.Steg;
        if (forste <= d.Til)
            Ohmmerker(forste, std::floor(d.Til / d.Steg) * d.Steg, d.Steg, merker);
    }
    return merker;
}

// The axis for the shown files in view, the plot that leaves room for its widest label, and the
// frequency axis under it.
void Ohmutforming(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H,
                  const TTekstmaal& maal, int over)
{
    TOhmflate& f = u.Egen.Lag<TOhmflate>();
    double lo = 0.0;
    double hi = 0.0;
    if (!TilpassetRXOmraade(data.Filer, v, lo, hi, data.A, data.B))
        lo = hi = 0.0;
    const TRekt plott = Plott(W, H, maal.Hoyde, 56, over);
    // Broken where the curves lie far apart; straight while the user widens or narrows it.
    const int hoyde = plott.Bottom - plott.Top;
    f.Ohm = v.OhmSteg == 0 ? VelgDeltOhmAkse(Ohmstrekk(data.Filer, v, lo, hi, SmithReferanse(data.Filer)), lo, hi,
                                             hoyde, maal.Hoyde + 4)
                           : VelgOhmAkse(lo, hi, hoyde);
    f.Ohmmerker = Ohmmerker(f.Ohm);
    int bredest = 0;
    for (const TMerke& m : f.Ohmmerker)
        bredest = std::max(bredest, maal.Bredde(m.Etikett));
    u.Plott = Plott(W, H, maal.Hoyde, std::max(56, bredest + 12), over);
    Frekvensaksen(f, v, data, u.Plott, maal);
}

} // namespace

namespace maling {

namespace {

const TOhmflate& O(const Maler& m) { return m.U.Flate<TOhmflate>(); }

void OhmRutenett(Maler& m)
{
    const TOhmflate& o = O(m);
    for (const TMerke& merke : o.Ohmmerker) {
        const int y = OhmTilY(m.A, merke.Verdi);
        if (merke.Verdi != o.Ohm.Fra)
            m.L.Linje(m.P().Left, y, m.P().Right, y);
        m.L.Tekst(m.P().Left - 6 - m.L.Tekstbredde(merke.Etikett), y - m.TH / 2, merke.Etikett);
    }
}

// Between two parts of a broken axis: a gap across the plot, the frame broken off with two
// slanted strokes at each side, so no one reads the parts as one scale.
void Brudd(Maler& m)
{
    const TOhmAkse& o = O(m).Ohm;
    for (int i = 1; i < o.AntallDeler; ++i) {
        const int under = OhmTilY(m.A, o.Deler[static_cast<std::size_t>(i - 1)].Til);
        const int over = OhmTilY(m.A, o.Deler[static_cast<std::size_t>(i)].Fra);
        m.L.SettBorste(Hvit);
        m.L.FyllRekt(m.P().Left - 3, over + 1, m.P().Right + 4, under);
        m.L.SettPensel(Ramme);
        for (const int x : {m.P().Left, m.P().Right})
            for (const int y : {over, under})
                m.L.Linje(x - 4, y + 2, x + 5, y - 3);
    }
    m.L.SettBorstestil(TBorstestil::Klar);
}

// Zero ohm, where X changes sign, drawn like the frame.
void Nullinje(Maler& m)
{
    if (!PaaOhmAksen(O(m).Ohm, 0.0))
        return;
    const int y = OhmTilY(m.A, 0.0);
    m.L.SettPensel(Ramme);
    m.L.Linje(m.P().Left, y, m.P().Right + 1, y);
}

// The files' reference (50 Ω as a rule), where R would match it: dashed, named at its right end.
void Referanselinje(Maler& m)
{
    const double z0 = SmithReferanse(m.D.Filer);
    if (!PaaOhmAksen(O(m).Ohm, z0))
        return;
    const int y = OhmTilY(m.A, z0);
    m.L.SettPensel(Ramme, 1, TPenselstil::Stiplet);
    m.L.Linje(m.P().Left, y, m.P().Right + 1, y);
    m.L.SettPensel(Ramme);
    m.L.SettFontstorrelse(8);
    m.L.SettBorstestil(TBorstestil::Klar);
    m.L.SettFontfarge(Ramme);
    const QString t = Q(FormaterTallKort(z0, "0.###")) + QStringLiteral(" Ω");
    // Above the line, or under it where the line runs along the plot's top.
    const int over = y - m.TH - 1;
    m.L.Tekst(m.P().Right - 4 - m.L.Tekstbredde(t), over > m.P().Top ? over : y + 1, t);
    m.L.SettFontstorrelse(9);
    m.L.SettFontfarge(Svart);
}

// A curve that leaves the ohm axis: a small arrow in its colour at the edge it leaves by, where
// it first does.
void UtenforAksen(Maler& m)
{
    const TOhmAkse& akse = O(m).Ohm;
    m.ForHverVistFil([&](const TMaalefil& fil) {
        const TPunktspenn spenn = PunkterInnenfor(fil, m.V);
        bool over = false, under = false;
        for (std::size_t k = spenn.Fra; k < spenn.Til && !(over && under); ++k) {
            const TPunkt p = fil.Sveip().Punkt(k);
            for (const double ohm : {p.R, p.X}) {
                const bool ut = ohm > akse.Til ? !std::exchange(over, true)
                                : ohm < akse.Fra ? !std::exchange(under, true)
                                                    : false;
                if (!ut)
                    continue;
                const int x = m.X(p.FrekvMHz);
                const int y = ohm > akse.Til ? m.P().Top + 1 : m.P().Bottom - 1;
                const int retning = ohm > akse.Til ? 1 : -1; // the tip towards the edge
                m.L.SettPensel(Filfarge(fil.Valg.Fargeindeks));
                m.L.SettBorste(Filfarge(fil.Valg.Fargeindeks));
                m.L.Polygon(QPolygon({QPoint(x, y), QPoint(x - 5, y + retning * 8), QPoint(x + 5, y + retning * 8)}));
            }
        }
    });
    m.L.SettBorstestil(TBorstestil::Klar);
    m.L.SettPensel(Ramme);
}

void RogXKurver(Maler& m)
{
    m.ForHverVistFil([&](const TMaalefil& fil) {
        const int bredde = m.ErAEllerB(fil) ? 3 : 2;
        const QColor farge = Filfarge(fil.Valg.Fargeindeks);
        m.L.SettPensel(farge, bredde);
        m.L.Polylinje(ByggKurve(fil, m.A, TOhmverdi::R));
        m.L.SettPensel(farge, bredde, TPenselstil::Stiplet);
        m.L.Polylinje(ByggKurve(fil, m.A, TOhmverdi::X));
        m.L.SettPensel(farge, 1);
    });
}

// The band centre of the selected band, as in the SWR view.
void Baandmidte(Maler& m)
{
    if (!m.V.BaandValgt())
        return;
    const TBaand& b = m.V.Baand();
    const int xc = m.X((b.LavMHz + b.HoyMHz) * 0.5);
    m.L.SettPensel(Ramme, 1, TPenselstil::Prikket);
    m.L.Linje(xc, m.P().Top + m.TH + 4, xc, m.P().Bottom);
    m.L.SettPensel(Ramme);
}

class TImpedans final : public TFrekvensvisning {
public:
    const TVisningsnavn& Navn() const override { return TImpedansvisning::Navn; }

    void Utform(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H, const TTekstmaal& maal,
                int forklaringsrom) const override
    {
        Ohmutforming(u, v, data, W, H, maal, forklaringsrom);
    }

    TUnderlag TegnUnderlag(Maler& m) const override
    {
        TUnderlag u;
        if (!m.U.Tegnbar || !m.Frekvensunderlag([&] { OhmRutenett(m); }, QString::fromUtf8(Aksetittel())))
            return u;
        Brudd(m);
        m.KlippTilPlottet();
        Nullinje(m);
        Referanselinje(m);
        RogXKurver(m);
        UtenforAksen(m);
        Baandmidte(m);
        m.L.SlaaAvKlipp();
        u.MedPeker = true;
        if (m.NoenVist()) {
            u.HelForklaring = m.ForklaringOgForskjell(u.Bokser);
        }
        m.Overskrift();
        return u;
    }

    void TegnPeker(Maler& m) const override
    {
        if (!m.Pekerstrek())
            return;
        const TPeker& p = m.D.Peker;
        const double f = XTilFrekvens(m.A, p.MusX);
        Maler::TPekermerker merker;
        m.ForHverNavngittFil([&](const TMaalefil& fil) {
            double r = 0.0, x = 0.0;
            if (!ImpedansVed(fil, f, r, x))
                return false;
            for (const double ohm : {r, x})
                merker.Legg(p.MusX, OhmTilY(m.A, ohm), Filfarge(fil.Valg.Fargeindeks));
            return true;
        });
        merker.Tegn(m.L);
    }

    // A solid piece for R and a dashed one for X.
    void Forklaringsstrek(Maler& m, const QColor& farge, int x0, int y) const override
    {
        m.L.SettPensel(farge, 3);
        m.L.Linje(x0, y, x0 + 11, y);
        m.L.SettPensel(farge, 2);
        m.L.Linje(x0 + 14, y, x0 + 18, y);
        m.L.Linje(x0 + 21, y, x0 + 25, y);
        m.L.SettPensel(farge, 1);
    }
    const char* Linjenokkel() const override { return TEKST_NOOP("Diagram", "R heltrukket, X stiplet"); }

    bool TrengerImpedans() const override { return true; }

    const char* Aksetittel() const override { return "R, X (Ω)"; }

    bool Avles(const TMaalefil& fil, double f, std::string& tekst) const override
    {
        double r = 0.0, x = 0.0;
        if (!ImpedansVed(fil, f, r, x))
            return false;
        tekst = RogX(r, x);
        return true;
    }

    std::vector<QPolygon> Kurvene(const TMaalefil& fil, const TAkser& a) const override
    {
        return {ByggKurve(fil, a, TOhmverdi::R), ByggKurve(fil, a, TOhmverdi::X)};
    }

    void Baandspenn(const Maler& m, const TMaalefil& fil, double fra, double til,
                    std::vector<std::pair<int, int>>& rader) const override
    {
        const TPunktspenn s = PunkterInnenfor(fil, fra, til);
        for (const bool reaktans : {false, true}) {
            double lav = std::numeric_limits<double>::infinity(), hoy = -lav;
            bool funnet = false;
            if (s.Fra < s.Til) {
                std::size_t l = 0, h = 0;
                LavesteOgHoyesteOhm(fil, reaktans, s.Fra, s.Til, l, h);
                const auto verdi = [&](std::size_t k) { return reaktans ? fil.Sveip().X(k) : fil.Sveip().R(k); };
                lav = verdi(l);
                hoy = verdi(h);
                funnet = true;
            }
            for (const double kant : {fra, til}) {
                double r = 0.0, x = 0.0;
                if (ImpedansVed(fil, kant, r, x)) {
                    lav = std::min(lav, reaktans ? x : r);
                    hoy = std::max(hoy, reaktans ? x : r);
                    funnet = true;
                }
            }
            if (funnet && std::isfinite(lav) && std::isfinite(hoy))
                rader.push_back({OhmTilY(m.A, hoy), OhmTilY(m.A, lav)});
        }
    }

    // Every part of R and X counts.
    long TaaltDekning(int bredde) const override { return bredde / 16; }

    // Ctrl+Up/Down: the ohm axis twice or half as wide.
    void Skalasteg(TDiagramEier& eier, int steg) const override { eier.Ohmsteg(steg); }
    TTasteord Tasteord() const override { return {TEKST_NOOP("Diagram", "i impedansdiagrammet ohm-aksen videre / smalere")}; }
};

} // namespace

} // namespace maling

const TVisningsart& TImpedansvisning::Art()
{
    static const maling::TImpedans art;
    return art;
}
