// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tilstand.h"

#include "diagram/qtekst.h"
#include "data/historikk.h"
#include "tekst/filliste.h"

#include <algorithm>

bool TTilstand::Kjenner(const std::string& sti) const { return stier_.count(StinokkelFor(sti)) > 0; }

bool TTilstand::LeggTil(std::unique_ptr<TS1P> fil)
{
    if (!fil || !stier_.insert(StinokkelFor(fil->Filnavn)).second)
        return false;
    fil->Valg.Fargeindeks = LedigFarge(Filer);
    SisteMappe = Mappedel(fil->Filnavn);
    Filer.push_back(std::move(fil));
    return true;
}

void TTilstand::Fjern(int i)
{
    if (!ErFil(i))
        return;
    stier_.erase(StinokkelFor(Filer[i]->Filnavn));
    Filer.erase(Filer.begin() + i);
}

void TTilstand::FjernAlle()
{
    Filer.clear();
    stier_.clear();
}

void TTilstand::Flytt(int fra, int til)
{
    if (!ErFil(fra) || !ErFil(til) || fra == til)
        return;
    const auto flyttet = [&](int i) {
        if (i == fra)
            return til;
        if (fra < til && i > fra && i <= til)
            return i - 1;
        if (til < fra && i >= til && i < fra)
            return i + 1;
        return i;
    };
    a_.Indeks = a_.Indeks < 0 ? a_.Indeks : flyttet(a_.Indeks);
    b_.Indeks = b_.Indeks < 0 ? b_.Indeks : flyttet(b_.Indeks);
    auto f = Filer.begin();
    if (fra < til)
        std::rotate(f + fra, f + fra + 1, f + til + 1);
    else
        std::rotate(f + til, f + fra, f + fra + 1);
}

void TTilstand::OrdneEtterTid(int fra)
{
    if (fra < 0 || fra >= static_cast<int>(Filer.size()))
        return;
    std::vector<TMaaletid> tider;
    for (std::size_t i = static_cast<std::size_t>(fra); i < Filer.size(); ++i)
        tider.push_back(Maaletid(*Filer[i]));
    const TS1P* a = FilA();
    const TS1P* b = FilB();
    TFilListe ordnet;
    for (const std::size_t i : Tidsrekkefolge(tider))
        ordnet.push_back(std::move(Filer[static_cast<std::size_t>(fra) + i]));
    std::move(ordnet.begin(), ordnet.end(), Filer.begin() + fra);
    a_.Indeks = Plass(a);
    b_.Indeks = Plass(b);
}

int TTilstand::Plass(const TS1P* fil) const
{
    const auto p = std::find_if(Filer.begin(), Filer.end(), [&](const auto& f) { return f.get() == fil; });
    return p == Filer.end() ? -1 : static_cast<int>(p - Filer.begin());
}

std::string TTilstand::FoldetNavn(int i) const
{
    if (!ErFil(i))
        return {};
    std::string navn = Filer[static_cast<std::size_t>(i)]->Visningsnavn();
    // An ASCII name folds to its small letters; only others need Unicode's rules.
    if (std::any_of(navn.begin(), navn.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return Q(navn).toCaseFolded().toStdString();
    for (char& c : navn)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return navn;
}

TTilstand::TValgt TTilstand::Valg(int i) const { return {i, FoldetNavn(i)}; }

void TTilstand::FileneEndret()
{
    const TABValg valg = VelgAB({a_.Navn, a_.Indeks, b_.Navn, b_.Indeks}, static_cast<int>(Filer.size()),
                                [this](int i) { return FoldetNavn(i); });
    a_ = Valg(valg.A);
    b_ = Valg(valg.B);
}

void TTilstand::VelgSkala(int indeks)
{
    if (indeks >= 0 && indeks < static_cast<int>(Skalatopper.size()))
        Visning.SkalaTopp = Skalatopper[static_cast<std::size_t>(indeks)];
}

int TTilstand::Skala() const
{
    const auto p = std::find(Skalatopper.begin(), Skalatopper.end(), Visning.SkalaTopp);
    return p == Skalatopper.end() ? -1 : static_cast<int>(p - Skalatopper.begin());
}

void TTilstand::VelgKlippbaand(int baand)
{
    if (baand == KlippBaand)
        return;
    KlippBaand = baand;
    KlippMaal.reset();
}

std::optional<double> TTilstand::Klippmaal() const
{
    if (KlippBaand < 0 || KlippBaand >= AntallBaand)
        return std::nullopt;
    return KlippMaal ? KlippMaal : Baandmidte(KlippBaand);
}

TKlippgrunnlag TTilstand::Klippgrunnlag() const
{
    TKlippgrunnlag g;
    g.Baand = KlippBaand;
    g.MaalMHz = Klippmaal().value_or(0.0);
    for (const auto& fil : Filer) {
        if (!fil->Valg.Vis)
            continue;
        if (fil.get() == FilA())
            g.A = static_cast<int>(g.Filer.size());
        if (fil.get() == FilB())
            g.B = static_cast<int>(g.Filer.size());
        g.Filer.push_back({fil.get(), fil->Visningsnavn(), Lengde(*fil)});
    }
    return g;
}
