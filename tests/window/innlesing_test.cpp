// SPDX-License-Identifier: GPL-3.0-or-later
// The load and the start without a window: the document, the real reading thread and event
// loop, and stand-ins for what they ask of the window.
#include "support/midlertidig.h"
#include "support/sluse.h"
#include "support/syntetisk.h"
#include "window/innlesing.h"
#include "window/oppstart.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The window as a load sees it: what it was told, and nothing else.
class TFalskLastevindu : public TLastevindu {
public:
    QString Status;
    QStringList Feil;
    int Lest = 0, Serier = 0, Lukket = 0;
    QString Statustekst() const override { return Status; }
    void SettStatustekst(const std::string& tekst) override { Status = QString::fromStdString(tekst); }
    void VisFeil(const QString& tekst, const QString&) override { Feil << tekst; }
    void FilerLest() override { ++Lest; }
    void SerieValgt() override { ++Serier; }
    void LukkEtterLasting() override { ++Lukket; }
};

// The window as the start sees it.
class TFalskOppstartsvindu : public TOppstartsvindu {
public:
    QString Status, Detaljer;
    std::vector<int> Baand;
    void SettStatustekst(const std::string& tekst) override { VisIStatuslinjen(QString::fromStdString(tekst), {}); }
    void VisIStatuslinjen(const QString& tekst, const QString& detaljer) override
    {
        Status = tekst;
        Detaljer = detaljer;
    }
    void VelgBaand(int indeks) override { Baand.push_back(indeks); }
};

struct TUtenVindu {
    MidlertidigMappe Mappe;
    TTilstand Tilstand;
    TFalskLastevindu Vindu;
    std::function<void(std::size_t)> EtterLestFil;
    unsigned Traader = 0;
    TInnlesing Innlesing{Tilstand, Vindu, EtterLestFil, Traader};

    std::string Antenne(const std::string& navn) const
    {
        const std::string sti = Mappe.Sti(navn).string();
        syntetisk::SkrivFil(sti, 100, syntetisk::Format::MA);
        return sti;
    }
    bool VentPaaLasting() { return QTest::qWaitFor([&] { return !Tilstand.Laster(); }, 30000); }
    std::vector<std::string> Navn() const
    {
        std::vector<std::string> n;
        for (const auto& f : Tilstand.Filer())
            n.push_back(f->Visningsnavn());
        return n;
    }
};

TLastevalg HorPaaSlutten(std::vector<std::size_t>& gjort)
{
    TLastevalg valg;
    valg.Ferdig = [&gjort](std::size_t n) { gjort.push_back(n); };
    return valg;
}

using Antall = std::vector<std::size_t>;

} // namespace

TEST(Innlesing, EnOmGangenOgIngenNaarVinduetLukkes)
{
    // A second load while one runs reads nothing and hears so at once; the first goes on to its
    // end and tells the window once. Closing stops a load, keeps what it had not taken as unread
    // and has the window close once; after that nothing is read, and nothing is said.
    TUtenVindu u;
    const std::string a = u.Antenne("a.s1p"), b = u.Antenne("b.s1p"), c = u.Antenne("c.s1p"), d = u.Antenne("d.s1p");
    Antall forste, andre;
    const TSluse sluse;
    u.EtterLestFil = sluse.Etter(1);
    u.Innlesing.LesFiler({a, b}, HorPaaSlutten(forste));
    ASSERT_TRUE(sluse.Holdt());
    EXPECT_TRUE(u.Tilstand.Laster());
    u.Innlesing.LesFiler({c}, HorPaaSlutten(andre));
    EXPECT_EQ(andre, Antall{0});
    sluse.Slipp();
    ASSERT_TRUE(u.VentPaaLasting());
    EXPECT_EQ(forste, Antall{2});
    EXPECT_EQ(u.Navn(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(u.Vindu.Lest, 1);
    EXPECT_EQ(u.Vindu.Lukket, 0);
    EXPECT_TRUE(u.Vindu.Feil.isEmpty());

    Antall tredje;
    const TSluse sluse2;
    u.EtterLestFil = sluse2.Etter(1);
    TLastevalg valg;
    valg.Ferdig = [&](std::size_t n) {
        tredje.push_back(n);
        u.Innlesing.HuskUleste({c, d}, n);
    };
    u.Innlesing.LesFiler({c, d}, std::move(valg));
    ASSERT_TRUE(sluse2.Holdt());
    u.Innlesing.Lukk();
    sluse2.Slipp();
    ASSERT_TRUE(u.VentPaaLasting());
    EXPECT_EQ(tredje, Antall{0});
    EXPECT_EQ(u.Vindu.Lukket, 1);
    EXPECT_EQ(u.Vindu.Lest, 1);
    ASSERT_EQ(u.Tilstand.Uleste().size(), 2u);
    EXPECT_EQ(u.Tilstand.Uleste()[0].Fil.Sti, c);
    EXPECT_EQ(u.Tilstand.Uleste()[1].Fil.Sti, d);

    Antall fjerde;
    TLastevalg ingen = HorPaaSlutten(fjerde);
    ingen.Feil = {{"x.s1p", "«x.s1p» finnes ikke"}};
    u.Innlesing.LesFiler({}, std::move(ingen));
    u.Innlesing.LesFiler({a}, HorPaaSlutten(fjerde));
    EXPECT_EQ(fjerde, (Antall{0, 0}));
    EXPECT_FALSE(u.Tilstand.Laster());
    EXPECT_TRUE(u.Vindu.Feil.isEmpty());
    EXPECT_EQ(u.Vindu.Lukket, 1);
}

TEST(Innlesing, EnMappeErEnSerieFraAtilB)
{
    // A folder's files come after those there, A the first of them and B the last, and the
    // window hears that a series chose them; loose files choose nothing.
    TUtenVindu u;
    const std::filesystem::path mappe = u.Mappe.Sti("serie");
    std::filesystem::create_directory(mappe);
    u.Antenne("serie/x.s1p");
    u.Antenne("serie/y.s1p");
    const std::string a = u.Antenne("a.s1p"), z = u.Antenne("z.s1p");
    int etter = 0;
    u.Innlesing.LesMedMapper({a}, false, [&] { ++etter; });
    ASSERT_TRUE(u.VentPaaLasting());
    u.Innlesing.LesMedMapper({mappe.string()}, false, [&] { ++etter; });
    ASSERT_TRUE(u.VentPaaLasting());
    EXPECT_EQ(u.Tilstand.Filer().size(), 3u);
    EXPECT_EQ(u.Tilstand.A(), 1);
    EXPECT_EQ(u.Tilstand.B(), 2);
    EXPECT_EQ(u.Vindu.Serier, 1);
    u.Innlesing.LesMedMapper({z}, false, [&] { ++etter; });
    ASSERT_TRUE(u.VentPaaLasting());
    EXPECT_EQ(u.Tilstand.Filer().size(), 4u);
    EXPECT_EQ(u.Tilstand.A(), 1);
    EXPECT_EQ(u.Tilstand.B(), 2);
    EXPECT_EQ(u.Vindu.Serier, 1);
    EXPECT_EQ(etter, 3);
}

TEST(Oppstart, InnstillingenesValgVenterPaaFileneSine)
{
    // The settings' files are read as one load, each with its stored choices; then A, B and the
    // band they chose. A on a file that could not be read waits for it, also in what would be
    // saved, and is chosen when the file joins. What could not be used is said at once and again
    // in one report at the end.
    TUtenVindu u;
    TFalskOppstartsvindu vindu;
    TOppstart oppstart(u.Tilstand, u.Innlesing, vindu, {});
    const std::string a = u.Antenne("a.s1p");
    const std::string b = u.Mappe.Skriv("b.s1p", "! halvskrevet\n# MHz S RI R 50\n");
    TLagredeValg valg;
    valg.Filer = {{a, false, 21.6, "tull"}, {b, true, std::nullopt, {}}};
    valg.A = 1;
    valg.B = 0;
    valg.Baandnavn = "40 m";
    oppstart.BrukValg(valg, {"Først"});
    EXPECT_EQ(vindu.Status, QStringLiteral("Først"));
    EXPECT_TRUE(vindu.Detaljer.isEmpty());
    EXPECT_TRUE(vindu.Baand.empty()) << "the band once the files are there";

    oppstart.Start();
    ASSERT_TRUE(u.VentPaaLasting());
    ASSERT_EQ(u.Tilstand.Filer().size(), 1u);
    const TMaalefil& fa = *u.Tilstand.Filer()[0];
    EXPECT_FALSE(fa.Valg.Vis);
    EXPECT_EQ(fa.Valg.Lengde, 21.6);
    EXPECT_EQ(fa.Valg.Kabelvalg, "tull");
    EXPECT_FALSE(fa.Valg.Matekabel);
    ASSERT_EQ(u.Tilstand.Uleste().size(), 1u);
    EXPECT_EQ(u.Tilstand.Uleste()[0].Fil.Sti, b);
    EXPECT_EQ(vindu.Baand, std::vector<int>{2});
    const QString kabel = QStringLiteral("Matekabelen til «a» er ikke brukt: «tull» er ingen matekabel");
    EXPECT_EQ(vindu.Status, QStringLiteral("Først  ") + kabel);
    EXPECT_EQ(vindu.Detaljer, QStringLiteral("Først\n") + kabel);
    EXPECT_EQ(u.Tilstand.B(), 0);
    EXPECT_EQ(oppstart.LagretA(), 1) << "b's place, after the loaded file";
    EXPECT_EQ(oppstart.LagretB(), 0);
    EXPECT_TRUE(u.Vindu.Feil.isEmpty()) << "the start asks nothing of the user";

    // b can be read now; read as the follower reads it, it joins as A.
    syntetisk::SkrivFil(b, 100, syntetisk::Format::MA);
    TLesing lest;
    lest.Fil = std::make_unique<TMaalefil>();
    std::string grunn;
    ASSERT_TRUE(lest.Fil->LesFil(b, grunn)) << grunn;
    EXPECT_TRUE(oppstart.TaImotUlest(b, lest));
    ASSERT_EQ(u.Tilstand.Filer().size(), 2u);
    EXPECT_EQ(u.Tilstand.A(), 1);
    EXPECT_EQ(oppstart.LagretA(), 1);
    EXPECT_TRUE(u.Tilstand.Uleste().empty());
    EXPECT_EQ(vindu.Status, QStringLiteral("«b» er lest"));
}
