// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile and absurd files: each gives a result in reasonable time, never a crash or a hang.
#include "support/filer.h"
#include "data/lesefil.h"
#include "data/maalefil.h"
#include "data/skrivfil.h"
#include "support/midlertidig.h"
#include "support/utskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What every successful read promises the rest of the program.
void SjekkGyldig(const TMaalefil& f)
{
    ASSERT_GE(f.AntallPunkter(), 3);
    for (int i = 0; i < f.AntallPunkter(); ++i) {
        const TPunkt& p = f.Sveip().Punkt(i);
        ASSERT_TRUE(std::isfinite(p.FrekvMHz) && std::isfinite(p.R) && std::isfinite(p.X) &&
                    std::isfinite(p.SWR))
            << p;
        ASSERT_GE(p.SWR, 1.0) << p;
        if (i > 0) {
            ASSERT_LE(f.Sveip().Punkt(i - 1).FrekvMHz, p.FrekvMHz) << i;
        }
    }
}

struct Resultat {
    bool Ok;
    std::string Melding;
    TMaalefil Fil;
};

Resultat LesInnhold(const std::string& innhold)
{
    MidlertidigMappe mappe;
    Resultat r;
    r.Ok = r.Fil.LesFil(mappe.Skriv("vond.s1p", innhold), r.Melding);
    return r;
}

TEST(VondInput, BinaertSoppelOgNulltegn)
{
    std::mt19937 tilfeldig(4711);
    std::string soppel(1 << 20, '\0');
    for (char& c : soppel)
        c = static_cast<char>(tilfeldig());
    const Resultat r = LesInnhold(soppel);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Melding.empty());

    // NUL separates words like any control character.
    static constexpr char medNul[] = "# MHz S RI\n1\0 0 0\n2 0\0 0\n3 0 0\0\n";
    const Resultat nul = LesInnhold(std::string(medNul, sizeof medNul - 1));
    ASSERT_TRUE(nul.Ok) << nul.Melding;
    SjekkGyldig(nul.Fil);
    EXPECT_EQ(nul.Fil.AntallPunkter(), 3);
}

TEST(VondInput, LangLinjeUtenLinjeskift)
{
    // A line past LengsteLinje is passed over whole, whatever it begins with; the lines after
    // it read as usual.
    std::string innhold = "# MHz S RI\n1 0 0\n2 0 0\n3 0.1 0 ";
    innhold.append(LengsteLinje + 10, 'x');
    innhold += "\n4 0.2 0\r\n! slutt\n";
    const Resultat r = LesInnhold(innhold);
    ASSERT_TRUE(r.Ok) << r.Melding;
    SjekkGyldig(r.Fil);
    EXPECT_EQ(r.Fil.AntallPunkter(), 3);
    EXPECT_EQ(r.Fil.Sveip().Punkt(2).FrekvMHz, 4.0);
    EXPECT_EQ(r.Fil.Leseinfo.Forkastet, 1);

    const Resultat bare = LesInnhold(std::string(50u << 20, '7'));
    EXPECT_FALSE(bare.Ok);
    EXPECT_EQ(bare.Melding, "Fant ingen målepunkter i filen");
}

TEST(VondInput, TiMillionerSmaaLinjer)
{
    std::string innhold;
    innhold.reserve(10'000'000 * 3);
    for (int i = 0; i < 10'000'000; ++i)
        innhold += (i % 2 == 0) ? "\n" : "1\r";
    const Resultat tomme = LesInnhold(innhold);
    EXPECT_FALSE(tomme.Ok);
    EXPECT_EQ(tomme.Fil.Leseinfo.Forkastet, 5'000'000);

    std::string punkter = "# Hz S RI\n";
    for (int i = 0; i < 1'000'000; ++i)
        punkter += std::to_string(1'000'000 - i % 1000) + " 0 0\n";
    const Resultat r = LesInnhold(punkter);
    ASSERT_TRUE(r.Ok) << r.Melding;
    SjekkGyldig(r.Fil);
    EXPECT_EQ(r.Fil.AntallPunkter(), 1'000'000);
}

// Three numbers are a measured point, however absurd: a reflection of any size is one (from |Γ| 1
// on total reflection, SWR ∞; as |Γ| grows without end Z = Z0 (1 + Γ) / (1 − Γ) goes to −Z0), and
// a line no number can hold stops the read with its line, never goes missing.
TEST(VondInput, AbsurdeTallGirPunkterEllerNevnerLinjen)
{
    const Resultat db = LesInnhold("# MHz S DB\n1 5000 0\n2 -5000 0\n3 3000 45\n4 0 0\n5 1e300 1e300\n"
                                   "6 -20 1e300\n1e305 -20 0\n7 -20 0\n");
    ASSERT_TRUE(db.Ok) << db.Melding;
    SjekkGyldig(db.Fil);
    EXPECT_EQ(db.Fil.Leseinfo.Forkastet, 0);
    ASSERT_EQ(db.Fil.AntallPunkter(), 8);
    // 5000, 3000 and 1e300 dB: −50 Ω; −5000 dB: no reflection; 0 dB at 0°: an open circuit.
    const double r[] = {-50.0, 50.0, -50.0, TotalRefleksjon, -50.0};
    const double swr[] = {TotalRefleksjon, 1.0, TotalRefleksjon, TotalRefleksjon, TotalRefleksjon,
                          11.0 / 9.0, 11.0 / 9.0, 11.0 / 9.0};
    for (int i = 0; i < 8; ++i) {
        if (i < 5) {
            EXPECT_NEAR(db.Fil.Sveip().Punkt(i).R, r[i], 1e-9) << db.Fil.Sveip().Punkt(i);
        }
        EXPECT_NEAR(db.Fil.Sveip().Punkt(i).SWR, swr[i], 1e-12) << db.Fil.Sveip().Punkt(i);
    }
    EXPECT_EQ(Punktene(db.Fil).back().FrekvMHz, 1e305);

    const Resultat ri = LesInnhold("# MHz S RI\n1 1e200 1e200\n2 1e-300 0\n3 -1e308 1e308\n"
                                   "4 0 0\n5 0.5 0\n6 1e308 0\n");
    ASSERT_TRUE(ri.Ok) << ri.Melding;
    SjekkGyldig(ri.Fil);
    EXPECT_EQ(ri.Fil.Leseinfo.Forkastet, 0);
    ASSERT_EQ(ri.Fil.AntallPunkter(), 6);
    for (const int i : {0, 2, 5}) {
        EXPECT_EQ(ri.Fil.Sveip().Punkt(i).R, -50.0) << ri.Fil.Sveip().Punkt(i);
        EXPECT_EQ(ri.Fil.Sveip().Punkt(i).SWR, TotalRefleksjon) << ri.Fil.Sveip().Punkt(i);
    }

    // A frequency beyond the doubles once in MHz, an impedance beyond them against an absurd
    // reference; the lines counted as the reader counts them, with CR LF, CR and LF ends, in
    // blocks of 7 bytes as well.
    struct Tilfelle {
        const char* Tekst;
        const char* Melding;
    };
    for (const Tilfelle& t : {Tilfelle{"# GHz S DB\n1 -20 0\n2 -20 0\n1e307 -20 0\n3 -20 0\n",
                                       "linje 4: frekvensen er for stor til å regnes om til MHz"},
                              Tilfelle{"! a\r\n\r\n# MHz S RI R 1e308\r2 0 0\r\n3 0.5 0\n4 0 0\n5 0 0\n",
                                       "linje 5: impedansen er for stor for et tall (er referansen på "
                                       "opsjonslinjen rimelig?)"}}) {
        const Resultat r = LesInnhold(t.Tekst);
        EXPECT_FALSE(r.Ok) << t.Tekst;
        EXPECT_EQ(r.Melding, t.Melding) << t.Tekst;
        MidlertidigMappe mappe;
        TMaalefil smaa;
        std::string melding;
        EXPECT_FALSE(LesTouchstoneIBlokker(smaa, mappe.Skriv("smaa.s1p", t.Tekst), 7, melding)) << t.Tekst;
        EXPECT_EQ(melding, t.Melding) << t.Tekst;
    }
}

TEST(VondInput, FilSomVokserLesesSlikDenVarVedAapning)
{
    // A writer keeps appending while the file is read. The read ends with what the file held
    // when it was opened, long before the writer is done.
    MidlertidigMappe mappe;
    const std::string linje = "7.1 0.2 0\n";
    std::string start = "# MHz S RI\n";
    while (start.size() < (1u << 20))
        start += linje;
    const std::string sti = mappe.Skriv("vokser.s1p", start);
    std::string blokk;
    while (blokk.size() < (64u << 10))
        blokk += linje;
    std::atomic<bool> stopp = false;
    std::atomic<std::size_t> skrevet = 0;
    constexpr std::size_t Mest = std::size_t{1} << 30;
    std::thread skriver([&] {
        std::FILE* f = std::fopen(sti.c_str(), "ab");
        while (f && !stopp && skrevet < Mest) {
            if (std::fwrite(blokk.data(), 1, blokk.size(), f) != blokk.size())
                break;
            std::fflush(f);
            skrevet += blokk.size();
        }
        if (f)
            std::fclose(f);
    });
    TMaalefil fil;
    std::string melding;
    const bool ok = fil.LesFil(sti, melding);
    const bool skriverenVarFerdig = skrevet >= Mest;
    stopp = true;
    skriver.join();
    ASSERT_TRUE(ok) << melding;
    EXPECT_FALSE(skriverenVarFerdig) << "the read followed the writer to its end";
    EXPECT_LT(static_cast<std::size_t>(fil.AntallPunkter()), (start.size() + skrevet) / linje.size());
}

TEST(VondInput, FilSomKrymperUnderLesingenGirMelding)
{
    // Cut short while it is read (in small blocks, so the read is still under way): what was
    // read belongs to a file that no longer exists, and the read says so instead of succeeding.
    MidlertidigMappe mappe;
    std::string innhold = "# MHz S RI\n";
    while (innhold.size() < (1u << 20))
        innhold += "7.1 0.2 0\n";
    const std::string sti = mappe.Skriv("krymper.s1p", innhold);
    TLesestyring styring;
    std::thread kutter([&] {
        while (styring.Lest.load() == 0)
            std::this_thread::yield();
        ::truncate(sti.c_str(), 4096);
    });
    TMaalefil fil;
    std::string melding;
    const bool ok = LesTouchstoneIBlokker(fil, sti, 64, melding, &styring);
    kutter.join();
    EXPECT_FALSE(ok);
    EXPECT_EQ(melding, "Filen ble endret mens den ble lest");
}

TEST(VondInput, LesingSomAvbrytesStopperMedEnGang)
{
    MidlertidigMappe mappe;
    const std::string sti = mappe.Skriv("avbrutt.s1p", "# MHz S RI\n7.0 0.2 0\n7.1 0.1 0\n7.2 0.2 0\n");
    TLesestyring styring;
    styring.Avbryt = true;
    TMaalefil fil;
    std::string melding;
    EXPECT_FALSE(fil.LesFil(sti, melding, &styring));
    EXPECT_EQ(styring.Lest.load(), 0);
    styring.Avbryt = false;
    EXPECT_TRUE(fil.LesFil(sti, melding, &styring)) << melding;
    EXPECT_EQ(styring.Lest.load(), 2 * 41) << "each of the two passes counts its bytes";
}

TEST(VondInput, IkkeVanligFilHengerIkke)
{
    MidlertidigMappe mappe;
    const std::string fifo = mappe.Sti("fifo.s1p").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TMaalefil f;
    std::string melding;
    EXPECT_FALSE(f.LesFil(fifo, melding));
    EXPECT_NE(melding.find(fifo), std::string::npos) << melding;
}

// The other shapes have no bound on their size but memory: a two-port file over the 128 MB they
// were once held to (its lines long with comments, so the points are few) is read, and a FIFO or
// a missing file by such a name is said without waiting.
TEST(VondInput, AndreFormerHarIngenGrenseUtenomMinnet)
{
    MidlertidigMappe mappe;
    const std::string sti = mappe.Sti("stor.s2p").string();
    constexpr int Linjer = 140000;
    {
        std::ofstream ut(sti, std::ios::binary);
        ut << "# MHz S RI R 50\n";
        const std::string kommentar = " ! " + std::string(950, 'k') + "\n";
        char linje[96];
        for (int i = 0; i < Linjer; ++i) {
            std::snprintf(linje, sizeof linje, "%d.%05d 0.5 -0.1 0 0 0 0 0 0", 1 + i / 100000, i % 100000);
            ut << linje << kommentar;
        }
    }
    ASSERT_GT(std::filesystem::file_size(sti), std::uintmax_t{128} << 20);
    TMaalefil f;
    std::string melding;
    ASSERT_TRUE(f.LesFil(sti, melding)) << melding;
    EXPECT_EQ(f.AntallPunkter(), Linjer);
    EXPECT_EQ(f.Leseinfo.Kilde, "S11 fra 2-port-fil");
    EXPECT_EQ(f.ForsteMHz(), 1.0);
    EXPECT_EQ(f.SisteMHz(), 2.39999);

    const std::string fifo = mappe.Sti("fifo.s2p").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(f.LesFil(fifo, melding));
    EXPECT_EQ(melding, "Filen kan ikke leses");
    EXPECT_FALSE(f.LesFil(mappe.Sti("borte.csv").string(), melding));
    EXPECT_EQ(melding, "Filen finnes ikke");
}

// A line too long to keep in the other shapes: a comment that long after a record's numbers is
// passed over and the record read; any other such line is refused with its line, where a one-port
// file passes it over.
TEST(VondInput, LangLinjeIAndreFormer)
{
    const std::string lang(LengsteLinje + 10, 'x');
    struct Tilfelle {
        const char* Fil;
        std::string Tekst;
        const char* Melding; // empty: read, with 4 points
    };
    const std::string s2p = "# MHz S RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n";
    for (const Tilfelle& t : {
             Tilfelle{"a.s2p", s2p + "7.1 0.1 0.05 1 2 3 4 5 6 ! " + lang + "\n7.2 0.4 0.2 1 2 3 4 5 6\n7.3 0.4 0.2 1 2 3 4 5 6\n", ""},
             Tilfelle{"a.s2p", s2p + lang + "\n7.2 0.4 0.2 1 2 3 4 5 6\n", "linje 3: linjen er for lang (over 1 MB)"},
             Tilfelle{"a.ts", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n7.0 0.5 -0.1\n" + lang + "\n[End]\n",
                      "linje 6: linjen er for lang (over 1 MB)"},
             Tilfelle{"a.csv", "Freq;R;X\n7,0;50;0\n! " + lang + "\n7,1;50;0\n7,2;50;0\n7,3;50;0\n", ""},
             Tilfelle{"a.csv", "Freq;R;X\n7,0;50;0\n7,1;50;" + lang + "\n7,2;50;0\n", "linje 3: linjen er for lang (over 1 MB)"},
             Tilfelle{"a.csv", lang + "\nFreq;R;X\n7,0;50;0\n7,1;50;0\n7,2;50;0\n", "linje 1: linjen er for lang (over 1 MB)"},
         }) {
        SCOPED_TRACE(std::string(t.Fil) + ": " + t.Melding);
        MidlertidigMappe mappe;
        TMaalefil f;
        std::string melding;
        const bool ok = f.LesFil(mappe.Skriv(t.Fil, t.Tekst), melding);
        EXPECT_EQ(melding, t.Melding);
        EXPECT_EQ(ok, *t.Melding == '\0');
        if (ok) {
            EXPECT_EQ(f.AntallPunkter(), 4);
        }
    }
}

TEST(HelFil, LesesBareNaarDenErVanligOgInnenforGrensen)
{
    MidlertidigMappe mappe;
    std::string innhold = "x";
    EXPECT_EQ(LesHeleFilen(mappe.Sti("borte").string(), 100, innhold), THelFilLest::Mangler);
    EXPECT_TRUE(innhold.empty());
    const std::string fil = mappe.Skriv("fil", std::string(100, 'a'));
    EXPECT_EQ(LesHeleFilen(fil, 100, innhold), THelFilLest::Lest);
    EXPECT_EQ(innhold, std::string(100, 'a'));
    EXPECT_EQ(LesHeleFilen(fil, 99, innhold), THelFilLest::ForStor);
    EXPECT_TRUE(innhold.empty());
    const std::string fifo = mappe.Sti("fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LesHeleFilen(fifo, 100, innhold), THelFilLest::Ulesbar); // would block for ever
    EXPECT_EQ(LesHeleFilen(mappe.Rot().string(), 100, innhold), THelFilLest::Ulesbar);
}

TEST(HelFil, BeholderRettigheterOgLenker)
{
    // The replaced file keeps its permission bits; a link stays a link, and the file it points
    // to gets the new text.
    MidlertidigMappe mappe;
    const std::string privat = mappe.Skriv("privat.ini", "gammel\n");
    ASSERT_EQ(::chmod(privat.c_str(), 0600), 0);
    std::string melding;
    ASSERT_TRUE(SkrivHeleFilen(privat, "ny\n", melding)) << melding;
    struct stat st {};
    ASSERT_EQ(::stat(privat.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const std::string maal = mappe.Skriv("maal.ini", "gammel\n");
    ASSERT_EQ(::chmod(maal.c_str(), 0640), 0);
    const std::string lenke = mappe.Sti("lenke.ini").string();
    ASSERT_EQ(::symlink(maal.c_str(), lenke.c_str()), 0);
    ASSERT_TRUE(SkrivHeleFilen(lenke, "gjennom lenken\n", melding)) << melding;
    ASSERT_EQ(::lstat(lenke.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    std::ifstream inn(maal);
    const std::string tekst((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
    EXPECT_EQ(tekst, "gjennom lenken\n");
    ASSERT_EQ(::stat(maal.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace

namespace {

// A big file read in two halves at once gives what a read in one go gives: the same points,
// counts, messages and comment time, whatever its lines are like around the middle, and with an
// option line three quarters in, well inside the second half (the read says where it split).
TEST(DeltLesing, SammeSomIEttStrekk)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: a file is read in one go";
    MidlertidigMappe mappe;
    struct Tilfelle {
        const char* navn;
        std::string midt; // what stands in the middle of the file, or three quarters in
        std::string slutt;
        bool treKvart = false;
    };
    const std::string lang(LengsteLinje + 10, 'x');
    for (const Tilfelle& t : {
             Tilfelle{"vanlig", "", ""},
             Tilfelle{"crlf", "\r\n\r\n7 0.1 0\r\n", ""},
             Tilfelle{"bare cr", "\r7 0.1 0\r\r", ""},
             Tilfelle{"tull og kommentarer", "tull\n! 2025-01-01 kommentar\n\"7\" \"0.2\" \"0\"\n1 2\n", ""},
             Tilfelle{"lang linje", lang + "\n", ""},
             Tilfelle{"opsjon i midten", "# kHz S RI R 75\n", ""},
             Tilfelle{"opsjon i andre halvdel", "# kHz S RI R 75\n", "", true},
             Tilfelle{"feil opsjon i andre halvdel", "# MHz Z RI R 50\n", "", true},
             Tilfelle{"sortert om", "", "1.5 0.3 0.1\n"},
             Tilfelle{"for kort på slutten", "", "7.5 0.3"},
         }) {
        std::string tekst = "! 2024-05-01 12:00\n# MHz S RI R 50\n";
        const auto linjer = [&](int fra, int til) {
            char linje[64];
            for (int i = fra; i < til; ++i) {
                std::snprintf(linje, sizeof linje, "%.6f %.9f %.9f\n", 1.0 + i * 1e-5, 0.5 * std::sin(i * 1e-3),
                              0.4 * std::cos(i * 7e-4));
                tekst += linje;
            }
        };
        const int inn = t.treKvart ? 270000 : 180000;
        linjer(0, inn);
        const std::size_t innsatt = tekst.size();
        tekst += t.midt;
        linjer(inn, 360000);
        tekst += t.slutt;
        ASSERT_GE(tekst.size(), std::size_t{8} << 20) << t.navn;
        const std::string sti = mappe.Skriv("delt.s1p", tekst);
        TMaalefil delt, hel;
        std::string mDelt, mHel;
        TLesestyring styring;
        const bool okDelt = LesTouchstoneIBlokker(delt, sti, StandardBlokk, mDelt, &styring);
        // A line too long to keep where the split would be: read in one go.
        if (t.midt.size() <= LengsteLinje) {
            EXPECT_GT(styring.Delingspunkt, 0u) << t.navn << ": not read in two halves";
        }
        if (t.treKvart) {
            EXPECT_GT(innsatt, styring.Delingspunkt) << t.navn << ": the line is in the first half";
        }
        const bool okHel = LesTouchstoneIBlokker(hel, sti, StandardBlokk, mHel, nullptr, false);
        EXPECT_EQ(okDelt, okHel) << t.navn;
        EXPECT_EQ(mDelt, mHel) << t.navn;
        EXPECT_TRUE(Punktene(delt) == Punktene(hel)) << t.navn << ": " << delt.Sveip().Antall() << " / "
                                                 << hel.Sveip().Antall();
        EXPECT_EQ(delt.Leseinfo.Forkastet, hel.Leseinfo.Forkastet) << t.navn;
        EXPECT_EQ(delt.Leseinfo.Enhet, hel.Leseinfo.Enhet) << t.navn;
        EXPECT_EQ(delt.Leseinfo.Referanse, hel.Leseinfo.Referanse) << t.navn;
        EXPECT_EQ(delt.Kommentartid, hel.Kommentartid) << t.navn;
        EXPECT_EQ(delt.Sveip().Plass() == delt.Sveip().Antall(), hel.Sveip().Plass() == hel.Sveip().Antall())
            << t.navn;
        if (okHel) {
            EXPECT_EQ(DippIBaand(delt, *HFPlan(), 2).FrekvMHz, DippIBaand(hel, *HFPlan(), 2).FrekvMHz) << t.navn;
        }
    }
}

// A line no number can hold in either half of a big file read in two: the same message a read in
// one go gives, naming its line, whichever half found it.
TEST(DeltLesing, DatalinjeUtenPunktNevnesIHvilkenSomHelstHalvdel)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: a file is read in one go";
    MidlertidigMappe mappe;
    for (const int inn : {90000, 300000}) {
        std::string tekst = "# GHz S RI R 50\r\n";
        std::size_t linjer = 1, innsatt = 0;
        char linje[64];
        for (int i = 0; i < 360000; ++i) {
            if (i == inn) {
                innsatt = tekst.size();
                tekst += "1e307 0.1 0\n";
                ++linjer;
            }
            std::snprintf(linje, sizeof linje, "%.6f %.9f %.9f%s", 1.0 + i * 1e-5, 0.5 * std::sin(i * 1e-3),
                          0.4 * std::cos(i * 7e-4), i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
            tekst += linje;
            linjer += innsatt == 0;
        }
        const std::string fasit = "linje " + std::to_string(linjer) + ": frekvensen er for stor til å regnes om til MHz";
        const std::string sti = mappe.Skriv("delt.s1p", tekst);
        TMaalefil delt, hel;
        std::string mDelt, mHel;
        TLesestyring styring;
        EXPECT_FALSE(LesTouchstoneIBlokker(delt, sti, StandardBlokk, mDelt, &styring));
        ASSERT_GT(styring.Delingspunkt, 0u);
        EXPECT_EQ(innsatt > styring.Delingspunkt, inn == 300000) << "the line in the half it was meant for";
        EXPECT_FALSE(LesTouchstoneIBlokker(hel, sti, StandardBlokk, mHel, nullptr, false));
        EXPECT_EQ(mDelt, fasit) << inn;
        EXPECT_EQ(mHel, fasit) << inn;
        EXPECT_LE(styring.Lest.load(), static_cast<std::int64_t>(2 * tekst.size())) << "counting is no progress";
    }
}

// A 75 Ω reference in kHz three quarters into a 12 MB file: the points after it in kHz against
// 75 Ω, as a read in one go has them, and a file cut short in its second half while the two
// halves are read says so.
TEST(DeltLesing, OpsjonTreKvartInnOgAndreHalvdelSomKrymper)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: a file is read in one go";
    MidlertidigMappe mappe;
    std::string tekst = "# MHz S RI R 50\n";
    char linje[64];
    std::size_t innsatt = 0;
    for (int i = 0; tekst.size() < (std::size_t{12} << 20); ++i) {
        if (i == 300000) {
            innsatt = tekst.size();
            tekst += "# kHz S RI R 75\n";
        }
        const double f = i < 300000 ? 1.0 + i * 1e-5 : (4.0 + (i - 300000) * 1e-5) * 1000.0;
        std::snprintf(linje, sizeof linje, "%.6f %.9f %.9f\n", f, 0.5 * std::sin(i * 1e-3), 0.4 * std::cos(i * 7e-4));
        tekst += linje;
    }
    ASSERT_GT(innsatt, tekst.size() / 2 + (std::size_t{1} << 20));
    const std::string sti = mappe.Skriv("tre_kvart.s1p", tekst);
    TMaalefil delt, hel;
    std::string mDelt, mHel;
    TLesestyring styring;
    ASSERT_TRUE(LesTouchstoneIBlokker(delt, sti, StandardBlokk, mDelt, &styring)) << mDelt;
    ASSERT_TRUE(LesTouchstoneIBlokker(hel, sti, StandardBlokk, mHel, nullptr, false)) << mHel;
    EXPECT_GT(styring.Delingspunkt, 0u);
    EXPECT_LT(styring.Delingspunkt, innsatt);
    EXPECT_TRUE(Punktene(delt) == Punktene(hel));
    EXPECT_EQ(delt.Leseinfo.Referanse, 75.0);
    EXPECT_EQ(delt.Leseinfo.Enhet, "kHz");
    // The last point: 4 MHz and more, written in kHz, against 75 Ω.
    EXPECT_GT(Punktene(delt).back().FrekvMHz, 4.0);
    EXPECT_LT(Punktene(delt).back().FrekvMHz, 10.0);
    EXPECT_EQ(mDelt, mHel);

    // Cut to 80 % once both halves are under way: the read fails with the reason.
    const std::string krymper = mappe.Skriv("krymper.s1p", tekst);
    TLesestyring under;
    std::thread kutter([&] {
        while (under.Lest.load() < static_cast<std::int64_t>(tekst.size() / 8))
            std::this_thread::yield();
        ::truncate(krymper.c_str(), static_cast<off_t>(tekst.size() * 4 / 5));
    });
    TMaalefil kuttet;
    std::string melding;
    const bool ok = LesTouchstoneIBlokker(kuttet, krymper, 4096, melding, &under);
    kutter.join();
    EXPECT_FALSE(ok);
    EXPECT_GT(under.Delingspunkt, 0u);
    EXPECT_EQ(melding, "Filen ble endret mens den ble lest");
}

} // namespace
