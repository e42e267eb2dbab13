// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/lesejobb.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include <sys/stat.h>

TLesejobb::TLesejobb(std::vector<std::string> stier, std::vector<bool> hopp, TPlan plan,
                     std::function<void()> klar)
    : stier_(std::move(stier)), hopp_(std::move(hopp)), plan_(std::move(plan)), klar_(std::move(klar))
{
    try {
        traad_ = std::thread([this] { Les(); });
    } catch (const std::system_error&) {
        // No thread to be had: the files are read here and now, which only keeps the caller
        // waiting; the results come the same way.
        Les();
    }
}

TLesejobb::~TLesejobb()
{
    Avbryt();
    if (traad_.joinable())
        traad_.join();
}

void TLesejobb::Avbryt() { styring_.Avbryt = true; }

void TLesejobb::Les()
{
    for (std::size_t i = 0; i < stier_.size() && !styring_.Avbryt; ++i) {
        TLesing lesing;
        lesing.Nr = i;
        if (i < hopp_.size() && hopp_[i]) {
            lesing.Hoppet = true;
        } else {
            struct stat st {};
            const bool finnes = ::stat(stier_[i].c_str(), &st) == 0;
            const std::int64_t storrelse = finnes ? st.st_size : 0;
            lesing.Mappe = finnes && S_ISDIR(st.st_mode);
            {
                const std::lock_guard laas(laas_);
                naa_ = i;
                naaStorrelse_ = storrelse;
                styring_.Lest = 0;
            }
            // Nothing a read throws may leave the thread: it would end the program.
            try {
                auto fil = std::make_unique<TS1P>();
                fil->Analyse.Plan = plan_;
                const bool lest = fil->LesS1P(stier_[i], lesing.Grunn, &styring_);
                // A file that could not even be opened: as it lies now, so a change is seen.
                lesing.Stempel = fil->Stempel.Finnes ? fil->Stempel : Filstempel(stier_[i]);
                if (lest)
                    lesing.Fil = std::move(fil);
            } catch (const std::exception& e) {
                lesing.Fil.reset();
                lesing.Grunn = std::string("Systemet kunne ikke lese filen nå (") + e.what() + ")";
                lesing.Stempel = Filstempel(stier_[i]);
            }
            if (styring_.Avbryt)
                break; // a read cut short says nothing about the file
        }
        {
            const std::lock_guard laas(laas_);
            klare_.push_back(std::move(lesing));
            ++gjort_;
        }
        klar_();
    }
    {
        const std::lock_guard laas(laas_);
        slutt_ = true;
    }
    klar_();
}

std::vector<TLesing> TLesejobb::Hent()
{
    const std::lock_guard laas(laas_);
    std::vector<TLesing> ut = std::move(klare_);
    klare_.clear();
    return ut;
}

bool TLesejobb::Ferdig()
{
    const std::lock_guard laas(laas_);
    return slutt_ && klare_.empty();
}

std::size_t TLesejobb::Gjort()
{
    const std::lock_guard laas(laas_);
    return gjort_;
}

double TLesejobb::AndelAvFilen(std::string& sti)
{
    std::int64_t storrelse = 0;
    {
        const std::lock_guard laas(laas_);
        if (slutt_ || naa_ >= stier_.size())
            return 1.0;
        sti = stier_[naa_];
        storrelse = naaStorrelse_;
    }
    // Every file is read twice: counting its lines, then reading them.
    return storrelse > 0 ? std::min(1.0, static_cast<double>(styring_.Lest) / (2.0 * storrelse)) : 0.0;
}
