# Installs the build into a fresh prefix and plays a session with the installed hostsim and English
# build: the three deliverables lie with their library containers, and the add-on finds its own.
# Called by CTest with -D BUILD_DIR=, WORKDIR=, BINDIR=, ADDON_DIR= (the last two relative to the prefix).
file(REMOVE_RECURSE "${WORKDIR}")
set(prefix "${WORKDIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}): ${errors}")
endif()
foreach(file "${BINDIR}/hostsim" "${ADDON_DIR}/Tolvane_AC22_int.so" "${ADDON_DIR}/Tolvane_AC21_hun.so"
             "${ADDON_DIR}/Tolvane_AC20_hun.so" "${ADDON_DIR}/Quarn_Reinforcement.lcf" "${ADDON_DIR}/Quarn_Vasalas.lcf")
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(WRITE "${WORKDIR}/session.json" [[{"steps": [{"menu": 32511}]}]])
execute_process(COMMAND "${prefix}/${BINDIR}/hostsim" --addon "${prefix}/${ADDON_DIR}/Tolvane_AC22_int.so" session.json
                WORKING_DIRECTORY "${WORKDIR}" OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT printed MATCHES "library: added Quarn_Reinforcement.lcf")
  message(FATAL_ERROR "the installed hostsim and add-on did not play (${result}): ${printed}${errors}")
endif()
