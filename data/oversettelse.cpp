// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/oversettelse.h"

#include <atomic>

namespace {
std::atomic<TOversetter> oversetter{nullptr};
thread_local bool somSkrevet = false;
}

// Keeps the flag it found, so an inner object's end leaves an outer one in force; destroy it on
// the thread that made it.
TSomSkrevet::TSomSkrevet() : forrige_(somSkrevet) { somSkrevet = true; }
TSomSkrevet::~TSomSkrevet() { somSkrevet = forrige_; }
bool SomSkrevet() { return somSkrevet; }

void SettOversetter(TOversetter o) { oversetter.store(o, std::memory_order_release); }

std::string Tekst(const char* kontekst, const char* kilde)
{
    if (somSkrevet)
        return kilde;
    // Loaded once into a local, so the pointer tested is the one called.
    if (const TOversetter o = oversetter.load(std::memory_order_acquire))
        if (const char* t = o(kontekst, kilde))
            return t;
    return kilde;
}

std::string Fyll(std::string_view mal, std::initializer_list<std::string_view> verdier)
{
    std::string ut;
    ut.reserve(mal.size());
    for (std::size_t i = 0; i < mal.size(); ++i) {
        const char c = mal[i];
        if (c == '%' && i + 1 < mal.size() && mal[i + 1] >= '1' && mal[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(mal[i + 1] - '1');
            // With values {"10", "3"}, "%2 av %1" gives "3 av 10", while %3 has no value and is
            // copied as written. Inserted values are not scanned again.
            if (n < verdier.size()) {
                ut += verdier.begin()[n];
                ++i;
                continue;
            }
        }
        ut += c;
    }
    return ut;
}
