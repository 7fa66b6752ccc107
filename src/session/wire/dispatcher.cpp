/*
 * Turns a framed game message into a change of the local game. The message is split into code and
 * body, the code picks an entry of one table, and that entry's handler reads the fields, checks
 * them against the sender and the board, and then changes the game. Handlers for moves and actions
 * tell the referee before they change anything, so a refusal, thrown as TProtocolError, comes
 * first. dispatchGameMessage takes the opponent's messages and passes them on when hosting;
 * applyPlayersMessage takes a given player and referee and is stricter about surplus fields. Chat
 * does not go through the table.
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
#include "game/records.h"
#include "game/referee.h"
#include "game/rule_texts.h"
#include "session/wire/framing.h"

namespace sk {

namespace dispatch {

// Leaves by exception, so callers use a pointer straight after the null test that led here.
void refuse(const std::string& why) {
    throw TProtocolError(why);
}

void requireEnd(const TFieldReader& fields) {
    if (!fields.rest().empty())
        refuse("the message goes on after its fields: \"" + peerExcerpt(fields.rest()) + "\"");
}

TCharacter& characterOf(const TFrom& from, msg::TWho who, std::string_view what) {
    // The cast to an unsigned type would make a negative player number huge, so the one upper
    // bound covers both ends of the range.
    const auto p = static_cast<std::size_t>(who.player);
    TCharacter* ch =
        p < from.game.players.size() ? from.game.players[p]->character(who.character) : nullptr;
    if (!ch)
        refuse(std::string(what) + " " + who.encode() + " does not exist");
    return *ch;
}

TCharacter& livingCharacter(const TFrom& from, msg::TWho who, std::string_view what) {
    TCharacter& ch = characterOf(from, who, what);
    if (!ch.alive())
        refuse(std::string(what) + " " + ch.name + " is dead");
    return ch;
}

// Existence and life are checked before ownership, so the refusal names the first of the three
// that fails.
TCharacter& sendersCharacter(const TFrom& from, msg::TWho who, std::string_view what) {
    TCharacter& ch = livingCharacter(from, who, what);
    requireSenders(from, ch, what);
    return ch;
}

void requireSenders(const TFrom& from, const TCharacter& c, std::string_view what) {
    if (c.player != &from.sender)
        refuse(std::string(what) + " " + c.name + " is not the sender's");
}

TSpellCaster& sendersCaster(const TFrom& from, msg::TWho who) {
    TCharacter& c = sendersCharacter(from, who, msg::casterField);
    TSpellCaster* s = c.asCaster();
    if (!s)
        refuse(c.name + " cannot cast spells");
    return *s;
}

// Called by decoded() before any field is read. nextTurn() makes its own check instead, because
// the opening message is allowed out of turn.
void requireSendersTurn(const TFrom& from) {
    if (from.game.currentPlayer != &from.sender)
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
void nextTurn(const TFrom& from) {
    TGame& game = from.game;
    // With turnNumber 0 the host may send this even if currentPlayer is the other side; from turn
    // 1 on the sender must be currentPlayer. Without a current player both conditions fail and the
    // message is refused.
    const bool first =
        game.turnNumber == 0 && game.currentPlayer && &from.sender == game.hostPlayer;
    if (!first && game.currentPlayer != &from.sender)
        refuse("it is not the sender's turn to end");
    from.referee.turnEnds();
    // Has to run before game.nextTurn(), while currentPlayer is still the one from before the
    // change of turn.
    if (from.game.currentPlayer)
        from.game.currentPlayer->settleHiddenMoves();
    from.game.nextTurn();
}

void moveStep(const TFrom& from, const msg::TMoveStep& m) {
    TCharacter& mover = sendersCharacter(from, m.mover, "mover");
    // Diagonal steps count as neighbouring: from column 3, row 3 a step to 4, 4 passes, 5, 3 is
    // refused as two columns away, and 3, 3 is refused as no step at all.
    if (std::abs(m.column - mover.square->column) > 1 || std::abs(m.row - mover.square->row) > 1 ||
        (m.column == mover.square->column && m.row == mover.square->row))
        refuse("a step must go to a neighbouring square");
    TNormalSquare& target = from.game.board().square(m.column, m.row);
    if (!target.looksEnterableTo(*mover.player))
        refuse("the square has no room for " + mover.name);
    from.referee.step(mover);
    // A sound or prompt would give away a mover the local player cannot see, so a hidden one moves
    // without either.
    if (!mover.hiddenFrom(*from.game.localPlayer)) {
        from.game.effects().playSound(mover.moveSound, false);
        from.game.display().setPrompt(
            mover.characterPrefix() + say(from.game.texts(), texts::moving), TPromptColour::lime);
    }
    mover.arrive(target, m.bump);
}

// The striker may belong to either side, so livingCharacter() is asked here and not
// sendersCharacter() as in shoot(). decoded() still demands that it is the sender's turn.
void strike(const TFrom& from, const msg::TBlow& m) {
    TCharacter& striker = livingCharacter(from, m.striker, "striker");
    const TCharacter* foe = striker.otherOccupant();
    if (!foe || foe->player == striker.player)
        refuse(striker.name + " has no foe in its square");
    from.referee.blow(striker, m.amount);
    striker.strikeFoe(m.amount);
}

void shoot(const TFrom& from, const msg::TShot& m) {
    TCharacter& shooter = sendersCharacter(from, m.shooter, "shooter");
    TCharacter& target = livingCharacter(from, m.target, "target");
    TFighter* fighter = shooter.asFighter();
    if (!fighter)
        refuse(shooter.name + " cannot shoot");
    if (target.player == shooter.player ||
        !target.isTargetableBy(shooter, fighter->missileWeapon->weaponRange))
        refuse(target.name + " cannot be shot by " + shooter.name);
    from.referee.shot(*fighter, target, m.amount);
    fighter->applyShot(target, m.amount);
}

TAssassin& sendersAssassin(const TFrom& from, msg::TWho who, std::string_view what = "assassin") {
    return asAssassin(sendersCharacter(from, who, what));
}

void invisibility(const TFrom& from, const msg::TInvisibility& m) {
    TAssassin& a = sendersAssassin(from, m.assassin);
    from.referee.invisibilityRoll(a);
    if (m.invisible) {
        a.becomeInvisible();
        // Set only when the roll succeeds; engagement() and placeImage() clear it again.
        a.turnedInvisible = true;
        a.placeImage();
        from.game.effects().playSound(a.turnInvisibleSound, true);
    } else {
        a.becomeVisible();
        a.placeImage();
    }
}

void engagement(const TFrom& from, const msg::TEngagement& m) {
    TAssassin& a = sendersAssassin(from, m.assassin);
    from.referee.engagement(m.engaged);
    a.engaged = m.engaged;
    a.turnedInvisible = false;
}

void placeImage(const TFrom& from, const msg::TIdleEnd& m) {
    TAssassin& a = sendersAssassin(from, m.who, msg::characterField);
    from.referee.idleEnd(a);
    a.turnedInvisible = false; // the roll of an idle action, not a move
    a.placeImage();
}

void regain(const TFrom& from, const msg::TRegain& m) {
    TSpellCaster& caster = sendersCaster(from, m.who);
    from.referee.regain(caster);
    caster.showRegain();
}

void normalPicture(const TFrom& from, const msg::TNormalPicture& m) {
    TSpellCaster& caster = sendersCaster(from, m.who);
    from.referee.actionOver(caster);
    // Her own side keeps seeing the shield she holds, as her finished action left it (a
    // replay applies the saver's own messages too); the other side sees her as ever.
    const TSorceror* sorceress = caster.asSorceror();
    // True only with a non-null sorceress, which is what lets the next line read her shieldPicture
    // without another test.
    const bool shielded = sorceress && sorceress->magicShield && caster.isLocal();
    caster.showPicture(shielded ? sorceress->shieldPicture : caster.normalPicture);
}

// The status texts announce an action: the referee learns which one begins.
template <TPromptColour Colour, void (TReferee::*Announce)(), class R>
void prompt(const TFrom& from, const R& m) {
    (from.referee.*Announce)();
    from.game.display().setPrompt(from.game.retold(from.sender, m.text), Colour);
}

void gotAway(const TFrom& from, const msg::TGotAway& m) {
    TCharacter& c = sendersCharacter(from, m.mover, "mover");
    from.referee.gotAway(c);
    from.game.display().setPrompt(from.game.retold(from.sender, m.text), TPromptColour::lime);
    from.game.effects().logDebug(c.name + " got away from char");
    from.game.effects().playSound(c.gotAwaySound, true);
}

void surprise(const TFrom& from, const msg::TSurprise& m) {
    TAssassin& a = sendersAssassin(from, m.assassin);
    from.referee.surprise(a, m.success);
    from.game.effects().playSound(m.success ? a.surpriseSound : a.surpriseFailedSound, true);
    from.game.display().setPrompt(from.game.retold(from.sender, m.text), TPromptColour::red);
}

// Comes in through fieldless(), which checks no turn, so either side may ask or accept once the
// game is over.
void rematch(const TFrom& from, bool accepted) {
    if (!from.game.gameOver)
        refuse("the game is not over");
    from.game.effects().playSound(soundNames::rematch, false);
    if (accepted)
        from.game.session().rematchAccepted();
    else
        from.game.session().rematchRequested();
}

using THandler = void (*)(const TFrom&, TFieldReader&);

// The decoded and fieldless templates give handlers of different record types one plain signature,
// so that they fit in a single table.
struct TMessageHandler {
    std::string_view code;
    THandler apply;
};

// An action of the other copy: in its turn, every field read and in range, then applied.
template <class R, void (*Apply)(const TFrom&, const R&)>
void decoded(const TFrom& from, TFieldReader& f) {
    // Comes before the decoding, so a message out of turn is refused for that reason whatever its
    // fields hold.
    requireSendersTurn(from);
    const R record = R::decode(f);
    if (from.exact)
        requireEnd(f);
    // The record is fully decoded by now, but Apply still has to check it against the characters
    // and squares before changing them.
    Apply(from, record);
}

// A message without fields is written with one empty field ("gn~~").
template <void (*Apply)(const TFrom&)> void fieldless(const TFrom& from, TFieldReader& f) {
    // In exact mode only the delimiter that closes the empty field may remain, so "gn~~" passes
    // and any further text is refused. No turn is checked here: a handler that needs one, such as
    // nextTurn(), must do it itself.
    if (from.exact && f.rest() != std::string_view(&fieldDelimiter, 1))
        refuse("the message has no fields, not \"" + peerExcerpt(f.rest()) + "\"");
    Apply(from);
}

// Gives rematch() the one-parameter shape that fieldless takes as its template argument.
void requestRematch(const TFrom& from) {
    rematch(from, false);
}
void acceptRematch(const TFrom& from) {
    rematch(from, true);
}

// Takes the code from the record type itself, so a table entry cannot pair one message's code with
// another's decoder.
template <class R, void (*Apply)(const TFrom&, const R&)> constexpr TMessageHandler on() {
    return {R::code, decoded<R, Apply>};
}

// Every game message the queue applies, by its code.
constexpr TMessageHandler handlers[] = {
    {msg::nextTurn, fieldless<nextTurn>},
    on<msg::TMoveStep, moveStep>(),
    on<msg::TPartingShot, prompt<TPromptColour::red, &TReferee::partingShot>>(),
    on<msg::TGotAway, gotAway>(),
    on<msg::TFight, prompt<TPromptColour::red, &TReferee::fightAnnounced>>(),
    on<msg::TShotAnnounced, prompt<TPromptColour::red, &TReferee::shotAnnounced>>(),
    on<msg::TSpellAnnounced, prompt<TPromptColour::yellow, &TReferee::spellAnnounced>>(),
    on<msg::TBlow, strike>(),
    on<msg::TSurprise, surprise>(),
    on<msg::TShot, shoot>(),
    on<msg::TInvisibility, invisibility>(),
    on<msg::TEngagement, engagement>(),
    on<msg::TIdleEnd, placeImage>(),
    on<msg::TRegain, regain>(),
    on<msg::TNormalPicture, normalPicture>(),
    {msg::rematchRequest, fieldless<requestRematch>},
    {msg::rematchAccepted, fieldless<acceptRematch>},
    on<msg::TSelfSpellCast, applySelfSpell>(),
    on<msg::TRangedSpellCast, applyRangedSpell>(),
    on<msg::TTeleportCast, applyTeleport>(),
    on<msg::TTrapLaid, applyTrap>(),
    on<msg::TFireballCast, applyFireball>(),
    on<msg::TSwordDrawn, applySword>(),
    on<msg::TShieldEnds, applyShieldEnds>(),
};

// The first match wins, so a code entered twice would never reach its second handler. An unknown
// code gives null, which one caller answers with fatal() and the other with a refusal.
const TMessageHandler* handlerFor(std::string_view code) {
    for (const TMessageHandler& h : handlers)
        if (h.code == code)
            return &h;
    return nullptr;
}

} // namespace

void dispatchGameMessage(TGame& game, std::uint8_t sender, std::string_view text) {
    const std::string whole(text);
    const auto parts = splitMessage(text);
    // The handlers dereference the local player and the board without testing them, so both must
    // exist before one runs.
    if (!parts || !game.localPlayer || !game.remotePlayer || !game.hasBoard())
        fatal("Can't parse message: " + whole + " (maybe an old version?)", true);
    TFieldReader fields(parts->body, parts->code);
    const TMessageHandler* handler = handlerFor(parts->code);
    if (!handler)
        fatal("Can't parse message: " + whole + " (maybe an old version?)", true);
    try {
        // The acting player is remotePlayer whatever `sender` says; that number serves only for
        // passing the message on.
        handler->apply(TFrom{game, *game.remotePlayer, game.referee()}, fields);
    } catch (const TProtocolError& e) {
        throw TProtocolError("The opponent's copy sent a message this game cannot accept: " +
                             whole + " (" + e.what() + ")");
    }
#ifndef NDEBUG
    if (std::string fault = findInvariantFault(game); !fault.empty())
        fatal("Oops - after " + whole + ": " + fault);
#endif
    // Reached only after the handler has succeeded, so a refused message is not passed on. The
    // client left out is numbered one below the sender: sender 1 gives 0.
    if (game.isHost())
        game.replicateToAllClientsExcept(sender - 1, whole);
}

// Answers bad input with a TProtocolError where dispatchGameMessage would call fatal(), and
// neither checks invariants nor passes the message on. The `true` turns on the exact field checks.
void applyPlayersMessage(TGame& game, TPlayer& player, TReferee& referee, std::string_view text) {
    const auto parts = splitMessage(text);
    if (!parts)
        refuse("not a game message");
    if (!game.localPlayer || !game.remotePlayer || !game.hasBoard())
        refuse("the players are not set up");
    const TMessageHandler* handler = handlerFor(parts->code);
    if (!handler)
        refuse("no game message has the code \"" + std::string(parts->code) + "\"");
    TFieldReader fields(parts->body, parts->code);
    handler->apply(TFrom{game, player, referee, true}, fields);
}

std::string chatMessage(std::string_view text) {
    return msg::frame(msg::TChat{std::string(text)});
}

void showChat(TGame& game, std::uint8_t sender, std::string_view text) {
    if (sender >= game.players.size())
        throw TProtocolError("Chat from an unknown player");
    // The chat fields hold maxChatChars characters; keep whole UTF-8 characters.
    std::string shown;
    std::size_t characters = 0;
    for (char ch : text) {
        // UTF-8 continuation bytes have 10 as their top bits. In "é", bytes C3 A9, C3 starts a
        // character and A9 does not, so the two count as one.
        const bool starts = (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        // Stops at the first byte of the character beyond the limit. Continuation bytes skip the
        // count, so the last character kept is whole.
        if (starts && ++characters > maxChatChars)
            break;
        shown += ch;
    }
    game.effects().playSound(soundNames::chatIn, false);
    const std::string& from = game.players[sender]->name;
    // After the game's end chat goes to the summary, not to the board's receive fields.
    if (game.gameOver) {
        game.session().showSummaryChat(from, shown);
    } else {
        game.display().setReceiveLabel(from);
        game.display().setReceiveText(shown);
    }
}

} // namespace sk
