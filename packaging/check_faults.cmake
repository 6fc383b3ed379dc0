# Breaks a good installed tree in the ways a packaging change can, one at a time, and expects
# check_install.cmake to reject each with the matching complaint.
#
#   cmake -DBUILD_DIR=DIR -DWORK=DIR -DPROGRAMS=A,B -DCHECKER=check_install.cmake -P check_faults.cmake
cmake_minimum_required(VERSION 3.24)

set(good "${WORK}/good")
execute_process(COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${BUILD_DIR} -DPREFIX=${good} -DPROGRAMS=${PROGRAMS}
                        -P "${CHECKER}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the unbroken tree must pass first:\n${out}")
endif()
string(REGEX REPLACE ",.*" "" program "${PROGRAMS}")
set(id nl.quarvel.${program})
set(app share/applications/${id}.desktop)

# case | action | file | argument (copy: destination; replace: OLD -> NEW) | expected complaint
set(cases
  "binary gone|remove|bin/${program}||runs ${program}, which is not installed"
  "launcher gone|remove|${app}||${program} has no launcher"
  "scalable icon gone|remove|share/icons/hicolor/scalable/apps/${id}.svg||has no scalable/apps/${id}.svg"
  "small icon gone|remove|share/icons/hicolor/48x48/apps/${id}.png||has no 48x48/apps/${id}.png"
  "icon of the wrong size|copy|share/icons/hicolor/128x128/apps/${id}.png|share/icons/hicolor/48x48/apps/${id}.png|is '128x128', not a 48x48 PNG"
  "icon that is no PNG|copy|share/icons/hicolor/scalable/apps/${id}.svg|share/icons/hicolor/128x128/apps/${id}.png|is '', not a 128x128 PNG"
  "Exec names another program|replace|${app}|Exec=${program} -> Exec=NoSuchQuarvel|runs NoSuchQuarvel"
  "Exec by absolute path|replace|${app}|Exec=${program} -> Exec=/usr/bin/${program}|by absolute path"
  "Icon names another icon|replace|${app}|Icon=${id} -> Icon=nl.quarvel.Missing|has no scalable/apps/nl.quarvel.Missing.svg"
  "invalid launcher type|replace|${app}|Type=Application -> Type=Program|does not validate"
  "unknown category|replace|${app}|Categories=Education -> Categories=Schoolwork|does not validate"
  "metadata under a copyleft licence|replace|share/metainfo/nl.quarvel.Quarvel.metainfo.xml|<metadata_license>CC0-1.0 -> <metadata_license>GPL-3.0-or-later|AppStream metadata does not validate"
  "metadata under another id|replace|share/metainfo/nl.quarvel.Quarvel.metainfo.xml|<id>nl.quarvel.Quarvel</id> -> <id>nl.quarvel.Other</id>|is not named after its component id"
  "man page gone|remove|share/man/man6/${program}.6.gz||${program} has no man page"
  "printing action not listed|replace|${app}|Actions=problem-sheet -> Actions=problem-print|lacks the action problem-sheet"
  "action runs the program without its option|replace|${app}|Exec=${program} --print-answer-key -> Exec=${program}|runs '${program}', not"
  "metadata missing a launcher|replace|share/metainfo/nl.quarvel.Quarvel.metainfo.xml|${id}.desktop -> nl.quarvel.Other.desktop|differ from the installed launchers"
)

set(failures "")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 action)
  list(GET fields 2 file)
  list(GET fields 3 argument)
  list(GET fields 4 expected)
  math(EXPR n "${n} + 1")
  set(tree "${WORK}/case${n}")
  file(REMOVE_RECURSE "${tree}")
  file(COPY "${good}/" DESTINATION "${tree}")
  if(action STREQUAL "remove")
    file(REMOVE "${tree}/${file}")
  elseif(action STREQUAL "copy")
    file(COPY_FILE "${tree}/${file}" "${tree}/${argument}")
  elseif(action STREQUAL "replace")
    string(FIND "${argument}" " -> " arrow)
    string(SUBSTRING "${argument}" 0 ${arrow} from)
    math(EXPR rest "${arrow} + 4")
    string(SUBSTRING "${argument}" ${rest} -1 to)
    file(READ "${tree}/${file}" text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      string(APPEND failures "  ${name}: '${from}' not found in ${file}\n")
      continue()
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE "${tree}/${file}" "${text}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DPREFIX=${tree} -DPROGRAMS=${PROGRAMS} -P "${CHECKER}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(FIND "${out}" "${expected}" at)
  if(rc EQUAL 0)
    string(APPEND failures "  ${name}: accepted\n")
  elseif(at EQUAL -1)
    string(APPEND failures "  ${name}: rejected without \"${expected}\":\n${out}\n")
  else()
    file(REMOVE_RECURSE "${tree}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The install check misses faults:\n${failures}")
endif()
message(STATUS "the install check rejected all ${n} broken trees")
