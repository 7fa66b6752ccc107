#!/usr/bin/env bash
# A German bot hosts a French one, then the same match is played by two English bots: each
# copy shows its status lines in its own language, the other copy's actions too, while the
# messages both sent, as their replays keep them, are those of the English match byte for
# byte.
set -euo pipefail
bot=${1:?usage: bots_read_their_own_language.sh SKIRMARK-BOT}
# shellcheck source=tests/bot/bot_pair.sh
source "$(dirname "$0")/bot_pair.sh"

# play_in TAG HOST-LANGUAGE JOIN-LANGUAGE: one match of the fixed seeds, saved in TAG.
play_in() {
    mkdir -p "$work/$1/h" "$work/$1/j"
    play_pair --name Ann --characters knight:Bo,cleric:Cy,assassin:Al --seed 7 --tick 1 \
        --language "$2" --save-replays "$work/$1/h" -- \
        --name Dee --characters assassin:Eve,sorceress:Fay,knight:Gus --seed 8 --tick 1 \
        --language "$3" --save-replays "$work/$1/j"
    [ "$host_status" -eq 0 ] || fail "$1: the hosting bot exited with $host_status"
    [ "$join_status" -eq 0 ] || fail "$1: the joining bot exited with $join_status"
    mv "$work/host.out" "$work/$1/host.out"
    mv "$work/join.out" "$work/$1/join.out"
}
# The messages of a saved match without their times: number, player, way and bytes.
messages() { awk '$1 == "m" { $4 = ""; print }' "$1"/*.replay; }

play_in en en en
play_in mixed de fr

for side in h j; do
    [ -n "$(messages "$work/en/$side")" ] || fail "no replay saved ($side)"
    diff <(messages "$work/en/$side") <(messages "$work/mixed/$side") >/dev/null ||
        fail "the messages of the mixed match differ from the English one's ($side)"
done

# Status lines of the English copies' kinds: a German or French copy shows none of them.
english='Attacks |Waiting for|Casts |Moving\.\.\.|Got away|parting shot|Choose an action|Move to the next|Select the|Regains|Click END TURN|by surprise'
own_language() { # FILE WORDS WHO
    if grep -E "$english" "$1" >/dev/null; then
        fail "$3 shows English status lines: $(grep -E "$english" "$1" | head -n 3 | tr '\n' '|')"
    fi
    grep -E "$2" "$1" >/dev/null || fail "$3 shows none of its own status lines"
}
grep -E "$english" "$work/en/host.out" >/dev/null || fail "the English host shows no status line"
own_language "$work/mixed/host.out" 'Warte auf|Greift |Wähle eine Aktion' "the German host"
own_language "$work/mixed/join.out" 'En attente de|Attaque |Choisissez une action' "the French joiner"
# The other copy's attacks reach each side in its reader's language.
grep -E '^(Eve|Fay|Gus) \((Assassine|Zauberin|Ritter)\): (Greift|Wirkt)' "$work/mixed/host.out" \
    >/dev/null || fail "the German host shows no attack or spell of the French side in German"
grep -E '^(Bo|Cy|Al) \((Chevalier|Clerc|Assassin)\) : (Attaque|Lance)' "$work/mixed/join.out" \
    >/dev/null || fail "the French joiner shows no attack or spell of the German side in French"
echo "German and French copies read their own languages; the messages are the English match's"
