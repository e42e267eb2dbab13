// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/liten_disk.h"
#include "support/uprivilegert.h"
#include "support/vindu.h"
#include "window/innstillinger.h"
#include "window/rutenett.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Les(const QString& sti)
{
    std::ifstream inn(sti.toStdString(), std::ios::binary);
    std::stringstream s;
    s << inn.rdbuf();
    return s.str();
}

// The first bytes of a file that may be far too large to read whole.
std::string Begynnelse(const QString& sti)
{
    std::ifstream inn(sti.toStdString(), std::ios::binary);
    std::string s(64, '\0');
    inn.read(s.data(), static_cast<std::streamsize>(s.size()));
    s.resize(static_cast<std::size_t>(inn.gcount()));
    return s;
}

void Skriv(const QString& sti, const std::string& tekst)
{
    std::ofstream(sti.toStdString(), std::ios::binary) << tekst;
}

TEST(Innstillinger, RundturGjennomEnEkteFil)
{
    TTestvindu t;
    const QString a = t.Antenne("a.s1p");
    const QString b = t.Antenne("b.s1p");
    {
        TMainForm& f = t.Start({a, b});
        f.VelgSkala(4);
        f.VisDipper(false);
        SettKryss(f, 1, false);
        f.VelgAB(1, 0);
        f.VelgBaand(2);
        f.move(40, 30);
        f.resize(1100, 700);
        t.Lukk();
    }
    const std::string ini = Les(t.Ini());
    EXPECT_LT(ini.find("[Innstillinger]"), ini.find("[Vindu]"));
    EXPECT_LT(ini.find("[Vindu]"), ini.find("[Filer]"));

    TMainForm& f = t.Start();
    ASSERT_EQ(f.Tilstand.Filer().size(), 2u);
    EXPECT_EQ(f.Tilstand.Filer()[0]->Filnavn, a.toStdString());
    EXPECT_TRUE(f.Tilstand.Filer()[0]->Valg.Vis);
    EXPECT_FALSE(f.Tilstand.Filer()[1]->Valg.Vis);
    EXPECT_EQ(SkalaValg(f)->currentIndex(), 4);
    EXPECT_EQ(f.Tilstand.Visning().SkalaTopp, 20.0);
    EXPECT_FALSE(VisDipperBoks(f)->isChecked());
    EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, 2);
    EXPECT_TRUE(Baandknapper(f)[3]->isChecked());
    EXPECT_EQ(AValg(f)->currentIndex(), 1);
    EXPECT_EQ(BValg(f)->currentIndex(), 0);
    EXPECT_EQ(f.size(), QSize(1100, 700));
    EXPECT_EQ(f.Tilstand.SisteMappe, t.Mappe.Rot().string() + "/");
}

TEST(Innstillinger, DetStartenIkkeKunneBrukeSiesIEnRapport)
{
    // What of the settings cannot be used is said at once, before their files are read, and again
    // with what the files' stored choices could not use, in one report: the line holds every
    // reason one after the other, its tooltip one a line.
    TTestvindu t;
    const QString a = t.Antenne("a.s1p");
    Skriv(t.Ini(), "[Innstillinger]\nBaandnavn = 99 m\n[Filer]\nAntall=1\nFil1=" + a.toStdString() + "\nKabel1=tull\n");
    t.Form = std::make_unique<TMainForm>(std::vector<std::string>{}, t.Dialoger, t.Ini(), TLasting::Senere);
    TMainForm& f = *t.Form;
    const QString baand = QStringLiteral("Båndet «99 m» fra forrige gang finnes ikke i båndplanen «HF»; viser hele planen.");
    EXPECT_EQ(f.Statustekst(), baand);
    EXPECT_TRUE(StatusLinje(f)->toolTip().isEmpty());
    f.show();
    f.LastFilene();
    ASSERT_TRUE(VentPaaLasting(f));
    const QString kabel = QStringLiteral("Matekabelen til «a» er ikke brukt: «tull» er ingen matekabel");
    EXPECT_EQ(f.Statustekst(), baand + QStringLiteral("  ") + kabel);
    EXPECT_EQ(StatusLinje(f)->toolTip(), baand + QLatin1Char('\n') + kabel);
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty());
}

TEST(Innstillinger, GrenserDaarligeVerdierOgManglendeFil)
{
    TTestvindu t;
    const QString a = t.Antenne("a.s1p");
    const QString c = t.Antenne("c.s1p");
    Skriv(t.Ini(), "[innstillinger]\nSkala=9\nVisDipper=yes\nBaand=12\n"
                   "[VINDU]\nBredde=1000\nHoyde=abc\nTabellhoyde=50\n"
                   "[Filer]\nAntall=3\nFil1=" + a.toStdString() + "\nVis1=0\nFil2=" +
                       t.Mappe.Sti("borte.s1p").string() + "\nFil3=" + c.toStdString() +
                       "\nA=1\nB=2\n");
    TMainForm& f = t.Start();
    EXPECT_EQ(SkalaValg(f)->currentIndex(), 5);
    EXPECT_EQ(f.Tilstand.Visning().SkalaTopp, 50.0);
    EXPECT_FALSE(VisDipperBoks(f)->isChecked());
    EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, HelePlanen);
    EXPECT_EQ(f.width(), 1000);
    EXPECT_EQ(f.height(), 800); // not an integer: the current height
    EXPECT_EQ(f.BunnHoyde(), 120);
    ASSERT_EQ(f.Tilstand.Filer().size(), 2u);
    EXPECT_FALSE(f.Tilstand.Filer()[0]->Valg.Vis);
    EXPECT_TRUE(f.Tilstand.Filer()[1]->Valg.Vis);
    EXPECT_EQ(f.Tilstand.FilA(), f.Tilstand.Filer()[1].get()); // A = 1 is now the file of Fil3
    EXPECT_EQ(BValg(f)->currentIndex(), 1);    // B = 2 is out of range: the usual choice stays
    t.Lukk();

    Skriv(t.Ini(), "[Innstillinger]\nSkala=-4\n[Vindu]\nTabellhoyde=900\nBredde=1200\n");
    TMainForm& g = t.Start();
    EXPECT_EQ(SkalaValg(g)->currentText(), "2");
    EXPECT_EQ(g.BunnHoyde(), 600);
}

TEST(Innstillinger, VinduUtenBreddeOgMaksimert)
{
    TTestvindu t;
    Skriv(t.Ini(), "[Vindu]\nMaksimert=1\nTabellhoyde=300\n");
    TMainForm& f = t.Start();
    EXPECT_FALSE(f.isMaximized());
    EXPECT_EQ(f.BunnHoyde(), 220);
    t.Lukk();

    Skriv(t.Ini(), "[Innstillinger]\nBaand=5\n[Vindu]\nVenstre=11\nTopp=12\nBredde=1001\nHoyde=701\n");
    TMainForm& g = t.Start();
    EXPECT_EQ(g.Tilstand.Visning().ValgtBaand, 5);
    ZoomInnKnapp(g)->click(); // free range: the stored band stays
    g.showMaximized();
    QApplication::processEvents();
    t.Lukk();
    const std::string ini = Les(t.Ini());
    // Baand and the normal bounds keep their lines; Maksimert changes.
    EXPECT_NE(ini.find("Baand=5\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Maksimert = 1\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Bredde=1001\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Venstre=11\n"), std::string::npos) << ini;
}

TEST(Innstillinger, DetBrukerenSkrevBlirStaaende)
{
    // A hand-written file with everything the program does not own: comments above and below
    // sections, a comment right above [Filer], odd lines, repeated keys, spaces around values,
    // CR LF line ends and no line end at the very end.
    TTestvindu t;
    const std::string eget = "[Eget]\r\n; min merknad\r\nnokkel =  verdi med mellomrom  \r\n"
                             "linje uten likhetstegn\r\ngjentatt=1\r\ngjentatt=2\r\n";
    const std::string over = "; over Filer\r\n";
    const std::string hale = "; siste kommentar";
    Skriv(t.Ini(), "; laget for hånd\r\n[Innstillinger]\r\nSkala=2\r\nUkjent = 42 \r\n" + over +
                       "[Filer]\r\nAntall=0\r\n\r\n" + eget + hale);
    t.Start();
    t.Lukk();
    const std::string ini = Les(t.Ini());
    EXPECT_EQ(ini.rfind("; laget for hånd\r\n[Innstillinger]\r\nSkala=2\r\nUkjent = 42 \r\n", 0), 0u)
        << ini;
    EXPECT_NE(ini.find(over + "\r\n" + eget + hale + "\r\n"), std::string::npos) << ini;
    EXPECT_LT(ini.find("[Vindu]"), ini.find("[Filer]")); // Filer moves to the end
    EXPECT_EQ(ini.find("[Filer]"), ini.rfind("[")) << ini;
    EXPECT_EQ(ini.find("\n\n"), std::string::npos) << "new lines take the file's CR LF";
}

TEST(Innstillinger, FilSomBegynnerMedByteOrdensmerke)
{
    // Editors on some systems start a UTF-8 file with a byte-order mark: the first section is
    // still found, and the mark stays where it was.
    TTestvindu t;
    Skriv(t.Ini(), "\xEF\xBB\xBF[Innstillinger]\nSkala=1\n");
    TMainForm& f = t.Start();
    EXPECT_EQ(SkalaValg(f)->currentIndex(), 1);
    f.VelgSkala(2);
    t.Lukk();
    EXPECT_EQ(Les(t.Ini()).rfind("\xEF\xBB\xBF[Innstillinger]\nSkala = 2\n", 0), 0u) << Les(t.Ini());
}

TEST(Innstillinger, VondeFilnavnOverlevarEnOmstart)
{
    TTestvindu t;
    const std::vector<std::string> navn = {
        t.Mappe.Sti("inj\n[Innstillinger]\nSkala=5\n[Filer]\nAntall=0\nx.s1p").string(),
        t.Mappe.Sti("evil\nAntall=2147483647\nx.s1p").string(),
        t.Mappe.Sti("slutter med mellomrom.s1p ").string(),
        t.Mappe.Sti("latin1_\xe6\xf8\xe5.s1p").string(),
    };
    for (const std::string& n : navn)
        syntetisk::SkrivFil(n, 100, syntetisk::Format::MA);
    TMainForm& f = t.StartMedStier(navn);
    ASSERT_EQ(f.Tilstand.Filer().size(), navn.size()) << "names that are not UTF-8 load from the command line";
    t.Lukk();
    TMainForm& g = t.Start();
    ASSERT_EQ(g.Tilstand.Filer().size(), navn.size());
    for (std::size_t i = 0; i < navn.size(); ++i)
        EXPECT_EQ(g.Tilstand.Filer()[i]->Filnavn, navn[i]);
    EXPECT_EQ(SkalaValg(g)->currentIndex(), 3);
}

TEST(Innstillinger, StortAntallOgStortVinduHengerIkke)
{
    TTestvindu t;
    const QString a = t.Antenne("a.s1p");
    Skriv(t.Ini(), "[Vindu]\nBredde=2147483647\nHoyde=2147483647\nVenstre=-5000\nTopp=9000\n"
                   "[Filer]\nAntall=2147483647\nFil1=" + a.toStdString() + "\n");
    TMainForm& f = t.Start();
    EXPECT_EQ(f.Tilstand.Filer().size(), 1u);
    const QSize skrivebord = f.screen()->virtualSize();
    EXPECT_LE(f.width(), skrivebord.width());
    EXPECT_LE(f.height(), skrivebord.height());
}

TEST(Innstillinger, VinduetKommerTilbakeDerDetSees)
{
    // A stored place is used where the window's top can be seen and dragged; anywhere else the
    // window is centred on the primary screen.
    const QRect skjerm = QGuiApplication::primaryScreen()->availableGeometry();
    struct Tilfelle {
        int venstre, topp;
        bool beholdt;
    };
    for (const Tilfelle& c : {Tilfelle{skjerm.left() + 10, skjerm.top() + 20, true},
                              Tilfelle{skjerm.right() - 150, skjerm.top(), true},
                              Tilfelle{skjerm.left() - 800, skjerm.top() + 5, true},
                              Tilfelle{-5000, 9000, false},
                              Tilfelle{5000, 5000, false},
                              Tilfelle{100000, 100000, false},
                              Tilfelle{skjerm.right() - 40, skjerm.top(), false},
                              Tilfelle{skjerm.left(), skjerm.bottom() - 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.venstre << "," << c.topp);
        TTestvindu t;
        Skriv(t.Ini(), "[Vindu]\nBredde=900\nHoyde=600\nVenstre=" + std::to_string(c.venstre) +
                           "\nTopp=" + std::to_string(c.topp) + "\n");
        TMainForm& f = t.Start();
        if (c.beholdt) {
            EXPECT_EQ(f.pos(), QPoint(c.venstre, c.topp));
        } else {
            EXPECT_EQ(f.pos(), skjerm.center() - f.rect().center());
        }
    }
}

TEST(Innstillinger, InnstillingsfilSomIkkeErVanligFil)
{
    TTestvindu t;
    ASSERT_EQ(::mkfifo(t.Ini().toLocal8Bit().constData(), 0600), 0);
    TMainForm& f = t.Start(); // would block for ever reading a FIFO
    EXPECT_EQ(SkalaValg(f)->currentIndex(), 3);
    t.Lukk();
    struct stat st {};
    ASSERT_EQ(::stat(t.Ini().toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "nothing is written over it";
}

TEST(Innstillinger, InstallertProgramHolderSegHjemme)
{
    // The installation's bin folders, also by a link to them; the build folder and /tmp are not.
    EXPECT_TRUE(ErInstallasjonsmappe(QStringLiteral("/usr/bin")));
    TTestvindu t;
    const auto lenke = t.Mappe.Sti("bin");
    std::filesystem::create_directory_symlink("/usr/bin", lenke);
    EXPECT_TRUE(ErInstallasjonsmappe(QString::fromStdString(lenke.string())));
    EXPECT_FALSE(ErInstallasjonsmappe(QString::fromStdString(t.Mappe.Rot().string())));
    EXPECT_FALSE(ErInstallasjonsmappe(QStringLiteral("/tmp")));
}

TEST(Innstillinger, FilSomIkkeErInnstillingerBlirLiggende)
{
    // Binary rubbish, text with a zero byte, and a file far beyond any settings file (sparse, so
    // the test is quick): none is read or written over; the program starts with its defaults
    // and says why.
    struct Tilfelle {
        const char* navn;
        std::function<void(const QString&)> lag;
        const char* hvorfor;
    };
    const Tilfelle tilfeller[] = {
        {"søppel",
         [](const QString& sti) {
             std::string soppel(4096, '\0');
             for (std::size_t i = 0; i < soppel.size(); ++i)
                 soppel[i] = static_cast<char>((i * 131) % 251);
             Skriv(sti, soppel);
         },
         "er ikke en tekstfil"},
        {"nullbyte", [](const QString& sti) { Skriv(sti, std::string("[Innstillinger]\nSkala=1\n") + '\0'); },
         "er ikke en tekstfil"},
        {"3 GB",
         [](const QString& sti) {
             Skriv(sti, "[Innstillinger]\nSkala=1\n");
             std::filesystem::resize_file(sti.toStdString(), 3ull << 30);
         },
         "er større enn 16 MiB"},
    };
    for (const Tilfelle& c : tilfeller) {
        SCOPED_TRACE(c.navn);
        TTestvindu t;
        c.lag(t.Ini());
        const auto foer = std::filesystem::file_size(t.Ini().toStdString());
        const std::string start = Begynnelse(t.Ini());
        TMainForm& f = t.Start();
        EXPECT_EQ(SkalaValg(f)->currentIndex(), 3);
        EXPECT_TRUE(f.Tilstand.Filer().empty());
        EXPECT_TRUE(f.Statustekst().contains(QString::fromUtf8(c.hvorfor))) << f.Statustekst().toStdString();
        f.VelgSkala(0);
        t.Lukk();
        EXPECT_EQ(std::filesystem::file_size(t.Ini().toStdString()), foer);
        EXPECT_EQ(Begynnelse(t.Ini()), start);
    }
}

TEST(Innstillinger, LagrerBareDetSomKanLesesTilbake)
{
    // The user's own lines fill the settings file to just below 16 MiB, and the window holds files
    // at paths of 3 500 bytes: the save keeps the user's lines and as many files as fit, the next
    // start reads it, opens those files and says how many were left out.
    constexpr std::size_t Grense = std::size_t{16} << 20;
    TTestvindu t;
    std::filesystem::path mappe = t.Mappe.Rot();
    while (mappe.string().size() < 3400)
        mappe /= std::string(200, 'd');
    std::filesystem::create_directories(mappe);
    QStringList filer;
    for (int i = 0; i < 20; ++i) {
        const std::string sti = (mappe / ("fil" + std::to_string(10 + i) + ".s1p")).string();
        syntetisk::SkrivFil(sti, 50, syntetisk::Format::MA);
        filer << QString::fromStdString(sti);
    }
    const std::string brukerens = "[Mitt]\nfyll = " + std::string(Grense - 40'000, 'x') + "\n";
    Skriv(t.Ini(), brukerens);
    TMainForm& f = t.Start(filer);
    ASSERT_EQ(f.Tilstand.Filer().size(), 20u);
    f.VelgAB(19, 2);
    t.Lukk();
    const auto storrelse = std::filesystem::file_size(t.Ini().toStdString());
    EXPECT_LE(storrelse, Grense);
    EXPECT_EQ(Begynnelse(t.Ini()), brukerens.substr(0, Begynnelse(t.Ini()).size()));

    TMainForm& g = t.Start();
    const std::size_t n = g.Tilstand.Filer().size();
    ASSERT_GT(n, 0u);
    ASSERT_LT(n, 20u);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(QString::fromStdString(g.Tilstand.Filer()[i]->Filnavn), filer[static_cast<int>(i)]);
    EXPECT_EQ(g.Statustekst(), QString::number(20 - n) +
                                   QStringLiteral(" filer fra forrige gang fikk ikke plass i innstillingsfilen "
                                                  "(den kan være høyst 16 MiB) og er ikke åpnet igjen."));
    EXPECT_EQ(g.Tilstand.B(), 2);
    t.Lukk();

    // Full to the brim with the user's lines: nothing the program adds fits, and the file stays
    // as it was, readable at the next start.
    const std::string full = "[Mitt]\nfyll = " + std::string(Grense - 100, 'x') + "\n";
    Skriv(t.Ini(), full);
    TMainForm& h = t.Start();
    h.VelgSkala(0);
    t.Lukk();
    EXPECT_EQ(std::filesystem::file_size(t.Ini().toStdString()), full.size());
    TMainForm& i = t.Start();
    EXPECT_EQ(i.Statustekst(), QStringLiteral("Åpne S1P-filer med «Åpne...», eller dra dem inn i vinduet."));
}

// The names in a folder, so a failed save can be seen to leave nothing behind.
std::vector<std::string> Innhold(const std::string& mappe)
{
    std::vector<std::string> navn;
    for (const auto& e : std::filesystem::directory_iterator(mappe))
        navn.push_back(e.path().filename().string());
    std::sort(navn.begin(), navn.end());
    return navn;
}

TEST(Innstillinger, FullDiskLarGammelFilVaere)
{
    LitenDisk disk(64);
    if (!disk.Montert())
        GTEST_SKIP() << disk.Hvorfor();
    const QString ini = QString::fromStdString(disk.Sti("kurvelo.ini"));
    const std::string gammel = "[Innstillinger]\nSkala=1\n";
    Skriv(ini, gammel);
    disk.Fyll();
    TTestvindu t;
    TMainForm({t.Antenne("a.s1p").toStdString()}, t.Dialoger, ini).close();
    EXPECT_EQ(Les(ini), gammel);
    EXPECT_EQ(Innhold(disk.Sti("")), (std::vector<std::string>{"fyll", "kurvelo.ini"}));
}

TEST(Innstillinger, SkrivebeskyttetMappeLarGammelFilVaere)
{
    namespace fs = std::filesystem;
    TTestvindu t;
    const std::string gammel = "[Innstillinger]\nSkala=1\n";
    const std::string mappe = t.Mappe.Sti("laast").string();
    fs::create_directory(mappe);
    const QString ini = QString::fromStdString(mappe + "/kurvelo.ini");
    Skriv(ini, gammel);
    fs::permissions(mappe, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(mappe.c_str(), W_OK) != 0) {
        TMainForm({}, t.Dialoger, ini).close();
    } else {
        // Root writes everywhere: the same save by the folder's owner, an ordinary user.
        const auto nobody = uprivilegert::Nobody();
        if (!nobody || ::chown(mappe.c_str(), nobody->Uid, nobody->Gid) != 0 ||
            ::chown(ini.toLocal8Bit().constData(), nobody->Uid, nobody->Gid) != 0)
            GTEST_SKIP() << "kan ikke gi mappen til brukeren nobody";
        std::string hvorfor;
        const auto status = uprivilegert::KjorSomNobody(
            {fs::read_symlink("/proc/self/exe").string(), "--start-og-lukk", ini.toStdString()},
            hvorfor);
        if (!status)
            GTEST_SKIP() << "kan ikke lagre som vanlig bruker: " << hvorfor;
        ASSERT_EQ(*status, 0);
    }
    fs::permissions(mappe, fs::perms::owner_all);
    EXPECT_EQ(Les(ini), gammel);
    EXPECT_EQ(Innhold(mappe), std::vector<std::string>{"kurvelo.ini"});
}

// Ctrl+Shift+N turns the language for the next start, said in that language, and keeps it under
// a key of its own; a window never told keeps none, so the system's language decides.
TEST(Innstillinger, SpraaketFraVinduetTilNesteStart)
{
    TTestvindu t;
    t.Start();
    t.Lukk();
    EXPECT_EQ(Les(t.Ini()).find("Sprak"), std::string::npos);
    EXPECT_EQ(LagretSprak(t.Ini()), std::nullopt);

    TMainForm& f = t.Start();
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.Statustekst(), QStringLiteral("Kurvelo speaks English from the next start (Ctrl+Shift+N: back to Norwegian)."));
    t.Lukk();
    EXPECT_NE(Les(t.Ini()).find("\nSprak = en\n"), std::string::npos) << Les(t.Ini());
    EXPECT_EQ(LagretSprak(t.Ini()), TSprak::Engelsk);

    TMainForm& g = t.Start();
    QTest::keyClick(&g, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g.Statustekst(), QStringLiteral("Kurvelo snakker norsk fra neste start (Ctrl+Shift+N: tilbake til engelsk)."));
    t.Lukk();
    EXPECT_EQ(LagretSprak(t.Ini()), TSprak::Norsk);
    // This run stays as it started.
    EXPECT_EQ(GjeldendeSprak(), TSprak::Norsk);
}

} // namespace
