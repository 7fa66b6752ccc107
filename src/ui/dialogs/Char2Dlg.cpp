/*
 * Lets the user fill four rows, each with a class and a name, and shows beside them what each
 * chosen class can do. The rows_ array is the model: the handlers of the lists and name fields
 * write to it, and showRow copies it back to the widgets. The constructor makes the class
 * templates first, because both the lists and the grid read them. Every showing loads the rows
 * from the settings store, and only OK writes them back, so edits dropped by Cancel are gone at
 * the next showing.
 */
#include "ui/dialogs/Char2Dlg.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "game/caster.h"
#include "game/character.h"
#include "game/fighter.h"
#include "session/session_dialogs.h"
#include "session/settings/connection_flow.h"
#include "session/settings/settings_store.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"
#include "ui/support/rules_words.h"

namespace sk {

namespace {

// Top of each character row in pixels, 25 apart; the lists and the name fields share it.
constexpr std::array<int, 4> rowTops{98, 123, 148, 173};
// These add up to 374, inside the grid's width of 385. The grid has no scroll bars, so a column
// pushed past its edge could not be reached.
constexpr std::array<int, 7> columnWidths{64, 90, 45, 41, 50, 43, 41};
// The first height is the heading row's, which holds two lines of text; the other four belong to
// the characters.
constexpr std::array<int, 5> rowHeights{35, 22, 24, 24, 24};
// Only marked for translation here; buildGrid calls tr on them. Their order must match
// columnWidths and the cells returned by classCells.
const char* const columnHeadings[] = {QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Melee\nWeapon"),
                                      QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Ranged\nWeapon"),
                                      QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Armor"),
                                      QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Moves"),
                                      QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Turns\nInvisible"),
                                      QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Resists\nSpells"),
                                      QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Casts\nSpells")};

// The OK button's captions as the connection flow names them, for the catalogue.
[[maybe_unused]] constexpr const char* kOkCaptions[] = {
    QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "Connect"),
    QT_TRANSLATE_NOOP("sk::TCharacter2Dlg", "OK")};

// A function rather than a constant, so that the text is translated when a control is built, with
// the translator installed by then. The two tips below work alike.
QString classTip() {

    return QCoreApplication::translate(
        "sk::TCharacter2Dlg", "Choose the type of this character (for example, a knight).");
}
QString nameTip() {
    return QCoreApplication::translate("sk::TCharacter2Dlg",
                                       "Type the name of this character (up to 10 characters).");
}
QString gridTip() {
    return QCoreApplication::translate("sk::TCharacter2Dlg",
                                       "The abilities and limitations of this type of character.");
}

// The seven cells of a class, from its template's own figures.
std::array<QString, 7> classCells(const TCharacter& c) {
    // Null for a class of another kind: without a fighter the ranged cell stays empty, and without
    // an assassin the invisibility cell reads 0%.
    const TFighter* fighter = c.asFighter();
    const TAssassin* assassin = c.asAssassin();
    return {rulesWord(c.meleeWeapon->name),
            fighter ? rulesWord(fighter->missileWeapon->name) : QString(),
            rulesWord(c.armour.name),
            QString::number(c.moveRange),
            QString::number(assassin ? assassin->invisibilityChance : 0) + QLatin1Char('%'),
            QString::number(c.resistance) + QLatin1Char('%'),
            c.asCaster() ? QCoreApplication::translate("sk::TCharacter2Dlg", "Yes")
                         : QCoreApplication::translate("sk::TCharacter2Dlg", "No")};
}

} // namespace

// The window hints leave a title bar without a close box, so the dialog is left by its buttons or
// the keyboard. The order of the steps matters: the templates and flyOver_ must exist before
// buildRows and buildGrid, and resetRows comes last because it touches the lists, the fields, the
// grid and okBtn_.
TCharacter2Dlg::TCharacter2Dlg(TSettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings) {
    installListBoxReadings();
    setObjectName(QStringLiteral("Character2Dlg"));
    setFont(arialPx(11)); // the dialogs' small sans-serif face, inherited by every control
    setWindowTitle(tr("Character Settings"));
    setFixedSize(580, 290);
    // Class codes start at 1 and the array at 0, so code 3 is kept in templates_[2]. The array has
    // four places, which lastClassCode must not exceed.
    for (int code = 1; code <= lastClassCode; ++code) {
        templates_[static_cast<std::size_t>(code - 1)] =
            makeCharacter(static_cast<TClassCode>(code), "dummy", nullptr);
    }
    placeLabel(*this, tr("Choose up to four characters for your side, in any combination."),
               QStringLiteral("introLabel"), 7, 16);
    for (auto [name, text, x] :
         {std::tuple{"classHeadingLabel", QT_TR_NOOP("Character Class:"), 23},
          std::tuple{"nameHeadingLabel", QT_TR_NOOP("Character Name:"), 113}}) {
        // The position given here is replaced below by a box 61 pixels wide, starting 6 pixels
        // further left, in which the two words can wrap and be centred over their column.
        QLabel* heading = placeLabel(*this, tr(text), QString::fromLatin1(name), x, 64);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignCenter);
        heading->setGeometry(x - 6, 64, 61, 28);
    }
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(7, 205, 566, 39);
    flyOverLabel_ = new QLabel(this);
    flyOverLabel_->setObjectName(QStringLiteral("flyOverLabel"));
    flyOverLabel_->setGeometry(13, 212, 553, 29);
    flyOverLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Made before the rows and the grid, since both builders hand their widgets to it.
    flyOver_ = new TFlyOverTips(*this, *flyOverLabel_);
    buildRows();
    buildGrid();

    QPushButton* help = placeButton(*this, tr("&Tips"), QStringLiteral("helpBtn"), 8, 254, 77, 28,
                                    tr("Show more help on choosing characters."));
    QPushButton* defaults =
        placeButton(*this, tr("&Set To Defaults"), QStringLiteral("defaultBtn"), 188, 254, 123, 28,
                    tr("Set the Class and Name fields to a standard set of characters. A good way "
                       "to learn the game."));
    okBtn_ = placeButton(*this, tr("OK"), QStringLiteral("okBtn"), 385, 254, 86, 28,
                         tr("Save these settings and continue the connection process."));
    QPushButton* cancel =
        placeButton(*this, tr("Cancel"), QStringLiteral("cancelBtn"), 487, 254, 86, 28,
                    tr("Discard any changes and return to the welcome dialog."));
    okBtn_->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(help), static_cast<QWidget*>(defaults),
                       static_cast<QWidget*>(okBtn_), static_cast<QWidget*>(cancel)}) {
        flyOver_->watch(*w);
    }
    // The callback is tested at each click, so it may be set after construction or left empty.
    connect(help, &QPushButton::clicked, this, [this] {
        if (onTips) {
            onTips();
        }
    });
    connect(defaults, &QPushButton::clicked, this, &TCharacter2Dlg::defaultBtnClick);
    connect(okBtn_, &QPushButton::clicked, this, &TCharacter2Dlg::okBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TCharacter2Dlg::cancelBtnClick);
    resetRows();
}

// Defined here, where TCharacter is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete their templates.
TCharacter2Dlg::~TCharacter2Dlg() = default;

// Builds the list and name field of each row. The item index in a list equals the class code:
// "(none)" is item 0 and the template of code 2, templates_[1], is item 2. Both showRow and
// classComboChange rely on this, so no item may be inserted or sorted.
void TCharacter2Dlg::buildRows() {
    for (int row = 0; row < 4; ++row) {
        const int y = rowTops[static_cast<std::size_t>(row)];
        // Hover areas behind the lists show the tip where the list takes no mouse moves.
        auto* hover = new QWidget(this);
        // Reaches a few pixels beyond the list on each side; being created before it, this widget
        // is stacked beneath.
        hover->setGeometry(4, y - 2, 99, 26);
        hover->setToolTip(classTip());
        flyOver_->watch(*hover);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("class%1Combo").arg(row));
        combo->setGeometry(7, y, 93, 22);
        combo->addItem(rulesWord(classListText(noClass)));
        for (const auto& t : templates_) {
            combo->addItem(rulesWord(t->className));
        }

        combo->setToolTip(classTip());
        // Read as the row's class, not as the class it holds; the tips describe them.
        nameForReaders(*combo, tr("Character %1 class").arg(row + 1));
        nameForReaders(*combo->view(), tr("Character %1 classes").arg(row + 1));
        flyOver_->watch(*combo);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("name%1Field").arg(row));
        field->setGeometry(108, y, 71, 21);
        field->setMaxLength(static_cast<int>(maxCharacterNameChars));
        field->setToolTip(nameTip());
        nameForReaders(*field, tr("Character %1 name").arg(row + 1));

        flyOver_->watch(*field);
        classCombos_[static_cast<std::size_t>(row)] = combo;
        nameFields_[static_cast<std::size_t>(row)] = field;
        // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
        // showRow can set the list without running this handler.
        connect(combo, &QComboBox::activated, this, [this, row] { classComboChange(row); });
        // Likewise textEdited is not sent for setText. The model follows each keystroke, so OK
        // needs no last read of the fields.
        connect(field, &QLineEdit::textEdited, this, [this, row](const QString& text) {
            rows_[static_cast<std::size_t>(row)].name = fromQt(text);
        });
    }
    setTabOrder(classCombos_[0], nameFields_[0]);
}

// Builds a grid for display only: it takes no focus, selection or edits. Row 0 holds the headings
// as ordinary cells, because the real headers are hidden.
void TCharacter2Dlg::buildGrid() {
    placeLabel(*this, tr("Character Details:"), QStringLiteral("gridLabel"), 338, 39);
    auto* hover = new QWidget(this);
    hover->setGeometry(184, 56, 393, 143);
    hover->setToolTip(gridTip());
    flyOver_->watch(*hover);
    grid_ = new QTableWidget(5, 7, this);
    grid_->setObjectName(QStringLiteral("attributeGrid"));
    grid_->setGeometry(188, 59, 385, 136);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setToolTip(gridTip());
    nameForReaders(*grid_, tr("Character details"));
    grid_->setFont(arialPx(10));
    // Text is neither shortened nor wrapped by the view; fillGridRow makes it fit with a smaller
    // face instead.
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->setWordWrap(false);
    flyOver_->watch(*grid_);
    // The viewport covers the table's inside and receives the mouse there, so it needs the watch
    // and the tip as well as the grid.
    flyOver_->watch(*grid_->viewport());
    grid_->viewport()->setToolTip(gridTip());
    for (int c = 0; c < 7; ++c) {
        grid_->setColumnWidth(c, columnWidths[static_cast<std::size_t>(c)]);
    }
    QStringList headings;
    for (const char* heading : columnHeadings) {
        headings << tr(heading);
    }
    headGridForReaders(*grid_, headings, QStringLiteral("Character"));
    for (int r = 0; r < 5; ++r) {
        grid_->setRowHeight(r, rowHeights[static_cast<std::size_t>(r)]);
        // Every cell gets its item now, since fillGridRow uses the items without testing for null.
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(r == 0 ? tr(columnHeadings[c]) : QString());
            if (r == 0) // a longer heading than the English one gets a smaller face
                item->setFont(fittedFont(grid_->font(), item->text(),
                                         columnWidths[static_cast<std::size_t>(c)]));

            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(r == 0 ? QColor(192, 192, 192) : QColor(Qt::white));
            grid_->setItem(r, c, item);
        }
    }
}

// Takes a character row from 0 to 3 and writes grid row 1 to 4, below the headings. The code must
// be noClass, which blanks all seven cells, or a valid class code, as it is used unchecked to
// index the templates.
void TCharacter2Dlg::fillGridRow(int row, int classCode) {
    const std::array<QString, 7> cells =
        classCode == noClass ? std::array<QString, 7>{}
                             : classCells(*templates_[static_cast<std::size_t>(classCode - 1)]);
    for (int c = 0; c < 7; ++c) {
        QTableWidgetItem* item = grid_->item(row + 1, c);
        const QString& text = cells[static_cast<std::size_t>(c)];
        // A long weapon name takes a smaller face rather than losing its end.
        QFont font = grid_->font();
        // Six pixels are kept free of text: the 90-pixel ranged weapon column leaves 84.
        const int room = columnWidths[static_cast<std::size_t>(c)] - 6;
        // Each text starts again from the grid's own face, so a short name after a long one
        // regains its full size. Shrinking stops at 7 pixels, even if the text is still too wide.
        while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > room) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        item->setFont(font);
        item->setText(text);
    }
}

void TCharacter2Dlg::resetRows() {
    // The qualifier is needed: inside the class, the plain name would find this method and not the
    // free function.
    sk::resetRows(rows_);
    for (int row = 0; row < 4; ++row) {
        showRow(row);
    }
    updateOkButton();
}

// A row's list, name field and grid row as the model holds them.
void TCharacter2Dlg::showRow(int row) {
    const TCharacterRow& r = rows_[static_cast<std::size_t>(row)];
    QComboBox* combo = classCombos_[static_cast<std::size_t>(row)];
    QLineEdit* field = nameFields_[static_cast<std::size_t>(row)];
    combo->setCurrentIndex(r.classCode);
    field->setText(toQt(r.name));
    const bool chosen = r.classCode != noClass;
    // A row without a class takes no name, so its field is disabled and painted in the window's
    // colour.
    field->setEnabled(chosen);
    field->setStyleSheet(chosen ? QStringLiteral("background: white;")
                                : QStringLiteral("background: palette(window);"));
    fillGridRow(row, r.classCode);
}

// The field's text goes into the row before chooseClass runs, so that it works on the name as it
// stands on screen. Then showRow writes the outcome back over the field and the grid.
void TCharacter2Dlg::classComboChange(int row) {
    TCharacterRow& r = rows_[static_cast<std::size_t>(row)];
    r.name = fromQt(nameFields_[static_cast<std::size_t>(row)]->text());
    chooseClass(r, classCombos_[static_cast<std::size_t>(row)]->currentIndex());
    showRow(row);
    updateOkButton();
}

void TCharacter2Dlg::updateOkButton() {
    okBtn_->setEnabled(anyCharacterChosen(rows_));
}

// Replaces all four rows, dropping unsaved edits. The OK button is not refreshed here; the caller
// must do it.
void TCharacter2Dlg::loadCharacterSettings() {
    rows_ = loadCharacterRows(settings_);
    for (int row = 0; row < 4; ++row) {
        showRow(row);
    }
}

void TCharacter2Dlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOver(*this, mainWindow);
    loadCharacterSettings();
    updateOkButton();
    classCombos_[0]->setFocus();
    okBtn_->setDefault(true);
    // Without a callback the mode counts as none and goes through the same caption lookup as any
    // other.
    const TConnectionMode mode = connectionMode ? connectionMode() : TConnectionMode::none;
    const auto caption = connection_flow::characterOkCaption(mode);
    // No caption means the dialog has no place in this mode; the caller is told through onFatal
    // and the button keeps its old text.
    if (!caption) {
        if (onFatal) {
            onFatal(std::string(connection_flow::unknownCharacterModeText));
        }
        return;
    }
    // The caption is translated by its run-time text, so a new one must also be listed in
    // kOkCaptions to reach the catalogue.
    okBtn_->setText(tr(std::string(*caption).c_str()));
}

// Changes the model and the widgets only; the store keeps its old rows until OK.
void TCharacter2Dlg::defaultBtnClick() {
    setDefaultRows(rows_);
    for (int row = 0; row < 4; ++row) {
        showRow(row);
    }
    updateOkButton();
}

void TCharacter2Dlg::okBtnClick() {
    // Repeats the rule of updateOkButton, because this method is public and can be called without
    // the button.
    if (!anyCharacterChosen(rows_)) {
        return;
    }
    saveCharacterRows(settings_, rows_); // before the names are filled: empty stays empty
    // A chosen row with a blank name is thus stored blank and comes back blank at the next
    // showing, while rows() gives the session a filled name.
    fillEmptyNames(rows_);
    done(dialog_results::ok);
}

// The new mode is worked out from the current one, so both callbacks must be set; otherwise the
// mode is left alone. The edited rows stay in rows_ until they are next loaded or reset.
void TCharacter2Dlg::cancelBtnClick() {
    if (connectionMode && setConnectionMode) {
        setConnectionMode(connection_flow::afterCharacterCancel(connectionMode()));
    }
    done(dialog_results::cancel);
}

// QDialog calls this for Esc; going through cancelBtnClick makes the key change the connection
// mode just as the button does.
void TCharacter2Dlg::reject() {
    cancelBtnClick();
}

// Keys that helpKey does not take must reach QDialog, which handles Enter for the default button
// and Esc.
void TCharacter2Dlg::keyPressEvent(QKeyEvent* event) {
    if (!helpKey(*event, onTips)) {
        QDialog::keyPressEvent(event);
    }
}

} // namespace sk
