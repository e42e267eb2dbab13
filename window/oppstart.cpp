// SPDX-License-Identifier: GPL-3.0-or-later
// The start's files: those of the settings, a folder of them at a time, then what the settings
// chose and the command line's; and the files of the settings the list holds without points.
#include "window/oppstart.h"
#include "data/oversettelse.h"

#include "data/baandplan.h"
#include "diagram/qtekst.h"
#include "tekst/baandplanfil.h"
#include "tekst/filliste.h"
#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <tuple>

TOppstart::TOppstart(TTilstand& tilstand, TInnlesing& innlesing, TOppstartsvindu& vindu,
                     std::vector<std::string> argumenter)
    : tilstand_(tilstand), innlesing_(innlesing), vindu_(vindu), argumenter_(std::move(argumenter))
{
}

std::vector<std::string> TOppstart::LesEgnePlaner(const std::string& mappe)
{
    std::vector<TPlan> planer = InnebygdePlaner();
    std::vector<std::string> meldinger;
    for (TPlanlesing& l : LesBaandplanmappe(mappe)) {
        if (l.Plan)
            planer.push_back(std::move(l.Plan));
        else
            meldinger.push_back(Fyll(Tekst("TOppstart", "Båndplanen ble ikke tatt i bruk: %1"), {l.Feil}));
    }
    tilstand_.SettPlaner(std::move(planer));
    return meldinger;
}

std::vector<std::string> TOppstart::LesEgneKabler(const std::string& sti)
{
    std::error_code feil;
    if (!std::filesystem::exists(sti, feil)) {
        tilstand_.SettKabler(InnebygdeKabler());
        return {};
    }
    const TKabeltabell egne = LesKabeltabell(sti, InnebygdeKabler());
    tilstand_.SettKabler(MedEgneKabler(InnebygdeKabler(), egne));
    return Kabeltabellmeldinger(egne, std::filesystem::path(sti).filename().string());
}

void TOppstart::BrukValg(const TLagredeValg& valg, std::vector<std::string> meldinger)
{
    // The files themselves are read by Start, which also applies A, B and the band once they
    // are there.
    lagredeFiler_ = valg.Filer;
    lagretA_ = valg.A;
    lagretB_ = valg.B;
    BrukLagretPlan(valg, meldinger);
    lagretKlippmaal_ = valg.Klippmaal;
    // Said now, and again with the rest of what the start could not use once its files are there.
    if (!meldinger.empty())
        VisOppstartsmeldinger(meldinger);
    innstillingsmeldinger_ = std::move(meldinger);
    if (valg.Utelatt > 0)
        vindu_.SettStatustekst(Fyll(valg.Utelatt == 1
                                        ? Tekst("TOppstart", "%1 fil fra forrige gang fikk ikke plass i innstillingsfilen "
                                                             "(den kan være høyst 16 MiB) og er ikke åpnet igjen.")
                                        : Tekst("TOppstart", "%1 filer fra forrige gang fikk ikke plass i innstillingsfilen "
                                                             "(den kan være høyst 16 MiB) og er ikke åpnet igjen."),
                                    {FormaterTall(valg.Utelatt, "0")}));
}

void TOppstart::BrukLagretPlan(const TLagredeValg& valg, std::vector<std::string>& meldinger)
{
    bool falt = false;
    if (valg.Baandplan && !valg.Baandplan->empty()) {
        const auto& planer = tilstand_.Planer();
        const auto p = std::find_if(planer.begin(), planer.end(),
                                    [&](const TPlan& p) { return p->Navn == *valg.Baandplan; });
        if (p != planer.end()) {
            tilstand_.VelgBaandplan(*p);
        } else {
            meldinger.push_back(Fyll(Tekst("TOppstart", "Båndplanen «%1» fra forrige gang finnes ikke lenger, eller har "
                                                       "feil; viser %2. Valget står i innstillingene til du velger "
                                                       "en annen plan."),
                                     {TerminalTrygg(*valg.Baandplan), HFPlan()->Navn}));
            tilstand_.SavnetPlan = TTilstand::TSavnetPlan{*valg.Baandplan, valg.Baandnavn, valg.Klippbaandnavn,
                                                          valg.Klippmaal};
            falt = true;
        }
    }
    const TBaandplan& plan = *tilstand_.Plan();
    const bool standard = tilstand_.Plan() == HFPlan() && !falt;
    // A band by its name; the older index only in the default plan it counted in.
    const auto baand = [&](const std::optional<std::string>& navn, std::optional<int> indeks) -> std::optional<int> {
        if (falt)
            return std::nullopt;
        if (navn && navn->empty())
            return HelePlanen;
        if (navn) {
            // A name no plan can have is not looked for: it would stand in the message as it is.
            if (const std::string feil = BaandnavnFeil(*navn); !feil.empty()) {
                meldinger.push_back(Fyll(Tekst("TOppstart", "Båndet fra forrige gang kan ikke brukes: %1. Viser hele planen."), {feil}));
                return std::nullopt;
            }
            if (const std::optional<int> i = plan.Finn(*navn))
                return i;
            meldinger.push_back(Fyll(Tekst("TOppstart", "Båndet «%1» fra forrige gang finnes ikke i båndplanen «%2»; "
                                                       "viser hele planen."),
                                     {TerminalTrygg(*navn), plan.Navn}));
            return std::nullopt;
        }
        if (standard && indeks && *indeks >= HelePlanen && *indeks < plan.Antall())
            return indeks;
        return std::nullopt;
    };
    lagretBaand_ = baand(valg.Baandnavn, valg.Baand).value_or(HelePlanen);
    lagretKlippbaand_ = baand(valg.Klippbaandnavn, valg.Klippbaand);
}

void TOppstart::Start()
{
    // The settings' files first, each with its check mark; then A, B and the band they chose.
    // A folder among them (stored when a load of it was stopped) gives its S1P files again. A
    // file that cannot be read stays in the list with its reason, and one the load never
    // reaches stays unread; both stay in the settings, and so does A or B on either of them.
    const auto lagretSti = [&](int i) {
        return i >= 0 && i < static_cast<int>(lagredeFiler_.size()) ? lagredeFiler_[static_cast<std::size_t>(i)].Sti
                                                                     : std::string();
    };
    underveis_.emplace();
    underveis_->Meldinger = std::move(innstillingsmeldinger_);
    innstillingsmeldinger_.clear();
    underveis_->ASti = lagretSti(lagretA_);
    underveis_->BSti = lagretSti(lagretB_);
    // Each is looked at by the reading thread, not here: a hundred thousand of them would hold
    // the window up. A file that is gone is dropped, as it always was; a folder gives its S1P
    // files after the rest.
    std::vector<TLagretFil> lagret = std::move(lagredeFiler_);
    lagredeFiler_.clear();
    LesLagrede(std::move(lagret));
}

void TOppstart::LesLagrede(std::vector<TLagretFil> filer)
{
    auto liste = std::make_shared<const std::vector<TLagretFil>>(std::move(filer));
    std::vector<std::string> navn;
    navn.reserve(liste->size());
    for (const TLagretFil& f : *liste)
        navn.push_back(f.Sti);
    TLastevalg valg;
    valg.VisMelding = false;
    valg.Forbered = [this, liste](std::size_t i, TMaalefil& fil) { BrukLagredeValg(fil, (*liste)[i]); };
    valg.Feilet = [this, liste](std::size_t i, const TLesing& lest) {
        if (lest.Mappe)
            underveis_->Mapper.push_back((*liste)[i]);
        else if (lest.Stempel.Finnes)
            tilstand_.LeggTilUlest({(*liste)[i], lest.Grunn, lest.Stempel});
    };
    valg.Ferdig = [this, liste](std::size_t gjort) {
        for (std::size_t i = gjort; i < liste->size(); ++i)
            tilstand_.LeggTilUlest({(*liste)[i], {}, {}});
        LesNesteMappe(gjort == liste->size());
    };
    innlesing_.LesFiler(std::move(navn), std::move(valg));
}

void TOppstart::LesNesteMappe(bool videre)
{
    TUnderveis& o = *underveis_;
    while (o.Neste < o.Mapper.size()) {
        const TLagretFil mappe = o.Mapper[o.Neste++];
        if (!videre) {
            tilstand_.LeggTilUlest({mappe, {}, {}}); // read again next time, as a folder
            continue;
        }
        std::vector<TLagretFil> filer;
        for (std::string& sti : S1PFilerIMappe(mappe.Sti))
            filer.push_back({std::move(sti), mappe.Vis, std::nullopt});
        LesLagrede(std::move(filer));
        return;
    }
    LastArgumentene();
}

void TOppstart::LastArgumentene()
{
    const TUnderveis o = std::move(*underveis_);
    underveis_.reset();
    lagredeKabler_.clear();
    // What of the settings could not be used, said together: every reason in the status line's
    // tooltip, one a line, and as many as fit in the line itself.
    if (!o.Meldinger.empty())
        VisOppstartsmeldinger(o.Meldinger);
    VelgDetLagrede(o.ASti, o.BSti);
    LesArgumentene();
}

void TOppstart::VelgDetLagrede(const std::string& aSti, const std::string& bSti)
{
    // The file chosen, where it is now; a choice of a file that is gone is taken as the place
    // in the list, as it always was.
    const auto velg = [&](const std::string& sti, int lagret, std::string& venter, auto velgFil) {
        for (std::size_t i = 0; i < tilstand_.Filer().size() && !sti.empty(); ++i)
            if (tilstand_.Filer()[i]->Filnavn == sti) {
                (tilstand_.*velgFil)(static_cast<int>(i));
                return;
            }
        for (const TUlestFil& u : tilstand_.Uleste())
            if (!sti.empty() && u.Fil.Sti == sti) {
                venter = sti;
                return;
            }
        if (tilstand_.ErFil(lagret))
            (tilstand_.*velgFil)(lagret);
    };
    velg(aSti, lagretA_, ventendeA_, &TTilstand::VelgA);
    velg(bSti, lagretB_, ventendeB_, &TTilstand::VelgB);
    if (lagretBaand_ >= HelePlanen && lagretBaand_ < tilstand_.Plan()->Antall())
        vindu_.VelgBaand(lagretBaand_);
    // The target typed last time, for the band it was typed for.
    if (lagretKlippbaand_ && tilstand_.Plan()->Har(*lagretKlippbaand_) && lagretKlippmaal_)
        tilstand_.SettKlippbaandOgMaal(*lagretKlippbaand_, lagretKlippmaal_);
    lagretKlippbaand_.reset();
    lagretKlippmaal_.reset();
}

void TOppstart::LesArgumentene()
{
    // The command line's files (a folder's S1P files in time order), unless the window is
    // closing. A name that is no file or folder (a typo, a device) is not read, but said in the
    // load's report with what failed to read.
    std::vector<std::string> argumenter;
    std::vector<TLesefeil> ikkeFiler;
    for (const std::string& arg : argumenter_) {
        if (ErVanligFil(arg) || ErMappe(arg))
            argumenter.push_back(arg);
        else
            ikkeFiler.push_back({Filnavndel(arg), Fyll(StiFinnes(arg) ? Tekst("TOppstart", "«%1» er ingen vanlig fil eller mappe")
                                                                      : Tekst("TOppstart", "«%1» finnes ikke"),
                                                        {AbsoluttSti(arg)})});
    }
    argumenter_.clear();
    if (innlesing_.Lukker())
        innlesing_.HuskUleste(argumenter, 0);
    else
        innlesing_.LesMedMapper(argumenter, false, {}, std::move(ikkeFiler));
}

int TOppstart::LagretA() const { return LagretPlass(ventendeA_, tilstand_.A()); }

int TOppstart::LagretB() const { return LagretPlass(ventendeB_, tilstand_.B()); }

int TOppstart::LagretPlass(const std::string& venter, int valgt) const
{
    if (!venter.empty())
        for (std::size_t i = 0; i < tilstand_.Uleste().size(); ++i)
            if (tilstand_.Uleste()[i].Fil.Sti == venter)
                return static_cast<int>(tilstand_.Filer().size() + i);
    return valgt;
}

bool TOppstart::TaImotUlest(const std::string& sti, TLesing& lest)
{
    // It may have been removed from the list meanwhile.
    const auto u = std::find_if(tilstand_.Uleste().begin(), tilstand_.Uleste().end(),
                                [&](const TUlestFil& f) { return f.Fil.Sti == sti; });
    if (u == tilstand_.Uleste().end() || u->Grunn.empty())
        return false;
    if (!lest.Fil) {
        tilstand_.SettUlestGrunn(sti, lest.Grunn, lest.Stempel);
        vindu_.SettStatustekst(Fyll(Tekst("TOppstart", "Kunne ikke lese «%1»: %2"), {Visningsnavn(sti), lest.Grunn}));
        return false;
    }
    BrukLagredeValg(*lest.Fil, u->Fil);
    if (!tilstand_.LeggTil(std::move(lest.Fil)))
        return false; // the user added it meanwhile
    tilstand_.GlemUlest(sti);
    const int i = static_cast<int>(tilstand_.Filer().size()) - 1;
    if (ventendeA_ == sti) {
        tilstand_.VelgA(i);
        ventendeA_.clear();
    }
    if (ventendeB_ == sti) {
        tilstand_.VelgB(i);
        ventendeB_.clear();
    }
    vindu_.SettStatustekst(Fyll(Tekst("TOppstart", "«%1» er lest"), {Visningsnavn(sti)}));
    return true;
}

void TOppstart::BrukLagredeValg(TMaalefil& fil, const TLagretFil& lagret)
{
    fil.Valg.Vis = lagret.Vis;
    fil.Valg.Lengde = lagret.Lengde;
    // Calibrated first: the feedline is seen through after it.
    fil.Valg.Raa = lagret.Raa;
    if (lagret.Raa)
        if (const std::string hvorfor = SettKalibreringsvalg(fil, tilstand_.Kalibrering()); !hvorfor.empty())
            MeldOppstart(QCoreApplication::translate("TOppstart", "«%1» er ikke kalibrert: %2")
                             .arg(Q(TerminalTrygg(fil.Visningsnavn())), Q(hvorfor))
                             .toStdString());
    if (!lagret.Kabel.empty())
        BrukLagretKabel(fil, lagret.Kabel);
}

void TOppstart::BrukLagretKabel(TMaalefil& fil, const std::string& lagret)
{
    // The user's choice stays on the file whether or not it can be used now.
    fil.Valg.Kabelvalg = lagret;
    std::string grunn;
    std::shared_ptr<const TMatekabel> kabel;
    if (const auto kjent = lagredeKabler_.find(lagret); underveis_ && kjent != lagredeKabler_.end()) {
        std::tie(kabel, grunn) = kjent->second;
    } else {
        kabel = LagLagretKabel(lagret, grunn, tilstand_.Kabler());
        if (underveis_)
            lagredeKabler_.emplace(lagret, std::pair(kabel, grunn));
    }
    if (const std::string hvorfor = SettKabelvalg(fil, kabel, grunn); !hvorfor.empty())
        MeldOppstart(Fyll(Tekst("TOppstart", "Matekabelen til «%1» er ikke brukt: %2"), {TerminalTrygg(fil.Visningsnavn()), hvorfor}));
}

void TOppstart::VisOppstartsmeldinger(const std::vector<std::string>& meldinger)
{
    std::string linje, alle;
    for (const std::string& m : meldinger) {
        linje += (linje.empty() ? "" : "  ") + m;
        alle += (alle.empty() ? "" : "\n") + m;
    }
    vindu_.VisIStatuslinjen(Q(linje), meldinger.size() > 1 ? Q(alle) : QString());
}

void TOppstart::MeldOppstart(const std::string& tekst)
{
    if (underveis_)
        underveis_->Meldinger.push_back(tekst);
    else
        vindu_.SettStatustekst(tekst);
}
