# Plays one solution replay through the real program and holds its end against the replay's
# digest file: the run must end as recorded (exit status 0), with its level won, and in the
# world state the replay generator saw when it played the replay on OpenGL.
#
#   cmake -DVANTREL=<program> -DREPLAY=<file.vrp> -DDIGEST=<file.hash> [-DCHECK=ON] -P check_replay.cmake
#
# CHECK=ON plays it without drawing on a screen (--check); otherwise through OpenGL.
if(NOT EXISTS "${DIGEST}")
  message(FATAL_ERROR "${DIGEST} is missing: run scripts/solutions to make the replays afresh")
endif()
file(STRINGS "${DIGEST}" expected REGEX "^digest [0-9a-f]+$")
if(NOT expected)
  message(FATAL_ERROR "${DIGEST} holds no digest line: run scripts/solutions")
endif()
string(REPLACE "digest " "" expected "${expected}")

set(mode)
if(CHECK)
  set(mode --check)
endif()
execute_process(COMMAND "${VANTREL}" --headless ${mode} --replay "${REPLAY}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay did not end as recorded (exit status ${status})")
endif()
if(NOT out MATCHES "replay: frames=[0-9]+ won=1")
  message(FATAL_ERROR "the replay ended without its level won")
endif()
if(NOT out MATCHES "replay: world=([0-9a-f]+)")
  message(FATAL_ERROR "the replay printed no world digest")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL expected)
  message(FATAL_ERROR
    "the replay ended in world ${CMAKE_MATCH_1}, not in ${expected} as on OpenGL when it was made")
endif()
