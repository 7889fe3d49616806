# The engine-free build (GAME_ENGINE_FREE, what scripts/cross.sh builds for the phone's processors): the libraries
# that run without the engine, of core only the files that include none of it, their tests and tools/replay.
game_library(common    Classes/common      DEPS ZLIB::ZLIB)
game_library(cardbattle Classes/cardbattle DEPS common game::tinyxml)
game_library(core      Classes/core        ENGINE_FREE DEPS cardbattle common game::tinyxml OpenSSL::Crypto)
set(GAME_LIBRARIES core cardbattle common)

add_subdirectory(tools/replay)
if(GAME_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
