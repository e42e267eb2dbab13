// SPDX-License-Identifier: GPL-3.0-or-later
// The view along the cable in the window: the pointer reads distance, time and each file's value
// where the line's joins and end are; its options by their keys, said in the status line, saved
// only once chosen and read back.
#include "support/linje.h"
#include "support/vindu.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

std::string Les(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void Velg(TMainForm& f, int indeks)
{
    DiagramValg(f)->setCurrentIndex(indeks);
    emit DiagramValg(f)->activated(indeks);
}

// 10 m of 50 Ω, 3 m of 75 Ω and 7 m of 50 Ω at VF 0.66, open at 20 m, measured 1–300 MHz in
// steps of 1 MHz (a harmonic grid): at VF 0.66 a resolution of c·0.66 / (2·299 MHz) = 0,33 m.
QString Linjefil(const TTestvindu& t, const std::string& navn)
{
    const TSveip s = linje::Sveip({{50.0, 10.0, 0.66}, {75.0, 3.0, 0.66}, {50.0, 7.0, 0.66}}, linje::Aapen, 1e6,
                                  1e6, 300);
    const std::string sti = t.Mappe.Sti(navn).string();
    std::FILE* f = std::fopen(sti.c_str(), "w");
    std::fputs("# Hz S RI R 50\n", f);
    for (std::size_t i = 0; i < s.Antall(); ++i)
        std::fprintf(f, "%.12g %.15g %.15g\n", s.FrekvMHz(i) * 1e6, s[i].A, s[i].B);
    std::fclose(f);
    return QString::fromStdString(sti);
}

double Tall(const QString& t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

struct TAvlest {
    double Avstand = 0.0;
    QString Enhet;
    std::optional<double> TidNs;
    std::optional<double> Verdi; // |Γ|, or the step's ohm
};

// The read-out with the pointer at column x of the plot's middle row.
std::optional<TAvlest> LesVed(TMainForm& f, int x)
{
    const TRekt p = f.Utforming().Plott;
    QTest::mouseMove(Diagram(f), QPoint(x, (p.Top + p.Bottom) / 2));
    static const QRegularExpression hode(QStringLiteral("^d = (-?[0-9,]+) (m|ft)(, t = (-?[0-9,]+) ns)?"));
    static const QRegularExpression verdi(QStringLiteral("linje: (\\|Γ\\| ([0-9,]+)|([0-9,]+) Ω)"));
    const QString s = f.Statustekst().replace(QStringLiteral("−"), QStringLiteral("-"));
    const QRegularExpressionMatch h = hode.match(s);
    if (!h.hasMatch())
        return std::nullopt;
    TAvlest a;
    a.Avstand = Tall(h.captured(1));
    a.Enhet = h.captured(2);
    if (h.hasCaptured(4))
        a.TidNs = Tall(h.captured(4));
    const QRegularExpressionMatch v = verdi.match(s);
    if (v.hasMatch())
        a.Verdi = Tall(v.hasCaptured(2) ? v.captured(2) : v.captured(3));
    return a;
}

// The read-out where the file's value is largest, over every third column.
TAvlest Storst(TMainForm& f)
{
    const TRekt p = f.Utforming().Plott;
    TAvlest best;
    for (int x = p.Left + 1; x < p.Right; x += 3)
        if (const std::optional<TAvlest> a = LesVed(f, x); a && a->Verdi && (!best.Verdi || *a->Verdi > *best.Verdi))
            best = *a;
    return best;
}

} // namespace

TEST(Tidsvisning, PekerenFinnerSkjotenOgEndenMedDenSkrevneHastighetsfaktoren)
{
    TTestvindu t;
    TMainForm& f = t.Start({Linjefil(t, "linje.s1p")});
    f.resize(1340, 800);
    Velg(f, 4);
    ASSERT_EQ(f.Tilstand.Visning().Type, TDiagramtype::Tid);

    // Without a velocity factor (no feedline), the electrical length: the open end at 20 / 0.66 m.
    const double opplosning = 299792458.0 / (2.0 * 299e6); // 0,50 m
    TAvlest enden = Storst(f);
    ASSERT_TRUE(enden.Verdi) << f.Statustekst().toStdString();
    EXPECT_EQ(enden.Enhet, QStringLiteral("m"));
    EXPECT_NEAR(enden.Avstand, 20.0 / 0.66, opplosning);
    // |Γ| of the open end through the two joins: (1 − 0,2²)² = 0,92.
    EXPECT_NEAR(*enden.Verdi, 0.92, 0.03);
    ASSERT_TRUE(enden.TidNs);
    EXPECT_NEAR(*enden.TidNs, 2.0 * 20.0 / (0.66 * 299792458.0) * 1e9, 2.0 * opplosning / 299792458.0 * 1e9);

    // A cancelled dialog changes nothing; a typed 0,66 puts the end at 20 m, the round trip the same.
    t.Dialoger->VFSvar = {};
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.Dialoger->VFSpurt, 1);
    EXPECT_FALSE(f.Tilstand.Visning().Tid.VF);
    t.Dialoger->VFSvar = {false, 0.66};
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.Statustekst(), QStringLiteral("Tidsvisningen: hastighetsfaktor 0,66"));
    enden = Storst(f);
    EXPECT_NEAR(enden.Avstand, 20.0, 0.66 * opplosning);
    ASSERT_TRUE(enden.TidNs);
    EXPECT_NEAR(*enden.TidNs, 2.0 * 20.0 / (0.66 * 299792458.0) * 1e9, 2.0 * opplosning / 299792458.0 * 1e9);

    // The first join, 75 Ω after 50 Ω at 10 m: Γ = 25 / 125 = 0,2. Read where the pointer is 10 m in.
    const TRekt p = f.Utforming().Plott;
    std::optional<TAvlest> skjot;
    for (int x = p.Left + 1; x < p.Right && !skjot; ++x)
        if (const std::optional<TAvlest> a = LesVed(f, x); a && a->Avstand >= 10.0)
            skjot = a;
    ASSERT_TRUE(skjot && skjot->Verdi);
    EXPECT_NEAR(skjot->Avstand, 10.0, 0.1);
    EXPECT_NEAR(*skjot->Verdi, 0.2, 0.03);

    // In feet the same end: 20 m is 65,6 ft.
    QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.Statustekst(), QStringLiteral("Tidsvisningen: avstand i fot"));
    enden = Storst(f);
    EXPECT_EQ(enden.Enhet, QStringLiteral("ft"));
    EXPECT_NEAR(enden.Avstand, 20.0 / 0.3048, 0.66 * opplosning / 0.3048);

    // The step's impedance: 50 Ω before the join, 75 Ω in the section, and an open end above it all.
    QTest::keyClick(&f, Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.Statustekst(), QStringLiteral("Tidsvisningen: sprangets impedans (lavpass), der sveipet tillater det"));
    const auto ohmVed = [&](double meter) {
        for (int x = p.Left + 1; x < p.Right; ++x)
            if (const std::optional<TAvlest> a = LesVed(f, x); a && a->Avstand >= meter)
                return a->Verdi;
        return std::optional<double>();
    };
    EXPECT_NEAR(ohmVed(5.0).value_or(0.0), 50.0, 2.0);
    EXPECT_NEAR(ohmVed(11.5).value_or(0.0), 75.0, 3.0);
    EXPECT_NEAR(ohmVed(16.5).value_or(0.0), 50.0, 3.0);
}

// Ctrl+Up and Ctrl+Down in the view step the window through sharp, normal and smooth; every option
// is said in the status line, kept in the settings once chosen (and not before), and read back.
TEST(Tidsvisning, ValgeneHuskesForstNaarDeErGjort)
{
    TTestvindu t;
    {
        TMainForm& f = t.Start();
        Velg(f, 4);
        t.Lukk();
        const std::string ini = Les(t.Ini());
        for (const char* nokkel : {"AvstandIFot", "Tidsvindu", "Tidslavpass"})
            EXPECT_EQ(ini.find(nokkel), std::string::npos) << ini;
    }
    {
        TMainForm& f = t.Start();
        QTest::keyClick(&f, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(f.Statustekst(), QStringLiteral("Tidsvisningen: vindu glatt (Kaiser β 13)"));
        QTest::keyClick(&f, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(f.Tilstand.Visning().Tid.Vindu, GlattVindu) << "smooth is the last";
        QTest::keyClick(&f, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(f.Statustekst(), QStringLiteral("Tidsvisningen: vindu skarp (rektangulært)"));
        QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        t.Lukk();
    }
    const std::string ini = Les(t.Ini());
    for (const char* linje : {"AvstandIFot = 1", "Tidsvindu = skarp", "Tidslavpass = 1"})
        EXPECT_NE(ini.find(linje), std::string::npos) << ini;
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Visning().Tid.Vindu, SkarptVindu);
        EXPECT_TRUE(f.Tilstand.Visning().Tid.Lavpass);
        EXPECT_TRUE(f.Tilstand.Visning().Tid.Fot);
        // Chosen back to the defaults, they stay written, as chosen.
        QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        t.Lukk();
        EXPECT_NE(Les(t.Ini()).find("Tidslavpass = 0"), std::string::npos) << Les(t.Ini());
    }
    // Values that say nothing give the defaults.
    QFile fil(t.Ini());
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write("[Innstillinger]\nDiagramtype=4\nTidsvindu=bred\nTidslavpass=kanskje\nAvstandIFot=\n");
    fil.close();
    TMainForm& f = t.Start();
    EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::Tid);
    EXPECT_EQ(f.Tilstand.Visning().Tid, TTidsoppsett{});
}
