// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/oversettelse.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Stands in for a translator: it knows one text in one context and answers nullptr to anything
// else, which Tekst turns into the source text.
const char* Engelsk(const char* kontekst, const char* kilde)
{
    if (std::strcmp(kontekst, "Prove") == 0 && std::strcmp(kilde, "«%1» er lest") == 0)
        return "read «%1»";
    return nullptr;
}

} // namespace

TEST(Oversettelse, FyllSetterVerdieneIDeresPlasser)
{
    struct Tilfelle {
        const char* Mal;
        // The list only refers to its backing array, which lives as long as the row it is braced
        // into; a copied row must not outlive tilfeller.
        std::initializer_list<std::string_view> Verdier;
        const char* Ventet;
    };
    const Tilfelle tilfeller[] = {
        {"«%1» er lest", {"a.s1p"}, "«a.s1p» er lest"},
        {"%2 av %1", {"10", "3"}, "3 av 10"},                 // a translation's own order
        {"%1 %1", {"x"}, "x x"},
        {"±5 % og 100%", {"x"}, "±5 % og 100%"},              // a % that is no place stays
        {"%3 mangler", {"a"}, "%3 mangler"},                  // a place without a value stays
        {"%1", {"%2"}, "%2"},                                 // a value is not read as a template
        {"slutt %", {}, "slutt %"},
    };
    for (const Tilfelle& t : tilfeller)
        EXPECT_EQ(Fyll(t.Mal, t.Verdier), t.Ventet) << t.Mal;
}

TEST(Oversettelse, NorskUtenOversetterOgDerDenIkkeHarTeksten)
{
    EXPECT_EQ(Tekst("Prove", "«%1» er lest"), "«%1» er lest");
    SettOversetter(&Engelsk);
    EXPECT_EQ(Tekst("Prove", "«%1» er lest"), "read «%1»");
    // The same text under another context has no translation, since Engelsk compares both strings.
    EXPECT_EQ(Tekst("Annen", "«%1» er lest"), "«%1» er lest");
    EXPECT_EQ(Tekst("Prove", TEKST_NOOP("Prove", "Hele HF")), "Hele HF");
    // The translator outlasts the call that sets it, so it is removed here, or later tests in the
    // process would get English.
    SettOversetter(nullptr);
    EXPECT_EQ(Tekst("Prove", "«%1» er lest"), "«%1» er lest");
}
