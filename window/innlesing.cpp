// SPDX-License-Identifier: GPL-3.0-or-later
// Files read off the GUI thread into the list: loads the user waits for, with progress, Escape
// and closing still answered, and one report at the end.
#include "window/innlesing.h"
#include "data/oversettelse.h"
#include "window/last.h"

#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <optional>

namespace {

// "Leser filer: 1234 av 100000", with the share of a large file being read (its name made safe
// to show: a line break in it would split the status bar).
std::string Fremdriftstekst(const TTilstand::TFremdrift& f)
{
    const std::string gjort = FormaterTall(static_cast<double>(f.Gjort), "0");
    const std::string antall = FormaterTall(static_cast<double>(f.Antall), "0");
    if (!f.Fil.empty() && f.Andel > 0.0 && f.Andel < 1.0)
        return Fyll(Tekst("TInnlesing", "Leser filer: %1 av %2 (%3: %4 %) … Escape avbryter."),
                    {gjort, antall, TerminalTrygg(Filnavndel(f.Fil)), FormaterTall(100.0 * f.Andel, "0")});
    return Fyll(Tekst("TInnlesing", "Leser filer: %1 av %2 … Escape avbryter."), {gjort, antall});
}

// The busy cursor put aside while an error box waits for the user.
class TIkkeOpptatt {
public:
    TIkkeOpptatt() : var_(QApplication::overrideCursor() != nullptr)
    {
        if (var_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~TIkkeOpptatt()
    {
        if (var_)
            QApplication::restoreOverrideCursor();
    }
    TIkkeOpptatt(const TIkkeOpptatt&) = delete;
    TIkkeOpptatt& operator=(const TIkkeOpptatt&) = delete;

private:
    bool var_;
};

} // namespace

// A load under way. The job wakes the window through queued calls on Vekker, which go with it
// if it goes first; the job is stopped and waited for before Vekker goes.
struct TInnlesing::TLast {
    std::vector<std::string> Navn;
    TLastevalg Valg;
    std::unique_ptr<QObject> Vekker = std::make_unique<QObject>();
    std::unique_ptr<TLesejobb> Jobb;
    std::size_t Gjort = 0;
    std::vector<TLesefeil> Feil;
    std::size_t Forhaandsfeil = 0; // the first of Feil, found before the reading
    std::string BorteMappe;
    bool Behandler = false; // TaImotLest is under way
    QString ForStatus;      // the status line before the progress took it
    QString Vist;           // the progress last shown
    QElapsedTimer Klokke;
    QTimer Fremdrift;
    std::unique_ptr<TEscapeAvbryter> Escape;
    std::optional<TOpptatt> Opptatt;
};

TInnlesing::TInnlesing(TTilstand& tilstand, TLastevindu& vindu, const std::function<void(std::size_t)>& etterLestFil,
                       const unsigned& traader)
    : tilstand_(tilstand), vindu_(vindu), etterLestFil_(etterLestFil), traader_(traader)
{
}

TInnlesing::~TInnlesing() = default;

void TInnlesing::LesFiler(std::vector<std::string> navn, TLastevalg valg)
{
    if (tilstand_.Laster() || navn.empty() || lukker_) {
        // Nothing to read, but names that were none: said as a load's report would.
        if (navn.empty() && !valg.Feil.empty() && valg.VisMelding && !lukker_)
            VisLesefeil(Lesefeiltekst(valg.Feil, valg.Feil.size()), Lesefeildetaljer(valg.Feil));
        if (valg.Ferdig)
            valg.Ferdig(0);
        return;
    }
    // The list's changes are told once the load, and its report, are over.
    tilstand_.SettLaster(true);
    last_ = std::make_unique<TLast>();
    TLast& l = *last_;
    l.Navn = std::move(navn);
    l.Valg = std::move(valg);
    l.Feil = std::move(l.Valg.Feil);
    l.Forhaandsfeil = l.Feil.size();
    if (l.Valg.Opptatt)
        l.Opptatt.emplace();
    StartJobben();
    FolgMedFremdriftOgEscape();
}

void TInnlesing::StartJobben()
{
    TLast& l = *last_;
    std::vector<std::string> stier;
    std::vector<bool> kjent; // loaded already: not read at all
    for (const std::string& n : l.Navn) {
        stier.push_back(AbsoluttSti(n));
        kjent.push_back(tilstand_.Kjenner(stier.back()));
    }
    QObject* vekker = l.Vekker.get();
    const std::size_t antall = stier.size();
    auto gjort = std::make_shared<std::atomic<std::size_t>>(0);
    l.Jobb = std::make_unique<TLesejobb>(std::move(stier), std::move(kjent), tilstand_.Plan(),
                                         [this, vekker, gjort, antall, etter = etterLestFil_] {
        // Once after each file, and once at the end.
        if (const std::size_t n = ++*gjort; etter && n <= antall)
            etter(n);
        QMetaObject::invokeMethod(vekker, [this] { TaImotLest(); }, Qt::QueuedConnection);
    }, traader_);
}

void TInnlesing::FolgMedFremdriftOgEscape()
{
    // Progress once the load has taken a second; Escape calls the rest off.
    TLast& l = *last_;
    l.ForStatus = vindu_.Statustekst();
    l.Klokke.start();
    l.Fremdrift.setInterval(200);
    QObject::connect(&l.Fremdrift, &QTimer::timeout, l.Vekker.get(), [this] {
        if (last_->Klokke.elapsed() < 1000)
            return;
        TTilstand::TFremdrift f;
        f.Gjort = last_->Jobb->Gjort();
        f.Antall = last_->Jobb->Antall();
        f.Andel = last_->Jobb->AndelAvFilen(f.Fil);
        tilstand_.SettFremdrift(std::move(f));
    });
    l.Fremdrift.start();
    l.Escape = std::make_unique<TEscapeAvbryter>([this] {
        last_->Jobb->Avbryt();
        QMetaObject::invokeMethod(last_->Vekker.get(), [this] { AvsluttLasting(); }, Qt::QueuedConnection);
    });
}

void TInnlesing::TaImotLest()
{
    // Each wake-up adds what is ready, in order. What fails is told in one report at the end,
    // so nothing stands between the user and Escape or closing meanwhile. A folder gone from
    // under the load ends it: every file after would fail the same way.
    if (!last_ || !last_->Jobb || last_->Behandler)
        return; // over, and its report may be up
    TLast& l = *last_;
    TLesejobb& jobb = *l.Jobb;
    const auto stopp = [&] { return jobb.Avbrutt() || lukker_; };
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

void TInnlesing::AvsluttLasting()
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

    if (!l.Vist.isEmpty() && vindu_.Statustekst() == l.Vist)
        vindu_.SettStatustekst(l.ForStatus.toStdString());
    // The report is still part of the load: an ending from outside while it is up closes it and
    // then the window, as during the reading.
    if (!lukker_) {
        if (!l.BorteMappe.empty()) {
            const std::string t = BorteMappeTekst(l.BorteMappe, gjort, antall);
            vindu_.SettStatustekst(t);
            if (l.Valg.VisMelding)
                VisLesefeil(t, {});
        } else if (gjort < antall) {
            vindu_.SettStatustekst(Fyll(Tekst("TInnlesing", "Innlesingen ble avbrutt etter %1 av %2 filer."),
                                        {FormaterTall(static_cast<double>(gjort), "0"),
                                         FormaterTall(static_cast<double>(antall), "0")}));
        }
        if (!l.Feil.empty() && l.Valg.VisMelding)
            VisLesefeil(Lesefeiltekst(l.Feil, gjort + l.Forhaandsfeil), Lesefeildetaljer(l.Feil));
    }
    const std::unique_ptr<TLast> over = std::move(last_);
    // The load and what follows it (unread names kept, a folder's order, the start's next step)
    // are told at once: a hundred thousand names kept one by one would each renew the watch.
    const TTilstand::TSamling samlet(tilstand_);
    tilstand_.SettLaster(false);
    if (lukker_)
        vindu_.LukkEtterLasting();
    else if (gjort > 0)
        vindu_.FilerLest();
    if (over->Valg.Ferdig)
        over->Valg.Ferdig(gjort);
}

void TInnlesing::LesMedMapper(const std::vector<std::string>& navn, bool opptatt, std::function<void()> etter,
                              std::vector<TLesefeil> feil)
{
    bool mapper = false;
    std::vector<std::string> filer = MedMappenesFiler(navn, mapper);
    const int fra = static_cast<int>(tilstand_.Filer().size());
    TLastevalg last;
    last.Opptatt = opptatt;
    last.Feil = std::move(feil);
    last.Ferdig = [this, filer, mapper, fra, etter = std::move(etter)](std::size_t gjort) {
        HuskUleste(filer, gjort);
        if (mapper) {
            const TTilstand::TSamling samlet(tilstand_);
            tilstand_.OrdneEtterTid(fra);
            // A folder is a series: A its first measurement, B its last, whatever was chosen before.
            const int til = static_cast<int>(tilstand_.Filer().size()) - 1;
            if (til > fra) {
                tilstand_.VelgA(fra);
                tilstand_.VelgB(til);
                vindu_.SerieValgt();
            }
        }
        if (etter)
            etter();
    };
    LesFiler(std::move(filer), std::move(last));
}

void TInnlesing::HuskUleste(const std::vector<std::string>& navn, std::size_t gjort)
{
    if (!lukker_)
        return;
    for (std::size_t i = gjort; i < navn.size(); ++i)
        tilstand_.LeggTilUlest({{AbsoluttSti(navn[i]), true, std::nullopt}, {}, {}});
}

// One file of a load, read: added, or refused as a duplicate or for its reason (kept in feil
// for the load's report when the user is to hear of it).
bool TInnlesing::LeggTilLest(const std::string& navn, TLesing& lest, bool visMelding, std::vector<TLesefeil>& feil)
{
    if (lest.Hoppet || (lest.Fil && tilstand_.Kjenner(lest.Fil->Filnavn))) {
        if (visMelding)
            vindu_.SettStatustekst(Fyll(Tekst("TInnlesing", "%1 er allerede åpnet."), {Filnavndel(navn)}));
        return false;
    }
    if (!lest.Fil) {
        if (visMelding)
            feil.push_back({Filnavndel(navn), lest.Grunn});
        return false;
    }
    const std::string sti = lest.Fil->Filnavn;
    if (!tilstand_.LeggTil(std::move(lest.Fil)))
        return false;
    tilstand_.GlemUlest(sti);
    return true;
}

void TInnlesing::VisLesefeil(const std::string& tekst, const std::string& detaljer)
{
    TIkkeOpptatt pause;
    vindu_.VisFeil(Q(tekst), Q(detaljer));
}

void TInnlesing::Lukk()
{
    lukker_ = true;
    if (last_ && last_->Jobb) {
        last_->Jobb->Avbryt();
        QMetaObject::invokeMethod(last_->Vekker.get(), [this] { TaImotLest(); }, Qt::QueuedConnection);
    }
}

void TInnlesing::VisFremdrift()
{
    // The status line takes back what it showed before once the load is over (unless something
    // else was said meanwhile).
    if (!last_ || !tilstand_.Fremdrift())
        return;
    last_->Vist = Q(Fremdriftstekst(*tilstand_.Fremdrift()));
    vindu_.SettStatustekst(last_->Vist.toStdString());
}

void TInnlesing::Stopp() { last_.reset(); }
