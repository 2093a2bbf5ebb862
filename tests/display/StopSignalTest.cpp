#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "app/StopSignal.h"
#include "app/WindowRun.h"
#include "core/saves/SaveData.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "game/Game.h"
#include "game/GameRunner.h"
#include "tests/display/XvfbServer.h"

namespace {

namespace fs = std::filesystem;

// Once the island runs, earns some money and interrupts the process, as Ctrl+C in a terminal does.
class Interrupter : public engine::ComponentOf<Interrupter> {
public:
    int framesAfterSignal = 0;
    // The money held when the signal went.
    zorez::numbers::BigValue soft;

protected:
    void Update() override {
        if (_sent) {
            ++framesAfterSignal;
            return;
        }
        auto* island = zorez::game::Game::Instance();
        if (!island || !island->IsInitialized()) return;
        auto* money = island->Services().currencyService;
        money->Add(zorez::currencies::CurrencyId::Soft, zorez::numbers::BigValue(500));
        soft = money->Count(zorez::currencies::CurrencyId::Soft);
        _sent = true;
        std::raise(SIGINT);
    }

private:
    bool _sent = false;
};

// zorez's own window loop, with no frame limit: SIGINT ends it after the
// current frame, and the run quits with the island's save, as headless.
TEST(StopSignalTest, AnInterruptEndsTheWindowRunWithTheQuitSave) {
    std::string whyNot;
    ASSERT_TRUE(zorez::testing::XvfbServer::Ensure(whyNot)) << whyNot;
    const fs::path saveDir = fs::path(::testing::TempDir()) / ("zorez_stop_signal_" + std::to_string(::getpid()));
    fs::remove_all(saveDir);

    zorez::app::StopSignal::Install();
    zorez::app::WindowRun window;
    zorez::game::RunOptions options;
    if (const char* dir = std::getenv("ZOREZ_DATA_DIR")) options.dataDir = dir;
    options.saveDir = saveDir.string();
    Interrupter* interrupter = nullptr;
    int framesAfterSignal = -1;
    zorez::numbers::BigValue soft;
    options.frameLoop = [&](engine::Engine& host) -> std::optional<int> {
        engine::GameObject* object = host.CreateGameObject("Interrupter");
        host.DontDestroyOnLoad(object);
        interrupter = object->AddComponent<Interrupter>();
        auto played = window.Run(host, 0, false);
        framesAfterSignal = interrupter->framesAfterSignal;
        soft = interrupter->soft;
        return played;
    };
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(zorez::game::GameRunner(options, out, err).Run(), 0) << err.str();
    EXPECT_TRUE(zorez::app::StopSignal::Requested());
    // The frame that raised it was the last one.
    EXPECT_EQ(framesAfterSignal, 0);
    EXPECT_NE(out.str().find("money: Soft"), std::string::npos) << out.str();

    auto store = std::make_shared<engine::SqlitePreferenceStore>(saveDir / "prefs.sqlite3");
    zorez::saves::SaveData save(store);
    save.Load();
    EXPECT_GE(soft, zorez::numbers::BigValue(500));
    EXPECT_EQ(save.Currency().Count(zorez::currencies::CurrencyId::Soft), soft);
    store.reset();
    fs::remove_all(saveDir);
}

}  // namespace
