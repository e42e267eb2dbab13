// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/filliste.h"
#include "data/oversettelse.h"

#include "tekst/kalibrering.h"
#include "tekst/matekabel.h"

#include "data/ascii.h"
#include "data/oversettelse.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <algorithm>
#include <filesystem>

std::string AbsoluttSti(const std::string& navn)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(navn, ec);
    if (ec)
        p = navn;
    return p.lexically_normal().string();
}

// ASCII letters only: a non-ASCII letter in another case names another file.
bool LikeStier(const std::string& a, const std::string& b) { return LikUtenAsciiStore(a, b); }

std::string StinokkelFor(const std::string& sti)
{
    std::string n = sti;
    for (char& c : n)
        c = StorAscii(c);
    return n;
}

bool ErVanligFil(const std::string& sti)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(sti, ec);
}

bool ErMappe(const std::string& sti)
{
    std::error_code ec;
    return std::filesystem::is_directory(sti, ec);
}

bool StiFinnes(const std::string& sti)
{
    std::error_code ec;
    return std::filesystem::exists(sti, ec);
}

std::string Kildemerke(const TMaalefil& fil)
{
    return fil.Leseinfo.Kilde.empty() ? std::string() : "  (" + fil.Leseinfo.Kilde + ")";
}

bool ErTouchstonenavn(std::string_view navn)
{
    const std::size_t punktum = navn.rfind('.');
    if (punktum == std::string_view::npos)
        return false;
    const std::string_view endelse = navn.substr(punktum);
    for (const char* e : {".s1p", ".s2p", ".s3p", ".s4p", ".ts"})
        if (LikUtenAsciiStore(endelse, e))
            return true;
    return false;
}

std::vector<std::string> S1PFilerIMappe(const std::string& mappe)
{
    std::vector<std::string> filer;
    std::error_code ec;
    std::filesystem::directory_iterator it(mappe, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string navn = it->path().filename().string();
        if (ErTouchstonenavn(navn) && ErVanligFil(it->path().string()))
            filer.push_back(it->path().string());
    }
    std::sort(filer.begin(), filer.end());
    return filer;
}

std::vector<std::string> MedMappenesFiler(const std::vector<std::string>& navn, bool& mapper)
{
    std::vector<std::string> ut;
    mapper = false;
    for (const std::string& n : navn) {
        if (!ErMappe(n)) {
            ut.push_back(n);
            continue;
        }
        mapper = true;
        const std::vector<std::string> filer = S1PFilerIMappe(n);
        ut.insert(ut.end(), filer.begin(), filer.end());
    }
    return ut;
}

namespace {

bool NaarEtBaand(const TMaalefil& fil, const TBaandplan& plan)
{
    if (fil.AntallPunkter() == 0)
        return false;
    for (const TBaand& b : plan.Baand)
        if (fil.ForsteMHz() <= b.SokTil() && fil.SisteMHz() >= b.SokFra())
            return true;
    return false;
}

bool NoenNaar(const TFilListe& filer, const TBaandplan& plan)
{
    return std::any_of(filer.begin(), filer.end(), [&](const auto& f) { return NaarEtBaand(*f, plan); });
}

} // namespace

TPlan PlanForFilene(const TFilListe& filer, const TBaandplan& iBruk)
{
    if (filer.empty() || NoenNaar(filer, iBruk))
        return nullptr;
    for (const TPlan& p : InnebygdePlaner())
        if (p->Navn != iBruk.Navn && NoenNaar(filer, *p))
            return p;
    return nullptr;
}

std::string Plantips(const TBaandplan& plan)
{
    return Fyll(Tekst("Filliste", "Filene ligger i %1 – Ctrl+B velger båndplan"), {Tekst("Baandplan", plan.Navn.c_str())});
}

int LedigFarge(const TFilListe& filer)
{
    // One pass that stops once all ten are seen, as they soon are in a long list.
    bool brukt[10] = {};
    int antallBrukt = 0;
    for (const auto& f : filer) {
        const int c = f->Valg.Fargeindeks;
        if (c >= 0 && c < 10 && !brukt[c]) {
            brukt[c] = true;
            if (++antallBrukt == 10)
                break;
        }
    }
    for (int c = 0; c < 10; ++c)
        if (!brukt[c])
            return c;
    return static_cast<int>(filer.size() % 10);
}

std::string ForkastedeLinjer(const TLeseinfo& info)
{
    const std::vector<std::int64_t>& nr = info.Forkastede;
    if (nr.empty())
        return {};
    if (nr.size() == 1 && info.Forkastet == 1)
        return Fyll(Tekst("Filbeskrivelse", "linje %1"), {std::to_string(nr[0])});
    std::string foran;
    for (std::size_t i = 0; i + 1 < nr.size(); ++i)
        foran += (i == 0 ? "" : ", ") + std::to_string(nr[i]);
    if (static_cast<std::int64_t>(nr.size()) < info.Forkastet)
        return Fyll(Tekst("Filbeskrivelse", "linjene %1 med flere"),
                    {foran + (foran.empty() ? "" : ", ") + std::to_string(nr.back())});
    return Fyll(Tekst("Filbeskrivelse", "linjene %1 og %2"), {foran, std::to_string(nr.back())});
}

std::string Filbeskrivelse(const TMaalefil& fil)
{
    const TLeseinfo& info = fil.Leseinfo;
    const std::int64_t forkastet = info.Forkastet;
    std::string t = fil.Filnavn + "\n";
    t += Fyll(Tekst("Filliste", "Enhet %1, format %2, referanse %3 ohm"),
              {info.Enhet, info.Format, FormaterTall(info.Referanse, "0.###")}) + "\n";
    t += Fyll(Tekst("Filliste", "%1 punkter, %2–%3 MHz"),
              {std::to_string(fil.AntallPunkter()), FormaterTall(fil.ForsteMHz(), "0.###"),
               FormaterTall(fil.SisteMHz(), "0.###")}) + "\n";
    if (info.Parameter == 'Z')
        t += Tekst("Filbeskrivelse", "Impedanser (Z-parametre), regnet om til refleksjon mot referansen") + "\n";
    else if (info.Parameter == 'Y')
        t += Tekst("Filbeskrivelse", "Admittanser (Y-parametre), regnet om til refleksjon mot referansen") + "\n";
    if (!info.Kilde.empty())
        t += Fyll(HarImpedans(fil) ? Tekst("Filliste", "Lest som %1") : Tekst("Filliste", "Lest som %1 (ingen impedans)"),
                  {info.Kilde}) + "\n";
    if (const std::vector<std::int64_t>& titler = info.Tittellinjer; !titler.empty()) {
        std::string hvilke;
        if (titler.size() > 5) {
            t += Fyll(Tekst("Filliste", "%1 linjer (linje %2–%3) over tabellens overskrift ble hoppet over som tittel"),
                      {std::to_string(titler.size()), std::to_string(titler.front()), std::to_string(titler.back())});
        } else if (titler.size() == 1) {
            t += Fyll(Tekst("Filliste", "Linje %1 over tabellens overskrift ble hoppet over som tittel"),
                      {std::to_string(titler.front())});
        } else {
            for (std::size_t i = 0; i + 1 < titler.size(); ++i)
                hvilke += (i == 0 ? "" : ", ") + std::to_string(titler[i]);
            t += Fyll(Tekst("Filliste", "Linjene %1 og %2 over tabellens overskrift ble hoppet over som tittel"),
                      {hvilke, std::to_string(titler.back())});
        }
        t += "\n";
    }
    t += forkastet == 0   ? Tekst("Filliste", "Ingen linjer ble forkastet")
         : forkastet == 1 ? Tekst("Filliste", "1 linje kunne ikke brukes og ble forkastet")
                          : Fyll(Tekst("Filliste", "%1 linjer kunne ikke brukes og ble forkastet"),
                                 {std::to_string(forkastet)});
    if (const std::string hvilke = ForkastedeLinjer(info); !hvilke.empty())
        t += " (" + hvilke + ")";
    if (const std::string kalibrering = Kalibreringslinje(fil); !kalibrering.empty())
        t += "\n" + kalibrering;
    if (fil.Valg.Matekabel) {
        t += "\n" + Fyll(Tekst("Filliste", "Vist %1: kabelen er tatt bort fra målingen"), {VedAntennen(*fil.Valg.Matekabel)});
        if (const std::string merknad = Korreksjonstekst(fil.Korreksjon); !merknad.empty())
            t += "\n" + merknad;
    } else if (!fil.Valg.Kabelgrunn.empty()) {
        std::string grunn = fil.Valg.Kabelgrunn;
        if (grunn.back() != '.')
            grunn += '.';
        t += "\n" + Fyll(Tekst("Filliste", "Vist som målt: matekabelen (%1) er ikke brukt. %2 Den brukes når den kan."),
                         {TerminalTrygg(fil.Valg.Kabelvalg), grunn});
    }
    if (!fil.Stempel.Finnes)
        t += "\n" + Tekst("Filliste", "Filen finnes ikke lenger; punktene er fra den siste lesingen");
    else if (fil.Foreldet)
        t += "\n" + Tekst("Filliste", "Kunne ikke leses på nytt; punktene er fra den forrige lesingen");
    return t;
}

namespace {

// Each failure on one line: a name with a line break in it would split the list.
std::string Feillinje(const TLesefeil& f) { return TerminalTrygg(f.Navn) + ": " + TerminalTrygg(f.Grunn); }

// So many are named in the box itself; the rest are in its details.
constexpr std::size_t FeilIBoksen = 5;

} // namespace

std::string Lesefeiltekst(const std::vector<TLesefeil>& feil, std::size_t lest)
{
    if (feil.empty())
        return {};
    if (feil.size() == 1)
        return Fyll(Tekst("Filliste", "Kunne ikke lese %1:\n%2"), {feil[0].Navn, feil[0].Grunn});
    std::string t = Fyll(Tekst("Filliste", "Kunne ikke lese %1 av %2 filer:"),
                         {FormaterTall(static_cast<double>(feil.size()), "0"), FormaterTall(static_cast<double>(lest), "0")}) +
                    "\n";
    for (std::size_t i = 0; i < std::min(feil.size(), FeilIBoksen); ++i)
        t.append("\n").append(Feillinje(feil[i]));
    if (feil.size() > FeilIBoksen)
        t += "\n" + Fyll(Tekst("Filliste", "… og %1 til (se detaljene)"),
                         {FormaterTall(static_cast<double>(feil.size() - FeilIBoksen), "0")});
    return t;
}

std::string Lesefeildetaljer(const std::vector<TLesefeil>& feil)
{
    if (feil.size() < 2)
        return {};
    std::string t;
    for (const TLesefeil& f : feil)
        t += Feillinje(f) + "\n";
    return t;
}

std::string BorteMappeTekst(const std::string& mappe, std::size_t gjort, std::size_t antall)
{
    const std::string navn = mappe.size() > 1 && mappe.back() == '/' ? mappe.substr(0, mappe.size() - 1) : mappe;
    return Fyll(Tekst("Filliste", "Mappen «%1» finnes ikke lenger. Innlesingen stoppet etter %2 av %3 filer."),
                {TerminalTrygg(navn), FormaterTall(static_cast<double>(gjort), "0"),
                 FormaterTall(static_cast<double>(antall), "0")});
}

TABValg VelgAB(const TABForrige& forrige, const std::vector<std::string>& navn)
{
    return VelgAB(forrige, static_cast<int>(navn.size()), [&](int i) { return navn[static_cast<std::size_t>(i)]; });
}

TABValg VelgAB(const TABForrige& forrige, int n, const std::function<std::string(int)>& navn)
{
    const auto finn = [&](const std::string& tekst) {
        for (int i = 0; i < n && !tekst.empty(); ++i)
            if (LikUtenAsciiStore(navn(i), tekst))
                return i;
        return -1;
    };
    TABValg valg;
    if (const int a = finn(forrige.AText); a >= 0)
        valg.A = a;
    else if (forrige.AIndeks >= 0 && forrige.AIndeks < n)
        valg.A = forrige.AIndeks;
    else if (n > 0)
        valg.A = 0;

    if (const int b = finn(forrige.BText); b >= 0 && n > 1)
        valg.B = b;
    else if (n > 0)
        valg.B = n - 1;

    if (n > 1 && valg.A == valg.B && forrige.BIndeks < 0)
        valg.A = 0;
    return valg;
}
