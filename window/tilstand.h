// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows, apart from the widgets that show it: the loaded files and the user's
// choices for them, the view, A and B, the switches, the trim advice and whether a load runs,
// with the operations the user's actions become. It says what each operation changed; the panels
// listen and redraw. It can be built and tested without any widget.
#pragma once

#include "data/kalibrering.h"
#include "data/matekabel.h"
#include "diagram/nettverkslag.h"
#include "diagram/rapport.h"
#include "diagram/tegning.h"
#include "diagram/visning.h"
#include "tekst/kabeltabell.h"
#include "tekst/klipprad.h"
#include "tekst/lagredevalg.h"

#include <QObject>

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// A file of the settings the list holds without points: a load never reached it (no reason),
// or it could not be read (the reason, and the file as the failed read found it, so that a change
// to it is read again).
struct TUlestFil {
    TLagretFil Fil;
    std::string Grunn; // empty: not reached
    TFilstempel Stempel;
};

// What changed, as the document announces it: a panel redraws what its kinds touch.
enum class TEndring : unsigned {
    Filer = 1u << 0,     // the list: files added, removed, moved; the unread files
    Maalinger = 1u << 1, // files of the list read anew, gone or stale: the same files, new points
    Filvalg = 1u << 2,   // a file's check mark or length
    AB = 1u << 3,
    Baand = 1u << 4,     // the band chosen, or none (a free range)
    Omraade = 1u << 5,   // the frequency window, the SWR scale, the ohm axis, the view along the cable's options
    Type = 1u << 6,      // the view: SWR, impedance, Smith, history
    Brytere = 1u << 7,   // dips, bandwidth
    Klipp = 1u << 8,     // the trim advice: shown, its band or target
    Lasting = 1u << 9,   // a load began, went on (Fremdrift) or ended
    Utvalg = 1u << 10,   // the row selected in the file list
    Plan = 1u << 11,     // the band plan: other bands, other band columns
    Tilpasning = 1u << 12, // the L-networks: shown, their frequency, target or chosen solution
    Markorer = 1u << 13,   // the markers, or the two their delta is between
};
constexpr TEndring operator|(TEndring a, TEndring b)
{
    return static_cast<TEndring>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Har(TEndring alle, TEndring en)
{
    return (static_cast<unsigned>(alle) & static_cast<unsigned>(en)) != 0;
}

// The document the window shows. Every change goes through its operations, and each announces
// what it changed through Endret. Changes made inside a TSamling are announced together when the
// outermost one ends, each kind once; a load holds the list's changes back until it is over.
class TTilstand : public QObject {
    Q_OBJECT
public:
    TTilstand() = default;

    // --- what it holds ---
    const TFilListe& Filer() const { return filer_; }
    // Files of the settings the list holds without points, below the loaded ones.
    const std::vector<TUlestFil>& Uleste() const { return uleste_; }
    const TVisning& Visning() const { return visning_; }
    bool VisDipper() const { return visDipper_; }
    // With a band selected: each file's width at SWR 2.
    bool VisBaandbredde() const { return visBaandbredde_; }
    bool Laster() const { return laster_; }

    // Remembered for the dialogs; nothing shows them.
    std::string SisteMappe;    // the folder of the last file added, as its bytes
    std::string Lagringsmappe; // the folder saved to last, as its bytes; empty: none yet
    int Lagringstype = 0;      // the type chosen when saving last (see Lagringsfiltre)
    // The language chosen in the window for the starts to come ("nb" or "en"); none: the system's.
    std::optional<std::string> Sprakvalg;
    // A plan the settings chose that is not there (its file gone, or faulty), with the bands the
    // settings chose in it: kept for them until the user chooses a plan, so it is used again once
    // it is there.
    struct TSavnetPlan {
        std::string Navn;
        std::optional<std::string> Baandnavn, Klippbaandnavn;
        std::optional<double> Klippmaal;
    };
    std::optional<TSavnetPlan> SavnetPlan;

    // --- announcing ---
    class TSamling {
    public:
        explicit TSamling(TTilstand& t) : t_(t) { ++t_.samlinger_; }
        ~TSamling() { t_.Avslutt(); }
        TSamling(const TSamling&) = delete;
        TSamling& operator=(const TSamling&) = delete;

    private:
        TTilstand& t_;
    };
    // While a load runs, the list's changes wait for its end (see SettLaster).

    // --- the files ---
    bool ErFil(int i) const { return i >= 0 && i < static_cast<int>(filer_.size()); }
    // The path (as AbsoluttSti gives it) is one of the loaded files.
    bool Kjenner(const std::string& sti) const;
    // Appended with the first free colour, unless a file of that path is loaded already.
    bool LeggTil(std::unique_ptr<TMaalefil> fil);
    void Fjern(int i);
    // Every file, and the unread ones.
    void FjernAlle();
    // File fra moves to place til; A and B stay with their files.
    void Flytt(int fra, int til);
    // Files fra … the end in the order of their measurements' times, equal times as they were;
    // A and B stay with their files.
    void OrdneEtterTid(int fra);
    // The file's place in the list, or −1 once it has left it.
    int Plass(const TMaalefil* fil) const;
    // What became of a file's feedline: in force (or none chosen) as before, in force again after
    // it could not be used, or not in force (Valg.Kabelgrunn says why; the choice is kept).
    enum class TKabelstatus { Uendret, Igjen, IkkeBrukt };
    // A new read of a file of the list: its measurement and analysis, its choices kept. Its
    // feedline is made anew for the new points, and one that could not be used is tried again.
    TKabelstatus TaMaaling(TMaalefil& fil, TMaalefil&& ny);
    // The user's feedline of file i that is not in force, tried again (its file may be back).
    TKabelstatus ProvKabelIgjen(int i);
    // The file changed or went and could not be read (again): its points stay, marked as old,
    // and the stamp is the one the failed look found.
    void MerkForeldet(TMaalefil& fil, const TFilstempel& stempel);
    void SettVis(int i, bool vis);
    // File i seen through a feedline (none: as measured), the user's choice; refused, with nothing
    // changed, where the correction does not fit it.
    TKorrigert SettMatekabel(int i, std::shared_ptr<const TMatekabel> kabel);
    // The antenna length of a file, or none (the one in its name then counts).
    void SettLengde(const TMaalefil* fil, std::optional<double> meter);

    // --- the calibration ---
    // The user's calibration by its file (empty: none), and the calibration itself while it could
    // be read; every file marked raw is corrected by it before any other step.
    const std::string& Kalibreringsfil() const { return kalibreringsfil_; }
    const std::shared_ptr<const TKalibrering>& Kalibrering() const { return kalibrering_; }
    // The calibration chosen: read already (kal), or not readable now (null, the file kept for
    // when it is); set on every file marked raw, where it fits.
    void SettKalibrering(std::shared_ptr<const TKalibrering> kal, std::string fil);
    // File i marked raw or not; a raw file is calibrated where the calibration fits it. Gives why
    // it is not calibrated (Valg.Kalibreringsgrunn), empty when it is or is not raw.
    std::string SettRaa(int i, bool raa);

    // The row selected in the file list (the loaded files, then the unread ones), or −1. After a
    // change of the list the same row stays selected while there is one.
    int ValgtRad() const { return valgtRad_; }
    void VelgRad(int rad);

    // --- the unread files ---
    void LeggTilUlest(TUlestFil ulest);
    // It left the list, or was read; true when there was one of that path.
    bool GlemUlest(const std::string& sti);
    // A new try to read it failed too.
    void SettUlestGrunn(const std::string& sti, const std::string& grunn, const TFilstempel& stempel);

    // --- A and B ---
    // Indexes into Filer, or −1. After a change of the list they are chosen again by the rules
    // of VelgAB: a chosen file is followed by its name, else its place is kept.
    int A() const { return a_.Indeks; }
    int B() const { return b_.Indeks; }
    TMaalefil* FilA() const { return ErFil(a_.Indeks) ? filer_[a_.Indeks].get() : nullptr; }
    TMaalefil* FilB() const { return ErFil(b_.Indeks) ? filer_[b_.Indeks].get() : nullptr; }
    void VelgA(int i);
    void VelgB(int i);

    // --- the view ---
    // A band (0 … 8), the whole HF range (HelePlanen), with the trim advice's band following it.
    void VelgBaand(int indeks);
    // The bands everything asks about. Every file is analysed for the new plan; the band and the
    // advice's band stay where the new plan has a band of that name, else the whole plan is shown.
    const TPlan& Plan() const { return visning_.Plan; }
    void VelgBaandplan(TPlan plan);
    // The plans to choose among: the built-in ones, then the user's.
    const std::vector<TPlan>& Planer() const { return planer_; }
    void SettPlaner(std::vector<TPlan> planer);
    // The cables a feedline may name: the built-in ones, then the user's.
    const TKabelliste& Kabler() const { return kabler_; }
    void SettKabler(TKabelliste kabler) { kabler_ = std::move(kabler); }
    // A free range: no band is chosen, the window stays where it is.
    void SlippBaand();
    void SettOmraade(double fra, double til);
    void ZoomInn();
    void ZoomUt();
    // The scale by its place among Skalatopper; a place outside them is ignored.
    void VelgSkala(int indeks);
    int Skala() const;
    // The impedance view's ohm axis steps wider (positive) or narrower.
    void SettOhmSteg(int steg);
    // The view along the cable's window, low-pass, velocity factor and unit.
    void SettTidsoppsett(const TTidsoppsett& t);
    void VelgType(TDiagramtype type);
    void SettVisDipper(bool vis);
    void SettVisBaandbredde(bool vis);

    // --- trim advice ---
    // For the band chosen last (a zoom inside it keeps it); HelePlanen with none.
    bool VisKlipprad() const { return visKlipprad_; }
    int KlippBaand() const { return klippBaand_; }
    std::optional<double> KlippMaal() const { return klippMaal_; } // MHz, as the user set it
    void SettVisKlipprad(bool vis);
    // A target in MHz, or the band's centre for none.
    void SettKlippmaal(std::optional<double> mhz);
    // The band's own target, kept from an earlier run.
    void SettKlippbaandOgMaal(int baand, std::optional<double> mhz);
    // The target in force; nothing without a band.
    std::optional<double> Klippmaal() const;
    // The advice's files: every shown one, by its name and length, with A and B among them.
    TKlippgrunnlag Klippgrunnlag() const;

    // --- matching (L-networks) ---
    // Of A, or the first shown file with an impedance, at a frequency the user gave (typed, or
    // the pointer's) or at the file's dip in the chosen band; against a resistance; one of the
    // solutions chosen to be drawn bold.
    struct TTilpasningsvalg {
        std::optional<double> MHz; // none: the dip in the chosen band
        double MaalOhm = 50.0;
        std::size_t Losning = 0;
    };
    bool VisTilpasning() const { return visTilpasning_; }
    const TTilpasningsvalg& Tilpasningsvalg() const { return tilpasning_; }
    void SettVisTilpasning(bool vis);
    // The solution chosen goes back to the first when the frequency or target changes.
    void SettTilpasningsfrekvens(std::optional<double> mhz);
    void SettTilpasningsmaal(double ohm);
    void VelgLosning(std::size_t losning);
    // The file that is matched, or none.
    const TMaalefil* Tilpasningsfil() const;
    // What the Smith chart draws and the matching window lists; none without a file, or without a
    // frequency (no band chosen and none given).
    std::shared_ptr<const TNettverksbilde> Nettverksbilde() const;

    // --- markers ---
    // Up to eight frequencies the user marked, in the order they came, shown in every view.
    static constexpr std::size_t MestMarkorer = 8;
    const std::vector<double>& Markorer() const { return markorer_; }
    // False, nothing changed, when there are eight already.
    bool LeggTilMarkor(double mhz);
    void FjernMarkor(std::size_t i);
    void SettMarkorer(std::vector<double> mhz);
    // The delta is between these two (places in Markorer): til − fra, M2 − M1 unless chosen.
    std::pair<std::size_t, std::size_t> Markordelta() const { return markordelta_; }
    void SettMarkordelta(std::size_t fra, std::size_t til);

    // --- loading ---
    // While true the list's changes are held back, and announced when it ends.
    void SettLaster(bool laster);
    // How far the load has come: files done of all, and of the file being read its path and the
    // share of it read. Set once the load has taken long enough to be worth telling.
    struct TFremdrift {
        std::size_t Gjort = 0, Antall = 0;
        std::string Fil;
        double Andel = 0.0;
        friend bool operator==(const TFremdrift&, const TFremdrift&) = default;
    };
    const std::optional<TFremdrift>& Fremdrift() const { return fremdrift_; }
    void SettFremdrift(TFremdrift f);

    // What the diagram and the report are made from.
    TDiagramData Diagramdata(const TPeker& peker) const
    {
        TDiagramData d{filer_, FilA(), FilB(), visDipper_, peker, visBaandbredde_,
                       visKlipprad_ ? Klippmaal() : std::nullopt};
        if (visTilpasning_)
            d.Nettverk = Nettverksbilde();
        d.Markorer = {markorer_, markordelta_};
        return d;
    }
    TRapport Rapport() const
    {
        TRapport r{filer_, FilA(), FilB(), visning_, visDipper_, visBaandbredde_};
        r.Markorer = {markorer_, markordelta_};
        return r;
    }

    // Changes whenever the list, a file's points or its choices change, at once (also while the
    // announcement waits for a load's end): what is derived from the files is kept until then.
    std::uint64_t Filutgave() const { return filutgave_; }

signals:
    void Endret(TEndring hva);

private:
    struct TValgt {
        int Indeks = -1;
        std::string Navn; // the file's name when chosen, case folded
    };
    TValgt Valg(int i) const;
    std::string FoldetNavn(int i) const;
    // A and B chosen again after a change of the list.
    void VelgABPaaNytt();
    void Meld(TEndring hva);
    void Avslutt();

    TFilListe filer_;
    std::vector<TUlestFil> uleste_;
    std::uint64_t filutgave_ = 1;
    // Analyses a file for the plan in use, unless it already is.
    void IPlanen(TMaalefil& fil) const;
    // The user's feedline of the file made and set anew (not announced).
    TKabelstatus ProvKabel(TMaalefil& fil) const;
    TVisning visning_;
    std::vector<TPlan> planer_ = InnebygdePlaner();
    TKabelliste kabler_ = InnebygdeKabler();
    bool visDipper_ = true;
    bool visBaandbredde_ = false;
    bool visKlipprad_ = false;
    int klippBaand_ = HelePlanen;
    std::optional<double> klippMaal_;
    bool visTilpasning_ = false;
    TTilpasningsvalg tilpasning_;
    std::vector<double> markorer_;
    std::pair<std::size_t, std::size_t> markordelta_{0, 1};
    bool laster_ = false;
    std::optional<TFremdrift> fremdrift_; // while a load that takes a while runs
    int valgtRad_ = -1;
    TValgt a_, b_;
    std::string kalibreringsfil_;
    std::shared_ptr<const TKalibrering> kalibrering_;
    std::unordered_set<std::string> stier_; // StinokkelFor of every loaded file
    int samlinger_ = 0;
    unsigned ventende_ = 0; // kinds changed and not yet announced
};
