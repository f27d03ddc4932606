# The installed game is one folder that works wherever it is moved: installs the build into a
# scratch folder, moves it, and runs it headless from another working directory with no folder
# overrides. Fails when a review sheet or preview is installed, or when the moved game cannot find
# its assets, content or fonts. Run by ctest with -DBUILD_DIR=... -DSCRATCH=...
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/installed
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
file(GLOB_RECURSE pictures ${SCRATCH}/installed/*.png)
if(pictures)
  message(FATAL_ERROR "development pictures were installed: ${pictures}")
endif()
foreach(needed stormfang assets/atlas/index.json assets/fonts/NanumGothicBold.ttf assets/Sound/BGM/clear.ogg
               content/dictionary.json)
  if(NOT EXISTS ${SCRATCH}/installed/${needed})
    message(FATAL_ERROR "the installed folder lacks ${needed}")
  endif()
endforeach()
file(RENAME ${SCRATCH}/installed ${SCRATCH}/moved)
file(MAKE_DIRECTORY ${SCRATCH}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SF_ASSET_DIR --unset=SF_CONTENT_DIR
                        ${SCRATCH}/moved/stormfang --headless --frames 30 --lang ko --data-dir ${SCRATCH}/data
                        --screenshot 29:${SCRATCH}/shot.png
                WORKING_DIRECTORY ${SCRATCH}/elsewhere RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${SCRATCH}/shot.png)
  message(FATAL_ERROR "the moved game did not run (${rc}): ${err}")
endif()
if(err MATCHES "could not be read|cannot be opened|no sprite atlas|no clip")
  message(FATAL_ERROR "the moved game missed a file: ${err}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
