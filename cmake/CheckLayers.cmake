# Reads the includes of the add-on's sources, the add-on kit and the host libraries' public headers and
# fails on an include that goes against the layers: a folder of Src/ may include only folders below
# it, never one beside or above it; the kit, which every deliverable links, includes nothing from
# Src/; and the libraries' public headers include nothing of the host's interface above them nor of
# the stand-in machinery. An include that starts with "./" or "../" is read as the folder it names,
# relative to the including file.
#
#   cmake -D SOURCE_ROOT=<project> -P CheckLayers.cmake

if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "SOURCE_ROOT is not set")
endif()

# The layers from the top down; folders in one entry stand side by side.
set(LAYERS "vasalas" "paletta" "complex\;slabwall" "listing" "frame")

set(rank 0)
set(ADDON_FOLDERS "")
foreach(layer IN LISTS LAYERS)
  foreach(folder IN LISTS layer)
    set(RANK_${folder} ${rank})
    list(APPEND ADDON_FOLDERS ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# Every quoted include of the file, one per list entry.
function(includes_of file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(result "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    list(APPEND result "${included}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The add-on folder an include names, relative to Src/: its first folder, or for a path starting
# with "./" or "../" the folder it reaches from the including file's folder (empty when that lies
# outside Src/). A bare file name names no folder.
function(folder_named including_dir included out)
  if(included MATCHES "^\\.\\.?/")
    set(reached "${including_dir}/${included}")
    cmake_path(NORMAL_PATH reached)
    cmake_path(IS_PREFIX SOURCE_ROOT_SRC "${reached}" NORMALIZE inside)
    if(NOT inside)
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    cmake_path(RELATIVE_PATH reached BASE_DIRECTORY "${SOURCE_ROOT_SRC}")
    string(REGEX MATCH "^[^/]+/" target "${reached}")
  else()
    string(REGEX MATCH "^[^/]+/" target "${included}")
  endif()
  string(REGEX REPLACE "/$" "" target "${target}")
  set(${out} "${target}" PARENT_SCOPE)
endfunction()

set(SOURCE_ROOT_SRC "${SOURCE_ROOT}/Src")
set(violations "")

file(GLOB_RECURSE addon_files RELATIVE "${SOURCE_ROOT}/Src" "${SOURCE_ROOT}/Src/*.cpp" "${SOURCE_ROOT}/Src/*.hpp")
foreach(file IN LISTS addon_files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED RANK_${folder})
    if(file MATCHES "/")
      list(APPEND violations "Src/${file}: the folder ${folder} is in no layer")
    endif()
    continue()
  endif()
  includes_of("${SOURCE_ROOT}/Src/${file}" included_files)
  get_filename_component(file_dir "${SOURCE_ROOT}/Src/${file}" DIRECTORY)
  foreach(included IN LISTS included_files)
    folder_named("${file_dir}" "${included}" target)
    if(target STREQUAL folder OR NOT DEFINED RANK_${target})
      continue()
    endif()
    if(NOT RANK_${target} GREATER RANK_${folder})
      list(APPEND violations "Src/${file}: ${folder} includes ${included}, which is not below it")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE kit_files RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/host/kit/*.cpp" "${SOURCE_ROOT}/host/kit/*.hpp")
foreach(file IN LISTS kit_files)
  includes_of("${SOURCE_ROOT}/${file}" included_files)
  get_filename_component(file_dir "${SOURCE_ROOT}/${file}" DIRECTORY)
  foreach(included IN LISTS included_files)
    folder_named("${file_dir}" "${included}" target)
    if(DEFINED RANK_${target})
      list(APPEND violations "${file}: the kit includes ${included} from the add-on")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE library_headers RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/host/libs/include/*.hpp")
foreach(file IN LISTS library_headers)
  includes_of("${SOURCE_ROOT}/${file}" included_files)
  foreach(included IN LISTS included_files)
    if(included MATCHES "^(api|Host|HostApp|Model)/")
      list(APPEND violations "${file}: a public header of the host libraries includes ${included}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " report)
  message(FATAL_ERROR "Includes against the layers:\n  ${report}")
endif()
list(LENGTH addon_files checked)
message(STATUS "The includes of ${checked} add-on files follow the layers")
