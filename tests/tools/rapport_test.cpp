// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/kjor.h"
#include "support/filer.h"
#include "support/liten_disk.h"
#include "support/pdftekst.h"
#include "tekst/csv.h"
#include "tekst/kalibrering.h"
#include "data/maaletid.h"
#include "tekst/historikk.h"
#include "tekst/kabeltabell.h"
#include "tekst/klipprad.h"
#include "tekst/resultater.h"
#include "tekst/trygg.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <complex>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

std::vector<std::string> Del(const std::string& s, char skille)
{
    std::vector<std::string> deler;
    std::string del;
    std::istringstream inn(s);
    while (std::getline(inn, del, skille))
        deler.push_back(del);
    if (!s.empty() && s.back() == skille)
        deler.push_back("");
    return deler;
}

double Tall(const std::string& s)
{
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(res.ec == std::errc() && res.ptr == s.data() + s.size()) << s;
    return v;
}

TEST(RapportCSV, KolonnerPresisjonOgTommeFelt)
{
    TFilListe filer;
    filer.push_back(LesFra("/x/a.s1p", {"# MHz S RI", "6.8 0.5 0", "7.0 0.2 0", "7.0123456789 0.1 0.01",
                                        "7.1 0.2 0", "7.3 0.5 0"}));
    const std::string csv = TabellSomCSV(filer, *HFPlan(), {"sti, med komma.s1p"});
    const auto linjer = Del(csv, '\n');
    ASSERT_EQ(linjer.size(), 1u + HFPlan()->Antall() + 1u); // header, nine bands, final line end
    // The first eleven columns as ever; later ones are appended after them.
    EXPECT_EQ(linjer[0].rfind("fil,baand,dipp_funnet,dipp_mhz,dipp_swr,dipp_i_baandet,baand_gyldig,"
                              "midt_mhz,swr_midt,swr_min,swr_maks,",
                              0),
              0u);
    EXPECT_EQ(linjer.back(), "");

    // 40 m: a dip, and the band is covered.
    const std::string& rad40 = linjer[1 + 2];
    ASSERT_EQ(rad40.rfind("\"sti, med komma.s1p\",40 m,", 0), 0u) << rad40;
    const auto felt = Del(rad40.substr(rad40.find(",40 m,") + 1), ',');
    ASSERT_EQ(felt.size(), 22u) << rad40;
    const TDipp d = DippIBaand(*filer[0], *HFPlan(), 2);
    const TBaandSWR b = BaandSWR(*filer[0], *HFPlan(), 2);
    EXPECT_EQ(felt[1], "1");
    EXPECT_EQ(Tall(felt[2]), d.FrekvMHz); // reads back as the very same double
    EXPECT_EQ(Tall(felt[3]), d.SWR);
    EXPECT_EQ(felt[4], d.IBaandet ? "1" : "0");
    EXPECT_EQ(felt[5], "1");
    EXPECT_EQ(Tall(felt[6]), 7.1);
    EXPECT_EQ(Tall(felt[7]), b.SWRMidt);
    EXPECT_EQ(Tall(felt[8]), b.SWRMin);
    EXPECT_EQ(Tall(felt[9]), b.SWRMaks);

    // 80 m: no dip, not covered: empty fields, the centre still given.
    const std::string& rad80 = linjer[1];
    EXPECT_EQ(rad80.substr(rad80.find(",80 m,")), ",80 m,0,,,,0,3.65,,,,,,,,,,,,,,,");
    EXPECT_EQ(KortestTall(0.1), "0.1");
    EXPECT_EQ(KortestTall(7.05), "7.05");
}

TEST(RapportCSV, ImpedansensStorrelseVedEnormReferanse)
{
    // A file referred to 1e300 Ω: |Z| is as large as R and X, not infinite.
    TFilListe filer;
    filer.push_back(LesFra("/x/a.s1p", {"# MHz S RI R 1e300", "6.8 0.5 0.1", "7.0 0.2 0", "7.3 0.5 0"}));
    std::string punkter;
    PunkterSomCSV(*filer[0], "a", punkter, 0, 1);
    const std::vector<std::string> felt = Del(Del(punkter, '\n')[0], ',');
    ASSERT_EQ(felt.size(), 8u) << punkter;
    EXPECT_NEAR(Tall(felt[6]) / std::hypot(Tall(felt[4]), Tall(felt[5])), 1.0, 1e-15) << punkter;
}

TEST(RapportCSV, NavnSomKunneBliFormlerFaarApostrof)
{
    // A spreadsheet runs a cell that begins with =, +, -, @, a tab or a carriage return, also after
    // blanks it trims; such a name gets a ' in front, in the results and in the points alike.
    // Other names stay as they are.
    TFilListe filer;
    filer.push_back(LesFra("/x/a.s1p", {"# MHz S RI", "6.8 0.5 0", "7.0 0.2 0", "7.3 0.5 0"}));
    struct Tilfelle {
        std::string navn, felt;
    };
    for (const Tilfelle& c : {Tilfelle{"=1+2.s1p", "'=1+2.s1p"}, Tilfelle{"@SUM(1).s1p", "'@SUM(1).s1p"},
                              Tilfelle{"+a", "'+a"}, Tilfelle{"-a", "'-a"},
                              Tilfelle{"\tx", "\"'\tx\""}, Tilfelle{"\rx", "\"'\rx\""},
                              Tilfelle{"=a,b", "\"'=a,b\""}, Tilfelle{"a=b", "a=b"},
                              Tilfelle{"/x/=a.s1p", "/x/=a.s1p"}, Tilfelle{" =1+2.s1p", "' =1+2.s1p"},
                              Tilfelle{"  @a", "'  @a"}, Tilfelle{" a =b", " a =b"},
                              Tilfelle{"\n-a", "\"'\n-a\""}, Tilfelle{" ", " "}}) {
        SCOPED_TRACE(c.navn);
        const std::string csv = TabellSomCSV(filer, *HFPlan(), {c.navn});
        EXPECT_EQ(csv.substr(csv.find('\n') + 1, c.felt.size() + 6), c.felt + ",80 m,");
        std::string punkter;
        PunkterSomCSV(*filer[0], c.navn, punkter, 0, 1);
        EXPECT_EQ(punkter.rfind(c.felt + ",6.8,", 0), 0u) << punkter;
    }
}

TEST(RapportProgram, StatuskoderOgMeldinger)
{
    MidlertidigMappe mappe;
    const auto god = mappe.Sti("god.s1p").string();
    syntetisk::SkrivFil(god, 300, syntetisk::Format::MA);
    const auto h = mappe.Sti("h.s1p").string();
    {
        std::ofstream(h) << "# MHz H RI R 50\n1 0 0\n2 0 0\n3 0 0\n";
    }

    const Kjoring ok = Kjor(god + " " + god + " --a 1 --b 2");
    EXPECT_EQ(ok.Status, 0) << ok.Feil;
    EXPECT_NE(ok.Ut.find("B − A: dipp kHz / SWR"), std::string::npos) << ok.Ut;
    EXPECT_NE(ok.Ut.find("A  god:  dipp MHz / SWR"), std::string::npos) << ok.Ut;

    const Kjoring enFeil = Kjor(h + " " + god + " --csv");
    EXPECT_EQ(enFeil.Status, 1);
    EXPECT_NE(enFeil.Feil.find("Kunne ikke lese h.s1p:\n"
                               "Filen har H-parametre, som bare finnes for toporter; en enport-fil må ha S-, Z- "
                               "eller Y-parametre"),
              std::string::npos)
        << enFeil.Feil;
    EXPECT_EQ(Del(enFeil.Ut, '\n').size(), 1u + HFPlan()->Antall() + 1u); // the good file is reported

    // Targets and lengths no antenna has; outputs that cannot come together; a picture too big to
    // hold: each refused before anything is read or written.
    for (const char* feil : {"--bogus", "--a", "--a 3", "--skala 7", "--baand 41m", "--bredde x",
                             "--diagram", "--diagram SWR", "--diagram polar", "",
                             "--maal 1e-320", "--maal 1e308", "--maal 0.0009", "--lengde 1=1e308",
                             "--lengde 1=0.001", "--punkter --png x.png", "--punkter --pdf x.pdf",
                             "--punkter --historikk --baand \"40 m\"",
                             "--klipprad --historikk --baand \"40 m\"",
                             "--bredde 20000 --hoyde 20000 --png x.png"}) {
        const Kjoring k = Kjor(std::string(feil) + (std::string(feil).empty() ? "" : " " + god));
        EXPECT_EQ(k.Status, 2) << feil;
        EXPECT_NE(k.Feil.find("kurvelo-rapport: "), std::string::npos) << feil << ": " << k.Feil;
    }
    // The views by their words, and a word for none of them says which there are.
    EXPECT_EQ(Kjor("--diagram polar " + god).Feil,
              "kurvelo-rapport: --diagram må være swr, impedans, smith, historikk eller tid, ikke «polar»\n"
              "Se «kurvelo-rapport --help».\n");
    // A band as a shell makes it easy to type.
    for (const char* baand : {"40m", "40", "'40 M'", "'40 meter'"}) {
        const Kjoring k = Kjor(std::string("--klipprad --baand ") + baand + " " + god);
        EXPECT_EQ(k.Status, 0) << baand << ": " << k.Feil;
        EXPECT_EQ(k.Ut.rfind("Klippråd for 40 m", 0), 0u) << baand;
    }
    EXPECT_EQ(Kjor("--baand 'hele hf' " + god).Status, 0);
    EXPECT_EQ(Kjor("--baand helehf " + god).Status, 0);
    const Kjoring hjelp = Kjor("--help");
    EXPECT_EQ(hjelp.Status, 0);
    EXPECT_NE(hjelp.Ut.find("Bruk: kurvelo-rapport"), std::string::npos);
    EXPECT_NE(hjelp.Ut.find("--uten-dipper"), std::string::npos);
    // The bands follow the plan: the help says so, not that there are nine.
    EXPECT_NE(hjelp.Ut.find("for hvert bånd i båndplanen (standard de ni\nHF-båndene; se --baandplan)"),
              std::string::npos)
        << hjelp.Ut;
    EXPECT_EQ(hjelp.Ut.find("hvert av de ni"), std::string::npos);
}

TEST(RapportProgram, UtenNyeTraaderSammeSvar)
{
    // A system that refuses every new thread (a process at its limit): a file big enough to be
    // read in two halves is read in one go, and the points are made in turn, to the same bytes.
    MidlertidigMappe mappe;
    const auto stor = mappe.Sti("stor.s1p").string();
    ASSERT_TRUE(syntetisk::SkrivFil(stor, 250'000, syntetisk::Format::MA));
    ASSERT_GE(std::filesystem::file_size(stor), std::uintmax_t{8} << 20);
    const std::string utenTraader = std::string("LD_PRELOAD=") + KURVELO_INGEN_TRAADER +
                                    " ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 " +
                                    KURVELO_RAPPORT;
    for (const std::string valg : {"--csv --baandbredde ", "--punkter ", "--a 1 "}) {
        SCOPED_TRACE(valg);
        const Kjoring vanlig = Kjor(valg + stor);
        const Kjoring uten = Kjor(valg + stor, utenTraader);
        ASSERT_EQ(vanlig.Status, 0) << vanlig.Feil;
        EXPECT_EQ(uten.Status, 0) << uten.Feil;
        EXPECT_EQ(uten.Feil, "");
        EXPECT_EQ(uten.Ut, vanlig.Ut);
    }
}

TEST(RapportProgram, BildeUtenKjoremappeSierIngenting)
{
    // Under cron or sudo XDG_RUNTIME_DIR is often unset; painting a picture has no use for it,
    // and the program says nothing of it.
    MidlertidigMappe mappe;
    const auto fil = mappe.Sti("a.s1p").string();
    syntetisk::SkrivFil(fil, 300, syntetisk::Format::MA);
    const char* foer = std::getenv("XDG_RUNTIME_DIR");
    const std::string gammel = foer ? foer : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    const Kjoring k = Kjor(fil + " --png " + mappe.Sti("d.png").string());
    if (foer)
        ::setenv("XDG_RUNTIME_DIR", gammel.c_str(), 1);
    EXPECT_EQ(k.Status, 0);
    EXPECT_EQ(k.Feil, "");
}

TEST(RapportProgram, Bilde)
{
    MidlertidigMappe mappe;
    const auto fil = mappe.Sti("a.s1p").string();
    syntetisk::SkrivFil(fil, 300, syntetisk::Format::MA);
    const auto png = mappe.Sti("d.png").string();
    const Kjoring k = Kjor(fil + " --png " + png + " --bredde 800 --hoyde 400 --baand \"40 m\"");
    ASSERT_EQ(k.Status, 0) << k.Feil;
    QImage b(QString::fromStdString(png));
    ASSERT_EQ(b.size(), QSize(800, 400));
    EXPECT_EQ(b.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(b.pixelColor(56, 200), QColor(150, 150, 150));       // the frame's left edge
    EXPECT_EQ(b.pixelColor(800 - 18, 200), QColor(150, 150, 150)); // and its right edge

    // The other views: the impedance view has the same frame, the Smith chart none but its
    // circle, which touches the margin at the plot's right.
    const Kjoring imp = Kjor(fil + " --png " + png + " --bredde 800 --hoyde 400 --diagram impedans");
    ASSERT_EQ(imp.Status, 0) << imp.Feil;
    b = QImage(QString::fromStdString(png));
    EXPECT_EQ(b.pixelColor(800 - 18, 200), QColor(150, 150, 150));
    const Kjoring smith = Kjor(fil + " --png " + png + " --bredde 800 --hoyde 400 --diagram smith");
    ASSERT_EQ(smith.Status, 0) << smith.Feil;
    b = QImage(QString::fromStdString(png));
    EXPECT_EQ(b.pixelColor(800 - 18, 200), QColor(Qt::white));
    bool kant = false;
    for (int x = 800 - 18 - 24 - 2; x <= 800 - 18 - 24 + 2; ++x)
        for (int y = 190; y <= 230; ++y)
            kant = kant || b.pixelColor(x, y).red() < 200;
    EXPECT_TRUE(kant);
}

// Text runs load no painting library; pictures come from the painting program beside it, and
// without that program a picture run says so and writes nothing, not even the table.
TEST(RapportProgram, TekstUtenQtOgBilderFraTegneprogrammet)
{
    const Kjoring bibliotek = Kjor(KURVELO_RAPPORT, "readelf -d");
    ASSERT_EQ(bibliotek.Status, 0) << bibliotek.Feil;
    EXPECT_EQ(bibliotek.Ut.find("Qt"), std::string::npos) << bibliotek.Ut;
    EXPECT_NE(bibliotek.Ut.find("libc.so"), std::string::npos) << bibliotek.Ut;

    MidlertidigMappe mappe;
    const auto fil = mappe.Sti("a.s1p").string();
    syntetisk::SkrivFil(fil, 300, syntetisk::Format::MA);
    const auto alene = mappe.Sti("kurvelo-rapport");
    std::filesystem::copy_file(KURVELO_RAPPORT, alene);
    const Kjoring tekst = Kjor("--csv " + fil, alene.string());
    EXPECT_EQ(tekst.Status, 0) << tekst.Feil;
    EXPECT_EQ(Del(tekst.Ut, '\n').size(), 1u + HFPlan()->Antall() + 1u);
    for (const char* valg : {"--png", "--pdf"}) {
        const auto ut = mappe.Sti("ut");
        const Kjoring k = Kjor(fil + " " + valg + " " + ut.string(), alene.string());
        EXPECT_EQ(k.Status, 1) << valg;
        EXPECT_EQ(k.Ut, "") << valg;
        EXPECT_NE(k.Feil.find("kurvelo-rapport: finner ikke kurvelo-rapport-bilder, som tegner bilder og PDF"),
                  std::string::npos)
            << k.Feil;
        EXPECT_FALSE(std::filesystem::exists(ut)) << valg;
    }
}

TEST(RapportProgram, MislykkedeSkrivingerSierFra)
{
    MidlertidigMappe mappe;
    const auto fil = mappe.Sti("a.s1p").string();
    syntetisk::SkrivFil(fil, 300, syntetisk::Format::MA);

    const Kjoring full = Kjor(fil + " --csv > /dev/full");
    EXPECT_EQ(full.Status, 1);
    EXPECT_NE(full.Feil.find("kan ikke skrive til standard ut"), std::string::npos) << full.Feil;

    EXPECT_EQ(Kjor(fil + " --png ''").Status, 2);

    // A FIFO as the picture's name is refused at once instead of waiting for a reader.
    const auto fifo = mappe.Sti("fifo.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Kjoring tilFifo = Kjor(fil + " --png " + fifo + " > /dev/null");
    EXPECT_EQ(tilFifo.Status, 1);
    EXPECT_NE(tilFifo.Feil.find("Kan ikke skrive «" + fifo + "»"), std::string::npos) << tilFifo.Feil;

    LitenDisk disk(64);
    if (!disk.Montert())
        GTEST_SKIP() << disk.Hvorfor();
    disk.Fyll();
    const auto png = disk.Sti("diagram.png");
    const Kjoring fullDisk = Kjor(fil + " --png " + png + " > /dev/null");
    EXPECT_EQ(fullDisk.Status, 1);
    EXPECT_NE(fullDisk.Feil.find("Kan ikke skrive «" + png + "»"), std::string::npos) << fullDisk.Feil;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Sti("")),
                            std::filesystem::directory_iterator()),
              1) << "only the filler is left on the disk";
}

TEST(RapportProgram, FilnavnMedKontrolltegnOgKolon)
{
    MidlertidigMappe mappe;
    const std::string navn = "rød\x1b[2J\x07 2024-05-01T12:30:00";
    const auto fil = mappe.Sti(navn + ".s1p").string();
    syntetisk::SkrivFil(fil, 300, syntetisk::Format::MA);
    const std::string sitert = "'" + fil + "'";

    const Kjoring tekst = Kjor(sitert);
    EXPECT_EQ(tekst.Status, 0) << tekst.Feil;
    EXPECT_NE(tekst.Ut.find("    rød\\x1b[2J\\x07 2024-05-01T12:30:00:  dipp"), std::string::npos)
        << tekst.Ut;
    EXPECT_EQ(tekst.Ut.find('\x1b'), std::string::npos);

    const Kjoring csv = Kjor(sitert + " --csv");
    EXPECT_NE(csv.Ut.find("\n\"" + fil + "\",80 m,"), std::string::npos) << "CSV keeps the bytes";

    std::string borte = mappe.Sti("borte\x1b]0;x\x07.s1p").string();
    const Kjoring mangler = Kjor(borte.insert(0, 1, '\'').append(1, '\''));
    EXPECT_EQ(mangler.Status, 1);
    EXPECT_NE(mangler.Feil.find("Kunne ikke lese borte\\x1b]0;x\\x07.s1p:"), std::string::npos)
        << mangler.Feil;
    EXPECT_EQ(mangler.Feil.find('\x1b'), std::string::npos);

    EXPECT_EQ(TerminalTrygg("a\tb\x7f\xc2\x9b\xff\xc3\xa6"), "a\\x09b\\x7f\\xc2\\x9b\\xff\xc3\xa6");
}

TEST(RapportCSV, BaandbreddeOgResonansForEkteFiler)
{
    std::string filer;
    for (const auto& e : std::filesystem::directory_iterator(KURVELO_FIXTURES "/real"))
        if (e.path().extension() == ".s1p")
            filer += " '" + e.path().string() + "'";
    filer += " '" KURVELO_FIXTURES "/antenne.s1p'";
    const Kjoring k = Kjor(filer + " --csv");
    EXPECT_EQ(k.Status, 1) << "one of the real files cannot be read";
    const auto linjer = Del(k.Ut, '\n');
    ASSERT_EQ(linjer.size(), 1u + 9u * HFPlan()->Antall() + 1u);
    EXPECT_TRUE(linjer[0].ends_with(",swr_maks,bredde2_fra_mhz,bredde2_til_mhz,bredde2_khz,"
                                    "bredde2_aapen,bredde15_fra_mhz,bredde15_til_mhz,bredde15_khz,"
                                    "bredde15_aapen,resonans_mhz,resonans_r_ohm,resonans_type,kabel"));
    for (std::size_t i = 0; i + 1 < linjer.size(); ++i)
        ASSERT_EQ(Del(linjer[i], ',').size(), 23u) << linjer[i];
    // The synthetic antenna's 40 m row as it stands, to the last digit.
    EXPECT_EQ(linjer[1 + 8 * HFPlan()->Antall() + 2],
              std::string(KURVELO_FIXTURES "/antenne.s1p") +
                  ",40 m,1,7.106779264221,1.1576742441539816,1,1,7.1,1.2102688293283521,1.1596040803109,"
                  "3.013881322710498,7.000854549780594,7.150990975284318,150.13642550372452,0,7.040710220921969,"
                  "7.126821960815907,86.11173989393794,0,,,,");
}

TEST(RapportCSV, BreddeSomBareErAapenOppeErAapen)
{
    // A dipole (50 + jx Ω, x = 500·(f/7.1 − 7.1/f)) measured from 6.5 to 7.2 MHz: its SWR 2 and 1.5
    // edges below 7.1 lie inside, those above beyond the last point. By hand: SWR s at
    // |x| = 100·g/√(1 − g²), g = (s − 1)/(s + 1); f/f0 = u with u − 1/u = −|x|/500.
    MidlertidigMappe mappe;
    const std::string fil = mappe.Sti("dipol.s1p").string();
    ASSERT_TRUE(syntetisk::SkrivDipol(fil, 7.1, 6.5, 7.2, 1401));
    const auto linjer = Del(Kjor("--csv " + fil).Ut, '\n');
    ASSERT_GT(linjer.size(), 3u);
    const auto rad = Del(linjer[3], ',');
    ASSERT_EQ(rad[1], "40 m");
    const auto kant = [](double s) {
        const double g = (s - 1.0) / (s + 1.0);
        const double b = 100.0 * g / std::sqrt(1.0 - g * g) / 500.0;
        return 7.1 * (-b + std::sqrt(b * b + 4.0)) / 2.0;
    };
    EXPECT_NEAR(Tall(rad[11]), kant(2.0), 1e-6);
    EXPECT_EQ(rad[12], "7.2");
    EXPECT_NEAR(Tall(rad[13]), (7.2 - kant(2.0)) * 1000.0, 1e-3);
    EXPECT_EQ(rad[14], "1") << "open at its upper edge only";
    EXPECT_NEAR(Tall(rad[15]), kant(1.5), 1e-6);
    EXPECT_EQ(rad[16], "7.2");
    EXPECT_EQ(rad[18], "1");
}

TEST(RapportPunkter, VerdierRegnetUavhengigAvLeseren)
{
    // Γ as the file gives it, and what follows from it by the textbook formulas, for each data
    // format and a reference other than 50 Ω.
    struct Tilfelle {
        const char* hode;
        double a, b;   // the two numbers of the data line
        double re, im; // Γ they stand for
        const char* null; // a line for Γ = 0 in this format
    };
    const double pi = std::acos(-1.0);
    const Tilfelle tilfeller[] = {
        {"# MHz S RI R 75", 0.3, -0.4, 0.3, -0.4, "0 0"},
        {"# MHz S MA R 75", 0.5, 60.0, 0.5 * std::cos(pi / 3), 0.5 * std::sin(pi / 3), "0 0"},
        {"# MHz S DB R 75", -6.0, -30.0, std::pow(10.0, -6.0 / 20) * std::cos(-pi / 6),
         std::pow(10.0, -6.0 / 20) * std::sin(-pi / 6), "-1000 0"},
    };
    MidlertidigMappe mappe;
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.hode);
        char linje[200];
        std::snprintf(linje, sizeof linje, "%s\n7.0 %.17g %.17g\n7.1 %s\n7.2 %.17g %.17g\n", t.hode,
                      t.a, t.b, t.null, t.a, t.b);
        const std::string sti = mappe.Skriv("p.s1p", linje);
        const Kjoring k = Kjor(sti + " --punkter");
        ASSERT_EQ(k.Status, 0) << k.Feil;
        const auto linjer = Del(k.Ut, '\n');
        ASSERT_EQ(linjer.size(), 5u);
        EXPECT_EQ(linjer[0], "fil,frekv_mhz,swr,returtap_db,r_ohm,x_ohm,z_abs_ohm,kabel");
        const auto felt = Del(linjer[1], ',');
        ASSERT_EQ(felt.size(), 8u);
        const double g = std::hypot(t.re, t.im);
        const double d = (1 - t.re) * (1 - t.re) + t.im * t.im;
        const double R = 75 * (1 - t.re * t.re - t.im * t.im) / d;
        const double X = 75 * 2 * t.im / d;
        EXPECT_EQ(felt[0], sti);
        EXPECT_EQ(Tall(felt[1]), 7.0);
        EXPECT_NEAR(Tall(felt[2]), (1 + g) / (1 - g), 1e-12);
        EXPECT_NEAR(Tall(felt[3]), -20 * std::log10(g), 1e-9);
        EXPECT_NEAR(Tall(felt[4]), R, 1e-9);
        EXPECT_NEAR(Tall(felt[5]), X, 1e-9);
        EXPECT_NEAR(Tall(felt[6]), std::hypot(R, X), 1e-9);
        // Γ = 0: SWR 1, the return loss infinite and left empty.
        EXPECT_EQ(linjer[2], sti + ",7.1,1,,75,0,75,");
    }
}

TEST(RapportPunkter, EkteFilerOgEnSomIkkeKanLeses)
{
    const std::string kort = KURVELO_FIXTURES "/real/andypfau__sparameterviewer__short.s1p";
    const std::string en = KURVELO_FIXTURES "/real/scikit-rf__scikit-rf__ts_ex_8.s1p";
    const Kjoring k = Kjor(en + " " + kort + " --punkter");
    EXPECT_EQ(k.Status, 1);
    EXPECT_NE(k.Feil.find("Kunne ikke lese scikit-rf__scikit-rf__ts_ex_8.s1p"), std::string::npos);
    const auto linjer = Del(k.Ut, '\n');
    ASSERT_EQ(linjer.size(), 1u + 2501u + 1u);
    TMaalefil fil;
    std::string melding;
    ASSERT_TRUE(fil.LesFil(kort, melding));
    for (std::size_t i = 0; i < fil.Sveip().Antall(); i += 250) {
        const auto felt = Del(linjer[i + 1], ',');
        EXPECT_EQ(Tall(felt[1]), fil.Sveip().Punkt(i).FrekvMHz);
        EXPECT_EQ(Tall(felt[2]), fil.Sveip().Punkt(i).SWR);
        EXPECT_EQ(Tall(felt[4]), fil.Sveip().Punkt(i).R);
    }
}

TEST(RapportPDF, SiderOgTekst)
{
    MidlertidigMappe mappe;
    const std::string a = mappe.Sti("antenne.s1p").string();
    syntetisk::SkrivFil(a, 300, syntetisk::Format::MA);
    const std::string b = KURVELO_FIXTURES "/real/NanoVNA-Saver__nanovna-saver__bug_455.s1p";
    const std::string pdf = mappe.Sti("rapport.pdf").string();
    const Kjoring k = Kjor(a + " " + b + " --a 1 --b 2 --baand '40 m' --baandbredde --pdf " + pdf +
                           " > /dev/null");
    ASSERT_EQ(k.Status, 0) << k.Feil;
    const auto kjor = [](const std::string& kommando) {
        std::string ut;
        FILE* p = ::popen(kommando.c_str(), "r");
        char buf[4096];
        for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            ut.append(buf, n);
        if (p)
            ::pclose(p);
        return ut;
    };
    const std::string info = kjor("pdfinfo '" + pdf + "' 2>/dev/null");
    if (info.empty())
        GTEST_SKIP() << "pdfinfo mangler (poppler-utils)";
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string tekst = kjor("pdftotext '" + pdf + "' -");
    for (const char* del : {"antenne", "NanoVNA-Saver__nanovna-saver__bug_455", "40 m", "B − A: dipp kHz / SWR",
                            "SWR ≤ 2 / ≤ 1,5 (kHz)", "Frekvens (MHz)", "Ingen linjer ble forkastet"})
        EXPECT_NE(tekst.find(del), std::string::npos) << del;
    EXPECT_EQ(tekst.find("Smith"), std::string::npos);

    // The chosen view is the report's diagram, and the heading names it and the range as the
    // diagram's caption does.
    const Kjoring smith = Kjor(a + " --diagram smith --pdf " + pdf + " > /dev/null");
    ASSERT_EQ(smith.Status, 0) << smith.Feil;
    const std::string smithtekst = kjor("pdftotext '" + pdf + "' -");
    for (const char* del : {"Hele HF | SWR-skala 1 til 10 | Smith-diagram", "normert til 50 Ω", "−j0,5"})
        EXPECT_NE(smithtekst.find(del), std::string::npos) << del << "\n" << smithtekst;
}

TEST(RapportPDF, HverTallcelleHelOgNavnSomDeLeses)
{
    // Four files, the bandwidth shown: every number of the text table is in the PDF's text, and
    // a name with "fi" copies as it reads, its whole path on the first page.
    MidlertidigMappe mappe;
    const std::string a = mappe.Sti("fieldfox med et langt navn fra analysatoren.s1p").string();
    std::filesystem::copy_file(KURVELO_FIXTURES "/antenne.s1p", a);
    const std::string filer = "'" + a + "' " KURVELO_FIXTURES "/real/NanoVNA-Saver__nanovna-saver__bug_455.s1p " KURVELO_FIXTURES
                              "/real/scikit-rf__scikit-rf__P1-MSL_Open_50.s1p " KURVELO_FIXTURES
                              "/real/andypfau__sparameterviewer__short.s1p";
    const std::string pdf = mappe.Sti("rapport.pdf").string();
    ASSERT_EQ(Kjor(filer + " --a 1 --b 2 --baand '20 m' --baandbredde --pdf " + pdf + " > /dev/null").Status, 0);
    const Kjoring tabell = Kjor(filer + " --a 1 --b 2 --baandbredde");
    ASSERT_EQ(tabell.Status, 0);
    const std::string tekst = PdfTekst(pdf);
    if (tekst.empty())
        GTEST_SKIP() << "pdftotext mangler (poppler-utils)";
    EXPECT_NE(tekst.find(a), std::string::npos) << "the whole path";
    EXPECT_EQ(tekst.find("\xEF\xAC\x81"), std::string::npos) << "no fi ligature";
    std::size_t tall = 0;
    for (std::size_t i = 0; i < tabell.Ut.size();) {
        const std::size_t start = tabell.Ut.find_first_of("0123456789", i);
        if (start == std::string::npos)
            break;
        const std::size_t slutt = tabell.Ut.find_first_not_of("0123456789,", start);
        const std::string t = tabell.Ut.substr(start, slutt - start);
        EXPECT_NE(tekst.find(t), std::string::npos) << t;
        ++tall;
        i = slutt;
    }
    EXPECT_GT(tall, 100u);

    // The Smith chart's narrow legend breaks its lines rather than cutting their numbers.
    ASSERT_EQ(Kjor(filer + " --diagram smith --a 1 --b 2 --baand '20 m' --baandbredde --pdf " + pdf +
                   " > /dev/null").Status, 0);
    const std::string smith = PdfTekst(pdf);
    for (const char* del : {"1,14–2,20", "SWR ≤ 2: 313 kHz"})
        EXPECT_NE(smith.find(del), std::string::npos) << del << "\n" << smith;
}

// Numbers of a text as they stand, in order: a decimal comma inside, a sign or "≥ " before.
std::vector<std::string> Tallene(const std::string& tekst)
{
    std::vector<std::string> ut;
    const std::string uendelig = "∞";
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t start = std::min(tekst.find_first_of("0123456789", i), tekst.find(uendelig, i));
        if (start == std::string::npos)
            break;
        const std::size_t slutt = tekst.compare(start, uendelig.size(), uendelig) == 0
                                      ? start + uendelig.size()
                                      : tekst.find_first_not_of("0123456789,", start);
        std::string t = tekst.substr(start, slutt - start);
        if (!t.empty() && t.back() == ',')
            t.pop_back();
        ut.push_back(t);
        i = std::max(slutt, start + 1);
    }
    return ut;
}

TEST(RapportPDF, FirtiFilerHverTallHelt)
{
    // 40 files, the bandwidth shown, among them files whose SWR runs to millions and one whose
    // width at SWR 2 is open over gigahertz: the type shrinks, then the bands go in two blocks,
    // and every number of the text table stands whole in the PDF's table, as many times.
    MidlertidigMappe mappe;
    std::vector<std::string> stier;
    const auto skriv = [&](const std::string& navn, double fra, double til, int n, auto gamma) {
        stier.push_back(mappe.Sti(navn + ".s1p").string());
        std::FILE* f = std::fopen(stier.back().c_str(), "w");
        std::fprintf(f, "# MHz S RI R 50\n");
        for (int i = 0; i < n; ++i) {
            const double mhz = fra + (til - fra) * i / (n - 1);
            const auto [re, im] = gamma(mhz);
            std::fprintf(f, "%.6f %.9f %.9f\n", mhz, re, im);
        }
        std::fclose(f);
    };
    skriv("bredbaandslast", 1, 3000, 3000, [](double) { return std::pair{0.02, 0.01}; });
    skriv("nesten kortslutning", 1, 31, 600, [](double f) { return std::pair{-0.999998 + 1e-7 * f, 0.0}; });
    skriv("nesten aapen", 1, 31, 600, [](double f) { return std::pair{0.9999995, 0.0001 * (f - 14.1)}; });
    for (int i = 0; stier.size() < 40; ++i) {
        // Long names, as analyser programs make them: the names' column takes all it may.
        const std::string navn = std::string("dipol ") + char('a' + i % 26) + char('a' + i / 26) +
                                 " målt fra sjakken gjennom femti meter kabel etter regnet";
        stier.push_back(mappe.Sti(navn + ".s1p").string());
        syntetisk::SkrivFil(stier.back(), 400 + 37 * i, syntetisk::Format::MA, 1.0 + 0.05 * i, 30.0 + 0.1 * i);
    }
    std::string filer;
    for (const std::string& s : stier)
        filer += "'" + s + "' ";
    const std::string pdf = mappe.Sti("rapport.pdf").string();
    ASSERT_EQ(Kjor(filer + "--a 1 --b 2 --baand '20 m' --baandbredde --pdf " + pdf + " > /dev/null").Status, 0);
    const Kjoring tabell = Kjor(filer + "--a 1 --b 2 --baandbredde");
    ASSERT_EQ(tabell.Status, 0);
    // The table's pages are those after the diagram's: the cover names every file once.
    const std::string sider = PdfTekst(pdf, "-layout");
    if (sider.empty())
        GTEST_SKIP() << "pdftotext mangler (poppler-utils)";
    const std::size_t tabellstart = sider.find("SWR i båndet: midt (min–maks)");
    ASSERT_NE(tabellstart, std::string::npos);
    const std::string pdftabell = sider.substr(sider.rfind('\f', tabellstart) + 1);
    EXPECT_EQ(pdftabell.find("…"), std::string::npos) << "nothing cut";
    // The cells' numbers only: the header row and the rows' names stand again in every block
    // and on every page.
    const auto celler = [](const std::string& tekst) {
        std::string ut;
        std::istringstream inn(tekst);
        for (std::string linje; std::getline(inn, linje);) {
            if (linje.find_first_not_of(" \f") != std::string::npos &&
                linje.compare(linje.find_first_not_of(" \f"), 4, "Fil ") == 0)
                continue; // a page's or a block's header row
            for (const std::string navn : {"SWR ≤ 2 / ≤ 1,5 (kHz), Q", "B − A: båndbredde SWR ≤ 2 (kHz)"})
                if (const std::size_t p = linje.find(navn); p != std::string::npos)
                    linje.erase(p, navn.size());
            ut += linje + "\n";
        }
        return ut;
    };
    std::vector<std::string> ventet = Tallene(celler(tabell.Ut)), funnet = Tallene(celler(pdftabell));
    std::sort(ventet.begin(), ventet.end());
    std::sort(funnet.begin(), funnet.end());
    EXPECT_GT(ventet.size(), 1000u);
    std::vector<std::string> mangler, ekstra;
    std::set_difference(ventet.begin(), ventet.end(), funnet.begin(), funnet.end(), std::back_inserter(mangler));
    std::set_difference(funnet.begin(), funnet.end(), ventet.begin(), ventet.end(), std::back_inserter(ekstra));
    const auto liste = [](const std::vector<std::string>& v) {
        std::string t;
        for (std::size_t i = 0; i < std::min<std::size_t>(v.size(), 20); ++i)
            t += v[i] + " ";
        return t;
    };
    EXPECT_TRUE(mangler.empty()) << "not in the PDF: " << liste(mangler);
    EXPECT_TRUE(ekstra.empty()) << "only in the PDF: " << liste(ekstra);
}

} // namespace

namespace {

TEST(RapportKlipprad, CSVMedTilpasningOgTekst)
{
    MidlertidigMappe mappe;
    // Named with a length, and two made from f = 150 / (L + 0.2) at 20.0 and 20.5 m.
    const std::string dipol = mappe.Sti("dipol_21.60m.s1p").string();
    const std::string a = mappe.Sti("a.s1p").string();
    const std::string b = mappe.Sti("b.s1p").string();
    syntetisk::SkrivDipol(dipol, 6.95);
    syntetisk::SkrivDipol(a, 150.0 / 20.2);
    syntetisk::SkrivDipol(b, 150.0 / 20.7);
    const std::string tjue = mappe.Sti("20m.s1p").string();
    syntetisk::SkrivDipol(tjue, 14.1, 13.0, 15.0);

    const Kjoring k = Kjor("--klipprad --csv --baand '40 m' --maal 7,07 " + dipol + " " + a + " " + b +
                           " " + tjue + " --lengde 2=20 --lengde 3=20.5 --a 2 --b 3");
    ASSERT_EQ(k.Status, 0) << k.Feil;
    const std::vector<std::string> linjer = Del(k.Ut, '\n');
    ASSERT_EQ(linjer.size(), 7u) << k.Ut; // header, four files, A+B, and the last newline
    EXPECT_EQ(linjer[0] + "\n", KlippHode);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Del(linjer[i], ',').size(), 11u) << linjer[i];

    const std::vector<std::string> d = Del(linjer[1], ',');
    EXPECT_EQ(d[0], dipol);
    EXPECT_EQ(d[1], "40 m");
    EXPECT_NEAR(Tall(d[2]), 6.95, 1e-6);
    EXPECT_EQ(d[3], "7.07");
    EXPECT_NEAR(Tall(d[4]), (6.95 / 7.07 - 1) * 100, 1e-4);
    EXPECT_EQ(d[5], "21.6");
    EXPECT_NEAR(Tall(d[6]), 21.2334, 1e-4);
    EXPECT_NEAR(Tall(d[7]), -36.66, 0.01);
    EXPECT_NEAR(Tall(d[8]), -29.33, 0.01);
    EXPECT_GT(Tall(d[9]), 0.0);
    EXPECT_EQ(d[10], "");

    // A 20 m file has no dip in 40 m: only the target and its reason.
    const std::vector<std::string> ingen = Del(linjer[4], ',');
    EXPECT_EQ(std::vector<std::string>(ingen.begin() + 1, ingen.end()),
              (std::vector<std::string>{"40 m", "", "7.07", "", "", "", "", "", "", "ingen dipp i båndet"}));

    const std::vector<std::string> ab = Del(linjer[5], ',');
    EXPECT_EQ(ab[0], "A+B");
    EXPECT_NEAR(Tall(ab[6]), 150.0 / 7.07 - 0.2, 1e-3);
    const std::string n = "endeeffekt n = ";
    ASSERT_EQ(ab[10].rfind(n, 0), 0u) << ab[10];
    ASSERT_EQ(ab[10].substr(ab[10].size() - 2), " m");
    EXPECT_NEAR(Tall(ab[10].substr(n.size(), ab[10].size() - n.size() - 2)), 0.2, 1e-3);

    // As text: the heading, the rule's limits, and the fit.
    const Kjoring tekst = Kjor("--klipprad --baand '40 m' " + dipol + " " + a + " " + b + " --a 2 --b 3");
    ASSERT_EQ(tekst.Status, 0) << tekst.Feil;
    EXPECT_EQ(tekst.Ut.rfind("Klippråd for 40 m, mål 7,1000 MHz\n", 0), 0u) << tekst.Ut;
    EXPECT_NE(tekst.Ut.find("dipol_21.60m  21,600"), std::string::npos) << tekst.Ut;
    EXPECT_NE(tekst.Ut.find("klipp 45,6 cm"), std::string::npos) << tekst.Ut;
    EXPECT_NE(tekst.Ut.find("A+B: ingen tilpasning; A og B trenger hver sin lengde."), std::string::npos);
    EXPECT_NE(tekst.Ut.find(Klippforbehold), std::string::npos);

    // Far from the dip the rule is not trusted: a dip at 6,7 MHz for 7,1 (−5,6 %).
    const std::string fjern = mappe.Sti("fjern_20.00m.s1p").string();
    syntetisk::SkrivDipol(fjern, 6.7);
    const Kjoring langt = Kjor("--klipprad --csv --baand '40 m' --maal 7.1 " + fjern);
    EXPECT_NE(langt.Ut.find(LangtUnnaTekst), std::string::npos) << langt.Ut;
    // A target beyond the band is doubted: no cut, only what is wrong with the target; the CSV
    // keeps its columns with the change and the cut empty.
    const Kjoring utenfor = Kjor("--klipprad --csv --baand '40 m' --maal 7.4 " + dipol);
    ASSERT_EQ(utenfor.Status, 0) << utenfor.Feil;
    const std::vector<std::string> u = Del(Del(utenfor.Ut, '\n')[1], ',');
    ASSERT_EQ(u.size(), 13u) << utenfor.Ut; // the remark's two commas are within its quotes
    EXPECT_EQ(std::vector<std::string>(u.begin() + 3, u.begin() + 9),
              (std::vector<std::string>{"7.4", "", "21.6", "", "", ""}))
        << utenfor.Ut;
    EXPECT_NEAR(Tall(u[9]), 500.0 * (7.4 / 6.95 - 6.95 / 7.4), 0.01) << "X at the target, as measured";
    EXPECT_EQ(u[10] + "," + u[11] + "," + u[12], "\"målet ligger utenfor 40 m (7,000–7,200 MHz)\"");
    const Kjoring khz = Kjor("--klipprad --baand '40 m' --maal 7100 " + dipol);
    ASSERT_EQ(khz.Status, 0) << khz.Feil;
    EXPECT_NE(khz.Ut.find("Målet er vel skrevet i kHz: skriv 7,1 for 7100 kHz"), std::string::npos) << khz.Ut;
    EXPECT_EQ(khz.Ut.find("klipp "), std::string::npos) << khz.Ut;

    for (const std::string& feil : {"--klipprad " + dipol, "--klipprad --baand 'Hele HF' " + dipol,
                                   "--klipprad --baand '40 m' --maal 0 " + dipol,
                                   "--klipprad --baand '40 m' --maal x " + dipol,
                                   "--klipprad --baand '40 m' --lengde 2=20 " + dipol,
                                   "--klipprad --baand '40 m' --lengde 1 " + dipol,
                                   "--klipprad --baand '40 m' --lengde 1=-3 " + dipol}) {
        const Kjoring f = Kjor(feil);
        EXPECT_EQ(f.Status, 2) << feil;
        EXPECT_NE(f.Feil.find("kurvelo-rapport: "), std::string::npos) << feil;
    }
}

} // namespace

namespace {

TEST(RapportHistorikk, HundreFilerITidsrekkefolge)
{
    // A hundred measurements three days apart whose dip drifts on a known curve, named so that
    // the names' order is not the times' order.
    MidlertidigMappe mappe;
    const auto dipp = [](int i) { return 7.1 + 0.05 * std::sin(i / 10.0); };
    // The calendar from the standard library, not from the code under test.
    const auto dato = [](int i) {
        using namespace std::chrono;
        return year_month_day(sys_days(year(2024) / January / 1) + days(3 * i));
    };
    const auto navn = [&](int i) {
        const std::chrono::year_month_day d = dato(i);
        char t[64];
        std::snprintf(t, sizeof t, "m%03d_VNA_%02d%02u%02u_120000", (i * 37) % 100, static_cast<int>(d.year()) % 100,
                      static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
        return std::string(t);
    };
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(syntetisk::SkrivDipol(mappe.Sti(navn(i) + ".s1p").string(), dipp(i), 6.5, 7.7, 241));
    const std::string alle = (mappe.Rot() / "*.s1p").string();
    const Kjoring k = Kjor("--historikk --csv --baand '40 m' " + alle);
    ASSERT_EQ(k.Status, 0) << k.Feil;
    const std::vector<std::string> linjer = Del(k.Ut, '\n');
    ASSERT_EQ(linjer.size(), 102u);
    EXPECT_EQ(linjer[0] + "\n", HistorikkHode);
    for (int i = 0; i < 100; ++i) {
        const std::vector<std::string> felt = Del(linjer[static_cast<std::size_t>(i) + 1], ',');
        ASSERT_EQ(felt.size(), 9u) << linjer[static_cast<std::size_t>(i) + 1];
        const std::chrono::year_month_day d = dato(i);
        char tid[32];
        std::snprintf(tid, sizeof tid, "%d-%02u-%02uT12:00:00", static_cast<int>(d.year()),
                      static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
        EXPECT_EQ(felt[0], tid) << i;
        EXPECT_EQ(felt[1], "navn");
        EXPECT_EQ(felt[2], mappe.Sti(navn(i) + ".s1p").string()) << i; // the path as given
        EXPECT_EQ(felt[3], "40 m");
        EXPECT_NEAR(Tall(felt[4]), dipp(i), 2e-5) << i;
        EXPECT_NEAR(Tall(felt[5]), 1.0, 1e-3) << i; // the dipole's SWR in its dip
        // At the band's centre: X = 500 (7.1 / f0 − f0 / 7.1) Ω against 50 Ω.
        const double x = 500.0 * (7.1 / dipp(i) - dipp(i) / 7.1);
        const double g = std::abs(x) / std::hypot(100.0, x);
        EXPECT_NEAR(Tall(felt[6]), (1 + g) / (1 - g), 2e-3) << i;
        // SWR 2 where |x| = 100 / √8: f0 · (f / f0 − f0 / f) apart, 1000 · f0 / √8 / 5 kHz wide.
        EXPECT_NEAR(Tall(felt[7]), 1000.0 * dipp(i) * 0.2 / std::sqrt(8.0), 1.0) << i;
        EXPECT_NEAR(Tall(felt[8]), dipp(i), 2e-5) << i; // X crosses zero at the dip
    }

    // As text, with the band; without a band, a usage error.
    const Kjoring tekst = Kjor("--historikk --baand '40 m' " + alle);
    EXPECT_EQ(tekst.Ut.rfind("Historikk for 40 m\n", 0), 0u);
    EXPECT_EQ(Kjor("--historikk " + alle).Status, 2);
    // The view as a picture.
    const std::string png = mappe.Sti("h.png").string();
    ASSERT_EQ(Kjor("--diagram historikk --baand '40 m' --png " + png + " " + alle).Status, 0);
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
}

} // namespace

TEST(RapportKabel, ValgeneOgHvaHverUtdataSier)
{
    MidlertidigMappe mappe;
    const std::string fil = mappe.Sti("dipol.s1p").string();
    ASSERT_TRUE(syntetisk::SkrivFil(fil, 300, syntetisk::Format::RI));
    const std::string tapsfri = " --kabel 1=7,0.98,0@10";

    // Usage errors: each names what is wrong, and nothing is read.
    for (const char* feil : {"--kabel 1=x", "--kabel 1=RG-999,5", "--kabel 2=RG-213,5", "--kabel 1=25,1.2,4@10",
                             "--kabel 1=7,0.98,0@10 --kabel 1=7,0.98,0@10", "--kabelfil 1", "--kabel 0=RG-213,5"}) {
        const Kjoring k = Kjor(std::string(feil) + " " + fil);
        EXPECT_EQ(k.Status, 2) << feil;
        EXPECT_NE(k.Feil.find("kurvelo-rapport: "), std::string::npos) << feil << ": " << k.Feil;
    }
    // Every known cable, its loss across the bands and where the figures are from.
    const Kjoring typer = Kjor("--kabeltyper");
    EXPECT_EQ(typer.Status, 0);
    const auto typelinjer = Del(typer.Ut, '\n');
    ASSERT_EQ(typelinjer.size(), 2u + InnebygdeKabler().size() + 1u + 1u);
    EXPECT_EQ(typelinjer[1], "Kabel                           Z0 (Ω)  VF      1,8 MHz   10 MHz   30 MHz  145 MHz  435 MHz  Kilde");
    EXPECT_EQ(typelinjer[4], "RG-213                          50      0,66       0,85     2,04     3,63     8,53    16,08  "
                             "www.ac6la.com: Belden 8267 (RG-213), som i AntScope2s tabell");
    EXPECT_EQ(typelinjer[12], "Belden 8215 (RG-6A)             75      0,66       1,17     2,78     4,88    11,14    20,26  "
                              "www.ac6la.com (AntScope2)");
    EXPECT_TRUE(typelinjer[typelinjer.size() - 2].starts_with("Kablene fra AntScope2: kabeltabellen © 2016-2020 Rig Expert"));
    // Any of them by its whole name.
    const Kjoring belden = Kjor(fil + " --kabel '1=Belden 8267 (RG-213),5'");
    EXPECT_EQ(belden.Status, 0) << belden.Feil;
    EXPECT_NE(belden.Ut.find("dipol: ved antennen (Belden 8267 (RG-213), 5,0 m)"), std::string::npos) << belden.Ut;

    // The text table says which file is seen at its antenna; the CSV keeps its columns.
    const Kjoring tekst = Kjor(fil + tapsfri);
    EXPECT_EQ(tekst.Status, 0) << tekst.Feil;
    EXPECT_NE(tekst.Ut.find("\ndipol: ved antennen (7,0 m, VF 0,98, 0,0 dB/100 m ved 10 MHz)\n"), std::string::npos)
        << tekst.Ut;
    // The CSV names the correction in its last column, as --kabel takes it.
    const auto csv = Del(Kjor("--csv " + fil + tapsfri).Ut, '\n');
    EXPECT_TRUE(csv[1].ends_with(",\"7,0.98,0@10\"")) << csv[1];
    EXPECT_TRUE(Del(Kjor("--punkter " + fil + tapsfri).Ut, '\n')[1].ends_with(",\"7,0.98,0@10\""));
    EXPECT_TRUE(Del(Kjor("--csv " + fil).Ut, '\n')[1].ends_with(",")) << "empty without a cable";
    // A PDF names the correction for the file.
    const std::string pdf = mappe.Sti("r.pdf").string();
    ASSERT_EQ(Kjor(fil + tapsfri + " --pdf " + pdf).Status, 0);
    EXPECT_NE(PdfTekst(pdf).find("dipol ved antennen (7,0 m, VF 0,98"), std::string::npos) << PdfTekst(pdf);

    // A correction that does not fit: the file is left out with the reason, status 1.
    const Kjoring for_mye = Kjor(fil + " --kabel 1=25,0.66,400@10");
    EXPECT_EQ(for_mye.Status, 1);
    EXPECT_NE(for_mye.Feil.find("Korreksjonen gir refleksjon"), std::string::npos) << for_mye.Feil;
    // A cable file that cannot be read: the same.
    const Kjoring ingen = Kjor(fil + " --kabelfil 1=" + mappe.Sti("finnes-ikke.s1p").string());
    EXPECT_EQ(ingen.Status, 1);
    EXPECT_NE(ingen.Feil.find("Kunne ikke lese kabelfilen finnes-ikke.s1p"), std::string::npos) << ingen.Feil;
}

TEST(RapportKabel, EgenKabeltabellOgSoketIKabeltypene)
{
    MidlertidigMappe mappe;
    const std::string fil = mappe.Sti("dipol.s1p").string();
    ASSERT_TRUE(syntetisk::SkrivFil(fil, 300, syntetisk::Format::RI));
    const std::string tabell = mappe.Skriv("kabler.txt", "; Kilde: målt selv\n"
                                                          "Min stige, 400, 0.9, 0.1, 0.05, 2\n"
                                                          "Halv, 50\n"
                                                          "RG213, 50, 0.66, 0.2, 0.002, 0\n");
    // The search: every word in the name or the source, the header and the notice around them.
    const Kjoring rg213 = Kjor("--kabeltyper 'rg 213 wireman'");
    EXPECT_EQ(rg213.Status, 0);
    const auto linjer = Del(rg213.Ut, '\n');
    ASSERT_EQ(linjer.size(), 5u) << rg213.Ut;
    EXPECT_TRUE(linjer[2].starts_with("Wireman CQ110 (RG-213)  50      0,66       0,63     1,55")) << linjer[2];
    const Kjoring ingen = Kjor("--kabeltyper zzz");
    EXPECT_EQ(ingen.Status, 1);
    EXPECT_EQ(ingen.Ut, "");
    EXPECT_EQ(ingen.Feil, "Ingen kjent kabel passer «zzz».\n");

    // The user's table: its cable listed with its source and found by the search, whichever
    // comes first on the line; each bad line said on standard error, the run goes on.
    const std::string daarlige = "kurvelo-rapport: Linje 3 i «kabler.txt» er ikke tatt med: venter navn, Z0, VF, k1, "
                                 "k2, enhet og gjerne frekvens, skilt med komma (6 eller 7 felt), fant 2.\n"
                                 "kurvelo-rapport: Linje 4 i «kabler.txt» er ikke tatt med: «RG213» er navnet på en "
                                 "kabel Kurvelo kjenner fra før («RG-213»); gi den et annet navn.\n";
    for (const std::string& valg : {"--kabeltyper stige --kabeltabell " + tabell, "--kabeltabell " + tabell + " --kabeltyper stige"}) {
        const Kjoring stige = Kjor(valg);
        EXPECT_EQ(stige.Status, 0) << valg;
        EXPECT_EQ(stige.Feil, daarlige) << valg;
        const auto l = Del(stige.Ut, '\n');
        ASSERT_EQ(l.size(), 6u) << stige.Ut;
        // 0,1·√f + 0,05·f dB/100 m: 0,134 + 0,09 at 1,8 MHz, 0,316 + 0,5 at 10 MHz.
        EXPECT_EQ(l[3], "Min stige           400     0,90       0,22     0,82     2,05     8,45    23,84  målt selv (kabler.txt)");
    }
    // --kabel takes it by its name, before or after the table.
    const Kjoring med = Kjor(fil + " --kabel '1=min stige,5' --kabeltabell " + tabell);
    EXPECT_EQ(med.Status, 0) << med.Feil;
    EXPECT_NE(med.Ut.find("dipol: ved antennen (Min stige, 5,0 m)"), std::string::npos) << med.Ut;
    EXPECT_EQ(Kjor(fil + " --kabel '1=min stige,5'").Status, 2) << "not without the table";
    // A table that cannot be read is a fault of the options.
    const Kjoring mangler = Kjor(fil + " --kabeltabell " + mappe.Sti("borte.txt").string());
    EXPECT_EQ(mangler.Status, 2);
    EXPECT_NE(mangler.Feil.find("--kabeltabell: Kabeltabellen «borte.txt» er ikke tatt i bruk: filen finnes ikke"),
              std::string::npos)
        << mangler.Feil;
}

TEST(RapportKabel, TabellensSvarErDenKorrigerteFilensSvar)
{
    // 5 m of RG-213 taken away from the synthetic antenna: the band answers as the table gives
    // them, to the digit, where the measurement has 7,1068 / 1,16 at 40 m and 50,34 at 60 m.
    const std::string fil = KURVELO_FIXTURES "/antenne.s1p";
    const Kjoring som_maalt = Kjor(fil);
    ASSERT_EQ(som_maalt.Status, 0);
    EXPECT_NE(som_maalt.Ut.find("7,1068 / 1,16"), std::string::npos) << som_maalt.Ut;
    const Kjoring k = Kjor(fil + " --kabel 1=RG-213,5");
    ASSERT_EQ(k.Status, 0) << k.Feil;
    const auto linjer = Del(k.Ut, '\n');
    ASSERT_GE(linjer.size(), 3u);
    EXPECT_NE(linjer[1].find("antenne  ved antennen (RG-213, 5,0 m):  dipp MHz / SWR"), std::string::npos) << linjer[1];
    EXPECT_NE(linjer[1].find("7,1049 / 1,15"), std::string::npos) << linjer[1];
    EXPECT_EQ(linjer[1].find("7,1068"), std::string::npos) << linjer[1];
    EXPECT_NE(linjer[2].find("87,98  (87,55–88,15)"), std::string::npos) << linjer[2];
}

namespace {

// A 2 m dipole asked in the VHF/UHF plan: its dip, width and trim advice; the plan given by name or
// as a file, and what is refused with the bands or plans known.
TEST(RapportBaandplan, ToMeterIVHFPlanenOgEgnePlanfiler)
{
    const std::string dipol = KURVELO_FIXTURES "/dipol_145_0.98m.s1p";
    const Kjoring tabell = Kjor(dipol + " --baandplan VHF/UHF --baandbredde");
    ASSERT_EQ(tabell.Status, 0) << tabell.Feil;
    const std::vector<std::string> linjer = Del(tabell.Ut, '\n');
    ASSERT_GE(linjer.size(), 4u);
    EXPECT_EQ(linjer[0], "Fil                                   6 m  4 m  2 m                  70 cm");
    EXPECT_EQ(linjer[1], "    dipol_145_0.98m:  dipp MHz / SWR  –    –    145,3047 / 1,24      –");
    // The file's own Q is 8, at R = 62 Ω: a matched antenna's formula reads its width as
    // 8 · r / √((ρ²(r + 1)² − (r − 1)²)/(1 − ρ²)) with r = 1.24 and ρ² = 0.2 at SWR φ², that is
    // 8 · 1.24 / 1.087 = 9.1.
    EXPECT_EQ(linjer[3], "SWR ≤ 2 / ≤ 1,5 (kHz), Q              –    –    10915 / 5615  Q 9,1  –");

    const Kjoring csv = Kjor(dipol + " --csv --baandplan VHF/UHF");
    ASSERT_EQ(csv.Status, 0) << csv.Feil;
    const std::vector<std::string> rader = Del(csv.Ut, '\n');
    ASSERT_EQ(rader.size(), 1u + 4u + 1u);
    EXPECT_EQ(Del(rader[3], ',')[1], "2 m");
    EXPECT_EQ(Del(rader[3], ',')[2], "1");

    const Kjoring klipp = Kjor("--klipprad --baandplan VHF/UHF --baand 2m " + dipol);
    ASSERT_EQ(klipp.Status, 0) << klipp.Feil;
    EXPECT_EQ(klipp.Ut.rfind("Klippråd for 2 m, mål 145,0000 MHz", 0), 0u) << klipp.Ut;
    EXPECT_NE(klipp.Ut.find("0,980       145,3047    +0,21 %             0,982          skjøt på 0,2 cm"),
              std::string::npos)
        << klipp.Ut;

    MidlertidigMappe mappe;
    const std::string plan = mappe.Sti("Mine bånd.txt").string();
    std::FILE* f = std::fopen(plan.c_str(), "w");
    std::fputs("# to bånd\n2m;144;146\n70cm;430;440\n", f);
    std::fclose(f);
    const Kjoring egen = Kjor("--historikk --baandplan '" + plan + "' --baand '2 m' " + dipol);
    ASSERT_EQ(egen.Status, 0) << egen.Feil;
    EXPECT_EQ(egen.Ut.rfind("Historikk for 2m\n", 0), 0u) << egen.Ut;

    const std::string feil = mappe.Sti("feil.txt").string();
    f = std::fopen(feil.c_str(), "w");
    std::fputs("2m;146;144\n", f);
    std::fclose(f);
    struct Tilfelle {
        std::string Valg, Melding;
    };
    const Tilfelle avvist[] = {
        {"--baand 11m", "kurvelo-rapport: ukjent bånd «11m» i båndplanen «HF»; kjente bånd: 80 m, 60 m, 40 m, 30 m, "
                        "20 m, 17 m, 15 m, 12 m, 10 m og \"Hele HF\"\n"},
        // A band of another built-in plan: the first plan that has it, in a form to paste.
        {"--baand 2m", "kurvelo-rapport: fant ikke båndet «2m» i HF; det finnes i VHF/UHF (--baandplan VHF/UHF)\n"},
        {"--baand 160m", "kurvelo-rapport: fant ikke båndet «160m» i HF; det finnes i HF med 160 m "
                         "(--baandplan \"HF med 160 m\")\n"},
        {"--baand 'Hele VHF/UHF'", "kurvelo-rapport: fant ikke båndet «Hele VHF/UHF» i HF; det finnes i VHF/UHF "
                                   "(--baandplan VHF/UHF)\n"},
        {"--baandplan VHF", "kurvelo-rapport: ukjent båndplan «VHF»; innebygde: HF, HF med 160 m, VHF/UHF, Alle, eller "
                            "stien til en planfil (navn;fra_MHz;til_MHz per linje)\n"},
        {"--baandplan " + feil, "kurvelo-rapport: «feil.txt», linje 1: kantene står i feil rekkefølge: fra 146,0 MHz "
                                "ligger over til 144,0 MHz\n"},
        {"--baandplan VHF/UHF --baand '40 m'", "kurvelo-rapport: fant ikke båndet «40 m» i VHF/UHF; det finnes i HF "
                                               "(--baandplan HF)\n"},
        {"--baandplan VHF/UHF --baand 23cm", "kurvelo-rapport: ukjent bånd «23cm» i båndplanen «VHF/UHF»; kjente bånd: "
                                             "6 m, 4 m, 2 m, 70 cm og \"Hele VHF/UHF\"\n"},
        {"--baandplan '" + plan + "' --baand 40m", "kurvelo-rapport: fant ikke båndet «40m» i Mine bånd; det finnes i "
                                                   "HF (--baandplan HF)\n"},
        // A name no plan can have says why, not the name that would turn the message around.
        {"--baand '\xE2\x80\xAE" "02 m'", "kurvelo-rapport: --baand: navnet har et retningstegn (U+202E), som snur teksten på "
                                   "knappen\n"},
        {"--baand " + std::string(25, 'x'), "kurvelo-rapport: --baand: navnet er 25 tegn langt; et båndnavn kan ha høyst 24\n"},
        {"--baandplan " KURVELO_FIXTURES "/vond/planer/retning.txt",
         "kurvelo-rapport: «retning.txt», linje 2: navnet har et retningstegn (U+202E), som snur teksten på knappen\n"},
    };
    for (const Tilfelle& t : avvist) {
        const Kjoring k = Kjor(t.Valg + " " + dipol);
        EXPECT_EQ(k.Status, 2) << t.Valg;
        EXPECT_EQ(k.Feil.substr(0, k.Feil.find("Se «")), t.Melding) << t.Valg;
    }
    // The band may come before its plan on the command line.
    EXPECT_EQ(Kjor("--baand 70cm --baandplan Alle " + dipol).Status, 0);
    // A plan file with a byte order mark: its first band by its name.
    const Kjoring bom = Kjor("--klipprad --baandplan " KURVELO_FIXTURES "/vond/planer/bom.txt --baand '20 m' " + dipol);
    EXPECT_EQ(bom.Status, 0) << bom.Feil;
    EXPECT_EQ(bom.Ut.rfind("Klippråd for 20 m", 0), 0u) << bom.Ut;

    const Kjoring planer = Kjor("--baandplaner");
    EXPECT_EQ(planer.Status, 0);
    EXPECT_NE(planer.Ut.find("VHF/UHF: 6 m (50,0–52,0) 4 m (70,0625–70,4625) 2 m (144,0–146,0) 70 cm (430,0–440,0)\n"),
              std::string::npos)
        << planer.Ut;
    EXPECT_EQ(Del(planer.Ut, '\n').size(), InnebygdePlaner().size() + 1);
}

} // namespace

namespace {

// A two-port file whose S11 is a real one-port measurement's gives the very same table and CSV;
// a file of another shape that cannot be read is reported, and the rest are kept.
TEST(RapportKilder, S2PSomEnS1PGirSammeTabellOgCSV)
{
    MidlertidigMappe mappe;
    const std::string s1p = KURVELO_FIXTURES "/real/NanoVNA-Saver__nanovna-saver__bug_455.s1p";
    const std::string s2p = mappe.Sti("NanoVNA-Saver__nanovna-saver__bug_455.s2p").string(); // the same name
    std::ifstream inn(s1p);
    std::ofstream ut(s2p);
    for (std::string l; std::getline(inn, l);) {
        const std::size_t start = l.find_first_not_of(" \t");
        const bool data = start != std::string::npos && l[start] != '!' && l[start] != '#';
        ut << l << (data ? " 0.1 0.2 0.3 0.4 0.5 0.6" : "") << "\n";
    }
    ut.close();
    const auto uten = [](std::string s, const std::string& sti) {
        for (std::size_t i; (i = s.find(sti)) != std::string::npos;)
            s.replace(i, sti.size(), "FIL");
        return s;
    };
    const Kjoring a = Kjor(s1p + " --baandbredde"), b = Kjor(s2p + " --baandbredde");
    ASSERT_EQ(b.Status, 0) << b.Feil;
    EXPECT_EQ(a.Ut, b.Ut);
    const Kjoring ca = Kjor("--csv " + s1p), cb = Kjor("--csv " + s2p);
    EXPECT_EQ(uten(ca.Ut, s1p), uten(cb.Ut, s2p));
    EXPECT_GT(Del(cb.Ut, '\n').size(), 5u);

    const std::string tabell = mappe.Sti("analysator.csv").string();
    std::ofstream(tabell) << "Freq(MHz);R;X\n7,0;50;0\n7,1;50\n";
    const Kjoring blandet = Kjor(s1p + " '" + tabell + "' " + s2p + " --csv");
    EXPECT_EQ(blandet.Status, 1);
    EXPECT_EQ(blandet.Feil, "Kunne ikke lese analysator.csv:\nlinje 3: 2 felt der overskriften har 3 (skilt med semikolon)\n");
    EXPECT_EQ(Del(blandet.Ut, '\n').size(), 1u + 2u * HFPlan()->Antall() + 1u) << "both good files are reported";
}

} // namespace

namespace {

// A load of 10 + j30 Ω at every frequency from 6.9 to 7.4 MHz, as a Touchstone file.
std::string FastLastfil(const MidlertidigMappe& mappe)
{
    const std::string sti = mappe.Sti("last.s1p").string();
    std::FILE* f = std::fopen(sti.c_str(), "w");
    std::fprintf(f, "# MHz S RI R 50\n");
    // Γ = (Z − 50)/(Z + 50) = (−40 + j30)/(60 + j30) = (−40 + j30)(60 − j30)/4500 = (−1500 + j3000)/4500.
    for (int k = 0; k <= 50; ++k)
        std::fprintf(f, "%.2f %.17g %.17g\n", 6.9 + 0.01 * k, -1500.0 / 4500.0, 3000.0 / 4500.0);
    std::fclose(f);
    return sti;
}

// Standards and an antenna measured through a made-up error box: the ideal short, open and load at
// 3–30 MHz, and the antenna at 1–32 MHz, as files of the folder.
struct TKalibreringsoppsett {
    std::string Kort, Aapen, Last, Antenne;
    std::string Standarder() const { return Kort + "," + Aapen + "," + Last; }
};

TFeilledd Boks(double mhz)
{
    const double t = mhz / 30.0;
    return {{0.03 + 0.02 * t, -0.01 + 0.04 * t}, {0.1 - 0.05 * t, 0.08 * t}, {0.85 - 0.1 * t, -0.3 * t}};
}

TKompleks Antennen(double mhz)
{
    const double u = mhz / 14.1;
    return Refleksjon(35.0 + 40.0 * u * u, 400.0 * (u - 1.0 / u), 50.0);
}

std::string Refleksjonsfil(double fra, double til, int n, const std::function<TKompleks(double)>& gamma,
                           const std::string& forste = "! Målt")
{
    std::string t = forste + "\n# MHz S RI R 50\n";
    for (int i = 0; i < n; ++i) {
        const double f = fra + (til - fra) * i / (n - 1);
        const TKompleks g = gamma(f);
        t += KortestTall(f) + " " + KortestTall(g.Re) + " " + KortestTall(g.Im) + "\n";
    }
    return t;
}

TKalibreringsoppsett Kalibreringsoppsett(const MidlertidigMappe& mappe)
{
    const auto gjennom = [](TKompleks g) { return [g](double f) { return Maalt(g, Boks(f)); }; };
    TKalibreringsoppsett o;
    o.Kort = mappe.Skriv("kort.s1p", Refleksjonsfil(3.0, 30.0, 28, gjennom({-1, 0})));
    o.Aapen = mappe.Skriv("aapen.s1p", Refleksjonsfil(3.0, 30.0, 28, gjennom({1, 0})));
    o.Last = mappe.Skriv("last.s1p", Refleksjonsfil(3.0, 30.0, 28, gjennom({0, 0})));
    o.Antenne = mappe.Skriv("antenne.s1p", Refleksjonsfil(1.0, 32.0, 311, [](double f) { return Maalt(Antennen(f), Boks(f)); }));
    return o;
}

} // namespace

// --match: the four networks of 10 + j30 Ω (their values by hand in LNettverk.LaerebokasTilfeller:
// across 0.04 S then 50 Ω in series, 0.02 S then −50 Ω, −10 Ω then 0.04 S, −50 Ω then −0.04 S),
// one CSV row each with every digit, and the table for a person.
TEST(RapportTilpasning, CSVOgTekstForFireLosninger)
{
    MidlertidigMappe mappe;
    const std::string fil = FastLastfil(mappe);
    const Kjoring csv = Kjor("--match 7.1 --csv " + fil);
    ASSERT_EQ(csv.Status, 0) << csv.Feil;
    const auto linjer = Del(csv.Ut, '\n');
    ASSERT_EQ(linjer.size(), 1u + 4u + 1u) << csv.Ut;
    EXPECT_EQ(linjer[0], "fil,frekv_mhz,losning,oppsett,del1,verdi1,del2,verdi2,swr_e12,swr_e24");
    const double w = 2 * std::numbers::pi * 7.1e6;
    const auto pF = [&](double b) { return b / w * 1e12; };            // B = ωC
    const auto pFSerie = [&](double x) { return -1 / (w * x) * 1e12; }; // X = −1/(ωC)
    const auto nHSerie = [&](double x) { return x / w * 1e9; };         // X = ωL
    const auto nHShunt = [&](double b) { return -1 / (w * b) * 1e9; };  // B = −1/(ωL)
    struct Rad {
        const char* oppsett;
        const char* del1;
        double verdi1;
        const char* del2;
        double verdi2;
    };
    const Rad ventet[] = {{"shunt-serie", "C", pF(0.04), "L", nHSerie(50)},
                          {"shunt-serie", "C", pF(0.02), "C", pFSerie(-50)},
                          {"serie-shunt", "C", pFSerie(-10), "C", pF(0.04)},
                          {"serie-shunt", "C", pFSerie(-50), "L", nHShunt(-0.04)}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto felt = Del(linjer[1 + i], ',');
        ASSERT_EQ(felt.size(), 10u) << linjer[1 + i];
        EXPECT_EQ(felt[0], fil);
        EXPECT_EQ(felt[1], "7.1");
        EXPECT_EQ(felt[2], std::to_string(i + 1));
        EXPECT_EQ(felt[3], ventet[i].oppsett);
        EXPECT_EQ(felt[4], ventet[i].del1);
        EXPECT_EQ(felt[6], ventet[i].del2);
        // Every digit: the text table's three would be far off.
        EXPECT_NEAR(Tall(felt[5]), ventet[i].verdi1, 1e-12 * ventet[i].verdi1);
        EXPECT_NEAR(Tall(felt[7]), ventet[i].verdi2, 1e-12 * ventet[i].verdi2);
        EXPECT_GT(Tall(felt[8]), 1.0);
        EXPECT_GT(Tall(felt[9]), 1.0);
    }
    // The third with standard values: 2200 pF in series (E12 and E24), then 820 pF (E12) or 910 pF
    // (E24) across, worked with std::complex.
    const auto swr = [&](double cSerie, double cShunt) {
        const std::complex<double> z1 = std::complex<double>(10, 30) + std::complex<double>(0, -1 / (w * cSerie * 1e-12));
        const std::complex<double> inn = 1.0 / (1.0 / z1 + std::complex<double>(0, w * cShunt * 1e-12));
        const double g = std::abs((inn - 50.0) / (inn + 50.0));
        return (1 + g) / (1 - g);
    };
    EXPECT_NEAR(Tall(Del(linjer[3], ',')[8]), swr(2200, 820), 1e-9);
    EXPECT_NEAR(Tall(Del(linjer[3], ',')[9]), swr(2200, 910), 1e-9);

    const Kjoring tekst = Kjor("--match 7.1 " + fil);
    ASSERT_EQ(tekst.Status, 0) << tekst.Feil;
    const auto t = Del(tekst.Ut, '\n');
    ASSERT_GE(t.size(), 8u) << tekst.Ut;
    EXPECT_EQ(t[0], "last: 7,1000 MHz, Z = 10,0 + j30,0 Ω, mål 50 Ω; SWR i båndet 40 m (7,000–7,200 MHz)");
    EXPECT_TRUE(t[1].starts_with("Nr  Oppsett      Ved lasten")) << t[1];
    EXPECT_EQ(t[4], "3   serie–shunt  C 2242 pF i serie   C 897 pF parallelt  2200 pF, 820 pF  1,20  2200 pF, 910 pF  1,02  "
                    "1,04 / 1,24 / 1,06");
    EXPECT_EQ(t[7], "Delene er tapsfrie; E12 og E24 er nærmeste standardverdi etter forholdet, SWR mot målet.");

    // Another target: 10 Ω lies under 12.5 Ω and its conductance 0.01 S under 1/12.5, four again.
    EXPECT_EQ(Del(Kjor("--match 7.1 --maal-ohm 12.5 --csv " + fil).Ut, '\n').size(), 1u + 4u + 1u);
    // 300 Ω: 10 Ω lies under it, its conductance 0.01 S over 1/300 S: only the series part first.
    const auto hoy = Del(Kjor("--match 7.1 --maal-ohm 300 --csv " + fil).Ut, '\n');
    ASSERT_EQ(hoy.size(), 1u + 2u + 1u);
    EXPECT_EQ(Del(hoy[1], ',')[3], "serie-shunt");
}

// --match dipp: each file at its own dip in the band, the very frequency the table's CSV has; a
// frequency outside a file, a file without a dip there, and what cannot go together.
TEST(RapportTilpasning, VedDippenOgHinder)
{
    const std::string antenne = KURVELO_FIXTURES "/antenne.s1p";
    const std::string dipol = KURVELO_FIXTURES "/dipol_145_0.98m.s1p";
    const auto tabell = Del(Kjor("--csv " + antenne).Ut, '\n');
    const std::string dippMHz = Del(tabell[1 + 2], ',')[3]; // 40 m
    const Kjoring k = Kjor("--match dipp --baand 40m --csv " + antenne + " " + dipol);
    EXPECT_EQ(k.Status, 0) << k.Feil;
    const auto rader = Del(k.Ut, '\n');
    ASSERT_GE(rader.size(), 3u);
    EXPECT_EQ(Del(rader[1], ',')[1], dippMHz);
    EXPECT_EQ(k.Feil, "dipol_145_0.98m: ingen dipp i 40 m\n");
    const Kjoring utenfor = Kjor("--match 7.1 " + dipol);
    EXPECT_EQ(utenfor.Status, 0);
    EXPECT_EQ(utenfor.Ut, "dipol_145_0.98m: 7,1000 MHz ligger utenfor målingen (130,0000–160,0000 MHz)\n");

    for (const char* feil : {"--match", "--match 0", "--match x", "--match 1e308", "--maal-ohm 75",
                             "--match 7.1 --maal-ohm 0.5", "--match 7.1 --maal-ohm 20000", "--match dipp",
                             "--match 7.1 --klipprad --baand 40m", "--match 7.1 --punkter"}) {
        const Kjoring f = Kjor(std::string(feil) + " " + antenne);
        EXPECT_EQ(f.Status, 2) << feil;
        EXPECT_TRUE(f.Feil.starts_with("kurvelo-rapport: ")) << feil << ": " << f.Feil;
    }
}

// --losning picks the bold network of --match's picture, 1 to 4, and only with --match.
TEST(RapportTilpasning, Losning)
{
    MidlertidigMappe mappe;
    const std::string antenne = KURVELO_FIXTURES "/antenne.s1p";
    const std::string png = mappe.Sti("s.png").string();
    const Kjoring bilde = Kjor("--match dipp --baand 40m --diagram smith --losning 2 --png " + png + " " + antenne);
    EXPECT_EQ(bilde.Status, 0) << bilde.Feil;
    EXPECT_TRUE(std::filesystem::exists(png));
    for (const char* feil : {"--losning 2", "--match 7.1 --losning 0", "--match 7.1 --losning 5",
                             "--match 7.1 --losning x"}) {
        const Kjoring f = Kjor(std::string(feil) + " " + antenne);
        EXPECT_EQ(f.Status, 2) << feil;
        EXPECT_TRUE(f.Feil.starts_with("kurvelo-rapport: ")) << feil << ": " << f.Feil;
    }
}

// --markor: every file's values at each marker and the delta of the first two after the table, a
// marker outside a file said for that file; in the picture too, and at most eight.
TEST(RapportTilpasning, Markorer)
{
    MidlertidigMappe mappe;
    const std::string antenne = KURVELO_FIXTURES "/antenne.s1p";
    const std::string dipol = KURVELO_FIXTURES "/dipol_145_0.98m.s1p";
    const Kjoring k = Kjor("--markor 7.05 --markor 7.15 " + antenne + " " + dipol);
    ASSERT_EQ(k.Status, 0) << k.Feil;
    const std::string uten = Kjor(antenne + " " + dipol).Ut;
    ASSERT_TRUE(k.Ut.starts_with(uten)) << "the table as before, the markers after it";
    const auto linjer = Del(k.Ut.substr(uten.size()), '\n');
    ASSERT_EQ(linjer.size(), 1u + 3u * 3u + 1u) << k.Ut;
    EXPECT_EQ(linjer[1], "M1  7,0500 MHz");
    EXPECT_TRUE(linjer[2].starts_with("  antenne: SWR ")) << linjer[2];
    EXPECT_EQ(linjer[3], "  dipol_145_0.98m: utenfor målingen (130,0000–160,0000 MHz)");
    EXPECT_EQ(linjer[7], "M2 − M1: +100 kHz");

    const std::string png = mappe.Sti("m.png").string();
    const Kjoring bilde = Kjor("--baand 40m --diagram smith --markor 7.1 --png " + png + " " + antenne);
    EXPECT_EQ(bilde.Status, 0) << bilde.Feil;
    EXPECT_TRUE(std::filesystem::exists(png));
    for (const char* feil : {"--markor 0", "--markor x",
                             "--markor 1 --markor 2 --markor 3 --markor 4 --markor 5 --markor 6 --markor 7 "
                             "--markor 8 --markor 9"}) {
        const Kjoring f = Kjor(std::string(feil) + " " + antenne);
        EXPECT_EQ(f.Status, 2) << feil;
        EXPECT_TRUE(f.Feil.starts_with("kurvelo-rapport: ")) << feil << ": " << f.Feil;
    }
}

// The Q at the dip in the CSV: a column of its own at the end with the bandwidth asked for, and
// the CSV without it as before. The dipole 50 + j500·(f/f0 − f0/f) Ω has Q = 500/50 = 10.
TEST(RapportCSV, QSistMedBaandbredden)
{
    MidlertidigMappe mappe;
    const std::string fil = mappe.Sti("dipol.s1p").string();
    ASSERT_TRUE(syntetisk::SkrivDipol(fil, 7.05));
    const auto uten = Del(Kjor("--csv " + fil).Ut, '\n');
    EXPECT_TRUE(uten[0].ends_with(",resonans_type,kabel"));
    const auto med = Del(Kjor("--csv --baandbredde " + fil).Ut, '\n');
    ASSERT_EQ(med.size(), uten.size());
    EXPECT_TRUE(med[0].ends_with(",resonans_type,kabel,q"));
    for (std::size_t i = 1; i + 1 < med.size(); ++i)
        EXPECT_TRUE(med[i].starts_with(uten[i] + ",")) << "the old columns as they were";
    const auto rad = Del(med[1 + 2], ',');
    ASSERT_EQ(rad.size(), 24u);
    EXPECT_NEAR(Tall(rad[23]), 10.0, 0.01);
    EXPECT_EQ(Del(med[1], ',').back(), "") << "80 m has no dip";
}

TEST(RapportKalibrering, ValgeneOgStandarderSomIkkeGirNoen)
{
    MidlertidigMappe mappe;
    const TKalibreringsoppsett o = Kalibreringsoppsett(mappe);
    // Usage: writing needs the three standards.
    for (const std::string& feil : {"--skriv-kalibrering " + mappe.Sti("k.kal").string() + " " + o.Antenne,
                                    "--kalibrering " + o.Standarder(), std::string("--kalibrering")}) {
        const Kjoring k = Kjor(feil);
        EXPECT_EQ(k.Status, 2) << feil << ": " << k.Feil;
        EXPECT_TRUE(k.Ut.empty()) << feil;
    }
    // Standards that make no calibration, or a calibration's file that is none: status 1, the
    // reason with its frequency or line, and nothing written.
    const std::string garbage = mappe.Skriv("feil.kal", "! Kurvelo-kalibrering\n# MHz KAL RI R 50\n1 0 0 0 0 1\n");
    const struct {
        std::string argument;
        const char* feil;
    } tilfeller[] = {
        {o.Kort + "," + o.Aapen + "," + o.Aapen, "er målt bare 0,0000 fra hverandre ved 3 MHz"},
        {o.Kort + "," + o.Aapen + "," + mappe.Sti("borte.s1p").string(), "Kunne ikke lese lasten («borte.s1p»)"},
        {garbage, "«feil.kal» linje 3: venter 7 tall"},
        {o.Antenne, "«antenne.s1p» er ingen kalibrering fra Kurvelo"},
        {o.Kort + "," + o.Aapen, "«aapen.s1p» finnes ikke"}, // two paths: one path with a comma
    };
    for (const auto& c : tilfeller) {
        const Kjoring k = Kjor("--kalibrering " + c.argument + " " + o.Antenne);
        EXPECT_EQ(k.Status, 1) << c.argument;
        EXPECT_TRUE(k.Ut.empty()) << c.argument << ": " << k.Ut;
        EXPECT_NE(k.Feil.find(c.feil), std::string::npos) << c.argument << ": " << k.Feil;
        EXPECT_EQ(k.Feil.rfind("kurvelo-rapport: ingen kalibrering: ", 0), 0u) << k.Feil;
    }
    // The calibration written: nothing else asked, nothing else done.
    const std::string kal = mappe.Sti("hf.kal").string();
    const Kjoring skrevet = Kjor("--kalibrering " + o.Standarder() + " --skriv-kalibrering " + kal);
    EXPECT_EQ(skrevet.Status, 0) << skrevet.Feil;
    EXPECT_TRUE(skrevet.Ut.empty());
    std::string feil;
    const auto lest = LesKalibreringsfil(kal, feil);
    ASSERT_TRUE(lest) << feil;
    EXPECT_EQ(lest->FrekvMHz.size(), 28u);
    EXPECT_EQ(lest->Kortfil, o.Kort);
}

TEST(RapportKalibrering, HverUtdataViserDetKalibrerteSveipet)
{
    MidlertidigMappe raa, fasit;
    const TKalibreringsoppsett o = Kalibreringsoppsett(raa);
    // What the calibration must give, by the box's own inverse: the antenna at 3–30 MHz, the
    // measurement as it is outside; written as a file of the same name in another folder.
    const auto ventet = [](double f) { return f < 3.0 || f > 30.0 ? Maalt(Antennen(f), Boks(f)) : Antennen(f); };
    fasit.Skriv("antenne.s1p", Refleksjonsfil(1.0, 32.0, 311, ventet));
    const std::string i_raa = "cd " + raa.Rot().string() + " && " KURVELO_RAPPORT " ";
    const std::string i_fasit = "cd " + fasit.Rot().string() + " && " KURVELO_RAPPORT " ";
    const std::string kal = " --kalibrering kort.s1p,aapen.s1p,last.s1p";
    const auto kjor = [](const std::string& kommando) { return Kjor("", kommando); };

    // The CSV and every point: the calibrated file's, to rounding (the points differ from the
    // box's inverse by that alone).
    const auto omtrent = [](const std::string& a, const std::string& b) {
        const auto ra = Del(a, '\n'), rb = Del(b, '\n');
        if (ra.size() != rb.size())
            return ::testing::AssertionFailure() << ra.size() << " rows, expected " << rb.size();
        for (std::size_t r = 0; r < ra.size(); ++r) {
            const auto fa = Del(ra[r], ','), fb = Del(rb[r], ',');
            for (std::size_t k = 0; k < std::max(fa.size(), fb.size()); ++k) {
                double x = 0, y = 0;
                const std::string s = k < fa.size() ? fa[k] : "", t = k < fb.size() ? fb[k] : "";
                const bool tall = std::from_chars(s.data(), s.data() + s.size(), x).ptr == s.data() + s.size() &&
                                  std::from_chars(t.data(), t.data() + t.size(), y).ptr == t.data() + t.size() &&
                                  !s.empty() && !t.empty();
                if (tall ? !(std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y))) : s != t)
                    return ::testing::AssertionFailure() << "row " << r << ": «" << s << "», expected «" << t << "»";
            }
        }
        return ::testing::AssertionSuccess();
    };
    const Kjoring csv = kjor(i_raa + "--csv antenne.s1p" + kal);
    EXPECT_EQ(csv.Status, 0) << csv.Feil;
    EXPECT_NE(csv.Feil.find("antenne.s1p: 40 punkter ligger utenfor kalibreringen (3–30 MHz) og er ikke kalibrert."),
              std::string::npos) << csv.Feil;
    EXPECT_TRUE(omtrent(csv.Ut, kjor(i_fasit + "--csv antenne.s1p").Ut));
    EXPECT_FALSE(omtrent(csv.Ut, kjor(i_raa + "--csv antenne.s1p").Ut));
    const auto punkter = Del(kjor(i_raa + "--punkter antenne.s1p" + kal).Ut, '\n');
    const auto fasitpunkter = Del(kjor(i_fasit + "--punkter antenne.s1p").Ut, '\n');
    ASSERT_EQ(punkter.size(), fasitpunkter.size());
    for (std::size_t i = 1; i + 1 < punkter.size(); ++i) {
        const auto a = Del(punkter[i], ','), b = Del(fasitpunkter[i], ',');
        EXPECT_NEAR(Tall(a[4]), Tall(b[4]), 1e-9 * std::max(1.0, std::abs(Tall(b[4])))) << punkter[i];
        EXPECT_NEAR(Tall(a[5]), Tall(b[5]), 1e-9 * std::max(1.0, std::abs(Tall(b[5])))) << punkter[i];
    }
    // The table marks the file and says below it by what.
    const Kjoring tabell = kjor(i_raa + "antenne.s1p" + kal);
    EXPECT_NE(tabell.Ut.find("    antenne  kalibrert:  dipp MHz / SWR"), std::string::npos) << tabell.Ut;
    EXPECT_NE(tabell.Ut.find("\nantenne: Kalibrert med ikke lagret, 3–30 MHz, 28 punkter, laget "), std::string::npos)
        << tabell.Ut;
    // A picture and a PDF of the calibrated sweep; the PDF names the calibration.
    const std::string pdf = raa.Sti("r.pdf").string();
    ASSERT_EQ(kjor(i_raa + "antenne.s1p" + kal + " --pdf " + pdf).Status, 0);
    EXPECT_NE(PdfTekst(pdf).find("antenne kalibrert\n"), std::string::npos) << PdfTekst(pdf);
    const std::string png = raa.Sti("k.png").string(), png0 = raa.Sti("u.png").string();
    ASSERT_EQ(kjor(i_raa + "antenne.s1p --diagram smith --uten-dipper" + kal + " --png " + png).Status, 0);
    ASSERT_EQ(kjor(i_raa + "antenne.s1p --diagram smith --uten-dipper --png " + png0).Status, 0);
    EXPECT_NE(QImage(QString::fromStdString(png)), QImage(QString::fromStdString(png0)));

    // A saved calibration does the same as the three standards.
    ASSERT_EQ(kjor(i_raa + kal + " --skriv-kalibrering hf.kal").Status, 0);
    EXPECT_EQ(kjor(i_raa + "--csv antenne.s1p --kalibrering hf.kal").Ut, csv.Ut);
    // A file wholly outside is left out, status 1; the others are reported.
    raa.Skriv("to_meter.s1p", Refleksjonsfil(144.0, 146.0, 21, [](double) { return TKompleks{0.2, 0.1}; }));
    const Kjoring utenfor = kjor(i_raa + "--csv antenne.s1p to_meter.s1p" + kal);
    EXPECT_EQ(utenfor.Status, 1);
    EXPECT_NE(utenfor.Feil.find("to_meter.s1p: Kalibreringen gjelder 3–30 MHz, målingen 144–146 MHz"), std::string::npos)
        << utenfor.Feil;
    EXPECT_EQ(utenfor.Ut, csv.Ut);
    // A capture that says it carries a calibration is not calibrated again.
    raa.Skriv("fanget.s1p", Refleksjonsfil(1.0, 32.0, 311, Antennen,
                                           "! Målt med Kurvelo direkte fra analysatoren (kalibrert med «hf.kal» (laget "
                                           "2027-01-03 13:00))"));
    const Kjoring fanget = kjor(i_raa + "--csv fanget.s1p" + kal);
    EXPECT_EQ(fanget.Status, 0);
    EXPECT_NE(fanget.Feil.find("fanget.s1p: allerede kalibrert med «hf.kal»; den kalibreres ikke en gang til"),
              std::string::npos) << fanget.Feil;
    EXPECT_EQ(fanget.Ut, kjor(i_raa + "--csv fanget.s1p").Ut);
}

// What is written for other programs is the same in both languages: the CSVs' headers, bands,
// numbers and notes; the tables for people are in the language chosen.
TEST(RapportSprak, CSVErDenSammePaaBeggeSpraak)
{
    const std::string fx = KURVELO_FIXTURES;
    const std::string filer = fx + "/antenne.s1p " + fx + "/dipol_145_0.98m.s1p " + fx +
                              "/real/NanoVNA-Saver__nanovna-saver__bug_455.s1p";
    const std::string kjoringer[] = {
        "--csv " + filer,
        "--csv --baandbredde " + filer,
        "--punkter " + fx + "/antenne.s1p",
        "--klipprad --csv --baand 40m --maal 7.1 --a 1 --b 3 " + filer,
        "--klipprad --csv --baand 40m --maal 7100 " + filer,
        "--historikk --csv --baand \"40 m\" " + filer,
        "--csv --kabel 1=RG-213,5 " + fx + "/antenne.s1p",
    };
    for (const std::string& a : kjoringer) {
        SCOPED_TRACE(a);
        const Kjoring norsk = Kjor("--sprak nb " + a);
        const Kjoring engelsk = Kjor("--sprak en " + a);
        ASSERT_EQ(norsk.Status, 0) << norsk.Feil;
        EXPECT_FALSE(norsk.Ut.empty());
        EXPECT_EQ(engelsk.Status, norsk.Status);
        EXPECT_EQ(engelsk.Ut, norsk.Ut);
    }
}

TEST(RapportSprak, SpraaketFraValgetEllerSystemet)
{
    const std::string fil = std::string(KURVELO_FIXTURES) + "/antenne.s1p";
    struct Tilfelle {
        std::string Miljo, Valg;
        bool Engelsk;
    };
    const Tilfelle tilfeller[] = {
        {"LC_ALL=C.UTF-8", "", false},
        {"LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8", "", true},
        {"LC_ALL=en_US.UTF-8", "", true},
        {"LC_ALL=nb_NO.UTF-8", "", false},
        {"LC_ALL=de_DE.UTF-8", "", false},
        {"LC_ALL=en_US.UTF-8", "--sprak nb", false},
        {"LC_ALL=C.UTF-8", "--sprak en", true},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Miljo + " " + t.Valg);
        const Kjoring k = Kjor(t.Valg + " " + fil + " --baand 40m", "env " + t.Miljo + " " KURVELO_RAPPORT);
        ASSERT_EQ(k.Status, 0) << k.Feil;
        EXPECT_EQ(k.Ut.find(":  dip MHz / SWR") != std::string::npos, t.Engelsk) << k.Ut;
        EXPECT_EQ(k.Ut.find(":  dipp MHz / SWR") != std::string::npos, !t.Engelsk) << k.Ut;
        // English numbers take a point; the reader took the file's either way.
        EXPECT_EQ(k.Ut.find("7.1068 / 1.16") != std::string::npos, t.Engelsk) << k.Ut;
    }
    const Kjoring feil = Kjor("--sprak de " + fil);
    EXPECT_EQ(feil.Status, 2);
    EXPECT_NE(feil.Feil.find("--sprak"), std::string::npos) << feil.Feil;
}
