/*
 * Simulates an animation controller without playing any animation. Setters write into a parameter
 * table and append to a call log, while Play and Fire log first and then call out to state
 * behaviours or event receivers. Parameters are stored by name; the integer ids are hashes turned
 * back into names through a table shared by all animators. Behaviour types must be registered
 * before Deserialize meets their names.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace engine {
namespace {

// A critically damped spring toward the target (no overshoot).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Returning early leaves the velocity untouched, so a paused frame does not disturb the
    // motion.
    if (deltaTime <= 0.f)
        return current;
    // The floor keeps a damp time of zero from dividing by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the output has passed the target from either side; it is then pinned there and the
    // stored speed dropped, so the next step does not swing on.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

}  // namespace

// Copies the current state without running any hooks, and starts with an empty call log.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      _parameters(other._parameters),
      _state(other._state),
      _clips(other._clips) {
    // Behaviours are cloned, not shared, so what one animator's behaviour remembers cannot leak
    // into the copy.
    for (const auto& [state, list] : other._behaviours) {
        auto& mine = _behaviours[state];
        for (const auto& b : list)
            mine.push_back(b->Clone());
    }
}

std::unordered_map<std::string, Animator::BehaviourFactory>& Animator::BehaviourFactories() {
    // A local static is built on first use, so types can be registered even during static
    // initialisation.
    static std::unordered_map<std::string, BehaviourFactory> factories;
    return factories;
}

std::unordered_map<int, std::string>& Animator::HashNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

// 32-bit FNV-1a over the bytes of the name, for example 0xE40C292C for "a", which is negative as
// an int. It also remembers the name, because the setters that take an id can only work through
// NameOf.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    const int id = static_cast<int>(h);
    HashNames().emplace(id, std::string(name));
    return id;
}

std::string Animator::NameOf(int id) {
    auto it = HashNames().find(id);
    if (it != HashNames().end())
        return it->second;
    // The id did not come from StringToHash in this run. The caller then works on a parameter
    // named after the number, such as "#42".
    Log::WarningF("Animator: no parameter name has the id {}", id);
    return "#" + std::to_string(id);
}

double Animator::Now() {
    Engine* e = Engine::TryCurrent();
    // Without a running engine, calls are logged at time 0.
    return e ? e->timeAsDouble() : 0.0;
}

void Animator::Record(AnimatorCall::Kind kind, const std::string& name, float value,
                      std::optional<int> argument) {
    _calls.push_back(AnimatorCall{kind, name, value, argument, Now()});
}

// Creates the parameter on first use. Using a name with another type discards the old value:
// SetBool on a float holding 3.5 resets it, and GetFloat then gives 0. The reference is into the
// table, so use it at once.
AnimatorParameter& Animator::Parameter(const std::string& name, AnimatorParameterType type) {
    AnimatorParameter& p = _parameters[name];
    if (p.type != type) {
        p = AnimatorParameter{};
        p.type = type;
    }
    return p;
}

void Animator::SetFloat(const std::string& name, float value) {
    AnimatorParameter& p = Parameter(name, AnimatorParameterType::Float);
    p.floatValue = value;
    // A direct set ends any damping in progress, so the next damped call starts from rest.
    p.velocity = 0.f;
    Record(AnimatorCall::Kind::SetFloat, name, value);
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    AnimatorParameter& p = Parameter(name, AnimatorParameterType::Float);
    // One call makes one step, so the caller repeats it each frame to reach the value. The speed
    // is kept in the parameter between calls.
    p.floatValue = SmoothDamp(p.floatValue, value, p.velocity, dampTime, deltaTime);
    Record(AnimatorCall::Kind::SetFloat, name, p.floatValue);
}

void Animator::SetInteger(const std::string& name, int value) {
    Parameter(name, AnimatorParameterType::Int).intValue = value;
    Record(AnimatorCall::Kind::SetInt, name, static_cast<float>(value));
}

void Animator::SetBool(const std::string& name, bool value) {
    Parameter(name, AnimatorParameterType::Bool).boolValue = value;
    Record(AnimatorCall::Kind::SetBool, name, value ? 1.f : 0.f);
}

void Animator::SetTrigger(const std::string& name) {
    Parameter(name, AnimatorParameterType::Trigger).boolValue = true;
    Record(AnimatorCall::Kind::SetTrigger, name, 1.f);
}

void Animator::ResetTrigger(const std::string& name) {
    Parameter(name, AnimatorParameterType::Trigger).boolValue = false;
    Record(AnimatorCall::Kind::ResetTrigger, name, 0.f);
}

// Reading never creates a parameter: an unknown name, or one last set as another type, gives 0.
float Animator::GetFloat(const std::string& name) const {
    const AnimatorParameter* p = _parameters.Find(name);
    return p ? p->floatValue : 0.f;
}

int Animator::GetInteger(const std::string& name) const {
    const AnimatorParameter* p = _parameters.Find(name);
    return p ? p->intValue : 0;
}

bool Animator::GetBool(const std::string& name) const {
    const AnimatorParameter* p = _parameters.Find(name);
    return p ? p->boolValue : false;
}

const std::vector<std::shared_ptr<StateMachineBehaviour>>& Animator::BehavioursOf(
    const std::string& state) const {
    // A shared empty list lets the function return a reference even for a state without
    // behaviours.
    static const std::vector<std::shared_ptr<StateMachineBehaviour>> none;
    const auto* list = _behaviours.Find(state);
    return list ? *list : none;
}

void Animator::AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (behaviour)
        _behaviours[state].push_back(std::move(behaviour));
}

// Playing the current state again also counts as leaving it, so its exit hooks run. The first Play
// from an empty state runs none.
void Animator::Play(const std::string& state) {
    Record(AnimatorCall::Kind::Play, state, 0.f);
    if (!_state.empty()) {
        // Copied because a hook may change _state while the loop still passes this name on.
        const std::string left = _state;
        // A copy: an exit hook may add behaviours.
        auto behaviours = BehavioursOf(left);
        for (const auto& b : behaviours)
            b->OnStateExit(*this, left);
    }
    // Set only after the hooks, so currentState() still gives the old state inside OnStateExit.
    _state = state;
}

void Animator::FireEvent(std::string_view function) {
    Fire(function, std::nullopt);
}

void Animator::FireEvent(std::string_view function, int argument) {
    Fire(function, argument);
}

// Offers the event to each enabled receiver on the object, and warns when none of them knows it or
// there is no object.
void Animator::Fire(std::string_view function, std::optional<int> argument) {
    Record(AnimatorCall::Kind::Event, std::string(function), 0.f, argument);
    GameObject* g = gameObject();
    bool handled = false;
    if (g) {
        // A copy: a receiver may add components.
        auto components = g->components();
        for (const auto& c : components) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get());
            if (!receiver || !c->isActiveAndEnabled())
                continue;
            // The call stands left of the || on purpose: the other way round, receivers after the
            // first that handled the event would be skipped.
            handled = receiver->OnAnimationEvent(function, argument) || handled;
        }
    }
    if (!handled)
        Log::WarningF("AnimationEvent '{}' on '{}' has no receiver", function, name());
}

// Faulty entries are reported and left out while the rest still loads.
void Animator::Deserialize(SceneReader& reader) {
    if (const auto* clips = reader.Raw("clips")) {
        if (!clips->is_array()) {
            reader.Error("clips", "must be an array of {\"name\", \"length\"}");
        } else {
            for (std::size_t i = 0; i < clips->size(); ++i) {
                const auto& c = (*clips)[i];
                const std::string field = "clips[" + std::to_string(i) + "]";
                if (!c.is_object() || !c.contains("name") || !c["name"].is_string() ||
                    !c.contains("length") || !c["length"].is_number()) {
                    reader.Error(field, "needs a name and a length in seconds; the clip is skipped");
                    continue;
                }
                // Negative lengths become 0.
                _clips.push_back({c["name"].get<std::string>(), std::max(0.f, c["length"].get<float>())});
            }
        }
    }
    // Assigned directly, not through Play, so loading neither logs a call nor runs exit hooks.
    _state = reader.String("state", _state);
    if (const auto* states = reader.Raw("states")) {
        if (!states->is_object()) {
            reader.Error("states", "must map state names to lists of behaviour types");
            return;
        }
        for (const auto& [state, list] : states->items()) {
            if (!list.is_array()) {
                reader.Error("states." + state, "must be a list of behaviour types");
                continue;
            }
            for (const auto& type : list) {
                // An entry that is not a string takes the same path as an unknown type name.
                auto it = type.is_string() ? BehaviourFactories().find(type.get<std::string>())
                                           : BehaviourFactories().end();
                if (it == BehaviourFactories().end()) {
                    reader.Error("states." + state,
                                 "unknown behaviour type " + type.dump() + "; it is skipped");
                    continue;
                }
                // The factory makes a new instance per entry, so a type listed under two states
                // keeps separate data for each.
                AddBehaviour(state, it->second());
            }
        }
    }
}

}  // namespace engine
