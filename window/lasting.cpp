// SPDX-License-Identifier: GPL-3.0-or-later
// Files read off the GUI thread: loads the user waits for (with progress, Escape and closing
// still answered), and the files of the settings the list holds without points.
#include "window/mainform.h"
#include "window/filnavn.h"
#include "window/folger.h"
#include "window/last.h"
#include "window/statuslinje.h"

#include "diagram/qtekst.h"
#include "tekst/filliste.h"
#include "tekst/matekabel.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <QApplication>

#include <atomic>

namespace {

// "Leser filer: 1234 av 100000", with the share of a large file being read (its name made safe
// to show: a line break in it would split the status bar).
std::string Fremdriftstekst(const TTilstand::TFremdrift& f)
{
    std::string t = "Leser filer: " + FormaterTall(static_cast<double>(f.Gjort), "0") + " av " +
                    FormaterTall(static_cast<double>(f.Antall), "0");
    if (!f.Fil.empty() && f.Andel > 0.0 && f.Andel < 1.0)
        t += " (" + TerminalTrygg(Filnavndel(f.Fil)) + ": " + FormaterTall(100.0 * f.Andel, "0") + " %)";
    return t + " … Escape avbryter.";
}

} // namespace

void TMainForm::LesFiler(std::vector<std::string> navn, TLastevalg valg)
{
    if (Tilstand.Laster() || navn.empty() || avsluttEtterLasting_) {
        // Nothing to read, but names that were none: said as a load's report would.
        if (navn.empty() && !valg.Feil.empty() && valg.VisMelding && !avsluttEtterLasting_)
            VisLesefeil(Lesefeiltekst(valg.Feil, valg.Feil.size()), Lesefeildetaljer(valg.Feil));
        if (valg.Ferdig)
            valg.Ferdig(0);
        return;
    }
    // The list's changes are told once the load, and its report, are over.
    Tilstand.SettLaster(true);
    std::vector<std::string> stier;
    std::vector<bool> kjent; // loaded already: not read at all
    for (const std::string& n : navn) {
        stier.push_back(AbsoluttSti(n));
        kjent.push_back(Tilstand.Kjenner(stier.back()));
    }
    last_ = std::make_unique<TLast>();
    TLast& l = *last_;
    l.Navn = std::move(navn);
    l.Valg = std::move(valg);
    l.Feil = std::move(l.Valg.Feil);
    l.Forhaandsfeil = l.Feil.size();
    if (l.Valg.Opptatt)
        l.Opptatt.emplace();
    QObject* vekker = l.Vekker.get();
    const std::size_t antall = stier.size();
    auto gjort = std::make_shared<std::atomic<std::size_t>>(0);
    l.Jobb = std::make_unique<TLesejobb>(std::move(stier), std::move(kjent), Tilstand.Plan(),
                                         [this, vekker, gjort, antall, etter = EtterLestFil] {
        // Once after each file, and once at the end.
        if (const std::size_t n = ++*gjort; etter && n <= antall)
            etter(n);
        QMetaObject::invokeMethod(vekker, [this] { TaImotLest(); }, Qt::QueuedConnection);
    });
    // Progress once the load has taken a second; Escape calls the rest off.
    l.ForStatus = Statustekst();
    l.Klokke.start();
    l.Fremdrift.setInterval(200);
    QObject::connect(&l.Fremdrift, &QTimer::timeout, vekker, [this] {
        if (last_->Klokke.elapsed() < 1000)
            return;
        TTilstand::TFremdrift f;
        f.Gjort = last_->Jobb->Gjort();
        f.Antall = last_->Jobb->Antall();
        f.Andel = last_->Jobb->AndelAvFilen(f.Fil);
        Tilstand.SettFremdrift(std::move(f));
    });
    l.Fremdrift.start();
    l.Escape = std::make_unique<TEscapeAvbryter>([this] {
        last_->Jobb->Avbryt();
        QMetaObject::invokeMethod(last_->Vekker.get(), [this] { AvsluttLasting(); }, Qt::QueuedConnection);
    });
}

void TMainForm::TaImotLest()
{
    // Each wake-up adds what is ready, in order. What fails is told in one report at the end,
    // so nothing stands between the user and Escape or closing meanwhile. A folder gone from
    // under the load ends it: every file after would fail the same way.
    if (!last_ || !last_->Jobb || last_->Behandler)
        return; // over, and its report may be up
    TLast& l = *last_;
    TLesejobb& jobb = *l.Jobb;
    const auto stopp = [&] { return jobb.Avbrutt() || avsluttEtterLasting_; };
    l.Behandler = true;
    for (std::vector<TLesing> klare; !stopp() && !(klare = jobb.Hent()).empty();) {
        for (TLesing& lest : klare) {
            if (stopp())
                break;
            const std::string& sti = jobb.Stier()[lest.Nr];
            if (l.Valg.VisMelding && !lest.Fil && !lest.Hoppet && !ErMappe(Mappedel(sti))) {
                l.BorteMappe = Mappedel(sti);
                jobb.Avbryt();
                break;
            }
            if (lest.Fil && l.Valg.Forbered)
                l.Valg.Forbered(lest.Nr, *lest.Fil);
            if (!LeggTilLest(l.Navn[lest.Nr], lest, l.Valg.VisMelding, l.Feil) && !lest.Fil && !lest.Hoppet &&
                l.Valg.Feilet)
                l.Valg.Feilet(lest.Nr, lest);
            l.Gjort = lest.Nr + 1;
        }
    }
    l.Behandler = false;
    if (jobb.Ferdig() || stopp())
        AvsluttLasting();
}

void TMainForm::AvsluttLasting()
{
    if (!last_ || !last_->Jobb || last_->Behandler)
        return; // ending already, or TaImotLest ends it once it is through
    TLast& l = *last_;
    l.Fremdrift.stop();
    l.Escape.reset();
    l.Jobb->Avbryt(); // whatever was not taken is not wanted
    l.Jobb.reset();
    const std::size_t gjort = l.Gjort;
    const std::size_t antall = l.Navn.size();

    if (!l.Vist.isEmpty() && Statustekst() == l.Vist)
        SettStatustekst(l.ForStatus.toStdString());
    // The report is still part of the load: an ending from outside while it is up closes it and
    // then the window, as during the reading.
    if (!avsluttEtterLasting_) {
        if (!l.BorteMappe.empty()) {
            const std::string t = BorteMappeTekst(l.BorteMappe, gjort, antall);
            SettStatustekst(t);
            if (l.Valg.VisMelding)
                VisLesefeil(t, {});
        } else if (gjort < antall) {
            SettStatustekst("Innlesingen ble avbrutt etter " + FormaterTall(static_cast<double>(gjort), "0") +
                            " av " + FormaterTall(static_cast<double>(antall), "0") + " filer.");
        }
        if (!l.Feil.empty() && l.Valg.VisMelding)
            VisLesefeil(Lesefeiltekst(l.Feil, gjort + l.Forhaandsfeil), Lesefeildetaljer(l.Feil));
    }
    const std::unique_ptr<TLast> over = std::move(last_);
    // The load and what follows it (unread names kept, a folder's order, the start's next step)
    // are told at once: a hundred thousand names kept one by one would each renew the watch.
    const TTilstand::TSamling samlet(Tilstand);
    Tilstand.SettLaster(false);
    if (avsluttEtterLasting_)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    else if (gjort > 0)
        // A file saved anew while the load went on was read as it was before, and nothing
        // watched it yet: every file's stamp is looked at once more.
        folger_->MerkEndring();
    if (over->Valg.Ferdig)
        over->Valg.Ferdig(gjort);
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
    LesFiler(std::move(navn), std::move(valg));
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
    if (avsluttEtterLasting_)
        HuskUleste(argumenter, 0);
    else
        LesMedMapper(argumenter, false, {}, std::move(ikkeFiler));
}

void TMainForm::HuskUleste(const std::vector<std::string>& navn, std::size_t gjort)
{
    if (!avsluttEtterLasting_)
        return;
    for (std::size_t i = gjort; i < navn.size(); ++i)
        Tilstand.LeggTilUlest({{AbsoluttSti(navn[i]), true, std::nullopt}, {}, {}});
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

void TMainForm::VisFremdrift()
{
    // The document says how far the load has come; the status line shows it, and takes back what
    // it showed before once the load is over (unless something else was said meanwhile).
    if (!last_ || !Tilstand.Fremdrift())
        return;
    last_->Vist = Q(Fremdriftstekst(*Tilstand.Fremdrift()));
    SettStatustekst(last_->Vist.toStdString());
}
