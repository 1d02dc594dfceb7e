# Runs the layer check on small trees of one file each and holds it to its verdict: a relative
# include is read as the folder it names, so one that reaches up or sideways fails like a plain one,
# and one of a library header that leaves the libraries' public headers fails too.
#
#   cmake -D CHECK=<CheckLayers.cmake> -D WORKDIR=<scratch folder> -P CheckLayersCases.cmake

if(NOT CHECK OR NOT WORKDIR)
  message(FATAL_ERROR "CHECK and WORKDIR must be set")
endif()

# Each case: its name, the file (relative to the tree), the include it holds, and the violation the
# check reports, or "pass".
set(CASES
    "relative_down|Src/complex/A.cpp|../listing/X.hpp|pass"
    "own_folder|Src/complex/A.cpp|./X.hpp|pass"
    "bare_name|Src/listing/A.cpp|X.hpp|pass"
    "relative_up|Src/listing/A.cpp|../complex/X.hpp|Src/listing/A.cpp: listing includes ../complex/X.hpp, which is not below it"
    "relative_sideways|Src/complex/A.cpp|../slabwall/X.hpp|Src/complex/A.cpp: complex includes ../slabwall/X.hpp, which is not below it"
    "relative_detour|Src/complex/A.cpp|../listing/../paletta/X.hpp|Src/complex/A.cpp: complex includes ../listing/../paletta/X.hpp, which is not below it"
    "plain_up|Src/listing/A.cpp|complex/X.hpp|Src/listing/A.cpp: listing includes complex/X.hpp, which is not below it"
    "kit_relative|host/kit/src/K.cpp|../../../Src/listing/X.hpp|host/kit/src/K.cpp: the kit includes ../../../Src/listing/X.hpp from the add-on"
    "library_beside|host/libs/include/GS/A.hpp|../IO/X.hpp|pass"
    "library_up|host/libs/include/GS/A.hpp|../../../api/include/api/X.hpp|host/libs/include/GS/A.hpp: a public header of the host libraries includes ../../../api/include/api/X.hpp")

set(failures "")
foreach(entry IN LISTS CASES)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 included)
  list(GET fields 3 expected)
  set(root "${WORKDIR}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/${file}" "#include \"${included}\"\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -D "SOURCE_ROOT=${root}" -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "pass")
    if(NOT result EQUAL 0)
      list(APPEND failures "${name}: refused\n${output}")
    endif()
  else()
    string(FIND "${output}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${name}: expected \"${expected}\"\n${output}")
    endif()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
