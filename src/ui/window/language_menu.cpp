// Options > Language: the system's language or one of the shipped ones, kept in the settings
// file. The window's texts are made once, so the choice takes effect at the next start.
#include <QActionGroup>
#include <QMenu>

#include "session/settings/language_choice.h"
#include "ui/support/plain_text.h"
#include "ui/window/Main.h"
#include "ui/window/main_widgets.h"

namespace sk {

void TMainForm::buildLanguageMenu(QMenu& options) {
    options.addSeparator();
    QMenu* menu = options.addMenu(tr("&Language"));
    menu->setObjectName("languageMenu");
    QAction* note = menu->addAction(tr("(Takes effect when Skirmark starts again)"));
    note->setEnabled(false);
    menu->addSeparator();
    auto* group = new QActionGroup(menu);
    auto add = [&](const QString& caption, std::string_view code) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(toQt("language_" + std::string(code.empty() ? "system" : code)));
        a->setCheckable(true);
        group->addAction(a);
        w_->languageItems.push_back(a);
        connect(a, &QAction::triggered, this, [this, code = std::string(code)] {
            if (settings_)
                saveLanguageChoice(*settings_, code);
        });
    };
    add(tr("System Language"), "");
    for (const TLanguage& language : shippedLanguages) // each in its own words
        add(toQt(std::string(language.name)), language.code);
    w_->languageItems.front()->setChecked(true);
}

void TMainForm::checkChosenLanguage() {
    const std::string chosen = settings_ ? loadLanguageChoice(*settings_) : std::string();
    std::size_t index = 0;
    for (std::size_t i = 0; i < shippedLanguages.size(); ++i)
        if (shippedLanguages[i].code == chosen)
            index = i + 1;
    w_->languageItems[index]->setChecked(true);
}

} // namespace sk
