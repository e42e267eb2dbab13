// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/filer.h"
#include "tekst/klipprad.h"

#include "data/klipprad.h"

#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <tuple>

namespace {

// A file of 40 m in 1 kHz steps with the impedance z(f).
TMaalefil Maaling(const std::function<std::complex<double>(double)>& z)
{
    TMaalefil fil;
    std::vector<TPunkt> punkter;
    for (int k = 0; k <= 1200; ++k) {
        const double f = 6.5 + k * 0.001;
        const std::complex<double> v = z(f);
        punkter.push_back({f, v.real(), v.imag(), SWRFraImpedans(v.real(), v.imag(), 50.0)});
    }
    fil.SettMaalt(Impedanser(punkter));
    return fil;
}

using Par = std::pair<std::string, std::string>;

// What the advice's row says of X and in its remark, for a 20 m wire and the target.
Par XOgMerknad(const TMaalefil& fil, double maal)
{
    const std::vector<std::string> rad = KlippradTekster(Klipprad(fil, *HFPlan(), 2, maal, 20.0), TKlippfil{&fil, "a", 20.0});
    return {rad[7], rad[8]};
}

TEST(KlippradTekst, XSomSierNoeAnnetEnnDippen)
{
    // X crosses zero at 7.1 MHz (series), but R grows away from 7.0 (or 7.2) so fast that the SWR
    // dip lies near 7.03 (or 7.17). At 7.05 the dip says cut while X (−7 Ω) says too short; at
    // 7.15 the dip says add while X (+7 Ω) says too long. Each time the remark says so.
    const auto serie = [](double ohm) {
        return [ohm](double f) { return std::complex<double>(50.0 + 5000.0 * (f - ohm) * (f - ohm), 500.0 * (f / 7.1 - 7.1 / f)); };
    };
    const TMaalefil lav = Maaling(serie(7.0));
    const TMaalefil hoy = Maaling(serie(7.2));
    EXPECT_LT(Klipprad(lav, *HFPlan(), 2, 7.05, 20.0).Endring, 0.0);
    EXPECT_GT(Klipprad(hoy, *HFPlan(), 2, 7.15, 20.0).Endring, 0.0);
    EXPECT_EQ(XOgMerknad(lav, 7.05), (Par{"−7 Ω: for kort", "X ved målet sier noe annet enn dippen"}));
    EXPECT_EQ(XOgMerknad(hoy, 7.15), (Par{"+7 Ω: for lang", "X ved målet sier noe annet enn dippen"}));
    // Where they agree there is no remark: at 7.08 X (500·(7.08/7.1 − 7.1/7.08) = −2.8 Ω) says too
    // short, as the dip above the target does.
    EXPECT_EQ(XOgMerknad(hoy, 7.08), (Par{"−3 Ω: for kort", "–"}));

    // X never crosses zero (20 + 2000·(f − 7)² Ω): no resonance, so no parallel one to turn the
    // reading round. At 7.1 X is +40 Ω: too long, as the dip at 7.0 says.
    const TMaalefil uten = Maaling([](double f) { return std::complex<double>(50.0, 20.0 + 2000.0 * (f - 7.0) * (f - 7.0)); });
    EXPECT_FALSE(Resonans(uten, *HFPlan(), 2).Funnet);
    EXPECT_EQ(XOgMerknad(uten, 7.1), (Par{"+40 Ω: for lang", "–"}));
}

TEST(KlippradTekst, TilpasningOgGrenser)
{
    // A negative end effect (one length mistyped, or a loaded element) with the same minus sign
    // as every other negative number.
    TToMaalinger t;
    t.N = -0.223;
    t.LengdeMaalM = 20.5;
    EXPECT_EQ(Tilpasningstekst(t, 7.1), "A+B: endeeffekt n = −0,223 m; 20,500 m gir 7,1000 MHz.");
    t.N = -0.0001; // shows as zero: no sign
    EXPECT_EQ(Tilpasningstekst(t, 7.1), "A+B: endeeffekt n = 0,000 m; 20,500 m gir 7,1000 MHz.");

    // One larger than a plain wire's could be says where it comes from.
    t.N = -3.3;
    t.NegativAndel = 0.165;
    EXPECT_EQ(Tilpasningstekst(t, 7.1),
              "A+B: endeeffekt n = −3,300 m; 20,500 m gir 7,1000 MHz. Endeeffekten er negativ, 17 % av den "
              "korteste lengden; stemmer lengdene til A og B?");

    // Why there is no fit: the file without a dip named.
    TToMaalinger uten;
    uten.Hindring = TTilpasningshindring::ManglerDipp;
    for (const auto& [a, b, tekst] : {std::tuple{false, true, "B har ingen dipp i båndet"},
                                      std::tuple{true, false, "A har ingen dipp i båndet"},
                                      std::tuple{true, true, "A og B har ingen dipp i båndet"}}) {
        uten.UtenDippA = a;
        uten.UtenDippB = b;
        EXPECT_EQ(Tilpasningstekst(uten, 7.1), std::string("A+B: ingen tilpasning; ") + tekst + ".");
    }
    uten.Hindring = TTilpasningshindring::Urimelig;
    EXPECT_EQ(Tilpasningstekst(uten, 7.1),
              "A+B: ingen tilpasning; tilpasningen gir ingen rimelig antenne (endeeffekten er større enn lengdene).");

    EXPECT_EQ(Lengdegrenser(), "lengden må være fra 0,01 til 10000 m");
    EXPECT_EQ(Maalgrenser(), "målet må være fra 0,001 til 1000000 MHz");
}

TEST(KlippradTekst, TviletMaalGirIngenKlipp)
{
    // A 20,00 m wire in series resonance at 7,05 MHz (X = 500·(f/7,05 − 7,05/f) Ω), asked for the
    // centre of 40 m: the cut by the ratio rule, 20·(7,05/7,1 − 1) = −14,1 cm, 80 % of it first.
    const TMaalefil fil = Maaling([](double f) { return std::complex<double>(50.0, 500.0 * (f / 7.05 - 7.05 / f)); });
    const TKlippfil f{&fil, "a", 20.0};
    TKlippgrunnlag g;
    g.Filer = {f};
    g.Baand = 2;
    g.MaalMHz = 7.1;
    EXPECT_FALSE(TviletMaal(g));
    const std::vector<std::string> rad = KlippradTekster(g, 0);
    EXPECT_EQ(rad, (std::vector<std::string>{"a", "20,000", "7,0500", "−0,70 %", "19,859", "klipp 14,1 cm",
                                             "klipp 11,3 cm", "+7 Ω: for lang", "–"}));

    // 7100 (kHz meant) and 7,3 MHz (beyond the band) are doubted: the dip and the reactance at the
    // target as measured, no change, length or cut, and no word on the length (only the target's
    // remark, which the heading and every CSV row carry). 7,3 lies within the file: X is read there.
    for (const double maal : {7100.0, 7.3, 14.175}) {
        g.MaalMHz = maal;
        EXPECT_TRUE(TviletMaal(g)) << maal;
        const std::vector<std::string> t = KlippradTekster(g, 0);
        EXPECT_EQ(t[2], "7,0500") << maal;
        for (const int k : {3, 4, 5, 6, 8})
            EXPECT_EQ(t[static_cast<std::size_t>(k)], "–") << maal << " column " << k;
        EXPECT_EQ(t[7], maal == 7.3 ? "+35 Ω" : "–") << maal; // 500·(7,3/7,05 − 7,05/7,3) = 34,9
        const std::string tekst = KlippradSomTekst(g);
        EXPECT_EQ(tekst.find("klipp "), std::string::npos) << tekst;
        EXPECT_NE(tekst.find(maal == 7100.0 ? "\nMålet er vel skrevet i kHz" : "\nMålet ligger utenfor 40 m"),
                  std::string::npos)
            << tekst;
    }
    // In CSV the row keeps its eleven columns: the dip, the target and the length; the change and
    // the cut empty; the target's remark.
    g.MaalMHz = 7100.0;
    EXPECT_EQ(KlippradSomCSV(g), std::string(KlippHode) +
                                     "a,40 m,7.05,7100,,20,,,,,\"målet er vel skrevet i kHz: skriv 7,1 for 7100 kHz "
                                     "(7100 MHz ligger langt over 40 m)\"\n");

    // The fit through A and B gives its end effect, (6,95·20,3 − 7,05·20) / (7,05 − 6,95) = 0,85 m,
    // for any target, but the length only for one it trusts.
    const TMaalefil b = Maaling([](double f) { return std::complex<double>(50.0, 500.0 * (f / 6.95 - 6.95 / f)); });
    g.Filer.push_back({&b, "b", 20.3});
    g.A = 0;
    g.B = 1;
    g.MaalMHz = 7.1;
    const std::string tillit = Tilpasningstekst(g);
    EXPECT_EQ(tillit.rfind("A+B: endeeffekt n = 0,850 m; ", 0), 0u) << tillit;
    EXPECT_NE(tillit.find(" m gir 7,1000 MHz."), std::string::npos) << tillit;
    g.MaalMHz = 7100.0;
    const std::string tvil = Tilpasningstekst(g);
    EXPECT_EQ(tvil, "A+B: endeeffekt n = 0,850 m.");
    const std::string csv = KlippradSomCSV(g);
    const std::string ab = csv.substr(csv.find("\nA+B,") + 1);
    EXPECT_EQ(ab.substr(0, ab.find("endeeffekt")), "A+B,40 m,,7100,,,,,,,") << ab;
}

TEST(KlippradTekst, AOgBMerketSomIForklaringen)
{
    const TMaalefil fil = Maaling([](double f) { return std::complex<double>(50.0, 500.0 * (f / 7.05 - 7.05 / f)); });
    TKlippgrunnlag g;
    g.Filer = {{&fil, "a", 20.0}, {&fil, "b", 20.0}, {&fil, "c", 20.0}};
    g.MaalMHz = 7.1;
    g.Baand = 2;
    g.A = 0;
    g.B = 1;
    EXPECT_EQ(KlippradTekster(g, 0)[0], "a  (A)");
    EXPECT_EQ(KlippradTekster(g, 1)[0], "b  (B)");
    EXPECT_EQ(KlippradTekster(g, 2)[0], "c");
    // One file chosen as both says so once (it read only "(A)").
    g.B = 0;
    EXPECT_EQ(KlippradTekster(g, 0)[0], "a  (A og B)");
    EXPECT_EQ(KlippradTekster(g, 1)[0], "b");
}

TEST(KlippradTekst, MerknadeneSierDetTalleneSier)
{
    // Without a length the row asks for one, in the words the user reads.
    TKlipprad utenLengde;
    utenLengde.DippMHz = 7.05;
    utenLengde.MaalMHz = 7.1;
    utenLengde.Endring = 7.05 / 7.1 - 1.0;
    EXPECT_EQ(KlippradTekster(utenLengde, TKlippfil{nullptr, "a", std::nullopt})[8],
              "oppgi lengden for å få centimeter");
    // And says so beside another remark.
    utenLengde.XVedMaal = 7.0;
    utenLengde.XSier = TXSier::ForKort;
    EXPECT_EQ(KlippradTekster(utenLengde, TKlippfil{nullptr, "a", std::nullopt})[8],
              "X ved målet sier noe annet enn dippen; oppgi lengden for å få centimeter");

    // Far from the target the remark says what to do: a cut in steps, an addition then a new
    // measurement (an addition was told to cut in steps).
    TKlippfil fil{nullptr, "a", 20.0};
    TKlipprad r;
    r.DippMHz = 7.5;
    r.MaalMHz = 7.1;
    r.LengdeM = 20.0;
    for (const auto& [endring, tekst] : {std::pair{-0.06, LangtUnnaTekst}, std::pair{0.064, LangtUnnaSkjotTekst}}) {
        r.Endring = endring;
        r.ForLangtUnna = true;
        r.EndringCm = endring * 2000.0;
        EXPECT_EQ(KlippradTekster(r, fil)[8], tekst) << endring;
    }

    // The target itself: in the band nothing; typed in kHz by habit; outside the band.
    struct Tilfelle {
        int baand;
        double maal;
        const char* merknad;
    };
    for (const Tilfelle& t : {
             Tilfelle{2, 7.1, ""},
             Tilfelle{2, 7.0, ""},
             Tilfelle{2, 7100, "målet er vel skrevet i kHz: skriv 7,1 for 7100 kHz (7100 MHz ligger langt over 40 m)"},
             Tilfelle{2, 7250, "målet er vel skrevet i kHz: skriv 7,25 for 7250 kHz (7250 MHz ligger langt over 40 m)"},
             Tilfelle{2, 7.3, "målet ligger utenfor 40 m (7,000–7,200 MHz)"},
             Tilfelle{4, 7.1, "målet ligger utenfor 20 m (14,000–14,350 MHz)"},
             Tilfelle{2, 14000, "målet ligger utenfor 40 m (7,000–7,200 MHz)"},
         })
        EXPECT_EQ(Maalmerknad((*HFPlan())[t.baand], t.maal), t.merknad) << t.maal;
}

} // namespace
