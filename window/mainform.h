// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it lays out the panels (tools and bands, the diagram, the file list, the
// results, the status line), connects them to the document, and owns the keys and the settings
// file. The load under way (TInnlesing) and the start (TOppstart) are objects of their own that
// it wires in.
#pragma once

#include "diagram/peker.h"
#include "diagram/rapport.h"
#include "diagram/tegning.h"
#include "diagram/visning.h"
#include "window/innlesing.h"
#include "window/maaledialog.h"
#include "window/oppstart.h"
#include "window/tilstand.h"

#include <QMainWindow>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QShortcut;
class TDiagramdeler;
class TDialoger;
class TDiagramFlate;
class TDiagramlag;
class TFilpanel;
class TFolger;
class TKlippradVindu;
class TMarkorvindu;
class TTilpasningsvindu;
class TResultatpanel;
class TStatuslinje;
class TVerktoypanel;

// When the window begins to read the files of the settings and of the command line: in its
// constructor, or when LastFilene is called (the program shows the window first, so its load
// shows its progress there).
enum class TLasting { Straks, Senere };

class TMainForm : public QMainWindow, public TDiagramEier, private TLastevindu, private TOppstartsvindu {
    Q_OBJECT
public:
    // argumenter: the command line's arguments as the bytes they are; innstillingsfil: where the
    // settings live, empty for the usual place.
    explicit TMainForm(const std::vector<std::string>& argumenter,
                       std::shared_ptr<TDialoger> dialoger = {}, const QString& innstillingsfil = {},
                       TLasting lasting = TLasting::Straks);
    ~TMainForm() override;

    // The document the window shows; every panel draws it and changes it by its operations.
    TTilstand Tilstand;
    // Called on the reading thread after each file a load has read, with how many it has read:
    // a seam for tests that change the disk between two files.
    std::function<void(std::size_t)> EtterLestFil;
    // How many threads a load reads on (0: one per core); tests that walk a load file by file set 1.
    unsigned Lesetraader = 0;
    // Where the pointer is over the diagram.
    TPeker Peker;

    // --- files ---
    // Reads one file into the list; the load runs like LesFiler's.
    void LeggTilFil(const QString& navn, bool visMelding);
    void LeggTilFil(const std::string& navn, bool visMelding); // the path's own bytes
    // Adds the files in order as one load (see TInnlesing::LesFiler); returns at once. The
    // commands that change the list wait for it.
    void LesFiler(std::vector<std::string> navn, TLastevalg valg);
    bool Laster() const { return Tilstand.Laster(); }
    // The files of the settings and of the command line, then the full refresh; once (see
    // TOppstart::Start).
    void LastFilene();
    // The folder of the user's band plans, beside the settings file.
    QString Planmappe() const;
    // The user's own table of cables, beside the settings.
    QString Kabeltabellfil() const;
    // An ending from outside (SIGTERM and the like): an open box is closed, a load called off,
    // and the window closes as if the user closed it.
    void Avslutt();
    void AapneKlikk();
    // Ctrl+Alt+O: every S1P file of a folder in place of the list, in time order.
    void AapneMappeKlikk();
    void LeggTilKlikk();
    void FjernKlikk();
    void FjernAlleKlikk();
    // The selected file one place up (−1) or down (1) in the list; A and B stay with their files.
    void FlyttFil(int steg);
    void FormDropFiles(const std::vector<std::string>& navn);
    // "Matekabel...": the feedline the selected file was measured through, asked for and applied.
    void MatekabelKlikk();
    // "Mål...": the analyser's dialog, made when first asked for; where it finds ports and opens
    // them (a test's stand-in device) may be set before.
    void MaalKlikk();
    // "Kalibrer...": the user's calibration chosen, made from three files or measured with the
    // analyser, saved, or let go; the dialog is made when first asked for.
    void KalibrerKlikk();
    // The calibration chosen in «Kalibrer...» (or none) is in force for what «Mål...» measures
    // without one; a sweep that waits for it is saved.
    void KalibreringValgt();
    // The selected file marked raw (or not): corrected by the calibration. A file that says it is
    // calibrated already is marked only when the user says yes to it again.
    void RaaKlikk(bool raa);
    void SettAnalysatortilgang(TAnalysatortilgang tilgang);
    // A sweep saved by the analyser's dialog: read and added to the list, or read again into the
    // file of that path already there (the live trace).
    bool VisMaaling(const std::string& sti, std::string& feil);
    TDialoger& Dialoger() const { return *dialoger_; }

    // --- the user's choices, as the controls and keys make them ---
    void VelgBaand(int indeks) override;
    void SlippBaand() override;
    void SettOmraade(double fra, double til) override;
    void OppdaterDiagram() override;
    void VelgAB(int a, int b);
    void VelgSkala(int indeks);
    // Ctrl+Up/Down: the SWR scale one top up or down; in the impedance view the ohm axis twice as
    // wide or half as wide.
    // Ctrl+Up (+1) and Ctrl+Down (−1), as the view takes them.
    void SkalaSteg(int steg);
    void SWRSkalasteg(int steg) override;
    void Ohmsteg(int steg) override;
    // The view along the cable: its window one step smoother or sharper (Ctrl+Up/Down there),
    // the step's impedance or |Γ| (Ctrl+Shift+L), feet or metres (Ctrl+Shift+F), and the velocity
    // factor typed (Ctrl+Shift+V). The options are kept in any view, and said in the status line.
    void Tidsvindussteg(int steg) override;
    void VelgTidslavpass(bool lavpass);
    void VelgAvstandIFot(bool fot);
    void SkrivTidsVF();
    void VisDipper(bool vis);
    void VisBaandbredde(bool vis);
    // The diagram's view: every view shares the frequency window, the band, A and B.
    void VelgDiagramtype(TDiagramtype type);
    void ZoomInn();
    void ZoomUt();
    // The check mark of file i's row, as the user set it.
    void FilAvkrysset(int i, bool vis);

    // --- what the window shows ---
    void SettStatustekst(const std::string& tekst) override;
    std::uint64_t Filutgave() const override { return Tilstand.Filutgave(); }
    QString Statustekst() const override;
    // In the status bar; a read-out of more files than the bar can hold is also shown whole
    // beside the pointer, a line per file.
    void VisAvlesning(const std::string& tekst) override;
    const TMaalefil* Spor() const override { return Tilstand.FilA(); }
    QString VistAvlesning() const { return vistAvlesning_; }
    // Where the last painting put the plot, which the pointer is over.
    const TUtforming& Utforming() const;
    // The diagram's kept picture, which tells how often it was painted anew.
    const TDiagramlag& Diagramlag() const { return *diagramlag_; }
    // The diagram's lower edge on the screen, which the trim advice keeps clear of.
    int DiagramBunn() const;
    // The bottom panel's chosen height, which a low window may not give it.
    int BunnHoyde() const;
    void SettBunnHoyde(int hoyde);
    // What the reader found in a file, for the tooltip of its row.
    static QString Filinfo(const TMaalefil& fil);

    // --- trim advice ---
    // Ctrl+K: the advice for the band chosen last, beside the window; its target marked in the
    // SWR diagram while it is shown.
    void VisKlipprad();
    void Klippradet(bool vist);
    TKlippradVindu* Klippradvindu() const { return klipprad_; }
    // A target in MHz, or the band's centre for none.
    void SettKlippmaal(std::optional<double> mhz);
    // Ctrl+M: the target at the pointer's frequency in the diagram.
    void KlippmaalVedPekeren();
    // The antenna length of a file, or none (the one in its name then counts).
    void SettLengde(const TMaalefil* fil, std::optional<double> meter);

    // --- matching and markers ---
    // Ctrl+T: the L-networks beside the window, at the pointer's frequency where it points at one,
    // drawn on the Smith chart, which is shown.
    void VisTilpasning();
    TTilpasningsvindu* Tilpasningsvindu() const { return tilpasning_; }
    // Ctrl+E: a marker at the pointer's frequency; Ctrl+Shift+E: the markers beside the window.
    void MarkorVedPekeren();
    void VisMarkorer();
    TMarkorvindu* Markorvindu() const { return markorer_; }
    // A marker at mhz, or the status line's word that there are eight already.
    bool SettMarkor(double mhz);
    // The frequency at the pointer in the view shown (on the Smith chart spor's point nearest it).
    std::optional<double> PekerensFrekvens(const TMaalefil* spor) const;

    // --- settings, saving, printing ---
    QString InnstillingsFil() const;
    // Ctrl+Shift+N: the other language, Norwegian or English, from the next start; kept in the
    // settings.
    void ByttSprak();
    void LesInnstillinger();
    void LagreInnstillinger();
    // Ctrl+S: the diagram as a PNG, the report as a PDF, or the results or the points as CSV,
    // by the type the user picks in the save dialog.
    void LagreDiagram();
    // Ctrl+P: the report on a printer the user picks.
    void SkrivUt();

    // --- following files that change on disk ---
    TFolger& Folger() const { return *folger_; }

    // The controls in the order Tab visits them: top to bottom, left to right.
    QList<QWidget*> Tabrekkefolge() const;
    // Every shortcut with what it does, as F1 lists them under the plan (its bands' keys by their
    // names).
    static std::vector<std::pair<QString, QString>> Hurtigtaster(const TBaandplan& plan);
    // The same as F1 shows them: a table of two columns.
    static QString HurtigtasterSomTabell(const TBaandplan& plan);

signals:
    void LestPaaNytt(int indeks); // file i got new points from its file

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void FormCreate();
    void LagHurtigtaster();
    void SettTabRekkefolge();
    // What the document announced, as the window itself shows it: the pointer's read-out, the
    // diagram, the advice, the keys that wait for a load; the panels see to their own.
    void DokumentEndret(TEndring hva);
    // The pointer's read-out leaves the status line and the pointer: the view, the band or the
    // files changed under it.
    void GlemAvlesning();
    // Files that all lie outside the plan in force but in a built-in one: the status line says
    // which, and the plan's selector is shown; the hint goes when it no longer holds.
    void VisPlantips();
    void DiagramPaint(QPainter& maler, int W, int H);
    void TomFilListen();
    void LesFraDialog(const QString& tittel, bool erstatt);
    // What a load needs of the window.
    void VisFeil(const QString& tekst, const QString& detaljer) override;
    void FilerLest() override;
    void SerieValgt() override;
    void LukkEtterLasting() override;
    // What the start needs of the window.
    void VisIStatuslinjen(const QString& tekst, const QString& detaljer) override;
    void OppdaterKlipprad();
    void OppdaterTilpasning();
    void OppdaterMarkorer();

    // The panels, and what holds them.
    TVerktoypanel* verktoy_ = nullptr;
    TDiagramdeler* deler_ = nullptr; // the diagram over the bottom panel
    TDiagramFlate* diagram_ = nullptr;
    QWidget* bunn_ = nullptr;
    TFilpanel* filer_ = nullptr;
    TResultatpanel* resultater_ = nullptr;
    TStatuslinje* status_ = nullptr;

    std::shared_ptr<TDialoger> dialoger_;
    std::unique_ptr<TInnlesing> innlesing_; // one load at a time
    std::unique_ptr<TOppstart> oppstart_;   // the start, and its choices that wait for their files
    std::vector<QShortcut*> listekommandoer_; // the keys that change the list
    TFolger* folger_ = nullptr;
    QString innstillingsfil_;
    QString vistAvlesning_; // the read-out beside the pointer, empty when there is none
    std::unique_ptr<TPekerstyring> pekerstyring_;
    std::unique_ptr<TDiagramlag> diagramlag_; // what a pointer move leaves as it was
    TKlippradVindu* klipprad_ = nullptr;      // made when first asked for
    TTilpasningsvindu* tilpasning_ = nullptr; // made when first asked for
    TMarkorvindu* markorer_ = nullptr;        // made when first asked for
    TAnalysatortilgang analysator_;
    TMaaledialog* maaledialog_ = nullptr; // made when first asked for
    class TKalibreringsdialog* kalibreringsdialog_ = nullptr; // made when first asked for
};
