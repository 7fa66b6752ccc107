// skirmark-synth OUT_FOLDER: synthesises every sound of the game into OUT_FOLDER/skSounds,
// one folder per sound name ("knight\select" is skSounds/knight/select) holding one to three
// variants. The list of names is the game's own; a name without a recipe stops the program.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>

#include "synth.h"
#include "ui/assets/asset_catalogue.h"

namespace {

using synth::TBurst;
using synth::TSound;
using synth::TTone;
using synth::TWave;

// How one sound is made: its length, its number of variants, and the recipe, given a pitch
// factor that differs a little from one variant to the next.
struct TRecipe {
    double seconds;
    int variants;
    // Receives an empty sound of the given length and adds its layers. What it places past that
    // length is cut off.
    std::function<void(TSound&, double)> make;
};

// Notes by semitones from A4.
double note(int semitones) {
    // Twelve semitones double the pitch: note(12) is 880 Hz, note(-12) is 220 and note(3) about
    // 523.
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

void whoosh(TSound& s, double start, double length, double from, double to, double gain) {
    // Attack and decay are 0, so the swell alone shapes the level: it peaks at 45 % of the length.
    // A length of 0.22 s is loudest at about 0.1 s, which is why the melee recipes put their
    // impact just after that.
    s.burst({start, length, from, to, 1.6, gain, 0.0, 0, 0.45});
}

void steps(TSound& s, int count, double gap, double pitch, double gain, bool metal) {
    for (int i = 0; i < count; ++i) {
        // The first step waits 20 ms. Three steps with a gap of 0.17 fall at 0.02, 0.19 and 0.36
        // s.
        const double at = 0.02 + i * gap;
        // Every second step is 8 % lower, so that left and right feet differ.
        s.thud(at, pitch * (i % 2 ? 0.92 : 1.0), gain);
        // A short, faint scrape of noise on top of the thud gives the step its contact with the
        // ground.
        s.burst({at, 0.05, 2500, 1800, 1.0, gain * 0.25, 0.001, 0.012});
        if (metal)
            s.bell(at + 0.005, 1900 * (i % 2 ? 1.06 : 1.0), {1.0, 1.47}, gain * 0.12, 0.03);
    }
}

// A vocal grunt: a buzzing tone with vibrato, its brightness taken off by a low-pass.
void voice(TSound& s, double start, double length, double from, double to, double gain) {
    // The cry gets its own buffer because lowpass works on everything in a sound; run on s it
    // would also dull the blows already there. The length matches s so that mix covers the whole
    // cry. The seed has no effect, since a tone draws no noise.
    TSound v(s.seconds(), 7);
    // The decay is half the length, so the cry has dropped to about 14 % when it ends. The last
    // two values are a vibrato of 5.5 Hz by 2 %.
    v.tone({TWave::saw, start, length, from, to, gain, 0.02, length / 2, 5.5, 0.02});
    v.lowpass(900);
    s.mix(v);
}

// What sets one class apart in the sounds that all classes share. The pitches are in Hz and serve
// as bases, which the recipes scale.
struct TClassVoice {
    const char* folder;
    double voice; // pitch of its cries
    double step;  // pitch of its footsteps
    bool metal;   // armour that rings
};

// Each row yields the six sounds of addClassSounds. The folder must match the first part of the
// names in the game's list, or those names find no recipe.
const TClassVoice kClasses[] = {{"knight", 110, 75, true},
                                {"assassin", 150, 110, false},
                                {"cleric", 130, 85, false},
                                {"sorceress", 235, 120, false}};

// Adds the movement, injury and death sounds of one class. The recipes are only stored here and
// run later, from run.
void addClassSounds(std::map<std::string, TRecipe>& r, const TClassVoice& c) {
    // Keys use a backslash between folder and sound, as the game's names do; folderOf turns it
    // into a real folder level.
    const std::string f = std::string(c.folder) + "\\";
    // Copied into locals so that the lambdas capture plain values and hold no reference to c.
    const double vp = c.voice, sp = c.step;
    const bool metal = c.metal;
    // The third thud would last until 0.64 s, so the buffer cuts it at 0.55 and the closing fade
    // in finish hides the cut.
    r[f + "move"] = {0.55, 2, [=](TSound& s, double k) { steps(s, 3, 0.17, sp * k, 0.6, metal); }};
    r[f + "runAway"] = {0.62, 1, [=](TSound& s, double k) {
                            // Five quicker, slightly higher and softer steps; the gap of 0.1 s
                            // makes the thuds overlap.
                            steps(s, 5, 0.1, sp * 1.1 * k, 0.5, metal);
                            whoosh(s, 0.05, 0.5, 600, 2400, 0.35);
                        }};
    r[f + "gotAway"] = {
        0.6, 1, [=](TSound& s, double k) {
            // Two rising notes, about 523 and then 659 Hz. The second starts before the first has
            // ended, so they join.
            s.tone({TWave::triangle, 0.02, 0.18, note(3) * k, note(3) * k, 0.4, 0.005, 0.12});
            s.tone({TWave::triangle, 0.16, 0.4, note(7) * k, note(7) * k, 0.45, 0.005, 0.2});
            whoosh(s, 0.0, 0.35, 800, 3000, 0.25);
        }};
    r[f + "damageSmall"] = {0.4, 2, [=](TSound& s, double k) {
                                s.thud(0.0, 90 * k, 0.7);
                                // The cry starts 30 ms after the blow, so that it sounds like an
                                // answer to it.
                                voice(s, 0.03, 0.28, vp * 1.15 * k, vp * 0.95 * k, 0.5);
                            }};
    r[f + "damageBig"] = {0.8, 2, [=](TSound& s, double k) {
                              s.thud(0.0, 70 * k, 0.9);
                              s.burst({0.0, 0.2, 1800, 500, 0.9, 0.6, 0.001, 0.06});
                              // Against the small hit, the cry is longer and starts higher but
                              // ends lower: for a base of 110 Hz it falls from about 149 to 94.
                              voice(s, 0.05, 0.65, vp * 1.35 * k, vp * 0.85 * k, 0.6);
                          }};
    r[f + "charDie"] = {1.15, 1, [=](TSound& s, double k) {
                            // The cry sinks to 0.6 of its base before the body lands at 0.82 s.
                            // The thud then ends at 1.10, inside the 1.15 s of the sound.
                            voice(s, 0.02, 0.85, vp * 1.3 * k, vp * 0.6 * k, 0.55);
                            s.thud(0.82, 60, 0.9);
                            s.burst({0.82, 0.3, 400, 150, 0.8, 0.5, 0.002, 0.1});
                        }};
}

// Weapon and ability sounds of the knight and the assassin. The braces fill TTone and TBurst by
// position, so a new field in the middle of either struct would shift the values here.
void addFighterSounds(std::map<std::string, TRecipe>& r) {
    r["knight\\select"] = {0.32, 2, [](TSound& s, double k) {
                               s.bell(0.0, 520 * k, {1.0, 2.65, 4.1}, 0.35, 0.06);
                               s.thud(0.0, 80, 0.3);
                           }};
    r["knight\\melee"] = {0.55, 2, [](TSound& s, double k) {
                              whoosh(s, 0.0, 0.22, 500, 2600, 0.6);
                              // The clash starts at 0.2 s, just as the swing fades out. Its uneven
                              // ratios sound like struck metal rather than a tuned note.
                              s.bell(0.2, 880 * k, {1.0, 2.41, 3.93, 5.6}, 0.55, 0.07);
                              s.burst({0.2, 0.08, 3000, 2000, 0.7, 0.4, 0.001, 0.02});
                          }};
    r["knight\\missile"] = {0.65, 1, [](TSound& s, double k) {
                                // The string lasts 0.35 s while the noise runs on to 0.63 with its
                                // band falling, for a shot that flies away.
                                s.pluck(0.0, 98 * k, 0.35, 0.6);
                                whoosh(s, 0.05, 0.58, 2600, 900, 0.4);
                            }};
    r["assassin\\select"] = {0.28, 2, [](TSound& s, double k) {
                                 whoosh(s, 0.0, 0.22, 1500, 4000, 0.35);
                                 s.bell(0.12, 2400 * k, {1.0, 1.5}, 0.2, 0.025);
                             }};
    r["assassin\\melee"] = {0.5, 2, [](TSound& s, double k) {
                                // Two swings back to back, each with a ring 0.14 s after its
                                // start, and the second a little higher than the first.
                                whoosh(s, 0.0, 0.16, 1200, 4200, 0.55);
                                whoosh(s, 0.16, 0.16, 1400, 4600, 0.55);
                                s.bell(0.14, 2200 * k, {1.0, 2.3}, 0.3, 0.03);
                                s.bell(0.3, 2500 * k, {1.0, 2.3}, 0.3, 0.03);
                            }};
    r["assassin\\missile"] = {
        0.55, 1, [](TSound& s, double k) {
            // After the swell of 0.3 come 16 Hz and 0.8: the level dips to a fifth and back
            // sixteen times a second, like something spinning through the air.
            s.burst({0.0, 0.53, 1800 * k, 1100 * k, 2.5, 0.6, 0.02, 0, 0.3, 16, 0.8});
        }};
    r["assassin\\turnInvisible"] = {0.9, 1, [](TSound& s, double k) {
                                        // Three glides of one octave down, from notes 19, 15 and
                                        // 11. The zeros fill the vibrato fields so that 9 and 0.6
                                        // reach the tremolo.
                                        for (int i = 0; i < 3; ++i)
                                            s.tone({TWave::sine, 0.0, 0.85, note(19 - i * 4) * k,
                                                    note(7 - i * 4) * k, 0.22, 0.05, 0.4, 0, 0, 9,
                                                    0.6});
                                        s.burst({0.0, 0.85, 6000, 2000, 1.2, 0.2, 0.05, 0.3});
                                    }};
    // The pitch factor is ignored, which changes nothing here: with a single variant it is 1.
    r["assassin\\surprise"] = {
        0.75, 1, [](TSound& s, double) {
            whoosh(s, 0.0, 0.14, 1500, 5000, 0.5);
            s.bell(0.13, 1300, {1.0, 2.2, 3.7}, 0.5, 0.06);
            s.thud(0.13, 65, 0.8);
            s.tone({TWave::saw, 0.15, 0.55, note(-14), note(-14), 0.25, 0.01, 0.25});
            // Run last, so it softens the swing, bell, thud and saw together.
            s.lowpass(5000);
        }};
    r["assassin\\surpriseFailed"] = {
        0.7, 1, [](TSound& s, double) {
            whoosh(s, 0.0, 0.2, 1400, 800, 0.45);
            // Two sagging notes: the first drops by one semitone and the second by three, from a
            // lower start.
            s.tone({TWave::triangle, 0.2, 0.2, note(-2), note(-3), 0.45, 0.01, 0.15});
            s.tone({TWave::triangle, 0.4, 0.28, note(-5), note(-8), 0.45, 0.01, 0.2, 6, 0.02});
        }};
}

// Sounds of the cleric and the sorceress. Where a recipe calls lowpass or echo, the call stands
// after the layers, since both work only on what has been added before them.
void addCasterSounds(std::map<std::string, TRecipe>& r) {
    r["cleric\\select"] = {0.35, 2, [](TSound& s, double k) {
                               s.bell(0.0, 660 * k, {1.0, 2.76, 5.4}, 0.4, 0.09);
                           }};
    r["sorceress\\select"] = {0.34, 2, [](TSound& s, double k) {
                                  // Notes 12, 16 and 20 start 70 ms apart and overlap, so they
                                  // ring as a quick rising arpeggio.
                                  for (int i = 0; i < 3; ++i)
                                      s.tone({TWave::sine, i * 0.07, 0.2, note(12 + i * 4) * k,
                                              note(12 + i * 4) * k, 0.3, 0.003, 0.07});
                              }};
    r["cleric\\melee"] = {0.5, 2, [](TSound& s, double k) {
                              whoosh(s, 0.0, 0.22, 400, 1600, 0.55);
                              s.thud(0.2, 70 * k, 1.0);
                              s.bell(0.2, 420 * k, {1.0, 2.1}, 0.25, 0.04);
                          }};
    r["sorceress\\melee"] = {0.45, 2, [](TSound& s, double k) {
                                 whoosh(s, 0.0, 0.2, 500, 2000, 0.5);
                                 // A q of 4 makes the noise narrow enough to have a pitch near 400
                                 // Hz, for a hollow knock.
                                 s.burst({0.19, 0.12, 450 * k, 380 * k, 4, 0.9, 0.001, 0.03});
                                 s.thud(0.19, 110 * k, 0.4);
                             }};
    r["cleric\\spellCast"] = {0.85, 1, [](TSound& s, double k) {
                                  // A major chord with each note played twice, 0.3 % below and
                                  // above. For 440 Hz that is about 438.7 and 441.3, which beat
                                  // 2.6 times a second and make it sound like a choir. Eight tones
                                  // share the buffer, hence the low gain of 0.12.
                                  for (int n : {0, 4, 7, 12})
                                      for (double detune : {0.997, 1.003})
                                          s.tone({TWave::triangle, 0.0, 0.82, note(n) * k * detune,
                                                  note(n) * k * detune, 0.12, 0.25, 0, 5, 0.004});
                                  s.lowpass(3500);
                              }};
    r["sorceress\\spellCast"] = {0.85, 1, [](TSound& s, double k) {
                                     // Six notes rise by three semitones each, from 7 to 22, with
                                     // 60 ms between them.
                                     for (int i = 0; i < 6; ++i)
                                         s.tone({TWave::sine, i * 0.06, 0.35, note(7 + i * 3) * k,
                                                 note(7 + i * 3) * k, 0.22, 0.003, 0.12});
                                     // The repeats come 0.11 s apart, off the 60 ms grid of the
                                     // notes, and fill the gaps between them.
                                     s.echo(0.11, 0.35);
                                 }};
    r["cleric\\spellFly"] = {0.6, 1, [](TSound& s, double k) {
                                 // Rises one octave during the flight. Decay 0 holds the level, so
                                 // the movement comes from the 12 Hz tremolo, which dips to half.
                                 s.tone({TWave::sine, 0.0, 0.58, note(0) * k, note(12) * k, 0.35,
                                         0.08, 0, 0, 0, 12, 0.5});
                                 whoosh(s, 0.0, 0.58, 900, 2600, 0.3);
                             }};
    r["sorceress\\spellFly"] = {0.6, 1, [](TSound& s, double k) {
                                    s.tone({TWave::triangle, 0.0, 0.58, note(7) * k, note(19) * k,
                                            0.3, 0.05, 0, 0, 0, 18, 0.6});
                                    whoosh(s, 0.0, 0.58, 1500, 4500, 0.3);
                                }};
    for (const char* f : {"cleric", "sorceress"}) {
        // Chosen by first letter: the cleric starts on note 0 and the sorceress five semitones
        // higher. A further folder in the list would get 5 unless it also starts with c.
        const int base = f[0] == 'c' ? 0 : 5;
        r[std::string(f) + "\\spellRegenerate"] = {
            0.75, 1, [base](TSound& s, double k) {
                // Captures base by value, because the loop variable is gone when the recipe runs.
                // The bells fall on base, base + 5 and base + 10, so 0, 5, 10 for the cleric.
                for (int i = 0; i < 3; ++i)
                    s.bell(i * 0.13, note(base + i * 5) * k, {1.0, 2.0, 3.0}, 0.3, 0.12);
            }};
    }
    r["cleric\\aid"] = {
        0.7, 1, [](TSound& s, double k) {
            // The note number also sets the delay: 0, 40 and 70 ms, a light strum instead of one
            // block.
            for (int n : {0, 4, 7})
                s.tone({TWave::sine, n * 0.01, 0.66, note(n) * k, note(n) * k, 0.2, 0.04, 0.3});
        }};
    r["cleric\\heal"] = {1.0, 1, [](TSound& s, double k) {
                             // A major chord over its own lower octave, with a slow attack of 0.12
                             // s so that it swells in.
                             for (int n : {-12, 0, 4, 7, 12})
                                 s.tone({TWave::sine, 0.0, 0.95, note(n) * k, note(n) * k, 0.16,
                                         0.12, 0.45, 5, 0.003});
                             // Four small bells climb by three semitones from note 24 once the
                             // chord has settled. Their single ratio leaves a pure sine.
                             for (int i = 0; i < 4; ++i)
                                 s.bell(0.25 + i * 0.1, note(24 + i * 3), {1.0}, 0.12, 0.06);
                         }};
    r["cleric\\holySymbol"] = {
        0.95, 1, [](TSound& s, double k) {
            // The ratio 0.5 comes first and so gets the full gain: the loudest partial is an
            // octave below the given pitch, as in a large bell.
            s.bell(0.0, 330 * k, {0.5, 1.0, 1.19, 1.5, 2.0, 2.74}, 0.45, 0.25);
        }};
    r["cleric\\lifeDrain"] = {
        1.0, 1, [](TSound& s, double k) {
            // Sinks nineteen semitones, from about 330 to 110 Hz, with a slow attack of 0.2 s and
            // a 3 % wobble.
            s.tone({TWave::saw, 0.0, 0.95, note(-5) * k, note(-24) * k, 0.35, 0.2, 0, 7, 0.03});
            s.burst({0.0, 0.95, 300, 120, 1.0, 0.5, 0.3, 0});
            s.lowpass(1400);
        }};
    r["sorceress\\fireball"] = {1.0, 1, [](TSound& s, double k) {
                                    // The flight: noise that rises in pitch and fades in over 0.25
                                    // s. It ends at 0.6 s, just after the impact at 0.58, so no
                                    // gap opens between them.
                                    s.burst({0.0, 0.6, 500 * k, 1400 * k, 0.7, 0.7, 0.25, 0});
                                    s.thud(0.58, 50, 1.0);
                                    s.burst({0.58, 0.4, 700, 150, 0.6, 0.9, 0.002, 0.12});
                                    s.lowpass(3000);
                                }};
    r["sorceress\\lightningBolt"] = {
        0.8, 1, [](TSound& s, double) {
            // The crack peaks within 1 ms and is gone in about 0.1 s; the low noise from 0.05 s on
            // is the thunder that follows.
            s.burst({0.0, 0.12, 4000, 1500, 0.5, 1.0, 0.001, 0.03});
            // A tremolo of 31 Hz is fast enough to be heard as a rough buzz rather than as
            // separate pulses.
            s.tone({TWave::saw, 0.0, 0.45, 65, 50, 0.3, 0.001, 0.15, 0, 0, 31, 0.7});
            s.burst({0.05, 0.72, 200, 70, 0.7, 0.6, 0.02, 0.25});
        }};
    r["sorceress\\rune"] = {
        0.9, 1, [](TSound& s, double k) {
            // Two low held notes seven semitones apart. Only the first has the slow 6 Hz pulse, so
            // the other keeps the sound from falling away between beats.
            s.tone({TWave::triangle, 0.0, 0.88, note(-17) * k, note(-17) * k, 0.4, 0.15, 0, 0, 0, 6,
                    0.4});
            s.tone({TWave::sine, 0.0, 0.88, note(-10) * k, note(-10) * k, 0.25, 0.2});
            for (int i = 0; i < 3; ++i)
                s.bell(0.3 + i * 0.12, note(19 + i * 2), {1.0}, 0.1, 0.06);
        }};
    r["sorceress\\shieldCast"] = {
        0.85, 1, [](TSound& s, double k) {
            s.tone({TWave::sine, 0.0, 0.5, note(-5) * k, note(7) * k, 0.3, 0.05});
            // A q of 12 leaves a thin, ringing band, and the glide of 50 Hz keeps it from standing
            // still.
            s.burst({0.3, 0.55, 1200 * k, 1250 * k, 12, 0.6, 0.01, 0.2});
            s.bell(0.3, note(7) * k, {1.0, 1.5, 2.0}, 0.25, 0.15);
        }};
    r["sorceress\\shieldHit"] = {0.5, 1, [](TSound& s, double k) {
                                     s.bell(0.0, 1500 * k, {1.0, 1.73, 2.61, 3.9}, 0.4, 0.06);
                                     s.thud(0.0, 90, 0.5);
                                 }};
    r["sorceress\\teleport"] = {0.95, 1, [](TSound& s, double k) {
                                    // The first tone climbs two octaves to note 12 and the second
                                    // starts there at 0.45 s, so departure and arrival join
                                    // without a jump in pitch.
                                    s.tone({TWave::sine, 0.0, 0.45, note(-12) * k, note(12) * k,
                                            0.4, 0.05, 0, 0, 0, 22, 0.5});
                                    s.tone({TWave::sine, 0.45, 0.48, note(12) * k, note(-5) * k,
                                            0.4, 0.01, 0, 0, 0, 22, 0.5});
                                    whoosh(s, 0.0, 0.9, 800, 3500, 0.3);
                                }};
}

// A horn-like note: a saw through a gentle low-pass, with a soft attack.
void horn(TSound& s, double start, double length, int semitones, double gain) {
    // Only the saw is added here. The low-pass is left to the caller, which runs it once after all
    // its notes.
    s.tone({TWave::saw, start, length, note(semitones), note(semitones), gain, 0.03, length * 0.8,
            5, 0.004});
}

// Sounds that belong to no class, so their names have no folder part. They have one variant each
// and ignore the pitch factor, which keeps the melodies in tune with each other.
void addGameSounds(std::map<std::string, TRecipe>& r) {
    r["newGame"] = {2.0, 1, [](TSound& s, double) {
                        // Semitones from A4: C, E, G and the C above, played one by one and then
                        // held together.
                        const int line[] = {-9, -5, -2, 3};
                        for (int i = 0; i < 4; ++i)
                            horn(s, i * 0.18, 0.3, line[i], 0.3);
                        // The four notes sound at once here, so each gets about half the gain it
                        // had in the run.
                        for (int n : {-9, -5, -2, 3})
                            horn(s, 0.75, 1.2, n, 0.16);
                        s.thud(0.75, 60, 0.5);
                        s.lowpass(2600);
                    }};
    r["winGame"] = {2.3, 1, [](TSound& s, double) {
                        const int line[] = {-9, -5, -2, 3, -2, 3};
                        // Start times that pair with the notes in line by index; both arrays and
                        // the loop bound of 6 have to change together.
                        const double at[] = {0, 0.14, 0.28, 0.42, 0.62, 0.76};
                        for (int i = 0; i < 6; ++i)
                            horn(s, at[i], 0.24, line[i], 0.3);
                        // The closing chord reaches an octave lower and a third higher than the
                        // tune, at a gain of 0.13 for six notes.
                        for (int n : {-21, -9, -5, -2, 3, 7})
                            horn(s, 0.95, 1.3, n, 0.13);
                        for (int i = 0; i < 5; ++i)
                            s.bell(1.0 + i * 0.12, note(15 + i * 2), {1.0}, 0.07, 0.1);
                        s.lowpass(3200);
                    }};
    r["loseGame"] = {2.3, 1, [](TSound& s, double) {
                         const int line[] = {-5, -7, -8, -12};
                         // Falling notes 0.42 s apart. The last one is held for 0.95 s and sags by
                         // 3 %, about half a semitone.
                         for (int i = 0; i < 4; ++i)
                             s.tone({TWave::triangle, i * 0.42, i == 3 ? 0.95 : 0.45, note(line[i]),
                                     note(line[i]) * (i == 3 ? 0.97 : 1.0), 0.4, 0.04, 0.5, 5,
                                     0.006});
                         // Enters with the last note of the tune, at 3 * 0.42 = 1.26 s, and sinks
                         // with it.
                         s.tone({TWave::sine, 1.26, 0.95, note(-24), note(-25), 0.35, 0.05, 0.5});
                         s.lowpass(1800);
                     }};
    r["startTurn"] = {0.5, 1, [](TSound& s, double) {
                          // A short pickup, then a longer note five semitones higher that enters
                          // just before the first ends.
                          horn(s, 0.0, 0.18, -2, 0.4);
                          horn(s, 0.16, 0.32, 3, 0.4);
                          s.lowpass(2400);
                      }};
    r["endTurn"] = {0.4, 1, [](TSound& s, double) {
                        // Falls from note 3 to note -2, the reverse of the startTurn call.
                        s.bell(0.0, note(3), {1.0, 4.0}, 0.4, 0.05);
                        s.bell(0.13, note(-2), {1.0, 4.0}, 0.4, 0.07);
                    }};
    r["endTurnAuto"] = {0.45, 1, [](TSound& s, double) {
                            // The two bells of endTurn with a higher one before them, closer
                            // together, so that the automatic end can be told from the manual one.
                            s.bell(0.0, note(7), {1.0, 4.0}, 0.3, 0.04);
                            s.bell(0.1, note(3), {1.0, 4.0}, 0.3, 0.04);
                            s.bell(0.2, note(-2), {1.0, 4.0}, 0.35, 0.07);
                        }};
    r["chatIn"] = {0.25, 1, [](TSound& s, double) {
                       // Incoming chat rises in two separate notes, while chatOut slides down in a
                       // single one.
                       s.tone({TWave::sine, 0.0, 0.1, note(12), note(12), 0.4, 0.003, 0.05});
                       s.tone({TWave::sine, 0.08, 0.16, note(19), note(19), 0.4, 0.003, 0.06});
                   }};
    r["chatOut"] = {0.22, 1, [](TSound& s, double) {
                        s.tone({TWave::sine, 0.0, 0.2, note(19), note(10), 0.4, 0.003, 0.07});
                    }};
    r["soundOn"] = {0.4, 1, [](TSound& s, double) {
                        s.bell(0.0, note(12), {1.0, 2.0, 3.0}, 0.35, 0.08);
                        s.bell(0.08, note(19), {1.0, 2.0}, 0.3, 0.08);
                    }};
    r["rematch"] = {0.65, 1, [](TSound& s, double) {
                        const int line[] = {0, 4, 9};
                        for (int i = 0; i < 3; ++i)
                            s.tone({TWave::triangle, i * 0.14, 0.25, note(line[i]), note(line[i]),
                                    0.4, 0.005, 0.12});
                    }};
    r["revealCast"] = {0.9, 1, [](TSound& s, double) {
                           s.bell(0.0, 1100, {1.0}, 0.45, 0.12);
                           // Runs before the whoosh is added, so only the bell repeats, every 0.18
                           // s at 0.45 of the level before.
                           s.echo(0.18, 0.45);
                           whoosh(s, 0.0, 0.85, 300, 3000, 0.2);
                       }};
    r["revealSuccess"] = {0.7, 1, [](TSound& s, double) {
                              s.bell(0.0, note(24), {1.0, 2.0}, 0.4, 0.1);
                              for (int i = 0; i < 4; ++i)
                                  s.tone({TWave::sine, 0.1 + i * 0.06, 0.2, note(12 + i * 4),
                                          note(12 + i * 4), 0.2, 0.003, 0.06});
                          }};
    r["speed"] = {
        0.7, 1, [](TSound& s, double) {
            whoosh(s, 0.0, 0.6, 400, 5000, 0.5);
            // Three octaves up, from 220 to 1760 Hz, with a 25 Hz flutter.
            s.tone({TWave::triangle, 0.05, 0.55, note(-12), note(24), 0.2, 0.02, 0, 0, 0, 25, 0.5});
            s.lowpass(4000);
        }};
}

// Later entries would replace earlier ones under the same key, so a name belongs in only one of
// these functions.
std::map<std::string, TRecipe> recipes() {
    std::map<std::string, TRecipe> r;
    for (const TClassVoice& c : kClasses)
        addClassSounds(r, c);
    addFighterSounds(r);
    addCasterSounds(r);
    addGameSounds(r);
    return r;
}

// The noise seed depends only on the name and the variant. Adding, removing or reordering sounds
// therefore leaves the noise of the others as it was.
std::uint64_t seedOf(const std::string& name, int variant) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    // The cast to unsigned keeps bytes above 127 from being sign-extended where char is signed, so
    // the hash is the same on every platform.
    for (char c : name)
        h = (h ^ std::uint64_t{static_cast<unsigned char>(c)}) * 1099511628211ull;
    // Spreads the variants far apart. Variant 0 keeps the plain hash, and overflow wraps, as
    // unsigned arithmetic does.
    const std::uint64_t golden = 0x9E3779B97F4A7C15u;
    return h + golden * static_cast<std::uint64_t>(variant);
}

std::filesystem::path folderOf(const std::filesystem::path& root, const std::string& name) {
    std::filesystem::path folder = root;
    std::string part;
    // The added backslash closes the last part, so no extra step is needed after the loop:
    // "knight\select" appends knight, then select.
    for (char c : name + "\\") {
        if (c == '\\') {
            folder /= part;
            part.clear();
        } else {
            part += c;
        }
    }
    return folder;
}

} // namespace

// Returns 2 for wrong usage, 1 when a recipe is missing or a file can't be written, and 0 on
// success. Names are handled one at a time, so a failure leaves the files made before it in place.
static int run(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skirmark-synth OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "skSounds";
    std::error_code error;
    // Deletes the whole skSounds folder, so that variants or sounds from an earlier run don't
    // linger. Anything else kept in it goes too.
    std::filesystem::remove_all(root, error);
    const std::map<std::string, TRecipe> all = recipes();
    int files = 0;
    // The game's list drives the work, so a recipe whose name is not in it is not rendered.
    for (const std::string& name : sk::allSoundNames()) {
        const auto it = all.find(name);
        if (it == all.end()) {
            std::fprintf(stderr, "skirmark-synth: no recipe for %s\n", name.c_str());
            return 1;
        }
        const std::filesystem::path folder = folderOf(root, name);
        // This form reports through error instead of throwing. If the folder can't be made,
        // writeWav fails for its first file and ends the run.
        std::filesystem::create_directories(folder, error);
        for (int v = 0; v < it->second.variants; ++v) {
            // A fresh buffer and seed for each variant, so the noise differs as well as the pitch.
            TSound sound(it->second.seconds, seedOf(name, v));
            // The first variant has factor 1 and the second 1.055, a little less than a semitone
            // higher.
            it->second.make(sound, 1.0 + 0.055 * v);
            // File names count from 1: 1.wav, 2.wav.
            const auto path = folder / (std::to_string(v + 1) + ".wav");
            if (!synth::writeWav(path.string(), sound.finish())) {
                std::fprintf(stderr, "skirmark-synth: cannot write %s\n", path.string().c_str());
                return 1;
            }
            // Counts files, so a sound with two variants adds two to the printed total.
            ++files;
        }
    }
    std::printf("skirmark-synth: %d sounds\n", files);
    return 0;
}

int main(int argc, char** argv) {
    // Turns exceptions, such as those from path handling or a lack of memory, into a message and
    // exit code 1.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", "skirmark-synth", error.what());
        return 1;
    }
}
