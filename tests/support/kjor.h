// SPDX-License-Identifier: GPL-3.0-or-later
// A run of a program of ours (kurvelo-rapport unless told), as a shell runs it: its standard
// output, its standard error and its exit status.
#pragma once

#include "support/midlertidig.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Kjoring {
    int Status = -1;
    std::string Ut;
    std::string Feil;
};

inline Kjoring Kjor(const std::string& argumenter, const std::string& program = KURVELO_RAPPORT)
{
    MidlertidigMappe mappe;
    const std::string feilfil = mappe.Sti("feil.txt").string();
    const std::string kommando = program + " " + argumenter + " 2>" + feilfil;
    Kjoring k;
    FILE* p = ::popen(kommando.c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        k.Ut.append(buf, n);
    const int s = ::pclose(p);
    k.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    std::FILE* f = std::fopen(feilfil.c_str(), "rb");
    for (std::size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        k.Feil.append(buf, n);
    if (f)
        std::fclose(f);
    return k;
}
