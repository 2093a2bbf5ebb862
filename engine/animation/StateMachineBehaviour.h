#pragma once
// A behaviour sitting on an animator state, told when the animator leaves it.
#include <memory>
#include <string>

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual std::shared_ptr<StateMachineBehaviour> Clone() const = 0;
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

// Gives a behaviour its Clone through its copy constructor.
template <class Derived>
class StateMachineBehaviourOf : public StateMachineBehaviour {
public:
    std::shared_ptr<StateMachineBehaviour> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
