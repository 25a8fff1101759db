set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The -win32 flavour of the compiler has no std::thread.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# As in scripts/common.sh, so that a bare ctest neither touches the user's own prefix nor takes a
# crash for a pass.
get_filename_component(wine_prefix "${CMAKE_CURRENT_LIST_DIR}/../build/wine" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR env "WINEPREFIX=${wine_prefix}"
    WINEDLLOVERRIDES=mscoree,mshtml,explorer.exe,winemenubuilder.exe,winedbg.exe= wine)
