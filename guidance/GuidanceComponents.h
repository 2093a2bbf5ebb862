#pragma once
namespace zorez::guidance {

// The quest types the quests' data may hold and the tutorial controllers of the island scenes.
void RegisterGuidanceComponents();

}  // namespace zorez::guidance
