// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: every control built in code at its place, the list of loaded files, the
// view of the diagram, the results table and the A/B comparison.
#pragma once

#include "diagram/peker.h"
#include "diagram/rapport.h"
#include "diagram/tegning.h"
#include "diagram/visning.h"
#include "data/lesejobb.h"
#include "tekst/filliste.h"
#include "tekst/lagredevalg.h"
#include "window/tilstand.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QShortcut;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeView;
class TFillisteModell;
class TFolger;
class TDialoger;
class TDiagramFlate;
class TDiagramlag;
class TKlippradVindu;
class TLerret;
class TRutenett;

// When the window begins to read the files of the settings and of the command line: in its
// constructor, or when LastFilene is called (the program shows the window first, so its load
// shows its progress there).
enum class TLasting { Straks, Senere };

// How one load goes: whether what fails is told in a box, whether the cursor is busy meanwhile,
// and who hears of its files and its end.
struct TLastevalg {
    bool VisMelding = true;
    bool Opptatt = false;
    // May set the choices of name i's file before it joins the list.
    std::function<void(std::size_t, TS1P&)> Forbered;
    // Hears of each name i that could not be read.
    std::function<void(std::size_t, const TLesing&)> Feilet;
    // The load is over, and its report: how many of the names were dealt with (all of them,
    // unless it was called off).
    std::function<void(std::size_t)> Ferdig;
};

class TMainForm : public QMainWindow, public TDiagramEier {
    Q_OBJECT
public:
    // argumenter: the command line's arguments as the bytes they are; innstillingsfil: where the
    // settings live, empty for the usual place.
    explicit TMainForm(const std::vector<std::string>& argumenter,
                       std::shared_ptr<TDialoger> dialoger = {}, const QString& innstillingsfil = {},
                       TLasting lasting = TLasting::Straks);
    ~TMainForm() override;

    // --- state: what the window shows; the controls are drawn from it ---
    TTilstand Tilstand;
    TPeker Peker;

    // --- controls ---
    QWidget* VerktoyPanel = nullptr;
    QPushButton* AapneKnapp = nullptr;
    QPushButton* LeggTilKnapp = nullptr;
    QPushButton* FjernKnapp = nullptr;
    QPushButton* FjernAlleKnapp = nullptr;
    QPushButton* ZoomInnKnapp = nullptr;
    QPushButton* ZoomUtKnapp = nullptr;
    QLabel* SkalaEtikett = nullptr;
    QComboBox* SkalaValg = nullptr;
    QCheckBox* VisDipperBoks = nullptr;
    QCheckBox* VisBaandbreddeBoks = nullptr; // off: everything as without it
    QLabel* DiagramEtikett = nullptr;
    QComboBox* DiagramValg = nullptr; // SWR, Impedans, Smith: what the diagram shows
    QWidget* BaandPanel = nullptr;
    std::array<QToolButton*, 1 + AntallBaand> BaandKnapper{}; // element i + 1 has Tag i
    QLabel* Statuslinje = nullptr;
    QSplitter* Deler = nullptr;
    QWidget* BunnPanel = nullptr;
    std::array<QPixmap, 10> Fargebilder;
    QTreeView* FilVisning = nullptr; // its rows are Filmodell's
    TFillisteModell* Filmodell = nullptr;
    QWidget* HoyrePanel = nullptr;
    QWidget* ABPanel = nullptr;
    QLabel* BEtikett = nullptr;
    QComboBox* BValg = nullptr;
    QLabel* AEtikett = nullptr;
    QComboBox* AValg = nullptr;
    QLabel* ForklaringEtikett = nullptr;
    TRutenett* Tabell = nullptr;
    TDiagramFlate* Diagram = nullptr;

    // --- files ---
    // Reads one file into the list; the load runs like LesFiler's.
    void LeggTilFil(const QString& navn, bool visMelding);
    void LeggTilFil(const std::string& navn, bool visMelding); // the path's own bytes
    // Adds the files in order, reading them on a thread of their own; returns at once, and the
    // window goes on as usual meanwhile (progress in the status bar after a second; Escape or
    // closing the window calls the rest off; what fails is told in one box at the end). The
    // commands that change the list wait for it: one load at a time.
    void LesFiler(std::vector<std::string> navn, TLastevalg valg);
    bool Laster() const { return Tilstand.Laster(); }
    // The files of the settings and of the command line, then the full refresh; once. They are
    // read as a load (see LesFiler) that ends after this returns.
    void LastFilene();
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
    void Oppfrisk();
    // What the document announced is shown: each kind of change redraws what shows it.
    void DokumentEndret(TEndring hva);
    void FyllFilListe();
    void FyllABValg();

    // --- view ---
    void VelgBaand(int indeks) override;
    void SlippBaand() override;
    void SettOmraade(double fra, double til) override;
    void OppdaterDiagram() override;
    void SettStatustekst(const std::string& tekst) override;
    // In the status bar; a read-out of more files than the bar can hold is also shown whole
    // beside the pointer, a line per file.
    void VisAvlesning(const std::string& tekst) override;
    const TS1P* Spor() const override { return Tilstand.FilA(); }
    QString VistAvlesning() const { return vistAvlesning_; }
    // The pointer's read-out leaves the status line and the pointer: the view, the band or the
    // files changed under it.
    void GlemAvlesning();
    void BaandknappKlikk(int tag);
    void ZoomInn();
    void ZoomUt();
    void DiagramPaint(QPainter& maler, int W, int H);
    // Where the last painting put the plot, which the pointer is over.
    const TUtforming& Utforming() const;
    int BunnHoyde() const;
    void SettBunnHoyde(int hoyde);

    // --- results table ---
    void FyllTabell();
    void TabellTegnCelle(QPainter& maler, int kolonne, int rad, const QRect& rekt);
    QString Navnetekst(const TLerret& lerret, const QString& tekst, int bredde) const;
    // Whether a file's name row is shortened to fit column 0 (x at 24, 4 to spare).
    bool NavnForkortet(int rad) const;
    void TabellMusOpp(Qt::MouseButton knapp, QPoint p);
    // The check mark of file i's row, as the user set it.
    void FilAvkrysset(int i, bool vis);
    // The row selected in the file list, or −1.
    int ValgtRad() const;
    void ABEndret();
    void SkalaEndret();
    void DipperEndret();
    void BaandbreddeEndret();
    // The user's choices as the controls would make them: the state changes, the controls
    // follow it, and what shows it is drawn anew.
    void VelgAB(int a, int b);
    void VelgSkala(int indeks);
    // Ctrl+Up/Down: the SWR scale one top up or down; in the impedance view the ohm axis twice as
    // wide or half as wide.
    void SkalaSteg(int steg);
    void VisDipper(bool vis);
    void VisBaandbredde(bool vis);
    // The diagram's view: every view shares the frequency window, the band, A and B.
    void VelgDiagramtype(TDiagramtype type);
    void DiagramtypeEndret();
    // The tooltip of a file's band cell with the bandwidth shown: the band's resonance.
    QString Celletips(int kolonne, int rad) const;
    // The grey of grey text, readable on every background of the table and the A/B bar.
    QColor Graatekst() const;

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
    void SettLengde(const TS1P* fil, std::optional<double> meter);

    // --- settings ---
    QString InnstillingsFil() const;
    void LesInnstillinger();
    void LagreInnstillinger();

    QString Statustekst() const;

    // Ctrl+S: the diagram as a PNG, the report as a PDF, or the results or the points as CSV,
    // by the type the user picks in the save dialog.
    void LagreDiagram();
    // Ctrl+P: the report on a printer the user picks.
    void SkrivUt();
    // What the reader found in a file, for the tooltip of its row.
    static QString Filinfo(const TS1P& fil);

    // --- following files that change on disk ---
    TFolger& Folger() const { return *folger_; }
    // Files of the settings the list holds without points, below the loaded ones.
    const std::vector<TUlestFil>& UlesteFiler() const { return Tilstand.Uleste(); }

signals:
    void LestPaaNytt(int indeks); // file i got new points from its file

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

public:
    // The controls in the order Tab visits them: top to bottom, left to right.
    QList<QWidget*> Tabrekkefolge() const;
    // Every shortcut with what it does, as F1 lists them.
    static const std::vector<std::pair<QString, QString>>& Hurtigtaster();
    // The same as F1 shows them: a table of two columns.
    static QString HurtigtasterSomTabell();

private:
    void LagHurtigtaster();
    void NavnForHjelpemidler();
    void SettTabRekkefolge();
    void FormCreate();
    void TomFilListen();
    QPushButton* LagKnapp(QWidget* forelder, const QString& tekst, int venstre, int bredde,
                          void (TMainForm::*klikk)());
    void ByggVerktoyPanel();
    void OrdneVerktoyPanel();
    void ByggBaandPanel();
    void ByggBunnPanel();
    void ByggFargebilder();
    void TrykkBaandknapp(int tag);
    void LesFraDialog(const QString& tittel, bool erstatt);
    void OppdaterTabell();
    bool LeggTilLest(const std::string& navn, TLesing& lest, bool visMelding,
                     std::vector<TLesefeil>& feil);
    void VisLesefeil(const std::string& tekst, const std::string& detaljer);
    // Names a load never reached because the window is closing: kept for the save.
    void HuskUleste(const std::vector<std::string>& navn, std::size_t gjort);
    // A file is in the list now: it is no longer one of the unread.
    void GlemUlest(std::string sti);
    // Where A or B of the settings goes when they are saved: its file, if the load never reached
    // it, among the unread ones; otherwise the choice in force.
    int LagretPlass(const std::string& venter, int valgt) const;
    // Reads the names, each folder among them as its S1P files; a folder's files come in the
    // order of their measurements' times. etter: once it is over.
    void LesMedMapper(const std::vector<std::string>& navn, bool opptatt,
                      std::function<void()> etter = {});
    // The load under way: what the reading thread has ready, and its end.
    struct TLast;
    void TaImotLest();
    void AvsluttLasting();
    // The start's steps: the settings' files, a folder of them at a time, then what the settings
    // chose and the command line's files.
    void LesLagrede(std::vector<TLagretFil> filer);
    void LesNesteMappe(bool videre);
    void LastArgumentene();
    // One of the unread files read again: true when it joined the list.
    bool TaImotUlest(const std::string& sti, TLesing& lest);
    void OppdaterKlipprad();
    // The commands that change the list: enabled unless a load runs (or, to remove, no file).
    void VisListekommandoer();

    std::vector<std::pair<QWidget*, QRect>> flyttbare_; // the tool panel's second row, and their places in the first
    std::shared_ptr<TDialoger> dialoger_;
    std::unique_ptr<TLast> last_;      // the load under way
    std::vector<QShortcut*> listekommandoer_; // the keys that change the list
    QAction* aapneMappe_ = nullptr;           // the file list's "Åpne mappe..."
    bool avsluttEtterLasting_ = false; // the window closes once the load has stopped
    // The start's load: the settings' A and B by path, and the folders among its files.
    struct TOppstart {
        std::string ASti, BSti;
        std::vector<TLagretFil> Mapper;
        std::size_t Neste = 0;
    };
    std::optional<TOppstart> oppstart_;
    // What the settings name to load and choose once their files are there; and files a load
    // never reached (the settings' own, or any when the window closed during the load), kept
    // for the next save so that nothing the user had or asked for is lost.
    std::vector<TLagretFil> lagredeFiler_;
    int lagretA_ = -1, lagretB_ = -1, lagretBaand_ = HeleHF;
    std::optional<int> lagretKlippbaand_; // the trim advice's typed target and its band
    std::optional<double> lagretKlippmaal_;
    std::vector<std::string> argumenter_;
    // A and B of the settings, by path, while their files are among the unread; the user's own
    // choice of A or B ends it.
    std::string ventendeA_, ventendeB_;
    TFolger* folger_ = nullptr;
    QString innstillingsfil_;
    QString vistAvlesning_; // the read-out beside the pointer, empty when there is none
    QString avlesningIStatus_; // the read-out last put in the status line
    std::unique_ptr<TPekerstyring> pekerstyring_;
    std::unique_ptr<TDiagramlag> diagramlag_; // what a pointer move leaves as it was
    TKlippradVindu* klipprad_ = nullptr;      // made when first asked for
};
