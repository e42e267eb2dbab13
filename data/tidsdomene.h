// SPDX-License-Identifier: GPL-3.0-or-later
// Along the cable: a sweep's reflection turned into time, and time into distance. The band-pass
// impulse response comes from any sweep with a phase (how much is reflected at each distance);
// the low-pass impulse and step responses from a sweep on a harmonic grid, its value at DC
// extrapolated from the lowest points, so an open, a short and a resistance tell themselves apart
// by sign and by the impedance the step settles at. Plain C++.
#pragma once

#include "data/kompleks.h"
#include "data/matekabel.h"
#include "data/sveip.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// --- the window over the band -------------------------------------------------------------------

// Rectangular: the finest resolution and the highest side lobes; Kaiser's β trades the one for
// the other (0 is rectangular); Hann lies near Kaiser 5.
enum class TVindusform : std::uint8_t { Rektangulaer, Hann, Kaiser };
struct TVindu {
    TVindusform Form = TVindusform::Kaiser;
    double Beta = 6.0; // Kaiser's
    friend bool operator==(const TVindu&, const TVindu&) = default;
};
// The three a user chooses among, as a time-domain analyser names them.
inline constexpr TVindu SkarptVindu{TVindusform::Kaiser, 0.0};
inline constexpr TVindu NormaltVindu{TVindusform::Kaiser, 6.0};
inline constexpr TVindu GlattVindu{TVindusform::Kaiser, 13.0};
// Beyond this β the window is a narrow bump in the middle of the band, which throws the band away.
inline constexpr double StorsteBeta = 40.0;

// The next of the three one step smoother (steg > 0) or sharper; from another window, from the
// one of the three nearest in β (Hann counts as β 5).
TVindu NesteVindu(const TVindu& v, int steg);

// The window's weight at x of the band: −1 at its lower edge, 0 at its middle, 1 at its upper
// edge; 1 in the middle.
double Vindusverdi(const TVindu& v, double x);

// What a window does to one lone reflection: its pulse's half width to the first null, in cells
// of 1/span, and how high its highest side lobe reaches against its peak; and the highest any side
// lobe reaches from a distance of d cells on (1 inside the main lobe).
struct TVinduslober {
    double Hovedlobe = 1.0;
    double Sidelobe = 0.0;
    std::vector<double> Omhyllingskurve; // per 1/Oppdeling cell, beyond it falling as 1/d
    static constexpr int Oppdeling = 16;
    double Omhylling(double d) const;
};
const TVinduslober& Vinduslober(const TVindu& v);

// --- what a sweep allows ------------------------------------------------------------------------

struct TTidsvalg {
    TVindu Vindu = NormaltVindu;
    bool Lavpass = false; // also the low-pass impulse and step responses
    double VF = 1.0;      // of the line the distances are measured along
    // Samples over the range, rounded up to a power of two (and to at least what the low-pass
    // transform needs); 0: about four per point.
    std::size_t Tidspunkter = 0;
    friend bool operator==(const TTidsvalg&, const TTidsvalg&) = default;
};
inline constexpr std::size_t StorsteTidspunkter = std::size_t{1} << 24;

// Why a sweep gives no time domain.
enum class TTidshinder : std::uint8_t {
    Ingen,
    BareSWR,       // SWR alone: no phase
    ForFaaPunkter, // fewer than MinsteTidspunkter distinct frequencies
    UjevneSteg,    // the frequencies do not stand at even steps
    UgyldigPunkt,  // a reflection that is no number
};
// Why the low-pass responses cannot be made where the band-pass one can.
enum class TLavpasshinder : std::uint8_t {
    Ingen,
    IkkeHarmonisk, // the first frequency is no whole multiple of the step
    LangtFraNull,  // too many points below the first would have to be made up
};

inline constexpr std::size_t MinsteTidspunkter = 4;
// Frequencies whose places are off the even grid by less than this share of its step stand on
// it: files write frequencies to a limited number of digits.
inline constexpr double Stegtoleranse = 0.01;
// The low-pass transform makes up the points between DC and the lowest measured one; at most this
// share of them all.
inline constexpr double MestEkstrapolert = 0.1;
// Below this many cells along the range (points − 1), or coarser than this resolution, the
// transform shows too little to find a fault by; the text says what would.
inline constexpr std::size_t MinsteCeller = 20;
inline constexpr double GrovesteOpplosningM = 10.0;

struct TTidsgrunnlag {
    TTidshinder Hinder = TTidshinder::Ingen;
    TLavpasshinder Lavpasshinder = TLavpasshinder::Ingen;
    std::size_t Punkter = 0; // distinct frequencies
    double ForsteHz = 0.0;
    double StegHz = 0.0;
    std::size_t UjevntVed = 0; // UjevneSteg: the first point off the grid (from 0)
    std::size_t UgyldigVed = 0; // UgyldigPunkt: the point (from 0)
    // The first frequency's multiple of the step (0: at DC, or so near it that it counts as DC).
    std::size_t Harmonisk = 0;

    double SpennHz() const { return StegHz * static_cast<double>(Punkter > 0 ? Punkter - 1 : 0); }
    double SisteHz() const { return ForsteHz + SpennHz(); }
    // The round trip after which the response repeats, and the one between two reflections that
    // it tells apart.
    double PeriodeS() const { return StegHz > 0.0 ? 1.0 / StegHz : 0.0; }
    double OpplosningS() const { return SpennHz() > 0.0 ? 1.0 / SpennHz() : 0.0; }
};

// One way along a line of velocity factor vf, for a round trip of tidS.
inline double AvstandVed(double tidS, double vf) { return Lyshastighet * vf * tidS / 2.0; }

// The distance without aliasing, c·VF·(N − 1) / (2·span), and the resolution, c·VF / (2·span).
inline double RekkeviddeM(const TTidsgrunnlag& g, double vf) { return AvstandVed(g.PeriodeS(), vf); }
inline double OpplosningM(const TTidsgrunnlag& g, double vf) { return AvstandVed(g.OpplosningS(), vf); }

// The sweep's frequencies (distinct, the first of equal ones counting) and reflections, as the
// transform takes them.
struct TTidsinndata {
    std::vector<double> Hz;
    std::vector<TKompleks> Gamma;
    double Referanse = 50.0;
    bool BareSWR = false;
};
TTidsinndata Tidsinndata(const TSveip& s);
TTidsinndata Tidsinndata(const TMaaltKabel& k);

TTidsgrunnlag Tidsgrunnlag(const TTidsinndata& d);

// --- the responses ------------------------------------------------------------------------------

// The responses at Antall() times a step apart, over one whole period: from a little before the
// reference plane (StartS < 0, so the first reflection's pulse is whole) on.
struct TTidsrespons {
    TTidsgrunnlag Grunnlag;
    TTidsvalg Valg;
    double Referanse = 50.0;
    double StartS = 0.0;
    double StegS = 0.0;
    // |h|: at the peak of a lone reflection, its |Γ|.
    std::vector<double> Baandpass;
    // With Valg.Lavpass on a harmonic grid: h, signed the same way (+ a higher impedance, − a
    // lower), and the step's Γ (the reflection of everything up to that time).
    std::vector<double> Lavpass;
    std::vector<double> Sprang;
    std::size_t Ekstrapolert = 0; // points made up below the lowest measured one, DC among them

    bool Tom() const { return Baandpass.empty(); }
    bool HarLavpass() const { return !Sprang.empty(); }
    std::size_t Antall() const { return Baandpass.size(); }
    double TidS(std::size_t i) const { return StartS + static_cast<double>(i) * StegS; }
    double AvstandM(std::size_t i) const { return AvstandVed(TidS(i), Valg.VF); }
    // The step's impedance at sample i: total reflection (TotalRefleksjon) from Γ 1 up.
    double SprangOhm(std::size_t i) const;
};

// The responses of a sweep; empty, with the reason in Grunnlag, where it has none. Low-pass only
// where asked for and the grid allows (Grunnlag.Lavpasshinder says why not).
TTidsrespons Tidsrespons(const TTidsinndata& d, const TTidsvalg& valg);
inline TTidsrespons Tidsrespons(const TSveip& s, const TTidsvalg& valg) { return Tidsrespons(Tidsinndata(s), valg); }

// The Γ of the step as an impedance against the reference; TotalRefleksjon from 1 up.
double SprangImpedans(double gamma, double referanse);

// --- what it shows ------------------------------------------------------------------------------

// A reflection along the line: where, and how much.
struct TTopp {
    double TidS = 0.0;
    double AvstandM = 0.0;
    double Gamma = 0.0; // |Γ| of the band-pass response at its peak
    // With the low-pass responses: h's value there (its sign tells a higher impedance from a
    // lower), and the step's impedance just after the pulse; NaN without.
    double Lavpass = 0.0;
    double OhmEtter = 0.0;
};
// The largest peaks of the band-pass response, at most antall, in order of distance: none below
// |Γ| MinsteTopp, nor any the larger ones' side lobes could make, nor any before the reference
// plane (where only what lies beyond the range comes back).
inline constexpr double MinsteTopp = 0.01;
std::vector<TTopp> StorsteTopper(const TTidsrespons& r, std::size_t antall);

// A cable measured open or shorted: its end is the largest reflection beyond the reference plane,
// and the round trip there its electrical length (VF 1), in m. None without a time domain or a
// peak.
std::optional<double> ElektriskLengdeFraTopp(const TMaaltKabel& k);

// --- the velocity factor ------------------------------------------------------------------------

// The velocity factor distances are along: the one the user typed, else that of the file's
// feedline model in force, else none (1: electrical length).
struct TVFValg {
    enum class TKilde : std::uint8_t { Skrevet, Kabel, Ingen };
    double VF = 1.0;
    TKilde Kilde = TKilde::Ingen;
};
class TMaalefil;
TVFValg VFFor(const TMaalefil& fil, std::optional<double> skrevet);
