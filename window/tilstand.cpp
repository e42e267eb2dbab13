// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tilstand.h"

#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"

#include "diagram/qtekst.h"
#include "data/historikk.h"
#include "tekst/filliste.h"
#include "data/deler.h"

#include <algorithm>

// Keeps the loaded files, the view and the user's choices, and announces changes to them through
// Endret. An operation changes its fields first and then hands the kinds of change to Meld, which
// gathers them in ventende_; Avslutt sends them as one signal, at once or when the outermost
// TSamling ends. While laster_ is set, the kind Filer stays behind in ventende_ until the load is
// over. A and B are places in filer_ with a folded name beside them, chosen anew before listeners
// hear that the list changed. IPlanen keeps the files' analyses in step with the plan in visning_.
void TTilstand::Meld(TEndring hva)
{
    // Counted before any waiting, so results cached by Filutgave go stale at once, even inside a
    // TSamling or a load.
    if (Har(hva, TEndring::Filer) || Har(hva, TEndring::Maalinger) || Har(hva, TEndring::Filvalg))
        ++filutgave_;
    ventende_ |= static_cast<unsigned>(hva);
    if (samlinger_ == 0)
        Avslutt();
}

// Reached from Meld with no TSamling open, or from a TSamling's destructor, which the count tells
// apart. With two nested, the inner end takes the count from 2 to 1 and returns; the outer one
// takes it to 0 and announces.
void TTilstand::Avslutt()
{
    if (samlinger_ > 0 && --samlinger_ > 0)
        return;
    // The list's changes wait for the end of a load; everything else is said now.
    unsigned hva = ventende_;
    if (laster_)
        hva &= ~static_cast<unsigned>(TEndring::Filer);
    if (hva == 0)
        return;
    // Cleared before the signal, so a listener that changes the state in turn gets an announcement
    // of its own kinds and not these again.
    ventende_ &= ~hva;
    if (Har(static_cast<TEndring>(hva), TEndring::Filer)) {
        // The list may be shorter or in another order now, so A, B and the selected row are put
        // right before any listener reads them.
        VelgABPaaNytt();
        if (valgtRad_ >= static_cast<int>(filer_.size() + uleste_.size()))
            valgtRad_ = -1;
    }
    emit Endret(static_cast<TEndring>(hva));
}

bool TTilstand::Kjenner(const std::string& sti) const { return stier_.count(StinokkelFor(sti)) > 0; }

bool TTilstand::LeggTil(std::unique_ptr<TMaalefil> fil)
{
    // The insert both tests and records the path: a null file or a known path leaves the list as
    // it was.
    if (!fil || !stier_.insert(StinokkelFor(fil->Filnavn)).second)
        return false;
    // The colour is chosen before the file joins filer_, so its own index does not count as taken.
    fil->Valg.Fargeindeks = LedigFarge(filer_);
    SisteMappe = Mappedel(fil->Filnavn);
    IPlanen(*fil);
    filer_.push_back(std::move(fil));
    Meld(TEndring::Filer);
    return true;
}

void TTilstand::Fjern(int i)
{
    if (!ErFil(i))
        return;
    // The path's key is read from the file, so it must go before the file does.
    stier_.erase(StinokkelFor(filer_[i]->Filnavn));
    filer_.erase(filer_.begin() + i);
    Meld(TEndring::Filer);
}

void TTilstand::FjernAlle()
{
    filer_.clear();
    uleste_.clear();
    stier_.clear();
    Meld(TEndring::Filer);
}

// Moves one file and shifts those between by one place. From 1 to 3, file 1 becomes 3, 2 becomes 1
// and 3 becomes 2. A and B go through the same mapping, with negative places left alone.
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
    auto f = filer_.begin();
    // The end of the rotated range is exclusive, hence the + 1. Moving down rotates the file to
    // the back of the range, moving up to its front.
    if (fra < til)
        std::rotate(f + fra, f + fra + 1, f + til + 1);
    else
        std::rotate(f + til, f + fra, f + fra + 1);
    Meld(TEndring::Filer);
}

void TTilstand::OrdneEtterTid(int fra)
{
    if (fra < 0 || fra >= static_cast<int>(filer_.size()))
        return;
    std::vector<TMaaletid> tider;
    for (std::size_t i = static_cast<std::size_t>(fra); i < filer_.size(); ++i)
        tider.push_back(Maaletid(*filer_[i]));
    // The files live behind unique_ptr, so these addresses outlast the reordering and Plass can
    // find the new places from them.
    const TMaalefil* a = FilA();
    const TMaalefil* b = FilB();
    TFilListe ordnet;
    // Each index counts from fra, not from the start of the list. The files are moved out to
    // ordnet and then back over the emptied places.
    for (const std::size_t i : Tidsrekkefolge(tider))
        ordnet.push_back(std::move(filer_[static_cast<std::size_t>(fra) + i]));
    std::move(ordnet.begin(), ordnet.end(), filer_.begin() + fra);
    a_.Indeks = Plass(a);
    b_.Indeks = Plass(b);
    Meld(TEndring::Filer);
}

int TTilstand::Plass(const TMaalefil* fil) const
{
    const auto p = std::find_if(filer_.begin(), filer_.end(), [&](const auto& f) { return f.get() == fil; });
    return p == filer_.end() ? -1 : static_cast<int>(p - filer_.begin());
}

std::string TTilstand::FoldetNavn(int i) const
{
    if (!ErFil(i))
        return {};
    std::string navn = filer_[static_cast<std::size_t>(i)]->Visningsnavn();
    // An ASCII name folds to its small letters; only others need Unicode's rules.
    if (std::any_of(navn.begin(), navn.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return Q(navn).toCaseFolded().toStdString();
    for (char& c : navn)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return navn;
}

TTilstand::TValgt TTilstand::Valg(int i) const { return {i, FoldetNavn(i)}; }

// Gives VelgAB the old names and places and a way to ask for the new names, then stores its choice
// with freshly folded names for the next change.
void TTilstand::VelgABPaaNytt()
{
    const TABValg valg = VelgAB({a_.Navn, a_.Indeks, b_.Navn, b_.Indeks}, static_cast<int>(filer_.size()),
                                [this](int i) { return FoldetNavn(i); });
    a_ = Valg(valg.A);
    b_ = Valg(valg.B);
}

void TTilstand::VelgSkala(int indeks)
{
    if (indeks >= 0 && indeks < static_cast<int>(Skalatopper.size()))
        visning_.SkalaTopp = Skalatopper[static_cast<std::size_t>(indeks)];
    Meld(TEndring::Omraade);
}

int TTilstand::Skala() const
{
    // Exact comparison works for a scale set by VelgSkala, which copies the value from the same
    // table; another value gives −1.
    const auto p = std::find(Skalatopper.begin(), Skalatopper.end(), visning_.SkalaTopp);
    return p == Skalatopper.end() ? -1 : static_cast<int>(p - Skalatopper.begin());
}

std::optional<double> TTilstand::Klippmaal() const
{
    if (!Plan()->Har(klippBaand_))
        return std::nullopt;
    // The user's own target wins; without one the middle of the band is used.
    return klippMaal_ ? klippMaal_ : (*Plan())[klippBaand_].Midte();
}

TKlippgrunnlag TTilstand::Klippgrunnlag() const
{
    TKlippgrunnlag g;
    g.Plan = Plan();
    g.Baand = klippBaand_;
    g.MaalMHz = Klippmaal().value_or(0.0);
    for (const auto& fil : filer_) {
        if (!fil->Valg.Vis)
            continue;
        // The places count only the shown files. If file 1 of three is hidden and B is file 2, g.B
        // becomes 1.
        if (fil.get() == FilA())
            g.A = static_cast<int>(g.Filer.size());
        if (fil.get() == FilB())
            g.B = static_cast<int>(g.Filer.size());
        g.Filer.push_back({fil.get(), fil->Visningsnavn(), Lengde(*fil)});
    }
    return g;
}

// Replaces the measurement, then calibration, then feedline, then band plan, as the later steps
// work on the points the earlier ones leave. The result tells the caller whether the feedline's
// standing changed.
TTilstand::TKabelstatus TTilstand::TaMaaling(TMaalefil& fil, TMaalefil&& ny)
{
    // Noted before the new points are taken, since a correction that no longer fits is told from
    // one that was not in force by how things stood before.
    const bool brukt = fil.Valg.Matekabel != nullptr;
    const TKorrigert svar = fil.TaMaalingFra(std::move(ny));
    // A raw file's calibration that no longer fits, or did not before, is tried again: the reason
    // follows the new points.
    if (fil.Valg.Raa && fil.Valg.Kalibrering != kalibrering_)
        SettKalibreringsvalg(fil, kalibrering_);
    TKabelstatus status = TKabelstatus::Uendret;
    if (brukt && !svar.Ok) {
        fil.Valg.Kabelgrunn = Korreksjonstekst(svar);
        status = TKabelstatus::IkkeBrukt;
    } else if (!brukt && !fil.Valg.Kabelgrunn.empty()) {
        status = ProvKabel(fil);
    }
    IPlanen(fil);
    // A feedline that came back or fell out also changes the file's choices, so that kind is
    // announced too.
    Meld(status == TKabelstatus::Uendret ? TEndring::Maalinger : TEndring::Maalinger | TEndring::Filvalg);
    return status;
}

TTilstand::TKabelstatus TTilstand::ProvKabel(TMaalefil& fil) const
{
    std::string grunn;
    const std::shared_ptr<const TMatekabel> kabel = LagLagretKabel(fil.Valg.Kabelvalg, grunn, kabler_);
    // An empty reason from SettKabelvalg means that the feedline is in force.
    return SettKabelvalg(fil, kabel, grunn).empty() ? TKabelstatus::Igjen : TKabelstatus::IkkeBrukt;
}

TTilstand::TKabelstatus TTilstand::ProvKabelIgjen(int i)
{
    if (!ErFil(i) || filer_[static_cast<std::size_t>(i)]->Valg.Kabelgrunn.empty())
        return TKabelstatus::Uendret;
    TMaalefil& fil = *filer_[static_cast<std::size_t>(i)];
    const std::string var = fil.Valg.Kabelgrunn;
    const TKabelstatus status = ProvKabel(fil);
    if (status == TKabelstatus::Igjen) {
        IPlanen(fil);
        Meld(TEndring::Maalinger | TEndring::Filvalg);
    } else if (fil.Valg.Kabelgrunn != var) {
        // Still not usable, but for a new reason, which listeners need to show; the same reason
        // again is not announced.
        Meld(TEndring::Filvalg);
    }
    return status;
}

void TTilstand::MerkForeldet(TMaalefil& fil, const TFilstempel& stempel)
{
    fil.Stempel = stempel;
    fil.Foreldet = true;
    Meld(TEndring::Maalinger);
}

void TTilstand::SettVis(int i, bool vis)
{
    if (ErFil(i))
        filer_[static_cast<std::size_t>(i)]->Valg.Vis = vis;
    Meld(TEndring::Filvalg);
}

TKorrigert TTilstand::SettMatekabel(int i, std::shared_ptr<const TMatekabel> kabel)
{
    if (!ErFil(i))
        return {};
    TMaalefil& fil = *filer_[static_cast<std::size_t>(i)];
    const TKorrigert svar = fil.SettMatekabel(kabel);
    // Returned before the stored choice, its reason and the announcement, so a refusal keeps the
    // earlier choice.
    if (!svar.Ok)
        return svar;
    fil.Valg.Kabelvalg = kabel ? LagretKabel(*kabel) : std::string();
    fil.Valg.Kabelgrunn.clear();
    Meld(TEndring::Maalinger | TEndring::Filvalg);
    return svar;
}

void TTilstand::SettLengde(const TMaalefil* fil, std::optional<double> meter)
{
    const int i = Plass(fil);
    if (i < 0)
        return;
    filer_[static_cast<std::size_t>(i)]->Valg.Lengde = meter;
    Meld(TEndring::Filvalg);
}

// Stores the calibration first and then goes through the files marked raw. The points are
// announced as changed only when there is such a file; otherwise just the choice is.
void TTilstand::SettKalibrering(std::shared_ptr<const TKalibrering> kal, std::string fil)
{
    kalibreringsfil_ = std::move(fil);
    kalibrering_ = std::move(kal);
    bool raa = false;
    for (const auto& f : filer_) {
        if (!f->Valg.Raa)
            continue;
        raa = true;
        SettKalibreringsvalg(*f, kalibrering_);
        IPlanen(*f);
    }
    Meld(raa ? TEndring::Maalinger | TEndring::Filvalg : TEndring::Filvalg);
}

std::string TTilstand::SettRaa(int i, bool raa)
{
    if (!ErFil(i))
        return {};
    TMaalefil& fil = *filer_[static_cast<std::size_t>(i)];
    // The mark is set before the calibration is applied, and IPlanen comes after, when the points
    // are settled.
    fil.Valg.Raa = raa;
    const std::string grunn = SettKalibreringsvalg(fil, kalibrering_);
    IPlanen(fil);
    Meld(TEndring::Maalinger | TEndring::Filvalg);
    return grunn;
}

void TTilstand::LeggTilUlest(TUlestFil ulest)
{
    uleste_.push_back(std::move(ulest));
    Meld(TEndring::Filer);
}

bool TTilstand::GlemUlest(const std::string& sti)
{
    if (uleste_.empty())
        return false; // the usual case, for every file a load adds
    const std::string nokkel = StinokkelFor(sti);
    const auto n = std::erase_if(uleste_, [&](const TUlestFil& u) { return StinokkelFor(u.Fil.Sti) == nokkel; });
    if (n > 0)
        Meld(TEndring::Filer);
    return n > 0;
}

void TTilstand::SettUlestGrunn(const std::string& sti, const std::string& grunn, const TFilstempel& stempel)
{
    for (TUlestFil& u : uleste_)
        if (u.Fil.Sti == sti) {
            u.Grunn = grunn;
            u.Stempel = stempel;
            Meld(TEndring::Filer);
        }
}

void TTilstand::VelgRad(int rad)
{
    const int rader = static_cast<int>(filer_.size() + uleste_.size());
    // A row outside the loaded and unread files together means none. With 3 loaded and 2 unread,
    // rows 0 to 4 are valid and 5 becomes −1.
    const int ny = rad >= 0 && rad < rader ? rad : -1;
    if (ny == valgtRad_)
        return;
    valgtRad_ = ny;
    Meld(TEndring::Utvalg);
}

void TTilstand::VelgA(int i)
{
    a_ = Valg(i);
    Meld(TEndring::AB);
}

void TTilstand::VelgB(int i)
{
    b_ = Valg(i);
    Meld(TEndring::AB);
}

void TTilstand::VelgBaand(int indeks)
{
    VisBaand(visning_, filer_, indeks);
    TEndring hva = TEndring::Baand;
    // The advice follows the band chosen last; a new band's target is its centre again.
    if (indeks >= HelePlanen && indeks != klippBaand_) {
        klippBaand_ = indeks;
        klippMaal_.reset();
    }
    if (indeks >= HelePlanen)
        hva = hva | TEndring::Klipp;
    Meld(hva);
}

void TTilstand::IPlanen(TMaalefil& fil) const
{
    // The plans are compared by identity, so a file already analysed for the plan in use costs
    // nothing.
    if (fil.Analyse.Plan != Plan())
        fil.SettBaandplan(Plan());
}

void TTilstand::VelgBaandplan(TPlan plan)
{
    // Dropped even when the plan chosen is the one in use, as that is a choice too; a null plan
    // changes nothing.
    if (plan)
        SavnetPlan.reset(); // the user's choice now
    if (!plan || plan == Plan())
        return;
    // A copy, because Plan() is a reference to the member that the next line replaces; iNy still
    // needs the old plan's names.
    const TPlan gammel = Plan();
    visning_.Plan = std::move(plan);
    // A band of the old plan in the new one, by its name.
    const auto iNy = [&](int baand) {
        // If old band 3 has its name at place 5 in the new plan, iNy(3) gives 5. A free range
        // stays free, and a band without a match becomes the whole plan.
        const std::optional<int> i = gammel->Har(baand) ? Plan()->Finn((*gammel)[baand].Betegnelse) : std::nullopt;
        return i ? *i : baand == FrittOmraade ? FrittOmraade : HelePlanen;
    };
    // Each file's bands of the new plan, on every core: the window waits for them all.
    IDeler(filer_.size(), 512, [&](std::size_t fra, std::size_t til) {
        for (std::size_t i = fra; i < til; ++i)
            IPlanen(*filer_[i]);
    });
    const int baand = iNy(visning_.ValgtBaand);
    const int klippBaand = iNy(klippBaand_);
    // A typed target belongs to its band: it goes only when the band does.
    if (klippBaand < 0)
        klippMaal_.reset();
    klippBaand_ = klippBaand;
    // A free range keeps its frequency limits under the new plan; a band takes its limits from the
    // plan.
    if (baand == FrittOmraade)
        ::SettOmraade(visning_, filer_, visning_.FraMHz, visning_.TilMHz);
    else
        VisBaand(visning_, filer_, baand);
    Meld(TEndring::Plan | TEndring::Baand | TEndring::Omraade | TEndring::Klipp);
}

void TTilstand::SettPlaner(std::vector<TPlan> planer)
{
    planer_ = std::move(planer);
    Meld(TEndring::Plan);
}

void TTilstand::SlippBaand()
{
    visning_.ValgtBaand = FrittOmraade;
    Meld(TEndring::Baand);
}

void TTilstand::SettOmraade(double fra, double til)
{
    ::SettOmraade(visning_, filer_, fra, til);
    Meld(TEndring::Omraade);
}

void TTilstand::ZoomInn()
{
    // Holds back the announcement from SlippBaand, so listeners get band and range in one signal,
    // after the zoom is done.
    TSamling samlet(*this);
    SlippBaand();
    ::ZoomInn(visning_, filer_);
    Meld(TEndring::Omraade);
}

void TTilstand::ZoomUt()
{
    TSamling samlet(*this);
    SlippBaand();
    ::ZoomUt(visning_, filer_);
    Meld(TEndring::Omraade);
}

void TTilstand::SettOhmSteg(int steg)
{
    // Limited to −10 … 10, so a step of 14 becomes 10.
    visning_.OhmSteg = std::clamp(steg, -10, 10);
    Meld(TEndring::Omraade);
}

void TTilstand::SettTidsoppsett(const TTidsoppsett& t)
{
    if (t == visning_.Tid)
        return;
    visning_.Tid = t;
    Meld(TEndring::Omraade);
}

void TTilstand::VelgType(TDiagramtype type)
{
    visning_.Type = type;
    Meld(TEndring::Type);
}

void TTilstand::SettVisDipper(bool vis)
{
    visDipper_ = vis;
    Meld(TEndring::Brytere);
}

void TTilstand::SettVisBaandbredde(bool vis)
{
    visBaandbredde_ = vis;
    Meld(TEndring::Brytere);
}

void TTilstand::SettVisKlipprad(bool vis)
{
    visKlipprad_ = vis;
    Meld(TEndring::Klipp);
}

void TTilstand::SettKlippmaal(std::optional<double> mhz)
{
    klippMaal_ = mhz;
    Meld(TEndring::Klipp);
}

void TTilstand::SettKlippbaandOgMaal(int baand, std::optional<double> mhz)
{
    // Sets both together, where VelgBaand would clear the target when the band changes.
    klippBaand_ = baand;
    klippMaal_ = mhz;
    Meld(TEndring::Klipp);
}

void TTilstand::SettVisTilpasning(bool vis)
{
    if (vis == visTilpasning_)
        return;
    visTilpasning_ = vis;
    Meld(TEndring::Tilpasning);
}

void TTilstand::SettTilpasningsfrekvens(std::optional<double> mhz)
{
    tilpasning_.MHz = mhz;
    // The solutions belong to one frequency and target, so an index kept from the old ones could
    // point at another network.
    tilpasning_.Losning = 0;
    Meld(TEndring::Tilpasning);
}

void TTilstand::SettTilpasningsmaal(double ohm)
{
    tilpasning_.MaalOhm = ohm;
    tilpasning_.Losning = 0;
    Meld(TEndring::Tilpasning);
}

void TTilstand::VelgLosning(std::size_t losning)
{
    tilpasning_.Losning = losning;
    Meld(TEndring::Tilpasning);
}

// A comes first, but only while it is shown and has an impedance; otherwise the first file in list
// order that meets both is used.
const TMaalefil* TTilstand::Tilpasningsfil() const
{
    if (const TMaalefil* a = FilA(); a && a->Valg.Vis && HarImpedans(*a))
        return a;
    for (const auto& f : filer_)
        if (f->Valg.Vis && HarImpedans(*f))
            return f.get();
    return nullptr;
}

// Builds a new picture at each call. Its Fil is borrowed from filer_, so the picture must not be
// used after that file has been removed.
std::shared_ptr<const TNettverksbilde> TTilstand::Nettverksbilde() const
{
    const TMaalefil* fil = Tilpasningsfil();
    const int baand = visning_.BaandValgt() ? visning_.ValgtBaand : -1;
    if (!fil || (!tilpasning_.MHz && baand < 0))
        return nullptr;
    auto b = std::make_shared<TNettverksbilde>();
    b->Fil = fil;
    b->Navn = fil->Visningsnavn();
    b->Valgt = tilpasning_.Losning;
    // A given frequency goes before the dip and works without a band; baand is then −1.
    if (tilpasning_.MHz) {
        b->Svar = Tilpass(*fil, *visning_.Plan, *tilpasning_.MHz, tilpasning_.MaalOhm, baand);
        return b;
    }
    const TDipp d = DippIBaand(*fil, *visning_.Plan, baand);
    if (!d.Funnet) {
        // A missing dip still gives a picture, with the hindrance in it, so the caller can tell it
        // from having no file or frequency.
        b->Svar.Hinder = TNetthinder::IngenDipp;
        b->Svar.Baand = baand;
        return b;
    }
    b->Svar = Tilpass(*fil, *visning_.Plan, d.FrekvMHz, tilpasning_.MaalOhm, baand);
    return b;
}

bool TTilstand::LeggTilMarkor(double mhz)
{
    if (markorer_.size() >= MestMarkorer)
        return false;
    markorer_.push_back(mhz);
    Meld(TEndring::Markorer);
    return true;
}

void TTilstand::FjernMarkor(std::size_t i)
{
    if (i >= markorer_.size())
        return;
    markorer_.erase(markorer_.begin() + static_cast<std::ptrdiff_t>(i));
    // Removing a marker moves the later ones down a place, so the chosen pair would no longer name
    // the same two; it goes back to the first two.
    markordelta_ = {0, 1};
    Meld(TEndring::Markorer);
}

void TTilstand::SettMarkorer(std::vector<double> mhz)
{
    // Markers beyond the eighth are dropped and the first ones kept: of 10, the last 2 go.
    if (mhz.size() > MestMarkorer)
        mhz.resize(MestMarkorer);
    markorer_ = std::move(mhz);
    markordelta_ = {0, 1};
    Meld(TEndring::Markorer);
}

void TTilstand::SettMarkordelta(std::size_t fra, std::size_t til)
{
    markordelta_ = {fra, til};
    Meld(TEndring::Markorer);
}

void TTilstand::SettLaster(bool laster)
{
    if (laster == laster_)
        return;
    // Set before Meld: when a load ends, Avslutt sees it as over and sends the waiting Filer in
    // the same signal as Lasting.
    laster_ = laster;
    fremdrift_.reset();
    Meld(TEndring::Lasting);
}

void TTilstand::SettFremdrift(TFremdrift f)
{
    // Progress that arrives outside a load, or repeats what is already known, is dropped without a
    // signal.
    if (!laster_ || fremdrift_ == f)
        return;
    fremdrift_ = std::move(f);
    Meld(TEndring::Lasting);
}
