# Proves the layer rules of cmake/ZoltHelpers.cmake on a project of two libraries, zolt_low
# (layer low) and zolt_high (layer high):
#   - high including and linking low configures and builds;
#   - low including a header of high fails the build (the include check);
#   - low linking high fails to configure.
#
#   cmake -DZOLT_SOURCE=<checkout> -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -DCXX=<compiler> -P LayerCheckTest.cmake

foreach(variable ZOLT_SOURCE WORK GENERATOR CXX)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "LayerCheckTest: ${variable} is not set")
  endif()
endforeach()

# Writes the project for one case: LOW_INCLUDE is an extra include of low/Low.cpp, LOW_DEPS
# what zolt_low links.
function(write_project folder low_include low_deps)
  file(REMOVE_RECURSE ${folder})
  file(WRITE ${folder}/CMakeLists.txt "cmake_minimum_required(VERSION 3.21)
project(layers LANGUAGES CXX)
include(${ZOLT_SOURCE}/cmake/ZoltHelpers.cmake)
zolt_layers(low high)
add_zolt_library(zolt_high LAYER high SOURCES src/high/High.h src/high/High.cpp DEPS zolt_low)
add_zolt_library(zolt_low LAYER low SOURCES src/low/Low.h src/low/Low.cpp DEPS ${low_deps})
zolt_check_layers()
")
  file(WRITE ${folder}/src/low/Low.h "#pragma once\nint low();\n")
  file(WRITE ${folder}/src/low/Low.cpp "#include \"low/Low.h\"\n${low_include}\nint low() { return 1; }\n")
  file(WRITE ${folder}/src/high/High.h "#pragma once\nint high();\n")
  file(WRITE ${folder}/src/high/High.cpp
       "#include \"high/High.h\"\n#include \"low/Low.h\"\nint high() { return low() + 1; }\n")
endfunction()

# Configures and builds one case; sets <case>_configured, <case>_built and <case>_output.
function(run_case name)
  set(folder ${WORK}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${folder} -B ${folder}/build -G ${GENERATOR}
                          -DCMAKE_CXX_COMPILER=${CXX}
                  RESULT_VARIABLE configure_result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(output "${out}${err}")
  set(built FALSE)
  if(configure_result EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${folder}/build
                    RESULT_VARIABLE build_result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(APPEND output "${out}${err}")
    if(build_result EQUAL 0)
      set(built TRUE)
    endif()
  endif()
  if(configure_result EQUAL 0)
    set(${name}_configured TRUE PARENT_SCOPE)
  else()
    set(${name}_configured FALSE PARENT_SCOPE)
  endif()
  set(${name}_built ${built} PARENT_SCOPE)
  set(${name}_output "${output}" PARENT_SCOPE)
endfunction()

set(failures "")

write_project(${WORK}/downward "" "")
run_case(downward)
if(NOT downward_built)
  list(APPEND failures "a higher layer using a lower one did not build:\n${downward_output}")
endif()

write_project(${WORK}/include_up "#include \"high/High.h\"" "")
run_case(include_up)
if(NOT include_up_configured)
  list(APPEND failures "including a higher header broke the configuration:\n${include_up_output}")
elseif(include_up_built)
  list(APPEND failures "a lower layer including a higher layer's header built")
elseif(NOT include_up_output MATCHES "zolt_low[ \n]+includes[ \n]+\"high/High\\.h\"[ \n]+of[ \n]+zolt_high")
  list(APPEND failures "the build failed for another reason than the header:\n${include_up_output}")
endif()

write_project(${WORK}/link_up "" "zolt_high")
run_case(link_up)
if(link_up_configured)
  list(APPEND failures "a lower layer linking a higher one configured")
elseif(NOT link_up_output MATCHES "zolt_low[ \n]+\\(layer[ \n]+low\\)[ \n]+may[ \n]+not[ \n]+link[ \n]+zolt_high[ \n]+\\(layer[ \n]+high\\)")
  list(APPEND failures "the configuration failed for another reason:\n${link_up_output}")
endif()

list(LENGTH failures failed)
math(EXPR passed "3 - ${failed}")
foreach(failure IN LISTS failures)
  message("FAILED: ${failure}")
endforeach()
message("${passed} passed, ${failed} failed")
if(failed GREATER 0)
  message(FATAL_ERROR "layer check test failed")
endif()
