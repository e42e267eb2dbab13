// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/klipprad.h"
#include "data/oversettelse.h"

#include "tekst/csv.h"
#include "tekst/resultater.h"
#include "tekst/tallformat.h"
#include "tekst/teksttabell.h"

#include <cmath>

namespace {

// With the minus sign every other negative number is shown with.
std::string Meter(double m)
{
    // Only the sign is swapped: the ASCII hyphen is one byte, so substr(1) leaves the digits
    // whole. −0.2 becomes "−0,200".
    const std::string t = FormaterTall(m, "0.000");
    return t.starts_with('-') ? "−" + t.substr(1) : t;
}

// "klipp 36,7 cm" or "skjøt på 12,0 cm".
std::string Lengdeendring(double cm)
{
    // The word carries the direction, so the number is shown without its sign: −36.7 gives "klipp
    // 36,7 cm". Zero falls on the lengthening side.
    return Fyll(cm < 0.0 ? Tekst("Klipprad", "klipp %1 cm") : Tekst("Klipprad", "skjøt på %1 cm"), {FormaterTall(std::abs(cm), "0.0")});
}

std::string XTekst(const TKlipprad& r)
{
    if (!r.XVedMaal)
        return "–";
    // The magnitude is rounded to whole ohms first, and the sign is then taken from the unrounded
    // value.
    std::string t = MedFortegnUtenomNull(FormaterTall(std::abs(*r.XVedMaal), "0"), *r.XVedMaal) + " Ω";
    if (!r.GirKlipp())
        return t; // what it says of the length holds for a target the advice doubts
    switch (r.XSier) {
    case TXSier::ForLang:
        t += ": " + Tekst("Klipprad", "for lang");
        break;
    case TXSier::ForKort:
        t += ": " + Tekst("Klipprad", "for kort");
        break;
    case TXSier::Resonans:
        t += ": " + Tekst("Klipprad", "i resonans");
        break;
    case TXSier::Ingenting:
        break;
    }
    return t;
}

// The row's remarks, joined by "; ".
std::string Merknad(const TKlipprad& r)
{
    // A hindrance is the whole remark, since the remarks further down presume a dip and a usable
    // target.
    switch (r.Hindring) {
    case TKlipphindring::IngenDipp:
        return Tekst("Klipprad", "ingen dipp i båndet");
    case TKlipphindring::UgyldigMaal:
        return Tekst("Klipprad", "målet er ingen frekvens");
    case TKlipphindring::Ingen:
        break;
    }
    // A doubted target gives no cut: what is wrong with it is the whole remark, said with it.
    if (!r.GirKlipp())
        return {};
    std::string m;
    // The separator goes in only when something already stands in m, so a single remark gets no
    // stray "; ".
    const auto legg = [&](const std::string& t) { m += (m.empty() ? "" : "; ") + t; };
    // The sign of the change picks the advice: a negative one is a shortening done in several
    // steps, otherwise wire is added and the antenna measured again.
    if (r.ForLangtUnna)
        legg(Tekst("Klipprad", r.Endring < 0.0 ? LangtUnnaTekst : LangtUnnaSkjotTekst));
    if (r.XMotsier())
        legg(Tekst("Klipprad", "X ved målet sier noe annet enn dippen"));
    // Without a length the change is known only in percent, and the columns in metres and
    // centimetres stay at "–".
    if (!r.LengdeM)
        legg(Tekst("Klipprad", "oppgi lengden for å få centimeter"));
    return m;
}

std::string Hindringstekst(const TToMaalinger& t)
{
    switch (t.Hindring) {
    case TTilpasningshindring::ManglerDipp:
        // The order matters: the first two tests take the cases where just one file lacks a dip,
        // so UtenDippA alone means both in the third. The last text is for when neither flag is
        // set.
        return t.UtenDippA && !t.UtenDippB   ? Tekst("Klipprad", "A har ingen dipp i båndet")
               : t.UtenDippB && !t.UtenDippA ? Tekst("Klipprad", "B har ingen dipp i båndet")
               : t.UtenDippA                 ? Tekst("Klipprad", "A og B har ingen dipp i båndet")
                                             : Tekst("Klipprad", "A eller B har ingen dipp i båndet");
    case TTilpasningshindring::ManglerLengde:
        return Tekst("Klipprad", "A og B trenger hver sin lengde");
    case TTilpasningshindring::LikeDipper:
        return Tekst("Klipprad", "A og B har dippen på samme frekvens");
    case TTilpasningshindring::LikeLengder:
        return Tekst("Klipprad", "A og B har samme lengde");
    case TTilpasningshindring::Urimelig:
        return Tekst("Klipprad", "tilpasningen gir ingen rimelig antenne (endeeffekten er større enn lengdene)");
    case TTilpasningshindring::Ingen:
        break;
    }
    return {};
}

// A plain wire's end effect is positive: a negative one this large comes of a length typed wrong.
std::string NegativEndeeffekt(const TToMaalinger& t)
{
    // NegativAndel is a fraction, so 0.05 is shown as 5. Callers ask for this text only when it is
    // above zero.
    return Fyll(Tekst("Klipprad", "Endeeffekten er negativ, %1 % av den korteste lengden; stemmer lengdene til A og B?"),
                {FormaterTall(t.NegativAndel * 100.0, "0")});
}

std::string Tall(double v) { return KortestTall(v); }

// Joins the row's own remark and the target's, either of which may be empty; the separator appears
// only between two texts.
std::string MedMaalmerknad(const std::string& merknad, const std::string& maal)
{
    return maal.empty() ? merknad : merknad.empty() ? maal : merknad + "; " + maal;
}

// "målet ligger …" as a sentence of its own.
std::string Stor(std::string t)
{
    // Only a plain a–z is raised. A text that starts with a letter of several bytes, such as "å",
    // is left as it is.
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z')
        t[0] = static_cast<char>(t[0] - 'a' + 'A');
    return t;
}
std::string Valgfritt(const std::optional<double>& v) { return v ? KortestTall(*v) : std::string(); }

} // namespace

std::vector<std::string> KlippradTekster(const TKlipprad& r, const TKlippfil& f)
{
    // Every cell starts as "–" and is overwritten only where there is something to show. The
    // indices follow the order of Klippkolonner, so a column moved there must be moved here too.
    std::vector<std::string> t(AntallKlippkolonner, "–");
    t[0] = f.Navn;
    if (f.LengdeM)
        t[1] = Meter(*f.LengdeM);
    // The dip and X are measured facts, shown even when a doubted target keeps the cut columns
    // empty.
    if (r.Finnes()) {
        t[2] = FormaterMHz(r.DippMHz);
        t[7] = XTekst(r);
    }
    if (r.GirKlipp()) {
        // The change is a fraction of the length: 0.0175 gives 1.75 percent. It needs no known
        // length, unlike the three columns below.
        t[3] = MedFortegnUtenomNull(FormaterTall(std::abs(r.Endring) * 100.0, "0.00"), r.Endring) + " %";
        if (r.LengdeM) {
            t[4] = Meter(r.NyLengdeM);
            t[5] = Lengdeendring(r.EndringCm);
            t[6] = Lengdeendring(r.ForsteStegCm);
        }
    }
    t[8] = Merknad(r);
    if (t[8].empty())
        t[8] = "–";
    return t;
}

std::vector<std::string> KlippradTekster(const TKlippgrunnlag& g, std::size_t i)
{
    const TKlippfil& f = g.Filer[i];
    std::vector<std::string> t = KlippradTekster(Klipprad(*f.Fil, *g.Plan, g.Baand, g.MaalMHz, f.LengdeM), f);
    const auto n = static_cast<int>(i);
    // An unset A or B is −1 and matches no row, as n starts at 0.
    t[0] += ABMerke(n == g.A, n == g.B);
    return t;
}

namespace {

// medLengde: the length for the target, which a doubted target does not get.
std::string Tilpasningstekst(const TToMaalinger& t, double maalMHz, bool medLengde)
{
    if (!t.Finnes())
        return Fyll(Tekst("Klipprad", "A+B: ingen tilpasning; %1."), {Hindringstekst(t)});
    std::string ut = medLengde ? Fyll(Tekst("Klipprad", "A+B: endeeffekt n = %1 m; %2 m gir %3 MHz."),
                                      {Meter(t.N), Meter(t.LengdeMaalM), FormaterMHz(maalMHz)})
                               : Fyll(Tekst("Klipprad", "A+B: endeeffekt n = %1 m."), {Meter(t.N)});
    // A suspicious end effect does not withdraw the fit; the question about the lengths is added
    // after the result.
    if (t.NegativAndel > 0.0)
        ut.append(" ").append(NegativEndeeffekt(t));
    return ut;
}

} // namespace

std::string Tilpasningstekst(const TToMaalinger& t, double maalMHz) { return Tilpasningstekst(t, maalMHz, true); }

bool TviletMaal(const TKlippgrunnlag& g)
{
    // Har is asked first, so the plan is not indexed with a band it lacks; such a band gives no
    // doubt about the target.
    return g.Plan->Har(g.Baand) && Maalsjekk((*g.Plan)[g.Baand], g.MaalMHz) != TMaalSier::IBaandet;
}

std::string Tilpasningstekst(const TKlippgrunnlag& g)
{
    // The two calls belong together: for a doubted target Tilpasning computes with the band's
    // centre, and the length found there must not be shown as the target's.
    return Tilpasningstekst(Tilpasning(g), g.MaalMHz, !TviletMaal(g));
}

std::string Maalmerknad(const TBaand& b, double maalMHz)
{
    const std::string& navn = b.Betegnelse;
    switch (Maalsjekk(b, maalMHz)) {
    case TMaalSier::TroligKHz:
        // A typed 7100 is divided by 1000, giving "skriv 7,1 for 7100 kHz"; %2 is used twice, the
        // second time as the MHz it was read as.
        return Fyll(Tekst("Klipprad", "målet er vel skrevet i kHz: skriv %1 for %2 kHz (%2 MHz ligger langt over %3)"),
                    {FormaterTall(maalMHz / 1000.0, "0.######"), FormaterTall(maalMHz, "0.###"), navn});
    case TMaalSier::UtenforBaandet:
        return Fyll(Tekst("Klipprad", "målet ligger utenfor %1 (%2–%3 MHz)"),
                    {navn, FormaterTall(b.LavMHz, "0.000"), FormaterTall(b.HoyMHz, "0.000")});
    case TMaalSier::IBaandet:
        break;
    }
    // Empty means the target lies in the band, which callers test for before adding the remark.
    return {};
}

std::string Lengdegrenser()
{
    return Fyll(Tekst("Klipprad", "lengden må være fra %1 til %2 m"),
                {FormaterTall(KortesteLengdeM, "0.###"), FormaterTall(LengsteLengdeM, "0")});
}

std::string Maalgrenser()
{
    return Fyll(Tekst("Klipprad", "målet må være fra %1 til %2 MHz"),
                {FormaterTall(LavesteMaalMHz, "0.###"), FormaterTall(HoyesteMaalMHz, "0")});
}

std::string Klippoverskrift(const TBaand& baand, double maalMHz)
{
    return Fyll(Tekst("Klipprad", "Klippråd for %1, mål %2 MHz"), {baand.Betegnelse, FormaterMHz(maalMHz)});
}

TToMaalinger Tilpasning(const TKlippgrunnlag& g)
{
    // A and B are −1 when unset, and the cast would turn that into a huge index, hence the demand
    // that MedTilpasning holds.
    const TKlippfil& a = g.Filer[static_cast<std::size_t>(g.A)];
    const TKlippfil& b = g.Filer[static_cast<std::size_t>(g.B)];
    // The end effect is the same for every target; a doubted one would only make the length for
    // it absurd and the fit refused, so the band's centre stands in for it.
    const double maal = TviletMaal(g) ? (*g.Plan)[g.Baand].Midte() : g.MaalMHz;
    return ToMaalinger(*a.Fil, a.LengdeM, *b.Fil, b.LengdeM, *g.Plan, g.Baand, maal);
}


std::string KlippradSomTekst(const TKlippgrunnlag& g)
{
    TTabelltekster tabell;
    // The first row holds the translated headings, in the same order as the cells KlippradTekster
    // fills.
    tabell.emplace_back();
    for (const char* k : Klippkolonner)
        tabell.back().push_back(Tekst("Klipprad", k));
    for (std::size_t i = 0; i < g.Filer.size(); ++i)
        tabell.push_back(KlippradTekster(g, i));
    const TBaand& baand = (*g.Plan)[g.Baand];
    std::string ut = Klippoverskrift(baand, g.MaalMHz) + "\n";
    // The target's fault is said once above the table, because the rows leave it out of their
    // remarks.
    if (const std::string m = Maalmerknad(baand, g.MaalMHz); !m.empty())
        ut += Stor(m) + ".\n";
    ut.append("\n").append(TabellSomTekst(tabell));
    if (g.MedTilpasning())
        ut.append("\n").append(Tilpasningstekst(g)).append("\n");
    return ut.append("\n").append(Tekst("Klipprad", Klippforbehold)).append("\n");
}

std::string KlippradSomCSV(const TKlippgrunnlag& g)
{
    const TSomSkrevet somSkrevet; // the same file in every language
    std::string ut = KlippHode;
    const std::string baand = CSVFelt((*g.Plan)[g.Baand].Betegnelse);
    // A row stands alone in a spreadsheet: each says what is wrong with the target.
    const std::string maal = Maalmerknad((*g.Plan)[g.Baand], g.MaalMHz);
    for (const TKlippfil& f : g.Filer) {
        const TKlipprad r = Klipprad(*f.Fil, *g.Plan, g.Baand, g.MaalMHz, f.LengdeM);
        // The three flags narrow step by step: a dip gives the frequency and X, a cut gives the
        // percentage, and a cut with a known length gives metres and centimetres.
        const bool dipp = r.Finnes();
        const bool klipp = r.GirKlipp();
        const bool cm = klipp && r.LengdeM.has_value();
        // Eleven fields in the order of KlippHode. A missing value is an empty field, not the
        // table's "–", and the numbers are not rounded to the table's decimals.
        ut += CSVFelt(f.Navn) + "," + baand + "," + (dipp ? Tall(r.DippMHz) : "") + "," +
              Tall(g.MaalMHz) + "," + (klipp ? Tall(r.Endring * 100.0) : "") + "," +
              Valgfritt(f.LengdeM) + "," + (cm ? Tall(r.NyLengdeM) : "") + "," +
              (cm ? Tall(r.EndringCm) : "") + "," + (cm ? Tall(r.ForsteStegCm) : "") + "," +
              (dipp ? Valgfritt(r.XVedMaal) : "") + "," + CSVFelt(MedMaalmerknad(Merknad(r), maal)) + "\n";
    }
    if (g.MedTilpasning()) {
        const TToMaalinger t = Tilpasning(g);
        // The fit's row uses the same eleven columns: dip, change and own length are empty, and
        // the fitted length lands under ny_lengde_m.
        ut += "A+B," + baand + ",," + Tall(g.MaalMHz) + ",,,";
        // Left empty for a doubted target, since the length would then belong to the band's centre
        // while maal_mhz shows the typed target.
        ut += t.Finnes() && !TviletMaal(g) ? Tall(t.LengdeMaalM) : "";
        std::string merknad = t.Finnes() ? Fyll(Tekst("Klipprad", "endeeffekt n = %1 m"), {Tall(t.N)}) : Hindringstekst(t);
        if (t.Finnes() && t.NegativAndel > 0.0)
            merknad += "; " + NegativEndeeffekt(t);
        // The four commas close ny_lengde_m and pass over the two centimetre columns and X, so the
        // remark ends up under merknad.
        ut += ",,,," + CSVFelt(merknad) + "\n";
    }
    return ut;
}
