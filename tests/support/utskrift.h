// SPDX-License-Identifier: GPL-3.0-or-later
// Readable assertion messages for the measurement types.
#pragma once

#include "data/maalefil.h"

#include <ostream>

// GoogleTest finds these operators by argument type and uses them when an assertion fails, so the
// message shows labelled values instead of raw bytes; each returns the stream, so output can go on
// in the same expression.
inline std::ostream& operator<<(std::ostream& os, const TKompleks& z)
{
    return os << "(" << z.Re << ", " << z.Im << ")";
}

inline std::ostream& operator<<(std::ostream& os, const TPunkt& p)
{
    return os << "{f " << p.FrekvMHz << " MHz, R " << p.R << ", X " << p.X << ", SWR " << p.SWR
              << "}";
}

inline std::ostream& operator<<(std::ostream& os, const TDipp& d)
{
    // Without a dip the marker stands alone, with no frequency or SWR.
    if (!d.Funnet)
        return os << "{ingen dipp}";
    return os << "{dipp " << d.FrekvMHz << " MHz, SWR " << d.SWR
              << (d.IBaandet ? ", i båndet}" : "}");
}

inline std::ostream& operator<<(std::ostream& os, const TBaandSWR& b)
{
    return os << "{" << (b.Gyldig ? "gyldig" : "ugyldig") << ", midt " << b.MidtMHz << ": "
              << b.SWRMidt << ", " << b.SWRMin << "–" << b.SWRMaks << "}";
}
