/*
 * Applies the other copy's game messages to the local match. dispatchGameMessage splits a message
 * into code and body, looks the code up in a table and lets the handler found there read its
 * fields in wire order from a TFieldReader. A typical handler checks the turn and what the fields
 * refer to, then tells the referee, and only then changes characters, sounds or prompts. Failed
 * checks go through refuse, whose exception the dispatcher rewraps with the whole message. On the
 * host an applied message is finally passed on to the other clients. Chat takes its own path
 * through chatMessage and showChat.
 */
#include "session/wire/dispatcher.h"

#include <cstdlib>

#include "game/asset_names.h"
#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/invariants.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/referee.h"
#include "game/rolls.h"
#include "session/wire/framing.h"

namespace sk {

namespace dispatch {

// Gives only the reason, because dispatchGameMessage adds the message text. Callers dereference a
// pointer right after testing it, so this must not return.
void refuse(const std::string& why) {
    throw TProtocolError(why);
}

// Consumes two fields, the player and then the character: "1~2~" picks character 2 of player 1. A
// number inside its range can still name nobody, so a missing player and a null character both end
// in the refusal below.
TCharacter& readCharacter(TGame& game, TFieldReader& fields, std::string_view what) {
    const std::string w(what);
    const int p = fields.readInt(0, 1, w + " player");
    const int c = fields.readInt(0, 3, w + " character");
    TCharacter* ch = static_cast<std::size_t>(p) < game.players.size()
                         ? game.players[static_cast<std::size_t>(p)]->character(c)
                         : nullptr;
    if (!ch)
        refuse(w + " " + std::to_string(p) + "~" + std::to_string(c) + " does not exist");
    return *ch;
}

// Consumes the same two fields as readCharacter, so the two are interchangeable as far as the
// field order goes.
TCharacter& readLivingCharacter(TGame& game, TFieldReader& fields, std::string_view what) {
    TCharacter& ch = readCharacter(game, fields, what);
    if (!ch.alive())
        refuse(std::string(what) + " " + ch.name + " is dead");
    return ch;
}

// Compares player pointers, so both must come from the same game object.
void requireSenders(const TGame& game, const TCharacter& c, std::string_view what) {
    if (c.player != game.remotePlayer)
        refuse(std::string(what) + " " + c.name + " is not the sender's");
}

TSpellCaster& requireCaster(TCharacter& c) {
    TSpellCaster* s = c.asCaster();
    if (!s)
        refuse(c.name + " cannot cast spells");
    return *s;
}

void requireSendersTurn(const TGame& game) {
    if (game.currentPlayer != game.remotePlayer)
        refuse("it is not the sender's turn");
}

} // namespace dispatch

namespace {

using namespace dispatch;

TAssassin& asAssassin(TCharacter& c) {
    TAssassin* a = c.asAssassin();
    if (!a)
        refuse(c.name + " is not an assassin");
    return *a;
}

// The host's first "gn" comes before any turn.
void nextTurn(TGame& game) {
    // While turnNumber is 0 and a current player is set, the message passes whoever that player
    // is. Otherwise the current player must be the remote one, so a null current player is refused
    // too: the dispatcher has already made sure that remotePlayer is not null.
    if (!(game.turnNumber == 0 && game.currentPlayer) && game.currentPlayer != game.remotePlayer)
        refuse("it is not the sender's turn to end");
    // The referee and settleHiddenMoves are called before game.nextTurn(), while currentPlayer is
    // still the one whose turn is ending.
    game.referee().turnEnds();
    if (game.currentPlayer)
        game.currentPlayer->settleHiddenMoves();
    game.nextTurn();
}

// Field order: mover's player and character, column, row, bump direction.
void moveStep(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& mover = readLivingCharacter(game, f, "mover");
    requireSenders(game, mover, "mover");
    const int column = f.readInt(1, 8, "column");
    const int row = f.readInt(1, 8, "row");
    const int bump = f.readInt(rolls::bumpLow, rolls::bumpHigh, "bump direction");
    // Diagonal steps count as neighbouring. From column 4, row 4 the mover may reach columns 3..5
    // and rows 3..5 except 4,4 itself; column 6 differs by 2 and is refused.
    if (std::abs(column - mover.square->column) > 1 || std::abs(row - mover.square->row) > 1 ||
        (column == mover.square->column && row == mover.square->row))
        refuse("a step must go to a neighbouring square");
    TNormalSquare& target = game.board().square(column, row);
    if (!target.looksEnterableTo(*mover.player))
        refuse("the square has no room for " + mover.name);
    game.referee().step(mover);
    // A mover hidden from the local player makes no sound and shows no prompt, since either would
    // give the move away. The test comes before arrive, so it judges the mover as it was before
    // the step.
    if (!mover.hiddenFrom(*game.localPlayer)) {
        game.effects().playSound(mover.moveSound, false);
        game.display().setPrompt(mover.characterPrefix() + "Moving...", TPromptColour::lime);
    }
    mover.arrive(target, bump);
}

// Unlike the other character handlers here, this one does not call requireSenders: the striker may
// belong to either player, as long as it is the sender's turn and a foe shares the square.
void strike(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& striker = readLivingCharacter(game, f, "striker");
    const int amount = f.readInt(0, 20, "amount");
    // Null means the striker is alone in its square. An occupant of the striker's own side is
    // refused as well.
    const TCharacter* foe = striker.otherOccupant();
    if (!foe || foe->player == striker.player)
        refuse(striker.name + " has no foe in its square");
    game.referee().blow(striker, amount);
    striker.strikeFoe(amount);
}

// Field order: shooter, target, amount. The amount comes from the message instead of being rolled
// here, so both copies apply the same one.
void shoot(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& shooter = readLivingCharacter(game, f, "shooter");
    requireSenders(game, shooter, "shooter");
    TCharacter& target = readLivingCharacter(game, f, "target");
    const int amount = f.readInt(0, 20, "amount");
    // Must be tested before the range check below, which reads the fighter's missile weapon.
    TFighter* fighter = shooter.asFighter();
    if (!fighter)
        refuse(shooter.name + " cannot shoot");
    if (target.player == shooter.player ||
        !target.isTargetableBy(shooter, fighter->missileWeapon->weaponRange))
        refuse(target.name + " cannot be shot by " + shooter.name);
    game.referee().shot(*fighter, target, amount);
    fighter->applyShot(target, amount);
}

// The outcome of the roll travels in the flag; the referee is told only which assassin rolled.
void invisibility(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& c = readLivingCharacter(game, f, "assassin");
    requireSenders(game, c, "assassin");
    TAssassin& a = asAssassin(c);
    const bool invisible = f.readFlag("flag");
    game.referee().invisibilityRoll(a);
    if (invisible) {
        a.becomeInvisible();
        // Set on success only. The failure branch leaves the mark as it was, and engagement and
        // placeImage are the handlers that clear it.
        a.turnedInvisible = true;
        a.placeImage();
        game.effects().playSound(a.turnInvisibleSound, true);
    } else {
        a.becomeVisible();
        a.placeImage();
    }
}

// Hands the same value to the referee and to the assassin, and drops the turnedInvisible mark
// whether or not the assassin is engaged.
void engagement(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& c = readLivingCharacter(game, f, "assassin");
    requireSenders(game, c, "assassin");
    TAssassin& a = asAssassin(c);
    const bool engaged = f.readFlag("value");
    game.referee().engagement(engaged);
    a.engaged = engaged;
    a.turnedInvisible = false;
}

// Serves the idleEnd code.
void placeImage(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& c = readLivingCharacter(game, f, "character");
    requireSenders(game, c, "character");
    TAssassin& a = asAssassin(c);
    game.referee().idleEnd(a);
    a.turnedInvisible = false; // the roll of an idle action, not a move
    a.placeImage();
}

// Asks for a caster before the referee is told, so a character without spells is refused with
// nothing changed.
void regain(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& c = readLivingCharacter(game, f, "caster");
    requireSenders(game, c, "caster");
    TSpellCaster& caster = requireCaster(c);
    game.referee().regain(caster);
    caster.showRegain();
}

void normalPicture(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& c = readLivingCharacter(game, f, "caster");
    requireSenders(game, c, "caster");
    TSpellCaster& caster = requireCaster(c);
    game.referee().actionOver(caster);
    // The message names no picture; the one shown is this copy's own for the character.
    caster.showPicture(c.normalPicture);
}

// The status texts announce an action: the referee learns which one begins.
void prompt(TGame& game, TFieldReader& f, TPromptColour colour, void (TReferee::*announce)()) {
    requireSendersTurn(game);
    // The text is read before the referee hears of the action, so a body without a delimiter fails
    // first. The member pointer lets one function serve four codes that differ only in colour and
    // in the referee call.
    const std::string text = f.readText();
    (game.referee().*announce)();
    game.display().setPrompt(text, colour);
}

// Field order: mover, then the prompt text, which is shown as received.
void gotAway(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& c = readLivingCharacter(game, f, "mover");
    requireSenders(game, c, "mover");
    const std::string text = f.readText();
    game.referee().gotAway(c);
    game.display().setPrompt(text, TPromptColour::lime);
    game.effects().logDebug(c.name + " got away from char");
    game.effects().playSound(c.gotAwaySound, true);
}

// The flag picks the sound, while the text arrives ready-made and is shown in red for success and
// failure alike.
void surprise(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TCharacter& c = readLivingCharacter(game, f, "assassin");
    requireSenders(game, c, "assassin");
    TAssassin& a = asAssassin(c);
    const bool success = f.readFlag("flag");
    const std::string text = f.readText();
    game.referee().surprise(a, success);
    game.effects().playSound(success ? a.surpriseSound : a.surpriseFailedSound, true);
    game.display().setPrompt(text, TPromptColour::red);
}

// Serves both rematch codes and reads no fields. It tests gameOver instead of the turn.
void rematch(TGame& game, bool accepted) {
    if (!game.gameOver)
        refuse("the game is not over");
    game.effects().playSound(soundNames::rematch, false);
    if (accepted)
        game.session().rematchAccepted();
    else
        game.session().rematchRequested();
}

using THandler = void (*)(TGame&, TFieldReader&);

// apply is a plain function pointer, so a lambda in the table can't capture anything. The lambdas
// adapt functions that take other parameters.
struct TMessageHandler {
    std::string_view code;
    THandler apply;
};

// Every game message the queue applies, by its code.
constexpr TMessageHandler handlers[] = {
    {msg::nextTurn, [](TGame& g, TFieldReader&) { nextTurn(g); }},
    {msg::moveStep, moveStep},
    {msg::partingShot,
     [](TGame& g, TFieldReader& f) { prompt(g, f, TPromptColour::red, &TReferee::partingShot); }},
    {msg::gotAway, gotAway},
    {msg::fight,
     [](TGame& g, TFieldReader& f) {
         prompt(g, f, TPromptColour::red, &TReferee::fightAnnounced);
     }},
    {msg::shotAnnounced,
     [](TGame& g, TFieldReader& f) { prompt(g, f, TPromptColour::red, &TReferee::shotAnnounced); }},
    {msg::spellAnnounced,
     [](TGame& g, TFieldReader& f) {
         prompt(g, f, TPromptColour::yellow, &TReferee::spellAnnounced);
     }},
    {msg::blow, strike},
    {msg::surprise, surprise},
    {msg::shot, shoot},
    {msg::invisibility, invisibility},
    {msg::engagement, engagement},
    {msg::idleEnd, placeImage},
    {msg::regain, regain},
    {msg::normalPicture, normalPicture},
    {msg::rematchRequest, [](TGame& g, TFieldReader&) { rematch(g, false); }},
    {msg::rematchAccepted, [](TGame& g, TFieldReader&) { rematch(g, true); }},
    {msg::selfSpell, applySelfSpell},
    {msg::rangedSpell, applyRangedSpell},
    {msg::teleport, applyTeleport},
    {msg::trap, applyTrap},
    {msg::fireball, applyFireball},
    {msg::sword, applySword},
    {msg::shieldEnds, applyShieldEnds},
};

// Returns null for a code that is not in the table, which the dispatcher treats as fatal.
const TMessageHandler* handlerFor(std::string_view code) {
    for (const TMessageHandler& h : handlers)
        if (h.code == code)
            return &h;
    return nullptr;
}

} // namespace

void dispatchGameMessage(TGame& game, std::uint8_t sender, std::string_view text) {
    // An own copy for the error texts and for forwarding. The parts and the field reader view the
    // caller's text instead, so that text must outlive the handler call.
    const std::string whole(text);
    const auto parts = splitMessage(text);
    // Relies on fatal not returning, since parts is dereferenced right after; the same goes for
    // handler below.
    if (!parts || !game.localPlayer || !game.remotePlayer || !game.hasBoard())
        fatal("Can't parse message: " + whole + " (maybe an old version?)", true);
    TFieldReader fields(parts->body, parts->code);
    const TMessageHandler* handler = handlerFor(parts->code);
    if (!handler)
        fatal("Can't parse message: " + whole + " (maybe an old version?)", true);
    // Only TProtocolError is rewrapped. A refusal for the wrong turn ends up as the whole message
    // followed by "(it is not the sender's turn)".
    try {
        handler->apply(game, fields);
    } catch (const TProtocolError& e) {
        throw TProtocolError("The opponent's copy sent a message this game cannot accept: " +
                             whole + " (" + e.what() + ")");
    }
#ifndef NDEBUG
    if (std::string fault = findInvariantFault(game); !fault.empty())
        fatal("Oops - after " + whole + ": " + fault);
#endif
    // Reached only when the handler did not throw, so a refused message is not forwarded.
    // Connections count from 1 on the host, so sender 1 becomes index 0.
    if (game.isHost())
        game.replicateToAllClientsExcept(sender - 1, whole);
}

// Cleaning the text first keeps the chat a single field: "a~b^c" travels as "a b c".
std::string chatMessage(std::string_view text) {
    return frameMessage(msg::chat, fieldText(text));
}

void showChat(TGame& game, std::uint8_t sender, std::string_view text) {
    // sender is used as an index into players below.
    if (sender >= game.players.size())
        throw TProtocolError("Chat from an unknown player");
    // The chat fields hold 100 characters; keep whole UTF-8 characters.
    std::string shown;
    int characters = 0;
    for (char ch : text) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so any other byte
        // starts a character.
        const bool starts = (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        // Only starting bytes are counted. The loop stops at the 101st before appending it, so 100
        // two-byte characters are kept as 200 bytes.
        if (starts && ++characters > 100)
            break;
        shown += ch;
    }
    game.effects().playSound(soundNames::chatIn, false);
    const std::string& from = game.players[sender]->name;
    if (game.gameOver) {
        game.session().showSummaryChat(from, shown);
    } else {
        game.display().setReceiveLabel(from);
        game.display().setReceiveText(shown);
    }
}

} // namespace sk
