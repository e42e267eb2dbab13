// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/historikk.h"
#include "support/midlertidig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

TVeggtid T(int y, int m, int d, int t = 0, int mi = 0, int s = 0) { return Veggtid({y, m, d, t, mi, s}); }

// The time of the date that says most in the text.
std::optional<TVeggtid> TidITekst(std::string_view tekst)
{
    const auto t = BesteTidITekst(tekst);
    return t ? std::optional(t->Tid) : std::nullopt;
}

TEST(Maaletid, TiderINavn)
{
    struct Tilfelle {
        const char* navn;
        std::optional<TVeggtid> tid;
    };
    for (const Tilfelle& t : {
             Tilfelle{"VNA_240501_123000.s1p", T(2024, 5, 1, 12, 30)},
             Tilfelle{"vna_240501_235959.s1p", T(2024, 5, 1, 23, 59, 59)},
             Tilfelle{"VNA_241301_120000.s1p", std::nullopt},
             Tilfelle{"ant 2024-05-01T12:30:00.s1p", T(2024, 5, 1, 12, 30)},
             Tilfelle{"ant 2024-05-01 12.30.s1p", T(2024, 5, 1, 12, 30)},
             Tilfelle{"ant_2024-05-01_1230.s1p", T(2024, 5, 1, 12, 30)},
             Tilfelle{"2024-05-01.s1p", T(2024, 5, 1)},
             Tilfelle{"dipol_20240501_123000.s1p", T(2024, 5, 1, 12, 30)},
             Tilfelle{"dipol_20240501.s1p", T(2024, 5, 1)},
             Tilfelle{"2024-02-29 vaat.s1p", T(2024, 2, 29)},
             Tilfelle{"2024-05-01_99.s1p", T(2024, 5, 1)}, // no time of day, the date stands
             Tilfelle{"ant 2024-07-30_08-15-00.s1p", T(2024, 7, 30, 8, 15)}, // Windows allows no colon
             Tilfelle{"ant 2024-07-30_08-15.s1p", T(2024, 7, 30, 8, 15)},
             Tilfelle{"dipol 20.06.2024 09.59.s1p", T(2024, 6, 20, 9, 59)},
             // Not dates:
             Tilfelle{"14074000.s1p", std::nullopt},
             Tilfelle{"20m_2024-13-45.s1p", std::nullopt},
             Tilfelle{"2023-02-29.s1p", std::nullopt},
             Tilfelle{"120240501.s1p", std::nullopt},
             Tilfelle{"dipol_21.60m.s1p", std::nullopt},
             Tilfelle{"VNA_240501_1230.s1p", std::nullopt},
             Tilfelle{"", std::nullopt},
         }) {
        const auto tid = TidITekst(t.navn);
        EXPECT_EQ(tid, t.tid) << t.navn << ": " << (tid ? IsoTid(*tid) : "ingen");
    }
    EXPECT_EQ(IsoTid(T(2024, 5, 1, 12, 30, 7)), "2024-05-01T12:30:07");
    for (const TVeggtid t : {T(1970, 1, 1), T(2000, 2, 29, 23, 59, 59), T(2099, 12, 31, 1, 2, 3), TVeggtid{-1}})
        EXPECT_EQ(Veggtid(Kalendertid(t)), t);
    // The second before 1970 is the last of 1969, not a second into the day (a division that
    // cuts toward zero would make it so and still go round).
    EXPECT_EQ(Kalendertid(-1), (TKalendertid{1969, 12, 31, 23, 59, 59}));
    EXPECT_EQ(Kalendertid(-86401), (TKalendertid{1969, 12, 30, 23, 59, 59}));

    // The last day of every month is a date, the day after it none; February as the year has it.
    const int dager[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        char siste[32], etter[32];
        std::snprintf(siste, sizeof siste, "2023-%02d-%02d", m, dager[m - 1]);
        std::snprintf(etter, sizeof etter, "2023-%02d-%02d", m, dager[m - 1] + 1);
        EXPECT_EQ(TidITekst(siste), T(2023, m, dager[m - 1])) << siste;
        EXPECT_EQ(TidITekst(etter), std::nullopt) << etter;
    }
    EXPECT_EQ(TidITekst("31.07.2024"), T(2024, 7, 31));
    EXPECT_EQ(TidITekst("31 July 2024"), T(2024, 7, 31));
    EXPECT_EQ(TidITekst("2024-02-29"), T(2024, 2, 29));
    EXPECT_EQ(TidITekst("2000-02-29"), T(2000, 2, 29));
}

TEST(Maaletid, DatoerSomAnalysatoreneSkriverDem)
{
    struct Tilfelle {
        const char* tekst;
        std::optional<TVeggtid> tid;
    };
    for (const Tilfelle& t : {
             Tilfelle{"Monday, 20 February 2023 13:56:21", T(2023, 2, 20, 13, 56, 21)},
             Tilfelle{"3/19/2024 3:16:14 PM", T(2024, 3, 19, 15, 16, 14)},
             Tilfelle{"20/06/2024 09:59:35", T(2024, 6, 20, 9, 59, 35)},
             Tilfelle{"Measured 5/6/2024 12:05 AM", T(2024, 5, 6, 0, 5)}, // AM/PM: month first
             Tilfelle{"5/6/2024 12:05 p.m.", T(2024, 5, 6, 12, 5)},
             Tilfelle{"05/06/2024 10:00", T(2024, 6, 5, 10, 0)},           // otherwise the day first
             Tilfelle{"12/13/2024", T(2024, 12, 13)},                       // 13 can only be the day
             Tilfelle{"13.12.2024", T(2024, 12, 13)},
             Tilfelle{"13-12-2024 7:05", T(2024, 12, 13, 7, 5)},
             Tilfelle{"2024/06/20 14:03", T(2024, 6, 20, 14, 3)},
             Tilfelle{"mandag 20. februar 2023 kl. 13.56", T(2023, 2, 20, 13, 56)},
             Tilfelle{"Målt 1. MAI 2024", T(2024, 5, 1)},
             Tilfelle{"February 20, 2023 1:56 pm", T(2023, 2, 20, 13, 56)},
             Tilfelle{"Sept. 3rd, 2024", T(2024, 9, 3)},
             Tilfelle{"Mon Feb 20 13:56:21 2023", T(2023, 2, 20, 13, 56, 21)},
             Tilfelle{"20-Feb-2023 13:56:21", T(2023, 2, 20, 13, 56, 21)},
             Tilfelle{"2024-05-01 3:16 PM", T(2024, 5, 1, 15, 16)},
             // The date that says most: in the text's own words before a path's, with its time
             // before a day alone, else the first.
             Tilfelle{"E:\\MAALING_2018-02-20\\A.S1P lagret 19.02.2018", T(2018, 2, 19)},
             Tilfelle{"dato 2024-03-01, lagret 2024-03-02 10:00", T(2024, 3, 2, 10, 0)},
             Tilfelle{"/home/ola/2024-03-03_10-00/a.s1p", T(2024, 3, 3, 10, 0)},
             Tilfelle{"1.2.2024 og 3.4.2024", T(2024, 2, 1)},
             // Not dates, or not their time:
             Tilfelle{"1/2/2024 13:00 PM", T(2024, 2, 1)},
             Tilfelle{"31/31/2024", std::nullopt},
             Tilfelle{"3/19/24", std::nullopt}, // a year of two digits could be either
             Tilfelle{"Feb 30 2024", std::nullopt},
             Tilfelle{"14 MHz 2024", std::nullopt},
             Tilfelle{"Marsvin 3 2024", std::nullopt},
             Tilfelle{"1/2/20245", std::nullopt},
             Tilfelle{"Gamma 59.9336998748617", std::nullopt},
         }) {
        const auto tid = TidITekst(t.tekst);
        EXPECT_EQ(tid, t.tid) << t.tekst << ": " << (tid ? IsoTid(*tid) : "ingen");
    }
}

TEST(Maaletid, KommentarenSomSierMest)
{
    const auto les = [](std::vector<std::string> linjer) {
        linjer.insert(linjer.end(), {"# MHz S RI R 50", "7.0 0.5 0", "7.1 0.1 0", "7.2 0.5 0"});
        TMaalefil fil;
        std::string melding;
        EXPECT_TRUE(fil.LesLinjer(linjer, melding)) << melding;
        return fil.Kommentartid;
    };
    // As a public measurement file has it: the date and time, then the path with its folder's date.
    EXPECT_EQ(les({"! 2/19/2018 12:55:07 PM", "! E:\\STEPPED_EXPERIMENT_2018-02-19\\P1-MSL_OPEN_50.S1P"}),
              T(2018, 2, 19, 12, 55, 7));
    EXPECT_EQ(les({"! E:\\MAALING_2018-02-19\\A.S1P", "! 2/19/2018 12:55:07 PM"}), T(2018, 2, 19, 12, 55, 7));
    EXPECT_EQ(les({"! Dato: 2024-01-05", "! Tid: 2024-01-05 10:30"}), T(2024, 1, 5, 10, 30));
    EXPECT_EQ(les({"! E:\\2024-01-05\\A.S1P"}), T(2024, 1, 5));
    // A later comment line with no date, or a date that says less, leaves the first one's.
    EXPECT_EQ(les({"! 2024-01-05 10:30", "! Kalibrert med SOL"}), T(2024, 1, 5, 10, 30));
    EXPECT_EQ(les({"! 2024-01-05 10:30", "! Port 1", "! 2023-12-01"}), T(2024, 1, 5, 10, 30));

    // A name that gives the day alone takes the time of that day from the comment.
    TMaalefil fil;
    fil.Kommentartid = T(2024, 1, 5, 10, 30);
    fil.Filnavn = "/m/dipol 2024-01-05.s1p";
    EXPECT_EQ(Maaletid(fil).Tid, T(2024, 1, 5, 10, 30));
    EXPECT_EQ(Maaletid(fil).Kilde, TTidskilde::Kommentar);
    fil.Filnavn = "/m/dipol 2024-01-06.s1p";
    EXPECT_EQ(Maaletid(fil).Tid, T(2024, 1, 6));
    EXPECT_EQ(Maaletid(fil).Kilde, TTidskilde::Navn);
}

TEST(Maaletid, OffentligFilMedDatoIKommentaren)
{
    TMaalefil fil;
    std::string melding;
    ASSERT_TRUE(fil.LesFil(KURVELO_FIXTURES "/real/scikit-rf__scikit-rf__P1-MSL_Open_50.s1p", melding)) << melding;
    EXPECT_EQ(fil.Kommentartid, T(2018, 2, 19, 12, 55, 7));
}

TEST(Maaletid, NavnForanKommentarForanEndret)
{
    // The comment after the data says more (a time of day), and still does not count.
    const std::vector<std::string> linjer = {"! Målt 2024-04-30 etter regn", "# MHz S RI R 50",
                                             "7.0 0.5 0", "7.1 0.1 0", "7.2 0.5 0",
                                             "! 2025-01-01 09:15 senere kommentar"};
    TMaalefil fil;
    std::string melding;
    ASSERT_TRUE(fil.LesLinjer(linjer, melding));
    EXPECT_EQ(fil.Kommentartid, T(2024, 4, 30)) << "only a comment before the data counts";

    fil.Filnavn = "/m/antenne.s1p";
    fil.Stempel.Finnes = true;
    fil.Stempel.EndretS = 1714567890;
    EXPECT_EQ(Maaletid(fil).Kilde, TTidskilde::Kommentar);
    fil.Filnavn = "/2023-01-01/VNA_240501_123000.s1p";
    EXPECT_EQ(Maaletid(fil).Tid, T(2024, 5, 1, 12, 30)) << "the name, not its folder";
    EXPECT_EQ(Maaletid(fil).Kilde, TTidskilde::Navn);
    fil.Filnavn = "/m/antenne.s1p";
    fil.Kommentartid.reset();
    const TMaaletid endret = Maaletid(fil);
    EXPECT_EQ(endret.Kilde, TTidskilde::Endret);
    EXPECT_STREQ(Tidskildenavn(endret.Kilde), "endret");
}

TEST(Maaletid, EndretErLokalVeggtid)
{
    // 1714567890 is 2024-05-01 12:51:30 UTC: on a Norwegian clock (summer time, two hours ahead)
    // 14:51:30, in January one hour ahead. The zone as a rule, so no zone files are needed.
    const char* var = std::getenv("TZ");
    const std::optional<std::string> foer = var ? std::optional<std::string>(var) : std::nullopt;
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    TMaalefil fil;
    fil.Filnavn = "/m/antenne.s1p";
    fil.Stempel.Finnes = true;
    fil.Stempel.EndretS = 1714567890;
    const TMaaletid sommer = Maaletid(fil);
    fil.Stempel.EndretS = 1704112200; // 2024-01-01 12:30:00 UTC
    const TMaaletid vinter = Maaletid(fil);
    if (foer)
        ::setenv("TZ", foer->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(sommer.Kilde, TTidskilde::Endret);
    EXPECT_EQ(sommer.Tid, T(2024, 5, 1, 14, 51, 30)) << IsoTid(sommer.Tid);
    EXPECT_EQ(vinter.Tid, T(2024, 1, 1, 13, 30)) << IsoTid(vinter.Tid);
}

TEST(Maaletid, EndretLangtFremITid)
{
    // ext4 keeps modification times to the year 2446; nanoseconds since 1970 reach only 2262.
    MidlertidigMappe mappe;
    const std::string sti = mappe.Skriv("antenne.s1p", "# MHz S RI\n7.0 0.5 0\n7.1 0.1 0\n7.2 0.5 0\n");
    const std::int64_t sek = Veggtid({2400, 3, 1, 12, 0, 0}); // as UTC
    const timespec tider[2] = {{static_cast<time_t>(sek), 999'999'999}, {static_cast<time_t>(sek), 999'999'999}};
    if (::utimensat(AT_FDCWD, sti.c_str(), tider, 0) != 0)
        GTEST_SKIP() << "the file system keeps no such time";
    TMaalefil fil;
    std::string melding;
    ASSERT_TRUE(fil.LesFil(sti, melding)) << melding;
    EXPECT_EQ(fil.Stempel.EndretS, sek);
    EXPECT_EQ(fil.Stempel.EndretNs, 999'999'999);
    EXPECT_EQ(Filstempel(sti), fil.Stempel);
    const TMaaletid t = Maaletid(fil);
    EXPECT_EQ(t.Kilde, TTidskilde::Endret);
    EXPECT_EQ(Kalendertid(t.Tid).Aar, 2400) << IsoTid(t.Tid);
}

TEST(Maaletid, TidsrekkefolgeHolderLikeTiderIRekkefolge)
{
    const std::vector<TMaaletid> tider = {{T(2024, 5, 2), TTidskilde::Navn}, {T(2024, 5, 1), TTidskilde::Navn},
                                          {T(2024, 5, 2), TTidskilde::Endret}, {T(2024, 4, 1), TTidskilde::Kommentar},
                                          {T(2024, 5, 2), TTidskilde::Navn}};
    EXPECT_EQ(Tidsrekkefolge(tider), (std::vector<std::size_t>{3, 1, 0, 2, 4}));

    // Many equal times (a folder copied in one go): a sort that is not stable scrambles these
    // beyond some sixteen elements; every run of equals keeps its order.
    std::vector<TMaaletid> mange;
    for (int i = 0; i < 40; ++i)
        mange.push_back({i % 3 == 0 ? T(2024, 5, 1) : T(2024, 4, 1), TTidskilde::Endret});
    std::vector<std::size_t> ventet;
    for (const int rest : {1, 0})
        for (std::size_t i = 0; i < mange.size(); ++i)
            if ((i % 3 == 0) == (rest == 0))
                ventet.push_back(i);
    EXPECT_EQ(Tidsrekkefolge(mange), ventet);
}

} // namespace
