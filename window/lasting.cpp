// SPDX-License-Identifier: GPL-3.0-or-later
// The start's files: those of the settings, a folder of them at a time, then what the settings
// chose and the command line's; and the files of the settings the list holds without points.
#include "window/mainform.h"
#include "window/filnavn.h"
#include "window/folger.h"
#include "window/statuslinje.h"

#include "diagram/qtekst.h"
#include "tekst/filliste.h"
#include "tekst/matekabel.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <QApplication>

void TMainForm::LesFiler(std::vector<std::string> navn, TLastevalg valg)
{
    innlesing_->LesFiler(std::move(navn), std::move(valg));
}

void TMainForm::LastFilene()
{
    // The settings' files first, each with its check mark; then A, B and the band they chose.
    // A folder among them (stored when a load of it was stopped) gives its S1P files again. A
    // file that cannot be read stays in the list with its reason, and one the load never
    // reaches stays unread; both stay in the settings, and so does A or B on either of them.
    const auto lagretSti = [&](int i) {
        return i >= 0 && i < static_cast<int>(lagredeFiler_.size()) ? lagredeFiler_[static_cast<std::size_t>(i)].Sti
                                                                     : std::string();
    };
    oppstart_.emplace();
    oppstart_->Meldinger = std::move(innstillingsmeldinger_);
    innstillingsmeldinger_.clear();
    oppstart_->ASti = lagretSti(lagretA_);
    oppstart_->BSti = lagretSti(lagretB_);
    // Each is looked at by the reading thread, not here: a hundred thousand of them would hold
    // the window up. A file that is gone is dropped, as it always was; a folder gives its S1P
    // files after the rest.
    std::vector<TLagretFil> lagret = std::move(lagredeFiler_);
    lagredeFiler_.clear();
    LesLagrede(std::move(lagret));
}

void TMainForm::LesLagrede(std::vector<TLagretFil> filer)
{
    auto liste = std::make_shared<const std::vector<TLagretFil>>(std::move(filer));
    std::vector<std::string> navn;
    navn.reserve(liste->size());
    for (const TLagretFil& f : *liste)
        navn.push_back(f.Sti);
    TLastevalg valg;
    valg.VisMelding = false;
    valg.Forbered = [this, liste](std::size_t i, TS1P& fil) { BrukLagredeValg(fil, (*liste)[i]); };
    valg.Feilet = [this, liste](std::size_t i, const TLesing& lest) {
        if (lest.Mappe)
            oppstart_->Mapper.push_back((*liste)[i]);
        else if (lest.Stempel.Finnes)
            Tilstand.LeggTilUlest({(*liste)[i], lest.Grunn, lest.Stempel});
    };
    valg.Ferdig = [this, liste](std::size_t gjort) {
        for (std::size_t i = gjort; i < liste->size(); ++i)
            Tilstand.LeggTilUlest({(*liste)[i], {}, {}});
        LesNesteMappe(gjort == liste->size());
    };
    innlesing_->LesFiler(std::move(navn), std::move(valg));
}

void TMainForm::LesNesteMappe(bool videre)
{
    TOppstart& o = *oppstart_;
    while (o.Neste < o.Mapper.size()) {
        const TLagretFil mappe = o.Mapper[o.Neste++];
        if (!videre) {
            Tilstand.LeggTilUlest({mappe, {}, {}}); // read again next time, as a folder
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

void TMainForm::LastArgumentene()
{
    const TOppstart o = std::move(*oppstart_);
    oppstart_.reset();
    lagredeKabler_.clear();
    // What of the settings could not be used, said together: every reason in the status line's
    // tooltip, one a line, and as many as fit in the line itself.
    if (!o.Meldinger.empty())
        VisOppstartsmeldinger(o.Meldinger);
    // The file chosen, where it is now; a choice of a file that is gone is taken as the place
    // in the list, as it always was.
    const auto velg = [&](const std::string& sti, int lagret, std::string& venter, auto velgFil) {
        for (std::size_t i = 0; i < Tilstand.Filer().size() && !sti.empty(); ++i)
            if (Tilstand.Filer()[i]->Filnavn == sti) {
                (Tilstand.*velgFil)(static_cast<int>(i));
                return;
            }
        for (const TUlestFil& u : Tilstand.Uleste())
            if (!sti.empty() && u.Fil.Sti == sti) {
                venter = sti;
                return;
            }
        if (Tilstand.ErFil(lagret))
            (Tilstand.*velgFil)(lagret);
    };
    velg(o.ASti, lagretA_, ventendeA_, &TTilstand::VelgA);
    velg(o.BSti, lagretB_, ventendeB_, &TTilstand::VelgB);
    if (lagretBaand_ >= HelePlanen && lagretBaand_ < Tilstand.Plan()->Antall())
        VelgBaand(lagretBaand_);
    // The target typed last time, for the band it was typed for.
    if (lagretKlippbaand_ && Tilstand.Plan()->Har(*lagretKlippbaand_) && lagretKlippmaal_)
        Tilstand.SettKlippbaandOgMaal(*lagretKlippbaand_, lagretKlippmaal_);
    lagretKlippbaand_.reset();
    lagretKlippmaal_.reset();

    // Then the command line's (a folder's S1P files in time order), unless the window is closing.
    // A name that is no file or folder (a typo, a device) is not read, but said in the load's
    // report with what failed to read.
    std::vector<std::string> argumenter;
    std::vector<TLesefeil> ikkeFiler;
    for (const std::string& arg : argumenter_) {
        if (ErVanligFil(arg) || ErMappe(arg))
            argumenter.push_back(arg);
        else
            ikkeFiler.push_back({Filnavndel(arg), "«" + AbsoluttSti(arg) + (StiFinnes(arg) ? "» er ingen vanlig fil eller mappe"
                                                                                       : "» finnes ikke")});
    }
    argumenter_.clear();
    if (innlesing_->Lukker())
        innlesing_->HuskUleste(argumenter, 0);
    else
        innlesing_->LesMedMapper(argumenter, false, {}, std::move(ikkeFiler));
}

int TMainForm::LagretPlass(const std::string& venter, int valgt) const
{
    if (!venter.empty())
        for (std::size_t i = 0; i < Tilstand.Uleste().size(); ++i)
            if (Tilstand.Uleste()[i].Fil.Sti == venter)
                return static_cast<int>(Tilstand.Filer().size() + i);
    return valgt;
}

void TMainForm::Avslutt()
{
    // A box waiting for OK (an error from the start, say) would hold the ending up until a
    // person answered it.
    while (QWidget* boks = QApplication::activeModalWidget())
        if (!boks->close())
            break;
    close();
}

bool TMainForm::TaImotUlest(const std::string& sti, TLesing& lest)
{
    // It may have been removed from the list meanwhile.
    const auto u = std::find_if(Tilstand.Uleste().begin(), Tilstand.Uleste().end(),
                                [&](const TUlestFil& f) { return f.Fil.Sti == sti; });
    if (u == Tilstand.Uleste().end() || u->Grunn.empty())
        return false;
    if (!lest.Fil) {
        Tilstand.SettUlestGrunn(sti, lest.Grunn, lest.Stempel);
        SettStatustekst("Kunne ikke lese «" + Visningsnavn(sti) + "»: " + lest.Grunn);
        return false;
    }
    BrukLagredeValg(*lest.Fil, u->Fil);
    if (!Tilstand.LeggTil(std::move(lest.Fil)))
        return false; // the user added it meanwhile
    Tilstand.GlemUlest(sti);
    const int i = static_cast<int>(Tilstand.Filer().size()) - 1;
    if (ventendeA_ == sti) {
        Tilstand.VelgA(i);
        ventendeA_.clear();
    }
    if (ventendeB_ == sti) {
        Tilstand.VelgB(i);
        ventendeB_.clear();
    }
    SettStatustekst("«" + Visningsnavn(sti) + "» er lest");
    return true;
}

void TMainForm::BrukLagredeValg(TS1P& fil, const TLagretFil& lagret)
{
    fil.Valg.Vis = lagret.Vis;
    fil.Valg.Lengde = lagret.Lengde;
    if (!lagret.Kabel.empty())
        BrukLagretKabel(fil, lagret.Kabel);
}

void TMainForm::BrukLagretKabel(TS1P& fil, const std::string& lagret)
{
    // The user's choice stays on the file whether or not it can be used now.
    fil.Valg.Kabelvalg = lagret;
    std::string grunn;
    std::shared_ptr<const TMatekabel> kabel;
    if (const auto kjent = lagredeKabler_.find(lagret); oppstart_ && kjent != lagredeKabler_.end()) {
        std::tie(kabel, grunn) = kjent->second;
    } else {
        kabel = LagLagretKabel(lagret, grunn);
        if (oppstart_)
            lagredeKabler_.emplace(lagret, std::pair(kabel, grunn));
    }
    if (const std::string hvorfor = SettKabelvalg(fil, kabel, grunn); !hvorfor.empty())
        MeldOppstart("Matekabelen til «" + TerminalTrygg(fil.Visningsnavn()) + "» er ikke brukt: " + hvorfor);
}

void TMainForm::VisOppstartsmeldinger(const std::vector<std::string>& meldinger)
{
    std::string linje, alle;
    for (const std::string& m : meldinger) {
        linje += (linje.empty() ? "" : "  ") + m;
        alle += (alle.empty() ? "" : "\n") + m;
    }
    status_->Sett(Q(linje), meldinger.size() > 1 ? Q(alle) : QString());
}

void TMainForm::MeldOppstart(const std::string& tekst)
{
    if (oppstart_)
        oppstart_->Meldinger.push_back(tekst);
    else
        SettStatustekst(tekst);
}
