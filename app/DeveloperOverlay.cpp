/*
 * Gives a display session two callbacks. One runs when the overlay is toggled and makes the cheats
 * panel follow it; the other draws an ImGui window from the engine's clocks and the frame times it
 * is handed. Control also flows back: the slider sets the engine's time scale, and two buttons
 * show or hide the cheats panel on their own.
 */
#include "app/DeveloperOverlay.h"

#include <imgui.h>

#include "engine/runtime/Engine.h"
#include "framework/cheats/CheatManager.h"

namespace zorez::app {

void DeveloperOverlay::Attach(engine::DisplaySession& session, engine::Engine& host) {
    session.overlayToggled = [](bool shown) {
        if (shown)
            cheats::CheatManager::Show();
        else
            cheats::CheatManager::Hide();
    };
    // The engine is captured by reference, so it must outlive every call of this callback.
    session.overlay = [&host](const engine::FrameTimes& times) {
        ImGui::SetNextWindowPos({8.f, 8.f}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowBgAlpha(0.75f);
        ImGui::Begin("Developer", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
        ImGui::SetWindowFontScale(0.45f);
        ImGui::Text("frame %d", host.frameCount());
        ImGui::Text("simulation %.2f ms, drawing %.2f ms", times.simulation * 1000.0, times.drawing * 1000.0);
        ImGui::Text("game time %.2f s, real time %.2f s", host.timeAsDouble(), host.unscaledTimeAsDouble());
        // The slider edits a local copy, read afresh on each call; the engine is written only when
        // the slider reports a change.
        float scale = host.timeScale();
        if (ImGui::SliderFloat("time scale", &scale, 0.f, 10.f, "%.2f"))
            host.SetTimeScale(scale);
        if (ImGui::Button("cheats panel"))
            cheats::CheatManager::Show();
        ImGui::SameLine();
        if (ImGui::Button("hide cheats"))
            cheats::CheatManager::Hide();
        ImGui::End();
    };
}

}  // namespace zorez::app
