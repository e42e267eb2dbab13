// SPDX-License-Identifier: GPL-3.0-or-later
// An INI file kept line by line. Values are read and set by section and key, both without regard
// to ASCII case; every line the program does not set stays exactly as it was written: comments,
// blank lines, unknown sections and keys, repeated keys, odd lines and their line ends.
// Plain C++: the settings of the window and the tests share it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TIniFil {
public:
    explicit TIniFil(std::string_view tekst = {});

    // The whole file, as it would be written now.
    std::string Tekst() const;

    // The value of the key's last line in the section (spaces around it removed); null when the
    // section has no such key.
    const std::string* Verdi(std::string_view seksjon, std::string_view nokkel) const;
    std::size_t AntallNokler(std::string_view seksjon) const;
    // Every key line of the section, in file order, as key and value: a later line of a key
    // stands over an earlier one, as Verdi has it.
    void HverNokkel(std::string_view seksjon,
                    const std::function<void(std::string_view, const std::string&)>& f) const;

    // Sets the value on the key's last line, or adds "key = value" after the section's last key,
    // or a new section at the end of the file.
    void Sett(std::string_view seksjon, std::string_view nokkel, std::string_view verdi);
    // Removes the section's headers and everything in it up to its last key line; comments and
    // blank lines after that belong to what follows and stay.
    void FjernSeksjon(std::string_view seksjon);
    // The line end of the lines the program adds: the file's own kind.
    const std::string& Linjeslutt() const { return linjeslutt_; }
    // Adds a whole section at the end of the file, its keys in the order given, each as
    // "key = value" on a line of its own.
    void LeggTilSeksjon(std::string_view seksjon,
                        const std::vector<std::pair<std::string, std::string>>& nokler);

private:
    enum class TArt { Annet, Seksjon, Nokkel };
    struct TLinje {
        std::string Tekst;    // as written, without its line end
        std::string Slutt;    // "\n", "\r\n", "\r" or "" for a last line without one
        TArt Art = TArt::Annet;
        std::string Navn;     // the section's name of a header, the key of a key line
        std::string Verdi;    // the value of a key line
        std::size_t Seksjon = 0; // index of the header this line belongs to, or npos for none
    };
    static TLinje Tolk(std::string tekst, std::string slutt);
    void Nummerer();
    void NySeksjon(std::string_view seksjon);
    std::size_t SisteNokkel(std::string_view seksjon, std::string_view nokkel) const;

    std::vector<TLinje> linjer_;
    // Section and key, folded, to their last line; rebuilt after a change, so that reading many
    // keys costs one pass.
    mutable std::unordered_map<std::string, std::size_t> indeks_;
    mutable bool indeksGjelder_ = false;
    std::string linjeslutt_ = "\n"; // for lines the program adds: the file's own kind
};
