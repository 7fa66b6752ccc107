#pragma once

#include <string>
#include <string_view>

#include "game/fields.h"
#include "game/messages.h"

// One record per message that has fields: its values, its code, `encode()` giving the body
// the game sends and `decode()` reading a received body. The encoder and the decoder of a
// message sit side by side, so the writer and the reader agree by construction. decode
// reads every field and checks its range (TProtocolError naming the field); whether the
// values make sense in the game (the character exists, it is the sender's ...) is the
// dispatcher's to check. The fieldless messages ("gn", "lv", "rr", "ac") have no record.
namespace sk {

class TCharacter;

namespace msg {

// A character as the messages name it: its player's number (0..1) and its own (0..3).
struct TWho {
    int player = 0;
    int character = 0;

    // The character's numbers; 0~0 for none.
    static TWho of(const TCharacter* c);
    std::string encode() const;
    // The fields are named "<what> player" and "<what> character" in error texts.
    static TWho decode(TFieldReader& f, std::string_view what);
    bool operator==(const TWho&) const = default;
};

// The whole message: code, "~", the record's body, "~", "^".
template <class R> std::string frame(const R& record) {
    return frameMessage(R::code, record.encode());
}

// A received body read as record R: TProtocolError for a field out of range.
template <class R> R decodeBody(std::string_view body) {
    TFieldReader fields(body, R::code);
    return R::decode(fields);
}

// "sp": who begins, sent by the host.
struct TStartingPlayer {
    static constexpr std::string_view code = startingPlayer;
    int player = 0;
    std::string encode() const;
    static TStartingPlayer decode(TFieldReader& f);
    bool operator==(const TStartingPlayer&) const = default;
};

// One text, shown as it came: chat ("ch") and the status lines that announce an action.
// The text travels with its "~" and "^" made blanks.
template <const std::string_view& Code> struct TTextMessage {
    static constexpr std::string_view code = Code;
    std::string text;
    std::string encode() const { return fieldText(text); }
    static TTextMessage decode(TFieldReader& f) { return {f.readText()}; }
    bool operator==(const TTextMessage&) const = default;
};
using TChat = TTextMessage<chat>;
using TPartingShot = TTextMessage<partingShot>;
using TFight = TTextMessage<fight>;
using TShotAnnounced = TTextMessage<shotAnnounced>;
using TSpellAnnounced = TTextMessage<spellAnnounced>;

inline constexpr std::string_view casterField = "caster";
inline constexpr std::string_view characterField = "character";

// A message about one character and nothing more; `What` names its fields.
template <const std::string_view& Code, const std::string_view& What> struct TAbout {
    static constexpr std::string_view code = Code;
    TWho who;
    std::string encode() const { return who.encode(); }
    static TAbout decode(TFieldReader& f) { return {TWho::decode(f, What)}; }
    bool operator==(const TAbout&) const = default;
};
using TIdleEnd = TAbout<idleEnd, characterField>;
using TRegain = TAbout<regain, casterField>;
using TNormalPicture = TAbout<normalPicture, casterField>;
using TShieldEnds = TAbout<shieldEnds, casterField>;

// "ms": one step to a neighbouring square, and where the mover stands in it.
struct TMoveStep {
    static constexpr std::string_view code = moveStep;
    TWho mover;
    int column = 1;
    int row = 1;
    int bump = 1;
    std::string encode() const;
    static TMoveStep decode(TFieldReader& f);
    bool operator==(const TMoveStep&) const = default;
};

// "ga": the mover left its foe's square; the text is the status line.
struct TGotAway {
    static constexpr std::string_view code = gotAway;
    TWho mover;
    std::string text;
    std::string encode() const;
    static TGotAway decode(TFieldReader& f);
    bool operator==(const TGotAway&) const = default;
};

// "am": one blow of a fight at the foe in the striker's square.
struct TBlow {
    static constexpr std::string_view code = blow;
    TWho striker;
    int amount = 0;
    std::string encode() const;
    static TBlow decode(TFieldReader& f);
    bool operator==(const TBlow&) const = default;
};

// "as": an assassin's attack, by surprise or not; the text is the status line.
struct TSurprise {
    static constexpr std::string_view code = surprise;
    TWho assassin;
    bool success = false;
    std::string text;
    std::string encode() const;
    static TSurprise decode(TFieldReader& f);
    bool operator==(const TSurprise&) const = default;
};

// "ar": a missile's damage to its target.
struct TShot {
    static constexpr std::string_view code = shot;
    TWho shooter;
    TWho target;
    int amount = 0;
    std::string encode() const;
    static TShot decode(TFieldReader& f);
    bool operator==(const TShot&) const = default;
};

// "in": an assassin turns invisible, or fails to.
struct TInvisibility {
    static constexpr std::string_view code = invisibility;
    TWho assassin;
    bool invisible = false;
    std::string encode() const;
    static TInvisibility decode(TFieldReader& f);
    bool operator==(const TInvisibility&) const = default;
};

// "mi": whether an assassin stays engaged.
struct TEngagement {
    static constexpr std::string_view code = engagement;
    TWho assassin;
    bool engaged = false;
    std::string encode() const;
    static TEngagement decode(TFieldReader& f);
    bool operator==(const TEngagement&) const = default;
};

// "sf": a spell on its caster (Reveal, Speed, Magic Shield), by the spell's index.
struct TSelfSpellCast {
    static constexpr std::string_view code = selfSpell;
    int spell = 0;
    TWho caster;
    std::string encode() const;
    static TSelfSpellCast decode(TFieldReader& f);
    bool operator==(const TSelfSpellCast&) const = default;
};

// "rs": a spell with one target and an amount.
struct TRangedSpellCast {
    static constexpr std::string_view code = rangedSpell;
    int spell = 0;
    TWho caster;
    TWho target;
    int amount = 0;
    std::string encode() const;
    static TRangedSpellCast decode(TFieldReader& f);
    bool operator==(const TRangedSpellCast&) const = default;
};

// "te": Teleport to a square, and where the caster stands in it.
struct TTeleportCast {
    static constexpr std::string_view code = teleport;
    int spell = 0;
    TWho caster;
    int column = 1;
    int row = 1;
    int bump = 1;
    std::string encode() const;
    static TTeleportCast decode(TFieldReader& f);
    bool operator==(const TTeleportCast&) const = default;
};

// "st": a trap on the caster's square, its amount and its resistance roll.
struct TTrapLaid {
    static constexpr std::string_view code = trap;
    TWho caster;
    int amount = 0;
    int percent = 0;
    std::string encode() const;
    static TTrapLaid decode(TFieldReader& f);
    bool operator==(const TTrapLaid&) const = default;
};

// "fi": a Fireball at one character and maybe a second of the same square. Without a second
// target its fields are 0~0~0.
struct TFireballCast {
    static constexpr std::string_view code = fireball;
    int spell = 0;
    TWho caster;
    TWho first;
    int firstAmount = 0;
    TWho second;
    int secondAmount = 0;
    bool hasSecond = false;
    std::string encode() const;
    static TFireballCast decode(TFieldReader& f);
    bool operator==(const TFireballCast&) const = default;
};

// "sw": Magic Sword drawn for the blow, or the staff back after it.
struct TSwordDrawn {
    static constexpr std::string_view code = sword;
    TWho caster;
    bool drawn = false;
    std::string encode() const;
    static TSwordDrawn decode(TFieldReader& f);
    bool operator==(const TSwordDrawn&) const = default;
};

} // namespace msg
} // namespace sk
