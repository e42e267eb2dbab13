// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of view, listed once, with its names: the window's selector and Ctrl+D go through
// them in this order, and the settings file stores the position. A kind is its names here and
// its class (a TVisningsart, in its painter's file) behind Art(). Plain C++: the report program
// reads the names without the painting.
#pragma once

#include "data/tekstmerke.h"
#include "diagram/visning.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TVisningsart;

// A view's names, each spelled here once: in the window's selector, as the report program's
// word for it, as the report's heading and the chart's title (empty for the SWR view, the
// report's default, whose plot is titled by its axis), and in the selector's tooltip. All but the
// word are shown translated: Tekst("Visning", …).
struct TVisningsnavn {
    TDiagramtype Type;
    const char* Valg;
    const char* Ord;
    const char* Tittel;
    const char* Beskrivelse;
};

struct TSWRVisning {
    static constexpr TVisningsnavn Navn{TDiagramtype::SWR, "SWR", "swr", "", "SWR"};
    static const TVisningsart& Art(); // swrtegning.cpp
};
struct TImpedansvisning {
    static constexpr TVisningsnavn Navn{TDiagramtype::Impedans, TEKST_NOOP("Visning", "Impedans"), "impedans",
                                        TEKST_NOOP("Visning", "Impedans (R og X)"),
                                        TEKST_NOOP("Visning", "impedansen (R og X) over frekvensen")};
    static const TVisningsart& Art(); // impedanstegning.cpp
};
struct TSmithvisning {
    static constexpr TVisningsnavn Navn{TDiagramtype::Smith, "Smith", "smith", TEKST_NOOP("Visning", "Smith-diagram"),
                                        TEKST_NOOP("Visning", "Smith-diagrammet")};
    static const TVisningsart& Art(); // smithtegning.cpp
};
struct THistorikkvisning {
    static constexpr TVisningsnavn Navn{TDiagramtype::Historikk, TEKST_NOOP("Visning", "Historikk"), "historikk",
                                        TEKST_NOOP("Visning", "Historikk"),
                                        TEKST_NOOP("Visning", "båndets dipp over tid (historikk)")};
    static const TVisningsart& Art(); // historikktegning.cpp
};

struct TTidsvisning {
    static constexpr TVisningsnavn Navn{TDiagramtype::Tid, TEKST_NOOP("Visning", "Tid"), "tid",
                                        TEKST_NOOP("Visning", "Langs kabelen"),
                                        TEKST_NOOP("Visning", "refleksjonene langs kabelen (tid)")};
    static const TVisningsart& Art(); // tidtegning.cpp
};

template <class... A>
struct TVisningsliste {
    static constexpr std::size_t Antall = sizeof...(A);
    static constexpr std::array<TVisningsnavn, Antall> Navn{A::Navn...};
    // The classes, made at their first use; only the painting asks for them.
    static std::array<const TVisningsart*, Antall> Arter() { return {&A::Art()...}; }
};

// A new kind goes last, its type the next number of TDiagramtype.
using TAlleVisninger = TVisningsliste<TSWRVisning, TImpedansvisning, TSmithvisning, THistorikkvisning, TTidsvisning>;

static_assert(
    [] {
        for (std::size_t i = 0; i < TAlleVisninger::Antall; ++i)
            if (static_cast<std::size_t>(TAlleVisninger::Navn[i].Type) != i)
                return false;
        return true;
    }(),
    "a view's type is its place in the list");

// The views' names in the selector's order.
inline constexpr std::span<const TVisningsnavn> Visningsnavnene() { return TAlleVisninger::Navn; }
inline const TVisningsnavn& Visningsnavn(TDiagramtype type)
{
    return TAlleVisninger::Navn[static_cast<std::size_t>(type)];
}

// The view at a place in the list (the selector's row, the settings file's number); none for a
// place beyond it.
std::optional<TDiagramtype> VisningNummer(long long nummer);
// The view the report program's word names; none for another word.
std::optional<TDiagramtype> VisningMedOrd(std::string_view ord);
// The view after this one, the first after the last.
TDiagramtype NesteVisning(TDiagramtype type);

// The views' names of one kind (their Valg, Ord or Beskrivelse) in order, between each two skille
// and before the last sist: "swr, impedans, smith eller historikk".
std::string Oppramsing(const char* TVisningsnavn::*navn, std::string_view skille, std::string_view sist);
