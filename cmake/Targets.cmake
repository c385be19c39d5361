# The standard and library headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(torv_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(torv_precompiled PUBLIC fmt::fmt Boost::headers)
target_precompile_headers(torv_precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional> <ranges> <span>
  <string> <unordered_map> <vector> <fmt/format.h> <boost/describe.hpp> <boost/multiprecision/cpp_int.hpp>)

function(torv_add_sources name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${name} PRIVATE ${sources})
  target_link_libraries(${name} PRIVATE fmt::fmt Boost::headers)
  target_precompile_headers(${name} REUSE_FROM torv_precompiled)
endfunction()

# torv_library(name [PUBLIC targets...] [PRIVATE targets...]): every source file below this folder.
# Its headers are visible, as "folder/File.h", only to targets that link it, so an include against the layers fails.
function(torv_library name)
  add_library(${name} STATIC)
  torv_add_sources(${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^(src|tests|tools)/(.*)" "\\2" folder ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  if(ARGN)
    target_link_libraries(${name} ${ARGN})
  endif()
endfunction()

# torv_executable(name targets...)
function(torv_executable name)
  add_executable(${name})
  torv_add_sources(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

include(GoogleTest)

# torv_tests(name targets...): a GoogleTest executable that runs without a display or a sound card.
function(torv_tests name)
  torv_executable(${name} torv_test_support ${ARGN})
  target_compile_definitions(${name} PRIVATE TORV_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # One test per case, so that ctest spreads the slow ones over every core and times each on its own. The label is
  # the program's name, so that `ctest -L` picks one program's cases where two programs share a suite's name.
  gtest_discover_tests(${name} EXTRA_ARGS --gtest_brief=1 DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 1500 LABELS ${name})
endfunction()
