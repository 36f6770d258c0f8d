# Packs the program folder's data into an archive in a folder of its own, runs the game headless
# from the program folder (loose files only) and from that folder (the archive beside the INI
# files), and fails unless the first frames are the same. Then the manifest test (DATA_TESTS)
# loads every file the game loads from the archive-only folder.
#   cmake -DVANTREL=... -DARFPACK=... -DGAME_DIR=... -DARCHIVE_DIR=... -DPACKER=...
#         -DDATA_TESTS=... -P this
if(EXISTS ${GAME_DIR}/Data/data.arf)
  message(FATAL_ERROR "${GAME_DIR}/Data/data.arf exists, so the loose run would read it too")
endif()
file(REMOVE_RECURSE ${ARCHIVE_DIR})
file(MAKE_DIRECTORY ${ARCHIVE_DIR}/Data)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DARFPACK=${ARFPACK} -DGAME_DIR=${GAME_DIR}
          -DSTAGING=${ARCHIVE_DIR}-staging -DOUTPUT=${ARCHIVE_DIR}/Data/data.arf -P ${PACKER}
  RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "packing the archive failed")
endif()
# The game runs from its executable's folder, so the archive folder gets a copy of it.
file(COPY ${VANTREL} DESTINATION ${ARCHIVE_DIR})
file(COPY ${GAME_DIR}/Data/Config DESTINATION ${ARCHIVE_DIR}/Data)
if(EXISTS ${GAME_DIR}/Data/Solutions)
  file(COPY ${GAME_DIR}/Data/Solutions DESTINATION ${ARCHIVE_DIR}/Data)
endif()
if(EXISTS ${GAME_DIR}/packs)
  file(COPY ${GAME_DIR}/packs DESTINATION ${ARCHIVE_DIR})
endif()
file(GLOB_RECURSE loose ${ARCHIVE_DIR}/Data/*.dds ${ARCHIVE_DIR}/Data/*.tga ${ARCHIVE_DIR}/Data/*.ufpt)
if(loose)
  message(FATAL_ERROR "the archive folder holds loose pictures: ${loose}")
endif()

get_filename_component(exe_name ${VANTREL} NAME)
foreach(run loose archive)
  if(run STREQUAL "loose")
    set(folder ${GAME_DIR})
  else()
    set(folder ${ARCHIVE_DIR})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            ${folder}/${exe_name} --headless --frames 1 --screenshot ${ARCHIVE_DIR}/frame-${run}.png
    RESULT_VARIABLE result TIMEOUT 100)
  if(NOT result EQUAL 0 OR NOT EXISTS ${ARCHIVE_DIR}/frame-${run}.png)
    message(FATAL_ERROR "the game in ${folder} ended with ${result} and no first frame")
  endif()
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${ARCHIVE_DIR}/frame-loose.png ${ARCHIVE_DIR}/frame-archive.png
  RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "the first frame from the archive differs from the one from loose files "
                      "(${ARCHIVE_DIR}/frame-loose.png, frame-archive.png)")
endif()
message(STATUS "the first frame is the same from the archive and from loose files")

# The first frame shows only a few of the game's files: every file the manifest lists must also
# be found and load from the archive, as the game spells its path.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          VANTREL_MANIFEST_GAME_DIR=${ARCHIVE_DIR} ${DATA_TESTS} --gtest_brief=1
  WORKING_DIRECTORY ${ARCHIVE_DIR}
  RESULT_VARIABLE manifest OUTPUT_VARIABLE manifest_output ERROR_VARIABLE manifest_output
  TIMEOUT 200)
if(NOT manifest EQUAL 0)
  message(FATAL_ERROR "files of the manifest are missing from the archive-only folder or do not "
                      "load from it (${manifest}):\n${manifest_output}")
endif()
message(STATUS "every file of the manifest loads from the archive-only folder")
