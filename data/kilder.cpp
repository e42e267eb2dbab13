// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/kilder.h"

#include "data/skrivfil.h"
#include "data/ascii.h"
#include "data/tall.h"
#include "data/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Text files of other shapes are read whole and made into one-port lines, a few times their size
// in memory at once; a table or a multi-port file of 128 MB holds millions of points.
constexpr std::int64_t StorsteAnnenFil = std::int64_t{128} << 20;

std::string Liten(std::string_view s)
{
    std::string t(s);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

std::string_view Trimmet(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Linjer(std::string_view tekst)
{
    // A byte order mark, as spreadsheets on Windows write one before a table.
    if (tekst.starts_with("\xEF\xBB\xBF"))
        tekst.remove_prefix(3);
    std::vector<std::string_view> l;
    while (!tekst.empty()) {
        const std::size_t nl = tekst.find('\n');
        l.push_back(tekst.substr(0, nl));
        if (nl == std::string_view::npos)
            break;
        tekst.remove_prefix(nl + 1);
    }
    return l;
}

std::vector<std::string_view> Ord(std::string_view s) { return BlankskilteOrd(s); }

std::string Linje(std::size_t nr) { return "linje " + std::to_string(nr + 1); }

std::string Tall(double v)
{
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// What a read of another shape found, before it is told to the one-port reader.
void Merk(TMaalefil& fil, std::string filnavn, const std::string& kilde, bool utenImpedans)
{
    fil.Filnavn = std::move(filnavn);
    fil.Leseinfo.Kilde = kilde;
    if (utenImpedans) {
        // The bands again, knowing there is no reactance to find a resonance in; none of the
        // answers found without that knowing may be kept.
        fil.Leseinfo.UtenImpedans = true;
        fil.Analyse.Baandene = {};
        ByggBaandminne(fil);
    }
}

// The one-port text made from another shape is read as a one-port file is; a data line it
// refuses is named by the line of the file it came from (linjenr), and every other check the
// user needs is made before.
bool SomEnport(TMaalefil& fil, const std::vector<std::string>& linjer, const std::string& kilde, std::string& melding,
               const std::vector<std::size_t>* linjenr = nullptr)
{
    std::string filnavn = std::move(fil.Filnavn);
    if (!fil.LesLinjer(linjer, melding, linjenr))
        return false;
    Merk(fil, std::move(filnavn), kilde, false);
    return true;
}

// A Touchstone file in UTF-16 is refused as the one-port reader refuses it.
bool ErUtf16(std::string_view tekst, std::string& melding)
{
    if (Utf16Art(tekst.substr(0, std::min(tekst.find_first_of("\r\n"), std::size_t{256}))) == TUtf16::Nei)
        return false;
    melding = Utf16Melding;
    return true;
}

// The data of a Touchstone file of n ports: the option line and comments as they stand, and for
// each frequency its S11 with the frequency, in the words of the file. Version 1 puts a record's
// matrix on one line for up to two ports and a row per line above; version 2 lets records run
// over lines at will (fri).
struct TNportleser {
    // enkel: where the single-ended port 1 stands among the matrix's ports (0 but in a mixed-mode
    // file): S11 is the matrix's element (enkel, enkel).
    TNportleser(int porter, bool fri, std::size_t enkel = 0) : Porter(porter), Fri(fri), Enkel(enkel) {}
    int Porter;
    bool Fri;
    std::size_t Enkel;
    std::vector<std::string> Ut;
    std::vector<std::size_t> Nr; // the line of the file each of Ut's came from, from 1
    std::string Melding;
    std::vector<std::string_view> post; // the record being read
    std::size_t postLinje = 0;
    bool fantOpsjon = false;
    std::size_t poster = 0;
    double forrigeF = -1.0;
    bool stoy = false; // the noise data after a two-port's network data

    std::size_t TallIPost() const { return 1 + 2 * static_cast<std::size_t>(Porter) * static_cast<std::size_t>(Porter); }
    // Numbers on each line of a version 1 record: all on one for up to two ports, else a row per line.
    std::size_t TallPaaLinje(std::size_t i) const
    {
        if (Porter <= 2)
            return TallIPost();
        return (i == 0 ? 1 : 0) + 2 * static_cast<std::size_t>(Porter);
    }

    void Skriv(std::string linje, std::size_t nr)
    {
        Ut.push_back(std::move(linje));
        Nr.push_back(nr + 1);
    }

    bool Linje(std::string_view linje, std::size_t nr)
    {
        if (const std::size_t k = linje.find('!'); k != std::string_view::npos) {
            if (Trimmet(linje.substr(0, k)).empty()) {
                Skriv(std::string(linje), nr); // a comment line: a date in it counts
                return true;
            }
            linje = linje.substr(0, k);
        }
        linje = Trimmet(linje);
        if (linje.empty())
            return true;
        if (linje.front() == '#') {
            if (!fantOpsjon)
                Skriv(std::string(linje), nr);
            fantOpsjon = true;
            return true;
        }
        const std::vector<std::string_view> ord = Ord(linje);
        for (const std::string_view w : ord) {
            double v = 0.0;
            if (!LesTall(w, v)) {
                Melding = ::Linje(nr) + ": «" + std::string(w.substr(0, 40)) + "» er ikke et tall";
                return false;
            }
        }
        if (stoy)
            return Stoylinje(ord.size(), nr, "støyparametrene");
        if (!Fri) {
            const std::size_t linjeIPost = post.empty() ? 0 : 1 + (post.size() - TallPaaLinje(0)) / (2 * static_cast<std::size_t>(Porter));
            // A two-port's noise data: five numbers a line from a frequency not above the last.
            double f = 0.0;
            if (Porter == 2 && post.empty() && ord.size() == 5 && LesTall(ord[0], f) && f <= forrigeF) {
                stoy = true;
                return true;
            }
            if (ord.size() != TallPaaLinje(linjeIPost)) {
                Melding = ::Linje(nr) + ": ventet " + std::to_string(TallPaaLinje(linjeIPost)) + " tall for en fil med " +
                          std::to_string(Porter) + " porter, fant " + std::to_string(ord.size()) +
                          " (stemmer filendelsen med antall porter?)";
                return false;
            }
        }
        for (const std::string_view w : ord) {
            if (post.empty())
                postLinje = nr;
            post.push_back(w);
            if (post.size() == TallIPost()) {
                const std::size_t s11 = 1 + 2 * Enkel * (static_cast<std::size_t>(Porter) + 1);
                Skriv(std::string(post[0]) + " " + std::string(post[s11]) + " " + std::string(post[s11 + 1]), postLinje);
                LesTall(post[0], forrigeF);
                ++poster;
                post.clear();
            }
        }
        return true;
    }
    // A line of the noise data (after the network data, "hvor"), checked as words that are
    // numbers already: five of them. Network data after it would be lost, so it stops the read.
    bool Stoylinje(std::size_t tall, std::size_t nr, const char* hvor)
    {
        if (tall == 5)
            return true;
        if (tall == TallPaaLinje(0))
            Melding = ::Linje(nr) + ": S-parametre etter " + hvor + "; nettverksdataene må stå foran dem";
        else
            Melding = ::Linje(nr) + ": ventet 5 tall (støyparametre), fant " + std::to_string(tall);
        return false;
    }

    bool Avslutt()
    {
        if (!post.empty()) {
            Melding = ::Linje(postLinje) + ": posten slutter etter " + std::to_string(post.size()) + " av " +
                      std::to_string(TallIPost()) + " tall";
            return false;
        }
        if (!fantOpsjon) {
            Ut.insert(Ut.begin(), "# GHz S MA R 50"); // the format's default
            Nr.insert(Nr.begin(), 0);
        }
        return true;
    }
};

std::string Nportkilde(int porter) { return "S11 fra " + std::to_string(porter) + "-port-fil"; }

// A "[Version]" line before the data: a Touchstone 2.0 file whatever its name.
bool ErTouchstone2(std::string_view tekst)
{
    for (const std::string_view l : Linjer(tekst)) {
        const std::string_view t = Trimmet(l);
        if (t.empty() || t.front() == '!' || t.front() == '#')
            continue;
        return Liten(t.substr(0, 9)) == "[version]";
    }
    return false;
}

} // namespace

TKildeart Kildeart(std::string_view sti, int& porter)
{
    porter = 1;
    const std::size_t punktum = sti.rfind('.');
    const std::size_t skille = sti.rfind('/');
    if (punktum == std::string_view::npos || (skille != std::string_view::npos && punktum < skille))
        return TKildeart::S1P;
    const std::string endelse = Liten(sti.substr(punktum + 1));
    if (endelse == "ts")
        return TKildeart::Touchstone2;
    if (endelse == "csv" || endelse == "txt")
        return TKildeart::Tabell;
    if (endelse.size() == 3 && endelse[0] == 's' && endelse[2] == 'p' && endelse[1] >= '2' && endelse[1] <= '4') {
        porter = endelse[1] - '0';
        return TKildeart::NPort;
    }
    return TKildeart::S1P;
}

bool TolkNPort(TMaalefil& fil, std::string_view tekst, int porter, std::string& melding)
{
    if (ErUtf16(tekst, melding))
        return false;
    TNportleser l(porter, false);
    const std::vector<std::string_view> linjer = Linjer(tekst);
    for (std::size_t i = 0; i < linjer.size(); ++i)
        if (!l.Linje(linjer[i], i)) {
            melding = l.Melding;
            return false;
        }
    if (!l.Avslutt()) {
        melding = l.Melding;
        return false;
    }
    return SomEnport(fil, l.Ut, Nportkilde(porter), melding, &l.Nr);
}

bool TolkTouchstone2(TMaalefil& fil, std::string_view tekst, std::string& melding)
{
    if (ErUtf16(tekst, melding))
        return false;
    const std::vector<std::string_view> linjer = Linjer(tekst);
    int porter = 0;
    std::optional<std::size_t> frekvenser;
    std::optional<std::string> referanse;
    bool versjon = false, data = false, stoy = false, slutt = false, info = false;
    std::vector<std::pair<std::string_view, std::size_t>> nettverk; // the network data's lines
    std::vector<std::pair<std::string_view, std::size_t>> stoydata; // the noise data's
    std::vector<std::string> foer;                                  // comments and the option line
    std::optional<std::pair<std::vector<std::string_view>, std::size_t>> moduser; // [Mixed-Mode Order], its line
    for (std::size_t i = 0; i < linjer.size(); ++i) {
        std::string_view linje = linjer[i];
        const std::size_t k = linje.find('!');
        const std::string_view uten = Trimmet(k == std::string_view::npos ? linje : linje.substr(0, k));
        if (slutt) {
            // Nothing may follow [End]: data there would be lost.
            if (!uten.empty()) {
                melding = Linje(i) + ": noe etter [End]";
                return false;
            }
            continue;
        }
        if (uten.empty() || uten.front() != '[') {
            if (info)
                continue;
            if (stoy)
                stoydata.emplace_back(linje, i);
            else if (data)
                nettverk.emplace_back(linje, i);
            else if (!uten.empty() && uten.front() != '#') {
                melding = Linje(i) + ": data før [Network Data]";
                return false;
            } else
                foer.emplace_back(linje);
            continue;
        }
        const std::size_t lukk = uten.find(']');
        if (lukk == std::string_view::npos) {
            melding = Linje(i) + ": nøkkelordet mangler «]»";
            return false;
        }
        const std::string nokkel = Liten(uten.substr(1, lukk - 1));
        const std::vector<std::string_view> verdi = Ord(uten.substr(lukk + 1));
        const auto heltall = [&](std::size_t& v) {
            const std::string_view w = verdi.empty() ? std::string_view() : verdi[0];
            const auto [p, e] = std::from_chars(w.data(), w.data() + w.size(), v);
            return !verdi.empty() && e == std::errc() && p == w.data() + w.size();
        };
        if (nokkel == "version") {
            versjon = true;
            if (verdi.empty() || (verdi[0] != "2.0" && verdi[0] != "2.1")) {
                melding = Linje(i) + ": bare Touchstone versjon 2.0 og 2.1 kan leses";
                return false;
            }
        } else if (nokkel == "number of ports") {
            std::size_t n = 0;
            if (!heltall(n) || n < 1 || n > 4) {
                melding = Linje(i) + ": [Number of Ports] må være fra 1 til 4";
                return false;
            }
            porter = static_cast<int>(n);
        } else if (nokkel == "number of frequencies") {
            std::size_t n = 0;
            if (!heltall(n) || n == 0) {
                melding = Linje(i) + ": [Number of Frequencies] må være et helt tall over null";
                return false;
            }
            frekvenser = n;
        } else if (nokkel == "reference") {
            double r = 0.0;
            // The references may stand on the lines after the keyword.
            std::vector<std::string_view> neste = verdi;
            for (std::size_t j = i + 1; neste.empty() && j < linjer.size(); ++j) {
                const std::string_view t = Trimmet(linjer[j].substr(0, linjer[j].find('!')));
                if (t.empty())
                    continue;
                if (t.front() != '[' && t.front() != '#') {
                    neste = Ord(t);
                    i = j;
                }
                break;
            }
            if (neste.empty() || !LesTall(neste[0], r) || !(r > 0.0)) {
                melding = Linje(i) + ": [Reference] må være en motstand over null (ohm)";
                return false;
            }
            referanse = std::string(neste[0]);
        } else if (nokkel == "matrix format") {
            if (verdi.empty() || (Liten(verdi[0]) != "full" && porter > 1)) {
                melding = Linje(i) + ": bare [Matrix Format] Full kan leses";
                return false;
            }
        } else if (nokkel == "mixed-mode order") {
            moduser.emplace(verdi, i);
        } else if (nokkel == "network data") {
            data = true;
        } else if (nokkel == "noise data") {
            stoy = true;
        } else if (nokkel == "end") {
            slutt = true;
        } else if (nokkel == "begin information") {
            info = true;
        } else if (nokkel == "end information") {
            info = false;
        }
    }
    if (!versjon || porter == 0 || !data) {
        melding = "ikke en Touchstone 2.0-fil: " +
                  std::string(!versjon ? "[Version] 2.0" : porter == 0 ? "[Number of Ports]" : "[Network Data]") + " mangler";
        return false;
    }
    // Mixed modes: the matrix's ports are the entries of the order, differential (D2,3), common
    // (C2,3) or single-ended (S1). S11 is the single-ended port 1's, where the order has it.
    std::size_t enkel = 0;
    if (moduser) {
        const auto& [orden, nr] = *moduser;
        for (std::size_t j = 0; j < orden.size(); ++j) {
            const std::string w = Liten(orden[j]);
            const bool par = w.size() >= 4 && (w[0] == 'd' || w[0] == 'c') && w.find(',') != std::string::npos;
            if (!par && !(w.size() >= 2 && w[0] == 's')) {
                melding = Linje(nr) + ": «" + std::string(orden[j].substr(0, 20)) +
                          "» er ingen port i [Mixed-Mode Order] (som D1,2, C1,2 eller S1)";
                return false;
            }
            if (w == "s1")
                enkel = j + 1;
        }
        if (orden.size() != static_cast<std::size_t>(porter)) {
            melding = Linje(nr) + ": [Mixed-Mode Order] har " + std::to_string(orden.size()) + " porter, filen " +
                      std::to_string(porter);
            return false;
        }
        if (enkel == 0) {
            melding = Linje(nr) + ": filen har blandede moduser ([Mixed-Mode Order]) uten port 1 alene (S1); "
                                  "S11 kan ikke leses av den";
            return false;
        }
        --enkel;
    }
    TNportleser l(porter, true, enkel);
    for (const std::string& f : foer) {
        std::string linje = f;
        // [Reference] replaces the option line's R: the option line is written again with it.
        if (referanse && Trimmet(linje).starts_with("#")) {
            std::string ny;
            const std::vector<std::string_view> ord = Ord(Trimmet(linje));
            for (std::size_t j = 0; j < ord.size(); ++j) {
                if (Liten(ord[j]) == "r" && j + 1 < ord.size()) {
                    ++j;
                    continue;
                }
                ny += std::string(ord[j]) + " ";
            }
            linje = ny + "R " + *referanse;
        }
        l.Linje(linje, 0);
    }
    for (const auto& [linje, nr] : nettverk)
        if (!l.Linje(linje, nr)) {
            melding = l.Melding;
            return false;
        }
    if (!l.Avslutt()) {
        melding = l.Melding;
        return false;
    }
    for (const auto& [linje, nr] : stoydata) {
        const std::string_view t = Trimmet(linje.substr(0, linje.find('!')));
        const std::vector<std::string_view> ord = Ord(t);
        for (const std::string_view w : ord)
            if (double v = 0.0; !LesTall(w, v)) {
                melding = Linje(nr) + ": «" + std::string(w.substr(0, 40)) + "» er ikke et tall";
                return false;
            }
        if (!ord.empty() && !l.Stoylinje(ord.size(), nr, "[Noise Data]")) {
            melding = l.Melding;
            return false;
        }
    }
    if (frekvenser && *frekvenser != l.poster) {
        melding = "[Number of Frequencies] sier " + std::to_string(*frekvenser) + ", men dataene har " +
                  std::to_string(l.poster);
        return false;
    }
    return SomEnport(fil, l.Ut, porter == 1 ? "Touchstone 2.0" : Nportkilde(porter) + " (Touchstone 2.0)", melding,
                     &l.Nr);
}

namespace {

enum class TKolonne { Ingen, Frekvens, R, X, Z, Fase, SWR };

// A header word by its meaning: "Freq (MHz)", "R", "Rs", "X", "|Z|", "Phase", "SWR", in English
// or Norwegian; the unit in brackets is taken apart.
TKolonne Kolonne(std::string_view felt, double& enhet, bool& harEnhet, bool& grader)
{
    std::string navn, hake;
    bool iHake = false;
    for (const char c : Liten(Trimmet(felt))) {
        if (c == '(' || c == '[') {
            iHake = true;
            continue;
        }
        if (c == ')' || c == ']') {
            iHake = false;
            continue;
        }
        if (c == ' ' || c == '_' || c == '"' || c == '\'')
            continue;
        (iHake ? hake : navn) += c;
    }
    // A unit written on the name itself: "freqmhz", "frequency_hz".
    for (const auto& [ord, faktor] : {std::pair{"ghz", 1000.0}, {"mhz", 1.0}, {"khz", 0.001}, {"hz", 1e-6}}) {
        if (hake == ord || (navn.size() > std::string_view(ord).size() && navn.ends_with(ord) && hake.empty())) {
            enhet = faktor;
            harEnhet = true;
            if (hake != ord)
                navn.resize(navn.size() - std::string_view(ord).size());
            break;
        }
    }
    grader = hake != "rad" && hake != "radians" && hake != "radianer";
    for (const char* f : {"freq", "frequency", "frekvens", "f", "frq"})
        if (navn == f)
            return TKolonne::Frekvens;
    for (const char* r : {"r", "rs", "resistance", "resistans", "re(z)", "rez", "real", "zreal"})
        if (navn == r)
            return TKolonne::R;
    for (const char* x : {"x", "xs", "reactance", "reaktans", "im(z)", "imz", "imag", "zimag"})
        if (navn == x)
            return TKolonne::X;
    for (const char* z : {"|z|", "z", "zmag", "|z|mag", "impedance", "impedans"})
        if (navn == z)
            return TKolonne::Z;
    for (const char* v : {"phase", "fase", "angle", "vinkel", "arg(z)", "argz", "θ", "phi"})
        if (navn == v)
            return TKolonne::Fase;
    for (const char* s : {"swr", "vswr"})
        if (navn == s)
            return TKolonne::SWR;
    return TKolonne::Ingen;
}

std::vector<std::string_view> Felter(std::string_view linje, char skille)
{
    if (skille == ' ')
        return Ord(linje);
    std::vector<std::string_view> f;
    for (;;) {
        const std::size_t k = linje.find(skille);
        f.push_back(Trimmet(linje.substr(0, k)));
        if (k == std::string_view::npos)
            return f;
        linje.remove_prefix(k + 1);
    }
}

// A number with "." or, where the separator is not a comma, "," as its decimal sign.
bool Desimaltall(std::string_view w, bool komma, double& v)
{
    if (w.size() >= 2 && w.front() == '"' && w.back() == '"')
        w = w.substr(1, w.size() - 2);
    if (!komma || w.find(',') == std::string_view::npos)
        return LesTall(w, v);
    std::string t(w);
    std::replace(t.begin(), t.end(), ',', '.');
    return LesTall(t, v);
}

bool ErKommentar(std::string_view l)
{
    return l.empty() || l.front() == '#' || l.front() == '!' || l.starts_with("//");
}


// A line that could be a row of a table: split by some separator into two or more fields, every
// one a number with either decimal sign.
bool KanVaereRad(std::string_view l)
{
    for (const char skille : {';', '\t', ',', ' '}) {
        const std::vector<std::string_view> f = Felter(l, skille);
        double v = 0.0;
        if (f.size() >= 2 && std::all_of(f.begin(), f.end(), [&](std::string_view w) {
                return Desimaltall(w, skille != ',', v);
            }))
            return true;
    }
    return false;
}

// A table's header: its separator and the columns it names.
struct TOverskrift {
    char Skille = ' ';
    std::vector<std::string_view> Navn;
    int F = -1, R = -1, X = -1, Z = -1, Fase = -1, SWR = -1;
    double Enhet = 1.0;
    bool HarEnhet = false, Grader = true;

    bool RX() const { return R >= 0 && X >= 0; }
    bool ZFase() const { return Z >= 0 && Fase >= 0; }
    // A frequency and something to make points of.
    bool Hel() const { return F >= 0 && (RX() || ZFase() || SWR >= 0); }
};

TOverskrift LesOverskrift(std::string_view overskrift)
{
    TOverskrift o;
    const auto antall = [&](char c) { return std::count(overskrift.begin(), overskrift.end(), c); };
    o.Skille = antall(';') > 0 ? ';' : antall('\t') > 0 ? '\t' : antall(',') > 0 ? ',' : ' ';
    o.Navn = Felter(overskrift, o.Skille);
    for (std::size_t i = 0; i < o.Navn.size(); ++i) {
        double e = 1.0;
        bool he = false, g = true;
        int* mal = nullptr;
        switch (Kolonne(o.Navn[i], e, he, g)) {
        case TKolonne::Frekvens:
            mal = &o.F;
            o.Enhet = e;
            o.HarEnhet = he;
            break;
        case TKolonne::R: mal = &o.R; break;
        case TKolonne::X: mal = &o.X; break;
        case TKolonne::Z: mal = &o.Z; break;
        case TKolonne::Fase:
            mal = &o.Fase;
            o.Grader = g;
            break;
        case TKolonne::SWR: mal = &o.SWR; break;
        case TKolonne::Ingen: break;
        }
        if (mal && *mal < 0)
            *mal = static_cast<int>(i);
    }
    return o;
}

// A table saved as UTF-16 ("Unicode text" from a spreadsheet on Windows), made into UTF-8:
// false with a message when its bytes are no UTF-16.
bool FraUtf16(std::string_view b, TUtf16 art, std::string& ut, std::string& melding)
{
    const auto enhet = [&](std::size_t i) {
        const auto x = static_cast<unsigned char>(b[i]), y = static_cast<unsigned char>(b[i + 1]);
        return art == TUtf16::LE ? char32_t(x | (y << 8)) : char32_t((x << 8) | y);
    };
    ut.clear();
    ut.reserve(b.size() / 2 + b.size() / 8);
    std::size_t i = (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) ? 2 : 0;
    for (; i + 1 < b.size(); i += 2) {
        char32_t c = enhet(i);
        if (c >= 0xDC00 && c <= 0xDFFF)
            break;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 >= b.size() || enhet(i + 2) < 0xDC00 || enhet(i + 2) > 0xDFFF)
                break;
            c = 0x10000 + ((c - 0xD800) << 10) + (enhet(i + 2) - 0xDC00);
            i += 2;
        }
        if (c < 0x80) {
            ut += static_cast<char>(c);
        } else if (c < 0x800) {
            ut += static_cast<char>(0xC0 | (c >> 6));
            ut += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            ut += static_cast<char>(0xE0 | (c >> 12));
            ut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ut += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            ut += static_cast<char>(0xF0 | (c >> 18));
            ut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            ut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ut += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    if (i < b.size()) {
        melding = "Filen er lagret som UTF-16, men byte " + std::to_string(i + 1) + " og videre er ikke gyldig UTF-16";
        return false;
    }
    return true;
}

} // namespace

bool TolkTabell(TMaalefil& fil, std::string_view tekst, std::string& melding)
{
    std::string utf8;
    if (const TUtf16 art = Utf16Art(tekst.substr(0, std::min(tekst.find('\n'), std::size_t{256})));
        art != TUtf16::Nei) {
        if (!FraUtf16(tekst, art, utf8, melding))
            return false;
        tekst = utf8;
    }
    const std::vector<std::string_view> linjer = Linjer(tekst);
    std::size_t forste = 0;
    while (forste < linjer.size() && ErKommentar(Trimmet(linjer[forste])))
        ++forste;
    if (forste == linjer.size()) {
        melding = "filen har ingen tabell (ingen overskrift med kolonnenavn)";
        return false;
    }
    // A spreadsheet may write a title above the header: lines that name no table's columns and
    // cannot be a row of numbers are passed over until the header. Without one before the first
    // row, the first line is the header, and the message says what it lacks.
    std::size_t hode = forste;
    std::vector<std::int64_t> titler;
    for (std::size_t i = forste; i < linjer.size(); ++i) {
        const std::string_view l = Trimmet(linjer[i]);
        if (ErKommentar(l))
            continue;
        if (LesOverskrift(l).Hel()) {
            hode = i;
            break;
        }
        if (KanVaereRad(l)) {
            titler.clear();
            break;
        }
        titler.push_back(static_cast<std::int64_t>(i + 1));
    }
    if (hode == forste)
        titler.clear();
    const std::string_view overskrift = Trimmet(linjer[hode]);
    const TOverskrift o = LesOverskrift(overskrift);
    const std::string hvor = Linje(hode) + " («" + std::string(overskrift.substr(0, 80)) + "»)";
    if (o.F < 0) {
        melding = hvor + ": fant ingen frekvenskolonne (Freq, Frequency, Frekvens)";
        return false;
    }
    const bool rx = o.RX(), zfase = o.ZFase();
    if (!o.Hel()) {
        melding = hvor + ": fant ikke R og X, |Z| og fase, eller SWR";
        return false;
    }
    const char skille = o.Skille;
    const bool komma = skille != ',';
    struct TRad {
        double F, A, B;
        std::size_t Linje;
    };
    std::vector<TRad> rader;
    double storstF = 0.0;
    for (std::size_t i = hode + 1; i < linjer.size(); ++i) {
        const std::string_view l = Trimmet(linjer[i]);
        if (ErKommentar(l))
            continue;
        std::vector<std::string_view> f = Felter(l, skille);
        // A separator at the row's end is no field; any other count than the header's is a row
        // cut short or split by a decimal comma.
        while (f.size() > o.Navn.size() && f.back().empty())
            f.pop_back();
        if (f.size() != o.Navn.size()) {
            const char* tegn = skille == ';' ? "semikolon" : skille == '\t' ? "tabulator" : skille == ',' ? "komma" : "mellomrom";
            melding = Linje(i) + ": " + std::to_string(f.size()) + " felt der overskriften har " +
                      std::to_string(o.Navn.size()) + " (skilt med " + tegn + ")";
            return false;
        }
        double verdi[3] = {};
        const int k[3] = {o.F, rx ? o.R : zfase ? o.Z : o.SWR, rx ? o.X : zfase ? o.Fase : -1};
        for (int j = 0; j < 3; ++j) {
            if (k[j] < 0)
                continue;
            if (!Desimaltall(f[static_cast<std::size_t>(k[j])], komma, verdi[j])) {
                melding = Linje(i) + ": «" + std::string(f[static_cast<std::size_t>(k[j])].substr(0, 40)) +
                          "» i kolonnen «" + std::string(Trimmet(o.Navn[static_cast<std::size_t>(k[j])])) + "» er ikke et tall";
                return false;
            }
        }
        storstF = std::max(storstF, verdi[0]);
        rader.push_back({verdi[0], verdi[1], verdi[2], i});
    }
    if (rader.empty()) {
        melding = hvor + ": tabellen har bare overskriften, ingen rader";
        return false;
    }
    // Without a unit: Hz when the numbers are that large, else MHz.
    const double enhet = o.HarEnhet ? o.Enhet : storstF > 1e5 ? 1e-6 : 1.0;
    std::vector<std::string> foer;
    for (std::size_t i = 0; i < hode; ++i)
        if (Trimmet(linjer[i]).starts_with("!"))
            foer.emplace_back(linjer[i]);
    foer.emplace_back("# MHz S RI R 50");
    // The points as measured: R and X as the table gives them (a negative R too: its SWR is ∞, as
    // a Touchstone file's |Γ| above 1 gives), not through a reflection that would round them.
    std::vector<TSveippunkt> punkter;
    punkter.reserve(rader.size());
    for (const TRad& r : rader) {
        TSveippunkt p;
        p.FrekvMHz = r.F * enhet;
        if (!std::isfinite(p.FrekvMHz)) {
            melding = Linje(r.Linje) + ": frekvensen er for stor til å regnes om til MHz";
            return false;
        }
        if (rx || zfase) {
            const double vinkel = zfase && !rx ? (o.Grader ? r.B * std::acos(-1.0) / 180.0 : r.B) : 0.0;
            p.A = rx ? r.A : r.A * std::cos(vinkel);
            p.B = rx ? r.B : r.A * std::sin(vinkel);
            if (!std::isfinite(p.A) || !std::isfinite(p.B)) {
                melding = Linje(r.Linje) + ": impedansen er ikke et endelig tall";
                return false;
            }
            p.SWR = SWRFraGamma(Absverdi(Refleksjon(p.A, p.B, 50.0)));
        } else {
            // SWR alone: no phase, and no impedance; a resistance of that SWR stands in for the
            // views that need one (see TSveip::TForm::BareSWR).
            if (!(r.A >= 1.0)) {
                melding = "SWR " + Tall(r.A) + " ved " + Tall(p.FrekvMHz) + " MHz er under 1";
                return false;
            }
            const bool total = SWRFraGamma((r.A - 1.0) / (r.A + 1.0)) == TotalRefleksjon;
            p.SWR = total ? TotalRefleksjon : r.A;
        }
        punkter.push_back(p);
    }
    std::string filnavn = std::move(fil.Filnavn);
    if (!fil.LesPunkter(foer, rx || zfase ? TSveip::TForm::Impedans : TSveip::TForm::BareSWR, std::move(punkter),
                        melding))
        return false;
    Merk(fil, std::move(filnavn), rx ? "R/X-tabell" : zfase ? "|Z|/fase-tabell" : "SWR-tabell", !rx && !zfase);
    fil.Leseinfo.Tittellinjer = std::move(titler);
    return true;
}

bool LesAnnenKilde(TMaalefil& fil, const std::string& sti, TKildeart art, int porter, std::string& melding,
                   TLesestyring* styring)
{
    fil.Filnavn = sti;
    if (styring && styring->Avbryt)
        return false;
    fil.Stempel = Filstempel(sti);
    std::string tekst;
    switch (LesHeleFilen(sti, StorsteAnnenFil, tekst)) {
    case THelFilLest::Lest: break;
    case THelFilLest::Mangler: melding = "Filen finnes ikke"; return false;
    case THelFilLest::ForStor: melding = "Filen er for stor til å leses (høyst 128 MB for denne filtypen)"; return false;
    case THelFilLest::Ulesbar: melding = "Filen kan ikke leses"; return false;
    }
    if (styring)
        styring->Lest = static_cast<std::int64_t>(tekst.size()) * 2;
    // A table named .txt may be a one-port Touchstone file all the same, in UTF-16 too.
    if (art == TKildeart::Tabell) {
        if (const TUtf16 u = Utf16Art(std::string_view(tekst).substr(0, std::min(tekst.find('\n'), std::size_t{256})));
            u != TUtf16::Nei) {
            std::string utf8;
            if (!FraUtf16(tekst, u, utf8, melding))
                return false;
            tekst = std::move(utf8);
        }
        const std::vector<std::string_view> linjer = Linjer(tekst);
        for (const std::string_view l : linjer) {
            const std::string_view t = Trimmet(l);
            if (t.empty() || t.front() == '!')
                continue;
            if (t.front() == '#')
                return SomEnport(fil, std::vector<std::string>(linjer.begin(), linjer.end()), "", melding);
            break;
        }
    }
    // Touchstone 2.0 may keep the names of version 1.
    if (art == TKildeart::NPort && ErTouchstone2(tekst)) {
        if (!TolkTouchstone2(fil, tekst, melding))
            return false;
        if (fil.Leseinfo.Kilde != Nportkilde(porter) + " (Touchstone 2.0)") {
            melding = "[Number of Ports] stemmer ikke med filendelsen .s" + std::to_string(porter) + "p";
            return false;
        }
        return true;
    }
    switch (art) {
    case TKildeart::NPort: return TolkNPort(fil, tekst, porter, melding);
    case TKildeart::Touchstone2: return TolkTouchstone2(fil, tekst, melding);
    case TKildeart::Tabell: return TolkTabell(fil, tekst, melding);
    case TKildeart::S1P: break;
    }
    melding = "ukjent filtype";
    return false;
}
