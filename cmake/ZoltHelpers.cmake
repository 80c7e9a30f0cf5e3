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

# The server-mode tests share one Firebird server of this build tree, started by the CTest
# fixture "firebird_server" (scripts/firebird-test-server.sh) and stopped when they are done:
# `ctest -R name_server` starts and stops it too. It runs as the current user on a free
# loopback port with an SYSDBA password of its own; the machine's Firebird service is not used.
set(ZOLT_TEST_SERVER_DIR ${CMAKE_BINARY_DIR}/firebird-server)

function(_zolt_add_server_fixture)
  get_property(done GLOBAL PROPERTY ZOLT_SERVER_FIXTURE_ADDED)
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY ZOLT_SERVER_FIXTURE_ADDED TRUE)
  set(script ${PROJECT_SOURCE_DIR}/scripts/firebird-test-server.sh)
  add_test(NAME firebird_server_start COMMAND ${script} start ${ZOLT_TEST_SERVER_DIR})
  add_test(NAME firebird_server_stop COMMAND ${script} stop ${ZOLT_TEST_SERVER_DIR})
  set_tests_properties(firebird_server_start PROPERTIES FIXTURES_SETUP firebird_server TIMEOUT 60)
  set_tests_properties(firebird_server_stop PROPERTIES FIXTURES_CLEANUP firebird_server TIMEOUT 60)
endfunction()

# Tests link GoogleTest (and gmock); GUI tests add Qt6::Test and run on the offscreen platform.
#
# A test marked FIREBIRD runs twice: once on the embedded engine (name_embedded) and once
# through the build tree's own Firebird server on loopback (name_server).
# TIMEOUT is in seconds (default 60; 180 for FIREBIRD tests, which create databases).
function(add_zolt_test name)
  cmake_parse_arguments(Z "GUI;FIREBIRD" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT Z_TIMEOUT)
    if(Z_FIREBIRD)
      set(Z_TIMEOUT 180)
    else()
      set(Z_TIMEOUT 60)
    endif()
  endif()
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
      _zolt_add_server_fixture()
      list(APPEND env "ZOLT_TEST_FB_MODE=server"
           "ZOLT_TEST_FB_HOST_FILE=${ZOLT_TEST_SERVER_DIR}/host"
           "ZOLT_TEST_FB_PASSWORD_FILE=${ZOLT_TEST_SERVER_DIR}/sysdba.password")
      set_tests_properties(${test_name} PROPERTIES FIXTURES_REQUIRED firebird_server)
    elseif(test_name MATCHES "_embedded$")
      list(APPEND env "ZOLT_TEST_FB_MODE=embedded")
    endif()
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${Z_TIMEOUT})
    if(Z_LABELS)
      set_tests_properties(${test_name} PROPERTIES LABELS "${Z_LABELS}")
    endif()
  endforeach()
endfunction()
