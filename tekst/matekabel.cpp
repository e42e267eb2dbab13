// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/matekabel.h"
#include "data/oversettelse.h"

#include "data/oversettelse.h"
#include "data/sti.h"
#include "data/tall.h"
#include "tekst/csv.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <algorithm>
#include <filesystem>

namespace {

// A cable's measurement has some thousand points; a file far beyond that is not one, and the
// window would wait for it.
constexpr std::uintmax_t StorsteKabelfil = std::uintmax_t{64} << 20;

// Reflection is judged against 1, and small excesses matter: with two decimals 1.004 would read as
// "1,00".
std::string Gammatekst(double g) { return FormaterTall(g, "0.0000"); }
std::string MHztekst(double mhz) { return FormaterTall(mhz, "0.00") + " MHz"; }

} // namespace

std::string Kabelbeskrivelse(const TMatekabel& kabel)
{
    // The cable's file name as it can be shown on one line: a line break in it would split the
    // legend and the file list's row.
    if (kabel.Art == TMatekabel::TArt::Maalt)
        return Fyll(kabel.Maalt.Kortsluttet ? Tekst("Matekabel", "%1, kortsluttet") : Tekst("Matekabel", "%1, åpen"),
                    {TerminalTrygg(Visningsnavn(kabel.Maalt.Filnavn))});
    // A cable from the table is told by its name and length. One entered by its figures has no
    // name, so the figures stand in for it, such as "20,0 m, VF 0,66, 4,0 dB/100 m ved 10 MHz". Z0
    // is added when it is not 50.
    const TKabelmodell& m = kabel.Modell;
    const std::string lengde = FormaterTall(m.LengdeM, "0.0") + " m";
    if (!m.Type.empty())
        return m.Type + ", " + lengde;
    std::string t = lengde + ", VF " + FormaterTall(m.VF, "0.00");
    for (const TTappunkt& p : m.Tap)
        t += ", " + Fyll(Tekst("Matekabel", "%1 dB/100 m ved %2 MHz"), {FormaterTall(p.DBPer100m, "0.0#"), FormaterTall(p.MHz, "0.###")});
    if (m.Z0 != 50.0)
        t += ", Z0 " + FormaterTall(m.Z0, "0.#") + " Ω";
    return t;
}

std::string VedAntennen(const TMatekabel& kabel)
{
    return Fyll(Tekst("Matekabel", "ved antennen (%1)"), {Kabelbeskrivelse(kabel)});
}

// The text is meant to be put straight after a file's name, hence the two spaces in front. A file
// with a cable chosen but none in use is marked as measured, so that its curve is not taken for
// the antenna's; a file with neither gets nothing.
std::string Kabelmerke(const TMaalefil& fil)
{
    if (fil.Valg.Matekabel)
        return "  " + VedAntennen(*fil.Valg.Matekabel);
    return fil.Valg.Kabelvalg.empty() ? std::string() : std::string("  ").append(Tekst("Matekabel", "som målt: kabelen er ikke brukt"));
}

// Turns the result of a correction into text. The refusals come first and return at once, each
// saying that the correction is not used. An accepted correction may give up to three remarks
// joined by spaces, or an empty text when there is nothing to remark on.
std::string Korreksjonstekst(const TKorrigert& svar)
{
    const auto antall = [](std::size_t n) { return FormaterTall(static_cast<double>(n), "0"); };
    if (svar.UtenImpedans)
        return Tekst("Matekabel", "Filen har bare SWR, ingen impedans: kabelen kan ikke tas bort. Korreksjonen er ikke brukt.");
    // This must be tested before the general refusal below, which would otherwise take these cases
    // too and blame a missing number instead of too high a loss.
    if (!svar.Ok && svar.OverGrensen > 0)
        return Fyll(Tekst("Matekabel", "Korreksjonen gir refleksjon over %1 i %2 av %3 punkter (mest %4 ved %5): tapet i "
                                       "kabelen er satt for høyt, eller kabelen er en annen. Korreksjonen er ikke brukt."),
                    {FormaterTall(AvvisGamma, "0.00"), antall(svar.OverGrensen), antall(svar.Korrigerte),
                     Gammatekst(svar.FeilGamma), MHztekst(svar.FeilMHz)});
    if (!svar.Ok)
        return Fyll(Tekst("Matekabel", "Korreksjonen gir ingen tallverdi ved %1: kabelen passer ikke til målingen. "
                                       "Korreksjonen er ikke brukt."),
                    {MHztekst(svar.FeilMHz)});
    std::string t;
    const auto legg = [&t](const std::string& s) { t += (t.empty() ? "" : " ") + s; };
    // Zero means that no conversion took place, so there is nothing to tell.
    if (svar.Kabelreferanse > 0.0)
        legg(Fyll(Tekst("Matekabel", "Kabelmålingen har referanse %1 Ω og er regnet om til målingens."),
                  {FormaterTall(svar.Kabelreferanse, "0.###")}));
    // Here the correction was accepted: the points lie over 1 but did not make it fail. They are
    // reported as a hint that the loss is set slightly too high.
    if (svar.OverEn > 0)
        legg(Fyll(svar.OverEn == 1 ? Tekst("Matekabel", "%1 punkt over 1 etter korreksjonen, mest %2 ved %3: tapet er "
                                                        "kanskje satt litt for høyt (SWR ∞ der).")
                                   : Tekst("Matekabel", "%1 punkter over 1 etter korreksjonen, mest %2 ved %3: tapet er "
                                                        "kanskje satt litt for høyt (SWR ∞ der)."),
                  {antall(svar.OverEn), Gammatekst(svar.MestGamma), MHztekst(svar.MestMHz)}));
    if (svar.Utenfor > 0)
        legg(Fyll(Tekst("Matekabel", "%1 punkter ligger utenfor kabelmålingen (%2–%3 MHz) og er ikke korrigert."),
                  {antall(svar.Utenfor), FormaterTall(svar.FraMHz, "0.###"), FormaterTall(svar.TilMHz, "0.###")}));
    return t;
}

// Builds the cable from the user's choice, or returns null with the reason in melding. A model
// takes precedence over a file. The result is shared as const, so the files using the same cable
// cannot change it for each other.
std::shared_ptr<const TMatekabel> LagMatekabel(const TKabelvalg& valg, std::string& melding)
{
    melding.clear();
    auto kabel = std::make_shared<TMatekabel>();
    // A model needs no file, so it is done once Modellfeil has nothing to object to. Art is not
    // set on this path and keeps the value a new TMatekabel has.
    if (valg.Modell) {
        melding = Modellfeil(*valg.Modell);
        if (!melding.empty())
            return nullptr;
        kabel->Modell = *valg.Modell;
        return kabel;
    }
    std::error_code feil;
    const std::filesystem::path sti(valg.Fil);
    // The overloads with an error code are used here and below, so a path that cannot be looked up
    // gives a message and not an exception. Folders are turned away here as well.
    if (!std::filesystem::is_regular_file(sti, feil)) {
        melding = Tekst("Matekabel", "Finner ingen fil der");
        return nullptr;
    }
    // Must come before LesFil, which would read the whole file. When the size cannot be found,
    // file_size returns the largest value of its type, so such a file is refused here too. Exactly
    // 64 MiB still passes.
    if (std::filesystem::file_size(sti, feil) > StorsteKabelfil) {
        melding = Tekst("Matekabel", "Filen er for stor til å være en kabelmåling (over 64 MB)");
        return nullptr;
    }
    TMaalefil kabelfil;
    // LesFil puts its own reason in melding.
    if (!kabelfil.LesFil(valg.Fil, melding))
        return nullptr;
    // The correction divides by the cable's complex reflection; SWR alone has no phase.
    if (!HarImpedans(kabelfil)) {
        melding = Tekst("Matekabel", "Kabelfilen har bare SWR, ingen impedans: en målt kabel trenger refleksjonen med fase "
                                     "(S11, eller R og X)");
        return nullptr;
    }
    kabel->Art = TMatekabel::TArt::Maalt;
    kabel->Maalt = MaaltKabel(kabelfil, valg.Kortsluttet);
    // A file that reads well may still not be a cable: an open or shorted cable reflects nearly
    // everything. Any deviation found refuses the cable, and ForMye picks the text. A reflection
    // of 1.05 is told as "5,0 % over 1".
    if (const std::optional<TKabelavvik> a = Kabelavvik(kabel->Maalt)) {
        melding = a->ForMye
                      ? Fyll(Tekst("Matekabel", "Kabelmålingen reflekterer mer enn alt: |Γ| %1 ved %2, %3 % over 1. En "
                                                "passiv kabel reflekterer høyst alt; er analysatoren kalibrert?"),
                             {Gammatekst(a->Gamma), MHztekst(a->MHz), FormaterTall(100.0 * (a->Gamma - 1.0), "0.0")})
                      : Fyll(Tekst("Matekabel", "Kabelmålingen reflekterer nesten ingenting ved %1 (|Γ| %2): en kabel "
                                                "med åpen eller kortsluttet ende reflekterer. Er det en last som er målt?"),
                             {MHztekst(a->MHz), Gammatekst(a->Gamma)});
        return nullptr;
    }
    return kabel;
}

std::string Taptekst(double dbPer100m) { return FormaterTall(dbPer100m, "0.0##"); }

namespace {

// Characters, not bytes: "Ω" and Cyrillic are two bytes each.
std::size_t Tegn(std::string_view s)
{
    std::size_t n = 0;
    // In UTF-8 each byte after a character's first has the form 10xxxxxx. Leaving those out counts
    // characters: "Z0 (Ω)" is seven bytes but six characters.
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Pads on the right to bredde characters. A text that fills the column or overruns it still gets
// one space, so it does not run into the next column.
std::string Venstre(std::string s, std::size_t bredde)
{
    const std::size_t n = Tegn(s);
    s.append(n < bredde ? bredde - n : 1, ' ');
    return s;
}

// The counterpart for numbers: the padding goes in front, again with at least one space.
std::string Hoyre(const std::string& s, std::size_t bredde)
{
    const std::size_t n = Tegn(s);
    return std::string(n < bredde ? bredde - n : 1, ' ') + s;
}

} // namespace

std::string Kabeltypetekst(const TKabelliste& kabler)
{
    // The name column is 20 wide, or two more than the longest name when that is wider. All names
    // must be measured before the heading is written, since it uses the same width.
    std::size_t bredde = 20;
    for (const TKabeltype& k : kabler)
        bredde = std::max(bredde, Tegn(k.Navn) + 2);
    std::string t = Tekst("Kabeltyper", "Tap i dB/100 m ved hver frekvens, og hvor tallene er fra.") + "\n";
    t += Venstre(Tekst("Kabeltyper", "Kabel"), bredde) + Venstre("Z0 (Ω)", 8) + Venstre("VF", 6);
    // The widths 8, 6 and 9 and the order of Visningsfrekvenser are repeated in the rows below;
    // change them in both places or the columns part.
    for (const double mhz : Visningsfrekvenser)
        t += Hoyre(FormaterTall(mhz, "0.#") + " MHz", 9);
    t += "  " + Tekst("Kabeltyper", "Kilde") + "\n";
    for (const TKabeltype& k : kabler) {
        t += Venstre(TerminalTrygg(k.Navn), bredde) + Venstre(FormaterTall(k.Z0, "0.#"), 8) +
             Venstre(FormaterTall(k.VF, "0.00#"), 6);
        for (const double mhz : Visningsfrekvenser)
            t += Hoyre(FormaterTall(k.Tap.DBPer100m(mhz), "0.00"), 9);
        // The source is looked up as a translatable text, with what the table holds as the key.
        t += "  " + TerminalTrygg(Tekst("Kabelkilde", k.Kilde.c_str())) + "\n";
    }
    t += Tekst("Kabeltyper", "Kablene fra AntScope2: kabeltabellen © 2016-2020 Rig Expert Ukraine Ltd., under "
                             "MIT-lisens (se pakkens copyright-fil).") +
         "\n";
    return t;
}

// lengdeM is the cable's physical length, if the user gave one. Without it, or when it is not
// above zero, the velocity factor and the loss per 100 m cannot be worked out, and the text keeps
// to the electrical length and the total loss.
std::string Kabelegenskapstekst(const TMaaltKabel& kabel, std::optional<double> lengdeM)
{
    const TKabelegenskaper e = Kabelegenskaper(kabel);
    if (!e.Gyldig)
        return Tekst("Matekabel", "Kabelmålingen sier ikke noe om lengden (for få punkter, eller fasen stiger).");
    std::string t = lengdeM && *lengdeM > 0.0
                        ? Fyll(Tekst("Matekabel", "Elektrisk lengde %1 m, som gir hastighetsfaktor %2 for %3 m."),
                               {FormaterTall(e.ElektriskLengdeM, "0.00"), FormaterTall(e.VF(*lengdeM), "0.000"),
                                FormaterTall(*lengdeM, "0.0#")})
                        : Fyll(Tekst("Matekabel", "Elektrisk lengde %1 m."), {FormaterTall(e.ElektriskLengdeM, "0.00")});
    std::string tap;
    for (const double mhz : {1.8, 3.6, 7.1, 14.2, 28.5, 50.0, 145.0}) {
        // A frequency for which the measurement gives no loss is passed over; if none gives any,
        // the sentence about loss is left out.
        const std::optional<double> db = KabeltapDB(kabel, mhz);
        if (!db)
            continue;
        tap += (tap.empty() ? "" : ", ") + Fyll(Tekst("Matekabel", "%1 dB ved %2 MHz"), {FormaterTall(*db, "0.00"), FormaterTall(mhz, "0.#")});
        // The total loss is scaled by length: 1 dB over 25 m is 1 / 25 * 100 = 4 dB/100 m.
        if (lengdeM && *lengdeM > 0.0)
            tap += " (" + FormaterTall(*db / *lengdeM * 100.0, "0.0#") + " dB/100 m)";
    }
    if (!tap.empty())
        t.append(" ").append(Fyll(Tekst("Matekabel", "Tap: %1."), {tap}));
    return t;
}

// Reads two forms: "name,length" for a listed cable, and "length,VF,loss@MHz" with further losses
// and a closing "Z0=" for figures. Returns nothing with the reason in feil when the text fits
// neither, or when Modellfeil rejects the result.
std::optional<TKabelmodell> TolkKabelmodell(std::string_view tekst, std::string& feil, const TKabelliste& kjente)
{
    std::vector<std::string_view> deler;
    // Splits at each comma and keeps empty fields, so an empty text gives one empty part and a
    // closing comma adds one. Those are refused later, when they are read as numbers or counted.
    for (std::size_t fra = 0;;) {
        const std::size_t komma = tekst.find(',', fra);
        deler.push_back(tekst.substr(fra, komma == std::string_view::npos ? std::string_view::npos : komma - fra));
        if (komma == std::string_view::npos)
            break;
        fra = komma + 1;
    }
    // The text "0" is let through on its own because LesPositivtTall takes positive numbers;
    // whether zero is acceptable for the field is left to Modellfeil. On failure v is set to 0.
    const auto tall = [](std::string_view t, double& v) {
        if (t == "0") {
            v = 0.0;
            return true;
        }
        const std::optional<double> p = LesPositivtTall(t);
        v = p.value_or(0.0);
        return p.has_value();
    };
    TKabelmodell m;
    double v = 0.0;
    // A listed cable's name comes first, even one that is a number ("450").
    if (deler.size() == 2 && (FinnKabeltype(deler[0], kjente) || !tall(deler[0], v))) {
        // Two parts get here unless the first is a number that names no cable. "20,0.66" thus goes
        // to the other branch, which explains the expected form instead of reporting an unknown
        // cable called 20.
        const TKabeltype* type = FinnKabeltype(deler[0], kjente);
        if (!type) {
            feil = Fyll(Tekst("Matekabel", "ukjent kabel «%1»"), {deler[0]});
            return std::nullopt;
        }
        if (!tall(deler[1], v)) {
            feil = Tekst("Matekabel", "lengden må være et tall i meter");
            return std::nullopt;
        }
        m = Modell(*type, v);
    } else {
        if (deler.size() < 3 || deler.size() > 5 || !tall(deler[0], m.LengdeM) || !tall(deler[1], m.VF)) {
            feil = Tekst("Matekabel", "venter lengde, hastighetsfaktor og ett eller to tap");
            return std::nullopt;
        }
        for (std::size_t i = 2; i < deler.size(); ++i) {
            const std::string_view d = deler[i];
            // Z0 is accepted only as the last part and after at least one loss, as in
            // "20,0.66,4@10,Z0=75". Anywhere else it falls through to the loss below and is
            // refused for having no "@".
            if (d.substr(0, 3) == "Z0=" && i + 1 == deler.size() && i > 2) {
                if (!tall(d.substr(3), m.Z0)) {
                    feil = Tekst("Matekabel", "Z0 må være et tall i ohm");
                    return std::nullopt;
                }
                continue;
            }
            const std::size_t ved = d.find('@');
            TTappunkt p;
            // Both sides of the "@" must be numbers: "4@10" is 4 dB/100 m at 10 MHz.
            if (ved == std::string_view::npos || !tall(d.substr(0, ved), p.DBPer100m) || !tall(d.substr(ved + 1), p.MHz)) {
                feil = Tekst("Matekabel", "venter tap som DB100M@MHZ");
                return std::nullopt;
            }
            m.Tap.push_back(p);
        }
    }
    // Both forms end here, so figures from the table are checked as well. It also leaves feil
    // empty on success.
    feil = Modellfeil(m);
    if (!feil.empty())
        return std::nullopt;
    return m;
}

// Writes the text that TolkKabelmodell reads. A listed cable is stored by name and length alone,
// so its figures are taken from the table again on reading. Z0 is left out at 50, which counts on
// a new TKabelmodell starting there.
std::string Kabelmodelltekst(const TKabelmodell& m)
{
    if (!m.Type.empty())
        return m.Type + "," + KortestTall(m.LengdeM);
    std::string t = KortestTall(m.LengdeM);
    t += ',';
    t += KortestTall(m.VF);
    for (const TTappunkt& p : m.Tap) {
        t += ',';
        t += KortestTall(p.DBPer100m);
        t += '@';
        t += KortestTall(p.MHz);
    }
    if (m.Z0 != 50.0) {
        t += ",Z0=";
        t += KortestTall(m.Z0);
    }
    return t;
}

std::string LagretKabel(const TMatekabel& kabel)
{
    if (kabel.Art == TMatekabel::TArt::Modell)
        return Kabelmodelltekst(kabel.Modell);
    // The prefix carries how the far end was terminated, which the file itself does not tell, and
    // sets a path apart from a model's text.
    return (kabel.Maalt.Kortsluttet ? "kort:" : "aapen:") + kabel.Maalt.Filnavn;
}

std::optional<TKabelvalg> TolkLagretKabel(std::string_view tekst, const TKabelliste& kjente)
{
    TKabelvalg valg;
    // The prefixes are tried before the model, and everything after one is the path, so commas and
    // colons in a file name do no harm. A prefix with nothing after it is tried as a model and
    // refused there.
    for (const auto& [forstavelse, kort] : {std::pair{std::string_view("aapen:"), false}, std::pair{std::string_view("kort:"), true}}) {
        if (tekst.substr(0, forstavelse.size()) == forstavelse && tekst.size() > forstavelse.size()) {
            valg.Fil = std::string(tekst.substr(forstavelse.size()));
            valg.Kortsluttet = kort;
            return valg;
        }
    }
    std::string feil;
    // The detailed reason is dropped; the caller learns only that the text could not be read.
    valg.Modell = TolkKabelmodell(tekst, feil, kjente);
    if (!valg.Modell)
        return std::nullopt;
    return valg;
}

std::shared_ptr<const TMatekabel> LagLagretKabel(std::string_view lagret, std::string& grunn, const TKabelliste& kjente)
{
    const std::optional<TKabelvalg> valg = TolkLagretKabel(lagret, kjente);
    if (!valg) {
        // The stored text may hold anything, so it goes through TerminalTrygg before it is quoted.
        grunn = "«" + TerminalTrygg(lagret) + "» er ingen matekabel";
        return nullptr;
    }
    return LagMatekabel(*valg, grunn);
}

std::string LagretKabelfil(std::string_view lagret)
{
    const std::optional<TKabelvalg> valg = TolkLagretKabel(lagret);
    // Empty both for a model and for a text that cannot be read; a caller that must tell them
    // apart has to use TolkLagretKabel.
    return valg && !valg->Modell ? valg->Fil : std::string();
}

// Puts the cable on the file and records why it is not in use. With a cable, the outcome of the
// correction replaces the grunn passed in. With null, the file's cable is left as it is and the
// caller's grunn, such as the one from LagLagretKabel, is kept.
std::string SettKabelvalg(TMaalefil& fil, const std::shared_ptr<const TMatekabel>& kabel, std::string grunn)
{
    if (kabel) {
        const TKorrigert svar = fil.SettMatekabel(kabel);
        // Remarks on an accepted correction are not a reason against it, so success gives an empty
        // text.
        grunn = svar.Ok ? std::string() : Korreksjonstekst(svar);
    }
    // Stored even when empty, which clears the reason left by an earlier attempt.
    fil.Valg.Kabelgrunn = grunn;
    return grunn;
}
