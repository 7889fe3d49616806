# Cross build for a Linux on ARM with Debian's cross compiler, run under qemu-user; the toolchain files
# cmake/toolchain-<arch>.cmake set GAME_CROSS_TRIPLET and GAME_CROSS_QEMU and include this file.
#
# GAME_CROSS_SYSROOT holds the target builds of the libraries, unpacked from Debian's packages by scripts/cross.sh
# (so that nothing of the machine's own libraries is replaced); the programs find them there through their build
# RPATH, and the target's C and C++ runtime in the cross compiler's folder, which qemu-user is given as its prefix.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${GAME_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${GAME_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${GAME_CROSS_TRIPLET})

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAME_CROSS_SYSROOT)
if(NOT GAME_CROSS_SYSROOT)
  message(FATAL_ERROR "GAME_CROSS_SYSROOT must name the folder of the target libraries (scripts/cross.sh fills it)")
endif()
set(CMAKE_FIND_ROOT_PATH ${GAME_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Before the compiler's own search list, which ends with the machine's /usr/include.
foreach(lang C CXX)
  set(CMAKE_${lang}_STANDARD_INCLUDE_DIRECTORIES
      ${GAME_CROSS_SYSROOT}/usr/include/${GAME_CROSS_TRIPLET} ${GAME_CROSS_SYSROOT}/usr/include)
endforeach()

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${GAME_CROSS_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${GAME_CROSS_SYSROOT}/usr/lib/${GAME_CROSS_TRIPLET}/pkgconfig)

set(CMAKE_CROSSCOMPILING_EMULATOR ${GAME_CROSS_QEMU} -L /usr/${GAME_CROSS_TRIPLET})
