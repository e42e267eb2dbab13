#include "data/tall.h"

#include <charconv>
#include <cmath>
#include <system_error>

const char* LesTallStart(const char* start, const char* slutt, double& verdi)
{
    // from_chars takes "-" but not "+"; a second sign after "+" is no number.
    if (start != slutt && *start == '+') {
        ++start;
        if (start != slutt && (*start == '-' || *start == '+'))
            return nullptr;
    }
    if (start == slutt)
        return nullptr;
    double v = 0.0;
    const auto [stopp, feil] = std::from_chars(start, slutt, v, std::chars_format::general);
    if (feil != std::errc() || !std::isfinite(v))
        return nullptr;
    verdi = v;
    return stopp;
}
