#include "data/s1pdata.h"

#include <cmath>

TKompleks Kompleks(double re, double im) { return {re, im}; }

TKompleks Invers(TKompleks z)
{
    const double q = z.Re * z.Re + z.Im * z.Im;
    if (q < 1e-300)
        return {1e300, 0.0};
    return {z.Re / q, -z.Im / q};
}

double Absverdi(TKompleks z) { return std::sqrt(z.Re * z.Re + z.Im * z.Im); }

TKompleks Interpoler3(TKompleks y0, TKompleks y1, TKompleks y2, double x0, double x1, double x2,
                      double x)
{
    const double l0 = (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2));
    const double l1 = (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2));
    const double l2 = (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
    return {l0 * y0.Re + l1 * y1.Re + l2 * y2.Re, l0 * y0.Im + l1 * y1.Im + l2 * y2.Im};
}

double SWRFraGamma(double g)
{
    // Not 1: an SWR this close to total reflection would only be rounding noise.
    if (g >= 0.999999999999)
        return TotalRefleksjon;
    return (1.0 + g) / (1.0 - g);
}

double SWRFraImpedans(double r, double x, double r0)
{
    const double n = (r - r0) * (r - r0) + x * x;
    const double m = (r + r0) * (r + r0) + x * x;
    if (!(m > 0.0))
        return TotalRefleksjon;
    return SWRFraGamma(std::sqrt(n / m));
}
