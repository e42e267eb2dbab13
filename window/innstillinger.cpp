// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: the state of the last run, read once at start and written once at close.
#include "window/innstillinger.h"
#include "data/oversettelse.h"
#include "window/filnavn.h"
#include "window/deling.h"
#include "tekst/innstillingsverdier.h"

#include "data/skrivfil.h"
#include "diagram/qtekst.h"
#include "data/utf8.h"
#include "tekst/filliste.h"
#include "tekst/inifil.h"
#include "tekst/kalibrering.h"
#include "tekst/lagredevalg.h"
#include "tekst/tidsdomene.h"
#include "tekst/trygg.h"
#include "window/mainform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <charconv>
#include <cstdio>
#include <cstring>


namespace {

enum class TLest { Mangler, Lest, Ulesbar, ForStor, IkkeTekst };

// Thousands of files at long paths fit many times over: a file beyond this is no settings file of
// ours, and the line keeper would need several times its size in memory.
constexpr std::int64_t StorsteInnstillingsfil = std::int64_t{16} << 20;

// The settings file's bytes: only a regular file within the bound (see LesHeleFilen), and text.
TLest LesInnstillingsfil(const QString& sti, std::string& tekst)
{
    switch (LesHeleFilen(Filbytes(sti), StorsteInnstillingsfil, tekst)) {
    case THelFilLest::Mangler:
        return TLest::Mangler;
    case THelFilLest::Ulesbar:
        return TLest::Ulesbar;
    case THelFilLest::ForStor:
        return TLest::ForStor;
    case THelFilLest::Lest:
        break;
    }
    if (tekst.find('\0') == std::string::npos)
        return TLest::Lest;
    tekst.clear();
    return TLest::IkkeTekst;
}

// Why a settings file is left alone, for the status bar; empty when it is read.
QString Hvorfor(TLest lest, const QString& sti)
{
    const QString navn = QFileInfo(sti).fileName();
    switch (lest) {
    case TLest::ForStor:
        return TMainForm::tr("Innstillingsfilen «%1» er større enn 16 MiB og er ikke lest. Kurvelo starter "
                             "med standardvalgene og lagrer ikke innstillinger over den.")
            .arg(navn);
    case TLest::IkkeTekst:
        return TMainForm::tr("Innstillingsfilen «%1» er ikke en tekstfil og er ikke lest. Kurvelo starter "
                             "med standardvalgene og lagrer ikke innstillinger over den.")
            .arg(navn);
    default:
        return {};
    }
}

// Enough of the window's top lies on some screen to see it and drag it by its title: a strip
// of at least 100 pixels (or the whole width) and 20 pixels high.
bool KanSees(const QRect& vindu)
{
    const QRect topp(vindu.left(), vindu.top(), vindu.width(), 40);
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect felles = topp.intersected(s->availableGeometry());
        if (felles.width() >= std::min(vindu.width(), 100) && felles.height() >= 20)
            return true;
    }
    return false;
}

} // namespace

bool ErInstallasjonsmappe(const QString& programmappe)
{
    // The folders an installation puts the program in, as the build knew them; compared as
    // the folders they really are, links resolved.
    const QString ekte = QFileInfo(programmappe).canonicalFilePath();
    for (const char* mappe : {KURVELO_INSTALLERT_BIN, KURVELO_PAKKET_BIN}) {
        const QString m = QFileInfo(QString::fromUtf8(mappe)).canonicalFilePath();
        if (!m.isEmpty() && m == ekte)
            return true;
    }
    return false;
}

QString TMainForm::InnstillingsFil() const
{
    return innstillingsfil_.isEmpty() ? StandardInnstillingsfil() : innstillingsfil_;
}

std::optional<TSprak> LagretSprak(const QString& innstillingsfil)
{
    std::string tekst;
    if (LesInnstillingsfil(innstillingsfil, tekst) != TLest::Lest)
        return std::nullopt;
    const TLagredeValg valg = LesValg(TIniFil(tekst));
    return valg.Sprak ? SprakFraNavn(*valg.Sprak) : std::nullopt;
}

QString StandardInnstillingsfil()
{
    const QString brukerens = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                              QStringLiteral("/kurvelo.ini");
    // An installed program keeps its settings in the user's configuration folder, for every
    // user, root too: the folder it was installed to belongs to the package manager.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    if (ErInstallasjonsmappe(program.absolutePath()))
        return brukerens;
    // A copy anywhere else keeps them beside the program file, where it can.
    const QString ved = program.absolutePath() + QLatin1Char('/') + program.completeBaseName() +
                        QStringLiteral(".ini");
    if (QFileInfo::exists(ved) || QFileInfo(program.absolutePath()).isWritable())
        return ved;
    return brukerens;
}

void TMainForm::LesInnstillinger()
{
    std::string tekst;
    const QString sti = InnstillingsFil();
    const TLest lest = LesInnstillingsfil(sti, tekst);
    // The user's plans are his whatever became of the settings.
    std::vector<std::string> meldinger = oppstart_->LesEgnePlaner(Filbytes(Planmappe()));
    for (std::string& m : oppstart_->LesEgneKabler(Filbytes(Kabeltabellfil())))
        meldinger.push_back(std::move(m));
    if (lest != TLest::Lest && lest != TLest::Mangler) {
        // Nothing applied; the status bar says why when the user can do something about it.
        if (const QString hvorfor = Hvorfor(lest, sti); !hvorfor.isEmpty())
            meldinger.insert(meldinger.begin(), hvorfor.toStdString());
        if (!meldinger.empty())
            SettStatustekst(meldinger.front());
        return;
    }
    const TLagredeValg valg = LesValg(TIniFil(tekst));

    Tilstand.SisteMappe = valg.Mappe;
    Tilstand.Lagringsmappe = valg.Lagringsmappe.value_or(std::string());
    Tilstand.Sprakvalg = valg.Sprak;
    Tilstand.Lagringstype = std::clamp(valg.Lagringstype.value_or(0), 0, static_cast<int>(Lagringsfiltre().size()) - 1);
    VelgSkala(std::clamp(valg.Skala, 0, static_cast<int>(Skalatopper.size()) - 1));
    VisDipper(valg.VisDipper);
    VisBaandbredde(valg.VisBaandbredde);
    VelgDiagramtype(VisningNummer(valg.Diagramtype).value_or(TDiagramtype::SWR));
    if (!valg.Markorer.empty())
        Tilstand.SettMarkorer(valg.Markorer);
    TTidsoppsett tid = Tilstand.Visning().Tid;
    tid.Fot = valg.AvstandIFot.value_or(tid.Fot);
    tid.Lavpass = valg.Tidslavpass.value_or(tid.Lavpass);
    if (const std::optional<TVindu> vindu = TolkVindu(valg.Tidsvindu.value_or(std::string())))
        tid.Vindu = *vindu;
    Tilstand.SettTidsoppsett(tid);

    if (valg.Bredde) {
        // No bigger than the whole desktop: a size beyond it would only cost memory and time,
        // and would be saved back at every close.
        const QSize skrivebord = screen() ? screen()->virtualSize() : QSize(1 << 14, 1 << 14);
        const int venstre = valg.Venstre.value_or(x());
        const int topp = valg.Topp.value_or(y());
        resize(std::min(*valg.Bredde, skrivebord.width()),
               std::min(valg.Hoyde.value_or(height()), skrivebord.height()));
        // The stored place only where the window can be seen and taken hold of there; a screen
        // that is gone or a hostile number would otherwise keep it out of sight for good.
        if (KanSees(QRect(venstre, topp, width(), height())))
            move(venstre, topp);
        else if (const QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
        SettBunnHoyde(std::clamp(valg.Tabellhoyde, 120, 600));
        if (valg.Maksimert)
            setWindowState(windowState() | Qt::WindowMaximized);
    }

    // The calibration before the files, which it corrects as they come; one that cannot be read is
    // kept as the user's choice, and said.
    if (valg.Kalibrering && !valg.Kalibrering->empty()) {
        std::string feil;
        std::shared_ptr<const TKalibrering> kal = LesKalibreringsfil(*valg.Kalibrering, feil);
        if (!kal)
            meldinger.push_back(tr("Kalibreringen er ikke brukt: %1.").arg(Q(feil)).toStdString());
        Tilstand.SettKalibrering(std::move(kal), *valg.Kalibrering);
    }

    // The plan and band, and the files and what to choose among them once they are there, are
    // the start's.
    oppstart_->BrukValg(valg, std::move(meldinger));
}

QString TMainForm::Planmappe() const
{
    return QFileInfo(InnstillingsFil()).absolutePath() + QStringLiteral("/baandplaner");
}

QString TMainForm::Kabeltabellfil() const
{
    return QFileInfo(InnstillingsFil()).absolutePath() + QStringLiteral("/kabler.txt");
}

void TMainForm::LagreInnstillinger()
{
    const QString sti = InnstillingsFil();
    std::string tekst;
    const TLest lest = LesInnstillingsfil(sti, tekst);
    if (lest != TLest::Lest && lest != TLest::Mangler)
        return; // an existing file we cannot or will not read is left alone, not overwritten
    TLagredeValg valg;
    valg.Mappe = Tilstand.SisteMappe;
    if (!Tilstand.Lagringsmappe.empty()) {
        valg.Lagringsmappe = Tilstand.Lagringsmappe;
        valg.Lagringstype = Tilstand.Lagringstype;
    }
    valg.Sprak = Tilstand.Sprakvalg;
    valg.Skala = Tilstand.Skala();
    valg.VisDipper = Tilstand.VisDipper();
    valg.VisBaandbredde = Tilstand.VisBaandbredde();
    valg.Diagramtype = static_cast<int>(Tilstand.Visning().Type);
    valg.Markorer = Tilstand.Markorer();
    // The view along the cable's choices once the user has made them, and over a line that is there.
    const TLagredeValg forrige = LesValg(TIniFil(tekst));
    const TTidsoppsett& tid = Tilstand.Visning().Tid;
    const TTidsoppsett forvalgt;
    if (tid.Fot != forvalgt.Fot || forrige.AvstandIFot)
        valg.AvstandIFot = tid.Fot;
    if (tid.Lavpass != forvalgt.Lavpass || forrige.Tidslavpass)
        valg.Tidslavpass = tid.Lavpass;
    if (tid.Vindu != forvalgt.Vindu || forrige.Tidsvindu)
        valg.Tidsvindu = Vindusord(tid.Vindu);
    const TBaandplan& plan = *Tilstand.Plan();
    const bool standard = Tilstand.Plan() == HFPlan();
    valg.Baandplan = standard ? std::string() : plan.Navn;
    const int baand = Tilstand.Visning().ValgtBaand;
    if (baand >= HelePlanen && standard)
        valg.Baand = baand;
    if (baand >= HelePlanen)
        valg.Baandnavn = plan.Har(baand) ? plan[baand].Betegnelse : std::string();
    if (Tilstand.KlippMaal() && Tilstand.Klippmaal()) {
        if (standard)
            valg.Klippbaand = Tilstand.KlippBaand();
        valg.Klippbaandnavn = plan[Tilstand.KlippBaand()].Betegnelse;
        valg.Klippmaal = Tilstand.KlippMaal();
    }
    // A plan that was not there this time is the user's choice still.
    if (const auto& savnet = Tilstand.SavnetPlan) {
        valg.Baandplan = savnet->Navn;
        valg.Baand.reset();
        valg.Baandnavn = savnet->Baandnavn;
        valg.Klippbaand.reset();
        valg.Klippbaandnavn = savnet->Klippbaandnavn;
        valg.Klippmaal = savnet->Klippmaal;
    }

    valg.Maksimert = isMaximized();
    if (!isMaximized() && !isMinimized()) {
        valg.Venstre = x();
        valg.Topp = y();
        valg.Bredde = width();
        valg.Hoyde = height();
    }
    valg.Tabellhoyde = BunnHoyde();

    // The loaded files, then those of the last settings that a load called off never reached.
    valg.Filer.reserve(Tilstand.Filer().size() + Tilstand.Uleste().size());
    for (const auto& f : Tilstand.Filer())
        valg.Filer.push_back({f->Filnavn, f->Valg.Vis, f->Valg.Lengde, f->Valg.Kabelvalg, f->Valg.Raa});
    valg.Kalibrering = Tilstand.Kalibreringsfil();
    for (const TUlestFil& u : Tilstand.Uleste())
        valg.Filer.push_back(u.Fil);
    valg.A = oppstart_->LagretA();
    valg.B = oppstart_->LagretB();

    TIniFil ini(tekst);
    if (!SkrivValgInnenfor(ini, std::move(valg), StorsteInnstillingsfil)) {
        // Written, it could not be read back: the file stays as it is, readable.
        std::fputs(Fyll(Tekst("TMainForm", "Kurvelo: innstillingene er ikke lagret; %1 ville blitt større enn 16 MiB\n"),
                        {TerminalTrygg(Filbytes(sti))})
                       .c_str(),
                   stderr);
        return;
    }

    // The whole file is written beside the old one and renamed over it, so a failed write
    // never leaves a half-written settings file.
    QDir().mkpath(QFileInfo(sti).absolutePath());
    std::string melding;
    SkrivHeleFilen(Filbytes(sti), ini.Tekst(), melding);
}
