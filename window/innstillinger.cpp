// The settings file: the state of the last run, read once at start and written once at close.
#include "window/innstillinger.h"

#include "window/mainform.h"

#include "data/skrivfil.h"

#include "diagram/diagramflate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <charconv>
#include <cstring>

// Debian ships SimpleIni with its definitions behind SI_IMPLEMENTATION; this is the one file
// that uses it, and keeps values as UTF-8 bytes.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

std::optional<int> TolkHeltall(const char* verdi)
{
    if (!verdi)
        return std::nullopt;
    const char* slutt = verdi + std::strlen(verdi);
    const char* start = verdi + (*verdi == '+' && verdi[1] != '-' ? 1 : 0);
    int v = 0;
    const auto [stopp, feil] = std::from_chars(start, slutt, v);
    if (feil != std::errc() || stopp != slutt || start == slutt)
        return std::nullopt;
    return v;
}

bool TolkBoolsk(const char* verdi, bool standard)
{
    if (!verdi || !*verdi)
        return standard;
    return verdi[0] == '1';
}

namespace {

// Section and key names are matched without case (CSimpleIniA compares that way).
class TInnstillinger {
public:
    explicit TInnstillinger(CSimpleIniA& ini) : ini_(ini) {}

    int Heltall(const char* seksjon, const char* nokkel, int standard) const
    {
        return TolkHeltall(ini_.GetValue(seksjon, nokkel, nullptr)).value_or(standard);
    }
    bool Boolsk(const char* seksjon, const char* nokkel, bool standard) const
    {
        return TolkBoolsk(ini_.GetValue(seksjon, nokkel, nullptr), standard);
    }
    QString Tekst(const char* seksjon, const char* nokkel) const
    {
        return QString::fromUtf8(ini_.GetValue(seksjon, nokkel, ""));
    }
    bool Har(const char* seksjon, const char* nokkel) const
    {
        return ini_.GetValue(seksjon, nokkel, nullptr) != nullptr;
    }

    void Skriv(const char* seksjon, const char* nokkel, const QString& verdi)
    {
        ini_.SetValue(seksjon, nokkel, verdi.toUtf8().constData());
    }
    void Skriv(const char* seksjon, const char* nokkel, int verdi)
    {
        ini_.SetValue(seksjon, nokkel, std::to_string(verdi).c_str());
    }
    void Skriv(const char* seksjon, const char* nokkel, bool verdi)
    {
        ini_.SetValue(seksjon, nokkel, verdi ? "1" : "0");
    }

private:
    CSimpleIniA& ini_;
};

std::string Nummerert(const char* ord, int n) { return ord + std::to_string(n); }

} // namespace

QString TMainForm::InnstillingsFil() const
{
    if (!innstillingsfil_.isEmpty())
        return innstillingsfil_;
    // Beside the program file, as a portable copy keeps it; an installed program whose folder
    // is not ours writes to the user's configuration folder instead.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString ved = program.absolutePath() + QLatin1Char('/') + program.completeBaseName() +
                        QStringLiteral(".ini");
    if (QFileInfo::exists(ved) || QFileInfo(program.absolutePath()).isWritable())
        return ved;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/kurvelo.ini");
}

void TMainForm::LesInnstillinger()
{
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.LoadFile(QFile::encodeName(InnstillingsFil()).constData()); // a missing file reads empty
    const TInnstillinger inn(ini);

    SisteMappe = inn.Tekst("Innstillinger", "Mappe");
    const int skala = std::clamp(inn.Heltall("Innstillinger", "Skala", 3), 0, 5);
    SkalaValg->setCurrentIndex(skala);
    Visning.SkalaTopp = Skalatopper[static_cast<std::size_t>(skala)];
    VisDipperBoks->setChecked(inn.Boolsk("Innstillinger", "VisDipper", true));

    if (inn.Har("Vindu", "Bredde")) {
        const int bredde = inn.Heltall("Vindu", "Bredde", width());
        const int hoyde = inn.Heltall("Vindu", "Hoyde", height());
        const int topp = inn.Heltall("Vindu", "Topp", y());
        const int venstre = inn.Heltall("Vindu", "Venstre", x());
        move(venstre, topp);
        resize(bredde, hoyde);
        SettBunnHoyde(std::clamp(inn.Heltall("Vindu", "Tabellhoyde", 220), 120, 600));
        if (inn.Boolsk("Vindu", "Maksimert", false))
            setWindowState(windowState() | Qt::WindowMaximized);
    }

    const int antall = inn.Heltall("Filer", "Antall", 0);
    for (int n = 1; n <= antall; ++n) {
        const QString fil = inn.Tekst("Filer", Nummerert("Fil", n).c_str());
        if (fil.isEmpty() || !QFileInfo(fil).isFile() || !LeggTilFil(fil, false))
            continue;
        FilListe.back()->Vis = inn.Boolsk("Filer", Nummerert("Vis", n).c_str(), true);
    }
    FyllABValg();
    const int a = inn.Heltall("Filer", "A", -1);
    if (a >= 0 && a < AValg->count())
        AValg->setCurrentIndex(a);
    const int b = inn.Heltall("Filer", "B", -1);
    if (b >= 0 && b < BValg->count())
        BValg->setCurrentIndex(b);

    const int baand = inn.Heltall("Innstillinger", "Baand", HeleHF);
    if (baand >= HeleHF && baand < AntallBaand)
        VelgBaand(baand);
}

void TMainForm::LagreInnstillinger()
{
    const QString sti = InnstillingsFil();
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (ini.LoadFile(QFile::encodeName(sti).constData()) < 0 && QFileInfo::exists(sti))
        return; // an existing file we cannot read is left alone rather than overwritten
    TInnstillinger ut(ini);

    ut.Skriv("Innstillinger", "Mappe", SisteMappe);
    ut.Skriv("Innstillinger", "Skala", SkalaValg->currentIndex());
    ut.Skriv("Innstillinger", "VisDipper", VisDipperBoks->isChecked());
    if (Visning.ValgtBaand >= HeleHF)
        ut.Skriv("Innstillinger", "Baand", Visning.ValgtBaand);

    ut.Skriv("Vindu", "Maksimert", isMaximized());
    if (!isMaximized() && !isMinimized()) {
        ut.Skriv("Vindu", "Venstre", x());
        ut.Skriv("Vindu", "Topp", y());
        ut.Skriv("Vindu", "Bredde", width());
        ut.Skriv("Vindu", "Hoyde", height());
    }
    ut.Skriv("Vindu", "Tabellhoyde", BunnHoyde());

    ini.Delete("Filer", nullptr);
    ut.Skriv("Filer", "Antall", static_cast<int>(FilListe.size()));
    for (std::size_t i = 0; i < FilListe.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        ut.Skriv("Filer", Nummerert("Fil", n).c_str(), QString::fromStdString(FilListe[i]->Filnavn));
        ut.Skriv("Filer", Nummerert("Vis", n).c_str(), FilListe[i]->Vis);
    }
    ut.Skriv("Filer", "A", AValg->currentIndex());
    ut.Skriv("Filer", "B", BValg->currentIndex());

    // The whole file is written beside the old one and renamed over it, so a failed write
    // never leaves a half-written settings file.
    std::string tekst;
    if (ini.Save(tekst) < 0)
        return;
    QDir().mkpath(QFileInfo(sti).absolutePath());
    std::string melding;
    SkrivHeleFilen(QFile::encodeName(sti).toStdString(), tekst, melding);
}
