/*
 * Turns the messages two copies exchange before a match, or on coming back to one, into text and
 * back into checked records. Outgoing values are gathered into a record, which msg::frame turns
 * into a message; an incoming body goes through msg::decodeBody to the record's decode. Fields
 * carry no names on the wire, so each encode and its decode must keep the same fields in the same
 * order. Malformed input from the other copy is refused with TProtocolError, but a foreign product
 * tag goes to fatal.
 */
#include "session/handshake.h"

#include <algorithm>

#include "game/character.h"
#include "game/fatal.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "session/settings/settings_store.h"
#include "session/shown_text.h"

#include "session/wire/framing.h"

namespace sk {

namespace {

// Class code 0 is valid for a single entry, so a side made up of empty slots decodes without
// complaint. This looks at the whole side afterwards and has to run on decoded records.
void requireCharacters(const TSideRecord& side) {
    if (side.count() == 0) {
        throw TProtocolError(
            shownText(QT_TRANSLATE_NOOP("TSessionCore", "The other copy's set-up gives %1 no "
                                                        "characters. %2"),
                      {side.name, shownText(noCharactersText.data())}));
    }
}

// A player's side for "ap": an empty slot is class 0 named "none".
TSideRecord sideOf(const TPlayer& player, int kind) {
    TSideRecord side{player.name, kind, player.colour, {}};
    for (std::size_t i = 0; i < side.characters.size(); ++i) {
        const TCharacter* c = player.character(static_cast<int>(i));
        if (!c)
            continue;
        const int code = static_cast<int>(c->classCode());
        // Code 0 stands for an empty slot on the wire. A real character sent with it would drop
        // out of count() at the receiver, so an occupied slot must have a code from 1 up.
        if (code < 1 || code > lastClassCode)
            fatal("Unknown class in a player's set-up");
        // The entry keeps its slot number. Characters in slots 0 and 2 leave slot 1 as a class 0
        // entry between them instead of moving up.
        side.characters[i] = {code, c->name};
    }
    return side;
}

// The side of "ap" at `index`, whose kind and colour are fixed by it.
TSideRecord decodeSide(TFieldReader& f, std::size_t index) {
    TSideRecord side;
    const std::string who = index == 0 ? "host player" : "own player";
    side.name = firstCharacters(f.nextField(), playerNameChars);
    // The host's player is the other copy's user here, this copy's own player its user.
    const int kind = index == 0 ? 1 : 0;
    // The same value as lower and upper bound makes readInt accept that one value alone: 1 for the
    // host's side, 0 for the own side. The field is still consumed, which keeps the later reads in
    // step.
    side.kind = f.readInt(kind, kind, who + " kind");
    const int colour = static_cast<int>(index);
    side.colour = f.readInt(colour, colour, who + " colour");
    side.decodeEntries(f);
    return side;
}

// A resume digest, the last field of its message: 64 lower-case hex digits.
std::string readDigest(TFieldReader& f, std::string_view code) {
    std::string digest = f.readText();
    // The size test matters for an empty text too, because all_of is true when there is nothing to
    // look at.
    const bool hex = digest.size() == 64 && std::all_of(digest.begin(), digest.end(), [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                     });
    if (!hex) {
        throw TProtocolError(shownText(
            QT_TRANSLATE_NOOP("TSessionCore", "The other copy's resume digest is not one: %1"),
            {peerExcerpt(digest)}));
    }
    // Nothing may follow the digest, so a record that holds one has to read it last.
    if (!f.rest().empty()) {
        throw TProtocolError(shownText(
            QT_TRANSLATE_NOOP("TSessionCore", "The other copy's \"%1\" has a field too many: %2"),
            {code, peerExcerpt(f.rest())}));
    }
    return digest;
}

} // namespace

bool couldBeginMessage(std::string_view text) {
    for (std::size_t i = 0; i < text.size() && i < 3; ++i) {
        // Only the bytes present are judged, so a short first read is not refused early: an empty
        // text, "c" and "cv" pass, "cv~" passes, and "cv1" fails at its third byte.
        const bool fits = i < 2 ? text[i] >= 'a' && text[i] <= 'z' : text[i] == '~';
        if (!fits) {
            return false;
        }
    }
    return true;
}

std::string wireText(std::string_view text, std::size_t limit) {
    // The cut comes before fieldText, so the limit counts characters of the text as the user gave
    // it.
    return fieldText(firstCharacters(text, limit));
}

int TSideRecord::count() const {
    // A class code converts to true unless it is 0. The name plays no part, so an entry named
    // "none" counts if it has a class.
    return static_cast<int>(std::count_if(characters.begin(), characters.end(),
                                          [](const TCharacterEntry& e) { return e.classCode; }));
}

// An empty name goes out as "none" and decode does not turn it back. A default entry therefore
// returns with class 0 and the name "none", and does not compare equal to the one sent.
std::string TCharacterEntry::encode() const {
    return std::to_string(classCode) + fieldDelimiter + (name.empty() ? "none" : fieldText(name));
}

TCharacterEntry TCharacterEntry::decode(TFieldReader& f) {
    TCharacterEntry entry;
    entry.classCode = f.readInt(noClass, lastClassCode, "class code");
    entry.name = firstCharacters(f.nextField(), maxCharacterNameChars);
    return entry;
}

std::string TSideRecord::encodeEntries() const {
    std::string body;
    // An encoded entry has at least its class digit, so body is empty only before the first one
    // and no separator leads the text. Four entries make eight fields.
    for (const TCharacterEntry& entry : characters)
        body += (body.empty() ? "" : "~") + entry.encode();
    return body;
}

// No count travels with the entries. Both copies must agree on characterRowCount, or the fields
// after the entries would be read from the wrong place.
void TSideRecord::decodeEntries(TFieldReader& f) {
    for (TCharacterEntry& entry : characters)
        entry = TCharacterEntry::decode(f);
}

std::string TClientVersion::encode() const {
    return product + fieldDelimiter + version;
}

TClientVersion TClientVersion::decode(TFieldReader& f) {
    TClientVersion v;
    v.product = f.readText();
    if (v.product != productTag) {
        fatal(std::string(notSkirmarkText), true);
    }
    // The version is read but not compared here, so a copy with another version still decodes.
    v.version = f.readText();
    return v;
}

// The host's name is a user's text and goes through wireText; the version is put in as it stands.
std::string TVersionReply::encode() const {
    return std::string(accepted ? "1" : "0") + "~" + version + "~" +
           wireText(hostName, playerNameChars);
}

TVersionReply TVersionReply::decode(TFieldReader& f) {
    TVersionReply r;
    r.accepted = f.nextField() == "1";
    r.version = f.readText();
    r.hostName = firstCharacters(f.nextField(), playerNameChars);
    return r;
}

std::string TRejoin::encode() const {
    return std::to_string(held) + fieldDelimiter + digest;
}

TRejoin TRejoin::decode(TFieldReader& f) {
    TRejoin r;
    r.held = f.readInt(0, maxRejoinCount, "messages held");
    // The code passed along serves only the error text, which names the message that had a field
    // too many.
    r.digest = readDigest(f, msg::rejoin);
    return r;
}

std::string TResumeProof::encode() const {
    return digest;
}

TResumeProof TResumeProof::decode(TFieldReader& f) {
    return {readDigest(f, msg::resumeProof)};
}

// Kind and colour stay 0 here, since encode leaves them out and the reader sets its own. The loop
// runs over rows and writes to the same index of characters, so rows may not be the longer of the
// two.
TClientSetup TClientSetup::of(std::string_view name, const TCharacterRows& rows) {
    TClientSetup setup;
    setup.side.name = firstCharacters(name, playerNameChars);
    for (std::size_t i = 0; i < rows.size(); ++i)
        setup.side.characters[i] = {rows[i].classCode,
                                    firstCharacters(rows[i].name, maxCharacterNameChars)};
    return setup;
}

std::string TClientSetup::encode() const {
    return fieldText(side.name) + "~" + side.encodeEntries();
}

TClientSetup TClientSetup::decode(TFieldReader& f) {
    TClientSetup setup;
    setup.side.name = firstCharacters(f.nextField(), playerNameChars);
    // The message carries neither value. To the host the joiner is the other copy's user, kind 1,
    // and the second side, colour 1.
    setup.side.kind = 1;
    setup.side.colour = 1;
    setup.side.decodeEntries(f);
    return setup;
}

TPlayerSetup TPlayerSetup::of(const TCircularList<TPlayer>& players, std::size_t receiver) {
    // This comes before players[0] and players[1] are read.
    if (players.size() != 2)
        fatal("Oops - a set-up message needs both players");
    // Kind is seen from the receiver: with receiver 1 the sides get kinds 1 and 0, the pair
    // decodeSide insists on. Colour is taken from the player unchanged, so players[0] must have
    // colour 0 and players[1] colour 1 for the other copy to accept the message.
    return {{sideOf(*players[0], 1), sideOf(*players[1], receiver == 1 ? 0 : 1)}};
}

std::string TPlayerSetup::encode() const {
    std::string body;
    for (const TSideRecord& side : sides) {
        // Each side is name, kind, colour and eight entry fields, 11 in all and 22 for the
        // message. After the first side body holds separators even if the name was empty, so the
        // second side is always set apart.
        body += body.empty() ? "" : "~";
        body += fieldText(side.name) + "~" + std::to_string(side.kind) + "~" +
                std::to_string(side.colour) + "~" + side.encodeEntries();
    }
    return body;
}

TPlayerSetup TPlayerSetup::decode(TFieldReader& f) {
    TPlayerSetup setup;
    for (std::size_t i = 0; i < setup.sides.size(); ++i)
        setup.sides[i] = decodeSide(f, i);
    return setup;
}

std::string clientVersionMessage() {
    return msg::frame(TClientVersion{});
}

// This copy's own version goes out with a refusal as well as with an acceptance.
std::string versionReplyMessage(bool accepted, std::string_view hostName) {
    return msg::frame(
        TVersionReply{accepted, std::string(handshakeVersion), std::string(hostName)});
}

std::string clientSetupMessage(std::string_view name, const TCharacterRows& rows) {
    return msg::frame(TClientSetup::of(name, rows));
}

std::string playerSetupMessage(const TCircularList<TPlayer>& players, std::size_t receiver) {
    return msg::frame(TPlayerSetup::of(players, receiver));
}

TSideRecord readClientSetup(std::string_view body) {
    TSideRecord side = msg::decodeBody<TClientSetup>(body).side;
    requireCharacters(side);
    return side;
}

std::array<TSideRecord, 2> readPlayerSetup(std::string_view body) {
    const std::array<TSideRecord, 2> sides = msg::decodeBody<TPlayerSetup>(body).sides;
    // One side without characters refuses the whole message. The host's side is looked at first,
    // so it is the one named when both are empty.
    for (const TSideRecord& side : sides) {
        requireCharacters(side);
    }
    return sides;
}

// QT_TRANSLATE_NOOP marks the text for the catalogue and yields it unchanged, so it must stay a
// literal. The values fill %1 and %2 in list order, host first.
std::string versionMismatchText(std::string_view hostVersion, std::string_view clientVersion) {
    return shownText(QT_TRANSLATE_NOOP("TSessionCore",
                                       "Can't play with different versions:\rHost Version:   %1\r"
                                       "Client Version: %2"),
                     {hostVersion, clientVersion});
}

// The name is passed as a value and not joined to the text, which would no longer match its
// catalogue entry.
std::string connectionLostText(std::string_view opponent) {
    return shownText(QT_TRANSLATE_NOOP("TSessionCore", "Your connection to %1 has been lost.\r\r"
                                                       "This match cannot be continued."),
                     {opponent});
}

std::string opponentLeftText(std::string_view opponent) {
    return shownText(QT_TRANSLATE_NOOP("TSessionCore",
                                       "%1 has left the match.\r\rThis match cannot be continued."),
                     {opponent});
}

std::string listenFailedText(int port, std::string_view reason) {
    return shownText(
        QT_TRANSLATE_NOOP("TSessionCore", "Couldn't listen for a connection on port %1: %2"),
        {std::to_string(port), reason});
}

} // namespace sk
