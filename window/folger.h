// SPDX-License-Identifier: GPL-3.0-or-later
// Following the loaded files on disk: a watcher on the files and their folders, a look every
// second at what it cannot watch, a quiet time for each changed file, and the read again on a
// thread of its own. The new measurements go into the document, which tells its listeners.
#pragma once

#include "data/lesejobb.h"
#include "window/tilstand.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QFileSystemWatcher;
class QTimer;

class TFolger : public QObject {
    Q_OBJECT
public:
    // opptatt: a load is under way, so the list is about to change; taImotUlest: one of the
    // document's unread files was read again, true when it joined the list.
    TFolger(TTilstand& tilstand, std::function<bool()> opptatt,
            std::function<bool(const std::string&, TLesing&)> taImotUlest, QObject* forelder);
    ~TFolger() override;

    // Watches exactly the loaded files and their folders; the document's changes of the list have
    // it done.
    void Folg();
    // Something on the disk may have changed: the files are looked at on the next tick.
    void MerkEndring();
    // Reads again, on a thread of its own, every loaded file whose file is no longer the one last
    // read, each once it has been quiet a while, or has waited ten times that while it keeps
    // changing; the old points stay until the new ones are there.
    void LesEndredeFiler();
    bool LeserPaaNytt() const { return gjenlesing_ != nullptr; }
    // How long a changed file must be quiet before it is read (300 ms unless set).
    void SettStilletid(int ms);
    // A read under way stops and is waited for.
    void Stopp();

signals:
    void Melding(const std::string& tekst); // for the status line
    // A round of reads is over, and the document has told of it: the files of the list at these
    // places have new measurements.
    void Runde(const std::vector<int>& lest);

private:
    void SjekkUvaktede();
    // The feedlines not in force whose cable is a file: made anew from the list.
    void FinnVentendeKabler();
    void SjekkKabelfiler();
    // Files that left the list, and unread files it no longer holds, are no longer waited for.
    void GlemBorte();
    // One watched file changed: only it is looked at.
    void MerkFilEndring(const QString& sti);
    void SeEtter(TMaalefil& fil, qint64 naa);
    // A share of the files on each call: true once every file has been looked at.
    bool FinnEndringer(qint64 naa);
    void TaImotGjenlesing();

    TTilstand& tilstand_;
    std::function<bool()> opptatt_;
    std::function<bool(const std::string&, TLesing&)> taImotUlest_;
    // Files read again off the GUI thread: the job, and per path the file it belongs to and its
    // stamp when the read began.
    std::unique_ptr<TLesejobb> gjenlesing_;
    struct TGjenlesing {
        TMaalefil* Fil; // null for one of the unread files, known by its path
        TFilstempel Stempel;
        bool Lest = false; // got its new points
    };
    std::vector<TGjenlesing> gjenleses_;
    // Loaded files the watcher cannot watch (a name that is not UTF-8, a folder that is gone);
    // their stamps are looked at every second instead, a share of them each time.
    std::vector<const TMaalefil*> uvaktede_; // rebuilt by Folg after every change of the list
    std::size_t nesteUvaktede_ = 0;
    std::size_t nesteUleste_ = 0;
    QTimer* tilsyn_ = nullptr;
    QFileSystemWatcher* vakt_ = nullptr;
    QTimer* stille_ = nullptr; // ticks while files wait to be quiet
    int stilletid_ = 300;      // ms a changed file must be quiet before it is read
    bool skann_ = false;       // look at every file's stamp, a share on each tick
    std::size_t skannFra_ = 0; // where the look goes on
    bool utenMappe_ = false;   // a file is not watched because its folder is gone
    QElapsedTimer klokke_;
    // Changed files not yet read: the stamp last seen, when it was seen to change, and when the
    // file first changed since it was last read.
    struct TVenter {
        TFilstempel Stempel;
        qint64 Sist = 0;
        qint64 Forste = 0;
    };
    std::unordered_map<TMaalefil*, TVenter> ventende_;
    std::unordered_map<std::string, TVenter> ventendeUleste_; // unread files that changed, by path
    // Files whose feedline waits for its cable file: the file, that path, and the cable file's
    // stamp at the last try.
    struct TVentendeKabel {
        const TMaalefil* Fil;
        std::string Sti;
        TFilstempel Stempel;
    };
    std::vector<TVentendeKabel> kabelfiler_;
};
