// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: the finished translations of a Qt Linguist .ts file as a C++ table, sorted by
// context and source, for the programs that speak without Qt (see tekst/engelsk.h).
//   kurvelo_tstabell IN.ts OUT.cpp
// Reads the .ts as lupdate writes it: contexts with a name and messages with a source and a
// translation, the five XML entities and character references. An unfinished, vanished or
// obsolete translation is left out, so its text stays Norwegian.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Carries translations from XML to C++ source by way of rows of three strings. Element finds a
// tag's text by plain searching and Dekodet resolves its entities, so the rows hold ordinary
// UTF-8; CxxStreng escapes them again only when the table is written. main reads the whole input
// into memory, gathers the rows, sorts them, removes repeats and builds the output as one string
// before touching the output file. Parsing errors are thrown as exceptions and end in main with
// exit code 1 and no output written; wrong usage gives 2.
struct TOversatt {
    std::string Kontekst, Kilde, Oversettelse;
};

// Picks the length from the code point's size and spreads its bits six at a time over the trailing
// bytes. U+2212 takes three: 0xE2, 0x88, 0x92.
void LeggTilUtf8(std::string& ut, unsigned long kode)
{
    if (kode < 0x80) {
        ut += static_cast<char>(kode);
    } else if (kode < 0x800) {
        ut += static_cast<char>(0xC0 | (kode >> 6));
        ut += static_cast<char>(0x80 | (kode & 0x3F));
    } else if (kode < 0x10000) {
        ut += static_cast<char>(0xE0 | (kode >> 12));
        ut += static_cast<char>(0x80 | ((kode >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (kode & 0x3F));
    } else {
        ut += static_cast<char>(0xF0 | (kode >> 18));
        ut += static_cast<char>(0x80 | ((kode >> 12) & 0x3F));
        ut += static_cast<char>(0x80 | ((kode >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (kode & 0x3F));
    }
}

// Goes through the text once and never looks again at what it has put out, so "&amp;lt;" becomes
// the text "&lt;" and not "<". An unknown entity throws, as does a character reference with no
// number in it, through std::stoul.
std::string Dekodet(const std::string& xml)
{
    std::string ut;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] != '&') {
            ut += xml[i];
            continue;
        }
        const std::size_t slutt = xml.find(';', i);
        if (slutt == std::string::npos)
            throw std::runtime_error("& uten ; i " + xml);
        const std::string navn = xml.substr(i + 1, slutt - i - 1);
        if (navn == "amp")
            ut += '&';
        else if (navn == "lt")
            ut += '<';
        else if (navn == "gt")
            ut += '>';
        else if (navn == "quot")
            ut += '"';
        else if (navn == "apos")
            ut += '\'';
        else if (navn.size() > 1 && navn[0] == '#')
            LeggTilUtf8(ut, navn[1] == 'x' ? std::stoul(navn.substr(2), nullptr, 16) : std::stoul(navn.substr(1)));
        else
            throw std::runtime_error("ukjent entitet &" + navn + ";");
        // Continues after the semicolon, as the loop adds one.
        i = slutt;
    }
    return ut;
}

// The text of the first <tag>…</tag> (or empty for <tag/>) in [fra, til), and its opening tag's
// attributes; false when there is none.
bool Element(const std::string& xml, std::size_t fra, std::size_t til, const std::string& tag,
             std::string& innhold, std::string& egenskaper)
{
    std::size_t p = fra;
    while (true) {
        p = xml.find("<" + tag, p);
        if (p == std::string::npos || p >= til)
            return false;
        // The character after the name must end it, or a search for "name" would stop at a longer
        // tag such as "names".
        const char neste = xml[p + 1 + tag.size()];
        if (neste == '>' || neste == ' ' || neste == '/')
            break;
        ++p;
    }
    const std::size_t lukk = xml.find('>', p);
    egenskaper = xml.substr(p + 1 + tag.size(), lukk - p - 1 - tag.size());
    // A tag closed in itself has no end tag to look for; searching on would take the text of a
    // later element.
    if (!egenskaper.empty() && egenskaper.back() == '/') {
        innhold.clear();
        return true;
    }
    const std::size_t slutt = xml.find("</" + tag + ">", lukk);
    innhold = Dekodet(xml.substr(lukk + 1, slutt - lukk - 1));
    return true;
}

std::string CxxStreng(const std::string& s)
{
    std::string ut = "\"";
    // Unsigned, so the bytes of æ, ø and å are 0x80 and up rather than negative, and pass through
    // unescaped.
    for (const unsigned char c : s) {
        if (c == '"' || c == '\\') {
            ut += '\\';
            ut += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F || c == '?') { // '?': no trigraphs
            // Three octal digits are the most such an escape can take, so a digit that follows
            // stays text: a line break before "1" becomes \0121. A hexadecimal escape would
            // swallow it.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            ut += buf;
        } else {
            ut += static_cast<char>(c);
        }
    }
    return ut + "\"";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "bruk: kurvelo_tstabell INN.ts UT.cpp\n";
        return 2;
    }
    std::ifstream inn(argv[1], std::ios::binary);
    std::stringstream ss;
    ss << inn.rdbuf();
    const std::string xml = ss.str();
    // The content was read through the buffer, so this state still tells whether the file could be
    // opened.
    if (!inn) {
        std::cerr << "kurvelo_tstabell: kan ikke lese " << argv[1] << "\n";
        return 1;
    }
    std::vector<TOversatt> tabell;
    try {
        for (std::size_t k = xml.find("<context>"); k != std::string::npos; k = xml.find("<context>", k + 1)) {
            const std::size_t kSlutt = xml.find("</context>", k);
            std::string navn, egenskaper;
            Element(xml, k, kSlutt, "name", navn, egenskaper);
            for (std::size_t m = xml.find("<message", k); m != std::string::npos && m < kSlutt;
                 m = xml.find("<message", m + 1)) {
                const std::size_t mSlutt = xml.find("</message>", m);
                // The opening tag alone is searched for the plural mark. Plural messages hold
                // several forms inside their translation, which one row cannot carry.
                const std::string mTag = xml.substr(m, xml.find('>', m) - m);
                if (mTag.find("numerus=\"yes\"") != std::string::npos)
                    continue;
                std::string kilde, oversatt, art;
                if (!Element(xml, m, mSlutt, "source", kilde, egenskaper) ||
                    !Element(xml, m, mSlutt, "translation", oversatt, art))
                    continue;
                // art holds the attributes of the translation tag; a finished one has no type, so
                // any type at all leaves the message out.
                if (art.find("type=") != std::string::npos || oversatt.empty())
                    continue; // unfinished, vanished or obsolete
                tabell.push_back({navn, kilde, oversatt});
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "kurvelo_tstabell: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    std::sort(tabell.begin(), tabell.end(), [](const TOversatt& a, const TOversatt& b) {
        return std::tie(a.Kontekst, a.Kilde) < std::tie(b.Kontekst, b.Kilde);
    });
    // std::unique compares neighbours only, so it depends on the sort above using the same two
    // keys.
    tabell.erase(std::unique(tabell.begin(), tabell.end(),
                             [](const TOversatt& a, const TOversatt& b) {
                                 return a.Kontekst == b.Kontekst && a.Kilde == b.Kilde;
                             }),
                 tabell.end());

    std::ostringstream ut;
    ut << "// Made by kurvelo_tstabell from " << "kurvelo_en.ts" << "; not to be edited.\n"
       << "#include \"tekst/engelsk.h\"\n\n"
       << "const TOversatttekst EngelskeTekster[] = {\n";
    for (const TOversatt& t : tabell)
        ut << "    {" << CxxStreng(t.Kontekst) << ", " << CxxStreng(t.Kilde) << ", " << CxxStreng(t.Oversettelse)
           << "},\n";
    // C++ allows no array without elements, so an empty table gets one blank row, while the count
    // written below stays 0.
    if (tabell.empty())
        ut << "    {\"\", \"\", \"\"},\n";
    ut << "};\n"
       << "const std::size_t AntallEngelskeTekster = " << tabell.size() << ";\n";
    // Written only when changed, so a .ts saved unchanged rebuilds nothing.
    std::ifstream gammel(argv[2], std::ios::binary);
    std::stringstream g;
    g << gammel.rdbuf();
    // A missing output file fails to open and is therefore written. Both files are opened as
    // binary, so the bytes compared are the bytes that would be written.
    if (gammel && g.str() == ut.str())
        return 0;
    std::ofstream fil(argv[2], std::ios::binary | std::ios::trunc);
    fil << ut.str();
    return fil ? 0 : 1;
}
