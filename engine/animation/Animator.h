#pragma once
// An animation controller. Headless it keeps its named parameters (float,
// int, bool, trigger), damps floats towards their targets, records every call
// for tests, plays states by name (leaving a state calls its behaviours'
// OnStateExit), fires animation events at the receivers of its object, and
// lists its clips.
//
// Authored fields: "clips" ([{"name": "Run", "length": 0.8}]), "state" (the
// state it starts in), "states" ({"Idle": ["ChangeRandom"]}: behaviour type
// names per state, registered with RegisterBehaviour).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0.f;
    int intValue = 0;
    bool boolValue = false;
    // Damping speed of a float.
    float velocity = 0.f;
};

struct AnimatorCall {
    enum class Kind { SetFloat, SetInt, SetBool, SetTrigger, ResetTrigger, Play, Event };
    Kind kind;
    std::string name;
    // The value set (for a damped float: the value reached), or the event's argument.
    float value = 0.f;
    std::optional<int> argument;
    double time = 0.0;
};

struct AnimationClipInfo {
    std::string name;
    float length = 0.f;
};

class Animator : public ComponentOf<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);

    // The id of a parameter name; the same name gives the same id.
    static int StringToHash(std::string_view name);
    template <class T>
    static void RegisterBehaviour(const std::string& typeName) {
        BehaviourFactories()[typeName] = [] { return std::make_shared<T>(); };
    }

    void SetFloat(const std::string& name, float value);
    // Moves the float toward value, smoothed over dampTime seconds, by deltaTime.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(int id, float value) { SetFloat(NameOf(id), value); }
    void SetFloat(int id, float value, float dampTime, float deltaTime) {
        SetFloat(NameOf(id), value, dampTime, deltaTime);
    }
    void SetInteger(int id, int value) { SetInteger(NameOf(id), value); }
    void SetBool(int id, bool value) { SetBool(NameOf(id), value); }
    void SetTrigger(int id) { SetTrigger(NameOf(id)); }

    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    // Also gives whether a trigger is set.
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return _parameters.Contains(name); }
    const OrderedMap<std::string, AnimatorParameter>& Parameters() const { return _parameters; }

    // Enters a state, leaving the current one first.
    void Play(const std::string& state);
    const std::string& currentState() const { return _state; }
    void AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);
    template <class T>
    T* GetBehaviour(const std::string& state) const {
        for (const auto& b : BehavioursOf(state))
            if (auto* t = dynamic_cast<T*>(b.get()))
                return t;
        return nullptr;
    }

    // An animation event reaching the receivers on this object.
    void FireEvent(std::string_view function);
    void FireEvent(std::string_view function, int argument);

    const std::vector<AnimationClipInfo>& clips() const { return _clips; }
    void SetClips(std::vector<AnimationClipInfo> clips) { _clips = std::move(clips); }

    const std::vector<AnimatorCall>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }

    void Deserialize(SceneReader& reader) override;

private:
    using BehaviourFactory = std::function<std::shared_ptr<StateMachineBehaviour>()>;
    static std::unordered_map<std::string, BehaviourFactory>& BehaviourFactories();
    static std::unordered_map<int, std::string>& HashNames();
    static std::string NameOf(int id);
    static double Now();

    AnimatorParameter& Parameter(const std::string& name, AnimatorParameterType type);
    const std::vector<std::shared_ptr<StateMachineBehaviour>>& BehavioursOf(const std::string& state) const;
    void Record(AnimatorCall::Kind kind, const std::string& name, float value,
                std::optional<int> argument = {});
    void Fire(std::string_view function, std::optional<int> argument);

    OrderedMap<std::string, AnimatorParameter> _parameters;
    OrderedMap<std::string, std::vector<std::shared_ptr<StateMachineBehaviour>>> _behaviours;
    std::string _state;
    std::vector<AnimationClipInfo> _clips;
    std::vector<AnimatorCall> _calls;
};

}  // namespace engine
