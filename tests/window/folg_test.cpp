// SPDX-License-Identifier: GPL-3.0-or-later
// Files that the analyser software writes anew while Kurvelo shows them: the real file system,
// the real event loop, and Qt's file-system watcher between them.
#include "support/pdftekst.h"
#include "support/vindu.h"
#include "tekst/tallformat.h"
#include "window/folger.h"
#include "window/rutenett.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A synthetic sweep from fra MHz, so which sweep a file holds shows in its first frequency.
std::string Sveip(double fra, long punkter = 200)
{
    MidlertidigMappe mappe;
    const std::string sti = mappe.Sti("s.s1p").string();
    syntetisk::SkrivFil(sti, punkter, syntetisk::Format::MA, fra, 30.0);
    std::FILE* f = std::fopen(sti.c_str(), "rb");
    std::string innhold;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        innhold.append(buf, n);
    std::fclose(f);
    return innhold;
}

void Skriv(const std::string& sti, const std::string& innhold, const char* modus = "wb")
{
    std::FILE* f = std::fopen(sti.c_str(), modus);
    std::fwrite(innhold.data(), 1, innhold.size(), f);
    std::fclose(f);
}

struct Folgetest : ::testing::Test {
    TTestvindu t;
    TMainForm* f = nullptr;
    std::string a, b;
    void SetUp() override
    {
        a = t.Mappe.Sti("a.s1p").string();
        b = t.Mappe.Sti("b.s1p").string();
        Skriv(a, Sveip(1.0));
        Skriv(b, Sveip(1.0));
        f = &t.Start({QString::fromStdString(a), QString::fromStdString(b)});
    }
    bool VentPaa(const std::function<bool()>& vilkaar)
    {
        return QTest::qWaitFor(vilkaar, 10000);
    }
};

TEST_F(Folgetest, HverMaateAaLagrePaaLesesPaaNytt)
{
    // Colour, check mark and A/B stay with the file through every rewrite.
    SettKryss(*f, 0, false);
    f->VelgAB(1, 0);
    struct Maate {
        const char* navn;
        std::function<void(const std::string&)> lagre;
    };
    const Maate maater[] = {
        {"skrevet på stedet", [&](const std::string& s) { Skriv(a, s, "r+b"); }},
        {"kuttet og skrevet", [&](const std::string& s) { Skriv(a, s); }},
        {"skrevet ved siden av og omdøpt",
         [&](const std::string& s) {
             Skriv(a + ".tmp", s);
             std::filesystem::rename(a + ".tmp", a);
         }},
    };
    double fra = 2.0;
    for (const Maate& m : maater) {
        SCOPED_TRACE(m.navn);
        m.lagre(Sveip(fra));
        ASSERT_TRUE(VentPaa([&] { return f->Tilstand.Filer()[0]->ForsteMHz() == fra; }));
        EXPECT_EQ(f->Statustekst(), QStringLiteral("«a» er lest på nytt"));
        EXPECT_EQ(Radtekst(*f, 0, 1),
                  QString::fromStdString(FormaterTall(fra, "0.###") + "–30"));
        EXPECT_EQ(f->Tilstand.Filer().size(), 2u);
        EXPECT_EQ(f->Tilstand.Filer()[0]->Valg.Fargeindeks, 0);
        EXPECT_FALSE(f->Tilstand.Filer()[0]->Valg.Vis);
        EXPECT_EQ(f->Tilstand.FilA(), f->Tilstand.Filer()[1].get());
        EXPECT_EQ(f->Tilstand.FilB(), f->Tilstand.Filer()[0].get());
        fra += 1.0;
    }
}

TEST_F(Folgetest, OmdoptOgSaaSkrevetIgjenOgFargenBlir)
{
    // The second file (colour 1): replaced by a rename, then written again in place; both are
    // read, and the file keeps its colour and place.
    ASSERT_EQ(f->Tilstand.Filer()[1]->Valg.Fargeindeks, 1);
    Skriv(b + ".tmp", Sveip(2.0));
    std::filesystem::rename(b + ".tmp", b);
    ASSERT_TRUE(VentPaa([&] { return f->Tilstand.Filer()[1]->ForsteMHz() == 2.0; }));
    Skriv(b, Sveip(3.0), "r+b");
    ASSERT_TRUE(VentPaa([&] { return f->Tilstand.Filer()[1]->ForsteMHz() == 3.0; }));
    EXPECT_EQ(f->Tilstand.Filer()[1]->Valg.Fargeindeks, 1);
    EXPECT_EQ(f->Tilstand.Filer()[0]->Valg.Fargeindeks, 0);
    EXPECT_EQ(f->Tilstand.Filer()[0]->ForsteMHz(), 1.0);
}

TEST_F(Folgetest, SlettetFilBeholderPunkteneTilDenKommerIgjen)
{
    std::filesystem::remove(a);
    ASSERT_TRUE(VentPaa([&] {
        return Radtips(*f, 0).contains("finnes ikke lenger");
    }));
    EXPECT_EQ(f->Tilstand.Filer().size(), 2u);
    EXPECT_EQ(f->Tilstand.Filer()[0]->ForsteMHz(), 1.0);
    Skriv(a, Sveip(4.0));
    ASSERT_TRUE(VentPaa([&] { return f->Tilstand.Filer()[0]->ForsteMHz() == 4.0; }));
    EXPECT_FALSE(Radtips(*f, 0).contains("finnes ikke lenger"));
}

TEST_F(Folgetest, UlesbarFilGirMeldingIStatuslinjenOgIngenBoks)
{
    Skriv(a, "dette er ingen måling\n");
    ASSERT_TRUE(VentPaa([&] { return f->Statustekst().startsWith("Kunne ikke lese «a» på nytt"); }));
    EXPECT_EQ(f->Statustekst(),
              QStringLiteral("Kunne ikke lese «a» på nytt: Fant ingen målepunkter i filen"));
    EXPECT_EQ(f->Tilstand.Filer()[0]->AntallPunkter(), 200);
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty());
    // The row says its points are old: in italics, and in its tooltip; so do the table and a
    // saved report, by the file's name.
    EXPECT_TRUE(RadIKursiv(*f, 0));
    EXPECT_TRUE(Radtips(*f, 0).contains("Kunne ikke leses på nytt")) << Radtips(*f, 0).toStdString();
    EXPECT_FALSE(RadIKursiv(*f, 1));
    EXPECT_EQ(Tabell(*f)->VedCelletekst(0, 1), QStringLiteral("A  a  (forrige lesing):  dipp MHz / SWR"));
    EXPECT_EQ(Tabell(*f)->VedCelletekst(0, 3), QStringLiteral("B  b:  dipp MHz / SWR"));
    const QString pdf = QString::fromStdString(t.Mappe.Sti("r.pdf").string());
    t.Dialoger->Lagringssvar = pdf;
    t.Dialoger->Lagringstype = QStringLiteral("PDF-rapport (*.pdf)");
    QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
    const std::string tekst = PdfTekst(pdf.toStdString());
    if (!tekst.empty()) {
        EXPECT_NE(tekst.find("a (A) (forrige lesing)"), std::string::npos) << tekst;
        EXPECT_NE(tekst.find("Kunne ikke leses på nytt; punktene er fra den forrige lesingen"), std::string::npos);
    }
    Skriv(a, Sveip(5.0));
    ASSERT_TRUE(VentPaa([&] { return f->Tilstand.Filer()[0]->ForsteMHz() == 5.0; }));
    EXPECT_FALSE(RadIKursiv(*f, 0));
    EXPECT_FALSE(Radtips(*f, 0).contains("Kunne ikke leses på nytt"));
}

TEST_F(Folgetest, EnFilSomSkrivesHeleTidenHolderIkkeDenAndreTilbake)
{
    // a is written every 100 ms for as long as the test needs it changing, b once. b is read while
    // a keeps changing, and a too, though it is never quiet. The writer stops only when both have
    // their new points, so a follower that waited for quiet would never read them: what is
    // checked is that the reads happen, not how fast (a busy machine only makes them slower).
    const std::string sveip = Sveip(2.0);
    const auto aLest = [&] { return f->Tilstand.Filer()[0]->ForsteMHz() == 2.0; };
    const auto bLest = [&] { return f->Tilstand.Filer()[1]->ForsteMHz() == 3.0; };
    QTimer skriver;
    int skrevet = 0;
    QObject::connect(&skriver, &QTimer::timeout, [&] {
        if (aLest() && bLest())
            return;
        Skriv(a, sveip);
        ++skrevet;
    });
    skriver.start(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return skrevet >= 2; }, 10000));
    Skriv(b, Sveip(3.0));
    EXPECT_TRUE(QTest::qWaitFor(bLest, 60000)) << "b waited for a to be quiet";
    EXPECT_TRUE(QTest::qWaitFor(aLest, 60000)) << "a was not read while it kept changing";
    skriver.stop();
}

TEST_F(Folgetest, HalvskrevetFilOgEnStormAvSkrivingerLesesEnGang)
{
    QSignalSpy lest(f, &TMainForm::LestPaaNytt);
    // Half a sweep, the rest a moment later, then more writes in quick succession: the file is
    // read once it has been quiet, and then whole. A longer quiet time than the usual keeps a
    // slow test machine from pausing longer than it between two writes.
    f->Folger().SettStilletid(1500);
    const std::string hel = Sveip(6.0, 400);
    Skriv(a, hel.substr(0, hel.size() / 2));
    QTest::qWait(100);
    Skriv(a, hel);
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(40);
        Skriv(a, hel);
    }
    ASSERT_TRUE(VentPaa([&] { return lest.count() > 0; }));
    QTest::qWait(2000);
    EXPECT_EQ(lest.count(), 1);
    EXPECT_EQ(f->Tilstand.Filer()[0]->AntallPunkter(), 400);
    EXPECT_EQ(f->Tilstand.Filer()[0]->ForsteMHz(), 6.0);
}

TEST_F(Folgetest, IngenEndringIngenLesing)
{
    QSignalSpy lest(f, &TMainForm::LestPaaNytt);
    Skriv(t.Mappe.Sti("annen.txt").string(), "noe annet i samme mappe\n"); // the folder changes
    QTest::qWait(800);
    EXPECT_EQ(lest.count(), 0);
}

TEST(Folging, OgsaaDetVaktenIkkeSer)
{
    // A name that is not UTF-8 (Qt's watcher takes text names), a file inside such a folder, a
    // folder deleted and made anew, and a file made unreadable and then readable again: each is
    // read again once it has changed, by its stamps if the watcher cannot see it.
    TTestvindu t;
    const std::string ikkeUtf8 = t.Mappe.Sti("m\xe5ling.s1p").string();
    const std::filesystem::path rar = t.Mappe.Sti("mappe\xff");
    const std::filesystem::path borte = t.Mappe.Sti("borte");
    std::filesystem::create_directories(rar);
    std::filesystem::create_directories(borte);
    const std::string iRar = (rar / "a.s1p").string();
    const std::string iBorte = (borte / "b.s1p").string();
    const std::string lukket = t.Mappe.Sti("lukket.s1p").string();
    for (const std::string& sti : {ikkeUtf8, iRar, iBorte, lukket})
        Skriv(sti, Sveip(1.0));
    TMainForm& f = t.StartMedStier({ikkeUtf8, iRar, iBorte, lukket});
    ASSERT_EQ(f.Tilstand.Filer().size(), 4u);
    const auto venter = [&](std::size_t i, double fra) {
        return QTest::qWaitFor([&] { return f.Tilstand.Filer()[i]->ForsteMHz() == fra; }, 10000);
    };

    Skriv(ikkeUtf8, Sveip(2.0), "r+b");
    EXPECT_TRUE(venter(0, 2.0)) << "name not UTF-8";
    Skriv(iRar, Sveip(2.0), "r+b");
    EXPECT_TRUE(venter(1, 2.0)) << "folder not UTF-8";

    std::filesystem::remove_all(borte);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Radtips(f, 2).contains("finnes ikke lenger"); }, 10000));
    std::filesystem::create_directories(borte);
    Skriv(iBorte, Sveip(3.0));
    EXPECT_TRUE(venter(2, 3.0)) << "folder made anew";

    if (::geteuid() != 0) { // root reads it anyway
        ::chmod(lukket.c_str(), 0);
        Skriv(lukket + ".ny", Sveip(4.0));
        std::filesystem::rename(lukket + ".ny", lukket);
        ::chmod(lukket.c_str(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Statustekst().contains("Kunne ikke lese «lukket»"); }, 10000));
        ::chmod(lukket.c_str(), 0644);
        EXPECT_TRUE(venter(3, 4.0)) << "readable again";
    }
}

TEST(Folging, FilFraInnstillingeneSomIkkeKanLesesBlirIListenTilDenKanLeses)
{
    // A file of the settings that cannot be read at start (here: no measurement in it, as a
    // file caught half written would be) stays in the list below the others, with its reason,
    // and in the settings with its check mark and length; once it changes and can be read, it
    // joins the list.
    TTestvindu t;
    const std::string a = t.Mappe.Sti("a.s1p").string();
    const std::string b = t.Mappe.Sti("b.s1p").string();
    Skriv(a, Sveip(1.0));
    Skriv(b, "! halvskrevet\n# MHz S RI R 50\n");
    {
        std::ofstream(t.Ini().toStdString()) << "[Filer]\nAntall=2\nFil1=" << b << "\nVis1=0\nLengde1=21.6\n"
                                             << "Fil2=" << a << "\nA=0\nB=1\n";
    }
    {
        TMainForm& f = t.Start();
        ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
        ASSERT_EQ(Filrader(f), 2);
        EXPECT_EQ(Radtekst(f, 1, 0), QStringLiteral("b"));
        EXPECT_EQ(Radtekst(f, 1, 1), QStringLiteral("–"));
        EXPECT_TRUE(Radtips(f, 1).contains(QStringLiteral("Kunne ikke leses: Fant ingen målepunkter i filen")))
            << Radtips(f, 1).toStdString();
        EXPECT_TRUE(RadIKursiv(f, 1));
        EXPECT_EQ(Filrad(f, 1).data(Qt::CheckStateRole), QVariant()) << "no points to show or hide";
        EXPECT_TRUE(t.Dialoger->Feil.isEmpty()) << "the settings' files are read without boxes";
        t.Lukk();
    }
    std::ifstream inn(t.Ini().toStdString());
    const std::string ini((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
    // a is loaded first now; b keeps its check mark, its length, and A on it.
    EXPECT_NE(ini.find("Antall = 2\nFil1 = " + a + "\nVis1 = 1\nFil2 = " + b + "\nVis2 = 0\nLengde2 = 21.6\nA = 1\nB = 0\n"),
              std::string::npos) << ini;

    TMainForm& f = t.Start();
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    f.Folger().SettStilletid(50);
    Skriv(b, Sveip(2.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Tilstand.Filer().size() == 2; }, 10000));
    EXPECT_EQ(f.Tilstand.Filer()[1]->Filnavn, b);
    EXPECT_FALSE(f.Tilstand.Filer()[1]->Valg.Vis);
    EXPECT_EQ(f.Tilstand.Filer()[1]->Valg.Lengde, 21.6);
    EXPECT_EQ(f.Tilstand.FilA(), f.Tilstand.Filer()[1].get()) << "A was b all along";
    EXPECT_EQ(Filrader(f), 2);
    EXPECT_EQ(AValg(f)->count(), 2);
}

TEST(Folging, EgetValgAvASlipperValgetSomVenterPaaFilen)
{
    // A of the settings is on a file that could not be read at start. The user's own choice of A,
    // or the series of a dropped folder, ends that: once the file can be read it joins the list
    // with its stored choices (its check mark, its feedline chosen and shown as measured), and A
    // stays where it was put, also in the settings.
    for (const bool mappe : {false, true}) {
        TTestvindu t;
        const std::string a = t.Mappe.Sti("a.s1p").string();
        const std::string b = t.Mappe.Sti("b.s1p").string();
        const std::string c = t.Mappe.Sti("c.s1p").string();
        Skriv(a, Sveip(1.0));
        Skriv(b, "! halvskrevet\n# MHz S RI R 50\n");
        Skriv(c, Sveip(1.5));
        const std::filesystem::path serie = t.Mappe.Sti("serie");
        std::filesystem::create_directory(serie);
        Skriv((serie / "x.s1p").string(), Sveip(2.0));
        Skriv((serie / "y.s1p").string(), Sveip(2.5));
        {
            std::ofstream(t.Ini().toStdString()) << "[Filer]\nAntall=3\nFil1=" << b << "\nVis1=0\nKabel1=tull\nFil2=" << a
                                                 << "\nFil3=" << c << "\nA=0\nB=1\n";
        }
        TMainForm& f = t.Start();
        ASSERT_EQ(f.Tilstand.Filer().size(), 2u);
        ASSERT_EQ(f.Tilstand.FilB(), f.Tilstand.Filer()[0].get()) << "B on a, which is there";
        int valgtA = 1;
        if (mappe) {
            f.FormDropFiles({serie.string()});
            ASSERT_TRUE(VentPaaLasting(f));
            ASSERT_EQ(f.Tilstand.Filer().size(), 4u);
            valgtA = 2;
        } else {
            f.VelgAB(1, f.Tilstand.B());
        }
        const int valgtB = f.Tilstand.B();
        f.Folger().SettStilletid(50);
        Skriv(b, Sveip(3.0));
        const std::size_t n = f.Tilstand.Filer().size() + 1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Tilstand.Filer().size() == n; }, 10000)) << mappe;
        const TMaalefil& lest = *f.Tilstand.Filer().back();
        EXPECT_EQ(lest.Filnavn, b);
        EXPECT_FALSE(lest.Valg.Vis);
        EXPECT_EQ(lest.Valg.Kabelvalg, "tull");
        EXPECT_FALSE(lest.Valg.Matekabel);
        EXPECT_EQ(f.Statustekst(), QStringLiteral("«b» er lest"));
        EXPECT_EQ(f.Tilstand.A(), valgtA) << mappe;
        EXPECT_EQ(f.Tilstand.B(), valgtB) << mappe;
        t.Lukk();
        std::ifstream inn(t.Ini().toStdString());
        const std::string ini((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
        EXPECT_NE(ini.find("\nA = " + std::to_string(valgtA) + "\nB = " + std::to_string(valgtB) + "\n"), std::string::npos)
            << ini;
    }
}

TEST(Folging, FilLagretPaaNyttMensInnlesingenGaarLesesEtterpaa)
{
    // A file saved anew (written beside and renamed over) while the load goes on was read as it
    // was; once the load is over its stamp tells, and it is read again.
    TTestvindu t;
    const std::string a = t.Mappe.Sti("a.s1p").string();
    const std::string stor = t.Mappe.Sti("stor.s1p").string();
    Skriv(a, Sveip(1.0));
    syntetisk::SkrivFil(stor, 500000, syntetisk::Format::RI);
    {
        std::ofstream(t.Ini().toStdString()) << "[Filer]\nAntall=2\nFil1=" << a << "\nFil2=" << stor << "\n";
    }
    t.Form = std::make_unique<TMainForm>(std::vector<std::string>{}, t.Dialoger, t.Ini(), TLasting::Senere);
    TMainForm& f = *t.Form;
    f.show();
    f.Folger().SettStilletid(50);
    QTimer::singleShot(20, &f, [&] {
        Skriv(a + ".ny", Sveip(2.0));
        std::filesystem::rename(a + ".ny", a);
    });
    f.LastFilene();
    VentPaaLasting(f);
    ASSERT_EQ(f.Tilstand.Filer().size(), 2u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Tilstand.Filer()[0]->ForsteMHz() == 2.0; }, 10000))
        << f.Tilstand.Filer()[0]->ForsteMHz();
}

TEST(Folging, KopiSomBeholderTidenLesesOgsaa)
{
    // cp -p: the same size and modification time, only the status change time tells.
    TTestvindu t;
    const std::string a = t.Mappe.Sti("a.s1p").string();
    const std::string b = t.Mappe.Sti("b.s1p").string();
    Skriv(a, Sveip(1.0));
    Skriv(b, Sveip(2.0));
    std::filesystem::last_write_time(b, std::filesystem::last_write_time(a));
    TMainForm& f = t.StartMedStier({a});
    QTest::qWait(50);
    std::filesystem::copy_file(b, a, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::last_write_time(a, std::filesystem::last_write_time(b));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Tilstand.Filer()[0]->ForsteMHz() == 2.0; }, 10000));
}

TEST(Folging, GjenlesingHolderVinduetLevende)
{
    // A big file read again: the window answers meanwhile, and the old points stay until the
    // new ones are there.
    TTestvindu t;
    const std::string a = t.Mappe.Sti("a.s1p").string();
    Skriv(a, Sveip(1.0));
    TMainForm& f = t.StartMedStier({a});
    syntetisk::SkrivFil(a, 1500000, syntetisk::Format::RI, 2.0, 30.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Folger().LeserPaaNytt(); }, 10000));
    bool svarte = false;
    QTimer::singleShot(1, &f, [&] { svarte = f.Folger().LeserPaaNytt(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return svarte || !f.Folger().LeserPaaNytt(); }, 10000));
    EXPECT_EQ(f.Tilstand.Filer()[0]->ForsteMHz(), 1.0);
    EXPECT_TRUE(svarte) << "no event was handled during the read";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Tilstand.Filer()[0]->ForsteMHz() == 2.0; }, 30000));
}

} // namespace
