/*
 * Turns a recorded match into plain text and back. Writing is a single pass that escapes each free
 * text. Reading checks the format line, then hands the remaining lines one by one to a TReader,
 * which fills a TReplay and keeps track of what it has already seen. The helpers refuse bad input
 * by throwing TBadLine, and readReplay turns that into a result with the line number. Order
 * matters: a player line must come before the lines that refer to that player, and no header line
 * may follow the first message.
 */
#include "session/wire/replay_file.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "game/fields.h"
#include "game/messages.h"
#include "session/wire/dispatcher.h"
#include "session/wire/framing.h"
#include "util/text_encoding.h"

namespace sk {

namespace {

// Ends in a blank, so the format number follows directly, as in "skirmark replay 1".
constexpr std::string_view magic = "skirmark replay ";
constexpr int lastPlayer = 1;
constexpr std::int64_t firstClass = 1; // knight, assassin, cleric, sorceress
constexpr std::int64_t lastClass = 4;
constexpr std::size_t charactersEach = 4;

// Texts stay on their line: a backslash, a line feed and a carriage return are escaped.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The backslash needs an escape of its own. Without it a text holding a backslash and the
        // letter n would come back as a line feed.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// The refusal that the checks below throw. It carries only the reason; the line number is added by
// readReplay, which catches it.
struct TBadLine {
    std::string why;
};

// A text of the file as it was before it was escaped: refused when it is not UTF-8 or holds
// more than `maxBytes` bytes (`limit` names the limit in the refusal). An escape takes two
// bytes, so a raw text longer than twice that is refused before anything is copied.
std::string unescaped(std::string_view text, std::string_view what, std::size_t maxBytes,
                      const std::string& limit) {
    const auto tooLong = [&] {
        return TBadLine{"the " + std::string(what) + " is longer than " + limit};
    };
    if (text.size() > 2 * maxBytes) {
        throw tooLong();
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // The character after the backslash is consumed here, so two backslashes and an n give a
        // backslash and an n, not a line feed. A backslash at the very end yields a zero byte,
        // which matches no escape and is refused below.
        const char next = i + 1 < text.size() ? text[++i] : '\0';
        if (next == '\\') {
            out += '\\';
        } else if (next == 'n') {
            out += '\n';
        } else if (next == 'r') {
            out += '\r';
        } else {
            throw TBadLine{"a backslash must be followed by \\, n or r"};
        }
    }
    // The check before the loop only bounds the raw text. With a limit of 80 bytes, 100 plain
    // bytes pass that one and are caught here.
    if (out.size() > maxBytes) {
        throw tooLong();
    }
    if (!isValidUtf8(out)) {
        throw TBadLine{"the " + std::string(what) + " is not UTF-8 text"};
    }
    return out;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes of UTF-8 have the form 10xxxxxx and are not counted. The two bytes C3
        // A9 make one character: C3 masks to C0 and counts, A9 masks to 80 and does not. The count
        // means something only for valid UTF-8, so callers run unescaped first.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A name or label of at most `chars` characters (each of at most four bytes of UTF-8).
std::string limitedText(std::string_view text, std::string_view what, std::size_t chars) {
    const std::string limit = std::to_string(chars) + " characters";
    // The byte limit comes first and is the loosest that fits: 20 characters allow 80 bytes, or
    // 160 while still escaped. A name of 21 plain letters passes it and is refused by the
    // character count below.
    std::string out = unescaped(text, what, 4 * chars, limit);
    if (characterCount(out) > chars) {
        throw TBadLine{"the " + std::string(what) + " is longer than " + limit};
    }
    return out;
}

// A value of the file as a refusal quotes it: a few bytes, never the whole of a long one.
std::string quoted(std::string_view value) {
    return "\"" + peerExcerpt(value) + "\"";
}

// A chat line holds one field of at most maxChatChars characters, as a live copy sends it.
void checkChat(std::string_view message) {
    // The caller has already matched the chat keyword and one delimiter at the start, so the cut
    // is within the message.
    std::string_view body = message.substr(msg::chat.size() + 1);
    // The first delimiter must also be the last byte. A second field puts an earlier delimiter in
    // the body and is refused. An empty body fails the first test, so size() - 1 is not reached
    // with a size of zero.
    if (!body.ends_with(fieldDelimiter) || body.find(fieldDelimiter) != body.size() - 1) {
        throw TBadLine{"a chat message holds one field"};
    }
    body.remove_suffix(1);
    if (characterCount(body) > maxChatChars) {
        throw TBadLine{"the chat line is longer than " + std::to_string(maxChatChars) +
                       " characters"};
    }
}

// Splits off the next word of `rest` (up to a blank) and leaves the remainder.
std::string_view word(std::string_view& rest, std::string_view what) {
    // Without a blank, end is npos and the whole remainder becomes the word.
    const std::size_t end = rest.find(' ');
    const std::string_view w = rest.substr(0, end);
    // Exactly one blank is dropped. Further blanks stay in the remainder, so a name may begin with
    // one, while a doubled blank in front of another word makes that word empty and refused.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (w.empty()) {
        throw TBadLine{"the " + std::string(what) + " is missing"};
    }
    return w;
}

// Reads the next word as a whole number from 0 to `high`. The word must be used up entirely: "12x"
// stops at the x, "+5" does not parse, "-1" parses but is below 0, and a value too large for 64
// bits sets ec. All four are refused.
std::int64_t number(std::string_view& rest, std::string_view what, std::int64_t high) {
    const std::string_view w = word(rest, what);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc() || end != w.data() + w.size() || value < 0 || value > high) {
        throw TBadLine{"the " + std::string(what) + " " + quoted(w) +
                       " is not a number from 0 to " + std::to_string(high)};
    }
    return value;
}

// Collects one file, line by line. A throw may leave it partly filled, so it is not used again
// after a refusal. finish() must have passed before the replay is taken out.
class TReader {
public:
    void line(std::string_view text) {
        std::string_view rest = text;
        // An empty line has no first word and is refused here.
        const std::string_view key = word(rest, "keyword");
        if (key == "m") {
            message(rest);
            return;
        }
        // The first stored message closes the header. The players that messages refer to are
        // therefore settled, and the messages form one unbroken block at the end, which readReplay
        // relies on when it works out where they start.
        if (!replay_.messages.empty()) {
            throw TBadLine{quoted(key) + " comes after the messages"};
        }
        if (key == "program") {
            replay_.program = label(rest, "program's version", sawProgram_);
        } else if (key == "date") {
            replay_.date = label(rest, "date", sawDate_);
        } else if (key == "player") {
            player(rest);
        } else if (key == "character") {
            character(rest);
        } else if (key == "saved-by") {
            savedBy(rest);
        } else {
            throw TBadLine{"unknown line " + quoted(key)};
        }
    }
    // What a whole file must have, checked once it has been read.
    void finish() const {
        // Numbers are 0 or 1 and cannot repeat, so two entries mean that both players are there.
        // The program and date lines are optional, and a file without messages is accepted.
        if (replay_.players.size() != 2) {
            throw TBadLine{"the file names " + std::to_string(replay_.players.size()) +
                           " players instead of 2"};
        }
        if (!sawSavedBy_) {
            throw TBadLine{"the file does not say which player saved it"};
        }
        for (const TReplayPlayer& p : replay_.players) {
            // Both sides must agree: player 0 hosting and player 1 not hosting pass, any other
            // pairing fails. Together with the count above this leaves exactly one host.
            if (p.hosting != (p.number == 0)) {
                throw TBadLine{"the host must be player 0 and the joiner player 1"};
            }
            if (charactersOf(p.number) == 0) {
                throw TBadLine{"player " + std::to_string(p.number) + " has no characters"};
            }
        }
    }
    // Handed out as changeable so that readReplay can move the content out. messageLines() must be
    // asked before that.
    TReplay& replay() { return replay_; }
    int messageLines() const { return static_cast<int>(replay_.messages.size()); }

private:
    // `seen` is the flag of this one keyword and is set here, so a second line of the same kind is
    // refused. The rest of the line is the text, blanks included, and it may be empty.
    std::string label(std::string_view rest, std::string_view what, bool& seen) {
        if (seen) {
            throw TBadLine{"the " + std::string(what) + " is given twice"};
        }
        seen = true;
        return limitedText(rest, what, replayLabelChars);
    }
    std::size_t charactersOf(int player) const {
        return static_cast<std::size_t>(
            std::count_if(replay_.characters.begin(), replay_.characters.end(),
                          [&](const TReplayCharacter& c) { return c.player == player; }));
    }
    void player(std::string_view rest) {
        TReplayPlayer p;
        p.number = static_cast<int>(number(rest, "player number", lastPlayer));
        const std::string_view side = word(rest, "side");
        if (side != "host" && side != "join") {
            throw TBadLine{"the side must be host or join, not " + quoted(side)};
        }
        // The set filled here is what knownPlayer looks in, so character, saved-by and message
        // lines for this number are accepted from now on.
        if (!numbers_.insert(p.number).second) {
            throw TBadLine{"player " + std::to_string(p.number) + " is named twice"};
        }
        p.hosting = side == "host";
        p.name =
            limitedText(rest, "name of player " + std::to_string(p.number), replayPlayerNameChars);
        replay_.players.push_back(std::move(p));
    }
    void character(std::string_view rest) {
        TReplayCharacter c;
        c.player = knownPlayer(number(rest, "player number", lastPlayer));
        const std::int64_t classCode = number(rest, "class", lastClass);
        // number() lets 0 through, so the lower bound needs a check of its own.
        if (classCode < firstClass) {
            throw TBadLine{"the class must be from " + std::to_string(firstClass) + " to " +
                           std::to_string(lastClass)};
        }
        c.classCode = static_cast<int>(classCode);
        // Tested before the new one is stored: with four already there, the fifth is refused.
        if (charactersOf(c.player) >= charactersEach) {
            throw TBadLine{"player " + std::to_string(c.player) + " has more than " +
                           std::to_string(charactersEach) + " characters"};
        }
        c.name = limitedText(rest, "character's name", replayCharacterNameChars);
        replay_.characters.push_back(std::move(c));
    }
    void savedBy(std::string_view rest) {
        // A separate flag is needed because savedBy starts as 0, which is also a valid player
        // number.
        if (sawSavedBy_) {
            throw TBadLine{"the saving player is given twice"};
        }
        replay_.savedBy = knownPlayer(number(rest, "player number", lastPlayer));
        sawSavedBy_ = true;
    }
    void message(std::string_view rest) {
        if (replay_.messages.size() >= maxReplayMessages) {
            throw TBadLine{"the file holds more than " + std::to_string(maxReplayMessages) +
                           " messages, more than any match"};
        }
        TJournalEntry e;
        e.number = static_cast<std::uint32_t>(number(rest, "message number", maxReplayMessages));
        // Numbers run from 1 without gaps: with two messages stored the next must be 3. A line
        // that was lost, repeated or moved shows up here.
        if (e.number != replay_.messages.size() + 1) {
            throw TBadLine{"message " + std::to_string(e.number) + " should be message " +
                           std::to_string(replay_.messages.size() + 1)};
        }
        e.player =
            static_cast<std::uint8_t>(knownPlayer(number(rest, "player number", lastPlayer)));
        e.millis = number(rest, "time", INT64_MAX);
        const std::string_view way = word(rest, "way");
        if (way != "s" && way != "a") {
            throw TBadLine{"the way must be s (sent) or a (applied), not " + quoted(way)};
        }
        e.way = way == "s" ? TJournalWay::sent : TJournalWay::applied;
        // The text is the last item on the line, so it may contain blanks. Its limit is in bytes,
        // unlike the limits of names and labels.
        e.text = unescaped(rest, "message", TMessageReader::maxMessageBytes,
                           std::to_string(TMessageReader::maxMessageBytes) +
                               " bytes, the longest the wire takes");
        if (e.text.empty()) {
            throw TBadLine{"the message is empty"};
        }
        // A terminator marks where a message ends, so one inside the text would make the entry
        // more than one message.
        if (e.text.find(messageTerminator) != std::string::npos) {
            throw TBadLine{"the message holds its terminator \"^\""};
        }
        // The delimiter is part of the test, so a longer keyword that merely begins with the same
        // letters is not taken for chat.
        if (e.text.starts_with(std::string(msg::chat) + fieldDelimiter)) {
            checkChat(e.text);
        }
        replay_.messages.push_back(std::move(e));
    }
    int knownPlayer(std::int64_t n) const {
        if (!numbers_.contains(static_cast<int>(n))) {
            throw TBadLine{"player " + std::to_string(n) + " is not named in the header"};
        }
        return static_cast<int>(n);
    }

    TReplay replay_;
    std::set<int> numbers_;
    bool sawSavedBy_ = false;
    bool sawProgram_ = false;
    bool sawDate_ = false;
};

// ok stays false and the replay stays empty, so a refusal hands out nothing of what was read
// before it.
TReplayRead refused(int line, const std::string& why) {
    TReplayRead r;
    r.errorLine = line;
    r.error = "line " + std::to_string(line) + ": " + why;
    return r;
}

} // namespace

// Writes the lines in an order the reader accepts: players before the lines that refer to them,
// messages last. Every line ends in a line feed, the last one too, because the reader takes a
// missing one as a sign of a cut file. A message line looks like "m 3 0 1500 s " followed by its
// text.
std::string writeReplay(const TReplay& replay) {
    std::string out = std::string(magic) + std::to_string(replayFormatVersion) + "\n";
    out += "program " + escaped(replay.program) + "\n";
    out += "date " + escaped(replay.date) + "\n";
    for (const TReplayPlayer& p : replay.players) {
        out += "player " + std::to_string(p.number) + (p.hosting ? " host " : " join ") +
               escaped(p.name) + "\n";
    }
    for (const TReplayCharacter& c : replay.characters) {
        out += "character " + std::to_string(c.player) + " " + std::to_string(c.classCode) + " " +
               escaped(c.name) + "\n";
    }
    out += "saved-by " + std::to_string(replay.savedBy) + "\n";
    for (const TJournalEntry& e : replay.messages) {
        out += "m " + std::to_string(e.number) + " " + std::to_string(e.player) + " " +
               std::to_string(e.millis) + (e.way == TJournalWay::sent ? " s " : " a ") +
               escaped(e.text) + "\n";
    }
    return out;
}

TReplayRead readReplay(std::string_view text) {
    const std::size_t firstEnd = text.find('\n');
    std::string_view head = text.substr(0, firstEnd);
    if (head.ends_with('\r')) {
        head.remove_suffix(1);
    }
    if (!head.starts_with(magic)) {
        return refused(1, "this is not a Skirmark replay");
    }
    // Compared as text, not as a number, so "01" is refused even where 1 is the known format.
    if (head.substr(magic.size()) != std::to_string(replayFormatVersion)) {
        return refused(1, "replay format " + quoted(head.substr(magic.size())) +
                              " is not known to this version, which reads format " +
                              std::to_string(replayFormatVersion));
    }
    TReader reader;
    int lineNumber = 1;
    std::string_view rest = firstEnd == std::string_view::npos ? "" : text.substr(firstEnd + 1);
    try {
        while (!rest.empty()) {
            ++lineNumber;
            const std::size_t start = text.size() - rest.size();
            // `rest` is the tail of `text`, so the difference in size is the offset of this line:
            // with 60 of 100 bytes left it starts at 40.
            const std::size_t end = rest.find('\n');
            const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(length);
            // Dropping it loses no content, since a carriage return that belongs to a text is
            // written as an escape.
            if (line.ends_with('\r')) {
                line.remove_suffix(1); // saved again by an editor on another system
            }
            // The line feed counts towards the size, and a file of exactly maxReplayBytes still
            // passes.
            if (start + length > maxReplayBytes) {
                reader.line(line); // a fault of its own first: a name far too long is named
                throw TBadLine{"the file goes on past " + std::to_string(maxReplayBytes >> 20) +
                               " MB, more than any match holds"};
            }
            // Checked before the line is parsed, so half a message is not taken for a whole one.
            if (end == std::string_view::npos) {
                throw TBadLine{"the last line has no end: the file is cut short"};
            }
            reader.line(line);
        }
        reader.finish(); // what is missing is named at the last line
    } catch (const TBadLine& bad) {
        return refused(lineNumber, bad.why);
    }
    TReplayRead r;
    r.ok = true;
    // Counts back from the last line. With 8 header lines and 3 messages the last line is 11, and
    // 11 - 3 + 1 gives 9. Without messages the result is one past the last line.
    r.firstMessageLine = lineNumber - reader.messageLines() + 1;
    r.replay = std::move(reader.replay());
    return r;
}

} // namespace sk
