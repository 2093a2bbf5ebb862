# Warnings, sanitizers and include roots shared by every project target.
add_library(zorez_options INTERFACE)
target_include_directories(zorez_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(zorez_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wno-missing-field-initializers)
if(ZOREZ_WERROR)
  target_compile_options(zorez_options INTERFACE -Werror)
endif()
if(ZOREZ_SANITIZE)
  target_compile_options(zorez_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(zorez_options INTERFACE -fsanitize=address,undefined)
endif()

# zorez_layer(name folder...): a static library of every .cpp below the folders.
function(zorez_layer name)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC zorez_options Threads::Threads)
endfunction()
