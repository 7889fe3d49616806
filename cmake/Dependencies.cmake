# Every dependency comes from Debian's packages (scripts/deps.sh installs them; scripts/cross.sh the target
# builds of the few that the engine-free build needs).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)

add_library(game::tinyxml INTERFACE IMPORTED)
target_link_libraries(game::tinyxml INTERFACE PkgConfig::TINYXML)
target_compile_definitions(game::tinyxml INTERFACE TIXML_USE_STL)

if(GAME_ENGINE_FREE)
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
else()
  find_package(OpenSSL REQUIRED COMPONENTS Crypto SSL)
  find_package(CURL REQUIRED)
  find_package(PNG REQUIRED)
  find_package(JPEG REQUIRED)
  find_package(Freetype REQUIRED)
  pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

  find_library(TOLUA_LIBRARY NAMES tolua++5.1 REQUIRED)
  find_program(TOLUA_EXECUTABLE NAMES tolua++5.1 REQUIRED)
  add_library(game::lua INTERFACE IMPORTED)
  target_link_libraries(game::lua INTERFACE ${TOLUA_LIBRARY} PkgConfig::LUA51)

  # The loopback HTTP server of the stand-in game server and of the tests.
  add_library(game::httplib INTERFACE IMPORTED)
  target_link_libraries(game::httplib INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL Threads::Threads)

  add_library(game::deps_engine INTERFACE IMPORTED)
  target_link_libraries(game::deps_engine INTERFACE
    game::tinyxml game::lua CURL::libcurl PNG::PNG JPEG::JPEG Freetype::Freetype ZLIB::ZLIB Threads::Threads)
endif()

if(NOT GAME_FUZZ AND NOT GAME_ENGINE_FREE)
  # The desktop host's window.
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
  endif()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()
if(GAME_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_TESTS AND NOT GAME_ENGINE_FREE)
  # The window test reads the window back and moves the pointer through the X server.
  pkg_check_modules(XTEST REQUIRED IMPORTED_TARGET x11 xtst)
endif()
if(GAME_BENCH)
  find_package(benchmark REQUIRED)
endif()
