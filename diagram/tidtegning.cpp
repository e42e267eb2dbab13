// SPDX-License-Identifier: GPL-3.0-or-later
// The view along the cable: each shown file's band-pass response |Γ| over the one-way distance
// (with low-pass chosen, its step's impedance instead, for the sweeps that allow it), its largest
// peaks marked and listed as possible faults, the range and resolution of the file shown (A, else
// the first) in the heading with what its sweep lacks, and the pointer reading distance, time and
// each file's value. The measurement is transformed as it was made, along its feedline; the
// velocity factor is the one typed, else the feedline model's.
#include "data/oversettelse.h"
#include "diagram/maler.h"
#include "diagram/peker.h"
#include "diagram/visningsart.h"
#include "tekst/tidsdomene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

using maling::Maler;

// A transform costs a quarter of a second at a million points, and a painting asks for every shown
// file's: each is made once for its sweep and options and kept while the sweep lives, the last
// few of them.
std::shared_ptr<const TTidsrespons> Respons(const TSveipPtr& sveip, const TTidsvalg& valg)
{
    struct TKjent {
        std::weak_ptr<const TSveip> Sveip;
        const TSveip* Adresse;
        TTidsvalg Valg;
        std::shared_ptr<const TTidsrespons> Svar;
    };
    static std::mutex laas;
    static std::vector<TKjent> kjente;
    constexpr std::size_t Mest = 24;
    if (!sveip)
        return nullptr;
    const std::lock_guard l(laas);
    std::erase_if(kjente, [](const TKjent& k) { return k.Sveip.expired(); });
    for (auto k = kjente.begin(); k != kjente.end(); ++k)
        if (k->Adresse == sveip.get() && k->Valg == valg) {
            TKjent funnet = *k;
            kjente.erase(k);
            kjente.push_back(funnet); // the last used stays longest
            return funnet.Svar;
        }
    auto svar = std::make_shared<const TTidsrespons>(Tidsrespons(*sveip, valg));
    if (kjente.size() >= Mest)
        kjente.erase(kjente.begin());
    kjente.push_back({sveip, sveip.get(), valg, svar});
    return svar;
}

// Its layout: the shown files' responses and peaks, the axes, and the files that have none.
struct TTidsflate : TFlate {
    struct TKurve {
        const TMaalefil* Fil = nullptr;
        std::shared_ptr<const TTidsrespons> R;
        TVFValg VF;
        std::vector<TTopp> Topper;
    };
    std::vector<TKurve> Kurver;
    std::vector<std::pair<const TMaalefil*, std::string>> Uten; // and why
    bool Sprang = false; // the step's impedance up the side
    bool Fot = false;
    double FraM = 0.0, TilM = 1.0;
    double Topp = 1.0; // |Γ|, or ohm
    std::vector<TMerke> XMerker, YMerker;
    int Vist = -1; // the curve whose limits the heading gives

    std::unique_ptr<TFlate> Kopi() const override { return std::make_unique<TTidsflate>(*this); }
    void GlemFiler() override
    {
        for (TKurve& k : Kurver)
            k.Fil = nullptr;
        Uten.clear();
    }
};

constexpr int Toppene = 5;
const TTidsflate& F(const Maler& m) { return m.U.Flate<TTidsflate>(); }

double Skala(const TTidsflate& f) { return f.Fot ? 1.0 / MeterPerFot : 1.0; }

int XAv(const TTidsflate& f, const TRekt& p, double meter)
{
    const double t = (meter - f.FraM) / (f.TilM - f.FraM);
    return p.Left + static_cast<int>(std::lround(std::clamp(t, -1.0, 2.0) * (p.Right - p.Left)));
}

double MeterVed(const TTidsflate& f, const TRekt& p, int x)
{
    return f.FraM + (f.TilM - f.FraM) * (x - p.Left) / std::max(1, p.Right - p.Left);
}

// Up the side: |Γ| or ohm, from 0 at the bottom; a little beyond the top at most.
int YAv(const TTidsflate& f, const TRekt& p, double verdi)
{
    const double t = std::clamp(verdi / f.Topp, -0.03, 1.03);
    return p.Bottom - static_cast<int>(std::lround(t * (p.Bottom - p.Top)));
}

// What a curve shows at sample i.
double Verdi(const TTidsflate& f, const TTidsrespons& r, std::size_t i)
{
    if (!f.Sprang)
        return r.Baandpass[i];
    return std::min(r.SprangOhm(i), 1e6);
}

// The sample at a distance, between two by a straight line; none outside the response.
std::optional<double> VerdiVed(const TTidsflate& f, const TTidsrespons& r, double meter)
{
    const double steg = r.AvstandM(1) - r.AvstandM(0);
    const double i = (meter - r.AvstandM(0)) / steg;
    if (!(i >= 0.0) || i > static_cast<double>(r.Antall() - 1))
        return std::nullopt;
    const auto j = static_cast<std::size_t>(i);
    const std::size_t k = std::min(j + 1, r.Antall() - 1);
    const double t = i - static_cast<double>(j);
    return Verdi(f, r, j) * (1.0 - t) + Verdi(f, r, k) * t;
}

// The curve's pixels over the axis: every sample in view, or where they crowd the columns each
// column's first, lowest, highest and last.
QPolygon Kurve(const TTidsflate& f, const TRekt& p, const TTidsrespons& r)
{
    QPolygon kurve;
    const double steg = r.AvstandM(1) - r.AvstandM(0);
    if (!(steg > 0.0))
        return kurve;
    const auto fra = static_cast<std::size_t>(std::clamp(std::floor((f.FraM - r.AvstandM(0)) / steg), 0.0,
                                                         static_cast<double>(r.Antall() - 1)));
    const auto til = static_cast<std::size_t>(std::clamp(std::ceil((f.TilM - r.AvstandM(0)) / steg), 0.0,
                                                         static_cast<double>(r.Antall() - 1)));
    const bool tett = til - fra > static_cast<std::size_t>(2 * std::max(1, p.Right - p.Left));
    int kolonne = std::numeric_limits<int>::min();
    int forste = 0, lav = 0, hoy = 0, siste = 0;
    const auto legg = [&] {
        if (kolonne == std::numeric_limits<int>::min())
            return;
        kurve << QPoint(kolonne, forste);
        if (lav != forste)
            kurve << QPoint(kolonne, lav);
        if (hoy != lav)
            kurve << QPoint(kolonne, hoy);
        if (siste != hoy)
            kurve << QPoint(kolonne, siste);
    };
    for (std::size_t i = fra; i <= til; ++i) {
        const int x = XAv(f, p, r.AvstandM(i));
        const int y = YAv(f, p, Verdi(f, r, i));
        if (!tett) {
            kurve << QPoint(x, y);
            continue;
        }
        if (x != kolonne) {
            legg();
            kolonne = x;
            forste = lav = hoy = siste = y;
            continue;
        }
        lav = std::max(lav, y);
        hoy = std::min(hoy, y);
        siste = y;
    }
    if (tett)
        legg();
    return kurve;
}

std::vector<TMerke> Verdimerker(const TTidsflate& f, const TRekt& p)
{
    return Rundemerker(0.0, f.Topp, std::max(2, (p.Bottom - p.Top) / 50));
}

// The shown files' responses, the axis out to a little beyond the farthest peak, and the value
// axis to what the curves reach there.
void Tidsutforming(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H, const TTekstmaal& maal,
                   int forklaringsrom)
{
    u.Plott = Plott(W, H, maal.Hoyde, 56, forklaringsrom);
    TTidsflate& f = u.Egen.Lag<TTidsflate>();
    f.Fot = v.Tid.Fot;
    for (const auto& fil : data.Filer) {
        if (!fil->Valg.Vis)
            continue;
        const TVFValg vf = VFFor(*fil, v.Tid.VF);
        const std::shared_ptr<const TTidsrespons> r =
            Respons(fil->Maalt, {v.Tid.Vindu, v.Tid.Lavpass, vf.VF, v.Tid.Tidspunkter});
        if (!r || r->Tom()) {
            f.Uten.push_back({fil.get(), r ? Tidshindertekst(r->Grunnlag) : std::string()});
            continue;
        }
        f.Kurver.push_back({fil.get(), r, vf, StorsteTopper(*r, Toppene)});
    }
    // The step's impedance where low-pass is chosen and a shown sweep allows it; the others
    // are said to lack it.
    f.Sprang = v.Tid.Lavpass && std::any_of(f.Kurver.begin(), f.Kurver.end(),
                                            [](const TTidsflate::TKurve& k) { return k.R->HarLavpass(); });
    if (f.Sprang)
        std::erase_if(f.Kurver, [&](const TTidsflate::TKurve& k) {
            if (!k.R->HarLavpass())
                f.Uten.push_back({k.Fil, Lavpasshindertekst(k.R->Grunnlag)});
            return !k.R->HarLavpass();
        });
    for (std::size_t i = 0; i < f.Kurver.size(); ++i)
        if (f.Vist < 0 || f.Kurver[i].Fil == data.A)
            f.Vist = static_cast<int>(i);

    // Out to the farthest peak that counts: a tenth of the file's largest or more, and not in the
    // last fifth of its range, where a long ringing comes round again from the start.
    double celle = 0.0, lengst = 0.0, rekkevidde = 0.0, start = 0.0;
    for (const TTidsflate::TKurve& k : f.Kurver) {
        celle = std::max(celle, OpplosningM(k.R->Grunnlag, k.VF.VF));
        const double ende = k.R->AvstandM(k.R->Antall() - 1);
        rekkevidde = std::max(rekkevidde, ende);
        start = std::min(start, k.R->AvstandM(0));
        double storste = 0.0;
        for (const TTopp& t : k.Topper)
            storste = std::max(storste, t.Gamma);
        for (const TTopp& t : k.Topper)
            if (t.Gamma >= 0.1 * storste && t.AvstandM <= 0.8 * ende)
                lengst = std::max(lengst, t.AvstandM);
    }
    if (!f.Kurver.empty()) {
        f.FraM = std::max(start, -1.5 * celle);
        f.TilM = std::min(rekkevidde, std::max(1.2 * lengst + 3.0 * celle, 10.0 * celle));
        if (!(f.TilM > f.FraM))
            f.TilM = f.FraM + 1.0;
    }
    double storst = 0.0;
    for (const TTidsflate::TKurve& k : f.Kurver)
        for (std::size_t i = 0; i < k.R->Antall(); ++i)
            if (k.R->AvstandM(i) >= f.FraM && k.R->AvstandM(i) <= f.TilM)
                storst = std::max(storst, Verdi(f, *k.R, i));
    if (f.Sprang) {
        // Up to four times the reference: what lies beyond (an open end) stands at the top.
        const double z0 = f.Kurver.front().R->Referanse;
        f.Topp = std::clamp(PentSteg(storst * 1.1 / 5.0) * 5.0, 1.5 * z0, 4.0 * z0);
    } else {
        f.Topp = std::clamp(std::ceil(storst * 1.1 * 10.0) / 10.0, 0.1, 1.2);
    }
    const int bredde = u.Plott.Right - u.Plott.Left;
    const double skala = Skala(f);
    f.XMerker = Rundemerker(f.FraM * skala, f.TilM * skala, std::max(2, bredde / 90));
    for (TMerke& m : f.XMerker)
        m.Verdi /= skala;
    f.YMerker = Verdimerker(f, u.Plott);
}

// Over the value axis, at the top left.
QString Verditittel(const TTidsflate& f)
{
    return Q(f.Sprang ? Tekst("Tidsvisning", "Sprangets impedans (Ω)") : Tekst("Tidsvisning", "|Γ|"));
}

void Aksene(Maler& m)
{
    const TTidsflate& f = F(m);
    auto& L = m.L;
    const TRekt& P = m.P();
    L.SettBorstestil(TBorstestil::Klar);
    L.SettPensel(maling::Rutenett);
    int ledig = std::numeric_limits<int>::min();
    for (const TMerke& merke : f.XMerker) {
        const int x = XAv(f, P, merke.Verdi);
        L.Linje(x, P.Top, x, P.Bottom);
        const int venstre = x - L.Tekstbredde(merke.Etikett) / 2;
        if (venstre >= ledig) {
            L.Tekst(venstre, P.Bottom + 4, merke.Etikett);
            ledig = venstre + L.Tekstbredde(merke.Etikett) + 4;
        }
    }
    for (const TMerke& merke : f.YMerker) {
        const int y = YAv(f, P, merke.Verdi);
        if (merke.Verdi != 0.0)
            L.Linje(P.Left, y, P.Right, y);
        L.Tekst(P.Left - 6 - L.Tekstbredde(merke.Etikett), y - m.TH / 2, merke.Etikett);
    }
    // The reference plane, where the line begins.
    if (f.FraM < 0.0) {
        L.SettPensel(maling::Ramme, 1, TPenselstil::Prikket);
        const int x0 = XAv(f, P, 0.0);
        L.Linje(x0, P.Top, x0, P.Bottom);
    }
    L.SettPensel(maling::Ramme);
    L.Rektangel(P.Left, P.Top, P.Right + 1, P.Bottom + 1);
    const QString akse = Q(f.Fot ? Tekst("Tidsvisning", "Avstand (ft)") : Tekst("Tidsvisning", "Avstand (m)"));
    L.Tekst((P.Left + P.Right - L.Tekstbredde(akse)) / 2, P.Bottom + 6 + m.TH, akse);
    L.SettFet(true);
    L.Tekst(8, 4, Verditittel(f));
    L.SettFet(false);
}

void Kurvene(Maler& m)
{
    const TTidsflate& f = F(m);
    for (const TTidsflate::TKurve& k : f.Kurver) {
        const QPolygon kurve = Kurve(f, m.P(), *k.R);
        if (kurve.size() < 2)
            continue;
        m.L.SettPensel(Filfarge(k.Fil->Valg.Fargeindeks), m.ErAEllerB(*k.Fil) ? 3 : 2);
        m.L.Polylinje(kurve);
    }
    m.L.SettPensel(maling::Svart);
}

// A small triangle over each listed peak; the distance over it for the file shown, once every
// triangle is down.
void Toppmerker(Maler& m)
{
    const TTidsflate& f = F(m);
    std::vector<std::pair<QPoint, QString>> etiketter;
    for (std::size_t i = 0; i < f.Kurver.size(); ++i) {
        const TTidsflate::TKurve& k = f.Kurver[i];
        const double opplosning = OpplosningM(k.R->Grunnlag, k.VF.VF);
        for (const TTopp& t : k.Topper) {
            if (t.AvstandM < f.FraM || t.AvstandM > f.TilM)
                continue;
            const int x = XAv(f, m.P(), t.AvstandM);
            const std::optional<double> v = VerdiVed(f, *k.R, t.AvstandM);
            const int y = YAv(f, m.P(), v.value_or(0.0)) - 4;
            m.L.SettPensel(maling::Svart);
            m.L.SettBorste(Filfarge(k.Fil->Valg.Fargeindeks));
            m.L.Polygon(QPolygon({QPoint(x - 4, y - 7), QPoint(x + 4, y - 7), QPoint(x, y)}));
            if (static_cast<int>(i) == f.Vist)
                etiketter.push_back({QPoint(x, y - 9 - m.TH), Q(Avstandstekst(t.AvstandM, f.Fot, opplosning))});
        }
    }
    m.L.SettBorstestil(TBorstestil::Klar);
    for (const auto& [p, d] : etiketter) {
        const int bredde = m.L.Tekstbredde(d);
        const int x = std::clamp(p.x() - bredde / 2, m.P().Left + 2, std::max(m.P().Left + 2, m.P().Right - 2 - bredde));
        m.L.Tekst(x, std::max(m.P().Top + 2, p.y()), d);
    }
}

// A sentence in lines of at most bredde pixels, broken between words (a word wider than that by
// itself shortened in its middle).
QStringList Ordbrutt(TLerret& l, const QString& tekst, int bredde)
{
    QStringList linjer;
    QString linje;
    for (const QString& ord : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString lengre = linje.isEmpty() ? ord : linje + QLatin1Char(' ') + ord;
        if (linje.isEmpty() || l.Tekstbredde(lengre) <= bredde) {
            linje = lengre;
            continue;
        }
        linjer << l.ForkortetIMidten(linje, bredde);
        linje = ord;
    }
    if (!linje.isEmpty())
        linjer << l.ForkortetIMidten(linje, bredde);
    return linjer;
}

struct TForklaringslinje {
    QString Tekst;
    const TMaalefil* Fil; // with its mark; none for a line under it
};

// The legend's lines: the files, each with its colour; under the file shown its peaks and what its
// sweep lacks; a file without a time domain with the reason.
std::vector<TForklaringslinje> Forklaringslinjer(Maler& m)
{
    using TLinje = TForklaringslinje;
    const TTidsflate& f = F(m);
    auto& L = m.L;
    const int bredde = std::max(120, (m.P().Right - m.P().Left) * 9 / 20);
    std::vector<TLinje> linjer;
    // Half the plot's height at most: every file's name first (the rest counted), then what the
    // file shown has to say (its peaks and what its sweep lacks), then the other of A and B's peaks.
    const std::size_t plass = static_cast<std::size_t>(std::max(3, (m.P().Bottom - m.P().Top) / 2 / std::max(1, m.TH + 2)));
    struct TOppforing {
        const TMaalefil* Fil;
        std::string Navn;
        std::vector<std::string> Under;
        int Rang; // 0 the file shown, 1 the other of A and B and a file without one, 2 the rest
        std::vector<QString> Tatt = {};
    };
    std::vector<TOppforing> oppforinger;
    for (std::size_t i = 0; i < f.Kurver.size(); ++i) {
        const TTidsflate::TKurve& k = f.Kurver[i];
        const std::string ab = k.Fil == m.D.A ? "  (A)" : k.Fil == m.D.B ? "  (B)" : "";
        TOppforing o{k.Fil, k.Fil->Visningsnavn() + ab, {}, static_cast<int>(i) == f.Vist ? 0 : m.ErAEllerB(*k.Fil) ? 1 : 2};
        const double opplosning = OpplosningM(k.R->Grunnlag, k.VF.VF);
        for (const TTopp& t : k.Topper)
            o.Under.push_back(Topptekst(t, f.Fot, opplosning));
        if (k.Topper.empty())
            o.Under.push_back(Fyll(Tekst("Tidsdomene", "ingen refleksjon over |Γ| %1"), {FormaterTall(MinsteTopp, "0.00")}));
        if (o.Rang == 0) {
            const std::optional<double> kabel =
                k.Fil->Valg.Matekabel && k.Fil->Valg.Matekabel->Art == TMatekabel::TArt::Modell
                    ? std::optional<double>(k.Fil->Valg.Matekabel->Modell.LengdeM)
                    : std::nullopt;
            // What the sweep lacks before its smaller peaks.
            std::vector<std::string> foran;
            for (const std::string& a : Tidsadvarsler(k.R->Grunnlag, k.VF.VF, kabel, f.Fot))
                foran.push_back(a);
            if (m.V.Tid.Lavpass && k.R->HarLavpass()) {
                if (const std::string e = Ekstrapolasjonstekst(*k.R); !e.empty())
                    foran.push_back(e);
            } else if (m.V.Tid.Lavpass) {
                foran.push_back(Lavpasshindertekst(k.R->Grunnlag)); // why |Γ| stands where the step was asked for
            }
            o.Under.insert(o.Under.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(o.Under.size())),
                           foran.begin(), foran.end());
        }
        oppforinger.push_back(std::move(o));
    }
    // A file without a curve says why, right after the file shown.
    for (const auto& [fil, grunn] : f.Uten)
        oppforinger.push_back({fil, fil->Visningsnavn(), {grunn}, 1});
    std::size_t navn = std::min(oppforinger.size(), plass);
    if (navn < oppforinger.size())
        navn = plass - 1;
    const std::size_t utelatt = oppforinger.size() - navn;
    std::size_t rom = plass - navn - (utelatt > 0 ? 1 : 0);
    for (const int rang : {0, 1})
        for (std::size_t i = 0; i < navn; ++i) {
            TOppforing& o = oppforinger[i];
            if (o.Rang != rang)
                continue;
            for (const std::string& u : o.Under) {
                const QStringList deler = Ordbrutt(m.L, Q(u), bredde - 40);
                if (static_cast<std::size_t>(deler.size()) > rom)
                    break;
                rom -= static_cast<std::size_t>(deler.size());
                o.Tatt.insert(o.Tatt.end(), deler.begin(), deler.end());
            }
        }
    for (std::size_t i = 0; i < navn; ++i) {
        const TOppforing& o = oppforinger[i];
        linjer.push_back({L.Forkortet(Q(o.Navn), bredde - 30), o.Fil});
        for (const QString& t : o.Tatt)
            linjer.push_back({t, nullptr});
    }
    if (utelatt > 0)
        linjer.push_back({Q(Fyll(Tekst("Tidsvisning", "… og %1 filer til"), {FormaterTall(double(utelatt), "0")})), nullptr});
    return linjer;
}

// The legend's box at the plot's top right.
QRect Forklaringsboks(Maler& m, const std::vector<TForklaringslinje>& linjer)
{
    int tekstbredde = 0;
    for (const TForklaringslinje& l : linjer)
        tekstbredde = std::max(tekstbredde, m.L.Tekstbredde(l.Tekst) + (l.Fil ? 30 : 40));
    const int x0 = m.P().Right - 8 - tekstbredde, y0 = m.P().Top + 6;
    return {x0 - 4, y0 - 2, tekstbredde + 8, static_cast<int>(linjer.size()) * (m.TH + 2) + 4};
}

// The value axis raised until what the curves reach under the legend, and a peak's distance over
// it, stays below the legend; unless the legend fills most of the plot's height, or the step runs
// beyond the axis there (an open end), which no axis would hold.
void LoftOverForklaringen(TTidsflate& f, const TRekt& p, const QRect& boks, int teksthoyde)
{
    const int hoyde = p.Bottom - p.Top;
    const auto under = [&](int rom) { return static_cast<double>(p.Bottom - (boks.bottom() + rom)) / std::max(1, hoyde); };
    // Room for the peak's distance over it where that leaves the curves most of the height, else
    // for the curve alone.
    double andel = under(13 + teksthoyde);
    if (andel < 0.4)
        andel = under(16); // the peak's mark, 11 pixels over it
    if (andel < 0.3)
        return;
    const double fra = MeterVed(f, p, boks.left()), til = MeterVed(f, p, boks.right());
    double hoyest = 0.0;
    for (const TTidsflate::TKurve& k : f.Kurver)
        for (std::size_t i = 0; i < k.R->Antall(); ++i)
            if (k.R->AvstandM(i) >= fra && k.R->AvstandM(i) <= til)
                hoyest = std::max(hoyest, Verdi(f, *k.R, i));
    if (f.Sprang && hoyest > f.Topp)
        return;
    const double trengt = hoyest / andel;
    if (trengt <= f.Topp)
        return;
    f.Topp = f.Sprang ? std::ceil(trengt / 10.0) * 10.0 : std::ceil(trengt * 10.0) / 10.0;
    f.YMerker = Verdimerker(f, p);
}

void Forklaring(Maler& m, std::vector<QRect>& bokser)
{
    using TLinje = TForklaringslinje;
    auto& L = m.L;
    const std::vector<TLinje> linjer = Forklaringslinjer(m);
    if (linjer.empty())
        return;
    const QRect boks = Forklaringsboks(m, linjer);
    const int x0 = boks.left() + 4, y0 = boks.top() + 2;
    L.SettBorste(maling::Hvit);
    L.SettPensel(maling::Ramme);
    L.Rektangel(boks.left(), boks.top(), boks.right() + 1, boks.bottom() + 1);
    L.SettBorstestil(TBorstestil::Klar);
    int y = y0;
    for (const TLinje& l : linjer) {
        if (l.Fil) {
            L.SettPensel(Filfarge(l.Fil->Valg.Fargeindeks), m.ErAEllerB(*l.Fil) ? 3 : 2);
            L.Linje(x0, y + m.TH / 2, x0 + 22, y + m.TH / 2);
            L.SettFet(m.ErAEllerB(*l.Fil));
            L.Tekst(x0 + 30, y, l.Tekst);
            L.SettFet(false);
        } else {
            L.Tekst(x0 + 40, y, l.Tekst);
        }
        y += m.TH + 2;
    }
    bokser.push_back(boks);
}

// The heading: the range and resolution of the file shown, its velocity factor and the window.
void Overskrift(Maler& m)
{
    const TTidsflate& f = F(m);
    if (f.Vist < 0)
        return;
    const TTidsflate::TKurve& k = f.Kurver[static_cast<std::size_t>(f.Vist)];
    const auto tekst = [&](const std::string& navn) {
        return Q(Fyll(Tekst("Tidsvisning", "%1: %2 (%3, vindu %4)"),
                      {navn, Grensetekst(k.R->Grunnlag, k.VF.VF, f.Fot), VFtekst(k.VF), Vindusnavn(k.R->Valg.Vindu)}));
    };
    m.L.SettFet(true);
    // Right of the value axis's title; where the room is short the file's name gives way first,
    // as the limits are what the heading is for.
    const int venstre = 8 + m.L.Tekstbredde(Verditittel(f)) + 16;
    const int rom = std::max(40, m.P().Right - venstre);
    QString t = tekst(k.Fil->Visningsnavn());
    if (m.L.Tekstbredde(t) > rom) {
        const int resten = m.L.Tekstbredde(tekst(""));
        t = resten + 40 <= rom ? tekst(m.L.Forkortet(Q(k.Fil->Visningsnavn()), rom - resten).toStdString())
                               : m.L.Forkortet(t, rom);
    }
    m.L.Tekst(std::max(venstre, m.P().Right - m.L.Tekstbredde(t)), 4, t);
    m.L.SettFet(false);
}

class TTid final : public TVisningsart {
public:
    const TVisningsnavn& Navn() const override { return TTidsvisning::Navn; }

    void Utform(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H, const TTekstmaal& maal,
                int forklaringsrom) const override
    {
        Tidsutforming(u, v, data, W, H, maal, forklaringsrom);
    }

    // The legend stays where it is; the value axis makes room under it.
    void PlasserForklaring(TLerret& l, TUtforming& u, const TVisning& v, const TDiagramData& data, int, int,
                           const TTekstmaal&) const override
    {
        auto* f = dynamic_cast<TTidsflate*>(u.Egen.Hent());
        if (!u.Tegnbar || !f || f->Kurver.empty())
            return;
        QRect boks;
        {
            Maler m{l, v, u, data};
            const std::vector<TForklaringslinje> linjer = Forklaringslinjer(m);
            if (linjer.empty())
                return;
            boks = Forklaringsboks(m, linjer);
        }
        LoftOverForklaringen(*f, u.Plott, boks, u.Teksthoyde);
    }

    TUnderlag TegnUnderlag(Maler& m) const override
    {
        TUnderlag u;
        if (!m.U.Tegnbar)
            return u;
        Aksene(m);
        if (m.D.Filer.empty()) {
            m.IngenFiler();
            return u;
        }
        m.L.Klipp(m.P().Left, m.P().Top, m.P().Right + 1, m.P().Bottom + 1);
        Kurvene(m);
        Toppmerker(m);
        m.L.SlaaAvKlipp();
        u.MedPeker = true;
        Forklaring(m, u.Bokser);
        Overskrift(m);
        return u;
    }

    void TegnPeker(Maler& m) const override
    {
        if (!m.Pekerstrek())
            return;
        const TTidsflate& f = F(m);
        const double meter = MeterVed(f, m.P(), m.D.Peker.MusX);
        Maler::TPekermerker merker;
        for (const TTidsflate::TKurve& k : f.Kurver)
            if (const std::optional<double> v = VerdiVed(f, *k.R, meter))
                merker.Legg(m.D.Peker.MusX, YAv(f, m.P(), *v), Filfarge(k.Fil->Valg.Fargeindeks));
        merker.Tegn(m.L);
    }

    // SWR alone has no phase: such a file is listed with the reason, not drawn.
    bool TrengerImpedans() const override { return true; }

    // "d = 12,3 m, t = 124,5 ns" and each file's |Γ| (or step's impedance) there; the time per
    // file where their velocity factors differ.
    std::string Avlesning(const TPekersted& s) const override
    {
        const TTidsflate& f = s.U.Flate<TTidsflate>();
        if (f.Kurver.empty())
            return {};
        const double meter = MeterVed(f, s.U.Plott, s.P.MusX);
        const double opplosning = OpplosningM(f.Kurver.front().R->Grunnlag, f.Kurver.front().VF.VF);
        const bool sammeVF = std::all_of(f.Kurver.begin(), f.Kurver.end(), [&](const TTidsflate::TKurve& k) {
            return k.VF.VF == f.Kurver.front().VF.VF;
        });
        const auto tid = [&](double vf) {
            return FormaterTall(2.0 * meter / (Lyshastighet * vf) * 1e9, "0.0") + " ns";
        };
        std::string hode = "d = " + Avstandstekst(meter, f.Fot, opplosning / 10.0);
        if (sammeVF)
            hode += ", t = " + tid(f.Kurver.front().VF.VF);
        TAvlesning tekst(hode);
        for (const TTidsflate::TKurve& k : f.Kurver) {
            if (!k.Fil)
                continue;
            const std::optional<double> v = VerdiVed(f, *k.R, meter);
            if (!v)
                continue;
            if (tekst.Full()) {
                tekst.Tell();
                continue;
            }
            std::string verdi = f.Sprang ? (*v >= 1e6 ? std::string("∞ Ω") : FormaterTall(*v, *v < 10.0 ? "0.0" : "0") + " Ω")
                                         : "|Γ| " + FormaterTall(*v, "0.000");
            if (!sammeVF)
                verdi = "t " + tid(k.VF.VF) + ", " + verdi;
            tekst.LeggTil(k.Fil->Visningsnavn() + ": " + verdi);
        }
        return std::move(tekst).Tekst();
    }

    // Its axis is the distance along the line, not the view's frequencies.
    bool ViserOmraadet() const override { return false; }
    void Skalasteg(TDiagramEier& eier, int steg) const override { eier.Tidsvindussteg(steg); }
    TTasteord Tasteord() const override { return {"i tidsvisningen vinduet glattere / skarpere"}; }
};

} // namespace

const TVisningsart& TTidsvisning::Art()
{
    static const TTid art;
    return art;
}
