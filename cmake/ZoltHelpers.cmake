# Small helpers so that a library or a test is a few lines, with explicit source lists.
#
#   add_zolt_library(zolt_util SOURCES a.cpp b.cpp DEPS Qt6::Core)
#   add_zolt_library(zolt_app  SOURCES ... DEPS Qt6::Widgets GUI)
#   add_zolt_test(util_text SOURCES TextTest.cpp DEPS zolt_util)
#
# Core libraries may not link Qt6::Widgets: the core must build and be tested without a display.
# Only a target marked GUI may use it.

set(ZOLT_WARNINGS -Wall -Wextra -Wpedantic)

function(_zolt_check_core_deps target gui)
  if(gui)
    return()
  endif()
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "Widgets|PrintSupport|zolt_gui")
      message(FATAL_ERROR "${target} is a core target and may not depend on ${dep}")
    endif()
  endforeach()
endfunction()

function(add_zolt_library name)
  cmake_parse_arguments(Z "GUI" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  _zolt_check_core_deps(${name} "${Z_GUI}" ${Z_DEPS} ${Z_PRIVATE_DEPS})
  add_library(${name} STATIC ${Z_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Z_DEPS} PRIVATE ${Z_PRIVATE_DEPS})
  target_compile_options(${name} PRIVATE ${ZOLT_WARNINGS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

function(add_zolt_executable name)
  cmake_parse_arguments(Z "GUI" "" "SOURCES;DEPS" ${ARGN})
  _zolt_check_core_deps(${name} "${Z_GUI}" ${Z_DEPS})
  add_executable(${name} ${Z_SOURCES})
  target_link_libraries(${name} PRIVATE ${Z_DEPS})
  target_compile_options(${name} PRIVATE ${ZOLT_WARNINGS})
endfunction()

# Tests link GoogleTest (and gmock); GUI tests add Qt6::Test and run on the offscreen platform.
#
# A test marked FIREBIRD runs twice: once on the embedded engine (name_embedded) and once
# through the Firebird server that the test script starts on loopback (name_server).
function(add_zolt_test name)
  cmake_parse_arguments(Z "GUI;FIREBIRD" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(test_${name} ${Z_SOURCES})
  if(Z_GUI)
    set(main zolt_testmain_gui)
  else()
    set(main zolt_testmain)
  endif()
  target_link_libraries(test_${name} PRIVATE ${Z_DEPS} zolt_testsupport ${main})
  target_compile_options(test_${name} PRIVATE ${ZOLT_WARNINGS})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(Z_FIREBIRD)
    set(runs embedded server)
  else()
    set(runs "")
  endif()
  if(NOT runs)
    set(names ${name})
  else()
    set(names "")
    foreach(run IN LISTS runs)
      list(APPEND names ${name}_${run})
    endforeach()
  endif()
  foreach(test_name IN LISTS names)
    add_test(NAME ${test_name} COMMAND test_${name})
    # Each build tree has its own engine lock folder: test runs of two checkouts, or a test run
    # beside other Firebird users of the machine, never share (or wedge) a lock table.
    set(env "QT_QPA_PLATFORM=offscreen" "FIREBIRD_LOCK=${CMAKE_BINARY_DIR}/firebird-lock")
    if(test_name MATCHES "_server$")
      list(APPEND env "ZOLT_TEST_FB_MODE=server")
    elseif(test_name MATCHES "_embedded$")
      list(APPEND env "ZOLT_TEST_FB_MODE=embedded")
    endif()
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
    if(Z_LABELS)
      set_tests_properties(${test_name} PROPERTIES LABELS "${Z_LABELS}")
    endif()
  endforeach()
endfunction()
