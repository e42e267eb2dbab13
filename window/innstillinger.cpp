// The settings file: the state of the last run, read once at start and written once at close.
#include "window/innstillinger.h"
#include "window/filnavn.h"
#include "tekst/innstillingsverdier.h"

#include "data/skrivfil.h"
#include "data/utf8.h"
#include "tekst/filliste.h"
#include "tekst/inifil.h"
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
    const QString navn = QStringLiteral("«") + QFileInfo(sti).fileName() + QStringLiteral("»");
    const QString ellers = QStringLiteral(
        " Kurvelo starter med standardvalgene og lagrer ikke innstillinger over den.");
    switch (lest) {
    case TLest::ForStor:
        return QStringLiteral("Innstillingsfilen ") + navn +
               QStringLiteral(" er større enn 16 MiB og er ikke lest.") + ellers;
    case TLest::IkkeTekst:
        return QStringLiteral("Innstillingsfilen ") + navn +
               QStringLiteral(" er ikke en tekstfil og er ikke lest.") + ellers;
    default:
        return {};
    }
}

// Typed access with our rules; section and key names are matched without case.
class TInnstillinger {
public:
    explicit TInnstillinger(TIniFil& ini) : ini_(ini) {}

    const char* Raa(const char* seksjon, const std::string& nokkel) const
    {
        const std::string* v = ini_.Verdi(seksjon, nokkel);
        return v ? v->c_str() : nullptr;
    }
    int Heltall(const char* seksjon, const std::string& nokkel, int standard) const
    {
        return TolkHeltall(Raa(seksjon, nokkel)).value_or(standard);
    }
    bool Boolsk(const char* seksjon, const std::string& nokkel, bool standard) const
    {
        return TolkBoolsk(Raa(seksjon, nokkel), standard);
    }
    std::string Bytes(const char* seksjon, const std::string& nokkel) const
    {
        const char* v = Raa(seksjon, nokkel);
        return v ? DekodetVerdi(v) : std::string();
    }
    bool Har(const char* seksjon, const char* nokkel) const { return Raa(seksjon, nokkel); }

    void Skriv(const char* seksjon, const char* nokkel, const std::string& bytes)
    {
        ini_.Sett(seksjon, nokkel, KodetVerdi(bytes));
    }
    void Skriv(const char* seksjon, const char* nokkel, int verdi)
    {
        ini_.Sett(seksjon, nokkel, std::to_string(verdi));
    }
    void Skriv(const char* seksjon, const char* nokkel, bool verdi)
    {
        ini_.Sett(seksjon, nokkel, verdi ? "1" : "0");
    }

private:
    TIniFil& ini_;
};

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

std::string Nummerert(const char* ord, std::size_t n) { return ord + std::to_string(n); }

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
    if (!innstillingsfil_.isEmpty())
        return innstillingsfil_;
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
    if (lest != TLest::Lest && lest != TLest::Mangler) {
        // Nothing applied; the status bar says why when the user can do something about it.
        if (const QString hvorfor = Hvorfor(lest, sti); !hvorfor.isEmpty())
            SettStatustekst(hvorfor.toStdString());
        return;
    }
    TIniFil ini(tekst);
    const TInnstillinger inn(ini);

    Tilstand.SisteMappe = inn.Bytes("Innstillinger", "Mappe");
    VelgSkala(std::clamp(inn.Heltall("Innstillinger", "Skala", 3), 0, 5));
    VisDipper(inn.Boolsk("Innstillinger", "VisDipper", true));
    VisBaandbredde(inn.Boolsk("Innstillinger", "VisBaandbredde", false));
    const int type = inn.Heltall("Innstillinger", "Diagramtype", 0);
    VelgDiagramtype(type >= 0 && type <= 2 ? static_cast<TDiagramtype>(type) : TDiagramtype::SWR);

    if (inn.Har("Vindu", "Bredde")) {
        // No bigger than the whole desktop: a size beyond it would only cost memory and time,
        // and would be saved back at every close.
        const QSize skrivebord = screen() ? screen()->virtualSize() : QSize(1 << 14, 1 << 14);
        const int bredde = std::min(inn.Heltall("Vindu", "Bredde", width()), skrivebord.width());
        const int hoyde = std::min(inn.Heltall("Vindu", "Hoyde", height()), skrivebord.height());
        const int topp = inn.Heltall("Vindu", "Topp", y());
        const int venstre = inn.Heltall("Vindu", "Venstre", x());
        resize(bredde, hoyde);
        // The stored place only where the window can be seen and taken hold of there; a screen
        // that is gone or a hostile number would otherwise keep it out of sight for good.
        if (KanSees(QRect(venstre, topp, width(), height())))
            move(venstre, topp);
        else if (const QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
        SettBunnHoyde(std::clamp(inn.Heltall("Vindu", "Tabellhoyde", 220), 120, 600));
        if (inn.Boolsk("Vindu", "Maksimert", false))
            setWindowState(windowState() | Qt::WindowMaximized);
    }

    // A file names no more files than the section has keys, whatever "Antall" claims. The files
    // themselves are read by LastFilene, which also applies A, B and the band once they are there.
    const std::size_t antall = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, inn.Heltall("Filer", "Antall", 0))),
        ini.AntallNokler("Filer"));
    lagredeFiler_.clear();
    for (std::size_t n = 1; n <= antall; ++n) {
        std::string fil = inn.Bytes("Filer", Nummerert("Fil", n));
        if (!fil.empty())
            lagredeFiler_.emplace_back(std::move(fil), inn.Boolsk("Filer", Nummerert("Vis", n), true));
    }
    lagretA_ = inn.Heltall("Filer", "A", -1);
    lagretB_ = inn.Heltall("Filer", "B", -1);
    lagretBaand_ = inn.Heltall("Innstillinger", "Baand", HeleHF);
}

void TMainForm::LagreInnstillinger()
{
    const QString sti = InnstillingsFil();
    std::string tekst;
    const TLest lest = LesInnstillingsfil(sti, tekst);
    if (lest != TLest::Lest && lest != TLest::Mangler)
        return; // an existing file we cannot or will not read is left alone, not overwritten
    TIniFil ini(tekst);
    TInnstillinger ut(ini);

    ini.FjernSeksjon("Filer"); // written anew, at the end
    ut.Skriv("Innstillinger", "Mappe", Tilstand.SisteMappe);
    ut.Skriv("Innstillinger", "Skala", Tilstand.Skala());
    ut.Skriv("Innstillinger", "VisDipper", Tilstand.VisDipper);
    ut.Skriv("Innstillinger", "VisBaandbredde", Tilstand.VisBaandbredde);
    ut.Skriv("Innstillinger", "Diagramtype", static_cast<int>(Tilstand.Visning.Type));
    if (Tilstand.Visning.ValgtBaand >= HeleHF)
        ut.Skriv("Innstillinger", "Baand", Tilstand.Visning.ValgtBaand);

    ut.Skriv("Vindu", "Maksimert", isMaximized());
    if (!isMaximized() && !isMinimized()) {
        ut.Skriv("Vindu", "Venstre", x());
        ut.Skriv("Vindu", "Topp", y());
        ut.Skriv("Vindu", "Bredde", width());
        ut.Skriv("Vindu", "Hoyde", height());
    }
    ut.Skriv("Vindu", "Tabellhoyde", BunnHoyde());

    // The loaded files, then those of the last settings that a load called off never reached.
    std::vector<std::pair<std::string, std::string>> filer;
    filer.reserve(2 * (Tilstand.Filer.size() + ulesteFiler_.size()) + 3);
    filer.emplace_back("Antall", std::to_string(Tilstand.Filer.size() + ulesteFiler_.size()));
    const auto skriv = [&](const std::string& navn, bool vis) {
        const std::size_t n = filer.size() / 2 + 1;
        filer.emplace_back(Nummerert("Fil", n), KodetVerdi(navn));
        filer.emplace_back(Nummerert("Vis", n), vis ? "1" : "0");
    };
    for (const auto& f : Tilstand.Filer)
        skriv(f->Filnavn, f->Vis);
    for (const auto& [navn, vis] : ulesteFiler_)
        skriv(navn, vis);
    filer.emplace_back("A", std::to_string(Tilstand.A()));
    filer.emplace_back("B", std::to_string(Tilstand.B()));
    ini.LeggTilSeksjon("Filer", filer);

    // The whole file is written beside the old one and renamed over it, so a failed write
    // never leaves a half-written settings file.
    QDir().mkpath(QFileInfo(sti).absolutePath());
    std::string melding;
    SkrivHeleFilen(Filbytes(sti), ini.Tekst(), melding);
}
