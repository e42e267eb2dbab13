// SPDX-License-Identifier: GPL-3.0-or-later
// The start: the files of the settings, a folder of them at a time, then what the settings chose
// (A, B, the band, the trim advice's target) and the command line's files; each stored feedline
// made once; and the start's one report of what could not be used. A choice of A or B on a file
// the start could not read waits for that file after the start, until the user chooses anew.
#pragma once

#include "data/lesejobb.h"
#include "tekst/lagredevalg.h"
#include "window/innlesing.h"
#include "window/tilstand.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// What the start needs of the window, besides the document and the load.
class TOppstartsvindu {
public:
    virtual ~TOppstartsvindu() = default;
    virtual void SettStatustekst(const std::string& tekst) = 0;
    // A text in the status line, and what it stands for at length in its tooltip (none: the
    // text is all).
    virtual void VisIStatuslinjen(const QString& tekst, const QString& detaljer) = 0;
    // The band chosen, as the user would choose it.
    virtual void VelgBaand(int indeks) = 0;
};

class TOppstart {
    Q_DECLARE_TR_FUNCTIONS(TOppstart)

public:
    // argumenter: the command line's files, read after those of the settings.
    TOppstart(TTilstand& tilstand, TInnlesing& innlesing, TOppstartsvindu& vindu, std::vector<std::string> argumenter);
    TOppstart(const TOppstart&) = delete;
    TOppstart& operator=(const TOppstart&) = delete;

    // The built-in plans and the user's own from the folder (a path's bytes) into the document;
    // returns what could not be used.
    std::vector<std::string> LesEgnePlaner(const std::string& mappe);
    // The user's table of cables (sti) after the built-in ones, where there is one; what its
    // bad lines say.
    std::vector<std::string> LesEgneKabler(const std::string& sti);
    // What the settings chose: the plan and bands by name (what is gone falls back to the whole
    // plan) at once, the files, A, B and the target kept for Start. meldinger: what of the
    // settings could not be used, said now and again in the start's report.
    void BrukValg(const TLagredeValg& valg, std::vector<std::string> meldinger);
    // The files of the settings and of the command line, then the full refresh; once. They are
    // read as loads that end after this returns.
    void Start();

    // One of the unread files read again: true when it joined the list, with its stored choices,
    // and as A or B where that waited for it.
    bool TaImotUlest(const std::string& sti, TLesing& lest);
    // Where A and B of the settings go when they are saved: a file the load never reached, among
    // the unread; otherwise the choice in force.
    int LagretA() const;
    int LagretB() const;
    // The user's own choice (or a list emptied, or a folder's series) ends a choice of the
    // settings still waiting for its file.
    void GlemVentendeA() { ventendeA_.clear(); }
    void GlemVentendeB() { ventendeB_.clear(); }

private:
    // The start's steps: the settings' files, a folder of them at a time, then what the settings
    // chose and the command line's files.
    void LesLagrede(std::vector<TLagretFil> filer);
    void LesNesteMappe(bool videre);
    void LastArgumentene();
    // A, B and the band the settings chose (A and B by the paths of their files), and the trim
    // advice's target.
    void VelgDetLagrede(const std::string& aSti, const std::string& bSti);
    void LesArgumentene();
    // The plan and bands the settings name; what could not be used joins meldinger.
    void BrukLagretPlan(const TLagredeValg& valg, std::vector<std::string>& meldinger);
    int LagretPlass(const std::string& venter, int valgt) const;
    // What the settings chose for a file they name (its check mark, length and feedline), set on
    // it as it is read. A stored feedline that cannot be used stays chosen, is said, and the file
    // is shown as measured until it can.
    void BrukLagredeValg(TMaalefil& fil, const TLagretFil& lagret);
    void BrukLagretKabel(TMaalefil& fil, const std::string& lagret);
    // What of the settings could not be used: during the start kept for one report at its end,
    // after it said at once.
    void MeldOppstart(const std::string& tekst);
    void VisOppstartsmeldinger(const std::vector<std::string>& meldinger);

    TTilstand& tilstand_;
    TInnlesing& innlesing_;
    TOppstartsvindu& vindu_;
    // The start under way: the settings' A and B by path, the folders among its files, and what
    // of the settings could not be used.
    struct TUnderveis {
        std::string ASti, BSti;
        std::vector<TLagretFil> Mapper;
        std::size_t Neste = 0;
        std::vector<std::string> Meldinger;
    };
    std::optional<TUnderveis> underveis_;
    std::vector<std::string> innstillingsmeldinger_; // from the settings, for the start's report
    // What the settings name to load and choose once their files are there.
    std::vector<TLagretFil> lagredeFiler_;
    int lagretA_ = -1, lagretB_ = -1, lagretBaand_ = HelePlanen;
    std::optional<int> lagretKlippbaand_; // the trim advice's typed target and its band
    std::optional<double> lagretKlippmaal_;
    std::vector<std::string> argumenter_;
    // A and B of the settings, by path, while their files are among the unread.
    std::string ventendeA_, ventendeB_;
    // The cables of the start's files by their stored form, each made once however many files
    // share it, with the reason where it could not be.
    std::unordered_map<std::string, std::pair<std::shared_ptr<const TMatekabel>, std::string>> lagredeKabler_;
};
