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

# fiskano_formularz(<form> [DEPS ...] [TESTY <folder>])
# One form's folder (returns/<form>/, attachments/<form>/, declarations/<form>/, <form> its code in
# lower case). Every .cpp file of the folder goes into the library fiskano_<form>, compiled as one
# unit; the program calls the form's one entry point Rejestracja_<form>() at start-up. The test
# files (test_*.cpp and helpers) in the mirror folder tests/<folder>/<form>/, or in TESTY
# (relative to the form's folder), become the test program test_<form>. DEPS: the folders the
# form uses beyond forms/ (sections, set ...).
function(fiskano_formularz form)
  cmake_parse_arguments(ARG "" "TESTY" "DEPS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "fiskano_formularz(${form}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB zrodla CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Rejestracja.cpp)
    message(FATAL_ERROR "fiskano_formularz(${form}): the folder has no Rejestracja.cpp")
  endif()
  set(biblioteka fiskano_${form})
  fiskano_library(${biblioteka} SOURCES ${zrodla} DEPS ${ARG_DEPS} fiskano_formsinput fiskano_formspage fiskano_formsdata)
  set_target_properties(${biblioteka} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  set_property(GLOBAL APPEND PROPERTY FISKANO_FORMULARZE ${form})

  if(ARG_TESTY)
    set(testy ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_TESTY})
  else()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(testy ${PROJECT_SOURCE_DIR}/tests/${folder})
  endif()
  if(FISKANO_TESTS AND IS_DIRECTORY ${testy})
    file(GLOB pliki_testow CONFIGURE_DEPENDS ${testy}/*.cpp)
    if(pliki_testow)
      fiskano_test(test_${form} SOURCES ${pliki_testow} DEPS ${biblioteka})
      target_include_directories(test_${form} PRIVATE ${testy})
    endif()
  endif()
endfunction()

# fiskano_folder_formularzy(): every subfolder with a CMakeLists.txt, in name order (returns/,
# attachments/, declarations/).
function(fiskano_folder_formularzy)
  file(GLOB podfoldery LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT podfoldery)
  foreach(f IN LISTS podfoldery)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${f}/CMakeLists.txt)
      add_subdirectory(${f})
    endif()
  endforeach()
endfunction()
