// SPDX-License-Identifier: GPL-3.0-or-later
// The one-port Touchstone grammar: a line at a time, its option line, comments and data lines made
// points. Only for the readers in this folder (the file walk in touchstonefil.cpp, the lines and
// the other shapes' grammar in touchstone.cpp); it is inline so each walk's loop holds it whole.
#pragma once

#include "data/ascii.h"
#include "data/matekabel.h"
#include "data/maaletid.h"
#include "data/maalefil.h"
#include "data/oversettelse.h"
#include "data/tall.h"
#include "data/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#include <numbers>
#include <optional>

namespace touchstone {

// How many of the lines passed over as no data a read names.
inline constexpr std::size_t MaksForkastedeLinjer = 10;

inline constexpr const char* IngenPunkter = TEKST_NOOP("Leser", "Fant ingen målepunkter i filen");
// Fewer points than this make no curve to find a dip in.
inline constexpr std::size_t MinstePunkter = 3;

inline bool ErSkilletegn(char c) { return static_cast<unsigned char>(c) <= 32; }

inline bool LikUtenStore(std::string_view ord, std::string_view store) { return LikUtenAsciiStore(ord, store); }

// Words of a line: separated by runs of characters 0 … 32; a word that starts with a double quote
// runs to the next lone one, and a doubled quote inside stands for one.
struct Ord {
    std::string_view Tekst;
    bool MedDobbeltAnforsel = false; // such a word is never a number nor an option word
};

class Ordleser {
public:
    explicit Ordleser(std::string_view linje) : s_(linje) {}

    bool Neste(Ord& ord)
    {
        while (i_ < s_.size() && ErSkilletegn(s_[i_]))
            ++i_;
        if (i_ >= s_.size())
            return false;
        ord.MedDobbeltAnforsel = false;
        if (s_[i_] == '"') {
            std::size_t j = i_ + 1;
            while (j < s_.size()) {
                if (s_[j] != '"') {
                    ++j;
                } else if (j + 1 < s_.size() && s_[j + 1] == '"') {
                    ord.MedDobbeltAnforsel = true;
                    j += 2;
                } else {
                    break;
                }
            }
            ord.Tekst = s_.substr(i_ + 1, std::min(j, s_.size()) - i_ - 1);
            i_ = j + 1;
        } else {
            std::size_t j = i_;
            while (j < s_.size() && !ErSkilletegn(s_[j]))
                ++j;
            ord.Tekst = s_.substr(i_, j - i_);
            i_ = j;
        }
        return true;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

inline bool OrdErTall(const Ord& ord, double& verdi)
{
    return !ord.MedDobbeltAnforsel && LesTall(ord.Tekst, verdi);
}

// The state of one read: option line settings in force and the points so far.
class Touchstoneleser {
public:
    // punkter: where the points go, appended; skriv: where they go instead, one after the other,
    // into an array sized for them already.
    Touchstoneleser(TMaalefil& fil, std::vector<TSveippunkt>& punkter, TSveippunkt* skriv = nullptr)
        : fil_(fil), punkter_(punkter), skriv_(skriv)
    {
        fil_.Maalt.reset();
        fil_.Analyse.SWRBlokker.clear();
        fil_.Analyse.RXBlokker.clear();
        fil_.Analyse.Gammabokser.clear();
        fil_.Leseinfo = TLeseinfo{};
        fil_.Kommentartid.reset();
    }

    // False when the read must stop at this line.
    bool Linje(std::string_view linje)
    {
        // Most lines are plain data lines: three numbers read straight off the line are all it
        // takes. A comment can only follow them, so it needs no search first.
        if (RaskDatalinje(linje))
            return true;
        if (const auto utrop = linje.find('!'); utrop != std::string_view::npos) {
            // A date in a comment before the data says when the measurement was made; of several,
            // the one that says most.
            if (antall_ == 0 && kommentarrang_ < BesteTidsrang)
                if (const auto t = BesteTidITekst(linje.substr(utrop + 1)); t && Tidsrang(*t) > kommentarrang_) {
                    fil_.Kommentartid = t->Tid;
                    kommentarrang_ = Tidsrang(*t);
                }
            linje = linje.substr(0, utrop);
        }
        while (!linje.empty() && ErSkilletegn(linje.front()))
            linje.remove_prefix(1);
        while (!linje.empty() && ErSkilletegn(linje.back()))
            linje.remove_suffix(1);
        if (linje.empty())
            return true;
        if (linje.front() == '#')
            return Opsjonslinje(linje);
        switch (Datalinje(linje)) {
        case TData::Punkt: return true;
        case TData::Ingen: ++fil_.Leseinfo.Forkastet; return true;
        case TData::Avvist: return false;
        }
        return true;
    }

    // A line too long to keep: it is no usable line of any kind.
    void LangLinje() { ++fil_.Leseinfo.Forkastet; }
    std::int64_t Forkastet() const { return fil_.Leseinfo.Forkastet; }

    // The point of a data line's three numbers read elsewhere, kept there: false when they stop
    // the read.
    bool Punkt(const double (&v)[3], TSveippunkt& p)
    {
        if (const char* feil = LagPunkt(v[0], v[1], v[2], p)) {
            Melding = Tekst("Leser", feil);
            IDatalinje = true;
            return false;
        }
        ++antall_;
        return true;
    }

    // The sweep of the points read, in punkter (n of them): sorted, and set as the file's
    // measurement. False, with the message, when the read failed or found too few points.
    // The form is the points' own where they are no reflections (a table's).
    bool Avslutt(std::string& melding, std::vector<TSveippunkt>& punkter, std::size_t n,
                 std::optional<TSveip::TForm> form = std::nullopt)
    {
        fil_.Leseinfo.Referanse = referanse_;
        if (!melding.empty())
            return false;
        if (n < MinstePunkter) {
            melding = n == 0   ? Tekst("Leser", IngenPunkter)
                      : n == 1 ? Fyll(Tekst("Leser", "Fant bare 1 målepunkt i filen; det trengs minst %1"),
                                      {std::to_string(MinstePunkter)})
                               : Fyll(Tekst("Leser", "Fant bare %1 målepunkter i filen; det trengs minst %2"),
                                      {std::to_string(n), std::to_string(MinstePunkter)});
            return false;
        }
        punkter.resize(n);
        if (!form)
            form = SomImpedans(punkter);
        SorterOgKutt(punkter);
        fil_.Maalt = std::make_shared<const TSveip>(*form, referanse_, std::move(punkter));
        return true;
    }

    std::string Melding;
    // Melding is about the data line the read stopped at (the caller says which line it is).
    bool IDatalinje = false;

private:
    bool Opsjonslinje(std::string_view linje)
    {
        Ordleser ordene(linje);
        Ord ord;
        while (ordene.Neste(ord)) {
            if (ord.MedDobbeltAnforsel)
                continue;
            const std::string_view w = ord.Tekst;
            if (LikUtenStore(w, "HZ"))
                SettEnhet(1e-6, "Hz");
            else if (LikUtenStore(w, "KHZ"))
                SettEnhet(0.001, "kHz");
            else if (LikUtenStore(w, "MHZ"))
                SettEnhet(1.0, "MHz");
            else if (LikUtenStore(w, "GHZ"))
                SettEnhet(1000.0, "GHz");
            else if (LikUtenStore(w, "RI"))
                format_ = Format::RI;
            else if (LikUtenStore(w, "MA"))
                format_ = Format::MA;
            else if (LikUtenStore(w, "DB"))
                format_ = Format::DB;
            else if (LikUtenStore(w, "S"))
                SettParameter('S');
            else if (LikUtenStore(w, "Y") || LikUtenStore(w, "Z") || LikUtenStore(w, "H") ||
                     LikUtenStore(w, "G")) {
                const char type = static_cast<char>(w[0] & ~0x20);
                // Z11 or Y11 of more ports is port 1 with the others open or shorted, not S11's
                // load; H and G are two-port parameters only.
                if (porter_ > 1) {
                    Melding = Fyll(Tekst("Leser", "Bare S-parametre støttes (filen har %1)"), {std::string(1, type)});
                    return false;
                }
                if (type == 'H' || type == 'G') {
                    Melding = Fyll(Tekst("Touchstone", "Filen har %1-parametre, som bare finnes for toporter; "
                                                       "en enport-fil må ha S-, Z- eller Y-parametre"),
                                   {std::string_view(&type, 1)});
                    return false;
                }
                SettParameter(type);
            } else if (LikUtenStore(w, "KAL")) {
                // The error terms of a calibration, in a file of the same shape.
                Melding = Tekst("Touchstone", "Filen er en kalibrering, ingen måling: velg den med «Kalibrer...» "
                                              "(Ctrl+Shift+K) og merk målingene som rå");
                return false;
            } else if (LikUtenStore(w, "R")) {
                Ord neste;
                double r = 0.0;
                if (ordene.Neste(neste) && OrdErTall(neste, r) && r > 0.0)
                    SettReferanse(r);
            }
        }
        fil_.Leseinfo.Format = FormatNavn();
        return true;
    }

    // The reference for the points after this line; the points before keep theirs.
    void SettReferanse(double r)
    {
        referanse_ = r;
        if (referanser_.back().first == antall_)
            referanser_.back().second = r;
        else
            referanser_.emplace_back(antall_, r);
    }

    // Points read against more than one reference (an option line after data) keep each its
    // own: they are held as the impedances they stand for, against the last reference for Γ.
    TSveip::TForm SomImpedans(std::vector<TSveippunkt>& punkter) const
    {
        if (referanser_.size() < 2)
            return TSveip::TForm::Refleksjon;
        for (std::size_t k = 0; k < referanser_.size(); ++k) {
            const std::size_t slutt = k + 1 < referanser_.size() ? referanser_[k + 1].first : punkter.size();
            for (std::size_t i = referanser_[k].first; i < slutt; ++i) {
                const TKompleks z = TSveip::ImpedansAvGamma(punkter[i].A, punkter[i].B, referanser_[k].second);
                punkter[i].A = z.Re;
                punkter[i].B = z.Im;
            }
        }
        return TSveip::TForm::Impedans;
    }

    void SettParameter(char type)
    {
        parameter_ = type == 'Z' ? Parameter::Z : type == 'Y' ? Parameter::Y : Parameter::S;
        fil_.Leseinfo.Parameter = type;
    }

    // Γ of an impedance (Z) or admittance (Y), normalised to the reference in a version 1 file
    // and in ohm or siemens in version 2.0: Γ = 1 − 2/(z + 1) = 2/(y + 1) − 1, divided with the
    // denominator scaled so no square overflows. False where Γ is beyond any number (z = −1).
    bool GammaAv(double re, double im, double& gRe, double& gIm) const
    {
        const bool z = parameter_ == Parameter::Z;
        if (!normert_) {
            const double k = z ? 1.0 / referanse_ : referanse_;
            re *= k;
            im *= k;
        }
        const double wRe = re + 1.0, wIm = im;
        const double s = std::max(std::abs(wRe), std::abs(wIm));
        if (s == 0.0)
            return false;
        const double a = wRe / s, b = wIm / s, d = (a * a + b * b) * s;
        const double qRe = 2.0 * a / d, qIm = -2.0 * b / d;
        gRe = z ? 1.0 - qRe : qRe - 1.0;
        gIm = z ? -qIm : qIm;
        return std::isfinite(gRe) && std::isfinite(gIm);
    }

    void SettEnhet(double faktor, const char* navn)
    {
        faktor_ = faktor;
        fil_.Leseinfo.Enhet = navn;
    }

    const char* FormatNavn() const
    {
        switch (format_) {
        case Format::RI: return "RI";
        case Format::DB: return "DB";
        case Format::MA: break;
        }
        return "MA";
    }

    enum class TTreTall { Lest, Ikke, Anforsel };

    // The first three words read as numbers straight off the line, each by the one from_chars
    // that also finds its end; a quoted word is left to the word splitter.
    static TTreTall LesTreTall(std::string_view linje, double (&v)[3])
    {
        const char* p = linje.data();
        const char* slutt = p + linje.size();
        for (double& tall : v) {
            while (p != slutt && ErSkilletegn(*p))
                ++p;
            if (p == slutt)
                return TTreTall::Ikke;
            if (*p == '"')
                return TTreTall::Anforsel;
            p = LesTallStart(p, slutt, tall);
            if (!p || (p != slutt && !ErSkilletegn(*p)))
                return TTreTall::Ikke;
        }
        return TTreTall::Lest;
    }

    // Three numbers first, then anything: a data line whatever comes after, comments included.
    // Anything else (quotes, comments, option lines, junk) is left to the full rules, which give
    // the same result for such a line.
    bool RaskDatalinje(std::string_view linje)
    {
        double v[3];
        return LesTreTall(linje, v) == TTreTall::Lest && LeggTilPunkt(v) == TData::Punkt;
    }

    // What a line of numbers gave: a point, nothing (it is no data line), or a refusal of the file.
    enum class TData { Punkt, Ingen, Avvist };

    // Data lines are the bulk of a file; only a quoted word takes the word splitter's way.
    TData Datalinje(std::string_view linje)
    {
        double v[3];
        switch (LesTreTall(linje, v)) {
        case TTreTall::Lest: return LeggTilPunkt(v);
        case TTreTall::Anforsel: return DatalinjeMedAnforsel(linje);
        case TTreTall::Ikke: break;
        }
        return TData::Ingen;
    }

    TData DatalinjeMedAnforsel(std::string_view linje)
    {
        Ordleser ordene(linje);
        Ord ord;
        double v[3];
        for (double& tall : v)
            if (!ordene.Neste(ord) || !OrdErTall(ord, tall))
                return TData::Ingen;
        return LeggTilPunkt(v);
    }

    TData LeggTilPunkt(const double (&v)[3])
    {
        TSveippunkt p;
        if (const char* feil = LagPunkt(v[0], v[1], v[2], p)) {
            // Three numbers are a measured point: one that no number can hold stops the read
            // rather than go missing.
            Melding = Tekst("Leser", feil);
            IDatalinje = true;
            return TData::Avvist;
        }
        if (skriv_)
            skriv_[antall_] = p;
        else
            punkter_.push_back(p);
        ++antall_;
        return TData::Punkt;
    }

    // Why a line of three numbers makes no point, or nullptr when it makes one. Every stored point
    // has a finite impedance, which sorting and everything after it rely on. A reflection of any
    // size is a point: from |Γ| 1 on it is total reflection (SWR ∞), as the measurement says
    // nothing more.
    const char* LagPunkt(double f, double a, double b, TSveippunkt& p) const
    {
        double re = a;
        double im = b;
        bool uendelig = false; // |Γ| beyond any number: Z is then −Z0 whatever its angle
        if (format_ != Format::RI) {
            const double mag = format_ == Format::DB ? std::pow(10.0, a / 20.0) : a;
            double vinkel = b * std::numbers::pi / 180.0;
            if (!std::isfinite(vinkel))
                vinkel = std::fmod(b, 360.0) * std::numbers::pi / 180.0; // exact, whatever its size
            uendelig = !std::isfinite(mag);
            re = uendelig ? 0.0 : mag * std::cos(vinkel);
            im = uendelig ? 0.0 : mag * std::sin(vinkel);
        }
        if (parameter_ != Parameter::S) [[unlikely]] {
            // An impedance or admittance beyond any number is an open or a short.
            if (uendelig) {
                uendelig = false;
                re = parameter_ == Parameter::Z ? 1.0 : -1.0;
                im = 0.0;
            } else {
                uendelig = !GammaAv(re, im, re, im);
                if (uendelig)
                    re = im = 0.0;
            }
        }
        p.FrekvMHz = faktor_ * f;
        if (!std::isfinite(p.FrekvMHz))
            return TEKST_NOOP("Leser", "frekvensen er for stor til å regnes om til MHz");
        p.A = uendelig ? std::numeric_limits<double>::infinity() : re;
        p.B = im;
        const TKompleks z = TSveip::ImpedansAvGamma(p.A, p.B, referanse_);
        if (!std::isfinite(z.Re) || !std::isfinite(z.Im))
            return TEKST_NOOP("Leser", "impedansen er for stor for et tall (er referansen på opsjonslinjen rimelig?)");
        p.SWR = uendelig ? TotalRefleksjon : SWRFraGamma(std::sqrt(re * re + im * im));
        return nullptr;
    }

    static void SorterOgKutt(std::vector<TSveippunkt>& p)
    {
        const auto stigende = [](const TSveippunkt& a, const TSveippunkt& b) { return a.FrekvMHz < b.FrekvMHz; };
        if (!std::is_sorted(p.begin(), p.end(), stigende))
            std::stable_sort(p.begin(), p.end(), stigende);
        // The array was sized to the line count; copying it only pays when much of it is unused.
        if (p.capacity() - p.size() > p.size() / 8 + 64)
            p.shrink_to_fit();
    }

    enum class Format { RI, MA, DB };
    enum class Parameter { S, Z, Y };

    TMaalefil& fil_;
    std::vector<TSveippunkt>& punkter_;
    TSveippunkt* skriv_;
    std::size_t antall_ = 0; // points made so far
    int kommentarrang_ = -1; // how much the comment's date so far says (Tidsrang)

public:
    std::size_t Antall() const { return antall_; }
    // The file's number of ports, and whether its Z and Y are in ohm and siemens (version 2.0).
    void SettFil(int porter, bool versjon2)
    {
        porter_ = porter;
        normert_ = !versjon2;
    }
    void SkrivTil(TSveippunkt* skriv) { skriv_ = skriv; }

private:
    double faktor_ = 1000.0; // Touchstone's default unit is GHz
    Format format_ = Format::MA;
    Parameter parameter_ = Parameter::S;
    int porter_ = 1;      // of the file the grammar reads S11 of
    bool normert_ = true; // Z and Y normalised to the reference, as version 1 has them
    double referanse_ = 50.0; // in force now
    // Where each reference in force began, as the points' places in reading order.
    std::vector<std::pair<std::size_t, double>> referanser_{{0, 50.0}};
};

} // namespace touchstone
