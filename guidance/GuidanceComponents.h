#pragma once
namespace zorez::guidance {

// The quest types the quests' data may hold.
void RegisterGuidanceComponents();

}  // namespace zorez::guidance
