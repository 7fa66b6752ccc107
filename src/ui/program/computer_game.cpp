/*
 * Owns the computer opponent of a match, at most one at a time: begin() makes and starts it, end()
 * stops and removes it, and the destructor calls end() too. Skill and thinking time are read from
 * the settings in begin(), so a change counts from the next one.
 */
#include "ui/program/computer_game.h"

#include <QTimer>

#include <random>

#include "match/computer_match.h"
#include "session/settings/computer_skill.h"

namespace sk {

TComputerGame::TComputerGame(TskDataModule& session, TSettingsStore& settings, QObject* parent)
    : QObject(parent), session_(session), settings_(settings) {}

TComputerGame::~TComputerGame() {
    end();
}

std::string TComputerGame::skill() const {
    return loadComputerSkill(settings_);
}

void TComputerGame::setSkill(const std::string& skill) {
    saveComputerSkill(settings_, skill);
}

void TComputerGame::begin(const TCharacterRows& rows) {
    end();
    std::random_device device;
    // Two 32-bit draws fill the high and low halves: 1 and 2 give 4294967298.
    const std::uint64_t seed = (std::uint64_t{device()} << 32) | device();
    // A stored skill that cannot be parsed counts as average.
    const TComputerSkill level = parseSkill(skill()).value_or(TComputerSkill::average);
    opponent_ = std::make_unique<TComputerOpponent>(session_, level, rows, seed);
    opponent_->setThinkLimits(TThinkLimits::ofMs(loadComputerThinkMs(settings_)));
    connect(opponent_.get(), &TComputerOpponent::failed, this, [this](const std::string& text) {
        // Not from inside the computer's own session call: it goes away.
        QTimer::singleShot(0, this, [this, text] {
            // Ended before the report, so onFailure finds no opponent left.
            end();
            if (onFailure)
                onFailure(text);
        });
    });
    opponent_->start();
}

bool TComputerGame::searching() const {
    return opponent_ && opponent_->searching();
}

// Adds the current opponent's count to that of earlier ones.
int TComputerGame::searchesCancelled() const {
    return cancelled_ + (opponent_ ? opponent_->searchesCancelled() : 0);
}

void TComputerGame::end() {
    if (opponent_) {
        opponent_->stop();
        // Read after stop() but before reset(), which destroys the counter.
        cancelled_ += opponent_->searchesCancelled();
        opponent_.reset();
    }
}

} // namespace sk
