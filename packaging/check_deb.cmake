# Builds the Debian package into a scratch folder and checks what apt will see of it: its name,
# section, the Qt runtime it depends on, that it carries the programs, launchers and metadata, and that
# lintian finds no error and no warning in it, nor a binary built without Debian's hardening.
#
#   cmake -DBUILD_DIR=DIR -DWORK=DIR -DPROGRAMS=A,B [-DLINT=OFF] -P check_deb.cmake
# LINT=OFF leaves lintian out, for a package made from a sanitizer or debug build.
cmake_minimum_required(VERSION 3.24)
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")

find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message(FATAL_ERROR "dpkg-deb is missing: the Debian package cannot be inspected")
endif()
if(NOT DEFINED LINT)
  set(LINT ON)
endif()
find_program(LINTIAN lintian)
if(LINT AND NOT LINTIAN)
  message(FATAL_ERROR "lintian is missing: install the Debian package lintian")
endif()
get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${cmake_bin}/cpack" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs "${WORK}/quarvel_*.deb")
list(LENGTH debs n)
if(NOT rc EQUAL 0 OR NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made ${n} quarvel_*.deb files:\n${out}")
endif()

set(problems "")
execute_process(COMMAND "${DPKG_DEB}" -f "${debs}" Package Section Depends OUTPUT_VARIABLE control)
foreach(expected "Package: quarvel\n" "Section: education\n")
  string(FIND "${control}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND problems "  control lacks '${expected}'\n")
  endif()
endforeach()
string(REGEX MATCH "Depends: [^\n]*" depends "${control}")
foreach(package libqt6core6 libqt6gui6 libqt6widgets6)
  if(NOT depends MATCHES "(^|[ ,])${package}( |,|$)")
    string(APPEND problems "  does not depend on ${package}: ${depends}\n")
  endif()
endforeach()

execute_process(COMMAND "${DPKG_DEB}" -c "${debs}" OUTPUT_VARIABLE listing)
set(wanted ./usr/share/metainfo/nl.quarvel.Quarvel.metainfo.xml)
foreach(program IN LISTS PROGRAMS)
  list(APPEND wanted ./usr/bin/${program} ./usr/share/applications/nl.quarvel.${program}.desktop
       ./usr/share/icons/hicolor/48x48/apps/nl.quarvel.${program}.png ./usr/share/man/man6/${program}.6.gz)
endforeach()
foreach(path IN LISTS wanted)
  string(FIND "${listing}" " ${path}\n" at)
  if(at EQUAL -1)
    string(APPEND problems "  does not contain ${path}\n")
  endif()
endforeach()

# Warnings count as errors do. The hardening tags are informational to lintian, so they are looked for
# by name among everything it has to say.
if(LINT)
  execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info --pedantic --no-tag-display-limit
                          "${debs}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT rc EQUAL 0)
    string(APPEND problems "  lintian finds errors or warnings:\n${said}\n")
  endif()
  string(REGEX MATCHALL "[^\n]*hardening-no-[^\n]*" unhardened "${said}")
  foreach(line IN LISTS unhardened)
    string(APPEND problems "  built without hardening: ${line}\n")
  endforeach()
endif()

if(problems)
  message(FATAL_ERROR "${debs} is wrong:\n${problems}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "quarvel package: ${depends}")
