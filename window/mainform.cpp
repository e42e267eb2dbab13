// SPDX-License-Identifier: GPL-3.0-or-later
// Building the window: the panels at their places, connected to the document; the keys, the
// read-out beside the pointer, and closing.
#include "window/mainform.h"
#include "data/oversettelse.h"

#include "diagram/diagramlag.h"
#include "diagram/qtekst.h"
#include "window/dialoger.h"
#include "window/diagramdeler.h"
#include "window/diagramflate.h"
#include "window/filpanel.h"
#include "window/folger.h"
#include "window/klippradvindu.h"
#include "window/markorvindu.h"
#include "window/resultatpanel.h"
#include "window/statuslinje.h"
#include "window/tilgang.h"
#include "window/tilpasningsvindu.h"
#include "window/verktoypanel.h"
#include "tekst/sprak.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <new>


TMainForm::TMainForm(const std::vector<std::string>& argumenter,
                     std::shared_ptr<TDialoger> dialoger, const QString& innstillingsfil,
                     TLasting lasting)
    : dialoger_(dialoger ? std::move(dialoger) : std::make_shared<TDialoger>()),
      innlesing_(std::make_unique<TInnlesing>(Tilstand, static_cast<TLastevindu&>(*this), EtterLestFil,
                                               Lesetraader)),
      oppstart_(std::make_unique<TOppstart>(Tilstand, *innlesing_, static_cast<TOppstartsvindu&>(*this), argumenter)),
      innstillingsfil_(innstillingsfil)
{
    InstallerTilgang();
    resize(1340, 800);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    FormCreate();
    if (lasting == TLasting::Straks)
        LastFilene();
}

void TMainForm::LastFilene() { oppstart_->Start(); }

void TMainForm::LesFiler(std::vector<std::string> navn, TLastevalg valg)
{
    innlesing_->LesFiler(std::move(navn), std::move(valg));
}

TMainForm::~TMainForm()
{
    // A read still under way reports to this window; it stops and is waited for first.
    folger_->Stopp();
    innlesing_->Stopp();
    // The advice beside the window draws from it and tells it when it is hidden.
    delete klipprad_;
    klipprad_ = nullptr;
    // The analyser's job is stopped and waited for before the files it adds to go.
    delete maaledialog_;
    maaledialog_ = nullptr;
    // The controls call back into this window (painting, pointer, list and table events); they
    // go first, while the files and the pointer handling they use still exist.
    delete takeCentralWidget();
}

void TMainForm::DokumentEndret(TEndring hva)
{
    const TVisning& v = Tilstand.Visning();
    // A read-out of another view, another band or other files would read as one of these; a
    // zoom keeps it.
    if (Har(hva, TEndring::Filer) || Har(hva, TEndring::Type) ||
        (Har(hva, TEndring::Baand) && v.ValgtBaand != FrittOmraade))
        GlemAvlesning();
    if (Har(hva, TEndring::Type)) {
        Peker.Drar = false; // a drag begun in one view means nothing in another
        if (Peker.MusOver)
            pekerstyring_->VisMusInfo();
    }
    if (Har(hva, TEndring::Filer | TEndring::Plan))
        VisPlantips();
    if (Har(hva, TEndring::Lasting)) {
        for (QShortcut* s : listekommandoer_)
            s->setEnabled(!Tilstand.Laster()); // they change the list, which the load is filling
        innlesing_->VisFremdrift();
    }
    const TEndring vistIRaadet = TEndring::Filer | TEndring::Maalinger | TEndring::Filvalg | TEndring::AB |
                                 TEndring::Brytere | TEndring::Klipp | TEndring::Plan;
    if (Har(hva, vistIRaadet))
        OppdaterKlipprad();
    if (Har(hva, TEndring::Filer | TEndring::Maalinger | TEndring::Filvalg | TEndring::AB | TEndring::Baand |
                     TEndring::Plan | TEndring::Tilpasning))
        OppdaterTilpasning();
    if (Har(hva, TEndring::Filer | TEndring::Maalinger | TEndring::Filvalg | TEndring::Markorer))
        OppdaterMarkorer();
    // Every other kind shows in the diagram: its kept picture is old. Qt paints it once however
    // often it is asked.
    if (static_cast<unsigned>(hva) & ~static_cast<unsigned>(TEndring::Lasting | TEndring::Utvalg)) {
        diagramlag_->Forkast();
        diagram_->update();
    }
}

void TMainForm::FormCreate()
{
    setWindowTitle(tr("Kurvelo %1 – sammenligning av SWR-målinger").arg(QStringLiteral(KURVELO_VERSJON)));
    setAcceptDrops(true);
    setMinimumSize(900, 560);
    setFont(QFont(DiagramFont, 9));

    auto* sentral = new QWidget(this);
    auto* kolonne = new QVBoxLayout(sentral);
    kolonne->setContentsMargins(0, 0, 0, 0);
    kolonne->setSpacing(0);
    setCentralWidget(sentral);

    verktoy_ = new TVerktoypanel(Tilstand, sentral);
    kolonne->addWidget(verktoy_);
    connect(verktoy_, &TVerktoypanel::Aapne, this, &TMainForm::AapneKlikk);
    connect(verktoy_, &TVerktoypanel::LeggTil, this, &TMainForm::LeggTilKlikk);
    connect(verktoy_, &TVerktoypanel::Fjern, this, &TMainForm::FjernKlikk);
    connect(verktoy_, &TVerktoypanel::FjernAlle, this, &TMainForm::FjernAlleKlikk);
    connect(verktoy_, &TVerktoypanel::NyeKnapper, this, &TMainForm::SettTabRekkefolge);

    auto* status = new QStatusBar(this);
    status_ = new TStatuslinje(status);
    status->addWidget(status_, 1);
    setStatusBar(status);

    // The splitter holds the diagram over the bottom panel; its handle is the 6-pixel bar.
    deler_ = new TDiagramdeler(sentral);
    deler_->setHandleWidth(6);
    deler_->setChildrenCollapsible(false);
    kolonne->addWidget(deler_, 1);
    diagram_ = new TDiagramFlate(deler_);
    bunn_ = new QWidget(deler_);
    deler_->addWidget(diagram_);
    deler_->addWidget(bunn_);
    deler_->setStretchFactor(0, 1);
    deler_->setStretchFactor(1, 0);
    auto* rad = new QHBoxLayout(bunn_);
    rad->setContentsMargins(0, 0, 0, 0);
    rad->setSpacing(6);
    filer_ = new TFilpanel(Tilstand, bunn_);
    connect(filer_->AapneMappe(), &QAction::triggered, this, &TMainForm::AapneMappeKlikk);
    connect(filer_->Matekabel(), &QAction::triggered, this, &TMainForm::MatekabelKlikk);
    connect(filer_->Kalibrer(), &QAction::triggered, this, &TMainForm::KalibrerKlikk);
    connect(filer_->Raa(), &QAction::triggered, this, &TMainForm::RaaKlikk);
    rad->addWidget(filer_);
    resultater_ = new TResultatpanel(Tilstand, bunn_);
    connect(resultater_, &TResultatpanel::ABValgt, this, &TMainForm::VelgAB);
    rad->addWidget(resultater_, 1);
    SettBunnHoyde(220);

    // The pointer reads the layout the layers last painted by.
    diagramlag_ = std::make_unique<TDiagramlag>();
    pekerstyring_ = std::make_unique<TPekerstyring>(*this, Tilstand.Visning(), diagramlag_->Utforming(),
                                                    Peker, Tilstand.Filer());
    diagram_->Peker = pekerstyring_.get();
    diagram_->Avlesning = [this] {
        return Peker.MusOver ? QString::fromStdString(pekerstyring_->MusInfo()) : QString();
    };
    diagram_->setAccessibleName(tr("Diagram"));
    SettTabRekkefolge();
    diagram_->VedTegning = [this](QPainter& m, int w, int h) { DiagramPaint(m, w, h); };

    // A file the analyser software saves anew is read again once it has been quiet a moment.
    folger_ = new TFolger(
        Tilstand, [this] { return Tilstand.Laster(); },
        [this](const std::string& sti, TLesing& lest) { return oppstart_->TaImotUlest(sti, lest); }, this);
    connect(folger_, &TFolger::Melding, this, &TMainForm::SettStatustekst);
    connect(folger_, &TFolger::Runde, this, [this](const std::vector<int>& lest) {
        for (const int i : lest)
            emit LestPaaNytt(i);
    });
    connect(&Tilstand, &TTilstand::Endret, this, &TMainForm::DokumentEndret);

    LagHurtigtaster();

    LesInnstillinger();
}

std::vector<std::pair<QString, QString>> TMainForm::Hurtigtaster(const TBaandplan& plan)
{
    // Ctrl+0 and Alt+1 … Alt+9 as the plan in force has them: its whole range and its first nine
    // bands.
    const int n = std::min(plan.Antall(), 9);
    const QString baandtaster = n == 1 ? QStringLiteral("Alt+1") : QStringLiteral("Alt+1 … Alt+%1").arg(n);
    const QString baandene = n == 0   ? QString()
                             : n == 1 ? tr("Båndet %1").arg(Q(plan[0].Betegnelse))
                                      : tr("Båndene %1 … %2").arg(Q(plan[0].Betegnelse), Q(plan[n - 1].Betegnelse));
    std::vector<std::pair<QString, QString>> taster = {
        {QStringLiteral("Ctrl+O"), tr("Åpne...")},
        {QStringLiteral("Ctrl+Shift+O"), tr("Legg til...")},
        {QStringLiteral("Ctrl+Alt+O"), tr("Åpne mappe... (alle S1P-filene, ordnet etter tid)")},
        {tr("Delete"), tr("Fjern (når fillisten har fokus)")},
        {tr("Mellomrom"), tr("Kryss av eller fjern krysset for filen i listen")},
        {tr("Alt+Opp / Alt+Ned"), tr("Flytt filen opp eller ned i listen")},
        {QStringLiteral("Ctrl++ / Ctrl+−"), tr("Zoom inn / Zoom ut")},
        {QStringLiteral("Ctrl+0"), Q(Tekst("Baandplan", plan.Helhet.c_str()))},
        {baandtaster, baandene},
        {QStringLiteral("Ctrl+B"), tr("Båndplan: HF, HF med 160 m, VHF/UHF, Alle, eller en egen")},
        {tr("Venstre / Høyre"),
         Q(Tasteord(&TTasteord::Piler, Tekst("TMainForm", "Flytt pekeren i diagrammet (med Shift: ti piksler")) + ")")},
        {QStringLiteral("Home / End"), Q(Tasteord(&TTasteord::Ender, Tekst("TMainForm", "Pekeren til diagrammets kant")))},
        {tr("Page Up / Page Down"), tr("Flytt visningen en halv bredde")},
        {QStringLiteral("+ / −"), tr("Zoom om pekeren i diagrammet")},
        {tr("Escape"), tr("Avbryt et drag i diagrammet, eller lesingen av filer som pågår")},
        {tr("Piltastene, Page Up / Page Down"), tr("Flytt cellen i resultattabellen (når den har fokus)")},
        {QStringLiteral("Home / End, Ctrl+Home / Ctrl+End"),
         tr("Tabellens første eller siste kolonne; med Ctrl første eller siste celle")},
        {tr("Enter / Mellomrom"), tr("Velg båndet til cellen i resultattabellen")},
        {QStringLiteral("Ctrl+D"), tr("Neste diagram: %1").arg(Q(Oppramsing(&TVisningsnavn::Valg, ", ", ", ")))},
        {tr("Ctrl+Opp / Ctrl+Ned"), Q(Tasteord(&TTasteord::Skala, Tekst("TMainForm", "SWR-skalaen høyere / lavere")))},
        {QStringLiteral("Ctrl+Shift+L"), tr("Tidsvisningen: sprangets impedans (lavpass) eller |Γ|")},
        {QStringLiteral("Ctrl+Shift+F"), tr("Tidsvisningen: avstand i fot eller meter")},
        {QStringLiteral("Ctrl+Shift+V"), tr("Tidsvisningen: hastighetsfaktoren avstanden regnes med")},
        {QStringLiteral("Ctrl+K"), tr("Klippråd: hvor mye som må klippes for å få dippen til målet")},
        {QStringLiteral("Ctrl+L"), tr("Matekabel: se den valgte filen ved antennen, med kabelen tatt bort")},
        {QStringLiteral("Ctrl+T"), tr("Tilpasning: L-nettverkene for A ved pekerens frekvens (ellers dippen i båndet), i Smith-diagrammet")},
        {QStringLiteral("Ctrl+E"), tr("Markør ved pekerens frekvens, vist i alle diagrammene (høyst åtte)")},
        {QStringLiteral("Ctrl+Shift+E"), tr("Markørene: verdiene, forskjellen mellom to, skriv inn eller fjern")},
        {QStringLiteral("Ctrl+M"), tr("Klipprådets mål ved pekeren i diagrammet")},
        {QStringLiteral("Ctrl+Shift+M"), tr("Mål...: mål direkte med en NanoVNA over USB, én gang eller om og om igjen")},
        {QStringLiteral("Ctrl+Shift+K"),
         tr("Kalibrer...: egen kalibrering med kortslutning, åpen og last, fra filer eller målt med analysatoren; "
            "brukes på målingene og filene merket «Rå måling»")},
        {QStringLiteral("Ctrl+S"), tr("Lagre bilde, rapport eller CSV")},
        {QStringLiteral("Ctrl+P"), tr("Skriv ut rapporten")},
        {QStringLiteral("Ctrl+C"), tr("Kopier resultattabellen (når den har fokus)")},
        {QStringLiteral("Ctrl+Shift+N"), tr("Språk: norsk eller engelsk (English) fra neste start")},
        {QStringLiteral("Ctrl+Q"), tr("Avslutt")},
        {QStringLiteral("F1"), tr("Denne oversikten")},
    };
    if (n == 0) // a plan of no bands has no band keys
        taster.erase(std::find_if(taster.begin(), taster.end(), [&](const auto& t) { return t.first == baandtaster; }));
    return taster;
}

QString TMainForm::HurtigtasterSomTabell(const TBaandplan& plan)
{
    // A table, so the descriptions line up whatever the keys' widths.
    QString tekst = QStringLiteral("<table cellspacing=\"2\">");
    for (const auto& [taster, hva] : Hurtigtaster(plan))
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
    listetast(QKeySequence(Qt::Key_Delete), &TMainForm::FjernKlikk, Qt::WidgetShortcut, filer_);
    listetast(QKeySequence(Qt::ALT | Qt::Key_Up), [this] { FlyttFil(-1); }, Qt::WidgetShortcut, filer_);
    listetast(QKeySequence(Qt::ALT | Qt::Key_Down), [this] { FlyttFil(1); }, Qt::WidgetShortcut, filer_);
    tast(QKeySequence(Qt::CTRL | Qt::Key_Plus), &TMainForm::ZoomInn);
    tast(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TMainForm::ZoomInn); // + without Shift
    tast(QKeySequence(Qt::CTRL | Qt::Key_Minus), &TMainForm::ZoomUt);
    tast(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { VelgBaand(HelePlanen); });
    // The plan's first nine bands.
    for (int i = 0; i < 9; ++i)
        tast(QKeySequence(Qt::ALT | (Qt::Key_1 + i)), [this, i] {
            if (Tilstand.Plan()->Har(i))
                VelgBaand(i);
        });
    tast(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { verktoy_->VelgPlan(); });
    tast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), &TMainForm::MaalKlikk);
    tast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), &TMainForm::KalibrerKlikk);
    tast(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { SkalaSteg(1); });
    tast(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { SkalaSteg(-1); });
    tast(QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        VelgDiagramtype(NesteVisning(Tilstand.Visning().Type));
    });
    tast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), [this] { VelgTidslavpass(!Tilstand.Visning().Tid.Lavpass); });
    tast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] { VelgAvstandIFot(!Tilstand.Visning().Tid.Fot); });
    tast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &TMainForm::SkrivTidsVF);
    tast(QKeySequence(Qt::CTRL | Qt::Key_K), &TMainForm::VisKlipprad);
    tast(QKeySequence(Qt::CTRL | Qt::Key_L), &TMainForm::MatekabelKlikk);
    tast(QKeySequence(Qt::CTRL | Qt::Key_M), &TMainForm::KlippmaalVedPekeren);
    tast(QKeySequence(Qt::CTRL | Qt::Key_T), &TMainForm::VisTilpasning);
    tast(QKeySequence(Qt::CTRL | Qt::Key_E), &TMainForm::MarkorVedPekeren);
    tast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &TMainForm::VisMarkorer);
    tast(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), &TMainForm::ByttSprak);
    tast(QKeySequence(Qt::CTRL | Qt::Key_Q), &TMainForm::close);
    tast(QKeySequence(Qt::Key_F1), [this] {
        dialoger_->VisInfo(this, tr("Hurtigtaster"), HurtigtasterSomTabell(*Tilstand.Plan()));
    });
}

QList<QWidget*> TMainForm::Tabrekkefolge() const
{
    QList<QWidget*> r = verktoy_->Tabrekkefolge();
    r << diagram_ << filer_ << resultater_->Tabrekkefolge();
    return r;
}

void TMainForm::SettTabRekkefolge()
{
    const QList<QWidget*> r = Tabrekkefolge();
    // Each call puts the second widget right after the first, so the pairs must be linked from the
    // front for the chain to hold together.
    for (qsizetype i = 1; i < r.size(); ++i)
        setTabOrder(r[i - 1], r[i]);
}

int TMainForm::BunnHoyde() const { return deler_->OnsketBunnhoyde(); }

void TMainForm::SettBunnHoyde(int hoyde) { deler_->SettOnsketBunnhoyde(hoyde); }

QString TMainForm::Statustekst() const { return status_->text(); }

void TMainForm::SettStatustekst(const std::string& tekst) { status_->Sett(Q(tekst)); }

void TMainForm::VisFeil(const QString& tekst, const QString& detaljer) { dialoger_->VisFeil(this, tekst, detaljer); }

void TMainForm::FilerLest() { folger_->MerkEndring(); }

void TMainForm::SerieValgt()
{
    oppstart_->GlemVentendeA();
    oppstart_->GlemVentendeB();
}

void TMainForm::LukkEtterLasting() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void TMainForm::VisIStatuslinjen(const QString& tekst, const QString& detaljer) { status_->Sett(tekst, detaljer); }

int TMainForm::DiagramBunn() const { return diagram_->mapToGlobal(QPoint(0, diagram_->height() - 1)).y(); }

void TMainForm::VisAvlesning(const std::string& tekst)
{
    if (!tekst.empty())
        status_->SettAvlesning(Q(tekst));
    const QString t = Q(tekst);
    const bool harPlass = status_->fontMetrics().horizontalAdvance(t) <= status_->width();
    const QString linjer = harPlass ? QString() : QString(t).replace(QStringLiteral("     "), QStringLiteral("\n"));
    if (linjer == vistAvlesning_)
        return;
    vistAvlesning_ = linjer;
    if (linjer.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Below and right of the pointer (or the keyboard's cursor), clear of the curve under it.
    const QPoint ved(Peker.MusX + 16, std::clamp(Peker.MusY, 0, diagram_->height()) + 16);
    QToolTip::showText(diagram_->mapToGlobal(ved), linjer, diagram_, {}, 60000);
}

void TMainForm::GlemAvlesning()
{
    // A read-out of another view, band or list of files would read as one of this; any other
    // message stays.
    status_->GlemAvlesning();
    if (!vistAvlesning_.isEmpty()) {
        vistAvlesning_.clear();
        QToolTip::hideText();
    }
}

void TMainForm::VisPlantips()
{
    if (const TPlan annen = PlanForFilene(Tilstand.Filer(), *Tilstand.Plan())) {
        status_->SettTips(Q(Plantips(*annen)));
        verktoy_->VisPlanvelger();
    } else {
        status_->GlemTips();
    }
}

void TMainForm::ByttSprak()
{
    const std::optional<TSprak> valgt = Tilstand.Sprakvalg ? SprakFraNavn(*Tilstand.Sprakvalg) : std::nullopt;
    const TSprak neste = valgt.value_or(GjeldendeSprak()) == TSprak::Engelsk ? TSprak::Norsk : TSprak::Engelsk;
    Tilstand.Sprakvalg = Spraknavn(neste);
    // Said in the language chosen, whichever the window speaks now: the one the user will read.
    SettStatustekst(neste == TSprak::Engelsk
                        ? "Kurvelo speaks English from the next start (Ctrl+Shift+N: back to Norwegian)."
                        : "Kurvelo snakker norsk fra neste start (Ctrl+Shift+N: tilbake til engelsk).");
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

void TMainForm::closeEvent(QCloseEvent* e)
{
    if (Tilstand.Laster()) {
        // The load stops first, then the window closes with the files it has.
        innlesing_->Lukk();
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
    for (QDialog* vindu : std::initializer_list<QDialog*>{tilpasning_, markorer_})
        if (vindu)
            vindu->close();
    QMainWindow::closeEvent(e);
}
