# With clang++ on the machine, the fuzz targets are built in a build of their own (build/fuzz,
# clang with libFuzzer and AddressSanitizer), and each runs once over its seed corpus as a test.
# Without clang nothing of this is built; the corpus test of the normal build still runs.
# It adds about a tenth to a fresh build; -DFISKANO_FUZZ_OBOK=OFF leaves it out.
option(FISKANO_FUZZ_OBOK "Build the fuzz targets beside a normal build when clang++ is there" ON)
find_program(FISKANO_CLANGXX clang++)
if(FISKANO_FUZZ_OBOK AND FISKANO_CLANGXX AND NOT FISKANO_FUZZ)
  include(ExternalProject)
  ExternalProject_Add(fiskano_fuzz
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${FISKANO_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISKANO_FUZZ=ON
               -DFISKANO_TESTS=OFF -DFISKANO_BENCH=OFF -DFISKANO_CCACHE=${FISKANO_CCACHE}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target fuzz_plik_zestawu -j 2
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  add_test(NAME fuzz_plik_zestawu_korpus
    COMMAND ${CMAKE_BINARY_DIR}/fuzz/fuzz/fuzz_plik_zestawu -runs=0 ${PROJECT_SOURCE_DIR}/tests/fixtures/korpus_pit)
  set_tests_properties(fuzz_plik_zestawu_korpus PROPERTIES TIMEOUT 600)
endif()
