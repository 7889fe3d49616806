# game_library(<name> <folder> DEPS ...): one library of every .cpp under <folder>.
function(game_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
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
