// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/v2.h"

#include "data/oversettelse.h"

#include <complex>
#include <optional>

namespace v2 {

// Speaks a binary register protocol: builds command bytes, decodes 32-byte records and turns them
// into reflection points. Sveip hands Del to SveipIDeler for each part; Del writes the sweep's
// registers, then calls LesPoster until every index has been seen once. LesPoster only brings
// bytes into leser_'s buffer, and Del checks, decodes and then discards them, so the buffer must
// begin on a record boundary at each read. Avslutt gives the device back its own screen after
// sweeping.
std::string Nullstill() { return std::string(8, Nop); }

// Opcode, register address, then the value's lowest byte first: 1000 in two bytes goes out as e8
// 03. Higher bytes that do not fit are dropped, and bytes must be at most 8, the width of verdi.
std::string Skriv(unsigned char kode, unsigned char adresse, std::uint64_t verdi, int bytes)
{
    std::string t{static_cast<char>(kode), static_cast<char>(adresse)};
    for (int i = 0; i < bytes; ++i)
        t += static_cast<char>((verdi >> (8 * i)) & 0xff);
    return t;
}

std::string Les(unsigned char adresse) { return {static_cast<char>(Les1), static_cast<char>(adresse)}; }

// The count travels in a single byte, so antall must lie within 255; 256 would go out as 0. Del
// keeps to this through StorsteLesing.
std::string LesPunkter(int antall)
{
    return {static_cast<char>(LesFifo), static_cast<char>(RegFifo), static_cast<char>(antall)};
}

namespace {

// Goes through an unsigned type because char may be signed: ff must count as 255, not as −1 spread
// over the higher bits.
std::uint8_t Byte(std::string_view b, std::size_t i) { return static_cast<std::uint8_t>(b[i]); }

// Put together unsigned and converted last, so the sign comes from the top byte whatever the
// host's byte order: fe ff ff ff gives −2.
std::int32_t Int32(std::string_view b, std::size_t i)
{
    const std::uint32_t u = std::uint32_t(Byte(b, i)) | std::uint32_t(Byte(b, i + 1)) << 8 |
                            std::uint32_t(Byte(b, i + 2)) << 16 | std::uint32_t(Byte(b, i + 3)) << 24;
    return static_cast<std::int32_t>(u);
}

} // namespace

// Six values fill bytes 0 to 23, the index bytes 24 and 25, the checksum byte 31; the bytes
// between are not read. Nothing is verified here, so b must hold a full record.
TPost TolkPost(std::string_view b)
{
    TPost p;
    for (std::size_t k = 0; k < p.Verdier.size(); ++k)
        p.Verdier[k] = Int32(b, 4 * k);
    p.Indeks = static_cast<std::uint16_t>(Byte(b, 24) | Byte(b, 25) << 8);
    p.Sjekksum = Byte(b, 31);
    return p;
}

std::uint8_t Sjekksum(std::string_view b)
{
    std::uint8_t c = 0b01000110;
    // Each round mixes the running value with itself shifted, then with the next byte, so the
    // order of the bytes counts. With a first byte of 0, 46 hex becomes 46 ^ 8d = cb.
    for (std::size_t i = 0; i < 31; ++i)
        c = static_cast<std::uint8_t>((c ^ ((c << 1) | 1)) ^ Byte(b, i));
    return c;
}

bool SjekksumHolder(std::string_view b) { return Byte(b, 31) == 0 || Byte(b, 31) == Sjekksum(b); }

// Only the ratio matters, so the scale of the raw integers cancels: rev0 = 0 + j100 over fwd0 =
// 200 + j0 gives 0 + j0.5.
void Refleksjon(const TPost& p, double& re, double& im)
{
    const std::complex<double> fwd(p.Verdier[0], p.Verdier[1]), rev(p.Verdier[2], p.Verdier[3]);
    const std::complex<double> s11 = rev / fwd;
    re = s11.real();
    im = s11.imag();
}

} // namespace v2

namespace {

std::string Sekunder(int ms) { return std::to_string((ms + 999) / 1000); }

} // namespace

// Asks for five registers in one write and gets one byte for each, in the order asked: variant,
// protocol, hardware, then the firmware's two numbers. The positions in the buffer below rest on
// that order.
bool TV2analysator::LesOpphav(TOpphav& opphav, std::string& feil)
{
    std::string sporsmaal = v2::Nullstill();
    for (const unsigned char r : {v2::RegVariant, v2::RegProtokoll, v2::RegMaskinvare, v2::RegFastvareHoy,
                                  v2::RegFastvareLav})
        sporsmaal += v2::Les(r);
    leser_.Buffer().clear();
    if (!leser_.Skriv(sporsmaal, feil))
        return false;
    const TLeser::TUtfall u = leser_.LesMinst(5, frister_.SvarMs, leser_.Om(frister_.SvarMs), feil);
    if (u == TLeser::TUtfall::Borte || u == TLeser::TUtfall::Avbrutt)
        return false;
    if (u != TLeser::TUtfall::Ok) {
        feil = Fyll(Tekst("TV2analysator", "analysatoren svarer ikke på spørsmålet om hva den er (ingenting på %1 s)"),
                    {Sekunder(frister_.SvarMs)});
        return false;
    }
    const std::string& b = leser_.Buffer();
    // The cast keeps a byte above 127 positive in the text: c8 prints as 200.
    const auto tall = [&](int i) { return std::to_string(static_cast<unsigned char>(b[static_cast<std::size_t>(i)])); };
    const int maskinvare = static_cast<unsigned char>(b[2]);
    const std::string modell = maskinvare == 4 ? "NanoVNA V2 Plus4" : "NanoVNA V2";
    opphav.Info = {"Board: " + modell + " (maskinvare " + tall(2) + ")", "Protokoll: " + tall(1)};
    opphav.Versjon = tall(3) + "." + tall(4);
    opphav.Familie = TFamilie::V2;
    opphav.Kalibrering = TKalibreringsstand::Ingen;
    // b refers to this very buffer, so it may be emptied only after the texts above have been
    // made.
    leser_.Buffer().clear();
    return true;
}

// Asks for antall records and waits until they are all in the buffer. mottatt and ventet serve
// only the error text, which counts points over the whole part and not just this read.
bool TV2analysator::LesPoster(int antall, int mottatt, int ventet, std::string& feil)
{
    if (!leser_.Skriv(v2::LesPunkter(antall), feil))
        return false;
    // The target is a total size, so bytes already waiting are added: an empty buffer and 100
    // records make 3200.
    const std::size_t bytes = leser_.Buffer().size() + static_cast<std::size_t>(antall) * v2::Postbytes;
    const int tid = frister_.SvarMs + frister_.PerPunktBinaerMs * antall;
    const TLeser::TUtfall u = leser_.LesMinst(bytes, frister_.SvarMs, leser_.Om(tid), feil);
    // When the port is gone or the user aborts, feil stays as the reader left it; only silence and
    // the deadline get a text below.
    if (u == TLeser::TUtfall::Ok || u == TLeser::TUtfall::Borte || u == TLeser::TUtfall::Avbrutt)
        return u == TLeser::TUtfall::Ok;
    const std::size_t har = leser_.Buffer().size();
    // Whole records only: 100 bytes are 3 records with 4 bytes over, and that remainder selects
    // the message about a half point.
    const std::string hele = std::to_string(mottatt + static_cast<int>(har / v2::Postbytes));
    if (u == TLeser::TUtfall::Frist)
        feil = Fyll(Tekst("TV2analysator", "analysatoren ble ikke ferdig: %1 av %2 punkter på %3 s"),
                    {hele, std::to_string(ventet), Sekunder(tid)});
    else if (har % v2::Postbytes != 0)
        feil = Fyll(Tekst("TV2analysator",
                          "analysatoren sendte %1 av %2 punkter og et halvt til, og så ingenting på %3 s"),
                    {hele, std::to_string(ventet), Sekunder(frister_.SvarMs)});
    else
        feil = Fyll(Tekst("TV2analysator", "analysatoren sendte %1 av %2 punkter og så ingenting på %3 s"),
                    {hele, std::to_string(ventet), Sekunder(frister_.SvarMs)});
    return false;
}

// Measures one part and sorts its records by index, whatever order they come in. ut is touched
// only after every place has been filled.
bool TV2analysator::Del(const TSveipeplan& plan, int fra, int antall, const std::atomic<bool>& avbryt,
                        std::vector<TMaalepunkt>& ut, std::string& feil)
{
    // The sweep's registers, one value per frequency, and the FIFO cleared of the last sweep's.
    std::string oppsett = v2::Nullstill();
    oppsett += v2::Skriv(v2::Skriv8, v2::RegStart, plan.FrekvensHz(fra), 8);
    oppsett += v2::Skriv(v2::Skriv8, v2::RegSteg, plan.StegHz, 8);
    oppsett += v2::Skriv(v2::Skriv2, v2::RegPunkter, static_cast<std::uint64_t>(antall), 2);
    oppsett += v2::Skriv(v2::Skriv2, v2::RegVerdierPerFrekvens, 1, 2);
    // The clearing comes after the settings, so records stored before they changed go too.
    oppsett += v2::Skriv(v2::Skriv1, v2::RegFifo, 0, 1);
    leser_.Buffer().clear();
    if (!leser_.Skriv(oppsett, feil))
        return false;
    // The device sweeps round and round: the FIFO may begin anywhere in the sweep, and a point
    // it dropped while the FIFO was full comes in the next round. Each index is taken once.
    std::vector<std::optional<TMaalepunkt>> punkter(static_cast<std::size_t>(antall));
    int fylt = 0, lest = 0;
    bool dobbel = false; // a round came again: the rest may lie anywhere in the next
    // Bounds the loop if an index keeps missing: for 101 points no new read starts once 558
    // records have been read.
    const int mest = 3 * antall + v2::StorsteLesing;
    while (fylt < antall) {
        if (avbryt) {
            feil = Tekst("TV2analysator", "avbrutt");
            return false;
        }
        if (lest >= mest) {
            feil = Fyll(Tekst("TV2analysator", "analysatoren ga ikke alle de %1 punktene av sveipet på %2 lesinger"),
                        {std::to_string(antall), std::to_string(lest)});
            return false;
        }
        // Until a repeat is seen, only the missing number is asked for. After one, a whole round
        // is: with 60 of 101 filled that is 101 records instead of 41, capped at 255.
        const int n = std::min(v2::StorsteLesing, dobbel ? antall : antall - fylt);
        if (!LesPoster(n, fylt, antall, feil))
            return false;
        lest += n;
        for (int k = 0; k < n; ++k) {
            const std::string_view post = std::string_view(leser_.Buffer()).substr(std::size_t(k) * v2::Postbytes, v2::Postbytes);
            // Checked before decoding, so that a damaged index cannot choose a place.
            if (!v2::SjekksumHolder(post)) {
                feil = Tekst("TV2analysator",
                             "analysatoren sendte et punkt med feil sjekksum: bytene kom ikke fram som de ble sendt");
                return false;
            }
            const v2::TPost p = v2::TolkPost(post);
            // Must come before the lookup in punkter. Indices count from 0, hence the + 1 in the
            // text.
            if (p.Indeks >= antall) {
                feil = Fyll(Tekst("TV2analysator",
                                  "analysatoren sendte punkt nummer %1 i et sveip av %2 punkter: det hører ikke til sveipet"),
                            {std::to_string(p.Indeks + 1), std::to_string(antall)});
                return false;
            }
            std::optional<TMaalepunkt>& plass = punkter[p.Indeks];
            // The first value for an index is kept, and fylt counts distinct indices only, so
            // reaching antall means no place is empty.
            if (plass) {
                dobbel = true;
                continue;
            }
            TMaalepunkt m;
            // The device counts from 0 in each part, so fra is added: index 5 in a part from 1000
            // is point 1005 of the sweep.
            m.FrekvHz = plan.FrekvensHz(fra + p.Indeks);
            v2::Refleksjon(p, m.Re, m.Im);
            plass = m;
            ++fylt;
        }
        // Done after the loop because post views straight into the buffer; it leaves the next read
        // starting on a record boundary.
        leser_.Forkast(std::size_t(n) * v2::Postbytes);
    }
    // Walking by index restores rising frequency, and each optional holds a value once the loop
    // above has ended normally.
    for (const std::optional<TMaalepunkt>& p : punkter)
        ut.push_back(*p);
    return true;
}

bool TV2analysator::Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
                          const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil)
{
    // Adds the abort flag to the part function; parts are kept to 1024 points, what the smallest
    // board sweeps.
    const auto del = [&](const TSveipeplan& plan, int fra, int antall, std::vector<TMaalepunkt>& sveip,
                         std::string& f) { return Del(plan, fra, antall, avbryt, sveip, f); };
    return SveipIDeler(fraMHz, tilMHz, punkter, snitt, v2::StorstePerSveip, fremdrift, del, ut, feil);
}

// The NOPs go first so that the write is understood even if a sweep was broken off in the middle
// of a command. No answer is awaited, and a failed write is dropped since there is no one to
// report it to.
void TV2analysator::Avslutt()
{
    std::string feil;
    leser_.Skriv(v2::Nullstill() + v2::Skriv(v2::Skriv1, v2::RegDatamodus, 2, 1), feil);
}
