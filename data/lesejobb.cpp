// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/lesejobb.h"
#include "data/oversettelse.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include <sys/stat.h>

namespace {

// So many files may lie read and not yet taken, for each thread: enough that a slow file does
// not leave the others waiting long, few enough that a big folder's results do not pile up.
constexpr std::size_t ForanPerTraad = 64;

} // namespace

unsigned TLesejobb::Standardtraader() { return std::max(1u, std::thread::hardware_concurrency()); }

TLesejobb::TLesejobb(std::vector<std::string> stier, std::vector<bool> hopp, TPlan plan, std::function<void()> klar,
                     unsigned traader)
    : stier_(std::move(stier)), hopp_(std::move(hopp)), plan_(std::move(plan)), klar_(std::move(klar))
{
    klare_ = std::make_unique<TLesing[]>(stier_.size());
    lest_ = std::make_unique<std::atomic<bool>[]>(stier_.size());
    // More threads than files would only wait.
    antallArbeidere_ =
        std::max<std::size_t>(1, std::min<std::size_t>(traader ? traader : Standardtraader(), stier_.size()));
    arbeidere_ = std::make_unique<TArbeider[]>(antallArbeidere_);
    igjen_ = antallArbeidere_;
    std::size_t startet = 0;
    for (; startet < antallArbeidere_; ++startet) {
        try {
            traader_.emplace_back([this, startet] { Arbeid(startet); });
        } catch (const std::system_error&) {
            break; // the system gives no more threads: those that came read it all
        }
    }
    if (startet == antallArbeidere_)
        return;
    if (startet == 0) {
        // No thread to be had at all: the files are read here and now, which only keeps the
        // caller waiting (and takes nothing meanwhile); the results come the same way.
        igjen_ = 1;
        uten_ = true;
        Arbeid(0);
        return;
    }
    // Those that came may have ended already.
    if (igjen_.fetch_sub(antallArbeidere_ - startet) == antallArbeidere_ - startet)
        klar_();
}

TLesejobb::~TLesejobb()
{
    Avbryt();
    for (std::thread& t : traader_)
        t.join();
}

void TLesejobb::Avbryt()
{
    avbrutt_ = true;
    for (std::size_t a = 0; a < antallArbeidere_; ++a)
        arbeidere_[a].Styring.Avbryt = true;
    {
        const std::lock_guard laas(laas_);
    }
    plass_.notify_all();
}

bool TLesejobb::Avbrutt() const { return avbrutt_; }

TLesing TLesejobb::LesEn(std::size_t i, TLesestyring& styring, bool mappe) const
{
    TLesing lesing;
    lesing.Nr = i;
    if (i < hopp_.size() && hopp_[i]) {
        lesing.Hoppet = true;
        return lesing;
    }
    lesing.Mappe = mappe;
    // Nothing a read throws may leave the thread: it would end the program.
    try {
        auto fil = std::make_unique<TMaalefil>();
        fil->Analyse.Plan = plan_;
        const bool lest = fil->LesFil(stier_[i], lesing.Grunn, &styring);
        // A file that could not even be opened: as it lies now, so a change is seen.
        lesing.Stempel = fil->Stempel.Finnes ? fil->Stempel : Filstempel(stier_[i]);
        if (lest)
            lesing.Fil = std::move(fil);
    } catch (const std::exception& e) {
        lesing.Fil.reset();
        lesing.Grunn = Fyll(Tekst("Leser", "Systemet kunne ikke lese filen nå (%1)"), {e.what()});
        lesing.Stempel = Filstempel(stier_[i]);
    }
    return lesing;
}

void TLesejobb::Arbeid(std::size_t arbeider)
{
    TArbeider& a = arbeidere_[arbeider];
    const std::size_t foran = ForanPerTraad * antallArbeidere_;
    while (!avbrutt_) {
        const std::size_t i = neste_.fetch_add(1);
        if (i >= stier_.size())
            break;
        if (!uten_ && i >= utlevert_ + foran) {
            std::unique_lock laas(laas_);
            plass_.wait(laas, [&] { return avbrutt_ || i < utlevert_ + foran; });
        }
        if (avbrutt_)
            break;
        struct stat st {};
        const bool finnes = !(i < hopp_.size() && hopp_[i]) && ::stat(stier_[i].c_str(), &st) == 0;
        a.Styring.Lest = 0;
        a.Storrelse = finnes ? st.st_size : 0;
        a.Naa = i;
        TLesing lesing = LesEn(i, a.Styring, finnes && S_ISDIR(st.st_mode));
        a.Naa = static_cast<std::size_t>(-1);
        // A read cut short says nothing about the file.
        if (avbrutt_)
            break;
        klare_[i] = std::move(lesing);
        lest_[i].store(true, std::memory_order_release);
        klar_();
    }
    if (igjen_.fetch_sub(1) == 1)
        klar_();
}

std::vector<TLesing> TLesejobb::Hent()
{
    std::vector<TLesing> ut;
    std::size_t k = utlevert_;
    for (; k < stier_.size() && lest_[k].load(std::memory_order_acquire); ++k)
        ut.push_back(std::move(klare_[k]));
    if (!ut.empty()) {
        {
            const std::lock_guard laas(laas_);
            utlevert_ = k;
        }
        plass_.notify_all();
    }
    return ut;
}

bool TLesejobb::Ferdig()
{
    if (igjen_ != 0)
        return false;
    const std::size_t k = utlevert_;
    return k >= stier_.size() || !lest_[k].load(std::memory_order_acquire);
}

std::size_t TLesejobb::Gjort()
{
    std::size_t k = utlevert_;
    while (k < stier_.size() && lest_[k].load(std::memory_order_acquire))
        ++k;
    return k;
}

double TLesejobb::AndelAvFilen(std::string& sti)
{
    const std::size_t forste = Gjort();
    if (igjen_ == 0 || forste >= stier_.size())
        return 1.0;
    for (std::size_t a = 0; a < antallArbeidere_; ++a) {
        const TArbeider& w = arbeidere_[a];
        if (w.Naa != forste)
            continue;
        sti = stier_[forste];
        const std::int64_t storrelse = w.Storrelse;
        // Every file is read twice: counting its lines, then reading them.
        return storrelse > 0
                   ? std::min(1.0, static_cast<double>(w.Styring.Lest) / (2.0 * static_cast<double>(storrelse)))
                   : 0.0;
    }
    return 0.0;
}
