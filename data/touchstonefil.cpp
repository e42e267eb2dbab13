// SPDX-License-Identifier: GPL-3.0-or-later
// A Touchstone one-port file read from disk: in large blocks walked line by line in place, no
// string per line or word, the point array sized once from a count of the lines, and a big file
// in two halves at once. The grammar is touchstonegrammatikk.h's.
#include "data/touchstonegrammatikk.h"

#include "data/enportleser.h"
#include "data/kilder.h"
#include "data/lesefil.h"
#include "data/linjeleser.h"
#include "data/sti.h"

#include <cerrno>
#include <exception>
#include <functional>
#include <future>
#include <system_error>
#include <thread>

#include <sys/stat.h>

using namespace touchstone;

namespace {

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
    // Where the first lines passed over as no data begin, to name them.
    std::vector<std::uint64_t> Forkastet;
    void Forkast(std::uint64_t sted)
    {
        if (Forkastet.size() < MaksForkastedeLinjer)
            Forkastet.push_back(sted);
    }
};

// Hands each line to the reader, noting where the one it stops at begins and where those it
// passes over do.
template <class Leser>
auto Linjegiver(Leser& leser, TBlokkbuffer& buf, TStopp& stopp)
{
    return [&leser, &buf, &stopp](std::string_view l) {
        const std::int64_t foer = leser.Forkastet();
        const std::uint64_t sted = stopp.Grunn + static_cast<std::uint64_t>(l.data() - buf.Data());
        if (leser.Linje(l)) {
            if (leser.Forkastet() != foer) [[unlikely]]
                stopp.Forkast(sted);
            return true;
        }
        stopp.Sted = sted;
        return false;
    };
}

// A line too long to keep, passed over.
template <class Leser>
auto Langgiver(Leser& leser, TBlokkbuffer& buf, TStopp& stopp)
{
    return [&leser, &buf, &stopp](std::string_view l) {
        leser.LangLinje();
        stopp.Forkast(stopp.Grunn + static_cast<std::uint64_t>(l.data() - buf.Data()));
    };
}

// The lines passed over, by their numbers.
template <TLinjeslutt S = TLinjeslutt::CrEllerLf>
void NavngiForkastede(TMaalefil& fil, TKilde& kilde, TBlokkbuffer& buf, const std::vector<std::uint64_t>& steder)
{
    if (steder.empty())
        return;
    for (const std::uint64_t nr : Linjenumre<S>(kilde, buf, steder))
        fil.Leseinfo.Forkastede.push_back(static_cast<std::int64_t>(nr));
}

// A refusal of a data line, named by its line.
template <TLinjeslutt S = TLinjeslutt::CrEllerLf>
std::string Datalinjefeil(TKilde& fil, TBlokkbuffer& buf, std::uint64_t sted, const std::string& grunn)
{
    const std::uint64_t nr = Linjenummer<S>(fil, buf, sted);
    return nr == 0 ? grunn : Fyll(Tekst("Leser", "linje %1: %2"), {std::to_string(nr), grunn});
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
    std::vector<std::uint64_t> Forkastet; // where lines passed over begin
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
        h.Ok = fil.Fra(deling, storrelse) && GaaGjennomLinjer(fil, buf, filnavn, Linjegiver(leser, buf, stopp),
                                                              Langgiver(leser, buf, stopp), h.Melding, &stopp.Grunn, false);
        h.Krympet = fil.Krympet();
        h.Antall = leser.Antall();
        h.Forkastet = std::move(stopp.Forkastet);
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
    if (!GaaGjennomLinjer<S>(fil, buf, filnavn, Linjegiver(leser, buf, stopp), Langgiver(leser, buf, stopp), melding,
                             &stopp.Grunn))
        return false;
    if (fil.Krympet()) {
        melding = Tekst("Leser", "Filen ble endret mens den ble lest");
        return false;
    }
    melding = stopp.Sted && leser.IDatalinje ? Datalinjefeil<S>(fil, buf, *stopp.Sted, leser.Melding) : leser.Melding;
    if (melding.empty())
        NavngiForkastede<S>(s1p, fil, buf, stopp.Forkastet);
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
        melding = Systemfeil(TEKST_NOOP("Leser", "Kan ikke lese"), filnavn, errno);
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
        melding = Systemfeil(TEKST_NOOP("Leser", "Kan ikke lese"), filnavn, errno);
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
    const bool ok = fil.Fra(0, deling) && GaaGjennomLinjer(fil, buf, filnavn, Linjegiver(forsteLeser, buf, stopp),
                                                           Langgiver(forsteLeser, buf, stopp), melding, &stopp.Grunn);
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
        melding = Tekst("Leser", "Filen ble endret mens den ble lest");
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
    for (const std::uint64_t sted : andre.Forkastet)
        stopp.Forkast(sted);
    NavngiForkastede(s1p, fil, buf, stopp.Forkastet);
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
        melding = Tekst("Leser", "Filen er for stor til å leses");
    } catch (const std::exception& e) {
        // The system refused what the read needed (a lock, a thread): the file is not at fault.
        glem();
        melding = Fyll(Tekst("Leser", "Systemet kunne ikke lese filen nå (%1)"), {e.what()});
    }
    return false;
}

bool TMaalefil::LesFil(const std::string& filnavn, std::string& melding, TLesestyring* styring)
{
    int porter = 1;
    TKildeart art = Kildeart(filnavn, porter);
    // A name of no shape: its content tells, or the read is refused with the reason.
    if (art == TKildeart::Ukjent && !GjenkjennFil(filnavn, art, porter, melding)) {
        Filnavn = filnavn;
        TPlan plan = std::move(Analyse.Plan);
        Maalt.reset();
        Analyse = {};
        Analyse.Plan = std::move(plan);
        return false;
    }
    if (art != TKildeart::S1P) {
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
