#pragma once
// Makes the framework's scene components known to scene descriptions by type name.
namespace zorez {

void RegisterFrameworkSceneComponents();

}  // namespace zorez
