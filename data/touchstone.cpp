// SPDX-License-Identifier: GPL-3.0-or-later
// Touchstone one-port lines made a measurement: lines already in memory, and the grammar as the
// readers of the other shapes use it (enportleser.h). The file itself is read in touchstonefil.cpp.
#include "data/touchstonegrammatikk.h"

#include "data/enportleser.h"
#include "data/linjeleser.h"

#include <memory>

#include <sys/mman.h>

using namespace touchstone;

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
                leser.Melding = Fyll(Tekst("Leser", "linje %1: %2"),
                                     {std::to_string(linjenr && i < linjenr->size() ? (*linjenr)[i] : i + 1), leser.Melding});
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

void TEnportleser::SettFil(int porter, bool versjon2) { indre_->Leser.SettFil(porter, versjon2); }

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
