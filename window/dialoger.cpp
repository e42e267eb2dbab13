#include "window/dialoger.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QStringList TDialoger::VelgFiler(QWidget* eier, const QString& tittel, const QString& mappe)
{
    // QFileDialog::getOpenFileNames only returns files that exist.
    return QFileDialog::getOpenFileNames(eier, tittel, mappe,
                                         QStringLiteral("Touchstone S1P (*.s1p *.S1P);;"
                                                        "Alle filer (*)"));
}

QString TDialoger::VelgLagring(QWidget* eier, const QString& tittel, const QString& mappe,
                               QString& filter)
{
    QString valgt;
    const QString navn = QFileDialog::getSaveFileName(eier, tittel, mappe, filter, &valgt);
    filter = valgt;
    return navn;
}

bool TDialoger::VelgSkriver(QWidget* eier, QPrinter& skriver)
{
    QPrintDialog dialog(&skriver, eier);
    return dialog.exec() == QDialog::Accepted;
}

void TDialoger::VisFeil(QWidget* eier, const QString& tekst)
{
    QMessageBox boks(QMessageBox::Critical, QStringLiteral("Kurvelo"), tekst, QMessageBox::Ok,
                     eier);
    boks.exec();
}

void TDialoger::VisInfo(QWidget* eier, const QString& tittel, const QString& tekst)
{
    QMessageBox boks(QMessageBox::Information, tittel, tekst, QMessageBox::Ok, eier);
    boks.exec();
}
