# Packs the program folder's pictures, fonts and sounds into Data/data.arf with arfpack.
#   cmake -DARFPACK=... -DGAME_DIR=... -DSTAGING=... [-DOUTPUT=...] -P pack_archive.cmake
# OUTPUT defaults to the program folder's own Data/data.arf.
# The INI and text files and the solution replays stay loose (the game reads them only from
# disk), and the player's save file and any earlier archive are left out, so the archive holds
# only the game's own data.
if(NOT OUTPUT)
  set(OUTPUT ${GAME_DIR}/Data/data.arf)
endif()
file(REMOVE_RECURSE ${STAGING})
file(MAKE_DIRECTORY ${STAGING}/Data)
file(GLOB entries RELATIVE ${GAME_DIR}/Data ${GAME_DIR}/Data/*)
foreach(entry ${entries})
  string(TOLOWER "${entry}" lower)
  if(lower STREQUAL "config" OR lower STREQUAL "solutions" OR lower MATCHES "\\.(prf|arf)$")
    continue()
  endif()
  file(COPY ${GAME_DIR}/Data/${entry} DESTINATION ${STAGING}/Data)
endforeach()
execute_process(
  COMMAND ${ARFPACK} --seed 1 --root ${STAGING} ${OUTPUT}.part ${STAGING}/Data
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "arfpack failed")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
file(REMOVE_RECURSE ${STAGING})
