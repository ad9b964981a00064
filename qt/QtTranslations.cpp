#include "QtTranslations.h"

#include <string_view>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "QtText.h"
#include "Translation.h"

namespace halvane {

bool LoadQtTranslations() {
    // One translator for the application's life, emptied and refilled as the language changes.
    static QTranslator* const qtTexts = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(qtTexts);
    const std::string_view language = CurrentLanguage();
    if (language.empty()) return false;
    // Qt names its catalogues as gettext names ours ("de", "pt_BR"); qtbase holds the widgets'.
    if (!qtTexts->load(QStringLiteral("qtbase_") + ToQString(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}

}  // namespace halvane
