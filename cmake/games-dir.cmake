# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# Run by CPack on the files it is about to package: the program moves from usr/bin to
# usr/games, where Debian keeps its games.
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/sorato)
foreach(program ${programs})
  get_filename_component(bin ${program} DIRECTORY)
  file(MAKE_DIRECTORY ${bin}/../games)
  file(RENAME ${program} ${bin}/../games/sorato)
  file(GLOB left ${bin}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${bin})
  endif()
endforeach()
