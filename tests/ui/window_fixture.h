#pragma once

// A game on one copy drawn by a real main window, with scripted dice, pictures drawn here and
// sound folders that exist but hold no file (so a waited sound pauses 1000 ms, scaled).
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/player.h"
#include "ui/sound/sound_player.h"
#include "ui/window/Main.h"

namespace sk::test {

// Pictures drawn on demand: characters 29 x 40, flights and trap symbols 20 x 20, each filled
// with a colour of its own name so that screenshots tell them apart.
class TDrawnPictures {
public:
    std::string path(const std::string& fileName, int scale) {
        const QString file = dir_.filePath(QString::number(scale) + "_" + toQt(fileName));
        if (!QFile::exists(file)) {
            const bool small = fileName.find("Fly") != std::string::npos ||
                               fileName.find("Symbol") != std::string::npos ||
                               fileName.find("Rune") != std::string::npos;
            const QSize size = (small ? QSize(20, 20) : QSize(29, 40)) * scale;
            QImage image(size, QImage::Format_RGB32);
            image.fill(QColor(255, 0, 255)); // the background left out of flights
            QPainter p(&image);
            const auto hash = qHash(QString::fromStdString(fileName));
            p.fillRect(QRect(QPoint(2, 2) * scale, size - QSize(4, 4) * scale),
                       QColor::fromHsv(static_cast<int>(hash % 360), 160, 220));
            p.end();
            image.save(file, "BMP");
        }
        return file.toStdString();
    }

private:
    static QString toQt(const std::string& s) { return QString::fromStdString(s); }
    QTemporaryDir dir_;
};

struct TTestLine : TMessageLine {
    void write(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& m : messages)
            out.push_back(m.substr(0, 2));
        return out;
    }
    std::vector<std::string> messages;
};

inline TAssetSources drawnSources(TDrawnPictures& pictures) {
    TAssetSources s;
    s.picturePath = [&pictures](const std::string& f, int scale) {
        return pictures.path(f, scale);
    };
    s.soundFiles = [](const std::string&) {
        return std::optional<std::vector<std::string>>(std::vector<std::string>{});
    };
    s.missingSoundMessage = [](const std::string& n) { return "Can't find \"" + n + "\""; };
    s.soundLengthMs = [](const std::string&) { return 0; };
    s.chooseVariant = [](std::size_t) { return std::size_t{0}; };
    return s;
}

// One copy: Ann hosts (purple, column 1), Bob joins (blue, column 8); Ann is this copy's user.
struct TWindowCopy {
    explicit TWindowCopy(double timeScale = 0.0)
        : window(options),
          game(TGameServices{window.display(), window, dice, line, options, session}, true) {
        options.confirmMoves = false;
        options.autoEndTurn = false;
        window.setAssetSources(drawnSources(pictures));
        window.setPace({timeScale});
        window.setGame(&game);
        window.hooks.fatalError = [this](const std::string& text, bool) {
            fatalErrors.push_back(text);
        };
        window.hooks.logDebug = [this](const std::string& text) { debugLines.push_back(text); };
        window.hooks.sendChat = [this](const std::string& text) { chats.push_back(text); };
        window.soundPlayer().setDeviceOverride(false);
        game.addPlayer(TPlayerKind::user, "Ann", 0, 1, 0);
        game.addPlayer(TPlayerKind::other, "Bob", 1, 8, 1);
        game.assignPlayerRoles();
        game.createBoard();
    }

    TPlayer& host() { return *game.players[0]; }
    TPlayer& joiner() { return *game.players[1]; }
    TUserPlayer& local() { return *game.localPlayer; }
    TNormalSquare& square(int column, int row) { return game.board().square(column, row); }

    TCharacter& put(TPlayer& p, TClassCode code, const std::string& name, int column, int row) {
        TCharacter& c = p.addCharacter(name, static_cast<int>(code));
        c.showPicture(c.normalPicture);
        c.enterSquare(square(column, row), 1);
        return c;
    }

    // The local player's turn begins, as the game begins it.
    void beginLocalTurn() {
        game.currentPlayer = &local();
        game.turnNumber = 1;
        local().startTurn();
        window.syncNow();
    }

    template <class T = QWidget> T* find(const char* name) {
        return window.findChild<T*>(QString::fromUtf8(name));
    }

    TDrawnPictures pictures;
    TOptions options;
    TMainForm window;
    TScriptedDice dice;
    TTestLine line;
    TSessionHooks session;
    TGame game;
    std::vector<std::string> fatalErrors;
    std::vector<std::string> debugLines;
    std::vector<std::string> chats;
};

} // namespace sk::test
