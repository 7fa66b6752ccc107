/*
 * Finds the catalogue files and installs them in the application for one language.
 * cataloguedLanguages() scans the folders for the language codes on offer; load() takes away the
 * translators of the earlier language and installs each catalogue through install(), which keeps
 * the translator in installed_. The object must live as long as its translations are wanted, since
 * its destructor removes them.
 */
#include "ui/support/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <algorithm>

#include "ui/support/plain_text.h"

namespace sk {

namespace {

const QString kWindowCatalogue = QStringLiteral("skirmark_");

} // namespace

std::vector<std::string> catalogueFolders(const std::string& programFolder) {
    const QDir program(toQt(programFolder));
    return {fromQt(QDir::cleanPath(program.filePath(QStringLiteral("translations")))),
            fromQt(QDir::cleanPath(
                program.filePath(QStringLiteral("../share/skirmark/translations"))))};
}

std::vector<std::string> cataloguedLanguages(const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const QStringList files =
            QDir(toQt(folder)).entryList({kWindowCatalogue + QStringLiteral("*.qm")}, QDir::Files);
        for (const QString& file : files) {
            // Cuts off the prefix and the three characters of ".qm": "skirmark_de.qm" has 14, less
            // 9 and 3 leaves the 2 of "de".
            const std::string code = fromQt(
                file.mid(kWindowCatalogue.size(), file.size() - kWindowCatalogue.size() - 3));
            // A language found in more than one folder is listed once.
            if (!code.empty() && std::find(found.begin(), found.end(), code) == found.end())
                found.push_back(code);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TTranslations::TTranslations(std::vector<std::string> folders) : folders_(std::move(folders)) {}

TTranslations::~TTranslations() {
    removeAll();
}

std::vector<std::string> TTranslations::load(const std::string& language,
                                             const std::vector<std::string>& names) {
    // Comes before the test for English, so that switching to English takes the old translators
    // away.
    removeAll();
    std::vector<std::string> loaded;
    if (language.empty() || language == "en")
        return loaded;
    for (const std::string& name : names) {
        const QString file = toQt(name + "_" + language + ".qm");
        const bool found = std::any_of(folders_.begin(), folders_.end(), [&](const std::string& f) {
            return install(file, toQt(f));
        });
        if (found)
            loaded.push_back(name);
    }
    // The result is not part of the answer, so a missing catalogue of Qt's goes unreported.
    install(toQt("qtbase_" + language + ".qm"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded;
}

bool TTranslations::install(const QString& fileName, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    // The application keeps a bare pointer, so the translator must live here until it is removed.
    installed_.push_back(std::move(translator));
    return true;
}

void TTranslations::removeAll() {
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
}

std::vector<std::string> gameCatalogueNames() {
    return {gameCatalogues.begin(), gameCatalogues.end()};
}

} // namespace sk
