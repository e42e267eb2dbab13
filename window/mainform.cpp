// SPDX-License-Identifier: GPL-3.0-or-later
// Building the window: every control at its place, with its texts, tooltips and events.
#include "window/mainform.h"
#include "window/fillistemodell.h"
#include "window/folger.h"
#include "window/last.h"
#include "window/klippradvindu.h"

#include "window/diagramflate.h"
#include "diagram/diagramlag.h"
#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "diagram/tegning.h"
#include "window/dialoger.h"
#include "tekst/filliste.h"
#include "tekst/resultater.h"
#include "window/rutenett.h"
#include "window/tilgang.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QStatusBar>
#include <QToolButton>
#include <QToolTip>
#include <QListView>
#include <QTreeView>
#include <QVBoxLayout>

#include <new>

namespace {


QWidget* Panel(QWidget* forelder, int hoyde)
{
    auto* p = new QWidget(forelder);
    if (hoyde > 0)
        p->setFixedHeight(hoyde);
    return p;
}

template <class W>
W* Plasser(W* w, int venstre, int topp, int bredde, int hoyde)
{
    w->setGeometry(venstre, topp, bredde, hoyde);
    return w;
}

} // namespace

TMainForm::TMainForm(const std::vector<std::string>& argumenter,
                     std::shared_ptr<TDialoger> dialoger, const QString& innstillingsfil,
                     TLasting lasting)
    : dialoger_(dialoger ? std::move(dialoger) : std::make_shared<TDialoger>()),
      argumenter_(argumenter), innstillingsfil_(innstillingsfil)
{
    InstallerTilgang();
    resize(1340, 800);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    FormCreate();
    if (lasting == TLasting::Straks)
        LastFilene();
}

TMainForm::~TMainForm()
{
    // A read still under way reports to this window; it stops and is waited for first.
    folger_->Stopp();
    last_.reset();
    // The advice beside the window draws from it and tells it when it is hidden.
    delete klipprad_;
    klipprad_ = nullptr;
    // The controls call back into this window (painting, pointer, list and table events); they
    // go first, while the files and the pointer handling they use still exist.
    delete takeCentralWidget();
}

void TMainForm::DokumentEndret(TEndring hva)
{
    const TVisning& v = Tilstand.Visning();
    if (Har(hva, TEndring::Filer)) {
        Oppfrisk();
    } else if (Har(hva, TEndring::Maalinger)) {
        FyllFilListe();
        FyllTabell();
        folger_->Folg();
    }
    if (Har(hva, TEndring::AB)) {
        AValg->setCurrentIndex(Tilstand.A());
        BValg->setCurrentIndex(Tilstand.B());
        FyllTabell();
    }
    if (Har(hva, TEndring::Brytere)) {
        VisDipperBoks->setChecked(Tilstand.VisDipper());
        VisBaandbreddeBoks->setChecked(Tilstand.VisBaandbredde());
        FyllTabell();
    }
    if (Har(hva, TEndring::Baand)) {
        // A read-out of another band would read as one of this one; a zoom keeps it.
        if (v.ValgtBaand != FrittOmraade)
            GlemAvlesning();
        TrykkBaandknapp(v.ValgtBaand);
    }
    if (Har(hva, TEndring::Omraade))
        SkalaValg->setCurrentIndex(Tilstand.Skala());
    if (Har(hva, TEndring::Type)) {
        DiagramValg->setCurrentIndex(static_cast<int>(v.Type));
        GlemAvlesning();
        Peker.Drar = false; // a drag begun in one view means nothing in another
        if (Peker.MusOver)
            pekerstyring_->VisMusInfo();
    }
    if (Har(hva, TEndring::Lasting))
        VisListekommandoer();
    if (Har(hva, TEndring::Filvalg) || Har(hva, TEndring::Baand))
        Tabell->viewport()->update();
    if (Har(hva, TEndring::Filvalg) || Har(hva, TEndring::Klipp))
        OppdaterKlipprad();
    Diagram->update(); // every kind shows in the diagram; Qt paints it once
}

void TMainForm::VisListekommandoer()
{
    // While a load runs the list is being filled: what would change it waits, and says why.
    static const QString venter = QStringLiteral("Filer leses inn. Vent til innlesingen er ferdig, eller trykk Escape for å avbryte den.");
    const bool ledig = !Tilstand.Laster();
    const bool filer = !Tilstand.Filer().empty();
    const std::pair<QPushButton*, QString> knapper[] = {
        {AapneKnapp, QStringLiteral("Åpne én eller flere S1P-filer (erstatter dem som vises)")},
        {LeggTilKnapp, QStringLiteral("Legg til én eller flere S1P-filer")},
        {FjernKnapp, QStringLiteral("Fjern filen som er valgt i listen")},
        {FjernAlleKnapp, QString()},
    };
    for (const auto& [knapp, tips] : knapper) {
        const bool trengerFiler = knapp == FjernKnapp || knapp == FjernAlleKnapp;
        knapp->setEnabled(ledig && (!trengerFiler || filer));
        knapp->setToolTip(ledig ? tips : venter);
    }
    for (QShortcut* s : listekommandoer_)
        s->setEnabled(ledig);
    aapneMappe_->setEnabled(ledig);
}

QPushButton* TMainForm::LagKnapp(QWidget* forelder, const QString& tekst, int venstre, int bredde,
                                 void (TMainForm::*klikk)())
{
    auto* k = Plasser(new QPushButton(tekst, forelder), venstre, 6, bredde, 28);
    connect(k, &QPushButton::clicked, this, klikk);
    return k;
}

void TMainForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Kurvelo " KURVELO_VERSJON " – sammenligning av SWR-målinger"));
    setAcceptDrops(true);
    setMinimumSize(900, 560);
    setFont(QFont(DiagramFont, 9));

    auto* sentral = new QWidget(this);
    auto* kolonne = new QVBoxLayout(sentral);
    kolonne->setContentsMargins(0, 0, 0, 0);
    kolonne->setSpacing(0);
    setCentralWidget(sentral);

    VerktoyPanel = Panel(sentral, 40);
    kolonne->addWidget(VerktoyPanel);
    ByggVerktoyPanel();
    BaandPanel = Panel(sentral, 34);
    kolonne->addWidget(BaandPanel);
    ByggBaandPanel();

    auto* status = new QStatusBar(this);
    Statuslinje = new QLabel(
        QStringLiteral("Åpne S1P-filer med «Åpne...», eller dra dem inn i vinduet."), status);
    status->addWidget(Statuslinje, 1);
    setStatusBar(status);

    // The splitter holds the diagram over the bottom panel; its handle is the 6-pixel bar.
    Deler = new QSplitter(Qt::Vertical, sentral);
    Deler->setHandleWidth(6);
    Deler->setChildrenCollapsible(false);
    kolonne->addWidget(Deler, 1);
    Diagram = new TDiagramFlate(Deler);
    BunnPanel = Panel(Deler, 0);
    Deler->addWidget(Diagram);
    Deler->addWidget(BunnPanel);
    Deler->setStretchFactor(0, 1);
    Deler->setStretchFactor(1, 0);
    ByggFargebilder();
    ByggBunnPanel();
    SettBunnHoyde(220);

    // The pointer reads the layout the layers last painted by.
    diagramlag_ = std::make_unique<TDiagramlag>();
    pekerstyring_ = std::make_unique<TPekerstyring>(*this, Tilstand.Visning(), diagramlag_->Utforming(),
                                                    Peker, Tilstand.Filer());
    Diagram->Peker = pekerstyring_.get();
    Diagram->Avlesning = [this] {
        return Peker.MusOver ? QString::fromStdString(pekerstyring_->MusInfo()) : QString();
    };
    Tabell->ValgtKolonne = [this] { return Tilstand.Visning().ValgtBaand >= 0 ? Tilstand.Visning().ValgtBaand + 1 : -1; };
    NavnForHjelpemidler();
    SettTabRekkefolge();
    Diagram->VedTegning = [this](QPainter& m, int w, int h) { DiagramPaint(m, w, h); };

    // A file the analyser software saves anew is read again once it has been quiet a moment.
    folger_ = new TFolger(
        Tilstand, [this] { return Tilstand.Laster(); },
        [this](const std::string& sti, TLesing& lest) { return TaImotUlest(sti, lest); }, this);
    connect(folger_, &TFolger::Melding, this, &TMainForm::SettStatustekst);
    connect(folger_, &TFolger::Runde, this, [this](const std::vector<int>& lest) {
        for (const int i : lest)
            emit LestPaaNytt(i);
    });
    connect(&Tilstand, &TTilstand::Endret, this, &TMainForm::DokumentEndret);

    LagHurtigtaster();
    VisListekommandoer();

    LesInnstillinger();
}

const std::vector<std::pair<QString, QString>>& TMainForm::Hurtigtaster()
{
    static const std::vector<std::pair<QString, QString>> taster = {
        {QStringLiteral("Ctrl+O"), QStringLiteral("Åpne...")},
        {QStringLiteral("Ctrl+Shift+O"), QStringLiteral("Legg til...")},
        {QStringLiteral("Ctrl+Alt+O"), QStringLiteral("Åpne mappe... (alle S1P-filene, ordnet etter tid)")},
        {QStringLiteral("Delete"), QStringLiteral("Fjern (når fillisten har fokus)")},
        {QStringLiteral("Mellomrom"), QStringLiteral("Kryss av eller fjern krysset for filen i listen")},
        {QStringLiteral("Alt+Opp / Alt+Ned"), QStringLiteral("Flytt filen opp eller ned i listen")},
        {QStringLiteral("Ctrl++ / Ctrl+−"), QStringLiteral("Zoom inn / Zoom ut")},
        {QStringLiteral("Ctrl+0"), QStringLiteral("Hele HF")},
        {QStringLiteral("Alt+1 … Alt+9"), QStringLiteral("Båndene 80 m … 10 m")},
        {QStringLiteral("Venstre / Høyre"),
         QStringLiteral("Flytt pekeren i diagrammet (med Shift: ti piksler; i Smith-diagrammet ett målepunkt, ti med Shift)")},
        {QStringLiteral("Home / End"), QStringLiteral("Pekeren til diagrammets kant; i Smith-diagrammet til sporets ende")},
        {QStringLiteral("Page Up / Page Down"), QStringLiteral("Flytt visningen en halv bredde")},
        {QStringLiteral("+ / −"), QStringLiteral("Zoom om pekeren i diagrammet")},
        {QStringLiteral("Escape"), QStringLiteral("Avbryt et drag i diagrammet, eller lesingen av filer som pågår")},
        {QStringLiteral("Piltastene, Page Up / Page Down"), QStringLiteral("Flytt cellen i resultattabellen (når den har fokus)")},
        {QStringLiteral("Home / End, Ctrl+Home / Ctrl+End"),
         QStringLiteral("Tabellens første eller siste kolonne; med Ctrl første eller siste celle")},
        {QStringLiteral("Enter / Mellomrom"), QStringLiteral("Velg båndet til cellen i resultattabellen")},
        {QStringLiteral("Ctrl+D"), QStringLiteral("Neste diagram: SWR, Impedans, Smith, Historikk")},
        {QStringLiteral("Ctrl+Opp / Ctrl+Ned"),
         QStringLiteral("SWR-skalaen høyere / lavere; i impedansdiagrammet ohm-aksen videre / smalere")},
        {QStringLiteral("Ctrl+K"), QStringLiteral("Klippråd: hvor mye som må klippes for å få dippen til målet")},
        {QStringLiteral("Ctrl+M"), QStringLiteral("Klipprådets mål ved pekeren i diagrammet")},
        {QStringLiteral("Ctrl+S"), QStringLiteral("Lagre bilde, rapport eller CSV")},
        {QStringLiteral("Ctrl+P"), QStringLiteral("Skriv ut rapporten")},
        {QStringLiteral("Ctrl+C"), QStringLiteral("Kopier resultattabellen (når den har fokus)")},
        {QStringLiteral("Ctrl+Q"), QStringLiteral("Avslutt")},
        {QStringLiteral("F1"), QStringLiteral("Denne oversikten")},
    };
    return taster;
}

QString TMainForm::HurtigtasterSomTabell()
{
    // A table, so the descriptions line up whatever the keys' widths.
    QString tekst = QStringLiteral("<table cellspacing=\"2\">");
    for (const auto& [taster, hva] : Hurtigtaster())
        tekst += QStringLiteral("<tr><td style=\"padding-right:16px\">") + taster.toHtmlEscaped() +
                 QStringLiteral("</td><td>") + hva.toHtmlEscaped() + QStringLiteral("</td></tr>");
    return tekst + QStringLiteral("</table>");
}

void TMainForm::LagHurtigtaster()
{
    const auto tast = [this](const QKeySequence& sekvens, auto&& handling,
                             Qt::ShortcutContext sammenheng = Qt::WindowShortcut,
                             QWidget* eier = nullptr) {
        auto* s = new QShortcut(sekvens, eier ? eier : this);
        s->setContext(sammenheng);
        connect(s, &QShortcut::activated, this, handling);
        return s;
    };
    // These change the list: they wait while a load runs.
    const auto listetast = [&](auto&&... argumenter) {
        listekommandoer_.push_back(tast(std::forward<decltype(argumenter)>(argumenter)...));
    };
    tast(QKeySequence::Save, &TMainForm::LagreDiagram);
    tast(QKeySequence::Print, &TMainForm::SkrivUt);
    listetast(QKeySequence(Qt::CTRL | Qt::Key_O), &TMainForm::AapneKlikk);
    listetast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &TMainForm::LeggTilKlikk);
    listetast(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O), &TMainForm::AapneMappeKlikk);
    listetast(QKeySequence(Qt::Key_Delete), &TMainForm::FjernKlikk, Qt::WidgetShortcut, FilVisning);
    listetast(QKeySequence(Qt::ALT | Qt::Key_Up), [this] { FlyttFil(-1); }, Qt::WidgetShortcut, FilVisning);
    listetast(QKeySequence(Qt::ALT | Qt::Key_Down), [this] { FlyttFil(1); }, Qt::WidgetShortcut, FilVisning);
    tast(QKeySequence(Qt::CTRL | Qt::Key_Plus), &TMainForm::ZoomInn);
    tast(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TMainForm::ZoomInn); // + without Shift
    tast(QKeySequence(Qt::CTRL | Qt::Key_Minus), &TMainForm::ZoomUt);
    tast(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { VelgBaand(HeleHF); });
    for (int i = 0; i < AntallBaand; ++i)
        tast(QKeySequence(Qt::ALT | (Qt::Key_1 + i)), [this, i] { VelgBaand(i); });
    tast(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { SkalaSteg(1); });
    tast(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { SkalaSteg(-1); });
    tast(QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        VelgDiagramtype(static_cast<TDiagramtype>((static_cast<int>(Tilstand.Visning().Type) + 1) % static_cast<int>(std::size(Diagramtyper))));
    });
    tast(QKeySequence(Qt::CTRL | Qt::Key_K), &TMainForm::VisKlipprad);
    tast(QKeySequence(Qt::CTRL | Qt::Key_M), &TMainForm::KlippmaalVedPekeren);
    tast(QKeySequence(Qt::CTRL | Qt::Key_Q), &TMainForm::close);
    tast(QKeySequence(Qt::Key_F1), [this] {
        dialoger_->VisInfo(this, QStringLiteral("Hurtigtaster"), HurtigtasterSomTabell());
    });
}

void TMainForm::NavnForHjelpemidler()
{
    // A control with a text of its own is named by it; these get the text that labels them,
    // and the label is tied to them (on Linux a screen reader names a selector by its label).
    SkalaValg->setAccessibleName(SkalaEtikett->text());
    BValg->setAccessibleName(BEtikett->text().simplified());
    AValg->setAccessibleName(AEtikett->text().simplified());
    DiagramValg->setAccessibleName(DiagramEtikett->text());
    SkalaEtikett->setBuddy(SkalaValg);
    DiagramEtikett->setBuddy(DiagramValg);
    BEtikett->setBuddy(BValg);
    AEtikett->setBuddy(AValg);
    FilVisning->setAccessibleName(QStringLiteral("Filer"));
    Tabell->setAccessibleName(QStringLiteral("Resultattabell"));
}

QList<QWidget*> TMainForm::Tabrekkefolge() const
{
    QList<QWidget*> r = {AapneKnapp,     LeggTilKnapp, FjernKnapp,    FjernAlleKnapp,
                         ZoomInnKnapp,   ZoomUtKnapp,  SkalaValg,     VisDipperBoks,
                         VisBaandbreddeBoks, DiagramValg};
    for (QToolButton* k : BaandKnapper)
        r << k;
    r << Diagram << FilVisning << BValg << AValg << Tabell;
    return r;
}

void TMainForm::SettTabRekkefolge()
{
    const QList<QWidget*> r = Tabrekkefolge();
    for (qsizetype i = 1; i < r.size(); ++i)
        setTabOrder(r[i - 1], r[i]);
}

void TMainForm::ByggVerktoyPanel()
{
    QWidget* p = VerktoyPanel;
    AapneKnapp = LagKnapp(p, QStringLiteral("Åpne..."), 8, 90, &TMainForm::AapneKlikk);

    LeggTilKnapp = LagKnapp(p, QStringLiteral("Legg til..."), 104, 90, &TMainForm::LeggTilKlikk);

    FjernKnapp = LagKnapp(p, QStringLiteral("Fjern"), 200, 70, &TMainForm::FjernKlikk);

    FjernAlleKnapp = LagKnapp(p, QStringLiteral("Fjern alle"), 276, 80, &TMainForm::FjernAlleKlikk);
    ZoomInnKnapp = LagKnapp(p, QStringLiteral("Zoom inn"), 380, 80, &TMainForm::ZoomInn);
    ZoomUtKnapp = LagKnapp(p, QStringLiteral("Zoom ut"), 466, 80, &TMainForm::ZoomUt);

    // At least its 90 pixels, wider where the font needs it to show the whole text, always
    // ending just before the selector.
    SkalaEtikett = new QLabel(QStringLiteral("SWR-skala 1 til:"), p);
    const int etikettbredde = std::max(90, SkalaEtikett->sizeHint().width());
    Plasser(SkalaEtikett, 660 - etikettbredde, 12, etikettbredde, 20);
    SkalaValg = Plasser(new QComboBox(p), 664, 8, 60, 24);
    for (const double topp : Skalatopper)
        SkalaValg->addItem(Q(FormaterTall(topp, "0")));
    SkalaValg->setCurrentIndex(3);
    SkalaValg->setToolTip(QStringLiteral("Øverste SWR i diagrammet (logaritmisk skala)"));
    // activated and clicked come from the user only, never from filling or restoring.
    connect(SkalaValg, &QComboBox::activated, this, &TMainForm::SkalaEndret);
    VisDipperBoks =
        Plasser(new QCheckBox(QStringLiteral("Vis dipper i diagrammet"), p), 744, 10, 170, 22);
    VisDipperBoks->setChecked(true);
    connect(VisDipperBoks, &QCheckBox::clicked, this, &TMainForm::DipperEndret);
    VisBaandbreddeBoks =
        Plasser(new QCheckBox(QStringLiteral("Vis båndbredde"), p), 920, 10, 130, 22);
    connect(VisBaandbreddeBoks, &QCheckBox::clicked, this, &TMainForm::BaandbreddeEndret);

    DiagramEtikett = new QLabel(QStringLiteral("Diagram:"), p);
    const int diagrambredde = std::max(52, DiagramEtikett->sizeHint().width());
    Plasser(DiagramEtikett, 1060, 12, diagrambredde, 20);
    DiagramValg = Plasser(new QComboBox(p), 1064 + diagrambredde, 8, 96, 24);
    for (const TDiagramtype type : Diagramtyper)
        DiagramValg->addItem(QString::fromUtf8(Visningsnavn(type).Valg));
    DiagramValg->setToolTip(QStringLiteral(
        "Hva diagrammet viser: SWR, impedansen (R og X) over frekvensen, Smith-diagrammet, "
        "eller båndets dipp over tid (historikk)"));
    connect(DiagramValg, &QComboBox::activated, this, &TMainForm::DiagramtypeEndret);

    // The check boxes and the view's selector go to a second row when the window is too narrow
    // for them, as at its smallest size.
    for (QWidget* w : {static_cast<QWidget*>(VisDipperBoks), static_cast<QWidget*>(VisBaandbreddeBoks),
                       static_cast<QWidget*>(DiagramEtikett), static_cast<QWidget*>(DiagramValg)})
        flyttbare_.emplace_back(w, w->geometry());
    p->installEventFilter(this);
}

void TMainForm::OrdneVerktoyPanel()
{
    const int forsteX = flyttbare_.front().second.left();
    const int hoyreKant = flyttbare_.back().second.right();
    const bool toRader = VerktoyPanel->width() < hoyreKant + 8;
    for (const auto& [w, plass] : flyttbare_)
        w->setGeometry(toRader ? plass.translated(8 - forsteX, 32) : plass);
    VerktoyPanel->setFixedHeight(toRader ? 72 : 40);
}

bool TMainForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == VerktoyPanel && e->type() == QEvent::Resize)
        OrdneVerktoyPanel();
    return QMainWindow::eventFilter(o, e);
}

void TMainForm::ByggBaandPanel()
{
    int x = 8;
    for (int i = HeleHF; i < AntallBaand; ++i) {
        auto* k = new QToolButton(BaandPanel);
        k->setCheckable(true);
        k->setAutoRaise(false);
        if (i == HeleHF) {
            k->setText(QStringLiteral("Hele HF"));
            k->setToolTip(Q(FormaterTall(1, "0.#") + "–" + FormaterTall(30, "0") + " MHz"));
            Plasser(k, x, 3, 76, 28);
            x += 82;
        } else {
            const TBaand& b = Baandplan[i];
            k->setText(QString::fromUtf8(b.Betegnelse.data(), b.Betegnelse.size()));
            k->setToolTip(Q("Båndet " + FormaterTall(b.LavMHz, "0.000") + "–" +
                            FormaterTall(b.HoyMHz, "0.000") + " MHz. Dippen letes etter i " +
                            FormaterTall(SokFra(i), "0.000") + "–" +
                            FormaterTall(SokTil(i), "0.000") + " MHz."));
            Plasser(k, x, 3, 58, 28);
            x += 62;
        }
        connect(k, &QToolButton::clicked, this, [this, i] { BaandknappKlikk(i); });
        BaandKnapper[static_cast<std::size_t>(i + 1)] = k;
    }
    TrykkBaandknapp(HeleHF);
}

void TMainForm::ByggFargebilder()
{
    for (int c = 0; c < 10; ++c) {
        QPixmap bilde(16, 16);
        bilde.fill(Qt::white);
        QPainter maler(&bilde);
        // Black outline over x 1 … 14 and y 3 … 12, the colour inside.
        maler.fillRect(QRect(1, 3, 14, 10), Qt::black);
        maler.fillRect(QRect(2, 4, 12, 8), Filfarge(c));
        maler.end();
        Fargebilder[static_cast<std::size_t>(c)] = bilde;
    }
}

void TMainForm::ByggBunnPanel()
{
    auto* rad = new QHBoxLayout(BunnPanel);
    rad->setContentsMargins(0, 0, 0, 0);
    rad->setSpacing(6);

    FilVisning = new QTreeView(BunnPanel);
    Filmodell = new TFillisteModell(
        Tilstand,
        {&Fargebilder, &Tilstand.Uleste(), [this] { return Graatekst(); }, [this] { return FilVisning->font(); }},
        FilVisning);
    FilVisning->setModel(Filmodell);
    FilVisning->setUniformRowHeights(true); // every row one line: no row is measured to scroll
    FilVisning->setFixedWidth(260);
    FilVisning->setColumnWidth(0, 150);
    FilVisning->setColumnWidth(1, 90);
    FilVisning->header()->setStretchLastSection(false);
    FilVisning->setRootIsDecorated(false);
    FilVisning->setSelectionMode(QAbstractItemView::SingleSelection);
    FilVisning->setSelectionBehavior(QAbstractItemView::SelectRows);
    FilVisning->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FilVisning->setIconSize(QSize(16, 16));
    // A folder of measurements of one antenna, taken over days: opened whole, in time order.
    FilVisning->setContextMenuPolicy(Qt::ActionsContextMenu);
    aapneMappe_ = new QAction(QStringLiteral("Åpne mappe..."), FilVisning);
    connect(aapneMappe_, &QAction::triggered, this, &TMainForm::AapneMappeKlikk);
    FilVisning->addAction(aapneMappe_);
    connect(Filmodell, &TFillisteModell::Avkrysset, this, &TMainForm::FilAvkrysset);
    rad->addWidget(FilVisning);

    HoyrePanel = new QWidget(BunnPanel);
    rad->addWidget(HoyrePanel, 1);
    auto* hoyre = new QVBoxLayout(HoyrePanel);
    hoyre->setContentsMargins(0, 0, 0, 0);
    hoyre->setSpacing(0);

    ABPanel = Panel(HoyrePanel, 32);
    hoyre->addWidget(ABPanel);
    BEtikett = Plasser(new QLabel(QStringLiteral("Forskjell:  B ="), ABPanel), 4, 8, 90, 20);
    BValg = Plasser(new QComboBox(ABPanel), 96, 4, 200, 24);
    AEtikett = Plasser(new QLabel(QStringLiteral("minus  A ="), ABPanel), 306, 8, 64, 20);
    AValg = Plasser(new QComboBox(ABPanel), 372, 4, 200, 24);
    ForklaringEtikett = Plasser(
        new QLabel(QStringLiteral("(positiv = B har dippen høyere i frekvens)"), ABPanel), 584, 8,
        300, 20);
    QPalette graa = ForklaringEtikett->palette();
    graa.setColor(QPalette::WindowText, Graatekst());
    ForklaringEtikett->setPalette(graa);
    // One list of names for both, made as it is shown: thousands of files refill it at once.
    auto* navn = new TNavnemodell(Tilstand, ABPanel);
    for (QComboBox* valg : {BValg, AValg}) {
        valg->setModel(navn);
        if (auto* liste = qobject_cast<QListView*>(valg->view()))
            liste->setUniformItemSizes(true);
    }
    connect(BValg, &QComboBox::activated, this, &TMainForm::ABEndret);
    connect(AValg, &QComboBox::activated, this, &TMainForm::ABEndret);

    Tabell = new TRutenett(HoyrePanel);
    hoyre->addWidget(Tabell, 1);
    Tabell->SettAntall(Tabellkolonner, 3);
    Tabell->SettRadhoyde(22);
    Tabell->SettKolonnebredde(0, 230);
    for (int k = 1; k < Tabellkolonner; ++k)
        Tabell->SettKolonnebredde(k, 118);
    Tabell->setToolTip(QStringLiteral(
        "Per fil: dippen (MHz / SWR; i parentes når den ligger utenfor båndet) og SWR i båndet "
        "(på midtfrekvensen, og laveste–høyeste i båndet). Klikk i en kolonne for å vise båndet."));
    Tabell->VedTegnCelle = [this](QPainter& m, int k, int r, const QRect& rekt) {
        TabellTegnCelle(m, k, r, rekt);
    };
    Tabell->VedMusOpp = [this](Qt::MouseButton b, QPoint p) { TabellMusOpp(b, p); };
    Tabell->VedCelletips = [this](int k, int r) { return Celletips(k, r); };
    Tabell->VedCelletekst = [this](int k, int r) {
        return QString::fromStdString(Celletekst(Tilstand.Filer(), Tilstand.FilA(), Tilstand.FilB(), r, k,
                                                 Tilstand.VisBaandbredde()));
    };
}

int TMainForm::BunnHoyde() const { return BunnPanel->height(); }

void TMainForm::SettBunnHoyde(int hoyde)
{
    const int total = Deler->height() > 0 ? Deler->height() : 800 - 40 - 34 - 26;
    Deler->setSizes({std::max(1, total - hoyde - Deler->handleWidth()), hoyde});
    BunnPanel->resize(BunnPanel->width(), hoyde);
}

QString TMainForm::Statustekst() const { return Statuslinje->text(); }

void TMainForm::SettStatustekst(const std::string& tekst) { Statuslinje->setText(Q(tekst)); }

void TMainForm::VisAvlesning(const std::string& tekst)
{
    if (!tekst.empty()) {
        SettStatustekst(tekst);
        avlesningIStatus_ = Statuslinje->text();
    }
    const QString t = Q(tekst);
    const bool harPlass = Statuslinje->fontMetrics().horizontalAdvance(t) <= Statuslinje->width();
    const QString linjer = harPlass ? QString() : QString(t).replace(QStringLiteral("     "), QStringLiteral("\n"));
    if (linjer == vistAvlesning_)
        return;
    vistAvlesning_ = linjer;
    if (linjer.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Below and right of the pointer (or the keyboard's cursor), clear of the curve under it.
    const QPoint ved(Peker.MusX + 16, std::clamp(Peker.MusY, 0, Diagram->height()) + 16);
    QToolTip::showText(Diagram->mapToGlobal(ved), linjer, Diagram, {}, 60000);
}

void TMainForm::GlemAvlesning()
{
    // A read-out of another view, band or list of files would read as one of this; any other
    // message stays.
    if (!avlesningIStatus_.isEmpty() && Statuslinje->text() == avlesningIStatus_)
        Statuslinje->clear();
    avlesningIStatus_.clear();
    if (!vistAvlesning_.isEmpty()) {
        vistAvlesning_.clear();
        QToolTip::hideText();
    }
}

void TMainForm::closeEvent(QCloseEvent* e)
{
    if (Tilstand.Laster()) {
        // The load stops first (within a block of its file), then the window closes with the
        // files it has, so nothing half-applied is saved.
        avsluttEtterLasting_ = true;
        if (last_ && last_->Jobb) {
            last_->Jobb->Avbryt();
            QMetaObject::invokeMethod(this, &TMainForm::TaImotLest, Qt::QueuedConnection);
        }
        e->ignore();
        return;
    }
    try {
        LagreInnstillinger();
    } catch (const std::bad_alloc&) {
        // Out of memory while saving: the old file is untouched, and the window still closes.
    }
    if (klipprad_)
        klipprad_->close(); // it belongs to the window, and goes with it
    QMainWindow::closeEvent(e);
}
