# Finds Debian's Recast/Detour (librecast-dev), which ships neither CMake nor
# pkg-config files. Gives RecastNavigation::Recast, ::Detour, ::DetourCrowd and
# ::DetourTileCache; the headers are included as <recastnavigation/...>.
include(FindPackageHandleStandardArgs)

find_path(RecastNavigation_INCLUDE_DIR recastnavigation/Recast.h)
set(_recast_components Recast Detour DetourCrowd DetourTileCache)
set(_recast_libraries)
foreach(component IN LISTS _recast_components)
  find_library(RecastNavigation_${component}_LIBRARY NAMES ${component})
  list(APPEND _recast_libraries RecastNavigation_${component}_LIBRARY)
endforeach()

find_package_handle_standard_args(RecastNavigation
  REQUIRED_VARS RecastNavigation_INCLUDE_DIR ${_recast_libraries})

if(RecastNavigation_FOUND)
  foreach(component IN LISTS _recast_components)
    if(NOT TARGET RecastNavigation::${component})
      add_library(RecastNavigation::${component} UNKNOWN IMPORTED)
      set_target_properties(RecastNavigation::${component} PROPERTIES
        IMPORTED_LOCATION "${RecastNavigation_${component}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}")
    endif()
  endforeach()
  target_link_libraries(RecastNavigation::DetourCrowd INTERFACE RecastNavigation::Detour)
  target_link_libraries(RecastNavigation::DetourTileCache INTERFACE RecastNavigation::Detour)
endif()
mark_as_advanced(RecastNavigation_INCLUDE_DIR)
