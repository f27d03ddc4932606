# sf_unity(target [BATCH n]): when SF_UNITY is on, the target's sources are compiled as unity
# translation units of at most n files (default 24: most folders make one unit), each holding the
# files of one folder only, so that names private to a file (anonymous namespaces, statics) need
# only be unique within its folder. Fewer units parse the heavy library headers fewer times, which
# is most of the compile time and of clang-tidy's.
function(sf_unity target)
  cmake_parse_arguments(U "" "BATCH" "" ${ARGN})
  if(NOT SF_UNITY)
    return()
  endif()
  if(NOT U_BATCH)
    set(U_BATCH 24)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(grouped "")
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${source_dir})
    get_filename_component(dir ${abs} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${U_BATCH}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${abs} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a .cpp included by a unity file for a header and warns about every coroutine frame or
  # lambda of internal linkage it holds; that warning is about headers, which these are not.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
