# What every target of ours is built with. Each add_library/add_executable
# in this tree is followed by bandwell_target_options(<target>); the check at
# the end of the top-level CMakeLists.txt names any target that is not.
#
# bandwell_build_options carries the warnings (errors with BANDWELL_WERROR)
# and the instrumentation of the sanitizer and fuzz builds. The model's
# floating-point rule belongs to the model (model/CMakeLists.txt) and reaches
# its users through it.
add_library(bandwell_build_options INTERFACE)
target_compile_options(bandwell_build_options INTERFACE
  -Wall -Wextra -Wpedantic $<$<BOOL:${BANDWELL_WERROR}>:-Werror>)
if(BANDWELL_SANITIZE)
  target_compile_options(bandwell_build_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(bandwell_build_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(BANDWELL_FUZZ)
  target_compile_options(bandwell_build_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(bandwell_build_options INTERFACE -fsanitize=address,undefined)
endif()

function(bandwell_target_options target)
  target_link_libraries(${target} PRIVATE bandwell_build_options)
  set_property(TARGET ${target} PROPERTY BANDWELL_OPTIONS ON)
endfunction()

# The Qt-heavy targets compile the same large headers in every file: one
# precompiled header each. Off by default under ccache, which caches no file
# built against a precompiled header unless told to, and in a unity build,
# whose few large files parse the headers fewer times than it takes to
# precompile them (a whole build took 9 % longer with them).
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" OR CMAKE_UNITY_BUILD)
  set(bandwell_pch_default OFF)
else()
  set(bandwell_pch_default ON)
endif()
option(BANDWELL_PRECOMPILED_HEADERS "Precompile the Qt and QCustomPlot headers of the window's targets"
  ${bandwell_pch_default})

# bandwell_qt_headers(<target> <header>...): the target's precompiled headers.
function(bandwell_qt_headers target)
  if(BANDWELL_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Fails the configuration when a compiled target of ours misses
# bandwell_target_options().
function(bandwell_check_target_options directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(done ${target} BANDWELL_OPTIONS)
      if(NOT done)
        message(FATAL_ERROR "${target} (${directory}) is built without bandwell_target_options(${target})")
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    bandwell_check_target_options(${subdirectory})
  endforeach()
endfunction()
