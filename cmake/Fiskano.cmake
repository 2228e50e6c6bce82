# Common settings of every library, test and benchmark of the project.

# GCC 12 reports std::variant members in initializer lists as maybe-uninitialized, wrongly.
set(FISKANO_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-maybe-uninitialized)

# fiskano_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One static library per folder; headers are included as "folder/file.h" from the source root.
function(fiskano_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${FISKANO_WARNINGS})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# fiskano_test(<name> SOURCES ... DEPS ...)
# One test program per folder; ctest runs the programs in parallel.
function(fiskano_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${FISKANO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fiskano_testmain GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM fiskano_testmain)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FISKANO_HOME=${PROJECT_SOURCE_DIR};FISKANO_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
    TIMEOUT 600)
endfunction()
