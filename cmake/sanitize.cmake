# Sanitizer and fuzzing builds. Both are off by default; the developer build stays plain g++.
#   -DVELMOR_SANITIZE=address,undefined   every target built and linked with those sanitizers
#   -DVELMOR_FUZZ=ON                      the libFuzzer targets under fuzz/ (clang only)
set(VELMOR_SANITIZE "" CACHE STRING "Comma-separated sanitizers for every target, e.g. address,undefined")
option(VELMOR_FUZZ "Build the libFuzzer targets under fuzz/ (needs clang)" OFF)

if(VELMOR_SANITIZE)
  add_compile_options(-fsanitize=${VELMOR_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELMOR_SANITIZE})
  if(VELMOR_SANITIZE MATCHES "undefined")
    # A report ends the program, so that no test or fuzzer run can pass over one.
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()

if(VELMOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMOR_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  # Coverage for the fuzzers' feedback in every library; only the fuzzer executables link libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
