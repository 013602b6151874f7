# SPDX-License-Identifier: GPL-3.0-or-later
# The platform layer's files, shared by the engine and the Windows test that builds without Qt
# (tests/engine/storage/platform/windows). Paths are relative to this folder.
set(TW_PLATFORM_COMMON_SOURCES nativeerror.cpp)
set(TW_PLATFORM_WINDOWS_SOURCES
  console_windows.cpp
  nativeerror_windows.cpp
  nativefile_windows.cpp
  nativelock_windows.cpp
  nativereplace_windows.cpp
  windowsfolders.cpp)
set(TW_PLATFORM_POSIX_SOURCES
  filesizesignal_posix.cpp
  nativeerror_posix.cpp
  nativefile_posix.cpp
  nativelock_posix.cpp
  nativereplace_posix.cpp)
# What the Windows half links besides the C++ runtime: the shell's known folders and the memory they come in.
set(TW_PLATFORM_WINDOWS_LIBS shell32 ole32)
set(TW_PLATFORM_WINDOWS_DEFINITIONS UNICODE _UNICODE NOMINMAX)
