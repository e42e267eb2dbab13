// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows, apart from the widgets that show it: the loaded files, the view, A and
// B, the switches and the last folder, with the operations the user's actions become. The
// controls are drawn from it; it can be built and tested without any of them.
#pragma once

#include "diagram/rapport.h"
#include "diagram/tegning.h"
#include "diagram/visning.h"
#include "tekst/klipprad.h"
#include "tekst/lagredevalg.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

// A file of the settings the list holds without points: a load never reached it (no reason),
// or it could not be read (the reason, and the file as the failed read found it, so that a change
// to it is read again).
struct TUlestFil {
    TLagretFil Fil;
    std::string Grunn; // empty: not reached
    TFilstempel Stempel;
};

class TTilstand {
public:
    TFilListe Filer;
    // Files of the settings the list holds without points, below the loaded ones.
    std::vector<TUlestFil> Uleste;
    TVisning Visning;
    bool VisDipper = true;
    bool VisBaandbredde = false; // with a band selected: each file's width at SWR 2
    std::string SisteMappe;      // the folder of the last file added, as its bytes
    std::string Lagringsmappe;   // the folder saved to last, as its bytes; empty: none yet
    int Lagringstype = 0;        // the type chosen when saving last (see Lagringsfiltre)

    // --- the files ---
    bool ErFil(int i) const { return i >= 0 && i < static_cast<int>(Filer.size()); }
    // The path (as AbsoluttSti gives it) is one of the loaded files.
    bool Kjenner(const std::string& sti) const;
    // Appended with the first free colour, unless a file of that path is loaded already.
    bool LeggTil(std::unique_ptr<TS1P> fil);
    void Fjern(int i);
    void FjernAlle();
    // File fra moves to place til; A and B stay with their files.
    void Flytt(int fra, int til);
    // Files fra … the end in the order of their measurements' times, equal times as they were;
    // A and B stay with their files.
    void OrdneEtterTid(int fra);
    // The file's place in the list, or −1 once it has left it.
    int Plass(const TS1P* fil) const;

    // --- A and B ---
    // Indexes into Filer, or −1. After a change of the list, Filene endret chooses again by the
    // rules of VelgAB: a chosen file is followed by its name, else its place is kept.
    int A() const { return a_.Indeks; }
    int B() const { return b_.Indeks; }
    TS1P* FilA() const { return ErFil(a_.Indeks) ? Filer[a_.Indeks].get() : nullptr; }
    TS1P* FilB() const { return ErFil(b_.Indeks) ? Filer[b_.Indeks].get() : nullptr; }
    void VelgA(int i) { a_ = Valg(i); }
    void VelgB(int i) { b_ = Valg(i); }
    void FileneEndret();

    // --- the view ---
    // The scale by its place among Skalatopper; a place outside them is ignored.
    void VelgSkala(int indeks);
    int Skala() const;

    // --- trim advice ---
    // For the band chosen last (a zoom inside it keeps it); HeleHF with none.
    bool VisKlipprad = false;
    int KlippBaand = HeleHF;
    std::optional<double> KlippMaal; // MHz, as the user set it; the band's centre otherwise
    // A band chosen: a new band's target is its centre again.
    void VelgKlippbaand(int baand);
    // The target in force; nothing without a band.
    std::optional<double> Klippmaal() const;
    // The advice's files: every shown one, by its name and length, with A and B among them.
    TKlippgrunnlag Klippgrunnlag() const;

    // What the diagram and the report are made from.
    TDiagramData Diagramdata(const TPeker& peker) const
    {
        return {Filer, FilA(), FilB(), VisDipper, peker, VisBaandbredde,
                VisKlipprad ? Klippmaal() : std::nullopt};
    }
    TRapport Rapport() const { return {Filer, FilA(), FilB(), Visning, VisDipper, VisBaandbredde}; }

private:
    struct TValgt {
        int Indeks = -1;
        std::string Navn; // the file's name when chosen, case folded
    };
    TValgt Valg(int i) const;
    std::string FoldetNavn(int i) const;

    TValgt a_, b_;
    std::unordered_set<std::string> stier_; // StinokkelFor of every loaded file
};
