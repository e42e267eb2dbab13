// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF's text layer as pdftotext gives it (poppler-utils); empty when the tool is missing.
#pragma once

#include <cstdio>
#include <string>

inline std::string PdfTekst(const std::string& pdf, const char* form = "-raw")
{
    std::string tekst;
    const std::string kommando = std::string("pdftotext ") + form + " '" + pdf + "' - 2>/dev/null";
    if (FILE* p = ::popen(kommando.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            tekst.append(buf, n);
        ::pclose(p);
    }
    return tekst;
}
