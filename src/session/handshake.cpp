/*
 * Builds and reads the messages two copies exchange before a match, along with the texts of the
 * error boxes. Names the writers take directly from the user pass through wireText, so that each
 * stays one field. The readers walk a message body field by field into TSideRecord values and
 * touch no game state, so a refused message leaves nothing half applied. Order matters throughout:
 * the readers take the fields in the order the writers put them.
 */
#include "session/handshake.h"

#include <algorithm>

#include "game/fatal.h"
#include "game/messages.h"
#include "game/player.h"
#include "session/settings/settings_store.h"
#include "session/wire/framing.h"

namespace sk {

namespace {

// Starts wherever the reader stands, so the fields ahead of the entries must have been taken
// already. An empty slot still has a name field, which is consumed to keep the next entry aligned.
void readEntries(TFieldReader& fields, TSideRecord& side) {
    for (TCharacterEntry& entry : side.characters) {
        entry.classCode = fields.readInt(noClass, lastClassCode, "class code");
        entry.name = firstCharacters(fields.nextField(), maxCharacterNameChars);
    }
}

// The error quotes side.name, so the name has to be filled in before this runs.
void requireCharacters(const TSideRecord& side) {
    if (side.count() == 0) {
        throw TProtocolError("The other copy's set-up gives " + side.name + " no characters. " +
                             std::string(noCharactersText));
    }
}

} // namespace

bool couldBeginMessage(std::string_view text) {
    // Shorter input is judged on what is there: an empty text or "c" passes, "cv~" passes, and
    // "cvx" fails at its third byte. Bytes after the third are not looked at.
    for (std::size_t i = 0; i < text.size() && i < 3; ++i) {
        const bool fits = i < 2 ? text[i] >= 'a' && text[i] <= 'z' : text[i] == '~';
        if (!fits) {
            return false;
        }
    }
    return true;
}

// The cut comes before fieldText, so the limit counts the user's own characters and not those of
// the cleaned result.
std::string wireText(std::string_view text, std::size_t limit) {
    return fieldText(firstCharacters(text, limit));
}

int TSideRecord::count() const {
    // The class code itself is the test, zero being an empty slot: codes 3, 0, 1, 0 count as 2.
    return static_cast<int>(std::count_if(characters.begin(), characters.end(),
                                          [](const TCharacterEntry& e) { return e.classCode; }));
}

std::string clientVersionMessage() {
    return frameMessage(msg::clientVersion,
                        std::string(productTag) + "~" + std::string(handshakeVersion));
}

std::string versionReplyMessage(bool accepted, std::string_view hostName) {
    return frameMessage(msg::versionReply, std::string(accepted ? "1" : "0") + "~" +
                                               std::string(handshakeVersion) + "~" +
                                               wireText(hostName, playerNameChars));
}

std::string clientSetupMessage(std::string_view name, const TCharacterRows& rows) {
    std::string body = wireText(name, playerNameChars);
    for (const TCharacterRow& row : rows) {
        const std::string characterName = wireText(row.name, maxCharacterNameChars);
        // An unnamed character travels as "none", so class 0 without a name adds "~0~none". The
        // reader gives that word no special treatment and stores it as the name.
        body += "~" + std::to_string(row.classCode) + "~" +
                (characterName.empty() ? "none" : characterName);
    }
    return frameMessage(msg::clientSetup, body);
}

// Needs at least one player, as players[0] is read unconditionally. With receiver 1 the calls pass
// 1 for the host and 0 for the receiver, in step with the kinds readPlayerSetup insists on.
std::string playerSetupMessage(const TCircularList<TPlayer>& players, std::size_t receiver) {
    std::string text = std::string(msg::playerSetup) + "~" + players[0]->buildCharInfoMessage(1);
    for (std::size_t k = 1; k < players.size(); ++k) {
        text += "~" + players[k]->buildCharInfoMessage(k == receiver ? 0 : 1);
    }
    return text + "~^";
}

TSideRecord readClientSetup(std::string_view body) {
    TFieldReader fields(body, msg::clientSetup);
    TSideRecord side;
    side.name = firstCharacters(fields.nextField(), playerNameChars);
    // An "rc" carries neither kind nor colour; the host fills in the values of a joining opponent.
    side.kind = 1;
    side.colour = 1;
    readEntries(fields, side);
    requireCharacters(side);
    return side;
}

std::array<TSideRecord, 2> readPlayerSetup(std::string_view body) {
    TFieldReader fields(body, msg::playerSetup);
    std::array<TSideRecord, 2> sides;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        TSideRecord& side = sides[i];
        const std::string who = i == 0 ? "host player" : "own player";
        side.name = firstCharacters(fields.nextField(), playerNameChars);
        // The host's player is the other copy's user here, this copy's own player its user.
        const int kind = i == 0 ? 1 : 0;
        // Equal lower and upper bounds leave a single acceptable value.
        side.kind = fields.readInt(kind, kind, who + " kind");
        const int colour = static_cast<int>(i);
        side.colour = fields.readInt(colour, colour, who + " colour");
        readEntries(fields, side);
    }
    // Runs once both records are read, so a malformed field in the second is reported ahead of an
    // empty first side.
    for (const TSideRecord& side : sides) {
        requireCharacters(side);
    }
    return sides;
}

std::string versionMismatchText(std::string_view hostVersion, std::string_view clientVersion) {
    return "Can't play with different versions:\rHost Version:   " + std::string(hostVersion) +
           "\rClient Version: " + std::string(clientVersion);
}

std::string connectionLostText(std::string_view opponent) {
    return "Your connection to " + std::string(opponent) + " has been lost.\r\r" +
           "This match cannot be continued.";
}

std::string opponentLeftText(std::string_view opponent) {
    return std::string(opponent) + " has left the match.\r\r" + "This match cannot be continued.";
}

std::string listenFailedText(int port, std::string_view reason) {
    return "Couldn't listen for a connection on port " + std::to_string(port) + ": " +
           std::string(reason);
}

} // namespace sk
