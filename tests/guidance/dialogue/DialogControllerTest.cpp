/*
 * Drives the dialogue controller over the authored HUD box, with the tests pressing the close
 * button themselves. A test queues lines, lets time pass until the fades are over, then reads the
 * view and the task returned for the line. A line gives way only to a press made after its text
 * has faded in, so the tests settle before and after each press. The fixture counts the close
 * events, which separates the end of a whole run from the step between two lines.
 */
#include "guidance/dialogue/DialogController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/DataError.h"
#include "core/hud/DialogView.h"
#include "core/hud/HudComponents.h"
#include "core/hud/UIContainer.h"
#include "engine/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "guidance/dialogue/HelpersVisualLibrary.h"
#include "tests/support/EngineFixture.h"

namespace zorez::dialogue {
namespace {

using views::hud::DialogView;

// The dialogue box of the authored HUD with one portrait for the default helper.
class DialogControllerTest : public zorez::testing::EngineTest {
protected:
    DialogControllerTest() {
        engine::RegisterEngineComponents();
        RegisterHudComponents();
        std::ifstream file(std::string(ZOREZ_DATA_DIR) + "/scenes/common/hud.json");
        engine().Scenes().LoadFromDescription("hud.json", 7, nlohmann::json::parse(file), false);
        view = engine().FindFirstObjectByType<views::hud::UIContainer>()->DialogView();
        library.SetIcon(HelperId::Default, portrait);
        controller = std::make_shared<DialogController>(*view, library);
        controller->EventDialogueClosed.Add([this] { ++closed; });
    }
    // Ends a run that still waits for a press while the view, the library and this fixture's close
    // handler exist. DisposeEndsTheRunWhereItWaits has already disposed of the controller by then,
    // so a second call has to be harmless.
    ~DialogControllerTest() override { controller->Dispose(); }

    // Reads the active state, not the alpha: a window halfway through its fade-out still counts as
    // shown.
    bool WindowShown() const { return view->Window()->activeInHierarchy(); }
    std::string Line() const { return view->TextField()->text(); }
    // Past every fade of the box, on real time.
    void Settle() { engine().StepSeconds(0.5f); }
    // Needs a line that has fully faded in, or the press is ignored. The settle afterwards covers
    // the fade to the next line, or the window's fade-out after the last one.
    void Close() {
        view->CloseButton()->Press();
        Settle();
    }

    DialogView* view = nullptr;
    HelpersVisualLibrary library;
    engine::SpritePtr portrait = engine::Sprite::Create("helper");
    std::shared_ptr<DialogController> controller;
    int closed = 0;
};

TEST_F(DialogControllerTest, StartsHidden) {
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(WindowShown());
}

TEST_F(DialogControllerTest, LinesQueuedTogetherShowInOneRunAndOnlyTheFirstCallerWaits) {
    engine::Task<> first = controller->ShowTextAsync("one", HelperId::Default, 0.f);
    engine::Task<> second = controller->ShowTextAsync("two", HelperId::Default, 0.f);
    engine::Task<> third = controller->ShowTextAsync("three", HelperId::Default, 0.f);
    // The first call starts the run and its task stands for the whole of it. The other two join
    // the queue and complete at once, before their texts are ever seen.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(second.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(third.Status(), engine::TaskStatus::Succeeded);
    Settle();
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(Line(), "one");
    EXPECT_EQ(view->Icon()->sprite(), portrait);
    EXPECT_FLOAT_EQ(view->TextGroup()->alpha(), 1.f);

    Close();
    EXPECT_EQ(Line(), "two");
    EXPECT_TRUE(WindowShown());
    Close();
    EXPECT_EQ(Line(), "three");
    // The last line is on screen, yet the run is open until that line is closed too, so neither
    // the task nor the close event has fired after two presses.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(closed, 0);

    Close();
    EXPECT_EQ(first.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(controller->QueuedCount(), 0u);
}

TEST_F(DialogControllerTest, WorksWhileGameTimeIsStopped) {
    // At scale zero, fades that ran on game time would never reach full alpha and the press would
    // never be accepted.
    engine().SetTimeScale(0.f);
    engine::Task<> line = controller->ShowTextAsync("paused", HelperId::Default, 0.f);
    Settle();
    EXPECT_FLOAT_EQ(view->WindowGroup()->alpha(), 1.f);
    EXPECT_FLOAT_EQ(view->TextGroup()->alpha(), 1.f);
    Close();
    EXPECT_EQ(line.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(WindowShown());
}

TEST_F(DialogControllerTest, APressDuringTheTextFadeIsIgnored) {
    engine::Task<> line = controller->ShowTextAsync("wait", HelperId::Default, 0.f);
    // A tenth of a second falls inside the text fade. The early press is dropped, not remembered:
    // the line is still there after settling and needs a second press.
    engine().StepSeconds(0.1f);
    view->CloseButton()->Press();
    Settle();
    EXPECT_FALSE(line.IsCompleted());
    EXPECT_EQ(Line(), "wait");
    Close();
    EXPECT_TRUE(line.IsCompleted());
}

TEST_F(DialogControllerTest, EachLineRaisesTheBoxByItsOwnIndentAboveItsRestingPlace) {
    engine::Forget(controller->ShowTextAsync("rest", HelperId::Default, 0.f));
    controller->ShowText("high", HelperId::Default, 50.f);
    controller->ShowText("low", HelperId::Default, 0.f);
    Settle();
    // Taken while a line with indent 0 is up, so it is the resting height. The heights then go
    // rest, rest + 50, rest; if indents were added to the current position, the third line would
    // stay at rest + 50.
    const float rest = view->ToAnimate()->position().y;
    Close();
    EXPECT_NEAR(view->ToAnimate()->position().y, rest + 50.f, 1e-3f);
    Close();
    EXPECT_NEAR(view->ToAnimate()->position().y, rest, 1e-3f);
}

TEST_F(DialogControllerTest, ALineQueuedWhileTheBoxFadesOutReopensIt) {
    engine::Forget(controller->ShowTextAsync("one", HelperId::Default, 0.f));
    Settle();
    view->CloseButton()->Press();
    engine().StepSeconds(0.3f);  // the text faded, the window is fading out
    // These two checks prove the new line arrives in the middle of the window's fade-out; with
    // other fade lengths the test would stop here instead of covering another case.
    ASSERT_TRUE(WindowShown());
    ASSERT_LT(view->WindowGroup()->alpha(), 1.f);
    engine::Task<> again = controller->ShowTextAsync("again", HelperId::Default, 0.f);
    engine().StepSeconds(1.f);
    EXPECT_TRUE(WindowShown());
    EXPECT_FLOAT_EQ(view->WindowGroup()->alpha(), 1.f);
    EXPECT_EQ(Line(), "again");
    // The line opened a new run, so its caller waits for a press, unlike one who adds to a run
    // that is still showing lines.
    EXPECT_FALSE(again.IsCompleted());
}

TEST_F(DialogControllerTest, DisposeEndsTheRunWhereItWaits) {
    engine::Task<> line = controller->ShowTextAsync("bye", HelperId::Default, 0.f);
    Settle();
    controller->Dispose();
    // The waiting caller sees a cancellation, not a success. Disposing leaves the window as it was
    // and detaches the button, so the later press neither hides the box nor raises the close
    // event.
    EXPECT_TRUE(line.IsCanceled());
    view->CloseButton()->Press();
    Settle();
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(closed, 0);
}

TEST_F(DialogControllerTest, AHelperWithoutAPortraitShowsNone) {
    HelpersVisualLibrary empty;
    auto bare = std::make_shared<DialogController>(*view, empty);
    engine::Forget(bare->ShowTextAsync("plain", HelperId::Default, 0.f));
    Settle();
    EXPECT_EQ(view->Icon()->sprite(), nullptr);
    // The line was never closed, so the run is still waiting and is ended before the local library
    // goes away.
    bare->Dispose();
}

std::shared_ptr<HelpersVisualLibrary> ReadLibrary(const std::string& text) {
    const auto json = data::DataReader::Json::parse(text);
    return HelpersVisualLibrary::FromData(data::DataReader(json, "static/HelpersVisualLibrary.json", ""));
}

TEST(HelpersVisualLibraryTest, ReadsThePortraitsByHelper) {
    EXPECT_EQ(ReadLibrary(R"({"helperIcons": {"Default": "ui/helper"}})")->GetIcon(HelperId::Default)->name(),
              "ui/helper");
    EXPECT_EQ(ReadLibrary("{}")->GetIcon(HelperId::Default), nullptr);
    try {
        ReadLibrary(R"({"helperIcons": {"Boss": "ui/boss"}})");
        // Reached only when nothing was thrown. The expected message names the file, the path of
        // the bad key and the key itself.
        FAIL() << "an unknown helper was read";
    } catch (const data::DataError& error) {
        EXPECT_STREQ(error.what(), "static/HelpersVisualLibrary.json: helperIcons.Boss: 'Boss' is not a member name");
    }
}

}  // namespace
}  // namespace zorez::dialogue
