#pragma once

#include <QTranslator>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// The game's catalogues, loaded for the chosen language in this order: the window's texts
// ("skirmark_de.qm") and the rules' texts ("rules_de.qm", among the program's resources, where
// the bot finds it too). A catalogue that is not found leaves its texts in English.
inline constexpr std::array<std::string_view, 2> gameCatalogues = {"skirmark", "rules"};

// Where the catalogues lie: programFolder/translations in a build, and
// programFolder/../share/skirmark/translations once installed.
std::vector<std::string> catalogueFolders(const std::string& programFolder);

// The languages with a window catalogue ("skirmark_<code>.qm") in one of the folders, sorted.
// English needs none and is not listed.
std::vector<std::string> cataloguedLanguages(const std::vector<std::string>& folders);

// The translators the application speaks through, installed for one language at a time.
class TTranslations {
public:
    explicit TTranslations(std::vector<std::string> folders);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // Removes the translators of an earlier language, then installs, for `language`, each of
    // `names` found in the folders (the first folder that has it), and Qt's own texts
    // ("qtbase", the OK and Cancel of its boxes) from Qt's translations folder. English
    // installs none. Answers the names installed.
    std::vector<std::string> load(const std::string& language,
                                  const std::vector<std::string>& names);

private:
    bool install(const QString& fileName, const QString& folder);
    void removeAll();

    std::vector<std::string> folders_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

// The game's catalogue names as load() takes them.
std::vector<std::string> gameCatalogueNames();

} // namespace sk
