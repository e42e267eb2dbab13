// SPDX-License-Identifier: GPL-3.0-or-later
// Where a view lies on a canvas, worked out before anything is painted: the plot's rectangle and
// the legend's place, which every view has, and the view's own (the frequency axis, the ohm axis,
// the Smith chart's circle, the history's points), which its view makes. The painter draws by it
// and the pointer reads it; the view itself only says what the user chose.
#pragma once

#include "diagram/visning.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The diagram's text as the target will draw it: a line's height, and a text's width.
struct TDiagramData;

// The SWR axis's candidate lines; a view shows those below its top that do not crowd it.
inline constexpr double SWRLinjer[] = {1, 1.2, 1.5, 2, 2.5, 3, 5, 7, 10, 20, 30, 50};

struct TTekstmaal {
    int Hoyde = 0;
    std::function<int(const QString&)> Bredde;
};

// A line of an axis: its value and its label.
struct TMerke {
    double Verdi = 0.0;
    QString Etikett;
};

// Where the layout put the legend of a view over frequency: in the plot where it covers neither
// a curve over a band nor a dip, or else in rows above the plot, which gives up their room (in
// the title's row, when the legend is one row that fits beside the title and the caption).
struct TForklaringsplass {
    bool Satt = false;     // the layout placed it; the Smith chart's stands beside the chart
    int X0 = 0, Y0 = 0;    // the first entry's mark begins at X0, its text 30 pixels on; its top
    int Bredde = 0;        // the room of a text
    int Plass = 0;         // lines for the files (in rows: entries)
    bool Kort = false;     // one line per file, the name and the dip, even where whole ones fit
    int Kolonner = 1;      // in rows: entries side by side, Kolonnebredde apart
    int Kolonnebredde = 0;
};

// A view's own layout (the impedance view's ohm axis, the Smith chart's circle, the history's
// points), made by its view and read by it; the layout holds it whatever its kind.
struct TFlate {
    virtual ~TFlate() = default;
    virtual std::unique_ptr<TFlate> Kopi() const = 0;
    // What the maps between values and pixels read of it (a broken frequency axis, the ohm axis).
    virtual void Akser(TAkser&) const {}
    // Lets go of the files it points to: they may be gone before the next layout.
    virtual void GlemFiler() {}
};

// The place of a view's own layout: empty, or one of the kind its view made; copied with the
// layout.
class TFlateplass {
public:
    TFlateplass() = default;
    TFlateplass(const TFlateplass& a) : f_(a.f_ ? a.f_->Kopi() : nullptr) {}
    TFlateplass& operator=(const TFlateplass& a)
    {
        if (this != &a)
            f_ = a.f_ ? a.f_->Kopi() : nullptr;
        return *this;
    }
    TFlateplass(TFlateplass&&) noexcept = default;
    TFlateplass& operator=(TFlateplass&&) noexcept = default;

    // A new one of kind T in place of what was there.
    template <class T>
    T& Lag()
    {
        auto ny = std::make_unique<T>();
        T& f = *ny;
        f_ = std::move(ny);
        return f;
    }
    const TFlate* Hent() const { return f_.get(); }
    TFlate* Hent() { return f_.get(); }

private:
    std::unique_ptr<TFlate> f_;
};

// The frequency axis of the views over frequency: its lines, and a broken axis's parts.
struct TFrekvensflate : TFlate {
    std::vector<TMerke> Frekvensmerker;  // the lines of the frequency axis
    std::vector<TAksedel> Frekvensdeler; // a broken frequency axis's parts; none for a straight one
    std::unique_ptr<TFlate> Kopi() const override { return std::make_unique<TFrekvensflate>(*this); }
    void Akser(TAkser& a) const override { a.Frekvensdeler = Frekvensdeler.empty() ? nullptr : &Frekvensdeler; }
};

// The SWR axis's lines below its top, the first (SWR 1) the plot's bottom, and its top's label.
struct TSWRAkse {
    std::vector<TMerke> Merker;
    QString Topp;
};
TSWRAkse SWRAkse(double topp);

struct TUtforming {
    TRekt Plott;
    bool Tegnbar = false;  // the plot is large enough to paint in
    int Teksthoyde = 0;
    TForklaringsplass Forklaring;
    TFlateplass Egen; // the view's own

    // The view's own layout as kind T; one empty of that kind where the view made another (a
    // pointer that reads the last painting's layout after the view changed).
    template <class T>
    const T& Flate() const
    {
        static const T Tom{};
        const T* f = dynamic_cast<const T*>(Egen.Hent());
        return f ? *f : Tom;
    }
};

// The layout of a canvas of W × H; forklaringsrom pixels above the plot are left to the legend.
TUtforming Utforming(const TVisning& v, const TDiagramData& data, int W, int H,
                     const TTekstmaal& maal, int forklaringsrom = 0);

// The view's frequencies and SWR scale on a plot, with a straight frequency axis.
inline TAkser Akser(const TVisning& v, const TRekt& plott)
{
    TAkser a;
    a.FraMHz = v.FraMHz;
    a.TilMHz = v.TilMHz;
    a.SkalaTopp = v.SkalaTopp;
    a.PlottRekt = plott;
    return a;
}

// The view's axes on the canvas the layout found for it.
inline TAkser Akser(const TVisning& v, const TUtforming& u)
{
    TAkser a = Akser(v, u.Plott);
    if (const TFlate* f = u.Egen.Hent())
        f->Akser(a);
    return a;
}

// The frequency axis of a view over frequency on the plot its layout found: lines about every 90
// pixels, and for the whole view of a plan whose bands lie far apart a part of its own for each
// band's window, brudd pixels apart.
void Frekvensaksen(TFrekvensflate& f, const TVisning& v, const TDiagramData& data, const TRekt& plott,
                   const TTekstmaal& maal, int brudd = 12);

// Round lines for the values fra to til, about n of them, labelled with the step's decimals.
std::vector<TMerke> Rundemerker(double fra, double til, int n);

// The plot for a canvas of W × H, with room for the axes' labels and titles left of it and a
// legend's rows above it.
TRekt Plott(int W, int H, int teksthoyde, int venstre = 56, int over = 0);
