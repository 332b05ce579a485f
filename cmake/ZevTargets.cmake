# Helpers that keep the CMake files short: a layer is one library made of all the
# sources of its folder, its tests are one GoogleTest program made of all the tests of
# the mirrored folder, and benchmarks and fuzz targets are one call each.

# In the sanitizer build, the code under test is checked by both sanitizers, but the
# tests', benchmarks' and tools' own sources only by AddressSanitizer: undefined-behaviour
# checks in the expanded test macros doubled their compile time and check nothing of ours.
function(zev_without_ubsan target)
  if(ZEV_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# With ZEV_PCH, the targets named here use a precompiled header of the headers their
# sources share (cmake/pch/): the parse of the Qt, GoogleTest and standard headers is
# most of each compile. Kinds: Std, Qt, Test, QtTest. The build includes the header
# before every C++ source of the target, so the sources' own includes stay complete
# for the builds without it. One header is made per kind and target type (programs
# and libraries differ in their position-independent code) by a small target of its
# own, zev_pch_<kind>_<exe|lib>, and every target of that kind and type reuses it: the
# compiler accepts a header made without the target's own definitions, never one made
# with different values of them.
function(zev_precompile target kind)
  if(NOT ZEV_PCH)
    return()
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "EXECUTABLE")
    set(_maker zev_pch_${kind}_exe)
  else()
    set(_maker zev_pch_${kind}_lib)
  endif()
  if(NOT TARGET ${_maker})
    if(_type STREQUAL "EXECUTABLE")
      add_executable(${_maker} "${CMAKE_SOURCE_DIR}/cmake/pch/PchMain.cpp")
    else()
      add_library(${_maker} STATIC "${CMAKE_SOURCE_DIR}/cmake/pch/PchMain.cpp")
    endif()
    if(kind MATCHES "Qt")
      target_link_libraries(${_maker} PRIVATE Qt6::Widgets Qt6::Network)
    endif()
    if(kind MATCHES "Test")
      target_link_libraries(${_maker} PRIVATE GTest::gtest GTest::gmock)
    endif()
    if(kind STREQUAL "QtTest")
      # The test library's headers without its definitions, which name each test folder.
      target_include_directories(${_maker} PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    endif()
    target_precompile_headers(${_maker} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h>")
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # No file times inside the header: the compiler cache can then serve a fresh clone.
      target_compile_options(${_maker} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_maker})
endfunction()

# zev_layer(<target> <folder> [QT] [SUBDIRS <folders...>] LINKS <libs...>): a static
# library of every .cpp and .c file of <folder> and of the sub-folders SUBDIRS names
# (no other sub-folder), with src/ as its public include root, linking <libs> publicly.
# QT: a layer of windows (meta-object code generated).
function(zev_layer target folder)
  cmake_parse_arguments(ARG "QT" "" "LINKS;SUBDIRS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.c")
  foreach(_sub ${ARG_SUBDIRS})
    file(GLOB _sub_srcs CONFIGURE_DEPENDS "${folder}/${_sub}/*.cpp" "${folder}/${_sub}/*.c")
    list(APPEND _srcs ${_sub_srcs})
  endforeach()
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    zev_precompile(${target} Qt)
  else()
    zev_precompile(${target} Std)
  endif()
endfunction()

# zev_tests(<name> <folder> [MAIN <support lib>] [SUBDIRS <folders...>] [EXCLUDE <files...>]
# LINKS <libs...>): one test program per layer, of the tests of <folder> and of the
# sub-folders SUBDIRS names. MAIN names the support library that brings the test main
# (default zev_testsupport; window tests use one that creates the application object).
# EXCLUDE names sources of the folder that a fixture library of their own holds
# (zev_test_fixture), for the programs of other folders to link.
function(zev_tests name folder)
  cmake_parse_arguments(ARG "" "MAIN" "LINKS;EXCLUDE;SUBDIRS" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN zev_testsupport)
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS "${folder}/*.cpp")
  foreach(_sub ${ARG_SUBDIRS})
    file(GLOB _sub_srcs CONFIGURE_DEPENDS "${folder}/${_sub}/*.cpp")
    list(APPEND _srcs ${_sub_srcs})
  endforeach()
  foreach(_excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM _srcs "${folder}/${_excluded}")
  endforeach()
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${ARG_MAIN} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZEV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  zev_without_ubsan(${name})
  if(ARG_MAIN STREQUAL "zev_testsupport_qt")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    zev_precompile(${name} QtTest)
  else()
    zev_precompile(${name} Test)
  endif()
  # One CTest test per program: the program runs all its tests in one process. A
  # process per test cost more than the tests themselves (the sanitizers' and Qt's
  # start-up); `<program> --gtest_filter=...` runs single tests.
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")
  # A program of window tests runs a second time on the real X platform (xcb), against
  # a virtual X server of its own: the same tests and assertions. A test that cannot
  # hold there for a reason of the platform says so with ZEV_OFFSCREEN_ONLY.
  if(ARG_MAIN STREQUAL "zev_testsupport_qt")
    zev_add_xcb_test(${name}-xcb $<TARGET_FILE:${name}>)
  endif()
endfunction()

# zev_add_xcb_test(<test name> <program> [arguments...]): the CTest test that runs the
# program on Qt's xcb platform under a private virtual X server (tests/support/run-on-xvfb.sh).
function(zev_add_xcb_test name)
  add_test(NAME ${name} COMMAND "${CMAKE_SOURCE_DIR}/tests/support/run-on-xvfb.sh" ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS xcb)
endfunction()

# zev_test_fixture(<target> <sources...> LINKS <libs...>): a library of test fixtures
# of the calling folder that test programs and tools of other folders link.
function(zev_test_fixture target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_library(${target} STATIC ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  zev_without_ubsan(${target})
  zev_precompile(${target} Std)
endfunction()

# zev_bench(<name> SOURCES <files...> LINKS <libs...>): the Google Benchmark program
# bench_<name> made of <files> (of the calling folder), linking <libs> and the benchmark
# library. A program whose sources have no BENCHMARK_MAIN() adds benchmark::benchmark_main.
function(zev_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(bench_${name} ${ARG_SOURCES})
  zev_without_ubsan(bench_${name})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
endfunction()

# zev_fuzzer(<name> <source> LINKS <libs...>): the fuzz target <name>, whose <source>
# defines LLVMFuzzerTestOneInput and ZevFuzzSeeds() (fuzz/FuzzSeeds.h).
# - fuzz_<name>_replay: <source> with the replay main (fuzz/FuzzReplay.cpp); the build
#   runs it to write the target's seeds into <build>/fuzz/seeds/<name>/.
# - with ZEV_FUZZ_REPLAY: the CTest test fuzz.<name> replays those seeds and their
#   truncated and damaged variants through the target (under the sanitizers of the build).
# - with ZEV_BUILD_FUZZ: the libFuzzer program fuzz_<name>.
function(zev_fuzzer name source)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_executable(fuzz_${name}_replay ${source})
  target_link_libraries(fuzz_${name}_replay PRIVATE ${ARG_LINKS} zev_fuzz_replay)

  set(_seeds "${CMAKE_BINARY_DIR}/fuzz/seeds/${name}")
  set(_stamp "${CMAKE_BINARY_DIR}/fuzz/seeds/${name}.stamp")
  add_custom_command(
    OUTPUT "${_stamp}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${_seeds}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_seeds}"
    COMMAND fuzz_${name}_replay --write-seeds "${_seeds}"
    COMMAND ${CMAKE_COMMAND} -E touch "${_stamp}"
    DEPENDS fuzz_${name}_replay
    COMMENT "Writing the seeds of fuzz target ${name}"
    VERBATIM)
  add_custom_target(fuzz_${name}_seeds ALL DEPENDS "${_stamp}")

  if(ZEV_FUZZ_REPLAY)
    add_test(NAME fuzz.${name} COMMAND fuzz_${name}_replay --variants "${_seeds}")
  endif()
  if(ZEV_BUILD_FUZZ)
    add_executable(fuzz_${name} ${source})
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LINKS} zev_fuzz_support)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()

# Embeds pictures that a generator program draws at build time as Qt resources of
# TARGET. The .qrc file in the calling folder lists the file names; GENERATOR is run
# with the output folder as its argument and must write every listed file there.
#   zev_generated_resources(zev_editor EditorImages.qrc zev_editor_images /editor)
function(zev_generated_resources target qrc generator prefix)
  string(REPLACE "/" "_" _name "${target}${prefix}")
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/${_name}")
  file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/${qrc}" _lines REGEX "<file>")
  set(_files "")
  foreach(_line ${_lines})
    string(REGEX REPLACE ".*<file>(.*)</file>.*" "\\1" _file "${_line}")
    list(APPEND _files "${_out}/${_file}")
  endforeach()
  add_custom_command(OUTPUT ${_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_out}"
    COMMAND ${generator} "${_out}"
    DEPENDS ${generator}
    COMMENT "Drawing the pictures of ${qrc}"
    VERBATIM)
  qt_add_resources(${target} ${_name} PREFIX "${prefix}" BASE "${_out}" FILES ${_files})
endfunction()
