// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for tests: settings in a temporary folder, dialogs answered by the test.
#pragma once

#include "support/filer.h"
#include "support/midlertidig.h"
#include "support/syntetisk.h"
#include "window/dialoger.h"
#include "window/diagramflate.h"
#include "window/mainform.h"
#include "window/rutenett.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QFont>
#include <QTreeView>
#include <QPrinter>
#include <QTest>

#include <array>
#include <memory>
#include <type_traits>

class TFalskeDialoger : public TDialoger {
public:
    QStringList Svar;      // files the open dialog returns; empty means cancel
    QString Lagringssvar;  // name the save dialog returns; empty means cancel
    QStringList Feil;      // every error box shown
    QStringList Titler;    // titles of the dialogs asked for
    QStringList Mapper;    // start folders of the dialogs asked for

    QStringList VelgFiler(QWidget*, const QString& tittel, const QString& mappe) override
    {
        Titler << tittel;
        Mapper << mappe;
        return Svar;
    }
    QString Mappesvar; // the folder the folder dialog returns; empty means cancel
    QString VelgMappe(QWidget*, const QString& tittel, const QString& mappe) override
    {
        Titler << tittel;
        Mapper << mappe;
        return Mappesvar;
    }
    QString VelgLagring(QWidget*, const QString& tittel, const QString& mappe, const QString& filtre,
                        QString& valgt) override
    {
        Titler << tittel;
        Mapper << mappe;
        Lagringstyper = filtre.split(QStringLiteral(";;"));
        Forvalgt = valgt;
        if (!Lagringstype.isEmpty())
            valgt = Lagringstype;
        return Lagringssvar;
    }
    QString Lagringstype;          // the type chosen in the save dialog; empty: the one it starts on
    QString Forvalgt;              // the type the save dialog started on
    QStringList Lagringstyper;     // the types the save dialog offered
    QString Utskriftsfil;          // where the print dialog "prints" (as PDF); empty: cancel
    bool VelgSkriver(QWidget*, QPrinter& skriver) override
    {
        if (Utskriftsfil.isEmpty())
            return false;
        skriver.setOutputFormat(QPrinter::PdfFormat);
        skriver.setOutputFileName(Utskriftsfil);
        return true;
    }
    QStringList Detaljer; // the details of every error box, empty where it had none
    void VisFeil(QWidget*, const QString& tekst, const QString& detaljer) override
    {
        Feil << tekst;
        Detaljer << detaljer;
    }
    TKabelsvar Kabelsvar;   // what the feedline dialog answers; cancelled unless set
    QStringList Kabelfiler; // the files it was asked about
    TKabelliste Kabler;     // the cables it offered the last time
    TKabelsvar VelgMatekabel(QWidget*, const QString& fil, const TMatekabel*, const TKabelliste& kabler) override
    {
        Kabelfiler << fil;
        Kabler = kabler;
        return Kabelsvar;
    }
    TVFSvar VFSvar;     // what the velocity factor's dialog answers; cancelled unless set
    int VFSpurt = 0;    // how often it was asked
    TVFSvar SkrivHastighetsfaktor(QWidget*, std::optional<double>) override
    {
        ++VFSpurt;
        return VFSvar;
    }
    QString Filsvar;        // the one file the file dialog returns; empty means cancel
    QStringList Filtyper;   // the types the file dialog offered, for every time it was asked
    QString VelgFil(QWidget*, const QString& tittel, const QString& mappe, const QString& filtre) override
    {
        Titler << tittel;
        Mapper << mappe;
        Filtyper << filtre;
        return Filsvar;
    }
    bool Ja = false;          // what a question is answered
    QStringList Sporsmaal;    // every question asked
    bool Bekreft(QWidget*, const QString&, const QString& tekst) override
    {
        Sporsmaal << tekst;
        return Ja;
    }
    QStringList Info; // title and text of every information box, one after the other
    void VisInfo(QWidget*, const QString& tittel, const QString& tekst) override
    {
        Info << tittel << tekst;
    }
};

// The window's parts as the user finds them: by the names a screen reader hears (the text on a
// button, the label of a selector, the name of the list and the table), not by the window's
// insides.
template <class T = QWidget>
T* Finn(const QWidget& f, const QString& navn)
{
    for (T* w : f.findChildren<T*>()) {
        if (w->accessibleName() == navn)
            return w;
        if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_same_v<T, QLabel>)
            if (w->text() == navn)
                return w;
    }
    return nullptr;
}
inline TDiagramFlate* Diagram(const TMainForm& f) { return Finn<TDiagramFlate>(f, QStringLiteral("Diagram")); }
inline TRutenett* Tabell(const TMainForm& f) { return Finn<TRutenett>(f, QStringLiteral("Resultattabell")); }
inline QTreeView* FilVisning(const TMainForm& f) { return Finn<QTreeView>(f, QStringLiteral("Filer")); }
inline QComboBox* SkalaValg(const TMainForm& f) { return Finn<QComboBox>(f, QStringLiteral("SWR-skala 1 til:")); }
inline QComboBox* DiagramValg(const TMainForm& f) { return Finn<QComboBox>(f, QStringLiteral("Diagram:")); }
inline QComboBox* AValg(const TMainForm& f) { return Finn<QComboBox>(f, QStringLiteral("minus A =")); }
inline QComboBox* BValg(const TMainForm& f) { return Finn<QComboBox>(f, QStringLiteral("Forskjell: B =")); }
inline QLabel* SkalaEtikett(const TMainForm& f) { return Finn<QLabel>(f, QStringLiteral("SWR-skala 1 til:")); }
inline QLabel* StatusLinje(const TMainForm& f) { return Finn<QLabel>(f, QStringLiteral("Statuslinje")); }
inline QLabel* DiagramEtikett(const TMainForm& f) { return Finn<QLabel>(f, QStringLiteral("Diagram:")); }
inline QLabel* ForklaringEtikett(const TMainForm& f)
{
    return Finn<QLabel>(f, QStringLiteral("(positiv = B har dippen høyere i frekvens)"));
}
inline QAbstractButton* AapneKnapp(const TMainForm& f) { return Finn<QAbstractButton>(f, QStringLiteral("Åpne...")); }
inline QAbstractButton* LeggTilKnapp(const TMainForm& f) { return Finn<QAbstractButton>(f, QStringLiteral("Legg til...")); }
inline QAbstractButton* FjernKnapp(const TMainForm& f) { return Finn<QAbstractButton>(f, QStringLiteral("Fjern")); }
inline QAbstractButton* FjernAlleKnapp(const TMainForm& f) { return Finn<QAbstractButton>(f, QStringLiteral("Fjern alle")); }
inline QAbstractButton* ZoomInnKnapp(const TMainForm& f) { return Finn<QAbstractButton>(f, QStringLiteral("Zoom inn")); }
inline QAbstractButton* ZoomUtKnapp(const TMainForm& f) { return Finn<QAbstractButton>(f, QStringLiteral("Zoom ut")); }
inline QAbstractButton* VisDipperBoks(const TMainForm& f)
{
    return Finn<QAbstractButton>(f, QStringLiteral("Vis dipper i diagrammet"));
}
inline QAbstractButton* VisBaandbreddeBoks(const TMainForm& f) { return Finn<QAbstractButton>(f, QStringLiteral("Vis båndbredde")); }
// The whole plan's button ("Hele HF"), then the bands of the window's plan in their order.
inline std::vector<QAbstractButton*> Baandknapper(const TMainForm& f)
{
    const TBaandplan& plan = *f.Tilstand.Plan();
    std::vector<QAbstractButton*> k = {Finn<QAbstractButton>(f, QString::fromStdString(plan.Helhet))};
    for (const TBaand& b : plan.Baand)
        k.push_back(Finn<QAbstractButton>(f, QString::fromStdString(b.Betegnelse)));
    return k;
}
// A cell's tooltip, as the table shows it.
inline QString Celletips(const TMainForm& f, int kolonne, int rad) { return Tabell(f)->VedCelletips(kolonne, rad); }
// The panel a control stands on.
inline QWidget* PanelFor(const QWidget* w) { return w ? w->parentWidget() : nullptr; }

// The file list as the user meets it: a row's texts, tooltip and font, its check mark set the way a
// click on it sets it, a row selected.
inline QModelIndex Filrad(const TMainForm& f, int rad, int kolonne = 0)
{
    return FilVisning(f)->model()->index(rad, kolonne);
}
inline int Filrader(const TMainForm& f) { return FilVisning(f)->model()->rowCount(); }
inline QString Radtekst(const TMainForm& f, int rad, int kolonne = 0)
{
    return Filrad(f, rad, kolonne).data().toString();
}
inline QString Radtips(const TMainForm& f, int rad) { return Filrad(f, rad).data(Qt::ToolTipRole).toString(); }
inline bool RadIKursiv(const TMainForm& f, int rad)
{
    return Filrad(f, rad).data(Qt::FontRole).value<QFont>().italic();
}
inline Qt::CheckState Kryss(const TMainForm& f, int rad)
{
    return Filrad(f, rad).data(Qt::CheckStateRole).value<Qt::CheckState>();
}
inline void SettKryss(TMainForm& f, int rad, bool vis)
{
    FilVisning(f)->model()->setData(Filrad(f, rad), vis ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
inline void VelgRad(TMainForm& f, int rad)
{
    FilVisning(f)->selectionModel()->select(Filrad(f, rad), QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
}

// A load runs on while the event loop goes on: the test waits for its end (and its report).
inline bool VentPaaLasting(TMainForm& f, int ms = 60000)
{
    return QTest::qWaitFor([&] { return !f.Laster(); }, ms);
}

// The row selected in the file list, or −1.
inline int ValgtRad(const TMainForm& f)
{
    const QModelIndexList valgt = FilVisning(f)->selectionModel()->selectedRows();
    return valgt.isEmpty() ? -1 : valgt.front().row();
}

struct TTestvindu {
    MidlertidigMappe Mappe;
    std::shared_ptr<TFalskeDialoger> Dialoger = std::make_shared<TFalskeDialoger>();
    std::unique_ptr<TMainForm> Form;

    QString Ini() const { return QString::fromStdString(Mappe.Sti("kurvelo.ini").string()); }

    TMainForm& Start(const QStringList& argumenter = {})
    {
        std::vector<std::string> stier;
        for (const QString& a : argumenter)
            stier.push_back(QFile::encodeName(a).toStdString());
        return StartMedStier(stier);
    }

    // The command line as bytes, for names that are not UTF-8.
    TMainForm& StartMedStier(const std::vector<std::string>& argumenter)
    {
        Form = std::make_unique<TMainForm>(argumenter, Dialoger, Ini());
        Form->show();
        (void)QTest::qWaitForWindowExposed(Form.get());
        VentPaaLasting(*Form);
        return *Form;
    }

    // Closes like the user would, so the settings are written.
    void Lukk()
    {
        if (Form)
            Form->close();
        Form.reset();
    }

    // A synthetic antenna file in the temporary folder.
    QString Antenne(const std::string& navn, long punkter = 400, double fra = 1.0,
                    double til = 30.0) const
    {
        const std::string sti = Mappe.Sti(navn).string();
        syntetisk::SkrivFil(sti, punkter, syntetisk::Format::MA, fra, til);
        return QString::fromStdString(sti);
    }

    QString Ekte(const char* navn) const
    {
        return QStringLiteral(KURVELO_FIXTURES "/real/") + QString::fromUtf8(navn);
    }
};
