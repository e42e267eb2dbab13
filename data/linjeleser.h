// SPDX-License-Identifier: GPL-3.0-or-later
// The block walk every text reader shares: bytes read from a file (or held in memory already) in
// large blocks and handed out line by line in place, with no string per line; a line's number is
// counted only when a message needs it. Plain C++.
#pragma once

#include "data/filstempel.h"
#include "data/lesefil.h"
#include "data/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct stat;

// "hva «filnavn»: the system's reason".
std::string Systemfeil(std::string_view hva, const std::string& filnavn, int feilkode);

// Where the bytes come from: read from a place on up to a bound, block by block.
class TKilde {
public:
    virtual ~TKilde() = default;
    // Bytes read (never beyond the bound), 0 at the end, -1 with errno on failure (ECANCELED when
    // the read was called off).
    virtual long Les(char* til, std::size_t n) = 0;
    // Reads from byte fra on, and no further than byte til.
    virtual bool Fra(std::size_t fra, std::size_t til) = 0;
    // Reads again from the start, up to the bound in force.
    virtual bool TilStart() = 0;
    // Reads again from the start, up to the end the source had at opening.
    virtual bool Hel() = 0;
    virtual std::size_t Plass() const = 0;
    // About how many bytes it holds, for the size of a buffer to read it through.
    virtual std::size_t Anslag() const = 0;
    // Reads after the walk (to count lines for a message) are no progress of the read.
    virtual void UtenStyring() {}
    // Whether the source has become shorter than it was at opening: what was read is then part
    // of something that no longer exists.
    virtual bool Krympet() { return false; }
    // Up to n of the first bytes, wherever the read stands, and no progress of it; -1 on failure.
    virtual long Begynnelse(char* til, std::size_t n)
    {
        (void)til;
        (void)n;
        errno = ENOTSUP;
        return -1;
    }
    // What a failed Les (errno feilkode) is told as.
    virtual std::string Lesefeil(const std::string& filnavn, int feilkode) const
    {
        return Systemfeil("Kan ikke lese", filnavn, feilkode);
    }
};

// A regular file, read as it was at opening; the read's progress and its calling off go through
// the styring.
class TFil final : public TKilde {
public:
    explicit TFil(TLesestyring* styring) : styring_(styring) {}
    ~TFil() override;
    TFil(const TFil&) = delete;
    TFil& operator=(const TFil&) = delete;

    bool Aapne(const std::string& filnavn, std::string& melding);
    // errno of a failed Aapne; 0 when the path is no regular file.
    int Aapningsfeil() const { return aapningsfeil_; }

    static TFilstempel Stempel(const struct stat& st);
    const TFilstempel& Stempel() const { return stempel_; }

    long Les(char* til, std::size_t n) override;
    long Begynnelse(char* til, std::size_t n) override { return LesVed(til, n, 0); }
    // Up to n bytes from byte fra (within the size at opening), wherever the read stands, and no
    // progress of it; -1 on failure.
    long LesVed(char* til, std::size_t n, std::size_t fra);
    bool Krympet() override;
    // How many times each byte read counts in the styring's Lest: a read is followed as two walks
    // of the file, and one that walks it once counts its bytes for both.
    void Vekt(int vekt) { vekt_ = vekt; }
    int Vekt() const { return vekt_; }
    bool TilStart() override { return Fra(0, storrelse_); }
    bool Hel() override { return Fra(0, hel_); }
    bool Fra(std::size_t fra, std::size_t til) override;
    std::size_t Plass() const override { return lest_; }
    std::size_t Anslag() const override { return hel_; }
    std::size_t Storrelse() const { return storrelse_; }
    void UtenStyring() override { styring_ = nullptr; }

private:
    TLesestyring* styring_;
    int vekt_ = 1;
    bool krympet_ = false;
    int fd_ = -1;
    int aapningsfeil_ = 0;
    std::size_t storrelse_ = 0; // the bound in force
    std::size_t hel_ = 0;       // the size at opening
    std::size_t lest_ = 0;
    TFilstempel stempel_;
};

// Bytes already in memory (a test's text), read as a file's.
class TMinnekilde final : public TKilde {
public:
    explicit TMinnekilde(std::string_view tekst) : tekst_(tekst), til_(tekst.size()) {}
    long Les(char* til, std::size_t n) override;
    long Begynnelse(char* til, std::size_t n) override
    {
        n = std::min(n, tekst_.size());
        std::memcpy(til, tekst_.data(), n);
        return static_cast<long>(n);
    }
    bool Fra(std::size_t fra, std::size_t til) override;
    bool TilStart() override { return Fra(0, til_); }
    bool Hel() override { return Fra(0, tekst_.size()); }
    std::size_t Plass() const override { return lest_; }
    std::size_t Anslag() const override { return tekst_.size(); }

private:
    std::string_view tekst_;
    std::size_t lest_ = 0;
    std::size_t til_;
};

// Text saved as UTF-16 (a spreadsheet's "Unicode text"), read as the UTF-8 it stands for: the
// places are the UTF-8 bytes'. Bytes that are no UTF-16 fail the read where they begin.
class TUtf16kilde final : public TKilde {
public:
    TUtf16kilde(TKilde& raa, TUtf16 art) : raa_(raa), art_(art) {}
    long Les(char* til, std::size_t n) override;
    bool Fra(std::size_t fra, std::size_t til) override;
    bool TilStart() override { return Fra(0, til_); }
    bool Hel() override { return Fra(0, static_cast<std::size_t>(-1)); }
    std::size_t Plass() const override { return lest_; }
    std::size_t Anslag() const override { return raa_.Anslag(); }
    void UtenStyring() override { raa_.UtenStyring(); }
    bool Krympet() override { return raa_.Krympet(); }
    std::string Lesefeil(const std::string& filnavn, int feilkode) const override;

private:
    bool FyllRaa();
    TKilde& raa_;
    TUtf16 art_;
    std::unique_ptr<char[]> raa_buf_{new char[1 << 16]};
    std::size_t raaFra_ = 0, raaFylt_ = 0; // raa_buf_[raaFra_, raaFylt_) not yet decoded
    std::uint64_t raaPlass_ = 0;           // where in the raw bytes raa_buf_[raaFra_] is
    bool raaSlutt_ = false;
    char ventende_[4] = {};                // the part of a character that did not fit
    std::size_t venterFra_ = 0, venterTil_ = 0;
    std::size_t lest_ = 0, til_ = static_cast<std::size_t>(-1);
    std::uint64_t feilByte_ = 0; // from 1: the first byte that is no UTF-16
};

class TBlokkbuffer {
public:
    explicit TBlokkbuffer(std::size_t n) : data_(new char[n]), kapasitet_(n) {}
    char* Data() { return data_.get(); }
    std::size_t Kapasitet() const { return kapasitet_; }
    // Keeps the first `behold` bytes; only a line longer than the buffer makes it grow.
    void Doble(std::size_t behold)
    {
        std::unique_ptr<char[]> ny(new char[kapasitet_ * 2]);
        std::memcpy(ny.get(), data_.get(), behold);
        data_ = std::move(ny);
        kapasitet_ *= 2;
    }

private:
    std::unique_ptr<char[]> data_;
    std::size_t kapasitet_;
};

// How lines end. A Touchstone one-port file is split as every system writes it: CR LF, LF or CR
// each end a line. The other shapes have always been split at LF alone (a CR before it is blank
// space to them), and keep their line numbers so.
enum class TLinjeslutt { CrEllerLf, BareLf };

inline constexpr std::string_view Bom = "\xEF\xBB\xBF";

template <TLinjeslutt S = TLinjeslutt::CrEllerLf>
inline bool ErLinjeslutt(char c)
{
    return c == '\n' || (S == TLinjeslutt::CrEllerLf && c == '\r');
}

// Hands complete lines of buf[start, fylt) to linje and returns where the unfinished rest begins.
// A CR at the very end waits for the next block, which may start with its LF.
template <TLinjeslutt S = TLinjeslutt::CrEllerLf, class Linje>
std::size_t DelLinjer(const char* buf, std::size_t start, std::size_t fylt, bool slutt, Linje&& linje,
                      bool& stoppet)
{
    constexpr std::size_t Ukjent = static_cast<std::size_t>(-1);
    const auto finn = [&](char c, std::size_t fra) {
        const void* t = std::memchr(buf + fra, c, fylt - fra);
        return t ? static_cast<std::size_t>(static_cast<const char*>(t) - buf) : fylt;
    };
    // Each search result is kept until passed, so a file with only one kind of line end is
    // scanned once for the other kind, not once per line.
    std::size_t lf = Ukjent;
    std::size_t cr = S == TLinjeslutt::BareLf ? fylt : Ukjent;
    std::size_t p = start;
    while (p < fylt) {
        // A run of line ends is a run of empty lines, which count for nothing in any pass.
        while (p < fylt && ErLinjeslutt<S>(buf[p]))
            ++p;
        if (p == fylt)
            break;
        if (lf == Ukjent || lf < p)
            lf = finn('\n', p);
        if constexpr (S == TLinjeslutt::CrEllerLf)
            if (cr == Ukjent || cr < p)
                cr = finn('\r', p);
        const std::size_t ende = std::min(lf, cr);
        std::size_t neste;
        if (ende == fylt) {
            if (!slutt)
                break;
            neste = fylt;
        } else if (S == TLinjeslutt::CrEllerLf && ende == cr) {
            if (cr + 1 == fylt && !slutt)
                break;
            neste = cr + 1;
            if (neste < fylt && buf[neste] == '\n')
                ++neste;
        } else {
            neste = lf + 1;
        }
        if (!linje(std::string_view(buf + p, ende - p))) {
            stoppet = true;
            return fylt;
        }
        p = neste;
    }
    return p;
}

// Walks the lines of the source from its start and hands each to `linje` (false from it stops the
// walk). A line longer than LengsteLinje is never kept whole: `lang` hears of it once, with the
// part of it read so far (at least LengsteLinje bytes), and the rest of it is passed over up to
// its line end.
// grunn, when given, follows where in the source buf[0] is, so a line's place in it is
// *grunn + (line − buf.Data()). fraStart false: the walk goes on from where the source stands, in
// the middle of a file, where a byte-order mark is no mark.
template <TLinjeslutt S = TLinjeslutt::CrEllerLf, class Linje, class Lang>
bool GaaGjennomLinjer(TKilde& fil, TBlokkbuffer& buf, const std::string& filnavn, Linje&& linje, Lang&& lang,
                      std::string& melding, std::uint64_t* grunn = nullptr, bool fraStart = true)
{
    if (fraStart && !fil.TilStart()) {
        melding = Systemfeil("Kan ikke lese", filnavn, errno);
        return false;
    }
    std::uint64_t ubrukt = 0;
    std::uint64_t& g = grunn ? *grunn : ubrukt;
    g = fil.Plass();
    std::size_t fylt = 0;
    std::size_t start = 0;
    bool forsteBlokk = fraStart;
    bool hopperOver = false; // inside a line too long to keep
    bool stoppet = false;
    const auto hel = [&](std::string_view l) {
        if (l.size() <= LengsteLinje)
            return linje(l);
        lang(l);
        return true;
    };
    while (!stoppet) {
        if (start > 0) {
            std::memmove(buf.Data(), buf.Data() + start, fylt - start);
            fylt -= start;
            g += start;
            start = 0;
        }
        if (fylt == buf.Kapasitet()) {
            if (fylt > LengsteLinje) {
                lang(std::string_view(buf.Data(), fylt));
                hopperOver = true;
                g += fylt;
                fylt = 0;
            } else {
                buf.Doble(fylt);
            }
        }
        const long n = fil.Les(buf.Data() + fylt, buf.Kapasitet() - fylt);
        if (n < 0) {
            melding = fil.Lesefeil(filnavn, errno);
            return false;
        }
        const bool slutt = n == 0;
        fylt += static_cast<std::size_t>(n);
        if (hopperOver) {
            // Its line end begins the next line: at most an empty line, which counts for nothing.
            const char* b = buf.Data();
            const char* ende = std::find_if(b, b + fylt, ErLinjeslutt<S>);
            start = static_cast<std::size_t>(ende - b);
            hopperOver = ende == b + fylt;
            if (hopperOver) {
                g += fylt;
                fylt = start = 0;
                if (slutt)
                    break;
                continue;
            }
        }
        if (forsteBlokk) {
            if (fylt < Bom.size() && !slutt)
                continue;
            forsteBlokk = false;
            if (std::string_view(buf.Data(), fylt).starts_with(Bom))
                start = Bom.size();
        }
        start = DelLinjer<S>(buf.Data(), start, fylt, slutt, hel, stoppet);
        if (slutt)
            break;
    }
    return true;
}

// The numbers of the lines that begin at the bytes steder (ascending), counted as the walk counts
// lines. Only a message or a note needs them, so the source is read again up to there; 0 for a
// place it cannot reach.
template <TLinjeslutt S = TLinjeslutt::CrEllerLf>
std::vector<std::uint64_t> Linjenumre(TKilde& fil, TBlokkbuffer& buf, const std::vector<std::uint64_t>& steder)
{
    std::vector<std::uint64_t> nr(steder.size(), 0);
    if (steder.empty())
        return nr;
    fil.UtenStyring();
    if (!fil.Fra(0, static_cast<std::size_t>(steder.back())))
        return nr;
    std::uint64_t linje = 1, plass = 0;
    std::size_t k = 0;
    bool cr = false;
    for (long n; k < steder.size() && (n = fil.Les(buf.Data(), buf.Kapasitet())) > 0;)
        for (const char c : std::string_view(buf.Data(), static_cast<std::size_t>(n))) {
            for (; k < steder.size() && steder[k] == plass; ++k)
                nr[k] = linje;
            if constexpr (S == TLinjeslutt::CrEllerLf) {
                linje += c == '\r' || (c == '\n' && !cr);
                cr = c == '\r';
            } else {
                linje += c == '\n';
            }
            ++plass;
        }
    // A file that became shorter meanwhile: the lines as far as it goes.
    for (; k < steder.size(); ++k)
        nr[k] = linje;
    return nr;
}

template <TLinjeslutt S = TLinjeslutt::CrEllerLf>
std::uint64_t Linjenummer(TKilde& fil, TBlokkbuffer& buf, std::uint64_t sted)
{
    return Linjenumre<S>(fil, buf, {sted})[0];
}

// A large point array is filled once from start to end; huge pages spare it most of the page
// faults that 4 KiB pages would take. Only whole 2 MiB stretches inside it can have them.
void BrukStoreSider(const void* start, std::size_t bytes);
