#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "view/headless_display.h"
#include "view/model_display.h"

namespace sk::test {
namespace {

struct TRecordingObserver : TModelObserver {
    std::vector<TRedraw> told;
    void modelChanged(TRedraw when) override { told.push_back(when); }
};

// Every state operation changes the model and tells the observer exactly once; the life
// gauge and the turn's owner ask to be drawn at once.
TEST(ModelDisplay, EveryChangeIsAnnouncedOnce) {
    struct TRow {
        const char* name;
        std::function<void(TModelDisplay&)> change;
        std::function<bool(const TWindowModel&)> applied;
        TRedraw when;
    };
    const TPicture picture{"KnightRed2.bmp", 29, 40};
    const std::vector<TRow> rows = {
        {"panel name", [](TModelDisplay& d) { d.setPanelName(1, "Kay"); },
         [](const TWindowModel& m) { return m.panels[1].name == "Kay"; }, TRedraw::later},
        {"panel life", [](TModelDisplay& d) { d.setPanelLife(2, 9); },
         [](const TWindowModel& m) { return m.panels[2].life == 9; }, TRedraw::now},
        {"turn owner", [](TModelDisplay& d) { d.setTurnOwner(true); },
         [](const TWindowModel& m) { return m.endTurnButton.caption == "End Your Turn"; },
         TRedraw::now},
        {"glyph", [](TModelDisplay& d) { d.characterGlyph(1, 2).left = 100; },
         [](const TWindowModel& m) { return m.glyphs[1][2].left == 100; }, TRedraw::later},
        {"trap symbol", [&](TModelDisplay& d) { d.addTrapSymbol(picture, 10, 20, true); },
         [](const TWindowModel& m) { return m.trapSymbols.size() == 1; }, TRedraw::later},
        {"prompt", [](TModelDisplay& d) { d.setPrompt("Go", TPromptColour::lime); },
         [](const TWindowModel& m) { return m.promptText == "Go"; }, TRedraw::later},
        {"chat", [](TModelDisplay& d) { d.setReceiveText("hi"); },
         [](const TWindowModel& m) { return m.receiveText == "hi"; }, TRedraw::later},
        {"move button", [](TModelDisplay& d) { d.setMoveButton(1, 0, true); },
         [](const TWindowModel& m) {
             for (bool on : m.moveButtons)
                 if (on)
                     return true;
             return false;
         },
         TRedraw::later},
    };
    for (const TRow& row : rows) {
        TModelDisplay display;
        TRecordingObserver observer;
        display.setObserver(&observer);
        row.change(display);
        EXPECT_TRUE(row.applied(display.model())) << row.name;
        EXPECT_EQ(observer.told, std::vector<TRedraw>{row.when}) << row.name;
    }
}

// A catalogue that brackets every text, to tell it from the English.
class TBracketingCatalogue final : public ICatalogue {
public:
    std::string lookUp(const TText& text, int) const override {
        return "[" + std::string(text.english) + "]";
    }
};

// The end-turn button shows its caption before any turn: a catalogue given later says it
// again, in the state the turn is in, and later turns keep to that catalogue.
TEST(ModelDisplay, ACatalogueGivenLaterSaysTheEndTurnCaptionAgain) {
    const TBracketingCatalogue bracketing;
    TModelDisplay display;
    TRecordingObserver observer;
    display.setObserver(&observer);
    display.setTexts(bracketing);
    EXPECT_EQ(display.model().endTurnButton.caption, "[(Opponent's Turn)]");
    EXPECT_EQ(observer.told, std::vector<TRedraw>{TRedraw::later});
    display.setTurnOwner(true);
    EXPECT_EQ(display.model().endTurnButton.caption, "[End Your Turn]");
    display.setTexts(englishCatalogue());
    EXPECT_EQ(display.model().endTurnButton.caption, "End Your Turn");
}

TEST(ModelDisplay, TheCtrlFlagIsNotDrawnAndAnnouncesNothing) {
    TModelDisplay display;
    TRecordingObserver observer;
    display.setObserver(&observer);
    display.setCtrlMoveFlag(true);
    EXPECT_TRUE(display.ctrlMoveFlag());
    EXPECT_TRUE(observer.told.empty());
}

// The headless display lets events run where the window draws at once, and only there: a
// harness delivers the other copy's messages at those points.
TEST(ModelDisplay, HeadlessDisplayPumpsOnlyForChangesDrawnAtOnce) {
    THeadlessDisplay display;
    int pumps = 0;
    display.onProcessEvents = [&] { ++pumps; };
    display.setPrompt("Go", TPromptColour::lime);
    display.setPanelName(0, "Kay");
    EXPECT_EQ(pumps, 0);
    display.setPanelLife(0, 12);
    EXPECT_EQ(pumps, 1);
    display.setTurnOwner(false);
    EXPECT_EQ(pumps, 2);
}

} // namespace
} // namespace sk::test
