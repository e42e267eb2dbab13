// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for tests: settings in a temporary folder, dialogs answered by the test.
#pragma once

#include "support/midlertidig.h"
#include "support/syntetisk.h"
#include "window/dialoger.h"
#include "window/mainform.h"

#include <QFile>
#include <QFont>
#include <QTreeView>
#include <QPrinter>
#include <QTest>

#include <memory>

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
    QStringList Info; // title and text of every information box, one after the other
    void VisInfo(QWidget*, const QString& tittel, const QString& tekst) override
    {
        Info << tittel << tekst;
    }
};

// The file list as the user meets it: a row's texts, tooltip and font, its check mark set the way a
// click on it sets it, a row selected.
inline QModelIndex Filrad(const TMainForm& f, int rad, int kolonne = 0)
{
    return f.FilVisning->model()->index(rad, kolonne);
}
inline int Filrader(const TMainForm& f) { return f.FilVisning->model()->rowCount(); }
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
    f.FilVisning->model()->setData(Filrad(f, rad), vis ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
inline void VelgRad(TMainForm& f, int rad)
{
    f.FilVisning->selectionModel()->select(Filrad(f, rad), QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
}

// A load runs on while the event loop goes on: the test waits for its end (and its report).
inline bool VentPaaLasting(TMainForm& f, int ms = 60000)
{
    return QTest::qWaitFor([&] { return !f.Laster(); }, ms);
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
