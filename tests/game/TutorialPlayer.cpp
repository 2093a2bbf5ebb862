#include "tests/game/TutorialPlayer.h"

#include <cmath>

#include "core/hud/DialogView.h"
#include "core/hud/GradeMenuView.h"
#include "core/hud/LevelUpMenuView.h"
#include "core/hud/RewardMenuView.h"
#include "core/hud/TutorialArrow.h"
#include "core/hud/TutorialMoveHandView.h"
#include "core/hud/UIContainer.h"
#include "core/hud/quests/QuestsMenu.h"
#include "core/hud/quests/QuestsUIMenuView.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Joystick.h"
#include "hunt/views/units/PlayerUnitView.h"

namespace zorez::testing {

namespace {

// Presses of the same kind are this far apart (unscaled seconds).
constexpr float kPressInterval = 0.3f;
// A stop this long in the same zone is made again (the zone's stream starts anew).
constexpr float kRestopAfter = 8.f;
// Menus are closed only after this long without an arrow.
constexpr float kIdleBeforeClosing = 1.5f;
// How near the arrow has to be to a button's pointing spot.
constexpr float kPointedTolerance = 1.f;

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.f;
    return v;
}

bool IsShown(const engine::Component* view) {
    return view != nullptr && view->gameObject() != nullptr && view->gameObject()->activeInHierarchy();
}

}  // namespace

TutorialPlayer::TutorialPlayer(engine::Engine& engine, views::level::LevelView& level)
    : _engine(&engine), _level(&level) {}

TutorialPlayer::~TutorialPlayer() { Release(); }

bool TutorialPlayer::PlayUntil(const std::function<bool()>& done, float maxSeconds) {
    const float end = _engine->time() + maxSeconds;
    while (_engine->time() < end) {
        if (done()) return true;
        Step();
    }
    return done();
}

void TutorialPlayer::Step() {
    if (!_level) {
        _engine->Step(kFrame);
        return;
    }
    const float now = _engine->unscaledTime();
    if (now >= _nextPress) {
        if (CloseDialogue() || AnswerMoveHint() || ClosePopups() || ClickPointedButton()) {
            _nextPress = now + kPressInterval;
            _idleSince = -1.f;
        }
    }
    if (!_level) {
        // The click left the island.
        _engine->Step(kFrame);
        return;
    }
    if (!FollowArrow()) {
        if (_idleSince < 0.f) _idleSince = now;
        if (now - _idleSince >= kIdleBeforeClosing && CloseOpenMenus()) _idleSince = -1.f;
    } else {
        _idleSince = -1.f;
    }
    _engine->Step(kFrame);
}

bool TutorialPlayer::CloseDialogue() {
    views::hud::DialogView* dialog = _level->UIContainer()->DialogView();
    if (dialog == nullptr || !IsShown(dialog) || dialog->Window() == nullptr || !dialog->Window()->activeInHierarchy())
        return false;
    if (dialog->TextGroup() != nullptr && dialog->TextGroup()->alpha() < 0.999f) return false;
    engine::Button* close = dialog->CloseButton();
    if (close == nullptr || !IsShown(close)) return false;
    close->Press();
    ++_dialogueCloses;
    _lastAction = "closed a helper line";
    return true;
}

bool TutorialPlayer::AnswerMoveHint() {
    views::hud::TutorialMoveHandView* hand = _level->UIContainer()->TutorialHand();
    if (!IsShown(hand)) return false;
    engine::Joystick* joystick = Joystick();
    if (joystick == nullptr) return false;
    Release();
    joystick->Press();
    _engine->Step(kFrame);
    joystick->Release();
    _lastAction = "pressed the joystick for the move hint";
    return true;
}

bool TutorialPlayer::ClosePopups() {
    views::hud::UIContainer& ui = *_level->UIContainer();
    views::hud::RewardMenuView* reward = ui.QuestsMenu() != nullptr ? ui.QuestsMenu()->RewardMenuView() : nullptr;
    if (IsShown(reward) && reward->CloseButton() != nullptr && IsShown(reward->CloseButton())) {
        reward->CloseButton()->Press();
        _lastAction = "closed a pack reward popup";
        return true;
    }
    views::hud::LevelUpMenuView* levelUp = ui.LevelUpMenuView();
    if (IsShown(levelUp) && levelUp->CloseButton() != nullptr && IsShown(levelUp->CloseButton())) {
        levelUp->CloseButton()->Press();
        _lastAction = "closed a star level popup";
        return true;
    }
    return false;
}

engine::Button* TutorialPlayer::PointedButton() const {
    views::hud::TutorialArrow* arrow = _level->UIContainer()->TutorialArrow();
    if (arrow == nullptr || !arrow->IsUiArrowEnabled() || arrow->Arrow() == nullptr) return nullptr;
    const engine::Vector3 tip = arrow->Arrow()->position();
    engine::Button* best = nullptr;
    float bestDistance = kPointedTolerance;
    for (engine::Button* button : _engine->FindObjectsByType<engine::Button>()) {
        engine::RectTransform* rect = engine::RectTransform::Of(button->gameObject());
        if (rect == nullptr || !button->IsInteractable()) continue;
        const engine::Vector3 spot =
            rect->position() + engine::Vector3{0.f, rect->size().y * 0.5f + views::hud::TutorialArrow::kUiArrowGap, 0.f};
        const float distance = engine::Vector3::Distance(spot, tip);
        if (distance <= bestDistance) {
            best = button;
            bestDistance = distance;
        }
    }
    return best;
}

bool TutorialPlayer::ClickPointedButton() {
    engine::Button* button = PointedButton();
    if (button == nullptr) return false;
    Release();
    _lastAction = "clicked " + button->gameObject()->name();
    button->Press();
    ++_buttonClicks;
    return true;
}

bool TutorialPlayer::FollowArrow() {
    views::hud::TutorialArrow* arrow = _level->UIContainer()->TutorialArrow();
    if (arrow == nullptr || arrow->IsUiArrowEnabled()) {
        Release();
        return arrow != nullptr && arrow->IsUiArrowEnabled();
    }
    const std::optional<engine::Vector3> target = arrow->Tracker()->TargetPosition();
    if (!target) {
        Release();
        _stoppedAt.reset();
        return false;
    }
    const engine::Vector3 to = Flat(*target) - Flat(_level->PlayerView()->Position());
    if (to.Magnitude() > kReach) {
        Hold(to);
        _stoppedAt.reset();
        _lastAction = "walked to the arrow's target";
        return true;
    }
    const float now = _engine->time();
    const bool sameStop = _stoppedAt && engine::Vector3::Distance(*_stoppedAt, Flat(*target)) < 0.01f;
    if (!sameStop || now - _stoppedSince >= kRestopAfter) {
        // A stop in a zone is a press and a release there.
        if (engine::Joystick* joystick = Joystick()) joystick->Press();
        _holding = true;
        _engine->Step(kFrame);
        Release();
        _stoppedAt = Flat(*target);
        _stoppedSince = now;
        _lastAction = "stopped at the arrow's target";
    }
    return true;
}

bool TutorialPlayer::CloseOpenMenus() {
    views::hud::UIContainer& ui = *_level->UIContainer();
    views::quests::QuestsUIMenuView* list = ui.QuestsMenu() != nullptr ? ui.QuestsMenu()->QuestsUIMenuView() : nullptr;
    if (list != nullptr && list->IsMenuActive()) {
        list->HideMenu();
        _lastAction = "closed the quest list";
        return true;
    }
    for (views::hud::GradeMenuView* menu : _engine->FindObjectsByType<views::hud::GradeMenuView>()) {
        if (menu->IsClosed()) continue;
        menu->HideMenu();
        _lastAction = "closed a grade menu";
        return true;
    }
    return false;
}

void TutorialPlayer::Hold(engine::Vector3 to) {
    engine::Joystick* joystick = Joystick();
    if (joystick == nullptr) return;
    joystick->Press();
    _holding = true;
    const engine::Transform* camera = engine::Camera::main()->transform();
    const engine::Vector3 forward = Flat(camera->forward()).Normalized();
    const engine::Vector3 right = Flat(camera->right()).Normalized();
    const engine::Vector3 way = to.Normalized();
    joystick->SetDirection({engine::Vector3::Dot(way, right), engine::Vector3::Dot(way, forward)});
}

engine::Joystick* TutorialPlayer::Joystick() const { return _engine->FindFirstObjectByType<engine::Joystick>(); }

void TutorialPlayer::Release() {
    if (!_holding) return;
    if (engine::Joystick* joystick = Joystick()) joystick->Release();
    _holding = false;
}

}  // namespace zorez::testing
