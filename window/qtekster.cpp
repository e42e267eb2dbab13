// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/qtekster.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstring>

namespace {

// Answers Qt's requests for the texts of its own dialogs from a table built into the program, so
// no translation file has to be found or loaded. Each row ties a context and an English source
// text to one Norwegian text. When Qt looks up a text, the translator searches the rows from the
// top and returns the match, or a null string that lets the English stand. BrukNorskeQtTekster
// hands the single translator object to the application; from then on Qt does the calling.
struct TQtTekst {
    const char* Sammenheng; // Qt's class of the text
    // The source text to the last byte as Qt's code has it, since strcmp compares it: ampersands,
    // line breaks and end blanks count. "&Open" and "Open" are different keys, and "Show " would
    // not match without its blank.
    const char* Engelsk;
    // Decoded as UTF-8. A %1 has to be carried over, since Qt fills it in afterwards. The
    // ampersand marks the shortcut letter, which may differ from the English one: "Cu&t" becomes
    // "Klipp &ut".
    const char* Norsk;
};

// The texts as Qt 6 asks for them; what is not here stays in English.
constexpr TQtTekst Tekster[] = {
    {"QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Open", "Åpne"},
    {"QPlatformTheme", "Save", "Lagre"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "&No", "&Nei"},
    {"QPlatformTheme", "Yes to &All", "Ja til &alle"},
    {"QPlatformTheme", "N&o to All", "N&ei til alle"},
    {"QPlatformTheme", "Close", "Lukk"},
    {"QPlatformTheme", "Close without Saving", "Lukk uten å lagre"},
    {"QPlatformTheme", "Apply", "Bruk"},
    {"QPlatformTheme", "Help", "Hjelp"},
    {"QPlatformTheme", "Discard", "Forkast"},
    {"QPlatformTheme", "Reset", "Tilbakestill"},
    {"QPlatformTheme", "Restore Defaults", "Gjenopprett standard"},
    {"QPlatformTheme", "Save All", "Lagre alle"},
    {"QPlatformTheme", "Abort", "Avbryt"},
    {"QPlatformTheme", "Retry", "Prøv igjen"},
    {"QPlatformTheme", "Ignore", "Ignorer"},
    {"QMessageBox", "Show Details...", "Vis detaljer …"},
    {"QMessageBox", "Hide Details...", "Skjul detaljer …"},
    {"QFileDialog", "Look in:", "Se i:"},
    {"QFileDialog", "File &name:", "Fil&navn:"},
    {"QFileDialog", "Files of type:", "Filtype:"},
    {"QFileDialog", "Directory:", "Mappe:"},
    {"QFileDialog", "&Open", "&Åpne"},
    {"QFileDialog", "&Save", "&Lagre"},
    {"QFileDialog", "&Choose", "&Velg"},
    {"QFileDialog", "&Delete", "&Slett"},
    {"QFileDialog", "&Rename", "&Gi nytt navn"},
    {"QFileDialog", "&New Folder", "&Ny mappe"},
    {"QFileDialog", "New Folder", "Ny mappe"},
    {"QFileDialog", "Show &hidden files", "Vis &skjulte filer"},
    {"QFileDialog", "Show ", "Vis "},
    {"QFileDialog", "All Files (*)", "Alle filer (*)"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileDialog", "Directories", "Mapper"},
    {"QFileDialog", "Back", "Tilbake"},
    {"QFileDialog", "Forward", "Fremover"},
    {"QFileDialog", "Go back", "Gå tilbake"},
    {"QFileDialog", "Go forward", "Gå fremover"},
    {"QFileDialog", "Parent Directory", "Mappen over"},
    {"QFileDialog", "Go to the parent directory", "Gå til mappen over"},
    {"QFileDialog", "Create New Folder", "Lag ny mappe"},
    {"QFileDialog", "Create a New Folder", "Lag en ny mappe"},
    {"QFileDialog", "List View", "Listevisning"},
    {"QFileDialog", "Detail View", "Detaljvisning"},
    {"QFileDialog", "Change to list view mode", "Bytt til listevisning"},
    {"QFileDialog", "Change to detail view mode", "Bytt til detaljvisning"},
    {"QFileDialog", "Sidebar", "Sidefelt"},
    {"QFileDialog", "List of places and bookmarks", "Steder og bokmerker"},
    {"QFileDialog", "Recent Places", "Nylig brukte steder"},
    {"QFileDialog", "Could not delete directory.", "Kunne ikke slette mappen."},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Vil du virkelig slette «%1»?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "«%1» er skrivebeskyttet.\nVil du slette den likevel?"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 finnes allerede.\nVil du erstatte den?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFant ikke filen.\nSjekk at filnavnet er riktig."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nFant ikke mappen.\nSjekk at mappenavnet er riktig."},
    {"QFileSystemModel", "Name", "Navn"},
    {"QFileSystemModel", "Size", "Størrelse"},
    {"QFileSystemModel", "Type", "Type"},
    {"QFileSystemModel", "Date Modified", "Endret"},
    {"QFileSystemModel", "Computer", "Datamaskin"},
    {"QAbstractFileIconProvider", "Folder", "Mappe"},
    {"QAbstractFileIconProvider", "Drive", "Stasjon"},
    {"QAbstractFileIconProvider", "File", "Fil"},
    {"QAbstractFileIconProvider", "%1 File", "%1-fil"},
    {"QLineEdit", "&Undo", "&Angre"},
    {"QLineEdit", "&Redo", "&Gjør om"},
    {"QLineEdit", "Cu&t", "Klipp &ut"},
    {"QLineEdit", "&Copy", "&Kopier"},
    {"QLineEdit", "&Paste", "&Lim inn"},
    {"QLineEdit", "Delete", "Slett"},
    {"QLineEdit", "Select All", "Merk alt"},
    {"QTabBar", "Scroll Left", "Rull til venstre"},
    {"QTabBar", "Scroll Right", "Rull til høyre"},
    {"QPrintDialog", "Print", "Skriv ut"},
    {"QPrintDialog", "&Print", "&Skriv ut"},
    {"QPrintDialog", "&Options >>", "&Valg >>"},
    {"QPrintDialog", "&Options <<", "&Valg <<"},
    {"QPrintDialog", "All Pages", "Alle sider"},
    {"QPrintDialog", "Odd Pages", "Oddetallssider"},
    {"QPrintDialog", "Even Pages", "Partallssider"},
    {"QPrintDialog", "Local file", "Lokal fil"},
    {"QPrintDialog", "Print to File (PDF)", "Skriv til fil (PDF)"},
    {"QPrintDialog", "Write PDF file", "Skriv PDF-fil"},
    {"QPrintWidget", "Printer", "Skriver"},
    {"QPrintWidget", "&Name:", "&Navn:"},
    {"QPrintWidget", "P&roperties", "&Egenskaper"},
    {"QPrintWidget", "Location:", "Plassering:"},
    {"QPrintWidget", "Preview", "Forhåndsvisning"},
    {"QPrintWidget", "Type:", "Type:"},
    {"QPrintWidget", "Output &file:", "Utdata&fil:"},
    {"QPrintSettingsOutput", "Copies", "Kopier"},
    {"QPrintSettingsOutput", "Copies:", "Antall kopier:"},
    {"QPrintSettingsOutput", "Collate", "Sorter"},
    {"QPrintSettingsOutput", "Reverse", "Omvendt rekkefølge"},
    {"QPrintSettingsOutput", "Options", "Valg"},
    {"QPrintSettingsOutput", "Output Settings", "Utskriftsvalg"},
    {"QPrintSettingsOutput", "Print range", "Utskriftsområde"},
    {"QPrintSettingsOutput", "Print all", "Skriv ut alt"},
    {"QPrintSettingsOutput", "Pages", "Sider"},
    {"QPrintSettingsOutput", "Pages from", "Sider fra"},
    {"QPrintSettingsOutput", "to", "til"},
    {"QPrintSettingsOutput", "Current Page", "Gjeldende side"},
    {"QPrintSettingsOutput", "Selection", "Utvalg"},
    {"QPrintSettingsOutput", "Page Set:", "Sider:"},
    {"QPrintSettingsOutput", "Color Mode", "Fargemodus"},
    {"QPrintSettingsOutput", "Color", "Farge"},
    {"QPrintSettingsOutput", "Grayscale", "Gråtoner"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Tosidig utskrift"},
    {"QPrintSettingsOutput", "Off", "Av"},
    {"QPrintSettingsOutput", "Long side binding", "Innbinding på langsiden"},
    {"QPrintSettingsOutput", "Short side binding", "Innbinding på kortsiden"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Skriv sider eller områder skilt med komma. Et område er to tall med bindestrek mellom: 3,5-7,9 "
     "skriver ut sidene 3, 5, 6, 7 og 9."},
};

// Replaces the lookup itself instead of loading a catalogue. It has no data members of its own and
// the table is constant, so a lookup changes nothing.
class TNorskeQtTekster : public QTranslator {
public:
    // Reached through tr() and QCoreApplication::translate. The disambiguation and the plural
    // count are left unnamed and unused: context and source text alone decide. "Files" asked for
    // by QFileDialog gives "Filer", while the same word from QPlatformTheme matches no row.
    QString translate(const char* sammenheng, const char* kilde, const char*, int) const override
    {
        // strcmp must not be given a null pointer, so a missing context or source text counts as
        // not found.
        if (!sammenheng || !kilde)
            return {};
        // The first row where both strings match wins; a second row with the same pair further
        // down would never be reached. A text that is not in the table costs a walk through all
        // the rows.
        for (const TQtTekst& t : Tekster)
            if (std::strcmp(t.Sammenheng, sammenheng) == 0 && std::strcmp(t.Engelsk, kilde) == 0)
                return QString::fromUtf8(t.Norsk);
        // Null, not merely empty: Qt takes a null string as "no translation here" and goes on to
        // the next translator, then to the source text. An empty but non-null string would be
        // shown as a blank label.
        return {};
    }
    // The base class answers from its loaded catalogue, and none is loaded here, so it would
    // report empty. installTranslator would then return false and send no language change event.
    bool isEmpty() const override { return false; }
};

} // namespace

// Needs the application object to exist. Qt asks the translator installed last first, so one
// installed after this would be asked before it.
void BrukNorskeQtTekster(QCoreApplication& app)
{
    // Static because installTranslator keeps the pointer without taking ownership; an ordinary
    // local would leave Qt with a dangling pointer on return. It is constructed at the first call.
    static TNorskeQtTekster tekster;
    app.installTranslator(&tekster);
}
