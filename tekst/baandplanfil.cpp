// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/baandplanfil.h"
#include "tekst/felter.h"
#include "data/oversettelse.h"

#include "data/tall.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr std::size_t StorstePlanfil = 1 << 20;
constexpr int FlestBaand = 100; // more than any table or button row can show

std::string MHz(double f) { return FormaterTall(f, "0.0####") + " MHz"; }

struct TLinje {
    int Nr;
    TBaand Baand;
};

} // namespace

TPlanlesing TolkBaandplan(std::string_view tekst, const std::string& navn, const std::string& filnavn)
{
    const std::string hvor = TerminalTrygg(filnavn);
    const auto feil = [&](int nr, const std::string& grunn) {
        return TPlanlesing{nullptr, Fyll(Tekst("Baandplanfil", "«%1», linje %2: %3"), {hvor, std::to_string(nr), grunn})};
    };
    if (!TegnFeil(navn).empty() || Trimmet(navn).empty())
        return {nullptr, Fyll(Tekst("Baandplanfil", "«%1»: filnavnet kan ikke være navnet på en båndplan"), {hvor})};
    // A byte order mark, as editors on Windows write one: no part of the first band's name.
    if (tekst.starts_with("\xEF\xBB\xBF"))
        tekst.remove_prefix(3);
    if (InnebygdPlan(navn))
        return {nullptr, Fyll(Tekst("Baandplanfil", "«%1»: «%2» er navnet på en innebygd båndplan; gi filen et annet navn"), {hvor, navn})};
    std::vector<TLinje> linjer;
    int nr = 0;
    while (!tekst.empty()) {
        ++nr;
        const std::size_t slutt = tekst.find('\n');
        std::string_view linje = tekst.substr(0, slutt);
        tekst.remove_prefix(slutt == std::string_view::npos ? tekst.size() : slutt + 1);
        if (const std::size_t kommentar = linje.find('#'); kommentar != std::string_view::npos)
            linje = linje.substr(0, kommentar);
        linje = Trimmet(linje);
        if (linje.empty())
            continue;
        const std::vector<std::string_view> felt = Felter(linje, ';');
        if (felt.size() != 3)
            return feil(nr, Fyll(Tekst("Baandplanfil", "venter navn;fra_MHz;til_MHz (tre felt), fant %1"), {std::to_string(felt.size())}));
        if (felt[0].empty())
            return feil(nr, Tekst("Baandplanfil", "båndet mangler navn"));
        // A name shows on a button, in a table's head and in CSV.
        if (const std::string grunn = BaandnavnFeil(felt[0]); !grunn.empty())
            return feil(nr, grunn);
        const std::optional<double> fra = LesPositivtTall(felt[1]);
        const std::optional<double> til = LesPositivtTall(felt[2]);
        if (!fra || !til)
            return feil(nr, Fyll(Tekst("Baandplanfil", "«%1» er ikke en frekvens i MHz over null (for eksempel 7,0 eller 7.0)"),
                                 {TerminalTrygg(!fra ? felt[1] : felt[2])}));
        TBaand b{std::string(felt[0]), *fra, *til};
        if (b.LavMHz > b.HoyMHz)
            return feil(nr, Fyll(Tekst("Baandplanfil", "kantene står i feil rekkefølge: fra %1 ligger over til %2"), {MHz(b.LavMHz), MHz(b.HoyMHz)}));
        if (b.LavMHz == b.HoyMHz)
            return feil(nr, Fyll(Tekst("Baandplanfil", "båndet har ingen bredde (fra og til er begge %1)"), {MHz(b.LavMHz)}));
        for (const TLinje& l : linjer) {
            if (TBaandplan{"", "", {l.Baand}}.Finn(b.Betegnelse))
                return feil(nr, Fyll(Tekst("Baandplanfil", "navnet «%1» er brukt før, på linje %2"), {b.Betegnelse, std::to_string(l.Nr)}));
            if (b.LavMHz < l.Baand.HoyMHz && l.Baand.LavMHz < b.HoyMHz)
                return feil(nr, Fyll(Tekst("Baandplanfil", "båndet overlapper «%1» på linje %2 (%3–%4)"),
                                     {l.Baand.Betegnelse, std::to_string(l.Nr), FormaterTall(l.Baand.LavMHz, "0.0####"),
                                      MHz(l.Baand.HoyMHz)}));
        }
        if (static_cast<int>(linjer.size()) == FlestBaand)
            return feil(nr, Fyll(Tekst("Baandplanfil", "en båndplan kan ha høyst %1 bånd"), {std::to_string(FlestBaand)}));
        linjer.push_back({nr, std::move(b)});
    }
    if (linjer.empty())
        return {nullptr, Fyll(Tekst("Baandplanfil", "«%1»: ingen bånd i filen (ett per linje: navn;fra_MHz;til_MHz)"), {hvor})};
    auto plan = std::make_shared<TBaandplan>();
    plan->Navn = navn;
    plan->Helhet = Fyll(Tekst("Baandplan", "Hele %1"), {navn});
    for (TLinje& l : linjer)
        plan->Baand.push_back(std::move(l.Baand));
    HeleOmraadet(plan->Baand, plan->FraMHz, plan->TilMHz);
    return {std::move(plan), {}};
}

TPlanlesing LesBaandplanfil(const std::string& sti)
{
    const std::filesystem::path p(sti);
    const std::string filnavn = p.filename().string();
    std::string navn = p.stem().string();
    std::error_code feil;
    if (!std::filesystem::is_regular_file(p, feil))
        return {nullptr, Fyll(Tekst("Baandplanfil", "«%1» finnes ikke eller er ingen vanlig fil"), {TerminalTrygg(filnavn)})};
    const auto storrelse = std::filesystem::file_size(p, feil);
    if (feil || storrelse > StorstePlanfil)
        return {nullptr, Fyll(Tekst("Baandplanfil", "«%1» er for stor til å være en båndplan (høyst 1 MB)"), {TerminalTrygg(filnavn)})};
    std::ifstream inn(p, std::ios::binary);
    std::string tekst(std::istreambuf_iterator<char>(inn), {});
    if (!inn && !inn.eof())
        return {nullptr, Fyll(Tekst("Baandplanfil", "«%1» kunne ikke leses"), {TerminalTrygg(filnavn)})};
    if (tekst.size() > StorstePlanfil) // it grew while it was read
        return {nullptr, Fyll(Tekst("Baandplanfil", "«%1» er for stor til å være en båndplan (høyst 1 MB)"), {TerminalTrygg(filnavn)})};
    return TolkBaandplan(tekst, navn, filnavn);
}

std::vector<TPlanlesing> LesBaandplanmappe(const std::string& mappe)
{
    std::vector<std::string> stier;
    std::error_code feil;
    for (std::filesystem::directory_iterator i(mappe, feil), slutt; !feil && i != slutt; i.increment(feil))
        if (i->path().extension() == ".txt")
            stier.push_back(i->path().string());
    std::sort(stier.begin(), stier.end());
    std::vector<TPlanlesing> planer;
    for (const std::string& sti : stier)
        planer.push_back(LesBaandplanfil(sti));
    return planer;
}

TPlan FinnPlan(std::string_view navn, const std::vector<TPlanlesing>& egne)
{
    if (TPlan p = InnebygdPlan(navn))
        return p;
    for (const TPlanlesing& l : egne)
        if (l.Plan && l.Plan->Navn == navn)
            return l.Plan;
    return nullptr;
}

std::string Planoversikt()
{
    std::string t;
    for (const TPlan& p : InnebygdePlaner()) {
        t += p->Navn + ":";
        for (const TBaand& b : p->Baand)
            t += " " + b.Betegnelse + " (" + FormaterTall(b.LavMHz, "0.0####") + "–" +
                 FormaterTall(b.HoyMHz, "0.0####") + ")";
        t += "\n";
    }
    return t;
}
