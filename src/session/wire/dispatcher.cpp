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
#include "session/wire/framing.h"

namespace sk {

namespace dispatch {

void refuse(const std::string& why) {
    throw TProtocolError(why);
}

TCharacter& characterOf(TGame& game, msg::TWho who, std::string_view what) {
    const auto p = static_cast<std::size_t>(who.player);
    TCharacter* ch = p < game.players.size() ? game.players[p]->character(who.character) : nullptr;
    if (!ch)
        refuse(std::string(what) + " " + who.encode() + " does not exist");
    return *ch;
}

TCharacter& livingCharacter(TGame& game, msg::TWho who, std::string_view what) {
    TCharacter& ch = characterOf(game, who, what);
    if (!ch.alive())
        refuse(std::string(what) + " " + ch.name + " is dead");
    return ch;
}

TCharacter& sendersCharacter(TGame& game, msg::TWho who, std::string_view what) {
    TCharacter& ch = livingCharacter(game, who, what);
    requireSenders(game, ch, what);
    return ch;
}

void requireSenders(const TGame& game, const TCharacter& c, std::string_view what) {
    if (c.player != game.remotePlayer)
        refuse(std::string(what) + " " + c.name + " is not the sender's");
}

TSpellCaster& sendersCaster(TGame& game, msg::TWho who) {
    TCharacter& c = sendersCharacter(game, who, msg::casterField);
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
    if (!(game.turnNumber == 0 && game.currentPlayer) && game.currentPlayer != game.remotePlayer)
        refuse("it is not the sender's turn to end");
    game.referee().turnEnds();
    if (game.currentPlayer)
        game.currentPlayer->settleHiddenMoves();
    game.nextTurn();
}

void moveStep(TGame& game, const msg::TMoveStep& m) {
    TCharacter& mover = sendersCharacter(game, m.mover, "mover");
    if (std::abs(m.column - mover.square->column) > 1 || std::abs(m.row - mover.square->row) > 1 ||
        (m.column == mover.square->column && m.row == mover.square->row))
        refuse("a step must go to a neighbouring square");
    TNormalSquare& target = game.board().square(m.column, m.row);
    if (!target.looksEnterableTo(*mover.player))
        refuse("the square has no room for " + mover.name);
    game.referee().step(mover);
    if (!mover.hiddenFrom(*game.localPlayer)) {
        game.effects().playSound(mover.moveSound, false);
        game.display().setPrompt(mover.characterPrefix() + "Moving...", TPromptColour::lime);
    }
    mover.arrive(target, m.bump);
}

void strike(TGame& game, const msg::TBlow& m) {
    TCharacter& striker = livingCharacter(game, m.striker, "striker");
    const TCharacter* foe = striker.otherOccupant();
    if (!foe || foe->player == striker.player)
        refuse(striker.name + " has no foe in its square");
    game.referee().blow(striker, m.amount);
    striker.strikeFoe(m.amount);
}

void shoot(TGame& game, const msg::TShot& m) {
    TCharacter& shooter = sendersCharacter(game, m.shooter, "shooter");
    TCharacter& target = livingCharacter(game, m.target, "target");
    TFighter* fighter = shooter.asFighter();
    if (!fighter)
        refuse(shooter.name + " cannot shoot");
    if (target.player == shooter.player ||
        !target.isTargetableBy(shooter, fighter->missileWeapon->weaponRange))
        refuse(target.name + " cannot be shot by " + shooter.name);
    game.referee().shot(*fighter, target, m.amount);
    fighter->applyShot(target, m.amount);
}

TAssassin& sendersAssassin(TGame& game, msg::TWho who, std::string_view what = "assassin") {
    return asAssassin(sendersCharacter(game, who, what));
}

void invisibility(TGame& game, const msg::TInvisibility& m) {
    TAssassin& a = sendersAssassin(game, m.assassin);
    game.referee().invisibilityRoll(a);
    if (m.invisible) {
        a.becomeInvisible();
        a.turnedInvisible = true;
        a.placeImage();
        game.effects().playSound(a.turnInvisibleSound, true);
    } else {
        a.becomeVisible();
        a.placeImage();
    }
}

void engagement(TGame& game, const msg::TEngagement& m) {
    TAssassin& a = sendersAssassin(game, m.assassin);
    game.referee().engagement(m.engaged);
    a.engaged = m.engaged;
    a.turnedInvisible = false;
}

void placeImage(TGame& game, const msg::TIdleEnd& m) {
    TAssassin& a = sendersAssassin(game, m.who, msg::characterField);
    game.referee().idleEnd(a);
    a.turnedInvisible = false; // the roll of an idle action, not a move
    a.placeImage();
}

void regain(TGame& game, const msg::TRegain& m) {
    TSpellCaster& caster = sendersCaster(game, m.who);
    game.referee().regain(caster);
    caster.showRegain();
}

void normalPicture(TGame& game, const msg::TNormalPicture& m) {
    TSpellCaster& caster = sendersCaster(game, m.who);
    game.referee().actionOver(caster);
    caster.showPicture(caster.normalPicture);
}

// The status texts announce an action: the referee learns which one begins.
template <TPromptColour Colour, void (TReferee::*Announce)(), class R>
void prompt(TGame& game, const R& m) {
    (game.referee().*Announce)();
    game.display().setPrompt(m.text, Colour);
}

void gotAway(TGame& game, const msg::TGotAway& m) {
    TCharacter& c = sendersCharacter(game, m.mover, "mover");
    game.referee().gotAway(c);
    game.display().setPrompt(m.text, TPromptColour::lime);
    game.effects().logDebug(c.name + " got away from char");
    game.effects().playSound(c.gotAwaySound, true);
}

void surprise(TGame& game, const msg::TSurprise& m) {
    TAssassin& a = sendersAssassin(game, m.assassin);
    game.referee().surprise(a, m.success);
    game.effects().playSound(m.success ? a.surpriseSound : a.surpriseFailedSound, true);
    game.display().setPrompt(m.text, TPromptColour::red);
}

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

struct TMessageHandler {
    std::string_view code;
    THandler apply;
};

// An action of the other copy: in its turn, every field read and in range, then applied.
template <class R, void (*Apply)(TGame&, const R&)> void decoded(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    Apply(game, R::decode(f));
}

template <class R, void (*Apply)(TGame&, const R&)> constexpr TMessageHandler on() {
    return {R::code, decoded<R, Apply>};
}

// Every game message the queue applies, by its code.
constexpr TMessageHandler handlers[] = {
    {msg::nextTurn, [](TGame& g, TFieldReader&) { nextTurn(g); }},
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
    {msg::rematchRequest, [](TGame& g, TFieldReader&) { rematch(g, false); }},
    {msg::rematchAccepted, [](TGame& g, TFieldReader&) { rematch(g, true); }},
    on<msg::TSelfSpellCast, applySelfSpell>(),
    on<msg::TRangedSpellCast, applyRangedSpell>(),
    on<msg::TTeleportCast, applyTeleport>(),
    on<msg::TTrapLaid, applyTrap>(),
    on<msg::TFireballCast, applyFireball>(),
    on<msg::TSwordDrawn, applySword>(),
    on<msg::TShieldEnds, applyShieldEnds>(),
};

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
    if (!parts || !game.localPlayer || !game.remotePlayer || !game.hasBoard())
        fatal("Can't parse message: " + whole + " (maybe an old version?)", true);
    TFieldReader fields(parts->body, parts->code);
    const TMessageHandler* handler = handlerFor(parts->code);
    if (!handler)
        fatal("Can't parse message: " + whole + " (maybe an old version?)", true);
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
    if (game.isHost())
        game.replicateToAllClientsExcept(sender - 1, whole);
}

std::string chatMessage(std::string_view text) {
    return msg::frame(msg::TChat{std::string(text)});
}

void showChat(TGame& game, std::uint8_t sender, std::string_view text) {
    if (sender >= game.players.size())
        throw TProtocolError("Chat from an unknown player");
    // The chat fields hold 100 characters; keep whole UTF-8 characters.
    std::string shown;
    int characters = 0;
    for (char ch : text) {
        const bool starts = (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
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
