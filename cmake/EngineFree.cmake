# The engine-free build (GAME_ENGINE_FREE, what scripts/cross.sh builds for the phone's processors): the libraries
# that run without the engine, of core only the files that include none of it, their tests and tools/replay.
game_library(common    Classes/common      DEPS ZLIB::ZLIB)
game_library(cardbattle Classes/cardbattle DEPS common game::tinyxml)
# The rules step through many small functions of their own files: let the compiler inline them (-fPIC alone
# keeps every call, in case a symbol is interposed, which this code never relies on).
target_compile_options(cardbattle PRIVATE -fno-semantic-interposition)
game_library(core      Classes/core        ENGINE_FREE DEPS cardbattle common game::tinyxml OpenSSL::Crypto)
set(GAME_LIBRARIES core cardbattle common)
file(GLOB_RECURSE core_sources ${CMAKE_SOURCE_DIR}/Classes/core/*.cpp)
get_target_property(core_kept core SOURCES)
list(LENGTH core_sources core_all)
list(LENGTH core_kept core_free)
message(STATUS "Engine-free build: ${core_free} of the ${core_all} files of Classes/core")

add_subdirectory(tools/options)
add_subdirectory(tools/replay)
if(GAME_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
