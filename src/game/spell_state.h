#pragma once

namespace sk {

class TCharacter;
class TNormalSquare;

// The spell state both copies share: a sorceress's shield, and the traps on a square. Out is a
// std::ostream, a THashSink or a TWordSink; both see the same words in the same order.
template <class Out> void describeSpellState(Out& out, const TCharacter& c);
template <class Out> void describeTraps(Out& out, const TNormalSquare& square);

} // namespace sk
