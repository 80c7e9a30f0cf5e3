# The include check of every build (see ZoltHelpers.cmake): fails when a layered library's
# source includes a header of a library that the library does not link, directly or through
# others - a lower layer reaching up, or a library reaching sideways into its own layer.
#
#   cmake -DMANIFEST=<build>/zolt-include-check.cmake -DSTAMP=<stamp file> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.21)
include(${MANIFEST})
set(problems "")
foreach(library IN LISTS ZOLT_CHECKED_LIBRARIES)
  foreach(source IN LISTS ZOLT_SOURCES_${library})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      list(FIND ZOLT_HEADER_NAMES "${header}" at)
      if(at LESS 0)
        continue()
      endif()
      list(GET ZOLT_HEADER_OWNERS ${at} owner)
      if(NOT owner IN_LIST ZOLT_ALLOWED_${library})
        list(APPEND problems
             "${source}: ${library} includes \"${header}\" of ${owner}, which it does not link")
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}\nA library includes only its own headers and those of the "
                      "libraries it links, which stand in lower layers.")
endif()
file(TOUCH ${STAMP})
