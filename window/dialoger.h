// Modal dialogs and message boxes go through here, so tests can answer them without a window.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class TDialoger {
public:
    virtual ~TDialoger() = default;
    // Chosen files, empty when the user cancels.
    virtual QStringList VelgFiler(QWidget* eier, const QString& tittel, const QString& mappe);
    // A file name to save to, empty when the user cancels.
    virtual QString VelgLagring(QWidget* eier, const QString& tittel, const QString& mappe,
                                const QString& filter);
    virtual void VisFeil(QWidget* eier, const QString& tekst);
};
