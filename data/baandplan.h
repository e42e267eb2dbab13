// SPDX-License-Identifier: GPL-3.0-or-later
// Band plans: a name and the bands it knows, in order. Every question about a band names the plan
// it asks in; a plan never changes once made, so analyses and views can share it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TBaand {
    std::string Betegnelse;
    double LavMHz = 0.0;
    double HoyMHz = 0.0;
    // The dip-search window: 6 % beyond each band edge.
    double SokFra() const { return LavMHz * 0.94; }
    double SokTil() const { return HoyMHz * 1.06; }
    // The centre, the trim advice's default target.
    double Midte() const { return (LavMHz + HoyMHz) / 2.0; }
};

struct TBaandplan {
    std::string Navn;
    std::string Helhet; // the whole range's name, for its button and the diagram's caption
    std::vector<TBaand> Baand; // ascending, not overlapping
    // The range of the whole plan (the diagram's widest view).
    double FraMHz = 0.0;
    double TilMHz = 0.0;

    int Antall() const { return static_cast<int>(Baand.size()); }
    bool Har(int i) const { return i >= 0 && i < Antall(); }
    const TBaand& operator[](int i) const { return Baand[static_cast<std::size_t>(i)]; }
    // The band a user names: "40 m", "40m", "40" and "40 meter" alike, letters in any case.
    std::optional<int> Finn(std::string_view betegnelse) const;
    // The name is the whole range's ("Hele HF", "helehf").
    bool ErHelhet(std::string_view navn) const;
    // The band names, "80 m, 60 m, …", for a message that refuses one.
    std::string Betegnelser() const;
};
using TPlan = std::shared_ptr<const TBaandplan>;

// A band's name stands on a button in a row of them: so many characters (code points) at most.
inline constexpr std::size_t LengsteBaandnavn = 24;

// Why a text cannot name a band, wherever a name comes in (a plan file, the settings, a command
// line); empty when it can. Printable UTF-8 only (no control characters, C1 and the line and
// paragraph separators included), no character that turns the text's direction (it would turn a
// button's text around), and at most LengsteBaandnavn characters.
std::string BaandnavnFeil(std::string_view navn);
// The same without the bound on its length, for a plan's name (a file's name).
std::string TegnFeil(std::string_view navn);

// The nine HF bands, the default plan.
const TPlan& HFPlan();
// Every plan built in, the default first.
const std::vector<TPlan>& InnebygdePlaner();
// The built-in plan of that name (case as written), or none.
TPlan InnebygdPlan(std::string_view navn);

// The whole range of a plan made of these bands: from a little below the lowest band's search
// window to a little above the highest's, at round figures.
void HeleOmraadet(const std::vector<TBaand>& baand, double& fra, double& til);
