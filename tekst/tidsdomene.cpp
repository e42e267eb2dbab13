// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/tidsdomene.h"

#include "data/oversettelse.h"
#include "data/tall.h"
#include "tekst/csv.h"
#include "tekst/tallformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {


// Turns the time domain's results into text: sentences for the window and the report, and CSV
// rows. Functions taking a TTidsgrunnlag tell what a sweep allows or why it falls short, and those
// taking a TTidsrespons tell what came out of it. Distances pass through Avstandstekst, so their
// decimals follow the resolution; TidSomTekst strings the other functions' sentences together into
// one file's report. Sentences are looked up with Tekst and their %1, %2 … filled by Fyll, while
// TidSomCSV writes plain numbers straight into the caller's string. Nothing is kept here between
// calls.
std::string Heltall(double v) { return FormaterTall(v, "0"); }
std::string MHz(double hz) { return FormaterTall(hz / 1e6, "0.######"); }

// The same numbers the text rounds: distances to the decimal the resolution gives meaning, at
// least one, at most four.
std::string Desimalmonster(double opplosning)
{
    int d = 1;
    // The count is the number of places down to the resolution's first digit: 0.5 gives ceil(0.30)
    // = 1 and 0.05 gives ceil(1.30) = 2. The 1e-9 keeps 0.01 at two places should its logarithm
    // land a hair above 2. Zero, negative, infinite and NaN resolutions stay at one decimal, as
    // their logarithm has no usable int value.
    if (opplosning > 0.0 && std::isfinite(opplosning))
        d = std::clamp(static_cast<int>(std::ceil(-std::log10(opplosning) - 1e-9)), 1, 4);
    return "0." + std::string(static_cast<std::size_t>(d), '0');
}

std::string Ohmtekst(double ohm)
{
    // Tested first, or FormaterTall would spell out a huge number. Under 10 ohms one decimal is
    // kept: 7.46 reads "7,5 Ω", 75.4 reads "75 Ω".
    if (ohm >= TotalRefleksjon)
        return "∞ Ω";
    return FormaterTall(ohm, ohm < 10.0 ? "0.0" : "0") + " Ω";
}

// The start on the same stop and number of points that makes the grid harmonic: one step, the
// step being the stop over the points.
double HarmoniskStartHz(const TTidsgrunnlag& g) { return g.SisteHz() / static_cast<double>(g.Punkter); }

} // namespace

// The three named windows are compared first, since their form alone would give a plainer name.
// Kaiser leaves the switch and gets its beta with at most two decimals; the switch has no default,
// so a compiler can warn when a new form lacks a name.
std::string Vindusnavn(const TVindu& v)
{
    if (v == SkarptVindu)
        return Tekst("Tidsdomene", "skarp (rektangulært)");
    if (v == NormaltVindu)
        return Tekst("Tidsdomene", "normal (Kaiser β 6)");
    if (v == GlattVindu)
        return Tekst("Tidsdomene", "glatt (Kaiser β 13)");
    switch (v.Form) {
    case TVindusform::Rektangulaer: return Tekst("Tidsdomene", "rektangulært");
    case TVindusform::Hann: return Tekst("Tidsdomene", "Hann");
    case TVindusform::Kaiser: break;
    }
    return Fyll(Tekst("Tidsdomene", "Kaiser β %1"), {FormaterTall(v.Beta, "0.##")});
}

std::optional<double> TolkHastighetsfaktor(std::string_view tekst)
{
    // Both ends are accepted, so 0.1 and 1.0 pass. Nothing is clamped: a factor of 66, typed as a
    // percentage, gives nullopt rather than a guess.
    const std::optional<double> vf = LesPositivtTall(tekst);
    if (!vf || *vf < 0.1 || *vf > 1.0)
        return std::nullopt;
    return vf;
}

// Words must match exactly, in lower case. A word added here needs its counterpart in Vindusord,
// or a window written out would not read back as the same one.
std::optional<TVindu> TolkVindu(std::string_view ord)
{
    if (ord == "normal")
        return NormaltVindu;
    if (ord == "glatt")
        return GlattVindu;
    if (ord == "skarp")
        return SkarptVindu;
    if (ord == "hann")
        return TVindu{TVindusform::Hann, 0.0};
    if (ord == "rektangulaer")
        return TVindu{TVindusform::Rektangulaer, 0.0};
    constexpr std::string_view kaiser = "kaiser=";
    // A word shorter than the prefix is harmless here: substr clips its length, and the comparison
    // then fails. Past this test the word has at least the prefix's length, so the next substr
    // stays in range.
    if (ord.substr(0, kaiser.size()) != kaiser)
        return std::nullopt;
    const std::string_view tall = ord.substr(kaiser.size());
    // A lone "0" is taken without LesPositivtTall, so that beta 0, the lowest allowed, does not
    // depend on how a reader of positive numbers treats zero.
    const std::optional<double> beta = tall == "0" ? std::optional<double>(0.0) : LesPositivtTall(tall);
    if (!beta || *beta > StorsteBeta)
        return std::nullopt;
    return TVindu{TVindusform::Kaiser, *beta};
}

std::string Vindusord(const TVindu& v)
{
    if (v == SkarptVindu)
        return "skarp";
    if (v == NormaltVindu)
        return "normal";
    if (v == GlattVindu)
        return "glatt";
    switch (v.Form) {
    case TVindusform::Rektangulaer: return "rektangulaer";
    case TVindusform::Hann: return "hann";
    case TVindusform::Kaiser: break;
    }
    // KortestTall is used and not Vindusnavn's two-decimal pattern, because the word must read
    // back to the same beta: 4.125 rounded to 4,13 would be another window.
    return "kaiser=" + KortestTall(v.Beta);
}

std::string Avstandstekst(double meter, bool fot, double opplosningM)
{
    // Distance and resolution are scaled alike, so the decimals suit the unit shown. A resolution
    // of 0.05 m gives two decimals in metres, but as 0.164 ft it gives one in feet.
    const double skala = fot ? 1.0 / MeterPerFot : 1.0;
    return FormaterTall(meter * skala, Desimalmonster(opplosningM * skala)) + (fot ? " ft" : " m");
}

std::string Tidshindertekst(const TTidsgrunnlag& g)
{
    switch (g.Hinder) {
    case TTidshinder::Ingen: return {};
    case TTidshinder::BareSWR:
        return Tekst("Tidsdomene", "Filen har bare SWR, ingen fase: uten fasen er det ikke noe tidsdomene.");
    case TTidshinder::ForFaaPunkter:
        return Fyll(Tekst("Tidsdomene", "Filen har %1 punkter; tidsdomenet trenger minst %2."),
                    {Heltall(static_cast<double>(g.Punkter)), Heltall(static_cast<double>(MinsteTidspunkter))});
    case TTidshinder::UjevneSteg:
        // UjevntVed counts from 0 and the user's points from 1, hence the + 1; UgyldigVed below is
        // treated the same way.
        return Fyll(Tekst("Tidsdomene", "Frekvensene står ikke med like steg (punkt %1 ligger utenfor steget på %2 MHz): "
                             "tidsdomenet trenger et sveip med like steg."),
                    {Heltall(static_cast<double>(g.UjevntVed + 1)), MHz(g.StegHz)});
    case TTidshinder::UgyldigPunkt:
        return Fyll(Tekst("Tidsdomene", "Punkt %1 har ingen tallverdi for refleksjonen: ikke noe tidsdomene."),
                    {Heltall(static_cast<double>(g.UgyldigVed + 1))});
    }
    return {};
}

std::string Lavpasshindertekst(const TTidsgrunnlag& g)
{
    const std::string punkter = Heltall(static_cast<double>(g.Punkter));
    switch (g.Lavpasshinder) {
    case TLavpasshinder::Ingen: return {};
    case TLavpasshinder::IkkeHarmonisk:
        // The suggested start becomes the step itself: with a stop of 30 MHz and 100 points it is
        // 0.3 MHz, and (30 − 0.3) / 99 is 0.3 again. Six decimals in MHz show it to the whole Hz.
        return Fyll(Tekst("Tidsdomene", "Lavpass trenger et harmonisk sveip, der første frekvens er et helt antall steg fra 0 Hz; "
                             "dette starter på %1 MHz med steg på %2 MHz. Med samme stopp og %3 punkter: start på %4 MHz."),
                    {MHz(g.ForsteHz), MHz(g.StegHz), punkter, MHz(HarmoniskStartHz(g))});
    case TLavpasshinder::LangtFraNull:
        return Fyll(Tekst("Tidsdomene", "Lavpass måtte finne opp %1 punkter mellom 0 Hz og det laveste (%2 MHz), mer enn en tidel "
                             "av alle. Med samme stopp og %3 punkter: start på %4 MHz."),
                    {Heltall(static_cast<double>(g.Harmonisk)), MHz(g.ForsteHz), punkter, MHz(HarmoniskStartHz(g))});
    }
    return {};
}

std::string Ekstrapolasjonstekst(const TTidsrespons& r)
{
    if (!r.HarLavpass())
        return {};
    // With nothing extrapolated there are two cases: a lowest point above 0 Hz stood in for the
    // value there, which is told, while a sweep that starts at 0 Hz made nothing up and gives an
    // empty text.
    if (r.Ekstrapolert == 0)
        return r.Grunnlag.ForsteHz > 0.0
                   ? Fyll(Tekst("Tidsdomene", "Det laveste punktet (%1 MHz) er tatt som verdien ved 0 Hz."), {MHz(r.Grunnlag.ForsteHz)})
                   : std::string();
    if (r.Ekstrapolert == 1)
        return Tekst("Tidsdomene", "Verdien ved 0 Hz er ført ned fra de to laveste punktene.");
    // Ekstrapolert includes the point at 0 Hz, which the sentence names by itself: a count of 3
    // reads as 0 Hz and 2 points.
    return Fyll(Tekst("Tidsdomene", "Verdien ved 0 Hz og %1 punkter under det laveste er ført ned fra de to laveste punktene."),
                {Heltall(static_cast<double>(r.Ekstrapolert - 1))});
}

std::string Grensetekst(const TTidsgrunnlag& g, double vf, bool fot)
{
    // The range is written to the resolution's own decimals, the resolution to those of a tenth of
    // it. At 0.5 m that is one decimal for the range and, from 0.05, two for the resolution: "0,50
    // m".
    const double opplosning = OpplosningM(g, vf);
    return Fyll(Tekst("Tidsdomene", "rekkevidde %1, oppløsning %2"),
                {Avstandstekst(RekkeviddeM(g, vf), fot, opplosning), Avstandstekst(opplosning, fot, opplosning / 10.0)});
}

std::string VFtekst(const TVFValg& vf)
{
    switch (vf.Kilde) {
    case TVFValg::TKilde::Skrevet: return Fyll(Tekst("Tidsdomene", "VF %1"), {FormaterTall(vf.VF, "0.00#")});
    case TVFValg::TKilde::Kabel: return Fyll(Tekst("Tidsdomene", "VF %1 fra matekabelen"), {FormaterTall(vf.VF, "0.00#")});
    case TVFValg::TKilde::Ingen: break;
    }
    // The text says VF 1 without reading vf.VF, so a TVFValg with the source Ingen must carry 1
    // for the distances beside it to agree.
    return Tekst("Tidsdomene", "VF 1: elektrisk lengde");
}

std::vector<std::string> Tidsadvarsler(const TTidsgrunnlag& g, double vf, std::optional<double> kabelM, bool fot)
{
    std::vector<std::string> t;
    // A sweep with a hindrance gets its sentence from Tidshindertekst instead. The subtraction
    // below also needs at least one point, since Punkter − 1 in std::size_t would wrap at zero.
    if (g.Hinder != TTidshinder::Ingen)
        return t;
    const double opplosning = OpplosningM(g, vf);
    const auto avstand = [&](double m) { return Avstandstekst(m, fot, opplosning); };
    const std::size_t celler = g.Punkter - 1;
    if (celler < MinsteCeller)
        t.push_back(Fyll(Tekst("Tidsdomene", "For grovt: %1 punkter deler rekkevidden i bare %2 celler; %3 punkter over samme "
                                  "spenn gir %4."),
                         {Heltall(static_cast<double>(g.Punkter)), Heltall(static_cast<double>(celler)),
                          Heltall(static_cast<double>(MinsteCeller + 1)), Heltall(static_cast<double>(MinsteCeller))}));
    if (opplosning > GrovesteOpplosningM) {
        // Resolution is c · vf / (2 · span), solved here for the span that gives the coarsest
        // accepted one. It is rounded up to a tenth of a MHz, so the advice is not too narrow:
        // 98.93 MHz becomes 989.3 tenths, then 990, shown as 99,0.
        const double spenn = Lyshastighet * vf / (2.0 * GrovesteOpplosningM);
        t.push_back(Fyll(Tekst("Tidsdomene", "For smalt: oppløsningen er %1; et spenn på minst %2 MHz gir %3."),
                         {avstand(opplosning), FormaterTall(std::ceil(spenn / 1e5) / 10.0, "0.0"),
                          Avstandstekst(GrovesteOpplosningM, fot, 1.0)}));
    }
    if (kabelM && *kabelM > RekkeviddeM(g, vf)) {
        // A quarter beyond the cable, so its end's pulse stands whole inside the range.
        const double celler2 = std::ceil(1.25 * *kabelM / opplosning);
        // Points are one more than cells. A 100 m cable at 0.5 m resolution needs 1.25 · 100 / 0.5
        // = 250 cells, so the advice is 251 points reaching 125 m. The span is unchanged, and with
        // it the resolution.
        t.push_back(Fyll(Tekst("Tidsdomene", "Rekkevidden (%1) er kortere enn matekabelen (%2): det som ligger lenger ute, kommer "
                                  "igjen nærmere. %3 punkter over samme spenn rekker %4."),
                         {avstand(RekkeviddeM(g, vf)), avstand(*kabelM), Heltall(celler2 + 1.0),
                          avstand(celler2 * opplosning)}));
    }
    return t;
}

std::string Topptekst(const TTopp& t, bool fot, double opplosningM)
{
    const std::string sted = Avstandstekst(t.AvstandM, fot, opplosningM);
    const std::string gamma = FormaterTall(t.Gamma, "0.00");
    // NaN in Lavpass marks a peak without a low-pass value; Γ with its sign and the resistance
    // after the peak are then left out.
    if (std::isnan(t.Lavpass))
        return Fyll(Tekst("Tidsdomene", "mulig feil ved %1: |Γ| %2"), {sted, gamma});
    // The number is formatted without its sign and MedFortegn puts it back from the raw value, so
    // −0.3 reads "−0,30" with a true minus and 0.3 reads "+0,30".
    return Fyll(Tekst("Tidsdomene", "mulig feil ved %1: |Γ| %2, Γ %3, deretter %4"),
                {sted, gamma, MedFortegn(FormaterTall(std::abs(t.Lavpass), "0.00"), t.Lavpass), Ohmtekst(t.OhmEtter)});
}

std::string TidSomTekst(const std::string& navn, const TTidsrespons& r, const TVFValg& vf,
                        std::optional<double> kabelM)
{
    // An empty response has no peaks or range to tell of, so the reason takes the whole report, on
    // one line after the name.
    if (r.Tom())
        return navn + ": " + Tidshindertekst(r.Grunnlag) + "\n";
    const TTidsgrunnlag& g = r.Grunnlag;
    std::string t = Fyll(Tekst("Tidsdomene", "%1: %2 (%3, vindu %4)"),
                         {navn, Grensetekst(g, vf.VF, false), VFtekst(vf), Vindusnavn(r.Valg.Vindu)}) +
                    "\n";
    const double opplosning = OpplosningM(g, vf.VF);
    const std::vector<TTopp> topper = StorsteTopper(r, ToppeneIRapporten);
    for (const TTopp& p : topper)
        t += "  " + Topptekst(p, false, opplosning) + "\n";
    if (topper.empty())
        t += "  " + Fyll(Tekst("Tidsdomene", "ingen refleksjon over |Γ| %1"), {FormaterTall(MinsteTopp, "0.00")}) + "\n";
    for (const std::string& a : Tidsadvarsler(g, vf.VF, kabelM, false))
        t += "  " + a + "\n";
    // The low-pass line is written only when that transform was asked for: what it made up if it
    // was computed, otherwise why it could not be. An empty text adds no blank line.
    if (r.Valg.Lavpass) {
        const std::string lav = r.HarLavpass() ? Ekstrapolasjonstekst(r) : Lavpasshindertekst(g);
        if (!lav.empty())
            t += "  " + lav + "\n";
    }
    return t;
}

void TidSomCSV(const TTidsrespons& r, const std::string& navn, bool lavpass, std::string& ut, std::size_t fra,
               std::size_t til)
{
    const std::string felt = CSVFelt(navn) + ",";
    // til may lie past the end, so a caller can go through a response in blocks of fixed size; an
    // empty block leaves ut untouched.
    til = std::min(til, r.Antall());
    if (fra >= til)
        return;
    std::size_t lengde = ut.size();
    // Room is made once for the longest possible rows. A double in its shortest form takes at most
    // 24 characters, so 25 covers it and a separator, and the last 1 is the line break. Nothing
    // may resize ut before the loop ends, since p points into it.
    ut.resize(lengde + (til - fra) * (felt.size() + 4 * 25 + 1));
    char* p = ut.data() + lengde;
    const auto tall = [&](double v, char etter) {
        p = std::to_chars(p, p + 25, v).ptr;
        *p++ = etter;
    };
    for (std::size_t i = fra; i < til; ++i) {
        p = std::copy(felt.begin(), felt.end(), p);
        tall(r.AvstandM(i), ',');
        tall(r.TidS(i) * 1e9, ',');
        // Without the low-pass column this number ends the row. With it a comma follows even when
        // the file has no such response, so the row keeps its five fields and the last is empty.
        tall(r.Baandpass[i], lavpass ? ',' : '\n');
        if (!lavpass)
            continue;
        if (r.HarLavpass())
            p = std::to_chars(p, p + 25, r.SprangOhm(i)).ptr;
        *p++ = '\n';
    }
    // Cuts off the room the rows did not use; without this ut would end in null characters.
    ut.resize(static_cast<std::size_t>(p - ut.data()));
}

std::string KabellengdeFraTopptekst(const TMaaltKabel& kabel, std::optional<double> lengdeM)
{
    const TTidsinndata d = Tidsinndata(kabel);
    const TTidsgrunnlag g = Tidsgrunnlag(d);
    if (g.Hinder != TTidshinder::Ingen)
        return Tidshindertekst(g);
    const std::optional<double> lengde = ElektriskLengdeFraTopp(kabel);
    if (!lengde)
        return Tekst("Tidsdomene", "Tidsdomenet finner ingen ende på kabelen.");
    // Velocity factor 1, because the length found is electrical and its resolution must be on the
    // same scale.
    const std::string opplosning = FormaterTall(OpplosningM(g, 1.0), "0.00");
    // A length of zero or less counts as unknown. Otherwise the factor is physical over electrical
    // length: 25 m over 37.88 m gives 0,660.
    if (lengdeM && *lengdeM > 0.0)
        return Fyll(Tekst("Tidsdomene", "Fra toppen i tidsdomenet: elektrisk lengde %1 m (oppløsning %2 m), som gir "
                             "hastighetsfaktor %3 for %4 m."),
                    {FormaterTall(*lengde, "0.00"), opplosning, FormaterTall(*lengdeM / *lengde, "0.000"),
                     FormaterTall(*lengdeM, "0.0#")});
    return Fyll(Tekst("Tidsdomene", "Fra toppen i tidsdomenet: elektrisk lengde %1 m (oppløsning %2 m)."),
                {FormaterTall(*lengde, "0.00"), opplosning});
}
