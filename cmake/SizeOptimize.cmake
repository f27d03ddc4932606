# sf_optimize_for_size(target FOLDERS dir...): in a Release build the target's sources in those
# folders (paths from the project root, each with everything below it) are compiled with -Os
# instead of -O2. For code that runs once or on a tap (the command line, the save store, the
# lobby's screens), where -O2's inlining and alignment only make the program bigger. The
# simulation and the drawing keep -O2, whose speed the benchmarks measure, and so do the content
# tables: with them at -Os too, the simulation benchmark ran slower.
# Call it after sf_unity(): a unity build compiles each folder as units of its own, and those units
# are what get the option (a source file with options of its own would leave its unit). A unit at
# -Os cannot use the target's precompiled header, which GCC built at -O2.
function(sf_optimize_for_size target)
  cmake_parse_arguments(S "" "" "FOLDERS" ${ARGN})
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR EMSCRIPTEN OR SF_SANITIZE)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(unity ${target} UNITY_BUILD)
  set(matched "")
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    foreach(folder ${S_FOLDERS})
      if(rel MATCHES "^${folder}/")
        if(unity)
          get_source_file_property(group ${abs} TARGET_DIRECTORY ${target} UNITY_GROUP)
          # CMake names a group's unit CMakeFiles/<target>.dir/Unity/unity_<group>_cxx.cxx.
          list(APPEND matched ${binary_dir}/CMakeFiles/${target}.dir/Unity/unity_${group}_cxx.cxx)
        else()
          list(APPEND matched ${abs})
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES matched)
  if(NOT matched)
    message(FATAL_ERROR "sf_optimize_for_size(${target}): no source below ${S_FOLDERS}")
  endif()
  set_source_files_properties(${matched} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Os
                              SKIP_PRECOMPILE_HEADERS ON)
endfunction()
