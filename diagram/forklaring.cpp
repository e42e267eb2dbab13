// SPDX-License-Identifier: GPL-3.0-or-later
// The legend: a line per shown file with its dip and in-band SWR, the B − A line, and where they go.
#include "data/oversettelse.h"
#include "diagram/maler.h"

#include "diagram/dekning.h"

#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"
#include "tekst/resultater.h"

#include <QRegularExpression>

#include <cstdint>

namespace maling {

namespace {

// More shown files than this: the curves over a band are taken to fill its columns, and are not
// looked at one by one.
constexpr std::size_t MestFilerForFlater = 200;

// The rows [fra, til] each curve takes over one band's columns, as few rectangles as cover them.
void LeggFlater(std::vector<std::pair<int, int>>& rader, int x1, int x2, std::vector<QRect>& flater)
{
    std::sort(rader.begin(), rader.end());
    for (std::size_t i = 0; i < rader.size();) {
        int fra = rader[i].first, til = rader[i].second;
        for (++i; i < rader.size() && rader[i].first <= til + 1; ++i)
            til = std::max(til, rader[i].second);
        flater.push_back(QRect(QPoint(x1, fra), QPoint(x2, til)));
    }
    rader.clear();
}

} // namespace

// Marks on the plot, counted over any rectangle at once (a table of sums): in cells of some
// pixels square, more on a canvas so large that the table would take much memory. A rectangle
// counts every cell it touches, so a mark is never missed.
class TFlatesum {
public:
    TFlatesum(const TRekt& p, int celle)
        : x0_(p.Left), y0_(p.Top), celle_(Cellestorrelse(p, celle)), b_(Antall(p.Right + 1 - p.Left)),
          h_(Antall(p.Bottom + 1 - p.Top)), sum_(static_cast<std::size_t>(b_ + 1) * static_cast<std::size_t>(h_ + 1), 0)
    {
    }
    int Celler(bool bredde) const { return bredde ? b_ : h_; }
    int Celle() const { return celle_; }
    // Cell (i, j) of the table's own.
    void MerkCelle(int i, int j)
    {
        if (i >= 0 && i < b_ && j >= 0 && j < h_)
            sum_[Indeks(i + 1, j + 1)] = 1;
    }
    void MerkRekt(const QRect& r)
    {
        const int l = std::max(0, (r.left() - x0_) / celle_), t = std::max(0, (r.top() - y0_) / celle_);
        const int rr = std::min(b_ - 1, (r.right() - x0_) / celle_), bb = std::min(h_ - 1, (r.bottom() - y0_) / celle_);
        for (int j = t; j <= bb; ++j)
            for (int i = l; i <= rr; ++i)
                sum_[Indeks(i + 1, j + 1)] = 1;
    }
    void Summer()
    {
        for (int j = 1; j <= h_; ++j) {
            std::int32_t* rad = &sum_[Indeks(0, j)];
            const std::int32_t* over = &sum_[Indeks(0, j - 1)];
            std::int32_t iRaden = 0;
            for (int i = 1; i <= b_; ++i) {
                iRaden += rad[i];
                rad[i] = over[i] + iRaden;
            }
        }
    }
    // The marked cells the rectangle touches.
    long Sum(const QRect& r) const
    {
        const auto fra = [&](int v, int o, int n) { return std::clamp(v < o ? 0 : (v - o) / celle_, 0, n); };
        const auto til = [&](int v, int o, int n) { return std::clamp(v < o ? 0 : (v - o) / celle_ + 1, 0, n); };
        const int l = fra(r.left(), x0_, b_), t = fra(r.top(), y0_, h_);
        const int rr = til(r.right(), x0_, b_), bb = til(r.bottom(), y0_, h_);
        if (rr <= l || bb <= t)
            return 0;
        return sum_[Indeks(rr, bb)] - sum_[Indeks(l, bb)] - sum_[Indeks(rr, t)] + sum_[Indeks(l, t)];
    }

private:
    static int Cellestorrelse(const TRekt& p, int celle)
    {
        const double piksler = double(std::max(1, p.Right + 1 - p.Left)) * std::max(1, p.Bottom + 1 - p.Top);
        return std::max(celle, static_cast<int>(std::ceil(std::sqrt(piksler / 1e6))));
    }
    int Antall(int piksler) const { return std::max(1, (piksler + celle_ - 1) / celle_); }
    std::size_t Indeks(int i, int j) const { return static_cast<std::size_t>(j) * (b_ + 1) + i; }
    int x0_, y0_, celle_, b_, h_;
    std::vector<std::int32_t> sum_; // at most a million cells
};

// Where the shown curves run, and what the legend must not cover.
class TKurvekart {
public:
    // What the legend must not cover, to two pixels; the curves to four, as they would be drawn on
    // a plot of that many columns: a curve costs a quarter of its drawing.
    TKurvekart(const Maler& m, const TFrekvensvisning& art, const std::vector<QRect>& hindringer)
        : kurver_(m.P(), 4), hindringer_(m.P(), 2)
    {
        TAkser a = m.A;
        a.PlottRekt = {0, 0, kurver_.Celler(true) - 1, kurver_.Celler(false) - 1};
        TDekning dekning(0, 0, kurver_.Celler(true), kurver_.Celler(false));
        std::size_t filer = 0;
        const auto strek = [&](const QPolygon& kurve) {
            for (qsizetype i = 1; i < kurve.size(); ++i)
                dekning.Strek(kurve[i - 1].x() + 0.5, kurve[i - 1].y() + 0.5, kurve[i].x() + 0.5, kurve[i].y() + 0.5);
        };
        for (const auto& fil : m.D.Filer) {
            if (!m.Tegnes(*fil) || ++filer > MestFilerForFlater)
                continue;
            for (const QPolygon& kurve : art.Kurvene(*fil, a))
                strek(kurve);
        }
        dekning.Strekninger([&](int x1, int y, int x2) {
            for (int x = x1; x < x2; ++x)
                kurver_.MerkCelle(x, y);
        });
        kurver_.Summer();
        // With a few pixels to spare, so a legend does not stand against a dip or a curve.
        for (const QRect& h : hindringer)
            hindringer_.MerkRekt(h.adjusted(-4, -4, 4, 4));
        hindringer_.Summer();
    }
    // About the length of curve in the rectangle, in pixels.
    long Dekket(const QRect& r) const { return kurver_.Sum(r) * kurver_.Celle(); }
    bool Hindret(const QRect& r) const { return hindringer_.Sum(r) > 0; }

private:
    TFlatesum kurver_, hindringer_;
};

bool Maler::ForklaringOgForskjell(std::vector<QRect>& bokser, int tekstbredde)
{
    const TForklaringsplass p = U.Forklaring.Satt ? U.Forklaring : Standardplass(tekstbredde);
    const TForklaringsvalg valg = VelgForklaring(p);
    const std::vector<QRect> egne = Forklaringsblokk(p, valg, true);
    bokser.insert(bokser.end(), egne.begin(), egne.end());
    return !valg.Kort;
}

TForklaringsplass Maler::Standardplass(int tekstbredde) const
{
    TForklaringsplass p;
    p.X0 = P().Left + 10;
    p.Y0 = P().Top + TH + 10;
    // No line reaches past the plot: a longer one goes on over more lines.
    p.Bredde = std::min(tekstbredde, P().Right - 8 - (p.X0 + 30));
    const int linje = TH + 2;
    const int rom = std::max(1, (P().Bottom - (TH + 4) - p.Y0) / linje);
    p.Plass = std::min(rom, std::max(2, (P().Bottom - P().Top) / 2 / linje));
    return p;
}

Maler::TForklaringsvalg Maler::VelgForklaring(const TForklaringsplass& p) const
{
    TForklaringsvalg valg;
    int linjer = 0;
    for (const auto& f : D.Filer)
        if (f->Valg.Vis) {
            valg.Filer.push_back(f.get());
            if (!p.Kort && linjer <= p.Plass) { // beyond it the count no longer matters
                const int n = static_cast<int>(Linjer(Forklaring(*f), p.Bredde).size());
                linjer += p.Kolonner > 1 && n > 1 ? p.Plass + 1 : n; // side by side: one line each
            }
        }
    if (!p.Kort && linjer <= p.Plass)
        return valg;
    valg.Kort = true;
    if (static_cast<int>(valg.Filer.size()) <= p.Plass)
        return valg;
    // A and B are never left out, whatever room there is.
    const auto ab = std::stable_partition(valg.Filer.begin(), valg.Filer.end(),
                                          [&](const TMaalefil* f) { return f == D.A || f == D.B; });
    const int med = std::max(p.Plass - 1, static_cast<int>(ab - valg.Filer.begin()));
    valg.Utelatt = static_cast<int>(valg.Filer.size()) - med;
    valg.Filer.resize(static_cast<std::size_t>(med));
    return valg;
}

std::vector<QRect> Maler::Forklaringsblokk(const TForklaringsplass& p, const TForklaringsvalg& valg, bool tegn)
{
    std::vector<QRect> bokser;
    if (p.Kolonner > 1) {
        const int y = Forklaringsrader(p, valg, bokser, tegn);
        ForskjellLinje(p.X0, y, bokser, (p.Kolonner - 1) * p.Kolonnebredde + p.Bredde, tegn);
        return bokser;
    }
    ForskjellLinje(p.X0, Forklaringer(p.X0, p.Y0, valg, bokser, p.Bredde, tegn), bokser, p.Bredde, tegn);
    if (Art.Linjenokkel()) {
        int y = p.Y0;
        for (const QRect& b : bokser)
            y = std::max(y, b.bottom() + 3);
        Linjenokkel(p.X0, y, bokser, tegn);
    }
    return bokser;
}

std::vector<QRect> Maler::Baandflater(const TFrekvensvisning& art) const
{
    std::vector<QRect> flater;
    std::vector<const TMaalefil*> vist;
    for (const auto& f : D.Filer)
        if (Tegnes(*f))
            vist.push_back(f.get());
    std::vector<std::pair<int, int>> rader, spenn;
    for (const TBaand& b : V.Plan->Baand) {
        const auto kolonner = Baandkolonner(b);
        if (!kolonner)
            continue;
        // The band's columns as Baand paints them, and a pen's width each side.
        const int x1 = kolonner->first - 2, x2 = kolonner->second + 2;
        if (vist.size() > MestFilerForFlater) {
            flater.push_back(QRect(QPoint(x1, P().Top), QPoint(x2, P().Bottom)));
            continue;
        }
        // A curve's extremes over the band lie at its points there or where it crosses the
        // band's edges.
        const double fra = std::max(V.FraMHz, b.LavMHz), til = std::min(V.TilMHz, b.HoyMHz);
        for (const TMaalefil* fil : vist) {
            spenn.clear();
            art.Baandspenn(*this, *fil, fra, til, spenn);
            for (const auto& [ya, yb] : spenn) {
                const int topp = std::max(std::min(ya, yb), P().Top), bunn = std::min(std::max(ya, yb), P().Bottom);
                if (topp <= bunn)
                    rader.push_back({topp - 2, bunn + 2});
            }
        }
        LeggFlater(rader, x1, x2, flater);
    }
    return flater;
}

std::vector<QRect> Maler::Hindringer(const TFrekvensvisning& art, const std::vector<QRect>& flater) const
{
    std::vector<QRect> h = flater;
    art.Hindringer(*this, h);
    return h;
}

std::optional<QPoint> Maler::LedigPlass(const std::vector<QRect>& bokser, const std::vector<QRect>& flater,
                                        const TKurvekart& kart, long* dekt) const
{
    QRect alt;
    for (const QRect& b : bokser)
        alt |= b;
    const int hoyre = P().Right - 6 - alt.right();
    const int nede = P().Bottom - 6 - alt.bottom();
    std::vector<QPoint> steder = {{0, 0}, {hoyre, 0}, {0, nede}, {hoyre, nede}};
    // Then along the top and the bottom, and between the curves over the bands: beside each of
    // them, and every few pixels across and down.
    std::vector<int> xer, yer;
    for (const QRect& h : flater) {
        xer.push_back(h.right() + 7 - alt.left());
        xer.push_back(h.left() - 7 - alt.right());
        yer.push_back(h.bottom() + 7 - alt.top());
        yer.push_back(h.top() - 7 - alt.bottom());
    }
    for (int x = 16; x < hoyre; x += 16)
        xer.push_back(x);
    for (int y = 16; y < nede; y += 16)
        yer.push_back(y);
    const auto ordne = [](std::vector<int>& v, int til) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        v.erase(std::remove_if(v.begin(), v.end(), [&](int a) { return a <= 0 || a >= til; }), v.end());
    };
    ordne(xer, hoyre);
    ordne(yer, nede);
    for (const int y : {0, nede})
        for (const int x : xer)
            steder.push_back({x, y});
    for (const int y : yer) {
        steder.push_back({0, y});
        for (const int x : xer)
            steder.push_back({x, y});
        steder.push_back({hoyre, y});
    }
    // Of the places free of them, the first that covers not much more of the curves elsewhere
    // than the one that covers least: the legend leaves the design's place, or the plot's top,
    // only for one clearly better.
    std::vector<std::pair<QPoint, long>> frie;
    for (const QPoint& flytt : steder) {
        if (flytt.x() < 0 || flytt.y() < 0)
            continue; // a legend wider or higher than the plot stays where it begins
        if (std::any_of(bokser.begin(), bokser.end(), [&](const QRect& b) { return kart.Hindret(b.translated(flytt)); }))
            continue;
        long dekket = 0;
        for (const QRect& b : bokser)
            dekket += kart.Dekket(b.translated(flytt));
        frie.push_back({flytt, dekket});
        if (dekket == 0)
            break;
    }
    if (frie.empty())
        return std::nullopt;
    long minst = frie.front().second;
    for (const auto& [sted, dekket] : frie)
        minst = std::min(minst, dekket);
    for (const auto& [sted, dekket] : frie)
        if (dekket <= minst + minst / 2 + 10) {
            if (dekt)
                *dekt = dekket;
            return sted;
        }
    return std::nullopt; // not reached: the least is among them
}

namespace {

// The whole legend in the title's row, each entry as wide as its text, when it is one row that
// fits between the title and the caption, with no B − A line.
bool Tittelrad(Maler& m, const TFrekvensvisning& art, TForklaringsplass& p)
{
    const TRekt& P = m.P();
    if (m.V.BaandValgt() && m.D.A && m.D.B && m.D.A != m.D.B && !m.ForskjellTekst().isEmpty())
        return false;
    m.L.SettFet(true);
    const int fra = 8 + m.L.Tekstbredde(QString::fromUtf8(art.Aksetittel())) + 24;
    const int til = P.Right - m.L.Tekstbredde(Overskriftstekst(m.V)) - 24;
    m.L.SettFet(false);
    int slutt = fra - 16, antall = 0, w = 0;
    const auto legg = [&](const QString& t) {
        const int b = m.L.Tekstbredde(t);
        w = std::max(w, b);
        slutt += b + 50;
        ++antall;
    };
    for (const auto& f : m.D.Filer)
        if (f->Valg.Vis && slutt <= til)
            legg(m.Forklaring(*f));
        else if (f->Valg.Vis)
            return false;
    if (art.Linjenokkel())
        legg(Q(Tekst("Diagram", art.Linjenokkel())));
    if (slutt - 12 > til)
        return false;
    p = {};
    p.Satt = true;
    p.X0 = fra + 4;
    p.Y0 = 4;
    p.Bredde = w;
    p.Plass = antall;
    p.Kolonner = antall;
    p.Kolonnebredde = 0;
    return true;
}

// The legend in rows above the plot: whole entries side by side where each takes one line and
// the rows no more than a quarter of the plot's height; else the short ones; else as many short
// ones as that room holds, A and B first. Short entries stand at least two to a row, their names
// shortened where they must. Returns the rows' height the plot gives up.
int Radplass(Maler& m, TForklaringsplass& p)
{
    const TRekt& P = m.P();
    const int linje = m.TH + 2;
    const int maksRader = std::max(1, (P.Bottom - P.Top) / 4 / linje);
    const int x0 = P.Left + 10;
    const int rad = P.Right - 6 - (x0 - 4);   // from a row's first box to the plot's edge
    const int bredde = std::max(1, rad - 38); // a text alone on its row
    const int nokkel = m.Art.Linjenokkel() ? 1 : 0;
    int forskjell = 0; // the B − A line's rows, under the entries
    if (m.V.BaandValgt() && m.D.A && m.D.B && m.D.A != m.D.B) {
        m.L.SettFet(true);
        const QString t = m.ForskjellTekst();
        forskjell = t.isEmpty() ? 0 : static_cast<int>(m.Linjer(t, bredde).size());
        m.L.SettFet(false);
    }
    std::vector<const TMaalefil*> vist;
    for (const auto& f : m.D.Filer)
        if (f->Valg.Vis)
            vist.push_back(f.get());
    // A and B first, as a legend that leaves files out lists them.
    const auto ab = std::stable_partition(vist.begin(), vist.end(),
                                          [&](const TMaalefil* f) { return f == m.D.A || f == m.D.B; });
    const int antallAB = static_cast<int>(ab - vist.begin());
    const int mestCeller = maksRader * std::max(1, (rad + 12) / 62); // entries of a dozen pixels
    // As KortForklaring measures a short text: the name and the rest, the name shortened where the
    // two are wider than the room. minst: the room each needs to keep its numbers and a good part
    // of its name.
    int minst = 0;
    const auto tekstbredde = [&](bool kort, std::size_t antall) {
        int w = 0;
        minst = 0;
        for (std::size_t i = 0; i < std::min(antall, vist.size()); ++i) {
            const QString t = m.Forklaring(*vist[i], kort);
            const qsizetype n = kort ? Q(vist[i]->Visningsnavn()).size() : 0;
            const int navn = m.L.Tekstbredde(t.left(n)), rest = m.L.Tekstbredde(t.mid(n));
            w = std::max(w, kort ? navn + rest : m.L.Tekstbredde(t));
            minst = std::max(minst, rest + std::min(navn, 90) + 6);
        }
        return kort ? w + 6 : w; // the shortening wants a little more than the measured width
    };
    // Columns of text w: short ones two to a row where each keeps its numbers and some of its name.
    const auto kolonnene = [&](bool kort, int& w) {
        int k = std::max(1, (rad + 12) / (std::min(w, bredde) + 50));
        const int halv = (rad + 12) / 2 - 50;
        if (kort && k == 1 && vist.size() > 1 && minst <= halv) {
            k = 2;
            w = halv;
        }
        w = std::min(w, bredde);
        return k;
    };
    const auto sett = [&](bool kort, int w, int kolonner, int celler, int y0) {
        p.Satt = true;
        p.Kort = kort;
        p.Bredde = w;
        p.Kolonner = kolonner;
        p.Kolonnebredde = w + 50;
        p.Plass = celler;
        p.X0 = x0;
        p.Y0 = y0;
    };
    const int celler = static_cast<int>(vist.size()) + nokkel;
    for (const bool kort : {false, true}) {
        if (celler > mestCeller)
            break;
        int w = tekstbredde(kort, vist.size());
        if (w > bredde && !kort)
            continue;
        const int kolonner = kolonnene(kort, w);
        const int rader = (celler + kolonner - 1) / kolonner + forskjell;
        if (rader <= maksRader) {
            sett(kort, w, kolonner, static_cast<int>(vist.size()), m.TH + 8);
            return rader * linje - 2;
        }
    }
    // As many as the rows hold, and always A and B and the count of the rest.
    int w = tekstbredde(true, static_cast<std::size_t>(mestCeller));
    const int kolonner = kolonnene(true, w);
    const int rader = std::max(maksRader - forskjell, (antallAB + 1 + nokkel + kolonner - 1) / kolonner);
    sett(true, w, kolonner, rader * kolonner - nokkel, m.TH + 8);
    return (rader + forskjell) * linje - 2;
}

} // namespace

} // namespace maling

void TFrekvensvisning::PlasserForklaring(TLerret& l, TUtforming& u, const TVisning& v, const TDiagramData& data,
                                         int W, int H, const TTekstmaal& maal) const
{
    using namespace maling;
    if (!u.Tegnbar || data.Filer.empty())
        return;
    TForklaringsplass over;
    int rom = 0;
    {
        Maler m{l, v, u, data};
        if (!m.NoenVist())
            return;
        // In the plot, whole or short, where it hides nothing it must not and little else: where
        // it covers nothing, or else in the title's row, which costs no room, or else where it
        // covers least, if that is not much. The SWR curves away from the bands may give a
        // quarter of the plot's width: there they mostly run high up, where they say little; every
        // part of R and X counts.
        const std::vector<QRect> flater = m.Baandflater(*this);
        // What the curves and the dips cover is worked out only for a legend that could stand in
        // the plot: of thousands of files it never can, and the map would cost every painting.
        std::optional<TKurvekart> kartet;
        const auto kart = [&]() -> const TKurvekart& {
            if (!kartet)
                kartet.emplace(m, *this, m.Hindringer(*this, flater));
            return *kartet;
        };
        const long taalt = TaaltDekning(m.P().Right - m.P().Left);
        TForklaringsplass p = m.Standardplass();
        for (const bool kort : {false, true}) {
            p.Kort = kort;
            const Maler::TForklaringsvalg valg = m.VelgForklaring(p);
            if (valg.Utelatt > 0)
                break;
            if (valg.Kort != kort)
                continue;
            long dekket = 0;
            std::optional<QPoint> flytt = m.LedigPlass(m.Forklaringsblokk(p, valg, false), flater, kart(), &dekket);
            if ((!flytt || dekket > 0) && !kort && Tittelrad(m, *this, over)) {
                u.Forklaring = over;
                return;
            }
            if (flytt && dekket <= taalt) {
                p.X0 += flytt->x();
                p.Y0 += flytt->y();
                p.Satt = true;
                u.Forklaring = p;
                return;
            }
        }
        if (Tittelrad(m, *this, over)) {
            u.Forklaring = over;
            return;
        }
        rom = Radplass(m, over);
    }
    if (rom > 0) {
        u = Utforming(v, data, W, H, maal, rom);
        if (!u.Tegnbar)
            return;
        // The ohm axis's labels may have moved the plot's left edge.
        const int x0 = u.Plott.Left + 10;
        const int kolonner = std::max(1, std::min(over.Kolonner, (u.Plott.Right - 6 - (x0 - 4) + 12) / over.Kolonnebredde));
        if (kolonner < over.Kolonner) { // fewer side by side: no more rows than the room holds
            over.Plass = std::max(1, over.Plass * kolonner / over.Kolonner);
            over.Kort = true;
            over.Kolonner = kolonner;
        }
        over.X0 = x0;
    }
    u.Forklaring = over;
}

namespace maling {

QString Maler::KortForklaring(const TMaalefil& fil, int bredde) const
{
    // Only the name gives way: the numbers after it stay whole.
    const QString navn = Q(fil.Visningsnavn());
    const QString hele = Forklaring(fil, true);
    const QString rest = hele.mid(navn.size());
    return L.ForkortetIMidten(navn, bredde - L.Tekstbredde(rest)) + rest;
}

QString Maler::Forklaring(const TMaalefil& fil, bool kort) const
{
    std::string s = fil.Visningsnavn() + ABMerke(&fil == D.A, &fil == D.B);
    s += Kalibreringsmerke(fil);
    s += Kabelmerke(fil);
    s += Foreldetmerke(fil);
    if (!HarImpedans(fil) && Art.TrengerImpedans())
        return Q(s + "   " + Tekst("Forklaring", "ingen impedans i denne filen"));
    if (V.BaandValgt()) {
        const TDipp d = DippIBaand(fil, *V.Plan, V.ValgtBaand);
        if (d.Funnet) {
            s += "   " + Fyll(Tekst("Forklaring", "dipp %1 MHz, SWR %2"), {FormaterMHz(d.FrekvMHz), FormaterSWR(d.SWR)});
            if (!d.IBaandet)
                s += " " + Tekst("Forklaring", "(utenfor båndet)");
        } else {
            s += "   " + Tekst("Forklaring", "ingen dipp");
        }
        if (kort)
            return Q(s);
        const TBaandSWR b = BaandSWR(fil, *V.Plan, V.ValgtBaand);
        if (b.Gyldig)
            s += "   |   " + Fyll(Tekst("Forklaring", "i båndet: SWR %1 på %2 MHz, %3–%4"),
                                {FormaterSWR(b.SWRMidt), FormaterMHz(b.MidtMHz), FormaterSWR(b.SWRMin),
                                 FormaterSWR(b.SWRMaks)});
        if (D.VisBaandbredde) {
            const TBaandbredde w = Baandbredde(fil, *V.Plan, V.ValgtBaand, 2.0);
            const TResonans r = Resonans(fil, *V.Plan, V.ValgtBaand);
            s += "   |   " + Fyll(Tekst("Forklaring", "SWR ≤ 2: %1, resonans %2"),
                                {w.Finnes ? (w.Aapen() ? "≥ " : "") + FormaterTall(w.KHz(), "0") + " kHz"
                                          : std::string("–"),
                                 r.Funnet ? FormaterMHz(r.FrekvMHz) + " MHz" : std::string("–")});
        }
    }
    return Q(s);
}

} // namespace maling

void TVisningsart::Forklaringsstrek(maling::Maler& m, const QColor& farge, int x0, int y) const
{
    m.L.SettPensel(farge, 3);
    m.L.Linje(x0, y, x0 + 24, y);
    m.L.SettPensel(farge, 1);
}

namespace maling {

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

void Maler::Oppforing(int x0, int y, const QStringList& linjer, const TMaalefil* fil, std::vector<QRect>& bokser,
                      bool tegn)
{
    const int linje = TH + 2;
    int w = 0;
    for (const QString& s : linjer)
        w = std::max(w, L.Tekstbredde(s));
    const int bunn = y + (static_cast<int>(linjer.size()) - 1) * linje + TH;
    const QRect b(QPoint(x0 - 4, y - 1), QPoint(x0 + 34 + w - 1, bunn));
    bokser.push_back(b);
    if (!tegn)
        return;
    L.SettBorste(Hvit);
    L.FyllRekt(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
    if (fil)
        Art.Forklaringsstrek(*this, Filfarge(fil->Valg.Fargeindeks), x0, y + TH / 2);
    L.SettBorstestil(TBorstestil::Klar);
    L.SettFontfarge(Svart);
    for (const QString& s : linjer) {
        L.Tekst(x0 + 30, y, s);
        y += linje;
    }
}

QString Maler::Utelatttekst(int utelatt, int bredde) const
{
    return L.Forkortet(Q("… og " + FormaterTall(static_cast<double>(utelatt), "0") + " til"), bredde);
}

int Maler::Forklaringer(int x0, int y, const TForklaringsvalg& valg, std::vector<QRect>& bokser, int bredde,
                        bool tegn)
{
    for (const TMaalefil* fil : valg.Filer) {
        const QStringList linjer = valg.Kort ? QStringList{KortForklaring(*fil, bredde)}
                                             : Linjer(Forklaring(*fil), bredde);
        Oppforing(x0, y, linjer, fil, bokser, tegn);
        y += static_cast<int>(linjer.size()) * (TH + 2);
    }
    if (valg.Utelatt > 0) {
        Oppforing(x0, y, {Utelatttekst(valg.Utelatt, bredde)}, nullptr, bokser, tegn);
        y += TH + 2;
    }
    return y;
}

int Maler::Forklaringsrader(const TForklaringsplass& p, const TForklaringsvalg& valg, std::vector<QRect>& bokser,
                            bool tegn)
{
    // In columns Kolonnebredde apart, or one row of entries each as wide as its own text.
    int i = 0;
    int x = p.X0;
    const auto neste = [&](const QString& tekst, const TMaalefil* fil) {
        if (p.Kolonnebredde > 0)
            x = p.X0 + i % p.Kolonner * p.Kolonnebredde;
        Oppforing(x, p.Y0 + i / p.Kolonner * (TH + 2), {tekst}, fil, bokser, tegn);
        x += L.Tekstbredde(tekst) + 50;
        ++i;
    };
    for (const TMaalefil* fil : valg.Filer)
        neste(valg.Kort ? KortForklaring(*fil, p.Bredde) : Forklaring(*fil), fil);
    if (valg.Utelatt > 0)
        neste(Utelatttekst(valg.Utelatt, p.Bredde), nullptr);
    if (Art.Linjenokkel())
        neste(Q(Tekst("Diagram", Art.Linjenokkel())), nullptr);
    return p.Y0 + (i + p.Kolonner - 1) / p.Kolonner * (TH + 2);
}

void Maler::Linjenokkel(int x0, int y, std::vector<QRect>& bokser, bool tegn)
{
    Oppforing(x0, y, {Q(Tekst("Diagram", Art.Linjenokkel()))}, nullptr, bokser, tegn);
}

QString Maler::ForskjellTekst() const
{
    const TForskjell f = Forskjell(*D.A, *D.B, *V.Plan, V.ValgtBaand);
    std::string t;
    if (f.Dipp)
        t = Fyll(Tekst("Forklaring", "dipp %1 kHz, SWR %2"), {KHzForskjell(f.FrekvMHz), SWRForskjell(f.SWRB, f.SWRA)});
    if (f.Midt)
        t += (t.empty() ? "" : ";   ") +
             Fyll(Tekst("Forklaring", "SWR midt i båndet %1"), {SWRForskjell(f.SWRMidtB, f.SWRMidtA)});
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
