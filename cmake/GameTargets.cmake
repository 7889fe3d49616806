# game_library(<name> <folder> [ENGINE_FREE] DEPS ...): one library of every .cpp under <folder>; with ENGINE_FREE
# only of those that do not include the engine.
function(game_library name folder)
  cmake_parse_arguments(ARG "ENGINE_FREE" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
  if(ARG_ENGINE_FREE)
    game_engine_free_sources(sources)
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(GAME_FUZZ)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Sources of a folder that holds one program per .cpp file or per sub-folder.
function(game_programs_in folder out)
  file(GLOB entries RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*)
  set(names)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${folder}/${entry})
      list(APPEND names ${entry})
    elseif(entry MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" "" stem ${entry})
      list(APPEND names ${stem})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

function(game_program_sources folder name out)
  if(IS_DIRECTORY ${folder}/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/${name}/*.cpp)
  else()
    set(sources ${folder}/${name}.cpp)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# game_tolua_package(<target> <pkg> <name>): generates the tolua++ binding tolua_<name>_open from <pkg> at build
# time and compiles it into <target>.
function(game_tolua_package target pkg name)
  set(out ${CMAKE_BINARY_DIR}/tolua/tolua_${name}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tolua
    COMMAND ${TOLUA_EXECUTABLE} -n ${name} -o ${out} ${pkg}
    DEPENDS ${pkg}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "tolua++ ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # Generated code: not ours to warn about.
  set_source_files_properties(${out} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-w")
endfunction()

# game_engine_free_sources(<list>): keeps the files of <list> that include no engine header, directly or through
# the project's own headers (found under Classes/, the source root or tests/, as the include paths give them).
function(game_engine_free_sources list_var)
  set(kept)
  foreach(file ${${list_var}})
    game_uses_engine(${file} uses)
    if(NOT uses)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

function(game_uses_engine file out)
  get_property(known GLOBAL PROPERTY game_uses_engine_${file} SET)
  if(known)
    get_property(uses GLOBAL PROPERTY game_uses_engine_${file})
    set(${out} ${uses} PARENT_SCOPE)
    return()
  endif()
  # Marked first, so that headers including each other end the search.
  set_property(GLOBAL PROPERTY game_uses_engine_${file} FALSE)
  set(uses FALSE)
  get_filename_component(here ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "^#include \"")
  foreach(line ${lines})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(header MATCHES "^engine/")
      set(uses TRUE)
      break()
    endif()
    foreach(base ${here} ${CMAKE_SOURCE_DIR}/Classes ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
      if(EXISTS ${base}/${header})
        get_filename_component(path ${base}/${header} REALPATH)
        game_uses_engine(${path} uses)
        break()
      endif()
    endforeach()
    if(uses)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY game_uses_engine_${file} ${uses})
  set(${out} ${uses} PARENT_SCOPE)
endfunction()
