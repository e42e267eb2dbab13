// SPDX-License-Identifier: GPL-3.0-or-later
// Files read off the GUI thread: loads the user waits for (with progress, Escape and closing
// still answered), and the files of the settings the list holds without points.
#include "window/mainform.h"
#include "window/filnavn.h"
#include "window/folger.h"

#include "diagram/qtekst.h"
#include "tekst/filliste.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"
#include "window/diagramflate.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>


namespace {

// Escape anywhere in the window calls a load off, unless a box has the keyboard.
class TEscapeAvbryter : public QObject {
public:
    explicit TEscapeAvbryter(std::function<void()> avbryt) : avbryt_(std::move(avbryt))
    {
        qApp->installEventFilter(this);
    }
    ~TEscapeAvbryter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
            !QApplication::activeModalWidget()) {
            avbryt_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> avbryt_;
};

// "Leser filer: 1234 av 100000", with the share of a large file being read (its name made safe
// to show: a line break in it would split the status bar).
std::string Fremdrift(TLesejobb& jobb)
{
    std::string sti;
    const double andel = jobb.AndelAvFilen(sti);
    std::string t = "Leser filer: " + FormaterTall(static_cast<double>(jobb.Gjort()), "0") + " av " +
                    FormaterTall(static_cast<double>(jobb.Antall()), "0");
    if (!sti.empty() && andel > 0.0 && andel < 1.0)
        t += " (" + TerminalTrygg(Filnavndel(sti)) + ": " + FormaterTall(100.0 * andel, "0") + " %)";
    return t + " … Escape avbryter.";
}

} // namespace

std::size_t TMainForm::LesFiler(const std::vector<std::string>& navn, bool visMelding,
                                const std::function<void(std::size_t, TS1P&)>& forbered,
                                const std::function<void(std::size_t, const TLesing&)>& feilet)
{
    if (Tilstand.Laster() || navn.empty())
        return 0;
    // The list's changes are told once the load, and its report, are over.
    struct TLaster {
        TTilstand& T;
        explicit TLaster(TTilstand& t) : T(t) { T.SettLaster(true); }
        ~TLaster() { T.SettLaster(false); }
    } laster(Tilstand);
    std::vector<std::string> stier;
    std::vector<bool> kjent; // loaded already: not read at all
    for (const std::string& n : navn) {
        stier.push_back(AbsoluttSti(n));
        kjent.push_back(Tilstand.Kjenner(stier.back()));
    }

    // The job wakes the loop through queued calls on vekker, which go with it if it goes first.
    QEventLoop loop;
    std::function<void()> vekk;
    QObject vekker;
    TLesejobb jobb(std::move(stier), std::move(kjent), [&vekker, &vekk] {
        QMetaObject::invokeMethod(&vekker, [&vekk] { vekk(); }, Qt::QueuedConnection);
    });
    const QScopedValueRollback lastejobb(lastejobb_, &jobb);

    // Each wake-up adds what is ready, in order. What fails is told in one report at the end,
    // so nothing stands between the user and Escape or closing meanwhile. A folder gone from
    // under the load ends it: every file after would fail the same way.
    std::size_t gjort = 0;
    std::vector<TLesefeil> feil;
    std::string borteMappe;
    bool behandler = false;
    const auto stopp = [&] { return jobb.Avbrutt() || avsluttEtterLasting_; };
    vekk = [&] {
        if (behandler)
            return;
        const QScopedValueRollback vakt(behandler, true);
        for (std::vector<TLesing> klare; !stopp() && !(klare = jobb.Hent()).empty();) {
            for (TLesing& lest : klare) {
                if (stopp())
                    break;
                const std::string& sti = jobb.Stier()[lest.Nr];
                if (visMelding && !lest.Fil && !lest.Hoppet && !ErMappe(Mappedel(sti))) {
                    borteMappe = Mappedel(sti);
                    jobb.Avbryt();
                    break;
                }
                if (lest.Fil && forbered)
                    forbered(lest.Nr, *lest.Fil);
                if (!LeggTilLest(navn[lest.Nr], lest, visMelding, feil) && !lest.Fil && !lest.Hoppet && feilet)
                    feilet(lest.Nr, lest);
                gjort = lest.Nr + 1;
            }
        }
        if (jobb.Ferdig() || stopp())
            loop.quit();
    };

    // Progress once the load has taken a second; Escape calls the rest off.
    const QString forStatus = Statustekst();
    QString vist;
    QElapsedTimer klokke;
    klokke.start();
    QTimer fremdrift;
    fremdrift.setInterval(200);
    QObject::connect(&fremdrift, &QTimer::timeout, &loop, [&] {
        if (klokke.elapsed() < 1000)
            return;
        vist = Q(Fremdrift(jobb));
        SettStatustekst(vist.toStdString());
    });
    fremdrift.start();
    const TEscapeAvbryter escape([&] {
        jobb.Avbryt();
        loop.quit();
    });

    loop.exec();
    fremdrift.stop();
    jobb.Avbryt(); // whatever was not taken is not wanted

    if (!vist.isEmpty() && Statustekst() == vist)
        SettStatustekst(forStatus.toStdString());
    // The report is still part of the load: an ending from outside while it is up closes it and
    // then the window, as during the reading.
    if (!avsluttEtterLasting_) {
        if (!borteMappe.empty()) {
            const std::string t = BorteMappeTekst(borteMappe, gjort, navn.size());
            SettStatustekst(t);
            if (visMelding)
                VisLesefeil(t, {});
        } else if (gjort < navn.size()) {
            SettStatustekst("Innlesingen ble avbrutt etter " + FormaterTall(static_cast<double>(gjort), "0") +
                            " av " + FormaterTall(static_cast<double>(navn.size()), "0") + " filer.");
        }
        if (!feil.empty())
            VisLesefeil(Lesefeiltekst(feil, gjort), Lesefeildetaljer(feil));
    }
    if (avsluttEtterLasting_) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return gjort;
    }
    // A file saved anew while the load went on was read as it was before, and nothing watched
    // it yet: every file's stamp is looked at once more.
    if (gjort > 0)
        folger_->MerkEndring();
    return gjort;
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
    const std::string aSti = lagretSti(lagretA_);
    const std::string bSti = lagretSti(lagretB_);
    // Each is looked at by the reading thread, not here: a hundred thousand of them would hold
    // the window up. A file that is gone is dropped, as it always was; a folder gives its S1P
    // files after the rest.
    std::vector<TLagretFil> lagret = std::move(lagredeFiler_);
    lagredeFiler_.clear();
    std::vector<TLagretFil> mapper;
    const auto les = [&](const std::vector<TLagretFil>& filer) {
        std::vector<std::string> navn;
        navn.reserve(filer.size());
        for (const TLagretFil& f : filer)
            navn.push_back(f.Sti);
        const std::size_t gjort = LesFiler(
            navn, false,
            [&](std::size_t i, TS1P& fil) {
                fil.Valg.Vis = filer[i].Vis;
                fil.Valg.Lengde = filer[i].Lengde;
            },
            [&](std::size_t i, const TLesing& lest) {
                if (lest.Mappe)
                    mapper.push_back(filer[i]);
                else if (lest.Stempel.Finnes)
                    Tilstand.LeggTilUlest({filer[i], lest.Grunn, lest.Stempel});
            });
        for (std::size_t i = gjort; i < filer.size(); ++i)
            Tilstand.LeggTilUlest({filer[i], {}, {}});
        return gjort == filer.size();
    };
    bool videre = les(lagret);
    for (const TLagretFil& mappe : mapper) {
        if (!videre) {
            Tilstand.LeggTilUlest({mappe, {}, {}}); // read again next time, as a folder
            continue;
        }
        std::vector<TLagretFil> filer;
        for (std::string& sti : S1PFilerIMappe(mappe.Sti))
            filer.push_back({std::move(sti), mappe.Vis, std::nullopt});
        videre = les(filer);
    }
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
    velg(aSti, lagretA_, ventendeA_, &TTilstand::VelgA);
    velg(bSti, lagretB_, ventendeB_, &TTilstand::VelgB);
    if (lagretBaand_ >= HeleHF && lagretBaand_ < AntallBaand)
        VelgBaand(lagretBaand_);
    // The target typed last time, for the band it was typed for.
    if (lagretKlippbaand_ && *lagretKlippbaand_ >= 0 && *lagretKlippbaand_ < AntallBaand && lagretKlippmaal_) {
        Tilstand.SettKlippbaandOgMaal(*lagretKlippbaand_, lagretKlippmaal_);
    }
    lagretKlippbaand_.reset();
    lagretKlippmaal_.reset();

    // Then the command line's (a folder's S1P files in time order), unless the window is closing.
    std::vector<std::string> argumenter;
    for (const std::string& arg : argumenter_)
        if (ErVanligFil(arg) || ErMappe(arg))
            argumenter.push_back(arg);
    argumenter_.clear();
    if (avsluttEtterLasting_)
        HuskUleste(argumenter, 0);
    else
        LesMedMapper(argumenter);
    Oppfrisk();
}

void TMainForm::HuskUleste(const std::vector<std::string>& navn, std::size_t gjort)
{
    if (!avsluttEtterLasting_)
        return;
    for (std::size_t i = gjort; i < navn.size(); ++i)
        Tilstand.LeggTilUlest({{AbsoluttSti(navn[i]), true, std::nullopt}, {}, {}});
}

void TMainForm::GlemUlest(std::string sti)
{
    Tilstand.GlemUlest(sti);
    folger_->GlemUlest(sti);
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
    const TLagretFil lagret = u->Fil;
    lest.Fil->Valg.Vis = lagret.Vis;
    lest.Fil->Valg.Lengde = lagret.Lengde;
    if (!Tilstand.LeggTil(std::move(lest.Fil)))
        return false; // the user added it meanwhile
    GlemUlest(sti);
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

