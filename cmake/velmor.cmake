# velmor_library(NAME folder SOURCES ... LINKS ...): the static library of one source folder.
function(velmor_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(velmor_${name} STATIC ${ARG_SOURCES})
  target_include_directories(velmor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velmor_${name} PUBLIC ${ARG_LINKS})
endfunction()

# velmor_test(NAME SOURCES ... LINKS ...): one GoogleTest executable registered with CTest.
include(GoogleTest)
function(velmor_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_LINKS} velmor_test_support GTest::gtest GTest::gmock)
  # A parameterised test is named by its name generator alone: without NO_PRETTY_VALUES the printed
  # parameter (for a struct, its bytes) joins the name and widens every line of ctest's output.
  gtest_discover_tests(test_${name}
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# velmor_benchmark(NAME SOURCES ... LINKS ...): a Google Benchmark program, not run by ctest.
function(velmor_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LINKS} velmor_bench_main benchmark::benchmark)
endfunction()
