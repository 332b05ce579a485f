/*
 * Loads Qt's own message catalogue and installs it in the running application, which must exist
 * first because it becomes the translator's parent.
 */
#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zev {

QTranslator* LoadQtTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    auto* translator = new QTranslator(app);
    if (!translator->load(QLatin1String(kQtTextsCatalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Covers both failures, a catalogue not loaded and one not installed.
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace zev
