#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "session/settings/character_rows.h"

namespace sk {

class TComputerOpponent;
class TSettingsStore;
class TskDataModule;

// The match against the computer from the window's side: the skill the welcome dialog shows
// and the settings file keeps, and the computer's copy of the game for one series of
// matches (a first match and its rematches).
class TComputerGame : public QObject {
    Q_OBJECT
public:
    TComputerGame(TskDataModule& session, TSettingsStore& settings, QObject* parent = nullptr);
    ~TComputerGame() override;

    // "Novice", "Average" or "Expert", as stored ("Average" when nothing is).
    std::string skill() const;
    // Stores the skill; the next series plays at it.
    void setSkill(const std::string& skill);

    // Starts the computer's copy for the user's characters and pairs it with the session,
    // which then hosts as for a network match, without a network.
    void begin(const TCharacterRows& rows);
    // Ends the series: the computer's copy goes and the session is on the network again.
    void end();
    bool playing() const { return opponent_ != nullptr; }
    // The computer is searching on its worker thread.
    bool searching() const;
    // Searches of this series' computers told to stop while they were running.
    int searchesCancelled() const;

    // The computer's copy met a fault (both copies are this program): the text to show.
    std::function<void(const std::string&)> onFailure;

private:
    TskDataModule& session_;
    TSettingsStore& settings_;
    std::unique_ptr<TComputerOpponent> opponent_;
    int cancelled_ = 0; // by the computers of this series that have gone
};

} // namespace sk
