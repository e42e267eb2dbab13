// SPDX-License-Identifier: GPL-3.0-or-later
// A load of files into the window's list: read on a thread of their own, one load at a time,
// its progress in the status line, Escape to call it off, one report of what failed at its end,
// and what follows it.
#pragma once

#include "data/lesejobb.h"
#include "tekst/filliste.h"
#include "window/tilstand.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// How one load goes: whether what fails is told in a box, whether the cursor is busy meanwhile,
// and who hears of its files and its end.
struct TLastevalg {
    bool VisMelding = true;
    bool Opptatt = false;
    // May set the choices of name i's file before it joins the list.
    std::function<void(std::size_t, TMaalefil&)> Forbered;
    // Hears of each name i that could not be read.
    std::function<void(std::size_t, const TLesing&)> Feilet;
    // The load is over, and its report: how many of the names were dealt with (all of them,
    // unless it was called off).
    std::function<void(std::size_t)> Ferdig;
    // Names found to be no file before the load (the command line's): they join its one report.
    std::vector<TLesefeil> Feil;
};

// What a load needs of the window it fills, besides the document.
class TLastevindu {
public:
    virtual ~TLastevindu() = default;
    virtual QString Statustekst() const = 0;
    virtual void SettStatustekst(const std::string& tekst) = 0;
    // A box of what could not be read, through the window's dialogs.
    virtual void VisFeil(const QString& tekst, const QString& detaljer) = 0;
    // A load that read files is over. A file saved anew while it went on was read as it was
    // before, and nothing watched it yet: every file's stamp is to be looked at once more.
    virtual void FilerLest() = 0;
    // A folder's files chose A and B, as a series.
    virtual void SerieValgt() = 0;
    // The load stopped because the window is closing: it closes now, once this call is over.
    virtual void LukkEtterLasting() = 0;
};

class TInnlesing {
    Q_DECLARE_TR_FUNCTIONS(TInnlesing)

public:
    // etterLestFil: called on the reading thread after each file a load has read, with how many
    // it has read (a seam for tests that change the disk between two files); it is taken as each
    // load begins.
    TInnlesing(TTilstand& tilstand, TLastevindu& vindu, const std::function<void(std::size_t)>& etterLestFil,
               const unsigned& traader);
    ~TInnlesing();
    TInnlesing(const TInnlesing&) = delete;
    TInnlesing& operator=(const TInnlesing&) = delete;

    // Adds the files in order, reading them on a thread of their own; returns at once, and the
    // window goes on as usual meanwhile (progress in the status bar after a second; Escape or
    // closing the window calls the rest off; what fails is told in one box at the end). One load
    // at a time: while one runs, or once the window is closing, nothing is read, and valg.Ferdig
    // hears that none of the names were dealt with.
    void LesFiler(std::vector<std::string> navn, TLastevalg valg);
    // Reads the names, each folder among them as its S1P files; a folder's files come in the
    // order of their measurements' times, A the first and B the last. etter: once it is over.
    void LesMedMapper(const std::vector<std::string>& navn, bool opptatt, std::function<void()> etter = {},
                      std::vector<TLesefeil> feil = {});
    // Names a load never reached because the window is closing: kept for the save.
    void HuskUleste(const std::vector<std::string>& navn, std::size_t gjort);

    // The window is closing: a load under way stops (within a block of its file), and the window
    // closes once it has, with the files it has, so nothing half-applied is saved. No load
    // begins after.
    void Lukk();
    bool Lukker() const { return lukker_; }
    // The document says how far the load has come: the status line shows it.
    void VisFremdrift();
    // A load still under way is stopped and waited for, and nothing more of it is told.
    void Stopp();

private:
    struct TLast;
    // The reading thread, for the load's names; each file it reads wakes the window.
    void StartJobben();
    void FolgMedFremdriftOgEscape();
    void TaImotLest();
    void AvsluttLasting();
    bool LeggTilLest(const std::string& navn, TLesing& lest, bool visMelding, std::vector<TLesefeil>& feil);
    void VisLesefeil(const std::string& tekst, const std::string& detaljer);

    TTilstand& tilstand_;
    TLastevindu& vindu_;
    const std::function<void(std::size_t)>& etterLestFil_;
    const unsigned& traader_;
    std::unique_ptr<TLast> last_; // the load under way
    bool lukker_ = false;         // the window closes once the load has stopped
};
