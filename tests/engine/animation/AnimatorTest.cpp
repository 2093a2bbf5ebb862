/*
 * Exercises the Animator as a store of typed parameters, a sender of animation events and a holder
 * of named states. Two small helpers make its callbacks visible: one component records the events
 * it receives, and one state behaviour records the states that are left. Tests drive the animator
 * by hand through setters, FireEvent and Play, then read the values, the recorded calls or the
 * log. The last two check that cloning a template and loading a scene description yield animators
 * with working clips and behaviours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class Footsteps : public ComponentOf<Footsteps>, public AnimationEventReceiver {
public:
    // An empty optional stands for an event fired without an argument, which keeps it apart from
    // one fired with a number.
    std::vector<std::optional<int>> steps;
    // The return value says whether the event was handled. Returning false for other names is what
    // lets the animator warn that an event has no receiver.
    bool OnAnimationEvent(std::string_view function, std::optional<int> argument) override {
        if (function != "OnStep")
            return false;
        steps.push_back(argument);
        return true;
    }
};

class ExitCounter : public StateMachineBehaviourOf<ExitCounter> {
public:
    std::vector<std::string> exits;
    // Writes a parameter on the animator passed in, which shows that a behaviour may change it
    // during a state change.
    void OnStateExit(Animator& animator, const std::string& state) override {
        exits.push_back(state);
        animator.SetFloat("Random", 0.5f);
    }
};

class AnimatorTest : public zorez::testing::EngineTest {
protected:
    // Member initializers run after the base class is constructed, so the fixture's Make can be
    // used here. The object's name appears again in the expected warning text.
    Animator* animator = Make("Unit")->AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersKeepTheirTypedValuesAndEveryCallIsRecorded) {
    animator->SetBool("Attack", true);
    animator->SetFloat("Speed", 0.7f);
    animator->SetInteger("Level", 3);
    animator->SetTrigger("Close");
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.7f);
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    // A trigger is read back through GetBool, true once set and false after its reset. A name that
    // was never set reads as false.
    EXPECT_TRUE(animator->GetBool("Close"));
    animator->ResetTrigger("Close");
    EXPECT_FALSE(animator->GetBool("Close"));
    EXPECT_FALSE(animator->GetBool("Missing"));

    using K = AnimatorCall::Kind;
    std::vector<std::pair<K, std::string>> calls;
    for (const auto& c : animator->Calls())
        calls.emplace_back(c.kind, c.name);
    // The reads above leave no trace: just the five writes are listed, in call order.
    EXPECT_EQ(calls, (std::vector<std::pair<K, std::string>>{{K::SetBool, "Attack"},
                                                             {K::SetFloat, "Speed"},
                                                             {K::SetInt, "Level"},
                                                             {K::SetTrigger, "Close"},
                                                             {K::ResetTrigger, "Close"}}));
}

TEST_F(AnimatorTest, IdsFromNamesReachTheSameParameters) {
    const int saw = Animator::StringToHash("Saw");
    EXPECT_EQ(saw, Animator::StringToHash("Saw"));
    EXPECT_NE(saw, Animator::StringToHash("Attack"));
    // Set by id and read by name, so both must lead to one parameter.
    animator->SetBool(saw, true);
    EXPECT_TRUE(animator->GetBool("Saw"));
}

TEST_F(AnimatorTest, DampedFloatsApproachTheirTargetWithoutOvershootAtAnyStepLength) {
    for (float step : {0.02f, 0.005f}) {
        // The plain overload sets the value at once, so the second step length starts from zero
        // again.
        animator->SetFloat("InputVertical", 0.f);
        float previous = 0.f;
        // One damping time is 10 steps of 0.02 or 40 steps of 0.005. Rounding guards against a
        // float quotient just below the whole number, which truncation would cut by one step.
        for (long i = 0; i < std::lround(0.2f / step); ++i) {
            animator->SetFloat("InputVertical", 0.8f, 0.2f, step);
            const float now = animator->GetFloat("InputVertical");
            // Strict bounds: each step has to move the value forward, yet never reach or pass 0.8
            // within this time.
            EXPECT_GT(now, previous);
            EXPECT_LT(now, 0.8f);
            previous = now;
        }
        // After one damping time a critically damped value covers most of the way.
        EXPECT_NEAR(previous, 0.8f * (1.f - 3.f * std::exp(-2.f)), 0.03f) << step;
        // These steps add 10 or 2.5 seconds, many times the damping time of 0.2, so the value has
        // to settle on its target.
        for (int i = 0; i < 500; ++i)
            animator->SetFloat("InputVertical", 0.8f, 0.2f, step);
        EXPECT_NEAR(animator->GetFloat("InputVertical"), 0.8f, 1e-3f);
    }
    // No time passing moves nothing.
    animator->SetFloat("X", 1.f);
    animator->SetFloat("X", 5.f, 0.2f, 0.f);
    EXPECT_FLOAT_EQ(animator->GetFloat("X"), 1.f);
}

TEST_F(AnimatorTest, AnimationEventsReachEnabledReceiversWithAndWithoutAnArgument) {
    auto* steps = animator->gameObject()->AddComponent<Footsteps>();
    animator->FireEvent("OnStep", -1);
    animator->FireEvent("OnStep");
    EXPECT_EQ(steps->steps, (std::vector<std::optional<int>>{-1, std::nullopt}));
    // The enabled receiver gets this event but returns false for it, and that counts as having no
    // receiver.
    animator->FireEvent("OnLand");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationEvent 'OnLand' on 'Unit' has no receiver"));
    steps->SetEnabled(false);
    animator->FireEvent("OnStep", 1);
    // Still the two entries from before: a disabled component is not given the event.
    EXPECT_EQ(steps->steps.size(), 2u);
}

TEST_F(AnimatorTest, LeavingAStateCallsItsBehaviours) {
    auto counter = std::make_shared<ExitCounter>();
    animator->AddBehaviour("Idle", counter);
    animator->Play("Idle");
    // The first Play leaves no earlier state, so nothing is recorded.
    EXPECT_TRUE(counter->exits.empty());
    animator->Play("Walk");
    animator->Play("Idle");
    // Playing the current state again counts as leaving it. Idle is thus left twice, once for Walk
    // and once here, while leaving Walk records nothing because the behaviour is attached to Idle
    // only.
    animator->Play("Idle");
    EXPECT_EQ(counter->exits, (std::vector<std::string>{"Idle", "Idle"}));
    EXPECT_FLOAT_EQ(animator->GetFloat("Random"), 0.5f);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, AClonedAnimatorHasItsOwnBehavioursAndClips) {
    auto tmpl = Engine::CreateTemplate("Giver");
    auto* original = tmpl->AddComponent<Animator>();
    original->AddBehaviour("Idle", std::make_shared<ExitCounter>());
    original->SetClips({{"Run", 0.8f}});
    auto* copy = engine().Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    // Entering Idle and moving on to Run makes one exit on the copy. If both animators shared one
    // behaviour object, the original's list would grow too.
    copy->Play("Idle");
    copy->Play("Run");
    EXPECT_EQ(copy->GetBehaviour<ExitCounter>("Idle")->exits.size(), 1u);
    EXPECT_TRUE(original->GetBehaviour<ExitCounter>("Idle")->exits.empty());
    ASSERT_EQ(copy->clips().size(), 1u);
    EXPECT_EQ(copy->clips()[0].name, "Run");
}

TEST_F(AnimatorTest, ReadsClipsStatesAndBehavioursFromTheScene) {
    // Component types and behaviour names are looked up while the description is read, so both are
    // registered before loading.
    RegisterAnimationComponents();
    Animator::RegisterBehaviour<ExitCounter>("ExitCounter");
    auto description =
        nlohmann::json::parse(R"({"objects": [{"name": "Cat", "components": [{"type": "Animator",
        "fields": {"clips": [{"name": "Idle", "length": 1.5}, {"name": "Broken"}],
                   "state": "Idle", "states": {"Idle": ["ExitCounter", "Nope"]}}}]}]})");
    auto* loaded = engine().Scenes().LoadFromDescription("Cats", 7, description, false);
    auto* a = loaded->FindRoot("Cat")->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // The clip without a length is dropped and logged as clips[1], its index in the description,
    // while the valid clip beside it is kept.
    ASSERT_EQ(a->clips().size(), 1u);
    EXPECT_FLOAT_EQ(a->clips()[0].length, 1.5f);
    EXPECT_EQ(a->currentState(), "Idle");
    a->Play("Walk");
    // The unknown name "Nope" is only logged; ExitCounter from the same list is still attached and
    // sees the exit from the state set by the description.
    EXPECT_EQ(a->GetBehaviour<ExitCounter>("Idle")->exits.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'clips[1]'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'states.Idle': unknown behaviour type \"Nope\""));
}

}  // namespace
