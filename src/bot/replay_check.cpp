/*
 * Checks a saved match by playing it through again without a window. The file is loaded, parsed
 * and run to its last message, and a failure at any of these stages prints its reason and returns
 * bot_exit::refused. The opening line is printed before the playback, so it appears even when a
 * later message does not apply.
 */
#include "bot/replay_check.h"

#include "bot/bot_options.h"
#include "bot/summary_text.h"
#include "game/game.h"
#include "game/player.h"
#include "session/replay_store.h"
#include "session/session_core.h"
#include "session/wire/playback.h"
#include "session/wire/replay_file.h"
#include "view/headless_display.h"

namespace sk {

namespace {

std::string sideOf(const TReplay& replay, int number) {
    for (const TReplayPlayer& p : replay.players)
        if (p.number == number)
            return p.name + (p.hosting ? " (host)" : " (joined)");
    return {};
}

} // namespace

int checkReplay(const std::string& path, std::ostream& out, std::ostream& err) {
    const TReplayFileText file = loadReplayFile(path);
    if (!file.ok) {
        err << "skirmark-bot: " << path << ": " << file.error << "\n";
        return bot_exit::refused;
    }
    TReplayRead read = readReplay(file.text);
    if (!read.ok) {
        err << "skirmark-bot: " << path << ": " << read.error << "\n";
        return bot_exit::refused;
    }
    const TReplay& r = read.replay;
    // The sides are numbered 0 and 1, so 1 - savedBy is the opponent: 0 gives 1, and 1 gives 0.
    out << "Replay saved by " << sideOf(r, r.savedBy) << " against " << sideOf(r, 1 - r.savedBy)
        << " on " << r.date << " with Skirmark " << r.program << ": " << r.messages.size()
        << " messages\n";
    // Has to be taken before the playback is built: r refers into read.replay, which is moved away
    // there.
    const std::string messagesDigest = matchDigestOf(r.messages);
    THeadlessDisplay display;
    TOptions options;
    TPlayback playback(std::move(read.replay), read.firstMessageLine, display, display, options,
                       true);
    if (!playback.runTo(playback.size(), true)) {
        err << "skirmark-bot: " << path << ": " << playback.error() << "\n";
        return bot_exit::refused;
    }
    const TGame& game = playback.game();
    // A match that stopped early still counts as a good replay and returns bot_exit::done.
    if (game.gameOver) {
        for (const std::string& line : summaryLines(game))
            out << line << "\n";
    } else {
        out << "The match was broken off in turn " << game.turnNumber << ".\n";
    }
    out << digestLine(game) << "\n";
    out << "Match digest: " << messagesDigest << "\n";
    return bot_exit::done;
}

} // namespace sk
