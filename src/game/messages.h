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
// A copy whose connection was lost in play, and the host's answer; then each copy's proof
// that it took part in the match ("rp"), and the match goes on.
inline constexpr std::string_view rejoin = "rj";
inline constexpr std::string_view resumeProof = "rp";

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
                                        rejoin,
                                        resumeProof};

// The game messages whose fields hold a value the dice chose among more than two: a step's
// or a teleport's bump, the amount of a blow, a shot or a spell, a trap's resistance roll.
// Someone who did not see the match cannot know them, so a resume is proved over them
// ("sp" and the one-in-two outcomes of an assassin's or a disengaging roll are guessed too
// easily to count).
inline constexpr std::array rollCodes = {moveStep, teleport, blow,       shot,
                                         trap,     fireball, rangedSpell};

// Whether a game message (its text, code first) is one of them.
constexpr bool carriesRoll(std::string_view message) {
    for (const std::string_view code : rollCodes)
        if (message.size() > 2 && message.substr(0, 2) == code && message[2] == '~')
            return true;
    return false;
}

// Chat, the leaving and the rematch's messages go past the match: no digest of the match
// counts them.
constexpr bool beyondTheMatch(std::string_view message) {
    for (const std::string_view code : {chat, leaving, rematchRequest, rematchAccepted})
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
