# Plays a session with hostsim in a fresh working folder and compares what it printed with the
# expected output. Called by CTest with -D HOSTSIM=, ADDON=, PROJECT=, SESSION=, EXPECTED=, WORKDIR=.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND "${HOSTSIM}" --addon "${ADDON}" --project "${PROJECT}" "${SESSION}"
                WORKING_DIRECTORY "${WORKDIR}" OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "hostsim failed (${result}): ${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT printed STREQUAL expected)
  file(WRITE "${WORKDIR}/printed.txt" "${printed}")
  message(FATAL_ERROR "hostsim printed something else than ${EXPECTED}; see ${WORKDIR}/printed.txt")
endif()
