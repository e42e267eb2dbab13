// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/kalibrering.h"

#include "data/ascii.h"
#include "data/maaletid.h"
#include "data/oversettelse.h"
#include "data/skrivfil.h"
#include "data/sti.h"
#include "data/tall.h"
#include "tekst/csv.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// A calibration of ten thousand points is half a megabyte; anything far beyond is no calibration,
// and the window would wait for it.
constexpr std::int64_t StorsteKalibreringsfil = std::int64_t{64} << 20;

std::string MHz(double mhz) { return FormaterTallKort(mhz, "0.###"); }
std::string Gammatekst(double g) { return FormaterTallKort(g, "0.0000"); }
std::string Antall(std::size_t n) { return std::to_string(n); }
// A number as the user reads it, with a true minus sign.
std::string Tall(double v, std::string_view monster)
{
    // A leading ASCII hyphen becomes U+2212, so text from here is for reading and not for parsing.
    // The files' own numbers go through KortestTall instead.
    std::string t = FormaterTallKort(v, monster);
    if (!t.empty() && t[0] == '-')
        t.replace(0, 1, "\u2212");
    return t;
}
std::string Ohm(double r) { return Tall(r, "0.###"); }

// "2027-01-03 13:00"
std::string Datotekst(std::int64_t tid, bool sekunder)
{
    // Kalendertid splits the time into calendar fields. The form with seconds goes into the
    // calibration file's "Dato:" line, the shorter one into descriptions and notes.
    const TKalendertid k = Kalendertid(tid);
    char t[64];
    if (sekunder)
        std::snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d:%02d", k.Aar, k.Maaned, k.Dag, k.Time, k.Minutt, k.Sekund);
    else
        std::snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d", k.Aar, k.Maaned, k.Dag, k.Time, k.Minutt);
    return t;
}

using S = TKalibreringsfeil::TStandard;

// The standard as the user knows it, by its file's name where it has one: "lasten («last.s1p»)".
std::string Standardnavn(S s, const TStandardfiler& filer)
{
    // Anything that is neither Kort nor Aapen falls through to the load, in this choice and in the
    // one for the name below.
    const std::string& fil = s == S::Kort ? filer.Kort : s == S::Aapen ? filer.Aapen : filer.Last;
    const std::string navn = s == S::Kort    ? Tekst("Kalibrering", "kortslutningen")
                             : s == S::Aapen ? Tekst("Kalibrering", "den åpne")
                                             : Tekst("Kalibrering", "lasten");
    // Without a file name the bare noun is returned, so a message still reads well when the
    // standards did not come from files.
    if (fil.empty())
        return navn;
    return Fyll(Tekst("Kalibrering", "%1 («%2»)"), {navn, TerminalTrygg(Filnavndel(fil))});
}

// Raises the first letter when a standard's name opens a sentence: "lasten" becomes "Lasten". Only
// a to z are changed; a text that begins with a multi-byte UTF-8 letter is returned as it was,
// since changing one byte of it would break the encoding.
std::string StorForbokstav(std::string t)
{
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z')
        t[0] = static_cast<char>(t[0] - 'a' + 'A');
    return t;
}

// The file's lines one at a time, with their numbers; "\r\n" ends a line as "\n" does.
class Linjer {
public:
    // Holds only a view, as do the lines it hands out: the text must outlive both.
    explicit Linjer(std::string_view t) : t_(t) {}
    bool Neste(std::string_view& linje)
    {
        // A newline at the very end starts no extra line: "a\n" gives one line, while "a\n\nb"
        // gives three, the middle one empty. An empty text gives none.
        if (i_ >= t_.size())
            return false;
        const std::size_t slutt = t_.find('\n', i_);
        linje = t_.substr(i_, (slutt == std::string_view::npos ? t_.size() : slutt) - i_);
        // Past the last line the position is set to the size, which makes the next call return
        // false.
        i_ = slutt == std::string_view::npos ? t_.size() : slutt + 1;
        if (!linje.empty() && linje.back() == '\r')
            linje.remove_suffix(1);
        // Counted after the line is found, so Nr() is the 1-based number of the line just
        // returned, blank and comment lines included, and matches what an editor shows.
        ++nr_;
        return true;
    }
    std::size_t Nr() const { return nr_; }

private:
    std::string_view t_;
    std::size_t i_ = 0, nr_ = 0;
};

bool ErBlank(char c) { return c == ' ' || c == '\t'; }

// Splits at runs of spaces and tabs, so leading, trailing and doubled blanks give no empty words:
// "  1  2 " gives "1" and "2". The words are views into the line.
std::vector<std::string_view> Ord(std::string_view linje)
{
    std::vector<std::string_view> ord;
    std::size_t i = 0;
    while (i < linje.size()) {
        while (i < linje.size() && ErBlank(linje[i]))
            ++i;
        std::size_t j = i;
        while (j < linje.size() && !ErBlank(linje[j]))
            ++j;
        if (j > i)
            ord.push_back(linje.substr(i, j - i));
        // j is either at the end or on a blank, so the outer loop moves forward on each round.
        i = j;
    }
    return ord;
}

std::string_view UtenBlanke(std::string_view t)
{
    while (!t.empty() && ErBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && ErBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

std::string Linjefeil(std::size_t nr, const std::string& hva)
{
    return Fyll(Tekst("Kalibrering", "linje %1: %2"), {std::to_string(nr), hva});
}

std::string Polynomtekst(const std::array<double, 4>& p)
{
    return KortestTall(p[0]) + "," + KortestTall(p[1]) + "," + KortestTall(p[2]) + "," + KortestTall(p[3]);
}

} // namespace

// --- the calibration's file ---

bool ErKalibreringsfil(std::string_view tekst)
{
    // An editor may have put a UTF-8 byte order mark first; it is skipped so that the signature is
    // still found at the start.
    if (tekst.starts_with("\xEF\xBB\xBF"))
        tekst.remove_prefix(3);
    return tekst.starts_with(Kalibreringskjennetegn);
}

// Writes what TolkKalibreringsfil reads back: the signature, comment fields, the option line, then
// seven numbers a row. The labels, their place before the option line and the column order must be
// changed in both functions together.
std::string Kalibreringsfiltekst(const TKalibrering& kal)
{
    std::string t = std::string(Kalibreringskjennetegn) + ": én port, feilleddene fra kortslutning, åpen og last\n";
    t += "! Dato: " + Datotekst(kal.Tid, true) + "\n";
    std::size_t fra = 0;
    // Each line of the kit text gets a "! Sett: " of its own, since a bare second line would be
    // read as numbers. "kort …\nlast …" gives two such lines, which the reader joins again with a
    // newline. An empty kit is written as "ideelt".
    for (std::string_view sett = kal.Settekst.empty() ? std::string_view("ideelt") : std::string_view(kal.Settekst);;) {
        const std::size_t slutt = sett.find('\n', fra);
        // On the last line slutt is npos, and substr then takes the rest; subtracting fra from it
        // would only be right for a real position.
        t += "! Sett: " + std::string(sett.substr(fra, slutt == std::string_view::npos ? slutt : slutt - fra)) + "\n";
        if (slutt == std::string_view::npos)
            break;
        fra = slutt + 1;
    }
    // These names with a colon after them are the prefixes the reader looks for, so they are file
    // syntax and are not passed through Tekst.
    const std::pair<const char*, const std::string*> filer[] = {
        {"Kortslutning", &kal.Kortfil}, {"Åpen", &kal.Aapenfil}, {"Last", &kal.Lastfil}};
    for (const auto& [navn, fil] : filer)
        if (!fil->empty())
            t += std::string("! ") + navn + ": " + TerminalTrygg(*fil) + "\n";
    // For the human reader only: the parser does not look at this count and takes the rows as they
    // come.
    t += "! Punkter: " + std::to_string(kal.FrekvMHz.size()) + "\n";
    // Ends the part where comment fields are read, so it must come after them and before the first
    // row. Frequencies are written in MHz, which the reader scales by 1.
    t += "# MHz KAL RI R " + KortestTall(kal.Referanse) + "\n";
    t += "! MHz e00_re e00_im e11_re e11_im e10e01_re e10e01_im\n";
    for (std::size_t i = 0; i < kal.FrekvMHz.size(); ++i) {
        // Ledd runs parallel to FrekvMHz and must have at least as many elements.
        const TFeilledd& l = kal.Ledd[i];
        t += KortestTall(kal.FrekvMHz[i]);
        // This order is the file's column order; the reader takes the same places as v[1] to v[6].
        for (const double v : {l.E00.Re, l.E00.Im, l.E11.Re, l.E11.Im, l.E10E01.Re, l.E10E01.Im}) {
            t += ' ';
            t += KortestTall(v);
        }
        t += '\n';
    }
    return t;
}

// Parses strictly and stops at the first bad line, with its number in feil where a line is to
// blame; no partly read calibration is returned. The file's name is not in the message, as
// LesKalibreringsfil puts it in front. Filnavn is likewise left for that caller to set.
std::optional<TKalibrering> TolkKalibreringsfil(std::string_view tekst, std::string& feil)
{
    feil.clear();
    if (!ErKalibreringsfil(tekst)) {
        feil = Fyll(Tekst("Kalibrering", "er ingen kalibrering fra Kurvelo (første linje er ikke «%1»)"),
                    {Kalibreringskjennetegn});
        return std::nullopt;
    }
    // ErKalibreringsfil trimmed only its own copy of the view, so the mark has to be removed here
    // as well. The signature line itself then passes through the loop as an ordinary comment.
    if (tekst.starts_with("\xEF\xBB\xBF"))
        tekst.remove_prefix(3);
    TKalibrering kal;
    std::string sett;
    double skala = 0.0; // MHz per unit, once the option line is read
    Linjer linjer(tekst);
    std::string_view linje;
    while (linjer.Neste(linje)) {
        const std::size_t nr = linjer.Nr();
        std::string_view kommentar;
        // A comment may also follow numbers on the same line: everything from the first "!" is cut
        // off, and only what stands before it is parsed.
        if (const std::size_t utrop = linje.find('!'); utrop != std::string_view::npos) {
            kommentar = UtenBlanke(linje.substr(utrop + 1));
            linje = linje.substr(0, utrop);
        }
        // What the comments say of the calibration, before its numbers.
        if (skala == 0.0) {
            // Gives what follows the label, trimmed, or nothing when the comment does not start
            // with exactly that label. Comments with other text, such as the column heading, are
            // thereby passed over.
            const auto felt = [&](std::string_view navn) -> std::optional<std::string_view> {
                if (!kommentar.starts_with(navn))
                    return std::nullopt;
                return UtenBlanke(kommentar.substr(navn.size()));
            };
            // A date that cannot be understood is no error; Tid then keeps its default.
            if (const auto d = felt("Dato:"))
                if (const auto t = BesteTidITekst(*d))
                    kal.Tid = t->Tid;
            // Repeated "Sett:" lines add up, joined by newlines, which undoes the split made when
            // the file was written. The other fields are replaced if they are repeated.
            if (const auto s = felt("Sett:"))
                sett += (sett.empty() ? "" : "\n") + std::string(*s);
            if (const auto f = felt("Kortslutning:"))
                kal.Kortfil = *f;
            if (const auto f = felt("Åpen:"))
                kal.Aapenfil = *f;
            if (const auto f = felt("Last:"))
                kal.Lastfil = *f;
        }
        linje = UtenBlanke(linje);
        // Blank lines and lines with only a comment end here, but they have been counted, so later
        // error messages keep the right number.
        if (linje.empty())
            continue;
        const std::vector<std::string_view> ord = Ord(linje);
        if (linje.front() == '#') {
            // "# MHz KAL RI R 50": once, before the numbers, and nothing else.
            std::vector<std::string_view> w(ord.begin(), ord.end());
            // Both "# MHz …" and "#MHz …" are accepted: a lone "#" is dropped as a word, otherwise
            // only the sign is taken off the first word. Either way five words should be left.
            if (w.front() == "#")
                w.erase(w.begin());
            else
                w.front().remove_prefix(1);
            double r = 0.0;
            double s = 0.0;
            if (w.size() == 5) {
                // The factor from the file's unit to MHz: a row at 3500 under "kHz" becomes 3500 ·
                // 1e-3 = 3.5 MHz. An unknown unit leaves 0, which the check below refuses; 0 can
                // thus stand for "no option line yet" in skala.
                s = LikUtenAsciiStore(w[0], "HZ")    ? 1e-6
                    : LikUtenAsciiStore(w[0], "KHZ") ? 1e-3
                    : LikUtenAsciiStore(w[0], "MHZ") ? 1.0
                    : LikUtenAsciiStore(w[0], "GHZ") ? 1e3
                                                     : 0.0;
            }
            // The word count is tested before w[1] to w[4] are touched, so a short line cannot
            // index past the end. Written as !(r > 0.0), the test also refuses NaN, and isfinite
            // refuses infinity. A second option line is refused because it would change the unit
            // in the middle of the rows.
            if (skala != 0.0 || w.size() != 5 || s == 0.0 || !LikUtenAsciiStore(w[1], "KAL") ||
                !LikUtenAsciiStore(w[2], "RI") || !LikUtenAsciiStore(w[3], "R") || !LesTall(w[4], r) || !(r > 0.0) ||
                !std::isfinite(r)) {
                feil = Linjefeil(nr, skala != 0.0 ? Tekst("Kalibrering", "en ny opsjonslinje etter tallene")
                                                  : Tekst("Kalibrering", "venter «# MHz KAL RI R 50» (enhet, KAL, RI og "
                                                                         "referansen)"));
                return std::nullopt;
            }
            skala = s;
            kal.Referanse = r;
            continue;
        }
        // Without the option line the unit and the reference are unknown, so numbers before it
        // cannot be given a meaning.
        if (skala == 0.0) {
            feil = Linjefeil(nr, Tekst("Kalibrering", "tall før opsjonslinjen «# MHz KAL RI R 50»"));
            return std::nullopt;
        }
        // Exactly seven words: a missing or an extra column would shift the real and imaginary
        // parts against each other.
        if (ord.size() != 7) {
            feil = Linjefeil(nr, Fyll(Tekst("Kalibrering", "venter 7 tall (frekvensen og tre ledd, hvert som re og im), "
                                                           "fant %1 ord"),
                                      {std::to_string(ord.size())}));
            return std::nullopt;
        }
        double v[7];
        for (std::size_t i = 0; i < 7; ++i)
            if (!LesTall(ord[i], v[i])) {
                // Only the first 40 bytes of the word are quoted, which keeps the message short if
                // the file holds one endless word.
                feil = Linjefeil(nr, Fyll(Tekst("Kalibrering", "«%1» er ikke et tall"),
                                          {TerminalTrygg(ord[i].substr(0, 40))}));
                return std::nullopt;
            }
        const double mhz = v[0] * skala;
        // The check comes after scaling, since a finite number in GHz can overflow when it is
        // multiplied by 1e3. Zero is allowed.
        if (!std::isfinite(mhz) || mhz < 0.0) {
            feil = Linjefeil(nr, Tekst("Kalibrering", "frekvensen må være 0 eller mer"));
            return std::nullopt;
        }
        // Frequencies must rise strictly; 10, 10 and 10, 9 are both refused. This also keeps
        // FrekvMHz free of duplicates, so neighbouring points never have a distance of zero
        // between them.
        if (!kal.FrekvMHz.empty() && !(mhz > kal.FrekvMHz.back())) {
            feil = Linjefeil(nr, Fyll(Tekst("Kalibrering", "%1 MHz er ikke over frekvensen før (%2 MHz)"),
                                      {MHz(mhz), MHz(kal.FrekvMHz.back())}));
            return std::nullopt;
        }
        // The pairs are taken in the order the writer puts them: e00, e11, then e10e01, each as
        // real and imaginary part.
        const TFeilledd ledd{{v[1], v[2]}, {v[3], v[4]}, {v[5], v[6]}};
        // A tracking of nothing would divide by nothing; a source match of 1 or more is no
        // analyser's, and leaves the correction without a place for a passive load.
        if (std::hypot(v[5], v[6]) < 1e-12) {
            feil = Linjefeil(nr, Tekst("Kalibrering", "refleksjonssporingen (e10e01) er null"));
            return std::nullopt;
        }
        // Both lists grow only once the whole row has been accepted, so they always have the same
        // length.
        kal.FrekvMHz.push_back(mhz);
        kal.Ledd.push_back(ledd);
    }
    // Two causes look alike here and get a message each: the option line was never found, or it
    // was found with no rows after it.
    if (kal.FrekvMHz.empty()) {
        feil = skala == 0.0 ? Tekst("Kalibrering", "mangler opsjonslinjen «# MHz KAL RI R 50» og tallene")
                            : Tekst("Kalibrering", "har ingen frekvenser");
        return std::nullopt;
    }
    // A file with no "Sett:" lines counts as made with ideal standards, the word
    // Kalibreringsbeskrivelse looks for.
    kal.Settekst = sett.empty() ? "ideelt" : sett;
    return kal;
}

// Returns null with a finished message in feil when the file is missing, unreadable, too big or
// not a valid calibration. On success feil is left as it was. The result is shared and const, so
// several measurements can use one calibration without changing it.
std::shared_ptr<const TKalibrering> LesKalibreringsfil(const std::string& sti, std::string& feil)
{
    std::string tekst;
    const std::string navn = TerminalTrygg(Filnavndel(sti));
    switch (LesHeleFilen(sti, StorsteKalibreringsfil, tekst)) {
    case THelFilLest::Lest: break;
    case THelFilLest::Mangler: feil = Fyll(Tekst("Kalibrering", "«%1» finnes ikke"), {navn}); return nullptr;
    case THelFilLest::Ulesbar: feil = Fyll(Tekst("Kalibrering", "«%1» kan ikke leses"), {navn}); return nullptr;
    case THelFilLest::ForStor:
        feil = Fyll(Tekst("Kalibrering", "«%1» er for stor til å være en kalibrering (over 64 MB)"), {navn});
        return nullptr;
    }
    std::string grunn;
    std::optional<TKalibrering> kal = TolkKalibreringsfil(tekst, grunn);
    if (!kal) {
        // The name goes in front of the parser's reason, which is worded to follow it: "«a.txt»
        // linje 12: …".
        feil = Fyll(Tekst("Kalibrering", "«%1» %2"), {navn, grunn});
        return nullptr;
    }
    // The full path is kept; the descriptions cut it down to the file name when they show it.
    kal->Filnavn = sti;
    return std::make_shared<const TKalibrering>(std::move(*kal));
}

// --- made from the standards' files ---

std::optional<TStandardfiler> TolkStandardfiler(std::string_view tekst)
{
    // Takes three paths in the fixed order short, open, load: "k.s1p,a.s1p,l.s1p". Two parts, four
    // parts or an empty one, as in "k.s1p,,l.s1p", give nullopt. A comma always separates, so a
    // path cannot contain one, and blanks around it stay in the path.
    std::vector<std::string> deler;
    for (std::size_t fra = 0;;) {
        const std::size_t komma = tekst.find(',', fra);
        deler.emplace_back(tekst.substr(fra, komma == std::string_view::npos ? komma : komma - fra));
        if (komma == std::string_view::npos)
            break;
        fra = komma + 1;
    }
    if (deler.size() != 3 || deler[0].empty() || deler[1].empty() || deler[2].empty())
        return std::nullopt;
    return TStandardfiler{deler[0], deler[1], deler[2]};
}

// Reads a file that defines how a standard of the kit really behaves, as opposed to a measurement
// of it. Reflection with phase is required; SWR alone gives nullopt and a reason in feil.
std::optional<TKjentStandard> LesKjentStandard(const std::string& sti, std::string& feil)
{
    TMaalefil fil;
    if (!fil.LesFil(sti, feil))
        return std::nullopt;
    if (!HarImpedans(fil)) {
        feil = Tekst("Kalibrering", "filen har bare SWR; en standard trenger refleksjonen med fase");
        return std::nullopt;
    }
    TKjentStandard k;
    k.Filnavn = sti;
    // Kept with the points because the reflections only have meaning against this reference.
    k.Referanse = fil.Maalt->Referanse();
    for (std::size_t i = 0; i < fil.Maalt->Antall(); ++i) {
        // Equal frequencies: the first counts, so the interpolation has distinct neighbours.
        if (!k.FrekvMHz.empty() && fil.Maalt->FrekvMHz(i) <= k.FrekvMHz.back())
            continue;
        // The two lists stay parallel and strictly rising: points at 10, 12, 12, 11, 13 MHz leave
        // 10, 12, 13.
        k.FrekvMHz.push_back(fil.Maalt->FrekvMHz(i));
        k.Gamma.push_back(fil.Maalt->Gamma(i));
    }
    return k;
}

// Goes from three measured files to a finished calibration: reads them, lets LagKalibrering work
// out the error terms, then adds where it came from. It stops at the first failure, returning null
// with a message that names the standard concerned.
std::shared_ptr<const TKalibrering> LagKalibreringFraFiler(const TStandardfiler& filer, const TKalibreringssett& sett,
                                                           std::int64_t tid, std::string& feil)
{
    TMaalefil standard[3];
    // The order short, open, load must match both the arguments to LagKalibrering and the values
    // of S, since the index is cast to S for the error message.
    const std::string* stier[3] = {&filer.Kort, &filer.Aapen, &filer.Last};
    for (int i = 0; i < 3; ++i) {
        std::string grunn;
        if (!standard[i].LesFil(*stier[i], grunn)) {
            feil = Fyll(Tekst("Kalibrering", "Kunne ikke lese %1: %2"),
                        {Standardnavn(static_cast<S>(i), filer), grunn});
            return nullptr;
        }
    }
    TKalibreringsfeil hvorfor;
    std::optional<TKalibrering> kal = LagKalibrering(*standard[0].Maalt, *standard[1].Maalt, *standard[2].Maalt, sett, hvorfor);
    if (!kal) {
        feil = Kalibreringsfeiltekst(hvorfor, filer);
        return nullptr;
    }
    // Written with the reference the calibration ended up with, because whether a load counts as
    // ideal depends on it.
    kal->Settekst = Settekst(sett, kal->Referanse);
    kal->Kortfil = filer.Kort;
    kal->Aapenfil = filer.Aapen;
    kal->Lastfil = filer.Last;
    kal->Tid = tid;
    return std::make_shared<const TKalibrering>(std::move(*kal));
}

// --- the kit as text ---

std::string Settekst(const TKalibreringssett& sett, double referanse)
{
    // The kit as stored in a file: a line for each standard that differs from the ideal, in
    // untranslated words and shortest-form numbers in SI units. An entirely ideal kit is the
    // single word "ideelt", so the text is not left empty for it.
    if (sett.Ideelt(referanse))
        return "ideelt";
    std::string t;
    const auto linje = [&t](const std::string& l) { t += (t.empty() ? "" : "\n") + l; };
    const auto standard = [&](const char* navn, const TStandardmodell& m, const char* polynom) {
        // A definition by file goes before the model's numbers; if both are set, only the file is
        // mentioned.
        if (m.Fil)
            linje(std::string(navn) + " fil=" + TerminalTrygg(m.Fil->Filnavn));
        else if (!m.Ideell())
            linje(std::string(navn) + " forsinkelse=" + KortestTall(m.ForsinkelseS) + " tap=" + KortestTall(m.TapOhmPerS) +
                  " z0=" + KortestTall(m.OffsetZ0) + " " + polynom + "=" + Polynomtekst(m.Polynom));
    };
    standard("kort", sett.Kort, "l");
    standard("aapen", sett.Aapen, "c");
    if (sett.Last.Fil)
        linje("last fil=" + TerminalTrygg(sett.Last.Fil->Filnavn));
    else if (sett.Last.Z && (sett.Last.Z->Re != referanse || sett.Last.Z->Im != 0.0))
        linje("last z=" + KortestTall(sett.Last.Z->Re) + "," + KortestTall(sett.Last.Z->Im));
    return t;
}

// The same choices as in Settekst, but for the reader: translated, with short file names and handy
// units, joined by "; ". It is not meant to be parsed.
std::string Settbeskrivelse(const TKalibreringssett& sett, double referanse)
{
    if (sett.Ideelt(referanse))
        return Tekst("Kalibrering", "ideelle standarder");
    std::string t;
    const auto del = [&t](const std::string& d) { t += (t.empty() ? "" : "; ") + d; };
    const auto standard = [&](const std::string& navn, const TStandardmodell& m, const char* bokstav,
                              const std::array<double, 4>& enheter, const char* forsteEnhet) {
        if (m.Fil) {
            del(Fyll(Tekst("Kalibrering", "%1 etter «%2»"), {navn, TerminalTrygg(Filnavndel(m.Fil->Filnavn))}));
            return;
        }
        if (m.Ideell())
            return;
        std::string d = navn + ":";
        // The delay is stored in seconds and the loss in ohms per second: 3e-11 s reads as 30 ps,
        // and 2.2e9 Ω/s as 2.2 GΩ/s. With a delay of zero, the loss and Z0 are not mentioned
        // either.
        if (m.ForsinkelseS > 0.0)
            d += " " + FormaterTallKort(m.ForsinkelseS * 1e12, "0.###") + " ps, " +
                 FormaterTallKort(m.TapOhmPerS * 1e-9, "0.###") + " GΩ/s, Z0 " + Ohm(m.OffsetZ0) + " Ω";
        // Coefficients of zero are skipped. The test of the last character puts a space after the
        // colon for the first item and a comma before later ones: "åpen: C0 49 fF" without a
        // delay, "…, C0 49 fF" after one. Each coefficient is divided by its own unit from
        // enheter, but only number 0 has the unit written out.
        for (int i = 0; i < 4; ++i)
            if (m.Polynom[static_cast<std::size_t>(i)] != 0.0)
                d += std::string(d.back() == ':' ? " " : ", ") + bokstav + std::to_string(i) + " " +
                     Tall(m.Polynom[static_cast<std::size_t>(i)] / enheter[static_cast<std::size_t>(i)], "0.#####") +
                     (i == 0 ? std::string(" ") + forsteEnhet : std::string());
        del(d);
    };
    standard(Tekst("Kalibrering", "kortslutning"), sett.Kort, "L", LEnheter, "pH");
    standard(Tekst("Kalibrering", "åpen"), sett.Aapen, "C", CEnheter, "fF");
    if (sett.Last.Fil)
        del(Fyll(Tekst("Kalibrering", "%1 etter «%2»"),
                 {Tekst("Kalibrering", "last"), TerminalTrygg(Filnavndel(sett.Last.Fil->Filnavn))}));
    else if (sett.Last.Z && (sett.Last.Z->Re != referanse || sett.Last.Z->Im != 0.0))
        del(Tekst("Kalibrering", "last") + ": " + Ohm(sett.Last.Z->Re) + " " + MedFortegn("j" + Ohm(std::abs(sett.Last.Z->Im)), sett.Last.Z->Im) + " Ω");
    return t;
}

// --- words ---

std::string Kalibreringsfeiltekst(const TKalibreringsfeil& f, const TStandardfiler& filer)
{
    using A = TKalibreringsfeil::TArt;
    // Verdi and Ventet mean different things from case to case: counts, ohms, MHz, or a distance
    // between two reflections. A change where the error is raised must therefore be matched in its
    // case here.
    const std::string hvem = Standardnavn(f.Standard, filer);
    const std::string Hvem = StorForbokstav(hvem);
    switch (f.Art) {
    case A::Ingen: return {};
    case A::UtenFase:
        return Fyll(Tekst("Kalibrering", "%1 har bare SWR, ingen fase: en standard må måles med refleksjonen (S11)."), {Hvem});
    case A::UliktAntall:
        return Fyll(Tekst("Kalibrering", "%1 har %2 punkter, kortslutningen %3: standardene må måles ved de samme "
                                         "frekvensene."),
                    {Hvem, FormaterTall(f.Verdi, "0"), FormaterTall(f.Ventet, "0")});
    case A::UlikeFrekvenser:
        return Fyll(Tekst("Kalibrering", "Punkt %1 av %2 ligger ved %3 MHz, kortslutningens ved %4 MHz: standardene "
                                         "må måles ved de samme frekvensene."),
                    {std::to_string(f.Indeks + 1), hvem, MHz(f.MHz), MHz(f.Ventet)});
    case A::UlikReferanse:
        return Fyll(Tekst("Kalibrering", "%1 har referanse %2 Ω, kortslutningen %3 Ω: standardene må ha samme "
                                         "referanse."),
                    {Hvem, Ohm(f.Verdi), Ohm(f.Ventet)});
    case A::ForLikeMaalt:
        return Fyll(Tekst("Kalibrering", "%1 og %2 er målt bare %3 fra hverandre ved %4 MHz: er samme standard koblet "
                                         "til to ganger, eller en ikke koblet til? Kalibreringen ville dele på nesten "
                                         "null der."),
                    {Hvem, Standardnavn(f.Annen, filer), Gammatekst(f.Verdi), MHz(f.MHz)});
    case A::ForLikeDefinert:
        return Fyll(Tekst("Kalibrering", "Etter settet ligger %1 og %2 bare %3 fra hverandre ved %4 MHz: da skiller "
                                         "standardene seg ikke fra hverandre der. Er forsinkelsen riktig?"),
                    {hvem, Standardnavn(f.Annen, filer), Gammatekst(f.Verdi), MHz(f.MHz)});
    case A::DefinisjonUtenfor:
        return Fyll(Tekst("Kalibrering", "Settets fil for %1 dekker %2–%3 MHz, men standardene er målt ved %4 MHz: "
                                         "en standard gjettes ikke utenfor filen sin."),
                    {hvem, MHz(f.Verdi), MHz(f.Ventet), MHz(f.MHz)});
    case A::IngenTallverdi:
        return Fyll(Tekst("Kalibrering", "Standardene gir ingen tallverdi for feilleddene ved %1 MHz."), {MHz(f.MHz)});
    case A::IkkeStigende:
        return Fyll(Tekst("Kalibrering", "Frekvensene stiger ikke ved %1 MHz (punkt %2): hver frekvens må stå én gang, "
                                         "i stigende rekkefølge."),
                    {MHz(f.MHz), std::to_string(f.Indeks + 1)});
    case A::IkkeEndelig:
        return Fyll(Tekst("Kalibrering", "%1 har ingen tallverdi for refleksjonen ved %2 MHz (punkt %3)."),
                    {Hvem, MHz(f.MHz), std::to_string(f.Indeks + 1)});
    case A::UgyldigSett:
        return Fyll(Tekst("Kalibrering", "Settets verdier for %1 kan ikke brukes: forsinkelse og tap må være 0 eller "
                                         "mer, offset-Z0 over 0, og alle tall endelige."),
                    {hvem});
    }
    return {};
}

std::string Kalibreringstekst(const TKalibrert& svar)
{
    // The refusals come first, from the most specific to the general, and each returns alone. When
    // Ok is false, the text is thus never empty, which SettKalibreringsvalg depends on to tell
    // failure from success.
    if (svar.UtenImpedans)
        return Tekst("Kalibrering", "Filen har bare SWR, ingen fase: den kan ikke kalibreres. Kalibreringen er ikke brukt.");
    if (svar.IngenOverlapp)
        return Fyll(Tekst("Kalibrering", "Kalibreringen gjelder %1–%2 MHz, målingen %3–%4 MHz: ingen punkter å "
                                         "kalibrere. Kalibreringen er ikke brukt."),
                    {MHz(svar.FraMHz), MHz(svar.TilMHz), MHz(svar.SveipFraMHz), MHz(svar.SveipTilMHz)});
    // Must stand before the general refusal below, which would otherwise report too large a
    // reflection as a missing number.
    if (!svar.Ok && svar.OverGrensen > 0)
        return Fyll(Tekst("Kalibrering", "Kalibreringen gir refleksjon over %1 i %2 av %3 punkter (mest %4 ved %5 MHz): "
                                         "den hører kanskje til et annet oppsett (en annen kabel, port eller "
                                         "analysator). Kalibreringen er ikke brukt."),
                    {FormaterTall(AvvisGamma, "0.00"), Antall(svar.OverGrensen), Antall(svar.Kalibrerte),
                     Gammatekst(svar.FeilGamma), MHz(svar.FeilMHz)});
    if (!svar.Ok)
        return Fyll(Tekst("Kalibrering", "Kalibreringen gir ingen tallverdi ved %1 MHz. Kalibreringen er ikke brukt."),
                    {MHz(svar.FeilMHz)});
    // From here the calibration was used, and what follows are remarks that can occur together,
    // joined by spaces. An empty result means there is nothing to remark on.
    std::string t;
    const auto legg = [&t](const std::string& s) { t += (t.empty() ? "" : " ") + s; };
    // Above 0 only when the calibration's reference differs and a conversion was made, as the
    // sentence says.
    if (svar.Kalibreringsreferanse > 0.0)
        legg(Fyll(Tekst("Kalibrering", "Kalibreringen har referanse %1 Ω; målingen er regnet om til den og tilbake."),
                  {Ohm(svar.Kalibreringsreferanse)}));
    if (svar.OverEn > 0)
        legg(Fyll(svar.OverEn == 1 ? Tekst("Kalibrering", "%1 punkt over 1 etter kalibreringen, mest %2 ved %3 MHz (SWR ∞ der).")
                                   : Tekst("Kalibrering", "%1 punkter over 1 etter kalibreringen, mest %2 ved %3 MHz (SWR ∞ der)."),
                  {Antall(svar.OverEn), Gammatekst(svar.MestGamma), MHz(svar.MestMHz)}));
    if (svar.Utenfor > 0)
        legg(Fyll(svar.Utenfor == 1 ? Tekst("Kalibrering", "%1 punkt ligger utenfor kalibreringen (%2–%3 MHz) og er ikke kalibrert.")
                                    : Tekst("Kalibrering", "%1 punkter ligger utenfor kalibreringen (%2–%3 MHz) og er ikke kalibrert."),
                  {Antall(svar.Utenfor), MHz(svar.FraMHz), MHz(svar.TilMHz)}));
    return t;
}

std::string Kalibreringsbeskrivelse(const TKalibrering& kal)
{
    const std::string navn = kal.Filnavn.empty() ? Tekst("Kalibrering", "ikke lagret")
                                                 : "«" + TerminalTrygg(Filnavndel(kal.Filnavn)) + "»";
    const std::string sett = kal.Settekst.empty() || kal.Settekst == "ideelt"
                                 ? Tekst("Kalibrering", "ideelle standarder")
                                 : Tekst("Kalibrering", "standarder etter et beskrevet sett");
    return Fyll(Tekst("Kalibrering", "%1, %2–%3 MHz, %4 punkter, laget %5, %6"),
                {navn, MHz(kal.ForsteMHz()), MHz(kal.SisteMHz()), Antall(kal.FrekvMHz.size()), Datotekst(kal.Tid, false),
                 sett});
}

std::string Kalibreringsmerknad(const TKalibrering& kal)
{
    // Part of the file's syntax, which KalibrertMed reads back: never translated.
    const std::string navn = kal.Filnavn.empty() ? std::string("uten navn") : TerminalTrygg(Filnavndel(kal.Filnavn));
    // Gives "«a.txt» (laget 2027-01-03 13:00)". The quotes mark where the name ends, since the
    // note has parentheses of its own.
    return "«" + navn + "» (laget " + Datotekst(kal.Tid, false) + ")";
}

std::optional<std::string> KalibrertMed(std::string_view forsteLinje)
{
    if (!forsteLinje.starts_with("!"))
        return std::nullopt;
    // From "! … (kalibrert av Kurvelo: «a.txt» (laget 2027-01-03 13:00))" the result is "a.txt".
    // The marks are tried in this order, so the first one wins if a line has both.
    for (const std::string_view merke : {std::string_view("(kalibrert av Kurvelo: "), std::string_view("(kalibrert med ")}) {
        const std::size_t her = forsteLinje.find(merke);
        if (her == std::string_view::npos)
            continue;
        std::string_view rest = forsteLinje.substr(her + merke.size());
        if (rest.starts_with("«")) {
            // In UTF-8 the quote takes more than one byte, so its length is taken from the
            // literal.
            rest.remove_prefix(std::string_view("«").size());
            if (const std::size_t slutt = rest.find("»"); slutt != std::string_view::npos)
                return std::string(rest.substr(0, slutt));
        }
        // A name without «»: up to the parenthesis that closes it.
        const std::size_t slutt = rest.rfind(')');
        return std::string(rest.substr(0, slutt == std::string_view::npos ? rest.size() : slutt));
    }
    return std::nullopt;
}

std::optional<std::string> KalibrertMedFil(const std::string& sti)
{
    // The first line is enough: a capture says it there.
    std::error_code feil;
    // With an error_code this does not throw; a missing path or a directory simply gives false. It
    // also keeps fopen away from pipes, where opening could wait for a writer.
    if (!std::filesystem::is_regular_file(sti, feil))
        return std::nullopt;
    std::FILE* f = std::fopen(sti.c_str(), "rb");
    if (!f)
        return std::nullopt;
    // At most 1024 bytes are read, whatever the file's size. A longer first line is searched only
    // as far as that, and an empty file gives an empty line and so nullopt.
    char buf[1024];
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    std::string_view linje(buf, n);
    linje = linje.substr(0, linje.find('\n'));
    if (linje.starts_with("\xEF\xBB\xBF"))
        linje.remove_prefix(3);
    return KalibrertMed(linje);
}

std::string Kalibreringsmerke(const TMaalefil& fil)
{
    // A calibration in use goes before the raw mark, since a calibrated measurement may still be
    // marked as raw. The two leading spaces let the mark be put straight after other text.
    if (fil.Valg.Kalibrering)
        return "  " + Tekst("Kalibrering", "kalibrert");
    return fil.Valg.Raa ? "  " + Tekst("Kalibrering", "rå: ikke kalibrert") : std::string();
}

std::string Kalibreringslinje(const TMaalefil& fil)
{
    if (fil.Valg.Kalibrering) {
        std::string t = Fyll(Tekst("Kalibrering", "Kalibrert med %1"), {Kalibreringsbeskrivelse(*fil.Valg.Kalibrering)});
        // Remarks from the correction, such as points outside its range, go on a line of their
        // own.
        if (const std::string merknad = Kalibreringstekst(fil.Kalibrert); !merknad.empty())
            t += "\n" + merknad;
        return t;
    }
    // A measurement that is neither calibrated nor marked as raw gets an empty text.
    if (!fil.Valg.Raa)
        return {};
    // Shows the reason SettKalibreringsvalg stored; with none stored, it says that no calibration
    // is chosen.
    return Fyll(Tekst("Kalibrering", "Merket som rå måling, men ikke kalibrert: %1"),
                {fil.Valg.Kalibreringsgrunn.empty() ? Tekst("Kalibrering", "ingen kalibrering er valgt.")
                                                    : fil.Valg.Kalibreringsgrunn});
}

// Applies the chosen calibration to a raw measurement and returns why it was not used. An empty
// answer means either that it is in use or that the measurement is not raw and needs none.
std::string SettKalibreringsvalg(TMaalefil& fil, const std::shared_ptr<const TKalibrering>& kal)
{
    std::string grunn;
    if (fil.Valg.Raa && kal) {
        const TKalibrert svar = fil.SettKalibrering(kal);
        if (!svar.Ok)
            grunn = Kalibreringstekst(svar);
    } else if (fil.Valg.Raa) {
        grunn = Tekst("Kalibrering", "ingen kalibrering er valgt.");
    }
    // Takes the calibration off in every case but one: a raw measurement, a calibration given and
    // no objection. This also clears one left from an earlier choice, or one that was just tried
    // and refused.
    if (!grunn.empty() || !fil.Valg.Raa || !kal)
        fil.SettKalibrering(nullptr);
    // Stored on success too, so that an old reason does not remain for Kalibreringslinje to show.
    fil.Valg.Kalibreringsgrunn = grunn;
    return grunn;
}
