# 32-bit ARM (ARMv7, hard float): scripts/cross.sh armhf.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(GAME_CROSS_TRIPLET arm-linux-gnueabihf)
set(GAME_CROSS_QEMU qemu-arm)
# GCC's note that passing some structures changed in GCC 7.1: everything here is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
