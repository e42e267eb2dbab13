// SPDX-License-Identifier: GPL-3.0-or-later
// Following the loaded files on disk: what changed is read again once it has been quiet a while,
// off the GUI thread, and handed to the document.
#include "window/folger.h"
#include "data/oversettelse.h"
#include "window/filnavn.h"

#include "data/sti.h"
#include "tekst/matekabel.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <unordered_set>

TFolger::TFolger(TTilstand& tilstand, std::function<bool()> opptatt,
                 std::function<bool(const std::string&, TLesing&)> taImotUlest, QObject* forelder)
    : QObject(forelder), tilstand_(tilstand), opptatt_(std::move(opptatt)),
      taImotUlest_(std::move(taImotUlest))
{
    // A file the analyser software saves anew is read again once it has been quiet a moment.
    vakt_ = new QFileSystemWatcher(this);
    stille_ = new QTimer(this);
    stille_->setSingleShot(true);
    SettStilletid(300);
    connect(vakt_, &QFileSystemWatcher::fileChanged, this, &TFolger::MerkFilEndring);
    connect(vakt_, &QFileSystemWatcher::directoryChanged, this, &TFolger::MerkEndring);
    connect(stille_, &QTimer::timeout, this, &TFolger::LesEndredeFiler);
    klokke_.start();
    // Files the watcher cannot watch are looked at every second instead.
    tilsyn_ = new QTimer(this);
    tilsyn_->setInterval(1000);
    connect(tilsyn_, &QTimer::timeout, this, &TFolger::SjekkUvaktede);
    // It watches what the list holds: after every change of it, and of a file's measurement (a
    // file gone is watched through its folder).
    connect(&tilstand_, &TTilstand::Endret, this, [this](TEndring hva) {
        if (Har(hva, TEndring::Filer))
            GlemBorte();
        if (Har(hva, TEndring::Filer) || Har(hva, TEndring::Maalinger))
            Folg();
    });
}

TFolger::~TFolger() = default;

void TFolger::Stopp() { gjenlesing_.reset(); }

void TFolger::Folg()
{
    // The files, and their folders: a file replaced by a rename, or deleted and made anew, is
    // seen there. A folder that is gone is watched through the nearest one that exists, so its
    // return is seen. What is not watched is looked at every second instead: a name that is not
    // UTF-8 (it cannot go through Qt's text paths), a file that is gone, and every file beyond the
    // first thousand (Qt's watcher takes time that grows with the square of its paths, and the
    // system allows only so many).
    constexpr qsizetype MestVaktet = 1000;
    QSet<QString> filer, mapper;
    QHash<QString, const TMaalefil*> hvilken; // of each file to watch
    std::vector<const TMaalefil*> uvaktede;
    std::unordered_set<std::string> sett; // folders already taken, as their bytes
    std::string_view forrigeMappe;        // the last folder seen to be taken
    utenMappe_ = false;
    for (const auto& f : tilstand_.Filer()) {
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
        if (const TMaalefil* f = hvilken.value(ikke))
            uvaktede.push_back(f); // refused by the system, at its limit of watches
    uvaktede_ = std::move(uvaktede);
    nesteUvaktede_ = 0;
    // The files that could not be read are looked at every second too, and the cable files of
    // feedlines waiting to be used.
    const bool feilede = std::any_of(tilstand_.Uleste().begin(), tilstand_.Uleste().end(),
                                     [](const TUlestFil& u) { return !u.Grunn.empty(); });
    FinnVentendeKabler();
    if (uvaktede_.empty() && !feilede && kabelfiler_.empty())
        tilsyn_->stop();
    else if (!tilsyn_->isActive())
        tilsyn_->start();
}

void TFolger::FinnVentendeKabler()
{
    // A file keeps the stamp its cable file had at the last try; a file newly waiting starts
    // without one, so it is tried once at the next tick.
    std::unordered_map<const TMaalefil*, const TVentendeKabel*> forrige;
    for (const TVentendeKabel& k : kabelfiler_)
        forrige.emplace(k.Fil, &k);
    std::vector<TVentendeKabel> ventende;
    for (const auto& f : tilstand_.Filer()) {
        if (f->Valg.Kabelgrunn.empty())
            continue;
        TVentendeKabel k{f.get(), LagretKabelfil(f->Valg.Kabelvalg), {}};
        if (k.Sti.empty())
            continue;
        k.Stempel.Inode = ~std::uint64_t{0}; // no file has it: seen as changed
        if (const auto v = forrige.find(f.get()); v != forrige.end() && v->second->Sti == k.Sti)
            k.Stempel = v->second->Stempel;
        ventende.push_back(std::move(k));
    }
    kabelfiler_ = std::move(ventende);
}

void TFolger::SjekkUvaktede()
{
    // A share each second, so thousands of them never stall the window. During a load the list
    // is about to change; it is looked at again after it.
    constexpr std::size_t Andel = 1000;
    if (opptatt_() || gjenlesing_)
        return;
    for (std::size_t n = 0; n < std::min(Andel, uvaktede_.size()); ++n) {
        const TMaalefil* fil = uvaktede_[nesteUvaktede_++ % uvaktede_.size()];
        if (Filstempel(fil->Filnavn) != fil->Stempel) {
            MerkEndring();
            return;
        }
    }
    for (std::size_t n = 0; n < std::min(Andel, tilstand_.Uleste().size()); ++n) {
        const TUlestFil& u = tilstand_.Uleste()[nesteUleste_++ % tilstand_.Uleste().size()];
        if (!u.Grunn.empty() && Filstempel(u.Fil.Sti) != u.Stempel) {
            MerkEndring();
            return;
        }
    }
    SjekkKabelfiler();
}

void TFolger::SjekkKabelfiler()
{
    // A feedline whose cable file was gone, or did not fit, is tried again when that file is
    // there and has changed since the last try; one a tick, as a success makes the list anew.
    for (TVentendeKabel& k : kabelfiler_) {
        const TFilstempel naa = Filstempel(k.Sti);
        if (naa == k.Stempel)
            continue;
        k.Stempel = naa;
        if (!naa.Finnes)
            continue;
        const int i = tilstand_.Plass(k.Fil);
        const std::string navn = k.Fil->Visningsnavn();
        if (i >= 0 && tilstand_.ProvKabelIgjen(i) == TTilstand::TKabelstatus::Igjen)
            emit Melding(Fyll(Tekst("TFolger", "Matekabelen til «%1» er brukt igjen"), {navn}));
        return;
    }
}

void TFolger::SettStilletid(int ms)
{
    // A few ticks per quiet time: a file is read at most a quarter of it late.
    stilletid_ = std::max(1, ms);
    stille_->setInterval(std::max(10, stilletid_ / 4));
}

void TFolger::MerkEndring()
{
    // A look already under way goes on: each file is looked at as it stands when its turn comes.
    skann_ = true;
    if (!stille_->isActive())
        stille_->start(); // not restarted: a file that keeps changing holds no other one back
}

void TFolger::MerkFilEndring(const QString& sti)
{
    // A file rewritten in place says which it is; a whole look is for what only its folder tells.
    const std::string bytes = Filbytes(sti);
    {
        const TTilstand::TSamling samlet(tilstand_);
        for (const auto& f : tilstand_.Filer())
            if (f->Filnavn == bytes)
                SeEtter(*f, klokke_.elapsed());
    }
    if (!stille_->isActive() && !ventende_.empty())
        stille_->start();
}

void TFolger::SeEtter(TMaalefil& fil, qint64 naa)
{
    const TFilstempel stempel = Filstempel(fil.Filnavn);
    if (stempel == fil.Stempel)
        return;
    if (!stempel.Finnes) {
        // Gone: the last points stay, and the row says so.
        tilstand_.MerkForeldet(fil, stempel);
        ventende_.erase(&fil);
        emit Melding(Fyll(Tekst("TFolger", "«%1» finnes ikke lenger"), {fil.Visningsnavn()}));
        return;
    }
    const auto [v, ny] = ventende_.try_emplace(&fil, TVenter{stempel, naa, naa});
    if (!ny && v->second.Stempel != stempel) {
        v->second.Stempel = stempel;
        v->second.Sist = naa;
    }
}

bool TFolger::FinnEndringer(qint64 naa)
{
    // A share of the files each tick: a look at a hundred thousand stamps would hold the window
    // up for a good part of a second.
    constexpr std::size_t PerTikk = 5000;
    const std::size_t til = std::min(tilstand_.Filer().size(), skannFra_ + PerTikk);
    {
        const TTilstand::TSamling samlet(tilstand_);
        for (std::size_t i = skannFra_; i < til; ++i)
            SeEtter(*tilstand_.Filer()[i], naa);
    }
    skannFra_ = til;
    if (skannFra_ < tilstand_.Filer().size())
        return false;
    skannFra_ = 0;
    // A file that could not be read is read again once it has changed and is there.
    for (const TUlestFil& u : tilstand_.Uleste()) {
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
    // A folder made anew under the parent that stood in for it: watch what can be watched now.
    // (A file gone is told by the document, which has the watch renewed.)
    if (utenMappe_ && ventende_.empty())
        Folg();
    return true;
}

void TFolger::GlemBorte()
{
    std::unordered_set<const TMaalefil*> finnes;
    for (const auto& f : tilstand_.Filer())
        finnes.insert(f.get());
    std::erase_if(ventende_, [&](const auto& v) { return !finnes.count(v.first); });
    std::unordered_set<std::string> uleste;
    for (const TUlestFil& u : tilstand_.Uleste())
        uleste.insert(u.Fil.Sti);
    std::erase_if(ventendeUleste_, [&](const auto& v) { return !uleste.count(v.first); });
}

void TFolger::LesEndredeFiler()
{
    if (opptatt_() || gjenlesing_) {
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
    const auto klar = [&](const std::string& sti, TVenter& venter, TMaalefil* fil) {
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
    gjenlesing_ = std::make_unique<TLesejobb>(std::move(stier), std::vector<bool>{}, tilstand_.Plan(), [this] {
        QMetaObject::invokeMethod(this, &TFolger::TaImotGjenlesing, Qt::QueuedConnection);
    });
}

void TFolger::TaImotGjenlesing()
{
    if (!gjenlesing_)
        return;
    // The file may have been removed meanwhile; its place may even hold another file now.
    const auto plass = [&](const TGjenlesing& g, std::size_t nr) {
        const int i = tilstand_.Plass(g.Fil);
        return i >= 0 && g.Fil->Filnavn == gjenlesing_->Stier()[nr] ? i : -1;
    };
    // What one wake-up brings is told to the document's listeners once.
    std::vector<TLesing> klare = gjenlesing_->Hent();
    auto samlet = std::make_unique<TTilstand::TSamling>(tilstand_);
    for (TLesing& l : klare) {
        TGjenlesing& g = gjenleses_[l.Nr];
        if (!g.Fil) {
            g.Lest = taImotUlest_(gjenlesing_->Stier()[l.Nr], l);
            continue;
        }
        if (plass(g, l.Nr) < 0)
            continue;
        TMaalefil* fil = g.Fil;
        const std::string navn = fil->Visningsnavn();
        if (!l.Fil) {
            // No box: the user is at the antenna. The last good points stay, the row says they
            // are old, and the next change of the file tries again.
            tilstand_.MerkForeldet(*fil, g.Stempel);
            emit Melding(Fyll(Tekst("TFolger", "Kunne ikke lese «%1» på nytt: %2"), {navn, l.Grunn}));
            continue;
        }
        // New points, no longer old.
        switch (tilstand_.TaMaaling(*fil, std::move(*l.Fil))) {
        case TTilstand::TKabelstatus::Uendret:
            emit Melding(Fyll(Tekst("TFolger", "«%1» er lest på nytt"), {navn}));
            break;
        case TTilstand::TKabelstatus::Igjen:
            emit Melding(Fyll(Tekst("TFolger", "«%1» er lest på nytt, og matekabelen er brukt igjen"), {navn}));
            break;
        case TTilstand::TKabelstatus::IkkeBrukt:
            emit Melding(Fyll(Tekst("TFolger", "«%1» er lest på nytt; matekabelen er ikke brukt: %2"),
                              {navn, fil->Valg.Kabelgrunn}));
            break;
        }
        g.Lest = true;
    }
    if (!gjenlesing_->Ferdig())
        return;
    samlet.reset();
    std::vector<int> lest;
    for (std::size_t nr = 0; nr < gjenleses_.size(); ++nr)
        if (const TGjenlesing& g = gjenleses_[nr]; g.Fil && g.Lest)
            if (const int i = plass(g, nr); i >= 0)
                lest.push_back(i);
    gjenlesing_.reset();
    gjenleses_.clear();
    emit Runde(lest);
}