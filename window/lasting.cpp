// SPDX-License-Identifier: GPL-3.0-or-later
// Files read off the GUI thread: loads the user waits for (with progress, Escape and closing
// still answered), and files read again when the analyser software saves them anew.
#include "window/mainform.h"
#include "window/filnavn.h"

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
#include <QFileSystemWatcher>
#include <QHash>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>

#include <unordered_set>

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
                                const std::function<void(std::size_t)>& lagtTil,
                                const std::function<void(std::size_t, const TLesing&)>& feilet)
{
    if (laster_ || navn.empty())
        return 0;
    const QScopedValueRollback laster(laster_, true);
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
                if (LeggTilLest(navn[lest.Nr], lest, visMelding, feil)) {
                    if (lagtTil)
                        lagtTil(lest.Nr);
                } else if (!lest.Fil && !lest.Hoppet && feilet) {
                    feilet(lest.Nr, lest);
                }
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
        MerkEndring();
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
            [&](std::size_t i) {
                Tilstand.Filer.back()->Valg.Vis = filer[i].Vis;
                Tilstand.Filer.back()->Valg.Lengde = filer[i].Lengde;
            },
            [&](std::size_t i, const TLesing& lest) {
                if (lest.Mappe)
                    mapper.push_back(filer[i]);
                else if (lest.Stempel.Finnes)
                    ulesteFiler_.push_back({filer[i], lest.Grunn, lest.Stempel});
            });
        for (std::size_t i = gjort; i < filer.size(); ++i)
            ulesteFiler_.push_back({filer[i], {}, {}});
        return gjort == filer.size();
    };
    bool videre = les(lagret);
    for (const TLagretFil& mappe : mapper) {
        if (!videre) {
            ulesteFiler_.push_back({mappe, {}, {}}); // read again next time, as a folder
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
        for (std::size_t i = 0; i < Tilstand.Filer.size() && !sti.empty(); ++i)
            if (Tilstand.Filer[i]->Filnavn == sti) {
                (Tilstand.*velgFil)(static_cast<int>(i));
                return;
            }
        for (const TUlestFil& u : ulesteFiler_)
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
        Tilstand.KlippBaand = *lagretKlippbaand_;
        Tilstand.KlippMaal = lagretKlippmaal_;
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
        ulesteFiler_.push_back({{AbsoluttSti(navn[i]), true, std::nullopt}, {}, {}});
}

void TMainForm::GlemUlest(const std::string& sti)
{
    const std::string nokkel = StinokkelFor(sti);
    std::erase_if(ulesteFiler_, [&](const TUlestFil& u) { return StinokkelFor(u.Fil.Sti) == nokkel; });
    ventendeUleste_.erase(sti);
}

int TMainForm::LagretPlass(const std::string& venter, int valgt) const
{
    if (!venter.empty())
        for (std::size_t i = 0; i < ulesteFiler_.size(); ++i)
            if (ulesteFiler_[i].Fil.Sti == venter)
                return static_cast<int>(Tilstand.Filer.size() + i);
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

void TMainForm::FolgFilene()
{
    // The files, and their folders: a file replaced by a rename, or deleted and made anew, is
    // seen there. A folder that is gone is watched through the nearest one that exists, so its
    // return is seen. What is not watched is looked at every second instead: a name that is not
    // UTF-8 (it cannot go through Qt's text paths), a file that is gone, and every file beyond the
    // first thousand (Qt's watcher takes time that grows with the square of its paths, and the
    // system allows only so many).
    constexpr qsizetype MestVaktet = 1000;
    QSet<QString> filer, mapper;
    QHash<QString, const TS1P*> hvilken; // of each file to watch
    std::vector<const TS1P*> uvaktede;
    std::unordered_set<std::string> sett; // folders already taken, as their bytes
    std::string_view forrigeMappe;        // the last folder seen to be taken
    utenMappe_ = false;
    for (const auto& f : Tilstand.Filer) {
        // Beyond the watcher's share a file is only looked at by its stamp; of its folder only
        // whether it is a new one matters. A hundred thousand files pass here in no time.
        const bool filPlass = filer.size() < MestVaktet;
        const bool mappePlass = mapper.size() < MestVaktet;
        // Files of one folder mostly follow each other: the last folder is known without a copy.
        const std::string_view navn = f->Filnavn;
        const std::string_view mappedel = navn.substr(0, navn.find_last_of('/') + 1);
        const bool somForrige = mappedel == forrigeMappe;
        std::string mappebytes = mappePlass && !somForrige ? std::string(mappedel) : std::string();
        const bool nyMappe = mappePlass && !somForrige && !sett.count(mappebytes);
        if (mappePlass && !somForrige && !nyMappe)
            forrigeMappe = mappedel; // taken already
        if (!filPlass && !nyMappe) {
            uvaktede.push_back(f.get());
            continue;
        }
        const QString sti = Filtekst(f->Filnavn);
        const bool tekst = Filbytes(sti) == f->Filnavn;
        if (tekst && filPlass && QFileInfo::exists(sti)) {
            filer.insert(sti);
            hvilken.insert(sti, f.get());
        } else
            uvaktede.push_back(f.get());
        if (!tekst || !nyMappe)
            continue;
        sett.insert(mappebytes);
        forrigeMappe = mappedel;
        QFileInfo mappe(Filtekst(mappebytes));
        while (!mappe.exists() && !mappe.isRoot() && mappe.absoluteFilePath() != mappe.absolutePath()) {
            mappe.setFile(mappe.absolutePath());
            utenMappe_ = true;
        }
        mapper.insert(mappe.absoluteFilePath());
    }
    const auto folg = [&](const QStringList& naa, QSet<QString>& onsket) {
        QStringList vekk;
        for (const QString& sti : naa)
            if (!onsket.remove(sti))
                vekk << sti;
        if (!vekk.isEmpty())
            vakt_->removePaths(vekk);
        return onsket.isEmpty() ? QStringList() : vakt_->addPaths(onsket.values());
    };
    folg(vakt_->directories(), mapper);
    for (const QString& ikke : folg(vakt_->files(), filer))
        if (const TS1P* f = hvilken.value(ikke))
            uvaktede.push_back(f); // refused by the system, at its limit of watches
    uvaktede_ = std::move(uvaktede);
    nesteUvaktede_ = 0;
    // The files that could not be read are looked at every second too.
    const bool feilede = std::any_of(ulesteFiler_.begin(), ulesteFiler_.end(),
                                     [](const TUlestFil& u) { return !u.Grunn.empty(); });
    if (uvaktede_.empty() && !feilede)
        tilsyn_->stop();
    else if (!tilsyn_->isActive())
        tilsyn_->start();
}

void TMainForm::SjekkUvaktede()
{
    // A share each second, so thousands of them never stall the window. During a load the list
    // is about to change; it is looked at again after it.
    constexpr std::size_t Andel = 1000;
    if (laster_ || gjenlesing_)
        return;
    for (std::size_t n = 0; n < std::min(Andel, uvaktede_.size()); ++n) {
        const TS1P* fil = uvaktede_[nesteUvaktede_++ % uvaktede_.size()];
        if (Filstempel(fil->Filnavn) != fil->Stempel) {
            MerkEndring();
            return;
        }
    }
    for (std::size_t n = 0; n < std::min(Andel, ulesteFiler_.size()); ++n) {
        const TUlestFil& u = ulesteFiler_[nesteUleste_++ % ulesteFiler_.size()];
        if (!u.Grunn.empty() && Filstempel(u.Fil.Sti) != u.Stempel) {
            MerkEndring();
            return;
        }
    }
}

void TMainForm::SettStilletid(int ms)
{
    // A few ticks per quiet time: a file is read at most a quarter of it late.
    stilletid_ = std::max(1, ms);
    stille_->setInterval(std::max(10, stilletid_ / 4));
}

void TMainForm::MerkEndring()
{
    // A look already under way goes on: each file is looked at as it stands when its turn comes.
    skann_ = true;
    if (!stille_->isActive())
        stille_->start(); // not restarted: a file that keeps changing holds no other one back
}

void TMainForm::MerkFilEndring(const QString& sti)
{
    // A file rewritten in place says which it is; a whole look is for what only its folder tells.
    const std::string bytes = Filbytes(sti);
    bool borte = false;
    for (const auto& f : Tilstand.Filer)
        if (f->Filnavn == bytes)
            SeEtter(*f, klokke_.elapsed(), borte);
    if (borte)
        FyllFilListe();
    if (!stille_->isActive() && !ventende_.empty())
        stille_->start();
}

void TMainForm::SeEtter(TS1P& fil, qint64 naa, bool& borte)
{
    const TFilstempel stempel = Filstempel(fil.Filnavn);
    if (stempel == fil.Stempel)
        return;
    if (!stempel.Finnes) {
        // Gone: the last points stay, and the row says so.
        fil.Stempel = stempel;
        fil.Foreldet = true;
        ventende_.erase(&fil);
        borte = true;
        SettStatustekst("«" + fil.Visningsnavn() + "» finnes ikke lenger");
        return;
    }
    const auto [v, ny] = ventende_.try_emplace(&fil, TVenter{stempel, naa, naa});
    if (!ny && v->second.Stempel != stempel) {
        v->second.Stempel = stempel;
        v->second.Sist = naa;
    }
}

bool TMainForm::FinnEndringer(qint64 naa)
{
    // A share of the files each tick: a look at a hundred thousand stamps would hold the window
    // up for a good part of a second.
    constexpr std::size_t PerTikk = 5000;
    const std::size_t til = std::min(Tilstand.Filer.size(), skannFra_ + PerTikk);
    for (std::size_t i = skannFra_; i < til; ++i)
        SeEtter(*Tilstand.Filer[i], naa, skannBorte_);
    skannFra_ = til;
    if (skannFra_ < Tilstand.Filer.size())
        return false;
    skannFra_ = 0;
    const bool borte = std::exchange(skannBorte_, false);
    // A file that could not be read is read again once it has changed and is there.
    for (const TUlestFil& u : ulesteFiler_) {
        if (u.Grunn.empty())
            continue;
        const TFilstempel stempel = Filstempel(u.Fil.Sti);
        if (stempel == u.Stempel || !stempel.Finnes)
            continue;
        const auto [v, ny] = ventendeUleste_.try_emplace(u.Fil.Sti, TVenter{stempel, naa, naa});
        if (!ny && v->second.Stempel != stempel) {
            v->second.Stempel = stempel;
            v->second.Sist = naa;
        }
    }
    if (borte)
        FyllFilListe();
    // A file gone, or a folder made anew under the parent that stood in for it: watch what can
    // be watched now.
    if (borte || (utenMappe_ && ventende_.empty()))
        FolgFilene();
    return true;
}

void TMainForm::GlemBorte()
{
    std::unordered_set<const TS1P*> finnes;
    for (const auto& f : Tilstand.Filer)
        finnes.insert(f.get());
    std::erase_if(ventende_, [&](const auto& v) { return !finnes.count(v.first); });
}

void TMainForm::LesEndredeFiler()
{
    if (laster_ || gjenlesing_) {
        stille_->start(); // once the read under way is done
        return;
    }
    const qint64 naa = klokke_.elapsed();
    if (skann_)
        skann_ = !FinnEndringer(naa);
    // Each file once it has been quiet, or once it has waited long enough while it keeps
    // changing; a last look at its stamp first, so a file still being written waits on.
    std::vector<std::string> stier;
    gjenleses_.clear();
    const auto klar = [&](const std::string& sti, TVenter& venter, TS1P* fil) {
        const bool lengeNok = naa - venter.Forste >= 10 * static_cast<qint64>(stilletid_);
        if (naa - venter.Sist < stilletid_ && !lengeNok)
            return false;
        const TFilstempel stempel = Filstempel(sti);
        if (stempel == venter.Stempel || lengeNok) {
            stier.push_back(sti);
            gjenleses_.push_back({fil, stempel});
            return true;
        }
        venter.Stempel = stempel;
        venter.Sist = naa;
        return false;
    };
    for (auto v = ventende_.begin(); v != ventende_.end();)
        v = klar(v->first->Filnavn, v->second, v->first) ? ventende_.erase(v) : std::next(v);
    for (auto v = ventendeUleste_.begin(); v != ventendeUleste_.end();)
        v = klar(v->first, v->second, nullptr) ? ventendeUleste_.erase(v) : std::next(v);
    if (!ventende_.empty() || !ventendeUleste_.empty() || skann_)
        stille_->start();
    if (stier.empty())
        return;
    gjenlesing_ = std::make_unique<TLesejobb>(std::move(stier), std::vector<bool>{}, [this] {
        QMetaObject::invokeMethod(this, &TMainForm::TaImotGjenlesing, Qt::QueuedConnection);
    });
}

bool TMainForm::TaImotUlest(const std::string& sti, TLesing& lest)
{
    // It may have been removed from the list meanwhile.
    const auto u = std::find_if(ulesteFiler_.begin(), ulesteFiler_.end(),
                                [&](const TUlestFil& f) { return f.Fil.Sti == sti; });
    if (u == ulesteFiler_.end() || u->Grunn.empty())
        return false;
    if (!lest.Fil) {
        u->Grunn = lest.Grunn;
        u->Stempel = lest.Stempel;
        SettStatustekst("Kunne ikke lese «" + Visningsnavn(sti) + "»: " + lest.Grunn);
        return false;
    }
    const TLagretFil lagret = u->Fil;
    lest.Fil->Valg.Vis = lagret.Vis;
    lest.Fil->Valg.Lengde = lagret.Lengde;
    if (!Tilstand.LeggTil(std::move(lest.Fil)))
        return false; // the user added it meanwhile
    GlemUlest(sti);
    const int i = static_cast<int>(Tilstand.Filer.size()) - 1;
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

void TMainForm::TaImotGjenlesing()
{
    if (!gjenlesing_)
        return;
    // The file may have been removed meanwhile; its place may even hold another file now.
    const auto plass = [&](const TGjenlesing& g, std::size_t nr) {
        const int i = Tilstand.Plass(g.Fil);
        return i >= 0 && g.Fil->Filnavn == gjenlesing_->Stier()[nr] ? i : -1;
    };
    for (TLesing& l : gjenlesing_->Hent()) {
        TGjenlesing& g = gjenleses_[l.Nr];
        if (!g.Fil) {
            g.Lest = TaImotUlest(gjenlesing_->Stier()[l.Nr], l);
            continue;
        }
        if (plass(g, l.Nr) < 0)
            continue;
        TS1P* fil = g.Fil;
        const std::string navn = fil->Visningsnavn();
        if (!l.Fil) {
            // No box: the user is at the antenna. The last good points stay, the row says they
            // are old, and the next change of the file tries again.
            fil->Stempel = g.Stempel;
            fil->Foreldet = true;
            SettStatustekst("Kunne ikke lese «" + navn + "» på nytt: " + l.Grunn);
            continue;
        }
        fil->TaMaalingFra(std::move(*l.Fil)); // new points, no longer old
        SettStatustekst("«" + navn + "» er lest på nytt");
        g.Lest = true;
    }
    if (!gjenlesing_->Ferdig())
        return;
    std::vector<int> lest;
    bool nyeFiler = false;
    for (std::size_t nr = 0; nr < gjenleses_.size(); ++nr) {
        if (!gjenleses_[nr].Fil)
            nyeFiler = nyeFiler || gjenleses_[nr].Lest;
        else if (const int i = plass(gjenleses_[nr], nr); i >= 0 && gjenleses_[nr].Lest)
            lest.push_back(i);
    }
    gjenlesing_.reset();
    gjenleses_.clear();
    if (nyeFiler) {
        Oppfrisk();
    } else {
        FyllFilListe();
        FyllTabell();
        Diagram->update();
        FolgFilene();
    }
    for (const int i : lest)
        emit LestPaaNytt(i);
}
