# 64-bit ARM (aarch64): scripts/cross.sh arm64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GAME_CROSS_TRIPLET aarch64-linux-gnu)
set(GAME_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
