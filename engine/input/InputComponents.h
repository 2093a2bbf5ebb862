#pragma once
namespace engine {

// Lets scene descriptions name the Joystick.
void RegisterInputComponents();

}  // namespace engine
