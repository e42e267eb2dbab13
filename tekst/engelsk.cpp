// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/engelsk.h"

#include "data/oversettelse.h"

#include <algorithm>
#include <cstring>

const char* EngelskTekst(const char* kontekst, const char* kilde)
{
    const auto mindre = [](const TOversatttekst& t, const TOversatttekst& n) {
        const int k = std::strcmp(t.Kontekst, n.Kontekst);
        return k < 0 || (k == 0 && std::strcmp(t.Kilde, n.Kilde) < 0);
    };
    const TOversatttekst* slutt = EngelskeTekster + AntallEngelskeTekster;
    const TOversatttekst nokkel{kontekst, kilde, nullptr};
    const TOversatttekst* t = std::lower_bound(EngelskeTekster, slutt, nokkel, mindre);
    if (t == slutt || std::strcmp(t->Kontekst, kontekst) != 0 || std::strcmp(t->Kilde, kilde) != 0)
        return nullptr;
    return t->Oversettelse;
}

void BrukSprakUtenQt(TSprak sprak)
{
    if (sprak == TSprak::Norsk)
        return;
    SettOversetter(EngelskTekst);
    SettGjeldendeSprak(sprak);
}
