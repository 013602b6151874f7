# SPDX-License-Identifier: GPL-3.0-or-later
# The version of a build: the project's version followed by the number of commits since the commit that set it
# ("1.1.0+git37"), so that every change gives a package a higher version than the one before. Outside a git
# checkout (a source archive) it is the project's version alone. ./run.sh and ./test.sh configure at every run, so
# the version follows each commit.
find_package(Git QUIET)
set(TW_PACKAGE_VERSION ${PROJECT_VERSION})
if(GIT_FOUND)
  execute_process(
    COMMAND ${GIT_EXECUTABLE} log -1 --format=%H "-G^project\\(Tellerwerk VERSION" -- CMakeLists.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE version_commit
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE version_commit_failed
    ERROR_QUIET)
  if(NOT version_commit_failed AND version_commit)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} rev-list --count ${version_commit}..HEAD
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE commits_since
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE count_failed
      ERROR_QUIET)
    if(NOT count_failed)
      set(TW_PACKAGE_VERSION ${PROJECT_VERSION}+git${commits_since})
    endif()
  endif()
endif()
message(STATUS "Tellerwerk ${TW_PACKAGE_VERSION}")

# Who the package names as its maintainer, with the address Debian's tools ask for.
set(TW_MAINTAINER "Brenkow <tellerwerk@brenkow.de>" CACHE STRING "The package's maintainer, name and address")
