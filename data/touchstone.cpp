// SPDX-License-Identifier: GPL-3.0-or-later
// Touchstone one-port reader. The file is read in large blocks and walked line by line in place:
// no string per line or word, the point array is sized once from a count of the lines.
#include "data/ascii.h"
#include "data/lesefil.h"
#include "data/linjeleser.h"
#include "data/matekabel.h"
#include "data/maaletid.h"
#include "data/maalefil.h"
#include "data/enportleser.h"
#include "data/kilder.h"
#include "data/sti.h"
#include "data/tall.h"
#include "data/utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#include <functional>
#include <exception>
#include <future>
#include <thread>
#include <memory>
#include <numbers>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view IngenPunkter = "Fant ingen målepunkter i filen";
// Fewer points than this make no curve to find a dip in.
constexpr std::size_t MinstePunkter = 3;

bool ErSkilletegn(char c) { return static_cast<unsigned char>(c) <= 32; }

bool LikUtenStore(std::string_view ord, std::string_view store) { return LikUtenAsciiStore(ord, store); }

// Words of a line: separated by runs of characters 0 … 32; a word that starts with a double quote
// runs to the next lone one, and a doubled quote inside stands for one.
struct Ord {
    std::string_view Tekst;
    bool MedDobbeltAnforsel = false; // such a word is never a number nor an option word
};

class Ordleser {
public:
    explicit Ordleser(std::string_view linje) : s_(linje) {}

    bool Neste(Ord& ord)
    {
        while (i_ < s_.size() && ErSkilletegn(s_[i_]))
            ++i_;
        if (i_ >= s_.size())
            return false;
        ord.MedDobbeltAnforsel = false;
        if (s_[i_] == '"') {
            std::size_t j = i_ + 1;
            while (j < s_.size()) {
                if (s_[j] != '"') {
                    ++j;
                } else if (j + 1 < s_.size() && s_[j + 1] == '"') {
                    ord.MedDobbeltAnforsel = true;
                    j += 2;
                } else {
                    break;
                }
            }
            ord.Tekst = s_.substr(i_ + 1, std::min(j, s_.size()) - i_ - 1);
            i_ = j + 1;
        } else {
            std::size_t j = i_;
            while (j < s_.size() && !ErSkilletegn(s_[j]))
                ++j;
            ord.Tekst = s_.substr(i_, j - i_);
            i_ = j;
        }
        return true;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

bool OrdErTall(const Ord& ord, double& verdi)
{
    return !ord.MedDobbeltAnforsel && LesTall(ord.Tekst, verdi);
}

// The state of one read: option line settings in force and the points so far.
class Touchstoneleser {
public:
    // punkter: where the points go, appended; skriv: where they go instead, one after the other,
    // into an array sized for them already.
    Touchstoneleser(TMaalefil& fil, std::vector<TSveippunkt>& punkter, TSveippunkt* skriv = nullptr)
        : fil_(fil), punkter_(punkter), skriv_(skriv)
    {
        fil_.Maalt.reset();
        fil_.Analyse.SWRBlokker.clear();
        fil_.Analyse.RXBlokker.clear();
        fil_.Analyse.Gammabokser.clear();
        fil_.Leseinfo = TLeseinfo{};
        fil_.Kommentartid.reset();
    }

    // False when the read must stop at this line.
    bool Linje(std::string_view linje)
    {
        // Most lines are plain data lines: three numbers read straight off the line are all it
        // takes. A comment can only follow them, so it needs no search first.
        if (RaskDatalinje(linje))
            return true;
        if (const auto utrop = linje.find('!'); utrop != std::string_view::npos) {
            // A date in a comment before the data says when the measurement was made; of several,
            // the one that says most.
            if (antall_ == 0 && kommentarrang_ < BesteTidsrang)
                if (const auto t = BesteTidITekst(linje.substr(utrop + 1)); t && Tidsrang(*t) > kommentarrang_) {
                    fil_.Kommentartid = t->Tid;
                    kommentarrang_ = Tidsrang(*t);
                }
            linje = linje.substr(0, utrop);
        }
        while (!linje.empty() && ErSkilletegn(linje.front()))
            linje.remove_prefix(1);
        while (!linje.empty() && ErSkilletegn(linje.back()))
            linje.remove_suffix(1);
        if (linje.empty())
            return true;
        if (linje.front() == '#')
            return Opsjonslinje(linje);
        switch (Datalinje(linje)) {
        case TData::Punkt: return true;
        case TData::Ingen: ++fil_.Leseinfo.Forkastet; return true;
        case TData::Avvist: return false;
        }
        return true;
    }

    // A line too long to keep: it is no usable line of any kind.
    void LangLinje() { ++fil_.Leseinfo.Forkastet; }

    // The point of a data line's three numbers read elsewhere, kept there: false when they stop
    // the read.
    bool Punkt(const double (&v)[3], TSveippunkt& p)
    {
        if (const char* feil = LagPunkt(v[0], v[1], v[2], p)) {
            Melding = feil;
            IDatalinje = true;
            return false;
        }
        ++antall_;
        return true;
    }

    // The sweep of the points read, in punkter (n of them): sorted, and set as the file's
    // measurement. False, with the message, when the read failed or found too few points.
    // The form is the points' own where they are no reflections (a table's).
    bool Avslutt(std::string& melding, std::vector<TSveippunkt>& punkter, std::size_t n,
                 std::optional<TSveip::TForm> form = std::nullopt)
    {
        fil_.Leseinfo.Referanse = referanse_;
        if (!melding.empty())
            return false;
        if (n < MinstePunkter) {
            melding = n == 0 ? std::string(IngenPunkter)
                             : "Fant bare " + std::to_string(n) + (n == 1 ? " målepunkt" : " målepunkter") +
                                   " i filen; det trengs minst " + std::to_string(MinstePunkter);
            return false;
        }
        punkter.resize(n);
        if (!form)
            form = SomImpedans(punkter);
        SorterOgKutt(punkter);
        fil_.Maalt = std::make_shared<const TSveip>(*form, referanse_, std::move(punkter));
        return true;
    }

    std::string Melding;
    // Melding is about the data line the read stopped at (the caller says which line it is).
    bool IDatalinje = false;

private:
    bool Opsjonslinje(std::string_view linje)
    {
        Ordleser ordene(linje);
        Ord ord;
        while (ordene.Neste(ord)) {
            if (ord.MedDobbeltAnforsel)
                continue;
            const std::string_view w = ord.Tekst;
            if (LikUtenStore(w, "HZ"))
                SettEnhet(1e-6, "Hz");
            else if (LikUtenStore(w, "KHZ"))
                SettEnhet(0.001, "kHz");
            else if (LikUtenStore(w, "MHZ"))
                SettEnhet(1.0, "MHz");
            else if (LikUtenStore(w, "GHZ"))
                SettEnhet(1000.0, "GHz");
            else if (LikUtenStore(w, "RI"))
                format_ = Format::RI;
            else if (LikUtenStore(w, "MA"))
                format_ = Format::MA;
            else if (LikUtenStore(w, "DB"))
                format_ = Format::DB;
            else if (LikUtenStore(w, "Y") || LikUtenStore(w, "Z") || LikUtenStore(w, "H") ||
                     LikUtenStore(w, "G")) {
                const char type = static_cast<char>(w[0] & ~0x20);
                Melding = std::string("Bare S-parametre støttes (filen har ") + type + ")";
                return false;
            } else if (LikUtenStore(w, "R")) {
                Ord neste;
                double r = 0.0;
                if (ordene.Neste(neste) && OrdErTall(neste, r) && r > 0.0)
                    SettReferanse(r);
            }
        }
        fil_.Leseinfo.Format = FormatNavn();
        return true;
    }

    // The reference for the points after this line; the points before keep theirs.
    void SettReferanse(double r)
    {
        referanse_ = r;
        if (referanser_.back().first == antall_)
            referanser_.back().second = r;
        else
            referanser_.emplace_back(antall_, r);
    }

    // Points read against more than one reference (an option line after data) keep each its
    // own: they are held as the impedances they stand for, against the last reference for Γ.
    TSveip::TForm SomImpedans(std::vector<TSveippunkt>& punkter) const
    {
        if (referanser_.size() < 2)
            return TSveip::TForm::Refleksjon;
        for (std::size_t k = 0; k < referanser_.size(); ++k) {
            const std::size_t slutt = k + 1 < referanser_.size() ? referanser_[k + 1].first : punkter.size();
            for (std::size_t i = referanser_[k].first; i < slutt; ++i) {
                const TKompleks z = TSveip::ImpedansAvGamma(punkter[i].A, punkter[i].B, referanser_[k].second);
                punkter[i].A = z.Re;
                punkter[i].B = z.Im;
            }
        }
        return TSveip::TForm::Impedans;
    }

    void SettEnhet(double faktor, const char* navn)
    {
        faktor_ = faktor;
        fil_.Leseinfo.Enhet = navn;
    }

    const char* FormatNavn() const
    {
        switch (format_) {
        case Format::RI: return "RI";
        case Format::DB: return "DB";
        case Format::MA: break;
        }
        return "MA";
    }

    enum class TTreTall { Lest, Ikke, Anforsel };

    // The first three words read as numbers straight off the line, each by the one from_chars
    // that also finds its end; a quoted word is left to the word splitter.
    static TTreTall LesTreTall(std::string_view linje, double (&v)[3])
    {
        const char* p = linje.data();
        const char* slutt = p + linje.size();
        for (double& tall : v) {
            while (p != slutt && ErSkilletegn(*p))
                ++p;
            if (p == slutt)
                return TTreTall::Ikke;
            if (*p == '"')
                return TTreTall::Anforsel;
            p = LesTallStart(p, slutt, tall);
            if (!p || (p != slutt && !ErSkilletegn(*p)))
                return TTreTall::Ikke;
        }
        return TTreTall::Lest;
    }

    // Three numbers first, then anything: a data line whatever comes after, comments included.
    // Anything else (quotes, comments, option lines, junk) is left to the full rules, which give
    // the same result for such a line.
    bool RaskDatalinje(std::string_view linje)
    {
        double v[3];
        return LesTreTall(linje, v) == TTreTall::Lest && LeggTilPunkt(v) == TData::Punkt;
    }

    // What a line of numbers gave: a point, nothing (it is no data line), or a refusal of the file.
    enum class TData { Punkt, Ingen, Avvist };

    // Data lines are the bulk of a file; only a quoted word takes the word splitter's way.
    TData Datalinje(std::string_view linje)
    {
        double v[3];
        switch (LesTreTall(linje, v)) {
        case TTreTall::Lest: return LeggTilPunkt(v);
        case TTreTall::Anforsel: return DatalinjeMedAnforsel(linje);
        case TTreTall::Ikke: break;
        }
        return TData::Ingen;
    }

    TData DatalinjeMedAnforsel(std::string_view linje)
    {
        Ordleser ordene(linje);
        Ord ord;
        double v[3];
        for (double& tall : v)
            if (!ordene.Neste(ord) || !OrdErTall(ord, tall))
                return TData::Ingen;
        return LeggTilPunkt(v);
    }

    TData LeggTilPunkt(const double (&v)[3])
    {
        TSveippunkt p;
        if (const char* feil = LagPunkt(v[0], v[1], v[2], p)) {
            // Three numbers are a measured point: one that no number can hold stops the read
            // rather than go missing.
            Melding = feil;
            IDatalinje = true;
            return TData::Avvist;
        }
        if (skriv_)
            skriv_[antall_] = p;
        else
            punkter_.push_back(p);
        ++antall_;
        return TData::Punkt;
    }

    // Why a line of three numbers makes no point, or nullptr when it makes one. Every stored point
    // has a finite impedance, which sorting and everything after it rely on. A reflection of any
    // size is a point: from |Γ| 1 on it is total reflection (SWR ∞), as the measurement says
    // nothing more.
    const char* LagPunkt(double f, double a, double b, TSveippunkt& p) const
    {
        double re = a;
        double im = b;
        bool uendelig = false; // |Γ| beyond any number: Z is then −Z0 whatever its angle
        if (format_ != Format::RI) {
            const double mag = format_ == Format::DB ? std::pow(10.0, a / 20.0) : a;
            double vinkel = b * std::numbers::pi / 180.0;
            if (!std::isfinite(vinkel))
                vinkel = std::fmod(b, 360.0) * std::numbers::pi / 180.0; // exact, whatever its size
            uendelig = !std::isfinite(mag);
            re = uendelig ? 0.0 : mag * std::cos(vinkel);
            im = uendelig ? 0.0 : mag * std::sin(vinkel);
        }
        p.FrekvMHz = faktor_ * f;
        if (!std::isfinite(p.FrekvMHz))
            return "frekvensen er for stor til å regnes om til MHz";
        p.A = uendelig ? std::numeric_limits<double>::infinity() : re;
        p.B = im;
        const TKompleks z = TSveip::ImpedansAvGamma(p.A, p.B, referanse_);
        if (!std::isfinite(z.Re) || !std::isfinite(z.Im))
            return "impedansen er for stor for et tall (er referansen på opsjonslinjen rimelig?)";
        p.SWR = uendelig ? TotalRefleksjon : SWRFraGamma(std::sqrt(re * re + im * im));
        return nullptr;
    }

    static void SorterOgKutt(std::vector<TSveippunkt>& p)
    {
        const auto stigende = [](const TSveippunkt& a, const TSveippunkt& b) { return a.FrekvMHz < b.FrekvMHz; };
        if (!std::is_sorted(p.begin(), p.end(), stigende))
            std::stable_sort(p.begin(), p.end(), stigende);
        // The array was sized to the line count; copying it only pays when much of it is unused.
        if (p.capacity() - p.size() > p.size() / 8 + 64)
            p.shrink_to_fit();
    }

    enum class Format { RI, MA, DB };

    TMaalefil& fil_;
    std::vector<TSveippunkt>& punkter_;
    TSveippunkt* skriv_;
    std::size_t antall_ = 0; // points made so far
    int kommentarrang_ = -1; // how much the comment's date so far says (Tidsrang)

public:
    std::size_t Antall() const { return antall_; }
    void SkrivTil(TSveippunkt* skriv) { skriv_ = skriv; }

private:
    double faktor_ = 1000.0; // Touchstone's default unit is GHz
    Format format_ = Format::MA;
    double referanse_ = 50.0; // in force now
    // Where each reference in force began, as the points' places in reading order.
    std::vector<std::pair<std::size_t, double>> referanser_{{0, 50.0}};
};

// By its first line.
bool ErUTF16(std::string_view start) { return Utf16Art(start) != TUtf16::Nei; }

// Lines long enough to be a data line ("1 2 3" at the least): the point array never needs more.
bool KanVaereDatalinje(std::string_view linje) { return linje.size() >= 5; }

// Small files, and the fuzzer's, are read in one go: a thread costs more than it saves there.
constexpr std::uint64_t MinsteDelteFil = std::uint64_t{8} << 20;

bool ErOpsjonslinje(std::string_view l)
{
    const auto i = std::find_if(l.begin(), l.end(), [](char c) { return !ErSkilletegn(c); });
    return i != l.end() && *i == '#';
}

// Where a big file can be split: just after the first line feed from its middle on (a line
// begins there whatever came before: a long line ends at it too, and it cannot be the first half
// of a CR LF). 0 when there is none within a block.
std::uint64_t Delingspunkt(TFil& fil, std::size_t storrelse, TBlokkbuffer& buf)
{
    const std::size_t midt = storrelse / 2;
    if (!fil.Fra(midt, storrelse))
        return 0;
    const long n = fil.Les(buf.Data(), std::min<std::size_t>(buf.Kapasitet(), 1 << 16));
    if (n <= 0)
        return 0;
    const char* lf = static_cast<const char*>(std::memchr(buf.Data(), '\n', static_cast<std::size_t>(n)));
    if (!lf || midt + static_cast<std::size_t>(lf - buf.Data()) + 1 >= storrelse)
        return 0;
    return midt + static_cast<std::size_t>(lf - buf.Data()) + 1;
}

// Where the line a reader stopped at begins in the file, found while the walk hands out lines.
struct TStopp {
    std::uint64_t Grunn = 0; // where in the file the buffer begins (see GaaGjennomLinjer)
    std::optional<std::uint64_t> Sted;
};

// Hands each line to the reader, noting where the one it stops at begins.
template <class Leser>
auto Linjegiver(Leser& leser, TBlokkbuffer& buf, TStopp& stopp)
{
    return [&leser, &buf, &stopp](std::string_view l) {
        if (leser.Linje(l))
            return true;
        stopp.Sted = stopp.Grunn + static_cast<std::uint64_t>(l.data() - buf.Data());
        return false;
    };
}

// A refusal of a data line, named by its line.
template <TLinjeslutt S = TLinjeslutt::CrEllerLf>
std::string Datalinjefeil(TKilde& fil, TBlokkbuffer& buf, std::uint64_t sted, const std::string& grunn)
{
    const std::uint64_t nr = Linjenummer<S>(fil, buf, sted);
    return nr == 0 ? grunn : "linje " + std::to_string(nr) + ": " + grunn;
}

// The second half, on a thread of its own: it counts its lines while the first half is counted,
// and, told where in the array its points go, reads them there; or it is told not to, and the
// file is read in one go after all.
struct TAndreHalvdel {
    // What the count found, for the first half to decide on.
    std::size_t Kandidater = 0;
    bool Opsjon = false; // an option line in this half: no split
    bool Ok = false;
    std::promise<void> Talt;
    std::promise<std::optional<TSveippunkt*>> Skriv; // nothing: no read (an empty array's place may be null)
    // What the read found.
    TMaalefil Fil;
    std::size_t Antall = 0;
    std::string Melding;
    std::string Datafeil; // the reader's refusal of a data line, already named by its line
    bool Krympet = false;
    std::exception_ptr Feil;
};

void LesAndreHalvdel(TAndreHalvdel& h, const std::string& filnavn, std::size_t blokk,
                     TLesestyring* styring, std::uint64_t deling, std::size_t storrelse,
                     const TFilstempel& stempel, std::shared_future<std::vector<std::string>> opsjoner)
{
    bool talt = false;
    try {
        TFil fil(styring);
        TBlokkbuffer buf(std::max<std::size_t>(blokk, 4));
        // Not the file the first half reads, or not readable: the read goes on in one go, which
        // says what is wrong.
        h.Ok = fil.Aapne(filnavn, h.Melding) && fil.Stempel() == stempel && fil.Fra(deling, storrelse);
        if (h.Ok) {
            const auto tell = [&](std::string_view l) {
                h.Kandidater += KanVaereDatalinje(l);
                h.Opsjon = h.Opsjon || ErOpsjonslinje(l);
                return true;
            };
            h.Ok = GaaGjennomLinjer(fil, buf, filnavn, tell, [](std::string_view) {}, h.Melding, nullptr, false);
        }
        talt = true;
        h.Talt.set_value();
        const std::optional<TSveippunkt*> skriv = h.Skriv.get_future().get();
        if (!skriv)
            return;
        std::vector<TSveippunkt> ingen; // it writes where it is told, never appends
        Touchstoneleser leser(h.Fil, ingen, *skriv);
        for (const std::string& o : opsjoner.get())
            leser.Linje(o);
        TStopp stopp;
        const auto lang = [&](std::string_view) { leser.LangLinje(); };
        h.Ok = fil.Fra(deling, storrelse) &&
               GaaGjennomLinjer(fil, buf, filnavn, Linjegiver(leser, buf, stopp), lang, h.Melding, &stopp.Grunn, false);
        h.Krympet = fil.Krympet();
        h.Antall = leser.Antall();
        if (h.Ok && stopp.Sted && leser.IDatalinje)
            h.Datafeil = Datalinjefeil(fil, buf, *stopp.Sted, leser.Melding);
    } catch (...) {
        h.Feil = std::current_exception();
        h.Ok = false;
        if (!talt)
            h.Talt.set_value();
    }
}

// The read in one go of lines already counted.
template <TLinjeslutt S = TLinjeslutt::CrEllerLf>
bool LesIEttStrekk(TMaalefil& s1p, TKilde& fil, TBlokkbuffer& buf, const std::string& filnavn,
                   std::size_t kandidater, std::string& melding)
{
    std::vector<TSveippunkt> punkter;
    Touchstoneleser leser(s1p, punkter);
    punkter.reserve(kandidater);
    BrukStoreSider(punkter.data(), kandidater * sizeof(TSveippunkt));
    TStopp stopp;
    const auto lang = [&](std::string_view) { leser.LangLinje(); };
    if (!GaaGjennomLinjer<S>(fil, buf, filnavn, Linjegiver(leser, buf, stopp), lang, melding, &stopp.Grunn))
        return false;
    if (fil.Krympet()) {
        melding = "Filen ble endret mens den ble lest";
        return false;
    }
    melding = stopp.Sted && leser.IDatalinje ? Datalinjefeil<S>(fil, buf, *stopp.Sted, leser.Melding) : leser.Melding;
    return leser.Avslutt(melding, punkter, punkter.size());
}

bool LesFil(TMaalefil& s1p, const std::string& filnavn, std::size_t blokk, std::string& melding,
            TLesestyring* styring, bool kanDele)
{
    TFil fil(styring);
    if (!fil.Aapne(filnavn, melding))
        return false;
    s1p.Stempel = fil.Stempel();
    const std::size_t storrelse = fil.Storrelse();
    TBlokkbuffer buf(std::max<std::size_t>(blokk, 4));

    // A big file is counted and read in two halves at once, each reader writing its points where
    // they belong in the one array: the first from its start, the second from the place its first
    // candidate line would have; then the second's are moved up to follow the first's. The second
    // half's reader takes the first half's option lines first, to stand where the first's reader
    // stands at the split; with an option line in the second half the file is read in one go.
    // Either way: the very points, counts and messages of a read in one go.
    std::uint64_t deling = kanDele && storrelse >= MinsteDelteFil && std::thread::hardware_concurrency() >= 2
                               ? Delingspunkt(fil, storrelse, buf)
                               : 0;
    TAndreHalvdel andre;
    std::promise<std::vector<std::string>> opsjonerLovet;
    std::thread hjelper;
    if (deling != 0) {
        try {
            hjelper = std::thread(LesAndreHalvdel, std::ref(andre), std::cref(filnavn), blokk, styring,
                                  deling, storrelse, std::cref(s1p.Stempel),
                                  opsjonerLovet.get_future().share());
        } catch (const std::system_error&) {
            deling = 0; // the system has no thread to spare: one go, as on one core
        }
    }
    if (styring)
        styring->Delingspunkt = deling;
    // The look for a split moved through the file: a read in one go starts at its beginning.
    if (deling == 0 && !fil.TilStart()) {
        melding = Systemfeil("Kan ikke lese", filnavn, errno);
        return false;
    }
    // However this ends, the second half hears of it and is waited for.
    bool skrivSendt = false;
    std::vector<std::string> opsjoner;
    std::size_t opsjonsBytes = 0;
    bool forMangeOpsjoner = false;
    const auto stoppAndre = [&] {
        if (!hjelper.joinable())
            return;
        if (!skrivSendt)
            andre.Skriv.set_value(std::nullopt);
        skrivSendt = true;
        hjelper.join();
    };
    struct TVakt {
        std::function<void()> F;
        ~TVakt() { F(); }
    } vakt{[&] {
        try {
            opsjonerLovet.set_value({});
        } catch (const std::future_error&) {
        }
        stoppAndre();
    }};

    std::size_t kandidater = 0;
    bool forste = true;
    bool utf16 = false;
    const auto tell = [&](std::string_view l) {
        if (forste) {
            forste = false;
            utf16 = ErUTF16(l);
        }
        if (deling != 0 && ErOpsjonslinje(l)) {
            opsjonsBytes += l.size();
            if (opsjoner.size() < 64 && opsjonsBytes <= 65536)
                opsjoner.emplace_back(l);
            else
                forMangeOpsjoner = true; // too many to replay
        }
        kandidater += KanVaereDatalinje(l);
        return !utf16;
    };
    if (deling != 0 && !fil.Fra(0, deling)) {
        melding = Systemfeil("Kan ikke lese", filnavn, errno);
        return false;
    }
    if (!GaaGjennomLinjer(fil, buf, filnavn, tell, [](std::string_view) {}, melding))
        return false;
    if (utf16) {
        melding = Utf16Melding;
        return false;
    }
    if (deling == 0)
        return LesIEttStrekk(s1p, fil, buf, filnavn, kandidater, melding);

    andre.Talt.get_future().wait();
    if (andre.Feil)
        std::rethrow_exception(andre.Feil); // the guard stops the thread first
    opsjonerLovet.set_value(opsjoner);
    const std::size_t kandidaterFoer = kandidater;
    if (!andre.Ok || andre.Opsjon || forMangeOpsjoner) {
        stoppAndre();
        fil.Fra(0, storrelse);
        return LesIEttStrekk(s1p, fil, buf, filnavn, kandidater + andre.Kandidater, melding);
    }
    kandidater += andre.Kandidater;

    std::vector<TSveippunkt> alle;
    Touchstoneleser forsteLeser(s1p, alle);
    alle.reserve(kandidater); // huge pages before the array is first touched
    BrukStoreSider(alle.data(), kandidater * sizeof(TSveippunkt));
    alle.resize(kandidater);
    TSveippunkt* punkter = alle.data();
    forsteLeser.SkrivTil(punkter);
    andre.Skriv.set_value(punkter + kandidaterFoer);
    skrivSendt = true;
    TStopp stopp;
    const auto lang = [&](std::string_view) { forsteLeser.LangLinje(); };
    const bool ok = fil.Fra(0, deling) &&
                    GaaGjennomLinjer(fil, buf, filnavn, Linjegiver(forsteLeser, buf, stopp), lang, melding, &stopp.Grunn);
    stoppAndre();
    if (andre.Feil)
        std::rethrow_exception(andre.Feil);
    if (!ok)
        return false;
    if (!forsteLeser.Melding.empty()) {
        // The read stopped in the first half (an option line it cannot take, a point no number
        // holds): so it does in one go.
        melding = stopp.Sted && forsteLeser.IDatalinje ? Datalinjefeil(fil, buf, *stopp.Sted, forsteLeser.Melding)
                                                       : forsteLeser.Melding;
        return forsteLeser.Avslutt(melding, alle, forsteLeser.Antall());
    }
    if (!andre.Ok) {
        melding = andre.Melding;
        return false;
    }
    if (fil.Krympet() || andre.Krympet) {
        melding = "Filen ble endret mens den ble lest";
        return false;
    }
    if (!andre.Datafeil.empty()) {
        melding = andre.Datafeil;
        return forsteLeser.Avslutt(melding, alle, forsteLeser.Antall());
    }
    const std::size_t n1 = forsteLeser.Antall();
    if (andre.Antall > 0) // an empty array may have no place at all
        std::memmove(punkter + n1, punkter + kandidaterFoer, andre.Antall * sizeof(TSveippunkt));
    s1p.Leseinfo.Forkastet += andre.Fil.Leseinfo.Forkastet;
    melding.clear();
    return forsteLeser.Avslutt(melding, alle, n1 + andre.Antall);
}

} // namespace

TFilstempel Filstempel(const std::string& sti)
{
    struct stat st {};
    if (::stat(sti.c_str(), &st) != 0)
        return {};
    return TFil::Stempel(st);
}

bool LesTouchstoneIBlokker(TMaalefil& s1p, const std::string& filnavn, std::size_t blokk, std::string& melding,
                    TLesestyring* styring, bool kanDele)
{
    melding.clear();
    s1p.Filnavn = filnavn;
    const auto glem = [&s1p] {
        s1p.Maalt.reset();
        s1p.Analyse = {};
    };
    try {
        if (!LesFil(s1p, filnavn, blokk, melding, styring, kanDele))
            return false;
        s1p.Analyser();
        return true;
    } catch (const std::bad_alloc&) {
        glem();
        melding = "Filen er for stor til å leses";
    } catch (const std::exception& e) {
        // The system refused what the read needed (a lock, a thread): the file is not at fault.
        glem();
        melding = std::string("Systemet kunne ikke lese filen nå (") + e.what() + ")";
    }
    return false;
}

bool TMaalefil::LesFil(const std::string& filnavn, std::string& melding, TLesestyring* styring)
{
    int porter = 1;
    if (const TKildeart art = Kildeart(filnavn, porter); art != TKildeart::S1P) {
        melding.clear();
        if (LesAnnenKilde(*this, filnavn, art, porter, melding, styring))
            return true;
        TPlan plan = std::move(Analyse.Plan);
        Maalt.reset();
        Analyse = {};
        Analyse.Plan = std::move(plan);
        return false;
    }
    return LesTouchstoneIBlokker(*this, filnavn, StandardBlokk, melding, styring);
}

bool TMaalefil::LesLinjer(const std::vector<std::string>& linjer, std::string& melding,
                     const std::vector<std::size_t>* linjenr)
{
    melding.clear();
    std::vector<TSveippunkt> punkter;
    Touchstoneleser leser(*this, punkter);
    punkter.reserve(linjer.size());
    for (std::size_t i = 0; i < linjer.size(); ++i)
        if (!leser.Linje(linjer[i])) {
            if (leser.IDatalinje)
                leser.Melding = "linje " + std::to_string(linjenr && i < linjenr->size() ? (*linjenr)[i] : i + 1) +
                                ": " + leser.Melding;
            break;
        }
    melding = leser.Melding;
    if (!leser.Avslutt(melding, punkter, punkter.size()))
        return false;
    Analyser();
    return true;
}

// --- the grammar for the other shapes --------------------------------------------------------------

// Points kept in blocks of their own as they come, their number not known before: made one
// array at the end, each block given back as soon as it is copied, so the points are held about
// once. A block is 2 MiB, a huge page's worth, but the first, which holds all of a small file's.
class TPunktblokker {
public:
    TPunktblokker() = default;
    TPunktblokker(const TPunktblokker&) = delete;
    TPunktblokker& operator=(const TPunktblokker&) = delete;
    ~TPunktblokker()
    {
        for (std::size_t i = 0; i < blokker_.size(); ++i)
            ::munmap(blokker_[i], Storrelse(i));
    }

    void Legg(const TSveippunkt& p)
    {
        if (neste_ == slutt_)
            Ny();
        *neste_++ = p;
    }
    std::size_t Antall() const
    {
        return blokker_.empty() ? 0 : fulle_ + static_cast<std::size_t>(neste_ - blokker_.back());
    }

    // Appends every point to ut (room for them reserved already) and gives the blocks back.
    void FlyttTil(std::vector<TSveippunkt>& ut)
    {
        for (std::size_t i = 0; i < blokker_.size(); ++i) {
            TSveippunkt* b = blokker_[i];
            TSveippunkt* e = i + 1 < blokker_.size() ? b + Storrelse(i) / sizeof(TSveippunkt) : neste_;
            ut.insert(ut.end(), b, e);
            ::munmap(b, Storrelse(i));
        }
        blokker_.clear();
        neste_ = slutt_ = nullptr;
        fulle_ = 0;
    }

private:
    static constexpr std::size_t Bytes = std::size_t{2} << 20;
    static constexpr std::size_t ForsteBytes = std::size_t{64} << 10;

    static std::size_t Storrelse(std::size_t blokk) { return blokk == 0 ? ForsteBytes : Bytes; }

    // The first block is small (a small file's points fit in it); the others each on a 2 MiB
    // boundary, so each can be one huge page: twice the room is asked for, and what lies outside
    // the boundaries given back.
    void Ny()
    {
        blokker_.reserve(blokker_.size() + 1);
        const bool forste = blokker_.empty();
        if (!forste)
            fulle_ += Storrelse(blokker_.size() - 1) / sizeof(TSveippunkt);
        const std::size_t bytes = forste ? ForsteBytes : 2 * Bytes;
        void* r = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (r == MAP_FAILED)
            throw std::bad_alloc();
        const auto a = reinterpret_cast<std::uintptr_t>(r);
        std::uintptr_t b = a;
        if (!forste) {
            b = (a + Bytes - 1) & ~(Bytes - 1);
            if (b > a)
                ::munmap(r, b - a);
            if (b + Bytes < a + bytes)
                ::munmap(reinterpret_cast<void*>(b + Bytes), a + bytes - (b + Bytes));
            BrukStoreSider(reinterpret_cast<void*>(b), Bytes);
        }
        blokker_.push_back(reinterpret_cast<TSveippunkt*>(b));
        neste_ = blokker_.back();
        slutt_ = neste_ + Storrelse(blokker_.size() - 1) / sizeof(TSveippunkt);
    }

    std::vector<TSveippunkt*> blokker_;
    TSveippunkt* neste_ = nullptr;
    TSveippunkt* slutt_ = nullptr;
    std::size_t fulle_ = 0; // points in the blocks before the last
};

struct TEnportleser::TIndre {
    explicit TIndre(TMaalefil& fil) : Leser(fil, Punkter) {}
    std::vector<TSveippunkt> Punkter; // a table's
    Touchstoneleser Leser;
    TPunktblokker Blokker;
};

TEnportleser::TEnportleser(TMaalefil& fil) : indre_(std::make_unique<TIndre>(fil)) {}
TEnportleser::~TEnportleser() = default;

bool TEnportleser::Linje(std::string_view linje) { return indre_->Leser.Linje(linje); }

bool TEnportleser::Punkt(double f, double a, double b)
{
    const double v[3] = {f, a, b};
    TSveippunkt p;
    if (!indre_->Leser.Punkt(v, p))
        return false;
    indre_->Blokker.Legg(p);
    return true;
}

const std::string& TEnportleser::Melding() const { return indre_->Leser.Melding; }
std::size_t TEnportleser::Antall() const { return indre_->Leser.Antall(); }

bool TEnportleser::Avslutt(std::string& melding, TEnportleser* andre)
{
    melding = indre_->Leser.Melding;
    std::vector<TSveippunkt>& alle = indre_->Punkter;
    const std::size_t n = indre_->Blokker.Antall() + (andre ? andre->indre_->Blokker.Antall() : 0);
    alle.reserve(n);
    BrukStoreSider(alle.data(), n * sizeof(TSveippunkt));
    indre_->Blokker.FlyttTil(alle);
    if (andre)
        andre->indre_->Blokker.FlyttTil(alle);
    return indre_->Leser.Avslutt(melding, alle, alle.size());
}

TSveippunkt* TEnportleser::Tabell(std::size_t n)
{
    indre_->Punkter.reserve(n); // huge pages before the array is first touched
    BrukStoreSider(indre_->Punkter.data(), n * sizeof(TSveippunkt));
    indre_->Punkter.resize(n);
    return indre_->Punkter.data();
}

bool TEnportleser::Avslutt(std::string& melding, std::size_t n, TSveip::TForm form)
{
    melding = indre_->Leser.Melding;
    return indre_->Leser.Avslutt(melding, indre_->Punkter, n, form);
}

bool LesEnport(TMaalefil& fil, TKilde& kilde, const std::string& filnavn, std::string& melding)
{
    melding.clear();
    TBlokkbuffer buf(StandardBlokk);
    std::size_t kandidater = 0;
    const auto tell = [&](std::string_view l) {
        kandidater += KanVaereDatalinje(l);
        return true;
    };
    if (!GaaGjennomLinjer<TLinjeslutt::BareLf>(kilde, buf, filnavn, tell, [](std::string_view) {}, melding) ||
        !LesIEttStrekk<TLinjeslutt::BareLf>(fil, kilde, buf, filnavn, kandidater, melding))
        return false;
    fil.Analyser();
    return true;
}
