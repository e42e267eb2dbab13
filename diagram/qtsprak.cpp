// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/qtsprak.h"

#include "data/oversettelse.h"

#include <QCoreApplication>
#include <QTranslator>

#include <mutex>
#include <string>
#include <unordered_set>

namespace {

// The hook's answer must outlive the call: each translation given is kept, once, for the run.
// Readers on other threads ask too, so the keeping is locked; Qt's translate locks on its own.
const char* QtOversett(const char* kontekst, const char* kilde)
{
    const QByteArray t = QCoreApplication::translate(kontekst, kilde).toUtf8();
    if (t == kilde)
        return nullptr;
    static std::mutex laas;
    static std::unordered_set<std::string> gitt;
    const std::lock_guard vent(laas);
    return gitt.insert(t.toStdString()).first->c_str();
}

} // namespace

bool BrukSprak(QCoreApplication& app, TSprak sprak)
{
    if (sprak == TSprak::Norsk)
        return true;
    static QTranslator engelsk;
    if (!engelsk.load(QStringLiteral(":/i18n/kurvelo_en.qm")))
        return false;
    app.installTranslator(&engelsk);
    SettOversetter(QtOversett);
    SettGjeldendeSprak(sprak);
    return true;
}
