#pragma once
// A headless player for the island runs: it does what the tutorial shows,
// frame by frame on the virtual clock. It closes each helper line once the
// line has faded in, presses and lets go of the joystick while the move hint
// shows, clicks the button the UI arrow points at (walking first to the miners'
// storage when the arrow is on its panel), walks to the place the
// world arrow points at (a giver it follows until the saw kills it) and stops
// there, closes the popups that wait for a press (pack rewards, star levels)
// and, with no arrow left, the grade menu or quest list the tutorial waits to
// see closed. When the arrow keeps it standing at one spot (a place it cannot
// pay yet, a wait for products) or gives it nothing to do, it plays one round
// of the island's economy: hunts for each bought converter's input, feeds the
// converter, takes its products to their storage and serves at the cashier
// desk, then follows the arrow again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/QuestId.h"
#include "engine/core/Vector3.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Ref.h"
#include "core/resources/ResId.h"
#include "hunt/views/level/LevelView.h"

namespace engine {
class Button;
class Joystick;
}  // namespace engine

namespace zorez::views::hud {
class TutorialArrow;
}  // namespace zorez::views::hud

namespace zorez::testing {

class TutorialPlayer {
public:
    // The player walks on frames of this length (the island's movement and zones stay exact).
    static constexpr float kFrame = 1.f / 30.f;
    // How near the player walks to what the arrow points at.
    static constexpr float kReach = 0.8f;

    TutorialPlayer(engine::Engine& engine, views::level::LevelView& level);
    ~TutorialPlayer();

    // Plays until `done` holds (true) or `maxSeconds` of game time pass (false).
    bool PlayUntil(const std::function<bool()>& done, float maxSeconds);
    // One decision and one frame.
    void Step();

    // From now on, whenever no arrow guides it, the player works on the current quest pack alone:
    // it fetches the rewards of done quests, buys the places it can pay, buys the grades the
    // quests ask for, hunts the boss and what a quest gathers, and plays the economy in between;
    // it buys the next island once the islands menu lets it.
    void PlayQuestsAlone() { _playsQuestsAlone = true; }

    int DialogueCloses() const { return _dialogueCloses; }
    int ButtonClicks() const { return _buttonClicks; }
    // What the player did last, for failure messages.
    const std::string& LastAction() const { return _lastAction; }

private:
    bool CloseDialogue();
    bool AnswerMoveHint();
    bool ClickPointedButton();
    // In an open main grade panel: buys the grade, or leaves to earn when it cannot be paid.
    bool UseMainGradePanel();
    bool ClosePopups();
    bool FollowArrow();
    // The miners' storage panel shows only while the player stands by the storage: an arrow on
    // that panel is followed to the storage first. False once the player is there.
    bool WalkToArrowsPanel(const views::hud::TutorialArrow& arrow);
    bool CloseOpenMenus();
    bool ClosePlayerGradePanel();
    // While the UI arrow points at a button that cannot be used, waits a while, then leaves and earns.
    void WaitForUsableButton();
    // Opens the islands menu again once its next island can be bought.
    bool ReopenIslandsMenu();
    void CloseIslandsMenu();
    // Playing alone, with no UI arrow to follow: opens the islands menu and buys the next
    // island as soon as it can be paid.
    bool BuyNextIsland();
    void StartEconomyRound();
    // The errand of a round that buys a converter's price and conversion-time grades at its grade zone.
    std::function<std::optional<engine::Vector3>()> UpgradeErrand(resources::ResId product) const;
    // Walks the round's current errand; false once the round is over.
    bool PlayEconomy();
    // The economy round, led by the quests' errands when the player plays them alone.
    void StartRound();
    // A done quest of the current pack not rewarded yet, None for the pack reward, or nothing.
    std::optional<quests::QuestId> RewardableQuest() const;
    // While rewards are being fetched, the press for one: opens the quest list, rewards a done
    // quest, takes the pack reward.
    bool FetchQuestRewards();
    // Errands for the current pack's quests put before the round's; false when there is none.
    bool PlanQuestErrands();
    // One frame of the current errand's act, while the player stands at its spot.
    void ActOnErrand();
    engine::Button* PointedButton() const;
    // The joystick on the HUD, pressed and steered as a finger would.
    engine::Joystick* Joystick() const;
    void Hold(engine::Vector3 to);
    void Release();

    engine::Engine* _engine;
    // The island played; once its scene is gone the player only lets time pass.
    engine::Ref<views::level::LevelView> _level;
    bool _holding = false;
    float _nextPress = 0.f;
    float _stoppedSince = -1.f;
    std::optional<engine::Vector3> _stoppedAt;
    float _idleSince = -1.f;
    float _unusableSince = -1.f;
    // One spot of an economy round: where to go (none once the errand is done) and how long to stand there.
    struct Errand {
        std::function<std::optional<engine::Vector3>()> where;
        float stand = 0.f;
        // Given up after this long (a giver out of reach, a desk without clients).
        float limit = 30.f;
        // Done every frame the player stands there (a press on a grade button).
        std::function<void()> act;
    };
    std::vector<Errand> _errands;
    float _errandReachedAt = -1.f;
    float _errandStartedAt = -1.f;
    bool _playsQuestsAlone = false;
    // Set while the quest rewards are being fetched, one press at a time.
    bool _fetchingRewards = false;
    float _nextAct = 0.f;
    int _dialogueCloses = 0;
    int _buttonClicks = 0;
    std::string _lastAction;
};

}  // namespace zorez::testing
