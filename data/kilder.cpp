// SPDX-License-Identifier: GPL-3.0-or-later
// The other shapes, each read straight into the sweep as the one-port file is read: in blocks,
// line by line in place (linjeleser.h), their S11 made a point by the one-port grammar from the
// very numbers a .s1p would hold (enportleser.h), a table's columns taken as measured. A .sNp or
// a .ts file is walked once, its points kept as they come; a table twice, once to find its header
// and count its rows, once for them. A big file's walk is shared by two threads, each reading half.
// Lines are counted at LF alone, as these shapes have always been, and a line is named by where it
// begins: its number is counted only for the message that names it. No file is too big but for
// memory.
#include "data/kilder.h"
#include "data/oversettelse.h"

#include "data/ascii.h"
#include "data/enportleser.h"
#include "data/linjeleser.h"
#include "data/oversettelse.h"
#include "data/tall.h"
#include "data/utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr TLinjeslutt LF = TLinjeslutt::BareLf;

std::string Liten(std::string_view s)
{
    std::string t(s);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

bool ErBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmet(std::string_view s)
{
    while (!s.empty() && ErBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && ErBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Ord(std::string_view s) { return BlankskilteOrd(s); }

// The same into a list kept from line to line.
void OrdI(std::string_view s, std::vector<std::string_view>& ord)
{
    ord.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && ErBlank(s[i]))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && !ErBlank(s[i]))
            ++i;
        if (i > start)
            ord.push_back(s.substr(start, i - start));
    }
}

std::string Tall(double v)
{
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A refusal, and the line it names by where that line begins.
struct TFeil {
    std::optional<std::uint64_t> Sted;
    std::string Tekst; // what follows "linje N" when Sted, else the whole message

    explicit operator bool() const { return !Tekst.empty(); }
    friend bool operator==(const TFeil&, const TFeil&) = default;
    void Sett(std::optional<std::uint64_t> sted, std::string tekst)
    {
        Sted = sted;
        Tekst = std::move(tekst);
    }
};

constexpr const char* ForLang = TEKST_NOOP("Leser", ": linjen er for lang (over 1 MB)");

// Small files are read in one go: a thread costs more than it saves there.
constexpr std::uint64_t MinsteDelteFil = std::uint64_t{8} << 20;

// One read of another shape: its source, the buffer its walks read into, and the lines its
// messages and notes name, numbered at the end. A big file is read in two halves at once, split
// at the first line that begins after its middle (Deling).
class TLesing {
public:
    TLesing(TKilde& kilde, std::string filnavn) : Kilde(kilde), Filnavn(std::move(filnavn)), Buf(Blokk(kilde)) {}
    // A file, which a second opening may read half of.
    TLesing(TFil& fil, std::string filnavn, TLesestyring* styring)
        : Kilde(fil), Filnavn(std::move(filnavn)), Fil(&fil), Styring(styring), Storrelse(fil.Storrelse()),
          Buf(Blokk(fil))
    {
        if (Storrelse < MinsteDelteFil || std::thread::hardware_concurrency() < 2)
            return;
        char b[1 << 16];
        const std::uint64_t midt = Storrelse / 2;
        const long n = fil.LesVed(b, sizeof b, midt);
        const char* lf = n > 0 ? static_cast<const char*>(std::memchr(b, '\n', static_cast<std::size_t>(n))) : nullptr;
        if (lf && midt + static_cast<std::uint64_t>(lf - b) + 1 < Storrelse)
            Deling = midt + static_cast<std::uint64_t>(lf - b) + 1;
    }

    TKilde& Kilde;
    std::string Filnavn; // for a failed walk's message
    TFil* const Fil = nullptr;
    TLesestyring* const Styring = nullptr;
    const std::uint64_t Storrelse = 0;
    std::uint64_t Deling = 0; // 0: in one go
    TBlokkbuffer Buf;
    std::string Melding; // a failed walk's

    // Walks every line from the start: linje(l, sted) with where the line begins (false stops
    // the walk), lang(start, sted) for a line too long to keep, with its start.
    template <class Linje, class Lang>
    bool Gaa(Linje&& linje, Lang&& lang)
    {
        if (!Kilde.Hel()) {
            Melding = Systemfeil(TEKST_NOOP("Leser", "Kan ikke lese"), Filnavn, errno);
            return false;
        }
        return Gaa(true, linje, lang);
    }
    // The same for the lines of the file from byte fra (the start, or a line's start) up to til.
    template <class Linje, class Lang>
    bool GaaDel(std::uint64_t fra, std::uint64_t til, Linje&& linje, Lang&& lang)
    {
        if (!Kilde.Fra(fra, til)) {
            Melding = Systemfeil(TEKST_NOOP("Leser", "Kan ikke lese"), Filnavn, errno);
            return false;
        }
        return Gaa(fra == 0, linje, lang);
    }

    // The message of a refusal; the source is not read for progress after this.
    std::string Tekst(const TFeil& f)
    {
        // A refusal is set as its text, marked or made of a template, and translated here.
        const std::string tekst = ::Tekst("Leser", f.Tekst.c_str());
        if (!f.Sted)
            return tekst;
        return Fyll(::Tekst("Leser", "linje %1%2"), {std::to_string(Linjenummer<LF>(Kilde, Buf, *f.Sted)), tekst});
    }

    // The source changed under the walks: what they read is no one file.
    bool Endret(std::string& melding, bool andreKrympet = false)
    {
        if (!andreKrympet && !Kilde.Krympet())
            return false;
        melding = ::Tekst("Leser", "Filen ble endret mens den ble lest");
        return true;
    }

private:
    // A small file is read in one block of its size.
    static std::size_t Blokk(const TKilde& kilde) { return std::clamp<std::size_t>(kilde.Anslag() + 1, 64, StandardBlokk); }

    template <class Linje, class Lang>
    bool Gaa(bool fraStart, Linje& linje, Lang& lang)
    {
        std::uint64_t grunn = 0;
        const auto sted = [&](std::string_view l) { return grunn + static_cast<std::uint64_t>(l.data() - Buf.Data()); };
        return GaaGjennomLinjer<LF>(
            Kilde, Buf, Filnavn, [&](std::string_view l) { return linje(l, sted(l)); },
            [&](std::string_view l) { lang(l, sted(l)); }, Melding, &grunn, fraStart);
    }
};

// What a second half's thread writes as it reads, held apart from all the first half reads or
// writes: in cache lines of its own. Sharing one with the first half's (as locals side by side
// may), each line would be taken from the other thread's core at every record, and a read would
// now and then take half as long again.
template <class T>
struct TAvsides {
    template <class... A>
    explicit TAvsides(A&&... a) : Verdi(std::forward<A>(a)...)
    {
    }
    alignas(128) T Verdi;
    char Etter[128] = {}; // nothing after it lies in its last line
};

template <class T, class... A>
std::unique_ptr<TAvsides<T>> Avsides(A&&... a)
{
    return std::make_unique<TAvsides<T>>(std::forward<A>(a)...);
}

// The second half of a read in two halves: its own opening of the file, its lines from where the
// halves meet walked on a thread of its own while the first half is walked. Whatever it reads
// into must outlive it.
class TAndreHalvdel {
public:
    TAndreHalvdel() = default;
    TAndreHalvdel(const TAndreHalvdel&) = delete;
    TAndreHalvdel& operator=(const TAndreHalvdel&) = delete;
    ~TAndreHalvdel()
    {
        if (traad_.joinable())
            traad_.join();
    }

    // False when it cannot begin (the file is no longer the one the first half reads, or the
    // system has no thread to spare): the first half then reads on in one go.
    template <class Linje, class Lang>
    bool Start(const TLesing& forste, Linje linje, Lang lang)
    {
        fil_ = std::make_unique<TFil>(forste.Styring);
        fil_->Vekt(forste.Fil->Vekt());
        std::string m;
        if (!fil_->Aapne(forste.Filnavn, m) || !(fil_->Stempel() == forste.Fil->Stempel()))
            return false;
        les_ = std::make_unique<TLesing>(*fil_, forste.Filnavn);
        if (forste.Styring)
            forste.Styring->Delingspunkt = forste.Deling;
        try {
            traad_ = std::thread([this, fra = forste.Deling, til = forste.Storrelse, linje, lang]() mutable {
                try {
                    ok_ = les_->GaaDel(fra, til, linje, lang);
                    krympet_ = fil_->Krympet();
                } catch (...) {
                    feil_ = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    // Waits for its walk: false, with the message, when that failed.
    bool Vent(std::string& melding)
    {
        traad_.join();
        if (feil_)
            std::rethrow_exception(feil_);
        if (!ok_)
            melding = les_->Melding;
        return ok_;
    }
    bool Krympet() const { return krympet_; }

    // The halves joined once this half's walk is done: where the first half stopped at a fault
    // (stoppet) nothing more; where it does not go on as this half took it (fortsetter, asked
    // after the walk), the first reads on in one go (lesVidere); else this half counts, and its
    // failure is the read's. medAndre: this half's points follow the first's. False with the
    // message.
    template <class Fortsetter, class LesVidere>
    bool Foy(bool stoppet, Fortsetter fortsetter, LesVidere lesVidere, const TLesing& forste, bool& medAndre,
             std::string& melding)
    {
        std::string m;
        const bool ok = Vent(m);
        medAndre = false;
        if (stoppet)
            return true;
        if (!fortsetter()) {
            if (lesVidere())
                return true;
            melding = forste.Melding;
            return false;
        }
        if (!ok) {
            melding = m;
            return false;
        }
        medAndre = true;
        return true;
    }

private:
    std::unique_ptr<TFil> fil_;
    std::unique_ptr<TLesing> les_;
    std::thread traad_;
    bool ok_ = false, krympet_ = false;
    std::exception_ptr feil_;
};

// The first line of the file's bytes as they lie (a byte order mark included), at most 256 bytes
// of it, ended at any of slutt.
std::string Forstelinje(TKilde& kilde, std::string_view slutt)
{
    char b[256];
    const long n = kilde.Begynnelse(b, sizeof b);
    const std::string_view s(b, n > 0 ? static_cast<std::size_t>(n) : 0);
    return std::string(s.substr(0, s.find_first_of(slutt)));
}

// A Touchstone file in UTF-16 is refused as the one-port reader refuses it.
bool ErUtf16(TKilde& kilde, std::string& melding)
{
    if (Utf16Art(Forstelinje(kilde, "\r\n")) == TUtf16::Nei)
        return false;
    melding = Utf16Melding;
    return true;
}

// What a read of another shape found, beyond the points.
void Merk(TMaalefil& fil, const std::string& kilde, bool utenImpedans)
{
    fil.Leseinfo.Kilde = kilde;
    if (utenImpedans) {
        // The bands again, knowing there is no reactance to find a resonance in; none of the
        // answers found without that knowing may be kept.
        fil.Leseinfo.UtenImpedans = true;
        fil.Analyse.Baandene = {};
        ByggBaandminne(fil);
    }
}

std::size_t TallIPost(int porter) { return 1 + 2 * static_cast<std::size_t>(porter) * static_cast<std::size_t>(porter); }

// Numbers on each line of a version 1 record: all on one for up to two ports, else a row per line.
std::size_t TallPaaLinje(int porter, std::size_t i)
{
    if (porter <= 2)
        return TallIPost(porter);
    return (i == 0 ? 1 : 0) + 2 * static_cast<std::size_t>(porter);
}

// A line of the noise data (after the network data, "hvor"), checked as words that are numbers
// already: five of them. Network data after it would be lost, so it stops the read.
bool Stoylinje(int porter, std::size_t tall, std::uint64_t sted, const char* hvor, TFeil& feil)
{
    if (tall == 5)
        return true;
    if (tall == TallPaaLinje(porter, 0))
        feil.Sett(sted, Fyll(::Tekst("Leser", ": S-parametre etter %1; nettverksdataene må stå foran dem"), {::Tekst("Leser", hvor)}));
    else
        feil.Sett(sted, Fyll(::Tekst("Leser", ": ventet 5 tall (støyparametre), fant %1"), {std::to_string(tall)}));
    return false;
}

// The points of a Touchstone file of n ports: each record's frequency and S11 (the matrix's
// element (enkel, enkel)) go to the one-port grammar with the comments and the first option line,
// in the order of the file. Version 1 puts a record's matrix on one line for up to two ports and a
// row per line above; version 2 lets records run over lines at will (fri).
class TNportleser {
public:
    TNportleser(TEnportleser& enport, int porter, bool fri, std::size_t enkel = 0)
        : Porter(porter), Fri(fri), Enkel(enkel), enport_(enport),
          s11_(1 + 2 * enkel * (static_cast<std::size_t>(porter) + 1))
    {
    }

    const int Porter;
    const bool Fri;
    const std::size_t Enkel;
    // The shape's own refusal: the read stops at it.
    TFeil Feil;
    // The one-port grammar's (a point no number holds, parameters that are no S-parameters): told
    // only when the shape has none, so the read goes on to look for one.
    TFeil Enportfeil;
    std::size_t Poster = 0;

    std::size_t TallIPost() const { return ::TallIPost(Porter); }
    std::size_t TallPaaLinje(std::size_t i) const { return ::TallPaaLinje(Porter, i); }

    // The reader of a second half: it begins at a line in the network data with the file's first
    // option line read already (opsjon, where that lies before it), and takes that its first line
    // begins a record. What it cannot know from its own lines it says (see Fortsetter).
    void SomAndreHalvdel(const std::optional<std::string>& opsjon)
    {
        if (opsjon)
            Linje(*opsjon, 0);
        fantOpsjon_ = true;
        andre_ = true;
    }
    // Whether a second half's reader read its lines as they are read after this one's: this one
    // ended at a record's end in the network data, its first option line is the one the other
    // began from (and the other found none of its own where this one has none), and it made a
    // point before the other's lines, so a comment there says nothing.
    bool Fortsetter(const TNportleser& andre) const
    {
        return postAntall_ == 0 && !stoy_ && !andre.usikker_ && opsjon_ == andre.opsjon_ &&
               (fantOpsjon_ || !andre.sattOpsjon_) && enport_.Antall() > 0;
    }

    // False when the read stops at this line (Feil).
    bool Linje(std::string_view linje, std::uint64_t sted)
    {
        if (const int svar = RaskLinje(linje, sted); svar >= 0)
            return svar == 1;
        if (const std::size_t k = linje.find('!'); k != std::string_view::npos) {
            if (Trimmet(linje.substr(0, k)).empty()) {
                TilEnport(linje); // a comment line: a date in it counts
                return true;
            }
            linje = linje.substr(0, k);
        }
        linje = Trimmet(linje);
        if (linje.empty())
            return true;
        if (linje.front() == '#') {
            if (!fantOpsjon_) {
                opsjon_ = linje;
                TilEnport(linje);
            }
            sattOpsjon_ = sattOpsjon_ || andre_;
            fantOpsjon_ = true;
            return true;
        }
        OrdI(linje, ord_);
        tall_.resize(ord_.size());
        for (std::size_t i = 0; i < ord_.size(); ++i)
            if (!LesTall(ord_[i], tall_[i])) {
                Feil.Sett(sted, Fyll(::Tekst("Leser", ": «%1» er ikke et tall"), {ord_[i].substr(0, 40)}));
                return false;
            }
        return Tallene(tall_, sted);
    }

    // A line too long to keep: read as its start where a comment begins in it, else refused.
    bool LangLinje(std::string_view start, std::uint64_t sted)
    {
        if (start.find('!') != std::string_view::npos)
            return Linje(start, sted);
        Feil.Sett(sted, ForLang);
        return false;
    }

    // The end of the network data: no record may be cut short.
    bool Avslutt()
    {
        if (postAntall_ == 0)
            return true;
        Feil.Sett(postSted_, Fyll(::Tekst("Leser", ": posten slutter etter %1 av %2 tall"),
                                  {std::to_string(postAntall_), std::to_string(TallIPost())}));
        return false;
    }

private:
    // The bulk of a file is lines of numbers alone: each read straight off the line, its end the
    // number's. Anything else (a comment, an option line, a word) is left to the full rules,
    // which give the same for such a line. 1: read, 0: the read stops here, −1: not such a line.
    // Only the numbers a point is made of are read for their value; the rest need only be numbers.
    int RaskLinje(std::string_view linje, std::uint64_t sted)
    {
        constexpr std::size_t Flest = 16;
        double v[Flest];
        std::size_t n = 0;
        const char* p = linje.data();
        const char* slutt = p + linje.size();
        const std::size_t iPost = TallIPost();
        std::size_t k = postAntall_; // the next number's place in its record
        for (;;) {
            while (p != slutt && ErBlank(*p))
                ++p;
            if (p == slutt)
                break;
            if (n == Flest)
                return -1;
            p = !stoy_ && (k == 0 || k == s11_ || k == s11_ + 1) ? LesTallStart(p, slutt, v[n]) : TallSlutt(p, slutt);
            if (!p || (p != slutt && !ErBlank(*p)))
                return -1;
            ++n;
            if (++k == iPost)
                k = 0;
        }
        if (n == 0)
            return -1;
        // A whole record on its line, as most files write them.
        if (postAntall_ == 0 && n == iPost && !stoy_) {
            postSted_ = sted;
            f_ = v[0];
            a_ = v[s11_];
            b_ = v[s11_ + 1];
            Post();
            return 1;
        }
        return Tallene(std::span<const double>(v, n), sted) ? 1 : 0;
    }

    bool Tallene(std::span<const double> tall, std::uint64_t sted)
    {
        if (stoy_)
            return Stoylinje(Porter, tall.size(), sted, TEKST_NOOP("Leser", "støyparametrene"), Feil);
        if (!Fri) {
            const std::size_t linjeIPost =
                postAntall_ == 0 ? 0 : 1 + (postAntall_ - TallPaaLinje(0)) / (2 * static_cast<std::size_t>(Porter));
            // A two-port's noise data: five numbers a line from a frequency not above the last.
            if (Porter == 2 && postAntall_ == 0 && tall.size() == 5 && (andre_ && Poster == 0)) {
                usikker_ = true; // whether it is depends on the record before this half
                return false;
            }
            if (Porter == 2 && postAntall_ == 0 && tall.size() == 5 && tall[0] <= forrigeF_) {
                stoy_ = true;
                return true;
            }
            if (tall.size() != TallPaaLinje(linjeIPost)) {
                Feil.Sett(sted, Fyll(::Tekst("Leser", ": ventet %1 tall for en fil med %2 porter, fant %3 (stemmer "
                                                      "filendelsen med antall porter?)"),
                                     {std::to_string(TallPaaLinje(linjeIPost)), std::to_string(Porter),
                                      std::to_string(tall.size())}));
                return false;
            }
        }
        for (const double v : tall) {
            if (postAntall_ == 0) {
                postSted_ = sted;
                f_ = v;
            }
            if (postAntall_ == s11_)
                a_ = v;
            else if (postAntall_ == s11_ + 1)
                b_ = v;
            if (++postAntall_ == TallIPost())
                Post();
        }
        return true;
    }

    // A record read whole: its point.
    void Post()
    {
        if (!Enportfeil && !enport_.Punkt(f_, a_, b_))
            Enportfeil.Sett(postSted_, ": " + enport_.Melding());
        forrigeF_ = f_;
        ++Poster;
        postAntall_ = 0;
    }

    // A comment or the first option line, as a one-port file's line.
    void TilEnport(std::string_view linje)
    {
        if (!Enportfeil && !enport_.Linje(linje))
            Enportfeil.Sett(std::nullopt, enport_.Melding());
    }

    TEnportleser& enport_;
    const std::size_t s11_; // S11's place in a record
    std::size_t postAntall_ = 0; // numbers of the record being read
    std::uint64_t postSted_ = 0; // where its first line begins
    double f_ = 0.0, a_ = 0.0, b_ = 0.0;
    bool fantOpsjon_ = false;
    std::string opsjon_; // the first option line, as the one-port grammar was given it
    double forrigeF_ = -1.0;
    bool stoy_ = false; // the noise data after a two-port's network data
    bool andre_ = false;      // a second half's reader
    bool sattOpsjon_ = false; // a second half's, which found an option line of its own
    bool usikker_ = false;    // a second half's, which cannot tell noise data from a record
    std::vector<std::string_view> ord_;
    std::vector<double> tall_;
};

// A second half's reader of a Touchstone file: its one-port grammar (into a measurement of its
// own, whose points follow the first half's), and its reader of the shape.
struct TAndreNport {
    explicit TAndreNport(int porter, bool fri, std::size_t enkel = 0) : L(Enport, porter, fri, enkel) {}
    TMaalefil Kladd;
    TEnportleser Enport{Kladd};
    TNportleser L;
};

std::string Nportkilde(int porter)
{
    return Fyll(::Tekst("Leser", "S11 fra %1-port-fil"), {std::to_string(porter)});
}

// --- Touchstone 2.0 ----------------------------------------------------------------------------

enum class TTs2Linje { Foer, Nettverk, Stoy, Hopp };

// The keywords of a Touchstone 2.0 file, line by line: what each line is (before the data: a
// comment or the option line; network data; noise data; nothing to read), and what the keywords
// say. Both walks of a read go through one, so both see every line alike.
class TTs2Struktur {
public:
    TFeil Feil; // the read stops at it
    int Porter = 0;
    std::optional<std::size_t> Frekvenser;
    std::optional<std::string> Referanse;
    bool Versjon = false, Data = false;
    // [Mixed-Mode Order] and where its line begins.
    std::optional<std::pair<std::vector<std::string>, std::uint64_t>> Moduser;

    TTs2Linje Linje(std::string_view linje, std::uint64_t sted)
    {
        // The line without its comment, trimmed: whether it is empty and how it begins is told by
        // its first character that is no blank; a keyword's needs the whole.
        const auto forste = std::find_if(linje.begin(), linje.end(), [](char c) { return !ErBlank(c); });
        std::string_view uten;
        if (forste != linje.end() && *forste != '!') {
            uten = linje.substr(static_cast<std::size_t>(forste - linje.begin()), 1);
            if (*forste == '[' || venterReferanse_) {
                const std::size_t k = linje.find('!');
                uten = Trimmet(k == std::string_view::npos ? linje : linje.substr(0, k));
            }
        }
        if (venterReferanse_) {
            // The references may stand on the lines after the keyword.
            if (uten.empty())
                return TTs2Linje::Hopp;
            const std::uint64_t nokkel = *venterReferanse_;
            venterReferanse_.reset();
            if (uten.front() != '[' && uten.front() != '#')
                SettReferanse(Ord(uten), sted);
            else
                SettReferanse({}, nokkel);
            return TTs2Linje::Hopp;
        }
        if (slutt_) {
            // Nothing may follow [End]: data there would be lost.
            if (!uten.empty())
                Feil.Sett(sted, TEKST_NOOP("Leser", ": noe etter [End]"));
            return TTs2Linje::Hopp;
        }
        if (uten.empty() || uten.front() != '[') {
            if (info_)
                return TTs2Linje::Hopp;
            if (stoy_)
                return TTs2Linje::Stoy;
            if (Data)
                return TTs2Linje::Nettverk;
            if (!uten.empty() && uten.front() != '#') {
                Feil.Sett(sted, TEKST_NOOP("Leser", ": data før [Network Data]"));
                return TTs2Linje::Hopp;
            }
            return TTs2Linje::Foer;
        }
        Nokkelord(uten, sted);
        return TTs2Linje::Hopp;
    }

    // A line too long to keep: its start says what it is where a comment begins in it; a keyword
    // of such a length is refused.
    TTs2Linje LangLinje(std::string_view start, std::uint64_t sted)
    {
        if (start.find('!') == std::string_view::npos && Trimmet(start).starts_with('[')) {
            Feil.Sett(sted, ForLang);
            return TTs2Linje::Hopp;
        }
        return Linje(start, sted);
    }

    friend bool operator==(const TTs2Struktur&, const TTs2Struktur&) = default;

    // The end of the file: a [Reference] waiting for its references has none.
    void Avslutt()
    {
        if (venterReferanse_)
            SettReferanse({}, *venterReferanse_);
        venterReferanse_.reset();
    }

private:
    void SettReferanse(const std::vector<std::string_view>& verdi, std::uint64_t sted)
    {
        double r = 0.0;
        if (verdi.empty() || !LesTall(verdi[0], r) || !(r > 0.0)) {
            Feil.Sett(sted, TEKST_NOOP("Leser", ": [Reference] må være en motstand over null (ohm)"));
            return;
        }
        Referanse = std::string(verdi[0]);
    }

    void Nokkelord(std::string_view uten, std::uint64_t sted)
    {
        const std::size_t lukk = uten.find(']');
        if (lukk == std::string_view::npos) {
            Feil.Sett(sted, TEKST_NOOP("Leser", ": nøkkelordet mangler «]»"));
            return;
        }
        const std::string nokkel = Liten(uten.substr(1, lukk - 1));
        const std::vector<std::string_view> verdi = Ord(uten.substr(lukk + 1));
        const auto heltall = [&](std::size_t& v) {
            const std::string_view w = verdi.empty() ? std::string_view() : verdi[0];
            const auto [p, e] = std::from_chars(w.data(), w.data() + w.size(), v);
            return !verdi.empty() && e == std::errc() && p == w.data() + w.size();
        };
        if (nokkel == "version") {
            Versjon = true;
            if (verdi.empty() || (verdi[0] != "2.0" && verdi[0] != "2.1"))
                Feil.Sett(sted, TEKST_NOOP("Leser", ": bare Touchstone versjon 2.0 og 2.1 kan leses"));
        } else if (nokkel == "number of ports") {
            std::size_t n = 0;
            if (!heltall(n) || n < 1 || n > 4)
                Feil.Sett(sted, TEKST_NOOP("Leser", ": [Number of Ports] må være fra 1 til 4"));
            else
                Porter = static_cast<int>(n);
        } else if (nokkel == "number of frequencies") {
            std::size_t n = 0;
            if (!heltall(n) || n == 0)
                Feil.Sett(sted, TEKST_NOOP("Leser", ": [Number of Frequencies] må være et helt tall over null"));
            else
                Frekvenser = n;
        } else if (nokkel == "reference") {
            if (verdi.empty())
                venterReferanse_ = sted;
            else
                SettReferanse(verdi, sted);
        } else if (nokkel == "matrix format") {
            if (verdi.empty() || (Liten(verdi[0]) != "full" && Porter > 1))
                Feil.Sett(sted, TEKST_NOOP("Leser", ": bare [Matrix Format] Full kan leses"));
        } else if (nokkel == "mixed-mode order") {
            Moduser.emplace(std::vector<std::string>(verdi.begin(), verdi.end()), sted);
        } else if (nokkel == "network data") {
            Data = true;
        } else if (nokkel == "noise data") {
            stoy_ = true;
        } else if (nokkel == "end") {
            slutt_ = true;
        } else if (nokkel == "begin information") {
            info_ = true;
        } else if (nokkel == "end information") {
            info_ = false;
        }
    }

    bool stoy_ = false, slutt_ = false, info_ = false;
    std::optional<std::uint64_t> venterReferanse_; // the [Reference] line without references on it
};

// The option line with [Reference]'s resistance in place of its own.
std::string MedReferanse(std::string_view linje, const std::string& referanse)
{
    std::string ny;
    const std::vector<std::string_view> ord = Ord(Trimmet(linje));
    for (std::size_t j = 0; j < ord.size(); ++j) {
        if (Liten(ord[j]) == "r" && j + 1 < ord.size()) {
            ++j;
            continue;
        }
        ny += std::string(ord[j]) + " ";
    }
    return ny + "R " + referanse;
}

// A "[Version]" line before the data: a Touchstone 2.0 file whatever its name.
bool ErTouchstone2Linje(std::string_view t) { return Liten(t.substr(0, 9)) == "[version]"; }

// A line that is an option line to the readers of these shapes.
bool ErOpsjonslinje(std::string_view l)
{
    const auto i = std::find_if(l.begin(), l.end(), [](char c) { return !ErBlank(c); });
    return i != l.end() && *i == '#';
}

// One half of the second walk of a Touchstone 2.0 file (or the whole): its lines by the keywords
// before them, and the points of its network data, its noise data checked. In a file's one walk
// (VidereEtterFeil) the keywords are still looked through after a fault of the data, as the first
// of two walks would.
struct TTs2Halvdel {
    TNportleser* L;
    TTs2Struktur Struktur; // as it stands where the half begins
    const std::optional<std::string>& Referanse;
    bool VidereEtterFeil = false;
    TFeil Stoyfeil;
    std::vector<std::string_view> Ord;

    bool Linje(std::string_view linje, std::uint64_t sted)
    {
        if (!VidereEtterFeil)
            return !L->Feil && Les(Struktur.Linje(linje, sted), linje, sted);
        if (Struktur.Feil)
            return false;
        const TTs2Linje art = Struktur.Linje(linje, sted);
        if (!Struktur.Feil && !L->Feil)
            Les(art, linje, sted);
        return !Struktur.Feil;
    }

    void Lang(std::string_view start, std::uint64_t sted)
    {
        if (Struktur.Feil)
            return;
        const TTs2Linje art = Struktur.LangLinje(start, sted);
        if (L->Feil || art == TTs2Linje::Hopp)
            return;
        if (start.find('!') != std::string_view::npos)
            Les(art, start, sted);
        else if (art != TTs2Linje::Stoy)
            L->Feil.Sett(sted, ForLang);
        else if (!Stoyfeil)
            Stoyfeil.Sett(sted, ForLang);
    }

    bool Les(TTs2Linje art, std::string_view linje, std::uint64_t sted)
    {
        switch (art) {
        case TTs2Linje::Foer:
            // [Reference] replaces the option line's R: the option line is written again with it.
            if (Referanse && Trimmet(linje).starts_with("#"))
                L->Linje(MedReferanse(linje, *Referanse), sted);
            else
                L->Linje(linje, sted);
            return true;
        case TTs2Linje::Nettverk: return L->Linje(linje, sted);
        case TTs2Linje::Stoy:
            if (!Stoyfeil) {
                OrdI(Trimmet(linje.substr(0, linje.find('!'))), Ord);
                for (const std::string_view w : Ord)
                    if (double v = 0.0; !LesTall(w, v)) {
                        Stoyfeil.Sett(sted, Fyll(::Tekst("Leser", ": «%1» er ikke et tall"), {w.substr(0, 40)}));
                        return true;
                    }
                if (!Ord.empty())
                    Stoylinje(L->Porter, Ord.size(), sted, "[Noise Data]", Stoyfeil);
            }
            return true;
        case TTs2Linje::Hopp: break;
        }
        return true;
    }
};

// Where S11 stands among a mixed-mode file's ports: the single-ended port 1's (0 without mixed
// modes); false, with the message, when the order has no such port or is none.
bool EnkelPort(TLesing& les, const TTs2Struktur& s, std::size_t& enkel, std::string& melding)
{
    enkel = 0;
    if (!s.Moduser)
        return true;
    // Mixed modes: the matrix's ports are the entries of the order, differential (D2,3), common
    // (C2,3) or single-ended (S1). S11 is the single-ended port 1's, where the order has it.
    const auto& [orden, sted] = *s.Moduser;
    for (std::size_t j = 0; j < orden.size(); ++j) {
        const std::string w = Liten(orden[j]);
        const bool par = w.size() >= 4 && (w[0] == 'd' || w[0] == 'c') && w.find(',') != std::string::npos;
        if (!par && !(w.size() >= 2 && w[0] == 's')) {
            melding = les.Tekst({sted, Fyll(::Tekst("Leser", ": «%1» er ingen port i [Mixed-Mode Order] (som D1,2, C1,2 eller S1)"),
                                            {orden[j].substr(0, 20)})});
            return false;
        }
        if (w == "s1")
            enkel = j + 1;
    }
    if (orden.size() != static_cast<std::size_t>(s.Porter)) {
        melding = les.Tekst({sted, Fyll(::Tekst("Leser", ": [Mixed-Mode Order] har %1 porter, filen %2"),
                                        {std::to_string(orden.size()), std::to_string(s.Porter)})});
        return false;
    }
    if (enkel == 0) {
        melding = les.Tekst({sted, TEKST_NOOP("Leser", ": filen har blandede moduser ([Mixed-Mode Order]) uten port 1 alene (S1); "
                                                       "S11 kan ikke leses av den")});
        return false;
    }
    --enkel;
    return true;
}

// What ends a read of Touchstone 2.0, in the order the file has its faults: the keywords', the
// network data's, a record cut short at its end, the noise data's, the count of frequencies, then
// the points'. One walk's halves each (the second's, when read, after the first's).
bool AvsluttTouchstone2(TMaalefil& fil, TLesing& les, const TTs2Struktur& s, TTs2Halvdel& forste, TEnportleser& enport,
                        TTs2Halvdel* andre, TEnportleser* enportAndre, std::string& melding)
{
    TNportleser& l = *forste.L;
    const TFeil* feil = l.Feil ? &l.Feil : andre && andre->L->Feil ? &andre->L->Feil : nullptr;
    if (!feil && !(andre ? *andre->L : l).Avslutt())
        feil = andre ? &andre->L->Feil : &l.Feil;
    if (!feil)
        feil = forste.Stoyfeil ? &forste.Stoyfeil : andre && andre->Stoyfeil ? &andre->Stoyfeil : nullptr;
    if (feil) {
        melding = les.Tekst(*feil);
        return false;
    }
    const std::size_t poster = l.Poster + (andre ? andre->L->Poster : 0);
    if (s.Frekvenser && *s.Frekvenser != poster) {
        melding = Fyll(::Tekst("Leser", "[Number of Frequencies] sier %1, men dataene har %2"),
                       {std::to_string(*s.Frekvenser), std::to_string(poster)});
        return false;
    }
    if (l.Enportfeil || (andre && andre->L->Enportfeil)) {
        melding = les.Tekst(l.Enportfeil ? l.Enportfeil : andre->L->Enportfeil);
        return false;
    }
    if (!enport.Avslutt(melding, enportAndre))
        return false;
    fil.Analyser();
    Merk(fil, s.Porter == 1 ? "Touchstone 2.0" : Nportkilde(s.Porter) + " (Touchstone 2.0)", false);
    return true;
}

std::string IkkeTouchstone2(const TTs2Struktur& s)
{
    return Fyll(::Tekst("Leser", "ikke en Touchstone 2.0-fil: %1 mangler"),
                {!s.Versjon ? "[Version] 2.0" : s.Porter == 0 ? "[Number of Ports]" : "[Network Data]"});
}

// Touchstone 2.0 in two walks, for any order of its keywords: the first reads them wherever they
// stand, the second the points with them.
bool LesTouchstone2ToGanger(TMaalefil& fil, TLesing& les, std::string& melding)
{
    if (les.Fil)
        les.Fil->Vekt(1);
    // The first walk: the keywords, wherever they stand, the keywords' state where the second
    // half begins, and the first option line before it.
    TTs2Struktur s;
    const std::uint64_t deling = les.Deling;
    std::optional<TTs2Struktur> ved;
    std::optional<std::pair<std::string, bool>> opsjon; // and whether it stands before the data
    const auto sett = [&](TTs2Linje art, std::string_view l, std::uint64_t sted) {
        const bool andre = deling != 0 && sted >= deling;
        if (!opsjon && !andre && (art == TTs2Linje::Foer || art == TTs2Linje::Nettverk) && ErOpsjonslinje(l))
            opsjon.emplace(std::string(l), art == TTs2Linje::Foer);
        return !s.Feil;
    };
    const auto foer = [&](std::uint64_t sted) {
        if (deling != 0 && !ved && sted >= deling)
            ved = s;
        return !s.Feil;
    };
    if (!les.Gaa([&](std::string_view l, std::uint64_t sted) { return foer(sted) && sett(s.Linje(l, sted), l, sted); },
                 [&](std::string_view l, std::uint64_t sted) {
                     if (foer(sted))
                         sett(s.LangLinje(l, sted), l, sted);
                 })) {
        melding = les.Melding;
        return false;
    }
    s.Avslutt();
    if (s.Feil) {
        melding = les.Tekst(s.Feil);
        return false;
    }
    if (!s.Versjon || s.Porter == 0 || !s.Data) {
        melding = IkkeTouchstone2(s);
        return false;
    }
    std::size_t enkel = 0;
    if (!EnkelPort(les, s, enkel, melding))
        return false;

    // The second walk: the points, from the comments and the option line before the data and
    // the network data, and the noise data checked; a big file's second half on a thread of its
    // own, from the keywords' state there, taken to begin a record (as a file that writes a record
    // a line has it) and checked to have done so.
    TEnportleser enport(fil);
    enport.SettFil(s.Porter, true);
    TNportleser l(enport, s.Porter, true, enkel);
    TTs2Halvdel forste{&l, TTs2Struktur{}, s.Referanse, false, {}, {}};
    const auto b = Avsides<TAndreNport>(s.Porter, true, enkel);
    TEnportleser& enportAndre = b->Verdi.Enport;
    enportAndre.SettFil(s.Porter, true);
    TNportleser& lAndre = b->Verdi.L;
    const auto h = Avsides<TTs2Halvdel>(TTs2Halvdel{&lAndre, ved ? *ved : TTs2Struktur{}, s.Referanse, false, {}, {}});
    TTs2Halvdel& andre = h->Verdi;
    const auto linje = [](TTs2Halvdel& h) { return [&h](std::string_view t, std::uint64_t sted) { return h.Linje(t, sted); }; };
    const auto lang = [](TTs2Halvdel& h) { return [&h](std::string_view t, std::uint64_t sted) { h.Lang(t, sted); }; };
    TAndreHalvdel halvdel;
    bool delt = false;
    if (ved) {
        std::optional<std::string> tekst;
        if (opsjon)
            tekst = opsjon->second && s.Referanse ? MedReferanse(opsjon->first, *s.Referanse) : opsjon->first;
        lAndre.SomAndreHalvdel(tekst);
        delt = halvdel.Start(les, linje(andre), lang(andre));
    }
    if (!(delt ? les.GaaDel(0, deling, linje(forste), lang(forste)) : les.Gaa(linje(forste), lang(forste)))) {
        melding = les.Melding;
        return false;
    }
    bool medAndre = false;
    if (delt && !halvdel.Foy(
                    static_cast<bool>(l.Feil), [&] { return l.Fortsetter(lAndre); },
                    [&] { return les.GaaDel(deling, les.Storrelse, linje(forste), lang(forste)); }, les, medAndre,
                    melding))
        return false;
    if (les.Endret(melding, medAndre && halvdel.Krympet()))
        return false;
    return AvsluttTouchstone2(fil, les, s, forste, enport, medAndre ? &andre : nullptr,
                              medAndre ? &enportAndre : nullptr, melding);
}

// Touchstone 2.0 in one walk, as files write it: every keyword of its header before the network
// data. The comments before the data go to the one-port grammar as they come, the option line
// (with [Reference]'s resistance) once the header is whole, and the points as they come; a big
// file's second half on a thread of its own from there. A file whose header is not whole before
// its data, or that changes after it, is read in two walks instead.
bool LesTouchstone2(TMaalefil& fil, TLesing& les, std::string& melding)
{
    if (ErUtf16(les.Kilde, melding))
        return false;
    if (les.Fil)
        les.Fil->Vekt(2);
    bool toGanger = false;
    TEnportleser enport(fil);
    std::optional<TNportleser> l;
    std::optional<std::string> opsjon, tekst; // the first option line before the data, and as it is read
    std::optional<std::string> referanse;      // [Reference] as the header has it
    struct THode {
        int Porter;
        std::optional<std::string> Referanse;
        std::optional<std::pair<std::vector<std::string>, std::uint64_t>> Moduser;
        bool operator==(const THode&) const = default;
    };
    std::optional<THode> hode;
    TTs2Halvdel forste{nullptr, TTs2Struktur{}, referanse, true, {}, {}};
    std::unique_ptr<TAvsides<TAndreNport>> b; // once the header is whole
    const auto h = Avsides<TTs2Halvdel>(TTs2Halvdel{nullptr, TTs2Struktur{}, referanse, true, {}, {}});
    TTs2Halvdel& andre = h->Verdi;
    std::optional<TTs2Struktur> ved;
    TAndreHalvdel halvdel;
    bool delt = false;
    const auto linjeAndre = [&andre](std::string_view t, std::uint64_t sted) { return andre.Linje(t, sted); };
    const auto langAndre = [&andre](std::string_view t, std::uint64_t sted) { andre.Lang(t, sted); };
    // The header whole at the first line of network data: the points can be read from here.
    const auto begynn = [&](std::uint64_t sted) {
        const TTs2Struktur& s = forste.Struktur;
        std::size_t enkel = 0;
        std::string m;
        if (s.Porter == 0 || !EnkelPort(les, s, enkel, m))
            return false;
        referanse = s.Referanse;
        hode = THode{s.Porter, s.Referanse, s.Moduser};
        enport.SettFil(s.Porter, true);
        l.emplace(enport, s.Porter, true, enkel);
        forste.L = &*l;
        if (opsjon)
            tekst = referanse && Trimmet(*opsjon).starts_with("#") ? MedReferanse(*opsjon, *referanse) : *opsjon;
        if (tekst)
            l->Linje(*tekst, sted);
        if (les.Deling > sted) {
            b = Avsides<TAndreNport>(s.Porter, true, enkel);
            b->Verdi.Enport.SettFil(s.Porter, true);
            b->Verdi.L.SomAndreHalvdel(tekst);
            andre.L = &b->Verdi.L;
            andre.Struktur = s;
            ved = s;
            delt = halvdel.Start(les, linjeAndre, langAndre);
        }
        return true;
    };
    const auto linje = [&](std::string_view t, std::uint64_t sted) {
        if (forste.L)
            return forste.Linje(t, sted);
        TTs2Struktur& s = forste.Struktur;
        if (s.Feil)
            return false;
        const TTs2Linje art = s.Linje(t, sted);
        if (s.Feil)
            return false;
        switch (art) {
        case TTs2Linje::Foer:
            if (ErOpsjonslinje(t)) {
                if (!opsjon)
                    opsjon.emplace(t);
            } else if (const std::size_t k = t.find('!'); k != std::string_view::npos && Trimmet(t.substr(0, k)).empty()) {
                enport.Linje(t); // a comment before the data: a date in it counts
            }
            return true;
        case TTs2Linje::Hopp: return true;
        case TTs2Linje::Stoy: break;
        case TTs2Linje::Nettverk:
            if (!begynn(sted))
                break;
            forste.Les(art, t, sted);
            return true;
        }
        toGanger = true;
        return false;
    };
    const auto lang = [&](std::string_view t, std::uint64_t sted) {
        if (forste.L)
            forste.Lang(t, sted);
        else
            toGanger = true;
    };
    if (!les.Gaa([&](std::string_view t, std::uint64_t sted) { return !toGanger && !(delt && sted >= les.Deling) && linje(t, sted); },
                 [&](std::string_view t, std::uint64_t sted) {
                     if (!toGanger && !(delt && sted >= les.Deling))
                         lang(t, sted);
                 })) {
        melding = les.Melding;
        return false;
    }
    bool medAndre = false;
    if (delt && !halvdel.Foy(
                    toGanger || static_cast<bool>(forste.Struktur.Feil),
                    [&] { return forste.Struktur == *ved && l->Fortsetter(b->Verdi.L); },
                    [&] { return les.GaaDel(les.Deling, les.Storrelse, linje, lang); }, les, medAndre, melding))
        return false;
    if (!toGanger && !forste.Struktur.Feil && !forste.L)
        toGanger = true; // no network data: the two walks say what is missing
    if (toGanger)
        return LesTouchstone2ToGanger(fil, les, melding);
    if (les.Endret(melding, medAndre && halvdel.Krympet()))
        return false;
    if (forste.Struktur.Feil) {
        melding = les.Tekst(forste.Struktur.Feil);
        return false;
    }
    TTs2Struktur& s = medAndre ? andre.Struktur : forste.Struktur;
    if (!s.Feil)
        s.Avslutt();
    if (s.Feil) {
        melding = les.Tekst(s.Feil);
        return false;
    }
    if (!(THode{s.Porter, s.Referanse, s.Moduser} == *hode))
        return LesTouchstone2ToGanger(fil, les, melding); // the header changed after the data began
    if (!s.Versjon) {
        melding = IkkeTouchstone2(s);
        return false;
    }
    return AvsluttTouchstone2(fil, les, s, forste, enport, medAndre ? &andre : nullptr,
                              medAndre ? &b->Verdi.Enport : nullptr, melding);
}

// --- version 1 of two to four ports -------------------------------------------------------------

// The start of a .sNp file, looked at before its walk: whether a "[Version]" line before the data
// makes it a Touchstone 2.0 file, and its first option line where that comes before the data
// (what the reader of a second half begins from).
struct TNporthode {
    bool Touchstone2 = false;
    std::optional<std::string> Opsjon;
};

bool LesHode(TLesing& les, bool finnVersjon, TNporthode& h, std::string& melding)
{
    bool funnet = false;
    const auto linje = [&](std::string_view l, std::uint64_t) {
        const std::string_view t = Trimmet(l);
        if (!h.Opsjon && ErOpsjonslinje(l))
            h.Opsjon.emplace(l);
        if (t.empty() || t.front() == '!' || t.front() == '#')
            return true;
        funnet = true;
        h.Touchstone2 = finnVersjon && ErTouchstone2Linje(t);
        return false;
    };
    const auto lang = [&](std::string_view start, std::uint64_t sted) { linje(start, sted); };
    // Mostly within its first bytes, read aside; else the file is walked up to its first data.
    std::string start(std::size_t{1} << 16, '\0');
    const long n = les.Kilde.Begynnelse(start.data(), start.size());
    if (n > 0) {
        start.resize(static_cast<std::size_t>(n));
        const bool hele = static_cast<std::size_t>(n) < (std::size_t{1} << 16);
        if (!hele)
            start.resize(start.rfind('\n') == std::string::npos ? 0 : start.rfind('\n') + 1);
        TMinnekilde kilde(start);
        TLesing foran(kilde, les.Filnavn);
        foran.Gaa(linje, lang);
        if (funnet || hele)
            return true;
    }
    h = {};
    if (!les.Gaa(linje, lang)) {
        melding = les.Melding;
        return false;
    }
    return true;
}

// A .sNp file of version 1 in one walk, its points kept as they come; a big file's second half
// on a thread of its own, where each line is a record, taken to begin with the option line the
// file's start has, and checked to have been read as the first half's reader reads on.
bool LesNPort(TMaalefil& fil, TLesing& les, int porter, const TNporthode& hode, std::string& melding)
{
    if (les.Fil)
        les.Fil->Vekt(2);
    TEnportleser enport(fil);
    enport.SettFil(porter, false);
    TNportleser l(enport, porter, false);
    const auto linje = [](TNportleser& l) {
        return [&l](std::string_view t, std::uint64_t sted) { return !l.Feil && l.Linje(t, sted); };
    };
    const auto lang = [](TNportleser& l) {
        return [&l](std::string_view t, std::uint64_t sted) {
            if (!l.Feil)
                l.LangLinje(t, sted);
        };
    };
    const auto b = Avsides<TAndreNport>(porter, false);
    TEnportleser& enportAndre = b->Verdi.Enport;
    enportAndre.SettFil(porter, false);
    TNportleser& lAndre = b->Verdi.L;
    TAndreHalvdel halvdel;
    bool delt = false;
    if (les.Deling != 0 && porter <= 2) {
        lAndre.SomAndreHalvdel(hode.Opsjon);
        delt = halvdel.Start(les, linje(lAndre), lang(lAndre));
    }
    if (!(delt ? les.GaaDel(0, les.Deling, linje(l), lang(l)) : les.Gaa(linje(l), lang(l)))) {
        melding = les.Melding;
        return false;
    }
    bool medAndre = false;
    if (delt && !halvdel.Foy(
                    static_cast<bool>(l.Feil), [&] { return l.Fortsetter(lAndre); },
                    [&] { return les.GaaDel(les.Deling, les.Storrelse, linje(l), lang(l)); }, les, medAndre,
                    melding))
        return false;
    if (les.Endret(melding, medAndre && halvdel.Krympet()))
        return false;
    // The file's own faults in its order, a record cut short at its end, then the points'.
    const TFeil* feil = l.Feil ? &l.Feil : medAndre && lAndre.Feil ? &lAndre.Feil : nullptr;
    if (!feil && !(medAndre ? lAndre : l).Avslutt())
        feil = medAndre ? &lAndre.Feil : &l.Feil;
    if (!feil)
        feil = l.Enportfeil ? &l.Enportfeil : medAndre && lAndre.Enportfeil ? &lAndre.Enportfeil : nullptr;
    if (feil) {
        melding = les.Tekst(*feil);
        return false;
    }
    if (!enport.Avslutt(melding, medAndre ? &enportAndre : nullptr))
        return false;
    fil.Analyser();
    Merk(fil, Nportkilde(porter), false);
    return true;
}

// --- analysers' tables --------------------------------------------------------------------------

enum class TKolonne { Ingen, Frekvens, R, X, Z, Fase, SWR, S11Re, S11Im, S11Mag, S11dB, S11Fase, RL };

bool Blant(std::string_view ord, std::initializer_list<std::string_view> liste)
{
    return std::find(liste.begin(), liste.end(), ord) != liste.end();
}

// A column of S11 by the part of its name that is not "S11" ("re" of "re(S11)", "db" of
// "S11 (dB)", "phase" of "S11 Phase (deg)"), in the languages analysers write.
TKolonne S11Kolonne(const std::string& del)
{
    if (Blant(del, {"re", "real", "reell", "realteil", "realpart", "r", "réel", "reel", "partieréelle", "reale"}))
        return TKolonne::S11Re;
    if (Blant(del, {"im", "imag", "imaginary", "imaginær", "imaginaer", "imaginärteil", "imaginaerteil", "imagpart",
                    "imaginærdel", "i", "imaginaire", "partieimaginaire", "imaginario", "immaginario"}))
        return TKolonne::S11Im;
    for (const char* v : {"phase", "fase", "ang", "arg", "vinkel", "winkel", "phi", "θ"})
        if (del.find(v) != std::string::npos)
            return TKolonne::S11Fase;
    if (del.find("db") != std::string::npos || del.find("logmag") != std::string::npos)
        return TKolonne::S11dB;
    if (Blant(del, {"||", "mag", "magnitude", "abs", "lin", "linmag", "betrag", "amplitude", "|", "|mag|", "module",
                    "modulo", "módulo"}))
        return TKolonne::S11Mag;
    return TKolonne::Ingen;
}

// A header word by its meaning: "Freq (MHz)", "R", "Rs", "X", "re(Z)", "|Z|", "Phase", "SWR",
// "re(S11)", "S11 (dB)", "Return Loss", in English, Norwegian or German; the unit in brackets is
// taken apart.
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
    // Radians where the name or its brackets end so ("arg(S11) [rad]"); "grad" is degrees.
    const auto radianer = [](std::string_view t) {
        return (t.ends_with("rad") && !t.ends_with("grad")) || t.ends_with("radians") || t.ends_with("radianer");
    };
    grader = !radianer(hake) && !radianer(navn);
    for (const char* f : {"freq", "frequency", "frekvens", "f", "frq", "frequenz", "fréquence", "frecuencia",
                          "frequenza", "частота", "Частота"})
        if (navn == f)
            return TKolonne::Frekvens;
    // S11 by name or by its brackets: "re(S11)", "S11 Real", "|S11|", "Gamma", "|Γ|".
    const std::string hele = navn + hake;
    for (const char* g : {"s11", "gamma", "Γ", "γ", "rho", "ρ"})
        if (const std::size_t k = hele.find(g); k != std::string::npos) {
            const std::string del = hele.substr(0, k) + hele.substr(k + std::strlen(g));
            if ((std::string_view(g) == "rho" || std::string_view(g) == "ρ") && del.empty())
                return TKolonne::S11Mag; // ρ alone is |Γ|
            return S11Kolonne(del);
        }
    if (Blant(navn, {"returnloss", "rl", "returtap", "returdemping", "rückflussdämpfung", "ruckflussdampfung",
                     "rueckflussdaempfung"}))
        return TKolonne::RL;
    // The parts of Z by their brackets: "re(Z)", "im(Z)".
    if (hake == "z" && Blant(navn, {"re", "real"}))
        return TKolonne::R;
    if (hake == "z" && Blant(navn, {"im", "imag"}))
        return TKolonne::X;
    if (hake == "z" && Blant(navn, {"arg", "phase", "angle"}))
        return TKolonne::Fase;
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
    for (const char* s : {"swr", "vswr", "swv", "ksv", "КСВ"})
        if (navn == s)
            return TKolonne::SWR;
    return TKolonne::Ingen;
}

void FelterI(std::string_view linje, char skille, std::vector<std::string_view>& f)
{
    if (skille == ' ') {
        OrdI(linje, f);
        return;
    }
    f.clear();
    for (;;) {
        const std::size_t k = linje.find(skille);
        f.push_back(Trimmet(linje.substr(0, k)));
        if (k == std::string_view::npos)
            return;
        linje.remove_prefix(k + 1);
    }
}

std::vector<std::string_view> Felter(std::string_view linje, char skille)
{
    std::vector<std::string_view> f;
    FelterI(linje, skille, f);
    return f;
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
    char RadSkille = ' '; // the rows' (a header with ";" may have rows with ",")
    std::vector<std::string_view> Navn;
    int F = -1, R = -1, X = -1, Z = -1, Fase = -1, SWR = -1;
    int S11Re = -1, S11Im = -1, S11Mag = -1, S11dB = -1, S11Fase = -1, RL = -1;
    double Enhet = 1.0;
    bool HarEnhet = false, Grader = true, S11Grader = true;

    bool RX() const { return R >= 0 && X >= 0; }
    bool ZFase() const { return Z >= 0 && Fase >= 0; }
    bool S11RI() const { return S11Re >= 0 && S11Im >= 0; }
    bool S11MagFase() const { return (S11Mag >= 0 || S11dB >= 0) && S11Fase >= 0; }
    // S11 itself is the most direct of them, and its points are made from it.
    bool S11() const { return S11RI() || S11MagFase(); }
    // A frequency and something to make points of.
    bool Hel() const { return F >= 0 && (S11() || RX() || ZFase() || SWR >= 0 || RL >= 0); }
};

// A header line as AntScope2's .nwl writes it, between slashes: /"Freq(MHz)" "Rs" "Xs"/.
std::string_view UtenSkraastreker(std::string_view t)
{
    if (t.size() >= 2 && t.front() == '/' && t.back() == '/' && t[1] != '/')
        return Trimmet(t.substr(1, t.size() - 2));
    return t;
}

TOverskrift LesOverskrift(std::string_view overskrift)
{
    overskrift = UtenSkraastreker(overskrift);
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
        case TKolonne::S11Re: mal = &o.S11Re; break;
        case TKolonne::S11Im: mal = &o.S11Im; break;
        case TKolonne::S11Mag: mal = &o.S11Mag; break;
        case TKolonne::S11dB: mal = &o.S11dB; break;
        case TKolonne::S11Fase:
            mal = &o.S11Fase;
            o.S11Grader = g;
            break;
        case TKolonne::RL: mal = &o.RL; break;
        case TKolonne::Ingen: break;
        }
        if (mal && *mal < 0)
            *mal = static_cast<int>(i);
    }
    o.RadSkille = o.Skille;
    return o;
}

// The rows' separator, by the first row: the header's, or where the row has none of it, the one
// that splits it into as many fields as the header has (AntScope2 writes its header with ";" and
// its rows with ",").
void FinnRadskille(TOverskrift& h, std::string_view rad)
{
    if (rad.empty() || rad.find(h.Skille) != std::string_view::npos ||
        (h.Skille == ' ' && rad.find('\t') != std::string_view::npos))
        return;
    for (const char skille : {',', ';', '\t', ' '})
        if (skille != h.Skille && Felter(rad, skille).size() == h.Navn.size()) {
            h.RadSkille = skille;
            return;
        }
}

// A header behind a "#", as AntScope2 writes it ("#Frequency(MHz);R;X"); an option line is none.
bool ErTabellhodeMedFirkant(std::string_view t)
{
    return t.starts_with('#') && LesOverskrift(Trimmet(t.substr(1))).Hel();
}

// What the first walk of a table found: where its header is (a title above it passed over) and
// how many lines in each half could be its rows.
struct TTabelloversikt {
    std::optional<std::uint64_t> ForsteSted, HodeSted; // the first line that is no comment, the header
    std::string Forste, Hode;                          // their text, trimmed
    std::vector<std::uint64_t> Titler;                 // where the title lines begin
    std::size_t Kandidater[2] = {0, 0};
    std::optional<std::string> ForsteRad; // the first line after the header that is no comment
    bool Touchstone = false; // a one-port Touchstone file by its first line (an option line)
    TFeil Feil;
};

bool SeOverTabell(TLesing& les, bool finnTouchstone, TTabelloversikt& o, std::string& melding)
{
    bool forStart = finnTouchstone;
    bool hodeFunnet = false;
    bool hodeMedFirkant = false; // a header behind "#", which a plain one right after it replaces
    const auto linje = [&](std::string_view l, std::uint64_t sted) {
        const std::string_view t = Trimmet(l);
        if (forStart && !t.empty() && t.front() != '!') {
            forStart = false;
            if (t.front() == '#' && !ErTabellhodeMedFirkant(t)) {
                o.Touchstone = true;
                return false;
            }
        }
        o.Kandidater[0] += l.size() >= 3;
        if (hodeMedFirkant && !o.ForsteRad && !ErKommentar(t) && LesOverskrift(t).Hel()) {
            hodeMedFirkant = false;
            o.HodeSted = sted;
            o.Hode = t;
            return true;
        }
        if (hodeFunnet && !o.ForsteRad && !ErKommentar(t))
            o.ForsteRad = std::string(t);
        if (!hodeFunnet && ErTabellhodeMedFirkant(t)) {
            hodeFunnet = hodeMedFirkant = true;
            o.HodeSted = sted;
            o.Hode = Trimmet(t.substr(1));
            if (!o.ForsteSted) {
                o.ForsteSted = sted;
                o.Forste = o.Hode;
            }
            return true;
        }
        if (hodeFunnet || ErKommentar(t))
            return true;
        if (!o.ForsteSted) {
            o.ForsteSted = sted;
            o.Forste = t;
        }
        // A spreadsheet may write a title above the header: lines that name no table's columns
        // and cannot be a row of numbers are passed over until the header. Without one before the
        // first row, the first line is the header, and the message says what it lacks.
        if (LesOverskrift(t).Hel()) {
            hodeFunnet = true;
            o.HodeSted = sted;
            o.Hode = t;
        } else if (KanVaereRad(t)) {
            hodeFunnet = true;
            o.Titler.clear();
        } else {
            o.Titler.push_back(sted);
        }
        return true;
    };
    // A line too long to keep is a comment or a row by its start (the second walk refuses such a
    // row where it stands); anything else before the header is refused.
    const auto lang = [&](std::string_view start, std::uint64_t sted) {
        if (o.Feil || o.Touchstone)
            return;
        if (hodeFunnet || ErKommentar(Trimmet(start))) {
            linje(start, sted);
            return;
        }
        o.Feil.Sett(sted, ForLang);
    };
    const auto hel = [&](std::string_view l, std::uint64_t sted) { return !o.Feil && !o.Touchstone && linje(l, sted); };
    // A big file's second half only counts its lines, on a thread of its own.
    const auto talt = Avsides<std::size_t>(0);
    const auto tell = [n = &talt->Verdi](std::string_view l, std::uint64_t) {
        *n += l.size() >= 3;
        return true;
    };
    TAndreHalvdel andre;
    const bool delt = les.Deling != 0 && andre.Start(les, tell, [tell](std::string_view l, std::uint64_t s) { tell(l, s); });
    if (!(delt ? les.GaaDel(0, les.Deling, hel, lang) : les.Gaa(hel, lang))) {
        melding = les.Melding;
        return false;
    }
    if (delt) {
        std::string m;
        const bool ok = andre.Vent(m);
        o.Kandidater[1] = talt->Verdi;
        if (!o.Feil && !o.Touchstone && (!hodeFunnet || forStart)) {
            // The header, or what the file is, is found only in the second half: the first reads on.
            o.Kandidater[1] = 0;
            const std::uint64_t deling = les.Deling;
            les.Deling = 0;
            if (!les.GaaDel(deling, les.Storrelse, hel, lang)) {
                melding = les.Melding;
                return false;
            }
        } else if (!ok && !o.Feil && !o.Touchstone) {
            melding = m;
            return false;
        }
    } else {
        les.Deling = 0;
    }
    if (!o.HodeSted) {
        o.HodeSted = o.ForsteSted;
        o.Hode = o.Forste;
    }
    if (o.HodeSted == o.ForsteSted)
        o.Titler.clear();
    return true;
}

// Half the last digit's worth of a number word ("48.419": 0.0005), the most its writer rounded
// it by.
double Avrunding(std::string_view w)
{
    const std::size_t e = w.find_first_of("eE");
    const std::string_view mantisse = w.substr(0, e);
    const std::size_t punkt = mantisse.find_first_of(".,");
    int desimaler = punkt == std::string_view::npos ? 0 : static_cast<int>(mantisse.size() - punkt - 1);
    int eksponent = 0;
    if (e != std::string_view::npos) {
        std::string_view x = w.substr(e + 1);
        if (!x.empty() && x.front() == '+')
            x.remove_prefix(1);
        std::from_chars(x.data(), x.data() + x.size(), eksponent);
    }
    // Every row's columns ask: the powers a table's words have, without pow.
    static const auto potenser = [] {
        std::array<double, 81> p{};
        for (int k = 0; k < 81; ++k)
            p[static_cast<std::size_t>(k)] = std::pow(10.0, k - 40);
        return p;
    }();
    const int k = eksponent - desimaler;
    return 0.5 * (k >= -40 && k <= 40 ? potenser[static_cast<std::size_t>(k + 40)] : std::pow(10.0, k));
}

// Γ of a table's S11 columns (a, b), by their form.
TKompleks S11AvKolonner(const TOverskrift& h, double a, double b)
{
    if (h.S11RI())
        return {a, b};
    const double mag = h.S11Mag >= 0 ? a : std::pow(10.0, a / 20.0);
    double vinkel = h.S11Grader ? b * std::numbers::pi / 180.0 : b;
    if (!std::isfinite(vinkel))
        vinkel = std::fmod(b, 360.0) * std::numbers::pi / 180.0;
    if (!std::isfinite(mag))
        return {std::numeric_limits<double>::infinity(), 0.0};
    return {mag * std::cos(vinkel), mag * std::sin(vinkel)};
}

std::string Kort(double v)
{
    if (!std::isfinite(v))
        return v < 0 ? "−∞" : "∞";
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 5).ptr);
}

std::string Ohm(TKompleks z)
{
    return Kort(z.Re) + (z.Im < 0 ? " − j" : " + j") + Kort(std::abs(z.Im)) + " Ω";
}

// The columns of a table with S11 that say the same again (Z, SWR, return loss), checked against
// its S11 row by row: a row where they differ by more than the two were rounded by is named.
// Differing columns mean the table is not what its header says (another reference, other
// columns), and no point of it can be trusted.
struct TS11Kontroll {
    const TOverskrift& H;
    std::vector<std::string_view>& F;

    double Tall(int k, bool komma, double& rund, bool& ok) const
    {
        const std::string_view w = F[static_cast<std::size_t>(k)];
        double v = 0.0;
        ok = Desimaltall(w, komma, v);
        rund = Avrunding(w);
        return v;
    }

    // Empty when the row agrees; else what differs.
    std::string Sjekk(TKompleks g, double rundS11, bool komma, std::string& ikkeTall, int& kolonne) const
    {
        constexpr double Z0 = 50.0;
        if (!std::isfinite(g.Re))
            return {};
        const double absG = std::hypot(g.Re, g.Im);
        const auto ikkeLik = [&](double avvik, double rund) { return avvik > 2.0 * (rund + rundS11) + 1e-4; };
        const auto tall = [&](int k, double& rund) {
            bool ok = true;
            const double v = Tall(k, komma, rund, ok);
            // A value the writer had no number for (Z of a Γ of 1) says nothing to check.
            const std::string w = Liten(F[static_cast<std::size_t>(k)]);
            if (!ok && Blant(w, {"", "nan", "-nan", "inf", "+inf", "-inf", "infinity", "-infinity", "∞", "-∞", "−∞"}))
                return std::optional<double>();
            if (!ok && ikkeTall.empty()) {
                ikkeTall = std::string(F[static_cast<std::size_t>(k)]);
                kolonne = k;
            }
            return ok ? std::optional<double>(v) : std::nullopt;
        };
        const auto zSjekk = [&](TKompleks z, double rundZ, int k1, int k2) -> std::string {
            // How much Γ moves for the rounding of Z: |dΓ/dZ| = 2·Z0/|Z + Z0|².
            const double n = (z.Re + Z0) * (z.Re + Z0) + z.Im * z.Im;
            const TKompleks gz = Refleksjon(z.Re, z.Im, Z0);
            if (!(n > 0.0) || !ikkeLik(std::hypot(gz.Re - g.Re, gz.Im - g.Im), 2.0 * Z0 / n * rundZ))
                return {};
            return Fyll(Tekst("Tabell", "Z i kolonnene «%1» og «%2» (%3) stemmer ikke med S11 (%4 mot 50 Ω)"),
                        {Trimmet(H.Navn[static_cast<std::size_t>(k1)]), Trimmet(H.Navn[static_cast<std::size_t>(k2)]),
                         Ohm(z), Ohm(TSveip::ImpedansAvGamma(g.Re, g.Im, Z0))});
        };
        if (H.RX()) {
            double rr = 0.0, rx = 0.0;
            const auto r = tall(H.R, rr), x = tall(H.X, rx);
            if (!r || !x)
                return {};
            if (std::string m = zSjekk({*r, *x}, std::hypot(rr, rx), H.R, H.X); !m.empty())
                return m;
        }
        if (H.ZFase()) {
            double rz = 0.0, rf = 0.0;
            const auto z = tall(H.Z, rz), f = tall(H.Fase, rf);
            if (!z || !f)
                return {};
            const double v = H.Grader ? *f * std::numbers::pi / 180.0 : *f;
            const double rv = H.Grader ? rf * std::numbers::pi / 180.0 : rf;
            if (std::string m = zSjekk({*z * std::cos(v), *z * std::sin(v)}, rz + std::abs(*z) * rv, H.Z, H.Fase);
                !m.empty())
                return m;
        }
        if (H.SWR >= 0) {
            double rs = 0.0;
            const auto swr = tall(H.SWR, rs);
            if (!swr)
                return {};
            // |Γ| = (SWR − 1)/(SWR + 1); d|Γ|/dSWR = 2/(SWR + 1)².
            const double g2 = (*swr - 1.0) / (*swr + 1.0);
            if (std::isfinite(*swr) && *swr >= 1.0 && absG < 1.0 &&
                ikkeLik(std::abs(g2 - absG), 2.0 / ((*swr + 1.0) * (*swr + 1.0)) * rs))
                return Fyll(Tekst("Tabell", "SWR i kolonnen «%1» (%2) stemmer ikke med S11 (SWR %3)"),
                            {Trimmet(H.Navn[static_cast<std::size_t>(H.SWR)]), Kort(*swr), Kort(SWRFraGamma(absG))});
        }
        if (H.RL >= 0) {
            double rr = 0.0;
            const auto rl = tall(H.RL, rr);
            if (!rl)
                return {};
            // Written as a loss (positive) or as |S11| in dB (negative); d|Γ|/dRL = |Γ|·ln10/20.
            const double g2 = std::pow(10.0, -std::abs(*rl) / 20.0);
            if (ikkeLik(std::abs(g2 - absG), g2 * std::log(10.0) / 20.0 * rr))
                return Fyll(Tekst("Tabell", "returtapet i kolonnen «%1» (%2 dB) stemmer ikke med S11 (%3 dB)"),
                            {Trimmet(H.Navn[static_cast<std::size_t>(H.RL)]), Kort(std::abs(*rl)),
                             Kort(-20.0 * std::log10(absG))});
        }
        return {};
    }
};

// The rows of a table after its header, as the file has them (the frequency in the table's unit:
// the unit may be known only from the largest of them), written one after the other.
struct TRadleser {
    const TOverskrift& H;
    std::uint64_t HodeSted;
    TEnportleser* Enport; // for a date in a comment before the header (the first half's)
    TSveippunkt* Skriv;
    std::size_t Antall = 0;
    double StorstF = 0.0;
    TFeil Feil;
    std::vector<std::string_view> F;

    bool Linje(std::string_view l, std::uint64_t sted)
    {
        if (Feil)
            return false;
        if (sted <= HodeSted) {
            if (sted < HodeSted && Enport && Trimmet(l).starts_with("!"))
                Enport->Linje(l);
            return true;
        }
        const std::string_view t = Trimmet(l);
        if (ErKommentar(t))
            return true;
        const char skille = H.RadSkille;
        FelterI(t, skille, F);
        // A separator at the row's end is no field; any other count than the header's is a row
        // cut short or split by a decimal comma.
        while (F.size() > H.Navn.size() && F.back().empty())
            F.pop_back();
        if (F.size() != H.Navn.size()) {
            const std::string tegn = ::Tekst("Leser", skille == ';'    ? TEKST_NOOP("Leser", "semikolon")
                                                      : skille == '\t' ? TEKST_NOOP("Leser", "tabulator")
                                                      : skille == ','  ? TEKST_NOOP("Leser", "komma")
                                                                       : TEKST_NOOP("Leser", "mellomrom"));
            Feil.Sett(sted, Fyll(::Tekst("Leser", ": %1 felt der overskriften har %2 (skilt med %3)"),
                                 {std::to_string(F.size()), std::to_string(H.Navn.size()), tegn}));
            return false;
        }
        const bool s11 = H.S11(), rx = H.RX(), zfase = H.ZFase();
        const int k[3] = {H.F,
                          s11   ? (H.S11RI() ? H.S11Re : H.S11Mag >= 0 ? H.S11Mag : H.S11dB)
                          : rx  ? H.R
                          : zfase ? H.Z
                          : H.SWR >= 0 ? H.SWR
                                       : H.RL,
                          s11 ? (H.S11RI() ? H.S11Im : H.S11Fase) : rx ? H.X : zfase ? H.Fase : -1};
        double verdi[3] = {};
        for (int j = 0; j < 3; ++j) {
            if (k[j] < 0)
                continue;
            const std::string_view w = F[static_cast<std::size_t>(k[j])];
            if (!Desimaltall(w, skille != ',', verdi[j])) {
                Feil.Sett(sted, Fyll(::Tekst("Leser", ": «%1» i kolonnen «%2» er ikke et tall"),
                                     {w.substr(0, 40), Trimmet(H.Navn[static_cast<std::size_t>(k[j])])}));
                return false;
            }
        }
        if (s11) {
            std::string ikkeTall;
            int kolonne = -1;
            const double rund = std::hypot(Avrunding(F[static_cast<std::size_t>(k[1])]),
                                           Avrunding(F[static_cast<std::size_t>(k[2])]));
            const std::string avvik =
                TS11Kontroll{H, F}.Sjekk(S11AvKolonner(H, verdi[1], verdi[2]), rund, skille != ',', ikkeTall, kolonne);
            if (!ikkeTall.empty()) {
                Feil.Sett(sted, Fyll(::Tekst("Leser", ": «%1» i kolonnen «%2» er ikke et tall"),
                                     {ikkeTall.substr(0, 40), Trimmet(H.Navn[static_cast<std::size_t>(kolonne)])}));
                return false;
            }
            if (!avvik.empty()) {
                Feil.Sett(sted, ": " + avvik);
                return false;
            }
        }
        StorstF = std::max(StorstF, verdi[0]);
        Skriv[Antall++] = {verdi[0], verdi[1], verdi[2], 0.0};
        return true;
    }

    void Lang(std::string_view start, std::uint64_t sted)
    {
        if (sted > HodeSted && !ErKommentar(Trimmet(start)) && !Feil)
            Feil.Sett(sted, ForLang);
    }
};

// Points of a table's rows, as the file has them: frequency, and R and X, |Z| and phase, or SWR.
bool LesTabellen(TMaalefil& fil, TLesing& les, const TTabelloversikt& o, std::string& melding)
{
    if (o.Feil) {
        melding = les.Tekst(o.Feil);
        return false;
    }
    if (!o.ForsteSted) {
        melding = ::Tekst("Leser", "filen har ingen tabell (ingen overskrift med kolonnenavn)");
        return false;
    }
    const std::uint64_t hodeSted = *o.HodeSted;
    TOverskrift h = LesOverskrift(o.Hode);
    if (o.ForsteRad)
        FinnRadskille(h, *o.ForsteRad);
    const std::string hvor = o.Hode.substr(0, 80);
    if (h.F < 0) {
        melding = les.Tekst({hodeSted, Fyll(::Tekst("Leser", " («%1»): fant ingen frekvenskolonne (Freq, Frequency, Frekvens)"), {hvor})});
        return false;
    }
    const bool s11 = h.S11(), rx = !s11 && h.RX(), zfase = !s11 && !rx && h.ZFase();
    // Return loss alone says |Γ| as SWR alone does: read as the SWR it is.
    const bool rl = !s11 && !rx && !zfase && h.SWR < 0;
    if (!h.Hel()) {
        melding = les.Tekst({hodeSted, Fyll(::Tekst("Leser", " («%1»): fant ikke S11, R og X, |Z| og fase, eller SWR"), {hvor})});
        return false;
    }

    // The rows; a big file's second half on a thread of its own.
    TEnportleser enport(fil);
    TSveippunkt* punkter = enport.Tabell(o.Kandidater[0] + o.Kandidater[1]);
    TRadleser forste{h, hodeSted, &enport, punkter, 0, 0.0, {}, {}};
    const auto b = Avsides<TRadleser>(TRadleser{h, hodeSted, nullptr, punkter + o.Kandidater[0], 0, 0.0, {}, {}});
    TRadleser& andre = b->Verdi;
    const auto linje = [](TRadleser& r) { return [&r](std::string_view t, std::uint64_t sted) { return r.Linje(t, sted); }; };
    const auto lang = [](TRadleser& r) { return [&r](std::string_view t, std::uint64_t sted) { r.Lang(t, sted); }; };
    TAndreHalvdel halvdel;
    const bool delt = les.Deling > hodeSted && halvdel.Start(les, linje(andre), lang(andre));
    if (!(delt ? les.GaaDel(0, les.Deling, linje(forste), lang(forste)) : les.Gaa(linje(forste), lang(forste)))) {
        melding = les.Melding;
        return false;
    }
    bool medAndre = false;
    if (delt && !halvdel.Foy(
                    static_cast<bool>(forste.Feil), [] { return true; }, [] { return true; }, les, medAndre, melding))
        return false;
    if (les.Endret(melding, medAndre && halvdel.Krympet()))
        return false;
    if (forste.Feil || (medAndre && andre.Feil)) {
        melding = les.Tekst(forste.Feil ? forste.Feil : andre.Feil);
        return false;
    }
    std::size_t n = forste.Antall;
    double storstF = forste.StorstF;
    if (medAndre) {
        std::memmove(punkter + n, punkter + o.Kandidater[0], andre.Antall * sizeof(TSveippunkt));
        n += andre.Antall;
        storstF = std::max(storstF, andre.StorstF);
    }
    if (n == 0) {
        melding = les.Tekst({hodeSted, Fyll(::Tekst("Leser", " («%1»): tabellen har bare overskriften, ingen rader"), {hvor})});
        return false;
    }
    // Without a unit: Hz when the numbers are that large, else MHz.
    const double enhet = h.HarEnhet ? h.Enhet : storstF > 1e5 ? 1e-6 : 1.0;
    // The points as measured: R and X as the table gives them (a negative R too: its SWR is ∞, as
    // a Touchstone file's |Γ| above 1 gives), not through a reflection that would round them. A
    // big table's in two halves at once; the fault told is the first.
    constexpr std::size_t Ingen = static_cast<std::size_t>(-1);
    struct TUtfall {
        std::size_t Feil = Ingen; // the first point that stops the read
        const char* Grunn = nullptr; // its row's fault, or none for an SWR below 1
        double SWR = 0.0, MHz = 0.0;
        std::size_t Uendelig = Ingen; // the first point that is no finite number
    };
    const auto gjor = [&](std::size_t fra, std::size_t til, TUtfall& u) {
        for (std::size_t i = fra; i < til; ++i) {
            TSveippunkt& p = punkter[i];
            const double rF = p.FrekvMHz, rB = p.B;
            double rA = p.A;
            p.FrekvMHz = rF * enhet;
            u.Feil = i;
            if (!std::isfinite(p.FrekvMHz)) {
                u.Grunn = TEKST_NOOP("Leser", ": frekvensen er for stor til å regnes om til MHz");
                return;
            }
            if (s11) {
                const TKompleks g = S11AvKolonner(h, rA, rB);
                // As a Touchstone file's point of the same Γ: total reflection at −Z0 for a Γ
                // beyond any number.
                const bool uendelig = !std::isfinite(g.Re);
                p.A = g.Re;
                p.B = uendelig ? 0.0 : g.Im;
                const TKompleks z = TSveip::ImpedansAvGamma(p.A, p.B, 50.0);
                if (!std::isfinite(z.Re) || !std::isfinite(z.Im)) {
                    u.Grunn = TEKST_NOOP("Leser", ": impedansen er for stor for et tall");
                    return;
                }
                p.SWR = uendelig ? TotalRefleksjon : SWRFraGamma(std::sqrt(p.A * p.A + p.B * p.B));
            } else if (rx || zfase) {
                const double vinkel = zfase && !rx ? (h.Grader ? rB * std::acos(-1.0) / 180.0 : rB) : 0.0;
                p.A = rx ? rA : rA * std::cos(vinkel);
                p.B = rx ? rB : rA * std::sin(vinkel);
                if (!std::isfinite(p.A) || !std::isfinite(p.B)) {
                    u.Grunn = TEKST_NOOP("Leser", ": impedansen er ikke et endelig tall");
                    return;
                }
                p.SWR = SWRFraGamma(Absverdi(Refleksjon(p.A, p.B, 50.0)));
            } else {
                // SWR alone: no phase, and no impedance; a resistance of that SWR stands in for
                // the views that need one (see TSveip::TForm::BareSWR).
                if (rl) {
                    // Written as a loss (positive) or as |S11| in dB (negative).
                    const double g = std::pow(10.0, -std::abs(rA) / 20.0);
                    rA = g >= 1.0 ? TotalRefleksjon : SWRFraGamma(g);
                }
                if (!(rA >= 1.0)) {
                    u.SWR = rA;
                    u.MHz = p.FrekvMHz;
                    return;
                }
                const bool total = SWRFraGamma((rA - 1.0) / (rA + 1.0)) == TotalRefleksjon;
                p.A = p.B = 0.0;
                p.SWR = total ? TotalRefleksjon : rA;
            }
            u.Feil = Ingen;
            if (u.Uendelig == Ingen && ((!s11 && !std::isfinite(p.A)) || !std::isfinite(p.B) || !std::isfinite(p.SWR)))
                u.Uendelig = i;
        }
    };
    TUtfall u[2];
    const std::size_t midt = n >= (std::size_t{1} << 16) && std::thread::hardware_concurrency() >= 2 ? n / 2 : n;
    {
        std::thread annen;
        if (midt < n) {
            try {
                annen = std::thread(gjor, midt, n, std::ref(u[1]));
            } catch (const std::system_error&) {
                gjor(midt, n, u[1]);
            }
        }
        gjor(0, midt, u[0]);
        if (annen.joinable())
            annen.join();
    }
    const TUtfall& forst = u[0].Feil != Ingen || u[1].Feil == Ingen ? u[0] : u[1];
    if (forst.Feil != Ingen) {
        if (!forst.Grunn) {
            melding = Fyll(::Tekst("Leser", "SWR %1 ved %2 MHz er under 1"), {Tall(forst.SWR), Tall(forst.MHz)});
            return false;
        }
        // The row's line: the table's rows walked again up to it (a message needs it only).
        std::size_t rad = 0;
        std::uint64_t radsted = 0;
        les.Gaa(
            [&](std::string_view l, std::uint64_t sted) {
                if (sted <= hodeSted || ErKommentar(Trimmet(l)))
                    return true;
                radsted = sted;
                return rad++ < forst.Feil;
            },
            [](std::string_view, std::uint64_t) {});
        melding = les.Tekst({radsted, forst.Grunn});
        return false;
    }
    if (u[0].Uendelig != Ingen || u[1].Uendelig != Ingen) {
        melding = ::Tekst("Leser", "et punkt er ikke et endelig tall");
        return false;
    }
    enport.Linje("# MHz S RI R 50");
    if (!enport.Avslutt(melding, n,
                        s11           ? TSveip::TForm::Refleksjon
                        : rx || zfase ? TSveip::TForm::Impedans
                                      : TSveip::TForm::BareSWR))
        return false;
    fil.Analyser();
    Merk(fil,
         ::Tekst("Leser", s11     ? TEKST_NOOP("Leser", "S11-tabell")
                          : rx    ? TEKST_NOOP("Leser", "R/X-tabell")
                          : zfase ? TEKST_NOOP("Leser", "|Z|/fase-tabell")
                          : rl    ? TEKST_NOOP("Leser", "returtap-tabell")
                                  : TEKST_NOOP("Leser", "SWR-tabell")),
         !s11 && !rx && !zfase);
    std::vector<std::int64_t> titler;
    for (const std::uint64_t nr : Linjenumre<LF>(les.Kilde, les.Buf, o.Titler))
        titler.push_back(static_cast<std::int64_t>(nr));
    fil.Leseinfo.Tittellinjer = std::move(titler);
    return true;
}

// A source's read: a file's may be split in two halves.
void Lesing(std::optional<TLesing>& les, TKilde& kilde, TFil* fil, TLesestyring* styring, const std::string& filnavn)
{
    if (fil)
        les.emplace(*fil, filnavn, styring);
    else
        les.emplace(kilde, filnavn);
}

// A table, from a file (where a one-port Touchstone file may bear a table's name) or from text.
bool LesTabell(TMaalefil& fil, TKilde& raa, TFil* rafil, TLesestyring* styring, const std::string& filnavn,
               std::string& melding)
{
    // A table saved as UTF-16 ("Unicode text" from a spreadsheet on Windows) is read as the UTF-8
    // it stands for.
    const TUtf16 art = Utf16Art(Forstelinje(raa, "\n"));
    std::optional<TUtf16kilde> utf16;
    if (art != TUtf16::Nei)
        utf16.emplace(raa, art);
    TKilde& kilde = utf16 ? static_cast<TKilde&>(*utf16) : raa;
    std::optional<TLesing> les;
    Lesing(les, kilde, utf16 ? nullptr : rafil, styring, filnavn);
    TTabelloversikt o;
    if (!SeOverTabell(*les, rafil != nullptr, o, melding))
        return false;
    if (o.Touchstone) {
        if (!LesEnport(fil, kilde, filnavn, melding))
            return false;
        Merk(fil, "", false);
        return true;
    }
    return LesTabellen(fil, *les, o, melding);
}

// A file of another shape from its source: a file (filKilde), or a text for tests.
bool LesKilde(TMaalefil& fil, TKilde& kilde, TFil* filKilde, TLesestyring* styring, const std::string& filnavn,
              TKildeart art, int porter, std::string& melding)
{
    if (art == TKildeart::Tabell)
        return LesTabell(fil, kilde, filKilde, styring, filnavn, melding);
    std::optional<TLesing> les;
    Lesing(les, kilde, filKilde, styring, filnavn);
    if (art == TKildeart::Touchstone2)
        return LesTouchstone2(fil, *les, melding);
    if (ErUtf16(kilde, melding))
        return false;
    // Touchstone 2.0 may keep the names of version 1.
    TNporthode hode;
    if ((filKilde || les->Deling != 0) && !LesHode(*les, filKilde != nullptr, hode, melding))
        return false;
    if (!hode.Touchstone2)
        return LesNPort(fil, *les, porter, hode, melding);
    if (!LesTouchstone2(fil, *les, melding))
        return false;
    if (fil.Leseinfo.Kilde != Nportkilde(porter) + " (Touchstone 2.0)") {
        melding = Fyll(::Tekst("Leser", "[Number of Ports] stemmer ikke med filendelsen .s%1p"), {std::to_string(porter)});
        return false;
    }
    return true;
}

// The same from a text: the measurement keeps its name.
bool LesTekst(TMaalefil& fil, std::string_view tekst, TKildeart art, int porter, std::string& melding)
{
    TMinnekilde kilde(tekst);
    melding.clear();
    return LesKilde(fil, kilde, nullptr, nullptr, fil.Filnavn, art, porter, melding);
}

} // namespace

TKildeart Kildeart(std::string_view sti, int& porter)
{
    porter = 1;
    const std::size_t punktum = sti.rfind('.');
    const std::size_t skille = sti.rfind('/');
    if (punktum == std::string_view::npos || (skille != std::string_view::npos && punktum < skille))
        return TKildeart::Ukjent;
    const std::string endelse = Liten(sti.substr(punktum + 1));
    if (endelse == "s1p")
        return TKildeart::S1P;
    if (endelse == "ts")
        return TKildeart::Touchstone2;
    if (endelse == "csv" || endelse == "txt")
        return TKildeart::Tabell;
    if (endelse.size() == 3 && endelse[0] == 's' && endelse[2] == 'p' && endelse[1] >= '2' && endelse[1] <= '4') {
        porter = endelse[1] - '0';
        return TKildeart::NPort;
    }
    return TKildeart::Ukjent;
}

namespace {

// An option line of a Touchstone file: "#" and nothing but its words (a unit, a parameter, a
// format, R and its resistances).
bool ErTouchstoneOpsjon(std::string_view t)
{
    if (!t.starts_with('#'))
        return false;
    t.remove_prefix(1);
    const std::vector<std::string_view> ord = Ord(Trimmet(t.substr(0, t.find('!'))));
    for (std::size_t i = 0; i < ord.size(); ++i) {
        const std::string w = Liten(ord[i]);
        if (Blant(w, {"hz", "khz", "mhz", "ghz", "s", "y", "z", "h", "g", "ma", "ri", "db"}))
            continue;
        double r = 0.0;
        if (w != "r" || i + 1 == ord.size() || !LesTall(ord[i + 1], r))
            return false;
        while (i + 1 < ord.size() && LesTall(ord[i + 1], r))
            ++i;
    }
    return true;
}

// The option line of a calibration's file ("# MHz KAL RI R 50"): "#" and the word KAL among its words.
bool ErKalibreringsopsjon(std::string_view t)
{
    // t begins with "#", so a comment's "!" is past it (npos − 1 takes the rest).
    for (const std::string_view w : Ord(Trimmet(t.substr(1, t.find('!') - 1))))
        if (Liten(w) == "kal")
            return true;
    return false;
}

// How many numbers a line begins with, up to a comment.
std::size_t TallPaaLinjen(std::string_view t)
{
    std::size_t n = 0;
    for (const std::string_view w : Ord(Trimmet(t.substr(0, t.find('!'))))) {
        double v = 0.0;
        if (!LesTall(w, v))
            break;
        ++n;
    }
    return n;
}

std::string Utdrag(std::string_view t)
{
    return std::string(t.substr(0, 60)) + (t.size() > 60 ? "…" : "");
}

} // namespace

bool Gjenkjenn(std::string_view start, TKildeart& art, int& porter, std::string& melding)
{
    porter = 1;
    if (Utf16Art(start.substr(0, start.find('\n'))) != TUtf16::Nei) {
        art = TKildeart::Tabell; // the table reader reads UTF-16, and tells a Touchstone file in it
        return true;
    }
    if (start.starts_with(Bom))
        start.remove_prefix(Bom.size());
    bool opsjon = false;
    std::size_t forsteTall = 0; // numbers on the first record's line after an option line
    std::optional<std::pair<std::size_t, std::string>> tekst; // the first line of text, by number
    std::size_t nr = 0;
    const auto nekt = [&](std::string grunn) {
        melding = Fyll(Tekst("Kilder", "kjenner ikke igjen formen: %1"), {grunn});
        return false;
    };
    while (!start.empty()) {
        const std::size_t lf = start.find('\n');
        const std::string_view t = Trimmet(start.substr(0, lf));
        start.remove_prefix(lf == std::string_view::npos ? start.size() : lf + 1);
        ++nr;
        if (t.empty() || t.front() == '!')
            continue;
        if (opsjon) {
            // The ports by the numbers of the first record: 3 on a one-port's line, 9 on a
            // two-port's (and a four-port's first, whose next has 8), 7 on a three-port's.
            const std::size_t n = TallPaaLinjen(t);
            if (n == 0)
                continue;
            if (forsteTall == 9) {
                porter = n == 8 ? 4 : 2;
                break;
            }
            forsteTall = n;
            if (n != 9) {
                porter = n == 7 ? 3 : 1;
                break;
            }
            continue;
        }
        if (ErTouchstone2Linje(t)) {
            art = TKildeart::Touchstone2;
            return true;
        }
        if (t.front() == '#') {
            // A calibration's file: the one-port grammar refuses it for what it is.
            if (ErKalibreringsopsjon(t)) {
                art = TKildeart::S1P;
                return true;
            }
            if (ErTouchstoneOpsjon(t)) {
                opsjon = true;
                continue;
            }
            if (ErTabellhodeMedFirkant(t)) {
                art = TKildeart::Tabell;
                return true;
            }
            continue; // a comment to a table
        }
        if (ErKommentar(t))
            continue;
        if (LesOverskrift(t).Hel()) {
            art = TKildeart::Tabell;
            return true;
        }
        if (KanVaereRad(t))
            return nekt(Fyll(Tekst("Kilder", "linje %1 («%2») er tall uten en opsjonslinje («# MHz S MA R 50») "
                                             "eller en tabelloverskrift foran seg"),
                             {std::to_string(nr), Utdrag(t)}));
        if (!tekst)
            tekst.emplace(nr, Utdrag(t));
    }
    if (opsjon) {
        if (forsteTall == 9 && porter == 1)
            porter = 2;
        art = porter == 1 ? TKildeart::S1P : TKildeart::NPort;
        return true;
    }
    if (tekst)
        return nekt(Fyll(Tekst("Kilder", "linje %1 («%2») er verken en Touchstone-opsjonslinje («# MHz S MA R 50») "
                                         "eller overskriften til en tabell"),
                         {std::to_string(tekst->first), tekst->second}));
    return nekt(Tekst("Kilder", "filen har verken en Touchstone-opsjonslinje eller en tabell med overskrift"));
}

bool GjenkjennFil(const std::string& sti, TKildeart& art, int& porter, std::string& melding)
{
    art = TKildeart::S1P;
    porter = 1;
    TFil fil(nullptr);
    std::string m;
    if (!fil.Aapne(sti, m))
        return true; // the read says why
    std::string start(std::size_t{1} << 16, '\0');
    const long n = fil.Begynnelse(start.data(), start.size());
    if (n < 0)
        return true;
    start.resize(static_cast<std::size_t>(n));
    // A line cut at the end of what was looked at is not looked at.
    if (static_cast<std::size_t>(n) == (std::size_t{1} << 16) && start.rfind('\n') != std::string::npos)
        start.resize(start.rfind('\n') + 1);
    return Gjenkjenn(start, art, porter, melding);
}

bool TolkNPort(TMaalefil& fil, std::string_view tekst, int porter, std::string& melding)
{
    return LesTekst(fil, tekst, TKildeart::NPort, porter, melding);
}

bool TolkTouchstone2(TMaalefil& fil, std::string_view tekst, std::string& melding)
{
    return LesTekst(fil, tekst, TKildeart::Touchstone2, 1, melding);
}

bool TolkTabell(TMaalefil& fil, std::string_view tekst, std::string& melding)
{
    return LesTekst(fil, tekst, TKildeart::Tabell, 1, melding);
}

bool LesAnnenKilde(TMaalefil& fil, const std::string& sti, TKildeart art, int porter, std::string& melding,
                   TLesestyring* styring)
{
    fil.Filnavn = sti;
    if (styring && styring->Avbryt)
        return false;
    TFil kilde(styring);
    if (!kilde.Aapne(sti, melding)) {
        melding = kilde.Aapningsfeil() == ENOENT ? ::Tekst("Leser", "Filen finnes ikke") : ::Tekst("Leser", "Filen kan ikke leses");
        return false;
    }
    fil.Stempel = kilde.Stempel();
    try {
        return LesKilde(fil, kilde, &kilde, styring, sti, art, porter, melding);
    } catch (const std::bad_alloc&) {
        melding = ::Tekst("Leser", "Filen er for stor til å leses");
    } catch (const std::exception& e) {
        // The system refused what the read needed: the file is not at fault.
        melding = Fyll(::Tekst("Leser", "Systemet kunne ikke lese filen nå (%1)"), {e.what()});
    }
    return false;
}
