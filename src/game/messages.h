#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every two-letter code of the wire, written once. The game objects send with them, the
// session routes and the dispatcher applies by them, and the referee and the tests' cheating
// copy read them. A message is the code, "~", each field followed by "~", and "^".
namespace sk::msg {

// The handshake and the messages the receiving copy handles at once.
inline constexpr std::string_view clientVersion = "cv";
inline constexpr std::string_view versionReply = "rv";
inline constexpr std::string_view clientSetup = "rc";
inline constexpr std::string_view playerSetup = "ap";
inline constexpr std::string_view startingPlayer = "sp";
inline constexpr std::string_view chat = "ch";
inline constexpr std::string_view leaving = "lv";
// A copy whose connection was lost in play, and the host's answer: the match goes on.
inline constexpr std::string_view rejoin = "rj";

// The game messages, applied from the queue one at a time.
inline constexpr std::string_view nextTurn = "gn";
inline constexpr std::string_view moveStep = "ms";
inline constexpr std::string_view partingShot = "ps";
inline constexpr std::string_view gotAway = "ga";
inline constexpr std::string_view fight = "sm";
inline constexpr std::string_view blow = "am";
inline constexpr std::string_view surprise = "as";
inline constexpr std::string_view shotAnnounced = "sr";
inline constexpr std::string_view shot = "ar";
inline constexpr std::string_view invisibility = "in";
inline constexpr std::string_view engagement = "mi";
inline constexpr std::string_view idleEnd = "dc";
inline constexpr std::string_view regain = "re";
inline constexpr std::string_view normalPicture = "ni";
inline constexpr std::string_view shieldEnds = "sh";
inline constexpr std::string_view spellAnnounced = "ss";
inline constexpr std::string_view selfSpell = "sf";
inline constexpr std::string_view rangedSpell = "rs";
inline constexpr std::string_view sword = "sw";
inline constexpr std::string_view trap = "st";
inline constexpr std::string_view teleport = "te";
inline constexpr std::string_view fireball = "fi";
inline constexpr std::string_view rematchRequest = "rr";
inline constexpr std::string_view rematchAccepted = "ac";

inline constexpr std::array allCodes = {clientVersion,
                                        versionReply,
                                        clientSetup,
                                        playerSetup,
                                        startingPlayer,
                                        chat,
                                        leaving,
                                        nextTurn,
                                        moveStep,
                                        partingShot,
                                        gotAway,
                                        fight,
                                        blow,
                                        surprise,
                                        shotAnnounced,
                                        shot,
                                        invisibility,
                                        engagement,
                                        idleEnd,
                                        regain,
                                        normalPicture,
                                        shieldEnds,
                                        spellAnnounced,
                                        selfSpell,
                                        rangedSpell,
                                        sword,
                                        trap,
                                        teleport,
                                        fireball,
                                        rematchRequest,
                                        rematchAccepted,
                                        rejoin};

// Chat and the rematch's messages go past the match: no digest of the match counts them.
constexpr bool beyondTheMatch(std::string_view message) {
    for (const std::string_view code : {chat, rematchRequest, rematchAccepted})
        if (message.starts_with(code) && (message.size() == 2 || message[2] == '~'))
            return true;
    return false;
}

// Two lower-case letters each, and no code twice: a receiver tells messages apart by them.
constexpr bool codesAreDistinct() {
    for (std::size_t i = 0; i < allCodes.size(); ++i) {
        const std::string_view c = allCodes[i];
        if (c.size() != 2 || c[0] < 'a' || c[0] > 'z' || c[1] < 'a' || c[1] > 'z')
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (allCodes[j] == c)
                return false;
    }
    return true;
}
static_assert(codesAreDistinct());

} // namespace sk::msg
