// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rapport.h"
#include "tools/tilpasning.h"
#include "tools/maaling.h"
#include "analysator/kalibreringssteg.h"

#include "data/lesejobb.h"
#include "data/oversettelse.h"

#include "data/tall.h"
#include "diagram/visningsarter.h"
#include "tekst/baandplanfil.h"
#include "tekst/csv.h"
#include "tekst/filliste.h"
#include "tekst/historikk.h"
#include "tekst/klipprad.h"
#include "tekst/matekabel.h"
#include "tekst/resultater.h"
#include "tekst/sprak.h"
#include "tekst/teksttabell.h"
#include "tekst/trygg.h"
#include "tools/kalibrering.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <condition_variable>
#include <mutex>
#include <vector>

// Turns the command line into one checked TValg, reads the files it names, and writes the text
// asked for to standard output. TolkValg comes first and ends the process itself on a fault, so
// the later functions rely on file numbers and bands it has checked. The files then go through
// LesFilene and SkrivTekstene, or one at a time through SkrivPunkter, which reads for itself; both
// ways calibrate before the feedline is taken away. A file that fails is reported and skipped, and
// raises the status to 1. Standard output is closed by whichever function writes the text, so only
// one of them may run.
void Bruksfeil(const std::string& tekst)
{
    std::fputs(Fyll(Tekst("kurvelo-rapport", "kurvelo-rapport: %1\nSe «kurvelo-rapport --help».\n"),
                    {TerminalTrygg(tekst)})
                   .c_str(),
               stderr);
    std::exit(2);
}

namespace {

// Handed to Tekst when --help prints it. Ranges and defaults are repeated by hand: the 20000
// pixels a side and 100 million in all stand here and in TolkValg, and have to be changed
// together.
constexpr const char* Hjelp = TEKST_NOOP("kurvelo-rapport", R"(Bruk: kurvelo-rapport [VALG] FIL...

Leser S1P-filer (Touchstone, én port) og skriver resultattabellen slik Kurvelo
viser den: dippen og SWR i båndet for hvert bånd i båndplanen (standard de ni
HF-båndene; se --baandplan).

Valg:
  --csv            skriv én linje per fil og bånd som CSV i stedet for tabellen:
                   fil,baand,dipp_funnet,dipp_mhz,dipp_swr,dipp_i_baandet,
                   baand_gyldig,midt_mhz,swr_midt,swr_min,swr_maks,
                   bredde2_fra_mhz,bredde2_til_mhz,bredde2_khz,bredde2_aapen,
                   bredde15_fra_mhz,bredde15_til_mhz,bredde15_khz,bredde15_aapen,
                   resonans_mhz,resonans_r_ohm,resonans_type,kabel
                   (kabel: korreksjonen for matekabelen, som --kabel tar den);
                   med --baandbredde til sist også q: antennens Q ved dippen
                   fra båndbredden ved SWR 2,618 (tom når en kant mangler)
  --baandbredde    vis båndbredden ved SWR 2 og 1,5 i tabellen og i bildet, og
                   Q ved dippen i tabellen: Q ≈ f0/B·(s − 1)/√s for bredden B
                   ved SWR s = 2,618, som gjelder en antenne tilpasset i dippen
  --punkter        skriv hvert målepunkt som CSV i stedet for tabellen:
                   fil,frekv_mhz,swr,returtap_db,r_ohm,x_ohm,z_abs_ohm,kabel
  --pdf FIL        skriv en rapport som PDF (A4 liggende): filene, diagrammet og
                   hele resultattabellen
  --a N, --b M     velg fil nummer N som A og nummer M som B (regnet fra 1, i
                   den rekkefølgen filene står); da kommer linjene «B − A»
  --png FIL        tegn diagrammet til et PNG-bilde
  --bredde B       bildets bredde i piksler (standard 1300)
  --hoyde H        bildets høyde i piksler (standard 560); høyst 20000 hver
                   og 100 millioner piksler i alt
  --baand NAVN     vis et bånd i bildet, for eksempel "40 m" eller 40m (standard:
                   hele planen, "Hele HF" i HF)
  --baandplan PLAN båndene det spørres om: en innebygd plan (HF, standard) eller
                   en planfil med én linje navn;fra_MHz;til_MHz per bånd
  --baandplaner    skriv de innebygde båndplanene med båndene sine
  --skala S        øverste SWR i bildet: 2, 3, 5, 10, 20 eller 50 (standard 10)
  --uten-dipper    ikke merk dippene i bildet
  --diagram TYPE   hva bildet og rapporten viser: swr (standard), impedans
                   (R og X over frekvensen), smith (Smith-diagrammet),
                   historikk (dippen og SWR i båndet over tid) eller tid
                   (refleksjonene langs kabelen; med --vf, --lavpass, --vindu)
  --klipprad       skriv klippråd for båndet i --baand i stedet for tabellen:
                   hvor mye hver fil må klippes eller skjøtes for å få dippen
                   til målet; med --csv som CSV:
                   fil,baand,dipp_mhz,maal_mhz,endring_prosent,lengde_m,
                   ny_lengde_m,endring_cm,forste_steg_cm,x_ved_maal_ohm,merknad
                   Med --a og --b kommer tilpasningen gjennom to lengder til sist.
  --maal MHZ       klipprådets mål (standard: midt i båndet)
  --lengde N=METER lengden til fil nummer N, i stedet for den i filnavnet
                   (for eksempel dipol_21.60m.s1p)
  --historikk      skriv båndets historikk i --baand i stedet for tabellen: én
                   linje per fil i tidsrekkefølge (tiden fra filnavnet, en dato
                   i en kommentar før dataene, eller når filen ble endret); med
                   --csv som CSV:
                   tid,tidskilde,fil,baand,dipp_mhz,dipp_swr,swr_midt,
                   bredde2_khz,resonans_mhz
  --match MHZ      skriv L-nettverkene som tilpasser hver fil ved frekvensen i
                   stedet for tabellen: de to delene (spole L eller kondensator
                   C, parallelt eller i serie) for hver løsning, nærmeste E12-
                   og E24-verdi og SWR de gir, ved frekvensen og i båndet
                   (--baand, ellers båndet frekvensen ligger i); --match dipp
                   tar hver fils dipp i --baand. Med --csv som CSV:
                   fil,frekv_mhz,losning,oppsett,del1,verdi1,del2,verdi2,
                   swr_e12,swr_e24
                   (oppsett shunt-serie: del1 parallelt over lasten, så del2
                   i serie; serie-shunt: del1 i serie, så del2 parallelt;
                   verdier i nH og pF)
  --maal-ohm R     motstanden --match tilpasser til (standard 50)
  --losning N      med --match og --diagram smith: løsning N (1 til 4) tegnes
                   kraftig i Smith-diagrammet og listes med delene sine; de
                   andre tynt (standard 1). Nettverkene er for fil nummer --a,
                   ellers den første filen
  --markor MHZ     en markør ved frekvensen (opptil åtte, gjentatt): i bildet og
                   PDF-en, og med hver fils verdier der og forskjellen mellom de
                   to første etter tabellen
  --kabel N=LENGDE_M,VF,DB100M@MHZ[,DB100M@MHZ][,Z0=OHM]
                   se fil nummer N ved antennen: matekabelen den ble målt
                   gjennom, tatt bort (for eksempel --kabel 1=25,0.66,4.6@10;
                   ett tap skaleres som √f, to gir a·√f + b·f)
  --kabel N=TYPE,LENGDE_M
                   det samme for en kjent kabel med hele navnet (se
                   --kabeltyper), for eksempel --kabel 1=RG-213,25
  --kabeltabell FIL
                   ta også med kablene i FIL, en kabeltabell som AntScope2s:
                   én kabel per linje navn, Z0, VF, k1, k2, enhet[, MHz]
                   (se README); linjer som ikke kan brukes, skrives til
                   standard feil
  --kabelfil N=FIL.s1p
                   det samme med kabelen målt med åpen ende (FIL), samme
                   referanse; --kabelfil-kort N=FIL med kortsluttet ende;
                   kabelens elektriske lengde og tap skrives til standard feil
  --kabeltyper [SØK]
                   vis de kjente kablene med tapet ved 1,8–435 MHz og hvor
                   tallene er fra; med SØK bare dem som har hvert ord av det
                   i navnet eller kilden, for eksempel --kabeltyper "rg 213"
                   (status 1 når ingen passer)
  --kalibrering KORT.s1p,AAPEN.s1p,LAST.s1p
                   kalibrer hver fil før alt annet: analysatoren har målt en
                   kortslutning, en åpen og en last (ideelle standarder) ved de
                   samme frekvensene, og hver fil regnes om med feilleddene
                   derfra; punkter utenfor kalibreringens område står som målt,
                   og en fil som sier at den alt er kalibrert, kalibreres ikke
  --kalibrering FIL
                   det samme med en lagret kalibrering (se --skriv-kalibrering)
  --skriv-kalibrering FIL
                   skriv kalibreringen fra de tre standardene i --kalibrering
                   til FIL; uten filer å rapportere er det alt som gjøres
  --mal PORT       mål først med analysatoren på PORT (for eksempel /dev/ttyACM0):
                   en NanoVNA med tekstskall, en NanoVNA V2 eller LiteVNA, eller en
                   RigExpert AA, den som svarer. Med --fra MHZ, --til MHZ,
                   --antall N (punkter), --snitt N (gjennomsnittet av N sveip,
                   standard 1) og --lagre FIL.s1p: sveipet skrives til FIL (en fil
                   Kurvelo ikke har skrevet, skrives ikke over), og FIL leses så
                   som en fil gitt der --lagre står. Et sveip fra en V2 er
                   ukalibrert, og filen sier det; med --kalibrering kalibreres
                   det før det skrives. En analysator som svikter, gir
                   meldingen på standard feil, status 1 og ingen fil.
  --tid            se langs kabelen i stedet for tabellen: for hver fil
                   rekkevidden, oppløsningen og de største refleksjonene med
                   avstanden (mulige feil); med --csv én linje per punkt:
                   fil,avstand_m,tid_ns,abs_gamma (båndpass-impulsen)
  --lavpass        med --tid også lavpass-impuls og -sprang (filen må ha et
                   harmonisk sveip): fortegnet skiller åpen fra kortsluttet, og
                   CSV-en får kolonnen sprang_ohm (sprangets impedans)
  --vf VF          hastighetsfaktoren avstanden regnes med (standard: kabelens
                   fra --kabel, ellers 1, elektrisk lengde)
  --vindu V        vinduet over båndet: normal (standard), glatt, skarp, hann,
                   rektangulaer eller kaiser=BETA
  --tidspunkter N  punkter langs rekkevidden (standard omtrent fire per
                   målepunkt), rundet opp til en toerpotens
  --sprak SPRÅK    skriv på engelsk (en) eller norsk (nb); standard etter
                   systemets språk (engelsk for en_*, ellers norsk)
  --help           vis denne hjelpen
  --version        vis versjonen

Avslutningsstatus: 0 når alt gikk bra, 1 når en fil ikke kunne leses eller
kalibreres (de andre blir likevel rapportert), målingen med --mal ikke lyktes
eller kalibreringen ikke kunne lages (da skrives ingenting), 2 ved feil i
valgene.
)");

// A message to standard error: %1 and %2 filled in.
void SkrivFeil(const std::string& mal, const std::string& a, const std::string& b)
{
    // The two values go in as they are; the callers put them through TerminalTrygg first.
    std::fputs(Fyll(mal, {a, b}).c_str(), stderr);
}

// Standard output written to its end: a failed write or flush (a full disk, a closed pipe) is a
// failure of the whole run, not a silent short file.
bool SkrivStandardUt(const std::string& tekst)
{
    // True means only that stdio took the bytes. They may still lie in its buffer, so the run's
    // success is not known until LukkStandardUt has answered too.
    return std::fwrite(tekst.data(), 1, tekst.size(), stdout) == tekst.size();
}

bool LukkStandardUt()
{
    // The stream's error flag stays set after a failed write, so a failure long before this point
    // is still caught here.
    const bool ok = std::fflush(stdout) == 0 && !std::ferror(stdout);
    // fclose stands first, so the stream is closed even when ok is already false, and a failure in
    // closing counts as well. Nothing can be written to standard output after this.
    return std::fclose(stdout) == 0 && ok;
}

int Heltall(const std::string& valg, const char* verdi, int minst, int mest)
{
    char* slutt = nullptr;
    const long v = std::strtol(verdi, &slutt, 10);
    // The whole argument must be a number: "12x" stops at x and is refused, and the empty string,
    // which strtol would read as 0, has its own test. The range is compared as long, before the
    // cast, so a value too large for int is refused and not cut down.
    if (*verdi == '\0' || *slutt != '\0' || v < minst || v > mest)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "%1 venter et helt tall fra %2 til %3, ikke «%4»"),
                       {valg, std::to_string(minst), std::to_string(mest), verdi}));
    return static_cast<int>(v);
}

// A band of the plan by the name the user gave: "40 m", "40m" and "40" alike, or the whole plan
// ("Hele HF" in any case, with or without a space).
int Baand(const TBaandplan& plan, const std::string& navn)
{
    if (const std::string feil = BaandnavnFeil(navn); !feil.empty())
        Bruksfeil("--baand: " + feil);
    // The whole plan is tried before its bands, and the other plans only when this one has
    // neither. The other plans serve the message alone: a band is never taken from a plan the user
    // did not choose.
    if (plan.ErHelhet(navn))
        return HelePlanen;
    if (const std::optional<int> i = plan.Finn(navn))
        return *i;
    // A band of another plan (2 m asked in HF): that plan named, in a form to paste.
    for (const TPlan& annen : InnebygdePlaner())
        if (annen->Navn != plan.Navn && (annen->Finn(navn) || annen->ErHelhet(navn))) {
            // A plan name with a space is quoted, so the suggested option stays one argument when
            // pasted into a shell.
            const std::string valg = annen->Navn.find(' ') == std::string::npos ? annen->Navn : "\"" + annen->Navn + "\"";
            Bruksfeil(Fyll(Tekst("kurvelo-rapport", "fant ikke båndet «%1» i %2; det finnes i %3 (--baandplan %4)"),
                           {TerminalTrygg(navn), plan.Navn, annen->Navn, valg}));
        }
    Bruksfeil(Fyll(Tekst("kurvelo-rapport", "ukjent bånd «%1» i båndplanen «%2»; kjente bånd: %3 og \"%4\""),
                   {TerminalTrygg(navn), plan.Navn, plan.Betegnelser(), Tekst("Baandplan", plan.Helhet.c_str())}));
}

TPlan Baandplan(const std::string& navn)
{
    // A built-in plan wins over a file of the same name; such a file can still be reached with a
    // path, as ./HF for HF.
    if (TPlan p = InnebygdPlan(navn))
        return p;
    std::error_code feil;
    // Asked before reading, so that a misspelt plan name is answered with the built-in names and
    // not with a file error. A lookup that fails counts as not there, since this overload does not
    // throw.
    if (!std::filesystem::exists(navn, feil)) {
        std::string kjente;
        for (const TPlan& p : InnebygdePlaner())
            kjente += (kjente.empty() ? "" : ", ") + p->Navn;
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "ukjent båndplan «%1»; innebygde: %2, eller stien til en planfil "
                                                "(navn;fra_MHz;til_MHz per linje)"),
                       {TerminalTrygg(navn), kjente}));
    }
    TPlanlesing l = LesBaandplanfil(navn);
    if (!l.Plan)
        Bruksfeil(l.Feil);
    return l.Plan;
}

double Skala(const std::string& tekst)
{
    // Compared as text and not as a number: "10" is taken, "10.0" and "010" are not.
    for (const double t : Skalatopper)
        if (tekst == std::to_string(static_cast<int>(t)))
            return t;
    // No return is needed after this: Bruksfeil ends in std::exit. The other helpers here that
    // finish with it rest on the same thing, so it must never come back.
    Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--skala må være 2, 3, 5, 10, 20 eller 50, ikke «%1»"), {tekst}));
}

TDiagramtype Diagramtype(const std::string& navn)
{
    if (const std::optional<TDiagramtype> type = VisningMedOrd(navn))
        return *type;
    Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--diagram må være %1, ikke «%2»"),
                   {Oppramsing(&TVisningsnavn::Ord, ", ", Tekst("kurvelo-rapport", " eller ")), navn}));
}

double Desimaltall(const std::string& valg, const std::string& tekst)
{
    // The number's form and its sign are judged in one place, LesPositivtTall; an empty answer
    // ends the run with the option and the text as given.
    const std::optional<double> v = LesPositivtTall(tekst);
    if (!v)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "%1 venter et tall over null, ikke «%2»"), {valg, tekst}));
    return *v;
}

std::pair<int, double> FilLengde(const std::string& tekst)
{
    // "1=21.6" splits into file 1 and 21.6 metres; "=21.6" leaves an empty number, which Heltall
    // refuses.
    const std::size_t lik = tekst.find('=');
    if (lik == std::string::npos)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--lengde venter N=METER, for eksempel 1=21.6, ikke «%1»"), {tekst}));
    // 1 << 30 only keeps the number within int. Whether there is such a file is settled in
    // TolkValg, when the whole line has been read and the files can be counted.
    const int nr = Heltall("--lengde", tekst.substr(0, lik).c_str(), 1, 1 << 30);
    const double meter = Desimaltall("--lengde", tekst.substr(lik + 1));
    if (!RimeligLengde(meter))
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--lengde: %1, ikke «%2»"), {Lengdegrenser(), tekst.substr(lik + 1)}));
    return {nr, meter};
}

// --kabel N=LENGDE_M,VF,DB@MHZ[,DB@MHZ][,Z0=OHM] or N=TYPE,LENGDE_M, TYPE one of kjente.
TValg::TKabel Kabel(const std::string& tekst, const TKabelliste& kjente)
{
    // Only the first '=' divides, since the model may hold one of its own:
    // "1=25,0.66,4.6@10,Z0=50" gives file 1 and the model "25,0.66,4.6@10,Z0=50".
    const std::size_t lik = tekst.find('=');
    if (lik == std::string::npos)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--kabel venter N=..., ikke «%1» (for eksempel 1=25,0.66,4.6@10 eller 1=RG-213,25)"), {tekst}));
    TValg::TKabel k;
    k.Nr = Heltall("--kabel", tekst.substr(0, lik).c_str(), 1, 1 << 30);
    std::string feil;
    k.Modell = TolkKabelmodell(std::string_view(tekst).substr(lik + 1), feil, kjente);
    if (!k.Modell)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport",
                             "--kabel: %1, ikke «%2» (for eksempel 1=25,0.66,4.6@10 eller 1=RG-213,25; se --kabeltyper)"),
                       {feil, tekst}));
    return k;
}

// --kabeltabell FIL: the user's cables after the others; each bad line is said on standard error
// and loses only itself, a file that cannot be read is a fault of the options.
void LesEgneKabler(TKabelliste& kabler, const std::string& sti)
{
    const TKabeltabell egne = LesKabeltabell(sti, kabler);
    const std::vector<std::string> meldinger = Kabeltabellmeldinger(egne, Filnavndel(sti));
    if (!egne.Feil.empty() && egne.Feil.front().Linje == 0)
        Bruksfeil("--kabeltabell: " + meldinger.front());
    for (const std::string& m : meldinger)
        std::fprintf(stderr, "kurvelo-rapport: %s\n", m.c_str());
    // The list is replaced by the joined one, so a second --kabeltabell adds to the first, and is
    // itself read against the cables known so far.
    kabler = MedEgneKabler(kabler, egne);
}

// --kabeltyper [SØK]: the cables the search finds (all for none), then the end of the run; none
// found is said on standard error with status 1.
[[noreturn]] void SkrivKabeltyper(const TKabelliste& kabler, const std::string& sok)
{
    TKabelliste funnet;
    for (const std::size_t i : SokKabler(kabler, sok))
        funnet.push_back(kabler[i]);
    if (funnet.empty()) {
        std::fprintf(stderr, "%s\n", TerminalTrygg(Fyll(Tekst("Kabeltyper", "Ingen kjent kabel passer «%1»."), {sok})).c_str());
        std::exit(1);
    }
    const bool ok = SkrivStandardUt(Kabeltypetekst(funnet));
    // The close is called before ok is looked at, so it happens after a failed write too.
    std::exit(LukkStandardUt() && ok ? 0 : 1);
}

TValg::TKabel Kabelfil(const std::string& valg, const std::string& tekst, bool kort)
{
    const std::size_t lik = tekst.find('=');
    // The second test refuses a missing name: in "2=" the '=' is at 1 and the size is 2. The file
    // is not opened here; that happens in BrukKabel, where a failure costs only the file it was
    // meant for.
    if (lik == std::string::npos || lik + 1 >= tekst.size())
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "%1 venter N=FIL.s1p, ikke «%2»"), {valg, tekst}));
    TValg::TKabel k;
    k.Nr = Heltall(valg.c_str(), tekst.substr(0, lik).c_str(), 1, 1 << 30);
    k.Fil = tekst.substr(lik + 1);
    k.Kortsluttet = kort;
    return k;
}

void SjekkSprak(const std::string& navn)
{
    if (!SprakFraNavn(navn))
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--sprak må være en eller nb, ikke «%1»"), {TerminalTrygg(navn)}));
}

double Maal(const std::string& tekst)
{
    const double mhz = Desimaltall("--maal", tekst);
    // The second check after Desimaltall: a number may be well formed and above zero and still be
    // no target to cut an antenna to. The limits named in the message come from Maalgrenser.
    if (!RimeligMaal(mhz))
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--maal: %1, ikke «%2»"), {Maalgrenser(), tekst}));
    return mhz;
}

} // namespace

void Valgfeil(const std::string& tekst) { Bruksfeil(tekst); }
// Heltall and Desimaltall are local to this file; these two let other parsers, such as
// TolkMaalevalg, share their checks, their wording and the exit with status 2.
int HeltallsValg(const std::string& valg, const char* verdi, int minst, int mest) { return Heltall(valg, verdi, minst, mest); }
double TallValg(const std::string& valg, const std::string& tekst) { return Desimaltall(valg, tekst); }

// Works in two rounds. The loop stores what each option says and refuses what is wrong in itself;
// after it come the checks that need the whole line, such as file numbers, bands and options that
// exclude one another. That lets options stand in any order. The calibration is made last, because
// it can read files and ends with status 1, while a fault in the options must give 2.
TValg TolkValg(int argc, char** argv)
{
    TValg v;
    bool bareFiler = false;
    std::optional<std::string> baandnavn; // once the plan is known
    TKabelliste kabler = InnebygdeKabler();
    std::vector<std::string> kabeltekster; // once every table of cables is known
    std::optional<std::string> kabelsok;
    std::optional<std::string> kalibrering; // made once the options are known to be right
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i past the value it returns, so a branch must call it exactly once; twice would
        // swallow the next argument. A value is taken as it stands, even one that begins with '-'.
        const auto verdi = [&]() -> const char* {
            if (i + 1 >= argc)
                Bruksfeil(Fyll(Tekst("kurvelo-rapport", "%1 mangler en verdi"), {a}));
            return argv[++i];
        };
        // File names are sorted out first: whatever follows "--", an empty argument, and a lone
        // "-". Further down, TolkTilpasningsvalg and TolkMaalevalg do their work inside the
        // condition, so their branches are empty; they return false to let the search go on.
        if (bareFiler || a.empty() || a[0] != '-' || a == "-") {
            v.Filer.push_back(a);
        } else if (a == "--") {
            bareFiler = true;
        } else if (a == "--help" || a == "-h") {
            // Ends at once, so what stands later on the line is not looked at, while a fault
            // earlier on it has already ended the run with 2.
            std::fputs(Tekst("kurvelo-rapport", Hjelp).c_str(), stdout);
            std::exit(0);
        } else if (a == "--version") {
            std::fputs("kurvelo-rapport " KURVELO_VERSJON "\n", stdout);
            std::exit(0);
        } else if (a == "--csv") {
            v.CSV = true;
        } else if (a == "--a") {
            v.A = Heltall(a, verdi(), 1, 1 << 30);
        } else if (a == "--b") {
            v.B = Heltall(a, verdi(), 1, 1 << 30);
        } else if (a == "--png") {
            v.Png = verdi();
            if (v.Png.empty())
                Bruksfeil(Tekst("kurvelo-rapport", "--png venter et filnavn"));
        } else if (a == "--bredde") {
            v.Bredde = Heltall(a, verdi(), 1, 20000);
        } else if (a == "--hoyde") {
            v.Hoyde = Heltall(a, verdi(), 1, 20000);
        } else if (a == "--baand") {
            // Kept as text: the plan may be named further along, so "--baand 2m --baandplan PLAN"
            // must work as well as the other order. It is looked up after the loop.
            baandnavn = verdi();
        } else if (a == "--baandplan") {
            v.Plan = Baandplan(verdi());
        } else if (a == "--baandplaner") {
            std::fputs(Planoversikt().c_str(), stdout);
            std::exit(0);
        } else if (a == "--skala") {
            v.Skala = Skala(verdi());
        } else if (a == "--diagram") {
            v.Diagram = Diagramtype(verdi());
        } else if (a == "--uten-dipper") {
            v.Dipper = false;
        } else if (a == "--baandbredde") {
            v.Baandbredde = true;
        } else if (a == "--punkter") {
            v.Punkter = true;
        } else if (a == "--klipprad") {
            v.Klipprad = true;
        } else if (a == "--historikk") {
            v.Historikk = true;
        } else if (a == "--maal") {
            v.Maal = Maal(verdi());
        } else if (a == "--lengde") {
            v.Lengder.push_back(FilLengde(verdi()));
        } else if (a == "--kabel") {
            // Also kept as text, as a cable's name may come from a --kabeltabell that stands
            // later.
            kabeltekster.push_back(verdi());
        } else if (a == "--kabeltabell") {
            LesEgneKabler(kabler, verdi());
        } else if (a == "--kabelfil" || a == "--kabelfil-kort") {
            v.Kabler.push_back(Kabelfil(a, verdi(), a == "--kabelfil-kort"));
        } else if (a == "--kabeltyper") {
            // The search word is optional, so the next argument is taken only when it does not
            // begin with '-'. In "--kabeltyper RG --csv" the word is RG; in "--kabeltyper --csv"
            // it is empty, and --csv is read as an option in the next turn.
            kabelsok = i + 1 < argc && argv[i + 1][0] != '-' ? argv[++i] : "";
        } else if (ErTidsvalg(a)) {
            // verdi is passed on and not called here, since only LesTidsvalg knows which of its
            // options take a value.
            if (const std::string feil = LesTidsvalg(a, verdi, v.Tid); !feil.empty())
                Bruksfeil(feil);
        } else if (a == "--kalibrering") {
            kalibrering = verdi();
        } else if (a == "--skriv-kalibrering") {
            v.SkrivKalibrering = verdi();
        } else if (a == "--sprak") {
            SjekkSprak(verdi()); // taken at start, before any text (see SprakFraArgumenter)
        } else if (TolkTilpasningsvalg(a, verdi, v)) {
        } else if (a == "--pdf") {
            v.Pdf = verdi();
            if (v.Pdf.empty())
                Bruksfeil(Tekst("kurvelo-rapport", "--pdf venter et filnavn"));
        } else if (TolkMaalevalg(a, verdi, v)) {
        } else {
            Bruksfeil(Fyll(Tekst("kurvelo-rapport", "ukjent valg «%1»"), {a}));
        }
    }
    // Waits for the end of the loop so that tables named after --kabeltyper are searched too, and
    // stands before the other checks because the list needs no files. It does not return.
    if (kabelsok)
        SkrivKabeltyper(kabler, *kabelsok);
    for (const std::string& k : kabeltekster)
        v.Kabler.push_back(Kabel(k, kabler));
    // Has to come before the file checks: a lone --fra then gets the message about --mal, not the
    // one about no files.
    SjekkMaalevalg(v);
    if (!v.SkrivKalibrering.empty() && !(kalibrering && ErTreStandarder(*kalibrering)))
        Bruksfeil(Tekst("kurvelo-rapport", "--skriv-kalibrering trenger de tre standardene: --kalibrering KORT.s1p,AAPEN.s1p,LAST.s1p"));
    // A run without files is allowed in one case: saving a calibration with no picture or PDF
    // asked for.
    if (v.Filer.empty() && (v.SkrivKalibrering.empty() || v.Bilder()))
        Bruksfeil(Tekst("kurvelo-rapport", "ingen filer oppgitt"));
    if (baandnavn)
        v.Baand = Baand(*v.Plan, *baandnavn);
    // A picture is held whole in memory, four bytes a pixel, before it is written: 100 million
    // pixels (10 000 × 10 000, beyond any printer's page) take 400 MB.
    constexpr long long MestPiksler = 100'000'000;
    // Each side may be 20000, but 20000 × 20000 is 400 million, so the product needs a limit of
    // its own. The standard 1300 × 560 is 728 000. Without --png the size is not checked.
    if (!v.Png.empty() && static_cast<long long>(v.Bredde) * v.Hoyde > MestPiksler)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "bildet kan ha høyst 100 millioner piksler (for eksempel 10000 × 10000), ikke %1 × %2"),
                       {std::to_string(v.Bredde), std::to_string(v.Hoyde)}));
    // The file of --lagre is among these, counted where it stood, so --a, --b, --lengde and
    // --kabel may point to a sweep not yet measured.
    const int n = static_cast<int>(v.Filer.size());
    if (v.A > n || v.B > n)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--a og --b må peke på en av de %1 filene"), {std::to_string(n)}));
    for (const auto& [nr, lengde] : v.Lengder)
        if (nr > n)
            Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--lengde må peke på en av de %1 filene"), {std::to_string(n)}));
    for (std::size_t i = 0; i < v.Kabler.size(); ++i) {
        if (v.Kabler[i].Nr > n)
            Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--kabel og --kabelfil må peke på en av de %1 filene"), {std::to_string(n)}));
        // Cables from --kabel and --kabelfil share one list, so one of each for the same file is
        // refused as well. BrukKabel stops at the first match and relies on there being no second.
        for (std::size_t j = 0; j < i; ++j)
            if (v.Kabler[j].Nr == v.Kabler[i].Nr)
                Bruksfeil(Fyll(Tekst("kurvelo-rapport", "fil nummer %1 har fått to kabler"), {std::to_string(v.Kabler[i].Nr)}));
    }
    // Each of these writes its own text in place of the table; a picture beside the points would
    // need every file held at once, which --punkter is made to avoid.
    if (int(v.Punkter) + int(v.Klipprad) + int(v.Historikk) > 1)
        Bruksfeil(Tekst("kurvelo-rapport", "--punkter, --klipprad og --historikk skriver hver sin tekst; velg én av dem"));
    if (const std::string feil = Tidskonflikt(v); !feil.empty())
        Bruksfeil(feil);
    if (v.Punkter && v.Bilder())
        Bruksfeil(Tekst("kurvelo-rapport", "--punkter skriver bare målepunktene; lag bildet eller PDF-en i en egen kjøring"));
    // A rule for the code below too: Klippradtekst and Historikktekst index the plan with v.Baand,
    // and the whole plan is not one of its bands.
    if (v.Klipprad && v.Baand == HelePlanen)
        Bruksfeil(Tekst("kurvelo-rapport", "--klipprad trenger et bånd: --baand \"40 m\" eller et annet"));
    if (v.Historikk && v.Baand == HelePlanen)
        Bruksfeil(Tekst("kurvelo-rapport", "--historikk trenger et bånd: --baand \"40 m\" eller et annet"));
    SjekkTilpasningsvalg(v);
    // Here this can end the run with status 1, so no check of the options may be moved below it.
    if (kalibrering)
        v.Kalibrering = LagKalibreringen(*kalibrering);
    // A sweep that comes without calibration (a V2's) is calibrated before it is written; the
    // file then says so, and is not calibrated again when it is read.
    if (v.Maaling && v.Kalibrering)
        v.Maaling->Kalibrering = Kalibreringssteg(v.Kalibrering);
    return v;
}

namespace {

// The feedline given for file number nr, taken away from its points; false (said on standard
// error) when it cannot be: the cable's file unread, or a correction that does not fit. Points
// outside a measured cable's range are said too, and left as measured.
bool BrukKabel(const TValg& valg, int nr, const std::string& sti, TMaalefil& fil)
{
    // The first entry for the file decides the answer, whether it fits or not.
    for (const TValg::TKabel& k : valg.Kabler) {
        if (k.Nr != nr)
            continue;
        std::string grunn;
        const std::shared_ptr<const TMatekabel> kabel = LagMatekabel(k, grunn);
        if (!kabel) {
            SkrivFeil(Tekst("kurvelo-rapport", "Kunne ikke lese kabelfilen %1:\n%2\n"), TerminalTrygg(Filnavndel(k.Fil)),
                      TerminalTrygg(grunn));
            return false;
        }
        // What the measured cable says of itself, to hold against its datasheet.
        if (kabel->Art == TMatekabel::TArt::Maalt)
            std::fprintf(stderr, "%s: %s\n", TerminalTrygg(Filnavndel(k.Fil)).c_str(),
                         TerminalTrygg(Kabelegenskapstekst(kabel->Maalt, std::nullopt)).c_str());
        // The remark and the verdict are separate: a correction may succeed and still have
        // something to say, so the text is printed whenever there is one and Ok alone decides
        // whether the file is kept.
        const TKorrigert svar = fil.SettMatekabel(kabel);
        if (const std::string t = Korreksjonstekst(svar); !t.empty())
            std::fprintf(stderr, "%s: %s\n", TerminalTrygg(Filnavndel(sti)).c_str(), TerminalTrygg(t).c_str());
        return svar.Ok;
    }
    // A file without a cable is left alone and counts as a success.
    return true;
}

// Below a text: each file seen at its antenna, and through what. Nothing without a cable.
std::string Kabellinjer(const TFilListe& filer)
{
    std::string t;
    for (const auto& f : filer) {
        if (!f->Valg.Matekabel)
            continue;
        // The blank line comes only before the first entry, so the block stands apart from the
        // table, and is wholly empty when no file has a cable.
        if (t.empty())
            t += '\n';
        t += f->Visningsnavn();
        t += ": ";
        t += VedAntennen(*f->Valg.Matekabel);
        if (const std::string merknad = Korreksjonstekst(f->Korreksjon); !merknad.empty())
            t += ". " + merknad;
        t += '\n';
    }
    return t;
}

} // namespace

// A read that passed over lines as no data names them, so what is shown is known to lack them.
static void SiFraOmForkastede(const std::string& sti, const TMaalefil& fil)
{
    if (const std::string hvilke = ForkastedeLinjer(fil.Leseinfo); !hvilke.empty())
        std::fprintf(stderr, "%s\n",
                     TerminalTrygg(Fyll(Tekst("Rapport", "%1: %2 er ikke data og ble hoppet over"),
                                        {Filnavndel(sti), hvilke}))
                         .c_str());
}

// --punkter: file by file, the rows written on as they are made, so no more than one file's
// points and a small buffer are held at a time.
int SkrivPunkter(const TValg& valg)
{
    // The heading is in the buffer from the start, so it is written even when no file can be read.
    std::string ut = PunktHode;
    int status = 0;
    // The buffer is handed on once it has reached 65 536 bytes. It is looked at after both
    // stretches are in, so it can grow well beyond that first.
    constexpr std::size_t Skyll = 1 << 16;
    for (const std::string& sti : valg.Filer) {
        TMaalefil fil;
        std::string grunn;
        if (!fil.LesFil(sti, grunn)) {
            SkrivFeil(Tekst("kurvelo-rapport", "Kunne ikke lese %1:\n%2\n"), TerminalTrygg(Filnavndel(sti)),
                      TerminalTrygg(grunn));
            status = 1;
            continue;
        }
        SiFraOmForkastede(sti, fil);
        // The file's number is its place in valg.Filer: for the third path the difference is 2 and
        // the number 3. This holds only while sti is a reference into that vector, and it counts
        // files that failed before it.
        if (!BrukKalibrering(valg.Kalibrering, sti, fil) ||
            !BrukKabel(valg, static_cast<int>(&sti - valg.Filer.data()) + 1, sti, fil)) {
            status = 1;
            continue;
        }
        // Making the numbers is most of the work: two stretches at a time, the second on a
        // thread of its own, then both written in order. Two small buffers, whatever the file.
        constexpr std::size_t Strekk = 8192;
        const std::size_t n = fil.Sveip().Antall();
        std::string andre;
        // With n = 20 000 the first turn takes 0 to 8192 here and 8192 to 16 384 on the helper.
        // The second starts at 16 384: midt and slutt are both cut to 20 000, so the helper's
        // stretch is empty.
        for (std::size_t k = 0; k < n; k += 2 * Strekk) {
            const std::size_t midt = std::min(n, k + Strekk);
            const std::size_t slutt = std::min(n, k + 2 * Strekk);
            // Emptied before the thread starts; from then until the join only the helper may touch
            // it.
            andre.clear();
            std::thread hjelper;
            try {
                hjelper = std::thread([&] { PunkterSomCSV(fil, sti, andre, midt, slutt); });
            } catch (const std::system_error&) {
                PunkterSomCSV(fil, sti, andre, midt, slutt); // no thread to spare: in turn
            }
            // Runs at the same time as the helper. The two write to different strings but read the
            // same fil, so PunkterSomCSV must not change it.
            PunkterSomCSV(fil, sti, ut, k, midt);
            // Not joinable when no thread could be started. The join must come before andre is
            // read, and before hjelper goes out of scope, where a thread still joinable would end
            // the program.
            if (hjelper.joinable())
                hjelper.join();
            ut += andre;
            if (ut.size() >= Skyll) {
                // Leaves this file's loop only. The stream's error flag stays set, so the close at
                // the end still turns the run's status into 1.
                if (!SkrivStandardUt(ut))
                    break;
                ut.clear();
            }
        }
    }
    // Writes what never filled the buffer. A failure here outranks the status gathered from the
    // files.
    if (!SkrivStandardUt(ut) || !LukkStandardUt()) {
        Skrivefeilmelding(Fyll(Tekst("kurvelo-rapport", "kan ikke skrive til standard ut: %1"), {std::system_category().message(errno)}));
        return 1;
    }
    return status;
}

namespace {

// --klipprad: the advice for every file read, A+B last when both are given.
std::string Klippradtekst(const TValg& valg, const std::vector<const TMaalefil*>& etterPlass)
{
    TKlippgrunnlag g;
    g.Plan = valg.Plan;
    g.Baand = valg.Baand;
    // value_or works out its argument even when --maal is given, so the band is looked up every
    // time and must be a real one.
    g.MaalMHz = valg.Maal.value_or((*valg.Plan)[valg.Baand].Midte());
    // Turns a file's place on the command line into its index in g.Filer, with -1 for one that
    // failed. If the second of three files failed, plass is 0, -1, 1, and --b 3 becomes index 1.
    std::vector<int> plass(etterPlass.size(), -1);
    for (std::size_t i = 0; i < etterPlass.size(); ++i) {
        const TMaalefil* fil = etterPlass[i];
        if (!fil)
            continue;
        std::optional<double> lengde = Lengde(*fil);
        // A length given with --lengde replaces the one found from the file. The loop does not
        // stop at a match, so the last of two for the same file counts.
        for (const auto& [nr, l] : valg.Lengder)
            if (nr == static_cast<int>(i) + 1)
                lengde = l;
        plass[i] = static_cast<int>(g.Filer.size());
        // CSV carries the path as given, for scripts to match; the text carries the display name.
        g.Filer.push_back({fil, valg.CSV ? valg.Filer[i] : fil->Visningsnavn(), lengde});
    }
    // The index stays within plass because TolkValg has held A and B to the number of files, and
    // LesFilene leaves one entry for each file, read or not.
    g.A = valg.A > 0 ? plass[valg.A - 1] : -1;
    g.B = valg.B > 0 ? plass[valg.B - 1] : -1;
    return valg.CSV ? KlippradSomCSV(g) : KlippradSomTekst(g);
}

// --historikk: every file read, in time order.
std::string Historikktekst(const TValg& valg, const TFilListe& filer, const std::vector<std::string>& stier)
{
    std::vector<const TMaalefil*> liste;
    for (const auto& f : filer)
        liste.push_back(f.get());
    const std::vector<THistoriepunkt> punkter = Historikk(liste, *valg.Plan, valg.Baand);
    std::vector<std::string> navn;
    // The points come back in time order, so Plass is used to find each one's path. stier must
    // therefore run in step with filer, as LesFilene builds them.
    for (const THistoriepunkt& p : punkter)
        navn.push_back(valg.CSV ? stier[p.Plass] : p.Fil->Visningsnavn());
    const TBaand& baand = (*valg.Plan)[valg.Baand];
    return valg.CSV ? HistorikkSomCSV(punkter, navn, baand) : HistorikkSomTekst(punkter, navn, baand);
}

} // namespace

void Skrivefeilmelding(const std::string& melding)
{
    std::fprintf(stderr, "kurvelo-rapport: %s\n", TerminalTrygg(melding).c_str());
}

TLesteFiler LesFilene(const TValg& valg)
{
    // Read several at once, on every core, and taken in their order: a run over ten thousand
    // small files waits for the slowest core's share, not for their sum.
    TLesteFiler lest;
    // The lock, the condition and the flag are declared before jobb, so they are destroyed after
    // it: its callback holds references to them.
    std::mutex laas;
    std::condition_variable klar;
    bool vekket = false;
    TLesejobb jobb(valg.Filer, {}, valg.Plan, [&] {
        {
            // Set under the lock so that the wake-up cannot fall between the test of the flag and
            // the wait.
            const std::lock_guard l(laas);
            vekket = true;
        }
        klar.notify_one();
    });
    while (!jobb.Ferdig()) {
        std::vector<TLesing> klare = jobb.Hent();
        if (klare.empty()) {
            std::unique_lock l(laas);
            // A file may be ready after Hent came back empty and before this wait. The flag is
            // then already true and the wait ends at once, where a bare notification would be
            // lost. The test also covers wake-ups without cause.
            klar.wait(l, [&] { return vekket; });
            vekket = false;
            continue;
        }
        for (TLesing& l : klare) {
            const std::string& sti = valg.Filer[l.Nr];
            if (!l.Fil) {
                SkrivFeil(Tekst("kurvelo-rapport", "Kunne ikke lese %1:\n%2\n"), TerminalTrygg(Filnavndel(sti)),
                          TerminalTrygg(l.Grunn));
                lest.Status = 1;
                // The empty place is kept so that numbers go on meaning the order on the command
                // line: after a failed second file, --a 3 is still the third.
                lest.EtterPlass.push_back(nullptr);
                continue;
            }
            SiFraOmForkastede(sti, *l.Fil);
            // The number is the count of places filled so far plus one: with two filled, this is
            // file 3. That is right only because the files are taken in the order given.
            if (!BrukKalibrering(valg.Kalibrering, sti, *l.Fil) ||
                !BrukKabel(valg, static_cast<int>(lest.EtterPlass.size()) + 1, sti, *l.Fil)) {
                lest.Status = 1;
                lest.EtterPlass.push_back(nullptr);
                continue;
            }
            // Counts the files kept, not those given, so a failed file uses up no colour. The ten
            // indexes repeat: the eleventh file kept gets 0 again.
            l.Fil->Valg.Fargeindeks = static_cast<int>(lest.Filer.size() % 10);
            // The pointer is taken before l.Fil is moved from. The move hands over ownership and
            // leaves the object where it is, so the pointer holds for as long as lest.Filer keeps
            // the file.
            lest.EtterPlass.push_back(l.Fil.get());
            lest.Stier.push_back(sti);
            lest.Filer.push_back(std::move(l.Fil));
        }
    }
    return lest;
}

bool SkrivTekstene(const TValg& valg, const TLesteFiler& lest)
{
    // The first choice that holds wins, so --csv picks the table's CSV only when none of the three
    // above it was asked for. The calibration, cable and marker lines are joined to the plain
    // table alone, as + binds tighter than the choice; CSV output stays rows only.
    const std::string ut =
        valg.Nettverk    ? Tilpasningstekst(valg, lest)
        : valg.Klipprad  ? Klippradtekst(valg, lest.EtterPlass)
        : valg.Historikk ? Historikktekst(valg, lest.Filer, lest.Stier)
        : valg.CSV       ? TabellSomCSV(lest.Filer, *valg.Plan, lest.Stier, valg.Baandbredde)
                         : TabellSomTekst(ByggTabelltekster(lest.Filer, *valg.Plan, lest.Nummer(valg.A),
                                                            lest.Nummer(valg.B), valg.Baandbredde)) +
                               Kalibreringslinjer(lest.Filer) + Kabellinjer(lest.Filer) + Markortekst(valg, lest);
    // Closes standard output as well, so this can run only once. A picture or PDF made afterwards
    // goes to its own file, and messages go to standard error.
    if (!SkrivStandardUt(ut) || !LukkStandardUt()) {
        Skrivefeilmelding(Fyll(Tekst("kurvelo-rapport", "kan ikke skrive til standard ut: %1"), {std::system_category().message(errno)}));
        return false;
    }
    return true;
}

void OverlatTilTegneprogrammet(char** argv)
{
    // The program's own place, not PATH or the working folder: nothing from outside chooses what
    // runs.
    std::error_code feil;
    // The link names the running program's own file under Linux. If it cannot be read, feil is set
    // and the loop below is passed over.
    const std::filesystem::path mappe = std::filesystem::read_symlink("/proc/self/exe", feil).parent_path();
    if (!feil)
        for (const char* sti : {"kurvelo-rapport-bilder", KURVELO_TEGNEPROGRAM})
            execv((mappe / sti).lexically_normal().c_str(), argv);
    // Reached only when the painting program could not be started; the function then returns, and
    // main ends with status 1.
    Skrivefeilmelding(Fyll(Tekst("kurvelo-rapport", "finner ikke kurvelo-rapport-bilder, som tegner bilder og PDF "
                                                    "(det skal ligge i %1); installer Kurvelo på nytt"),
                           {(mappe / KURVELO_TEGNEPROGRAM).lexically_normal().parent_path().string()}));
}
