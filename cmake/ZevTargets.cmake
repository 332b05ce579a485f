# Helpers that keep every layer's CMake file short: a layer is one library made of
# all the sources of its folder, and its tests are one GoogleTest program made of
# all the tests of the mirrored folder.

# zev_layer(<target> <folder> [QT] LINKS <libs...>)
function(zev_layer target folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.c")
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()

# zev_tests(<name> <folder> [MAIN <support lib>] LINKS <libs...>): one test program
# per layer. MAIN names the support library that brings the test main (default
# zev_testsupport; window tests use one that creates the application object).
function(zev_tests name folder)
  cmake_parse_arguments(ARG "" "MAIN" "LINKS" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN zev_testsupport)
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${ARG_MAIN} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZEV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
