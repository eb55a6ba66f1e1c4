# Pattern databases: every source under patterns/ (*.pat) is compiled by
# our pattern compiler (tools/) into one C++ unit in the build tree; an
# index of the profiled databases is generated from the list of sources.
# Test fixtures under tests/patterns/ are compiled the same way into the
# library qv_test_patterns, which only the unit tests link.  Included from
# patterns/CMakeLists.txt, whose libraries take the generated units.

# The compiler runs on the build machine while the engine is built: it is
# built without the sanitizer flags and optimised whatever the build type.
# Of the project's headers it sees only patterns/codes/, the record codes
# it shares with the engine.
file(GLOB QV_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cpp)
add_executable(patcompile ${QV_TOOL_SOURCES})
target_include_directories(patcompile PRIVATE ${CMAKE_SOURCE_DIR}/patterns/codes)
set_target_properties(patcompile PROPERTIES
  COMPILE_OPTIONS "-Wall;-Wextra;-Wshadow;-O2"
  LINK_OPTIONS ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(QV_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${QV_GENERATED_DIR} ${QV_GENERATED_DIR}/tests)

# Adds a custom command that compiles SOURCE into OUTDIR/NAME.cpp and
# appends the output to the list variable OUTVAR.
function(qv_compile_patterns source outdir outvar)
  get_filename_component(name ${source} NAME_WE)
  set(output ${outdir}/${name}.cpp)
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
  add_custom_command(OUTPUT ${output}
    COMMAND patcompile -o ${output} ${shown}
    DEPENDS patcompile ${source}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling pattern source ${shown}"
    VERBATIM)
  set(${outvar} ${${outvar}} ${output} PARENT_SCOPE)
endfunction()

file(GLOB QV_PATTERN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/patterns/*.pat)
set(QV_GENERATED_SOURCES "")
foreach(source ${QV_PATTERN_SOURCES})
  qv_compile_patterns(${source} ${QV_GENERATED_DIR} QV_GENERATED_SOURCES)
endforeach()

set(QV_PATTERN_INDEX ${QV_GENERATED_DIR}/pattern_index.cpp)
add_custom_command(OUTPUT ${QV_PATTERN_INDEX}
  COMMAND patcompile --index -o ${QV_PATTERN_INDEX} ${QV_PATTERN_SOURCES}
  DEPENDS patcompile ${QV_PATTERN_SOURCES}
  COMMENT "Indexing the pattern databases"
  VERBATIM)
list(APPEND QV_GENERATED_SOURCES ${QV_PATTERN_INDEX})

# Databases whose move-generator callback has not landed yet wait under
# patterns/pending/: compiled the same way into the library
# qv_pending_patterns, which the unit tests and the shape miner link and the
# program does not (the index above lists patterns/*.pat only).  The
# library also holds patterns/pending/*.cpp: link stubs for the vocabulary
# their functions call that is not built yet.
file(GLOB QV_PENDING_PATTERN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/patterns/pending/*.pat)
file(GLOB QV_PENDING_LINK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/patterns/pending/*.cpp)
set(QV_PENDING_GENERATED_SOURCES "")
file(MAKE_DIRECTORY ${QV_GENERATED_DIR}/pending)
foreach(source ${QV_PENDING_PATTERN_SOURCES})
  qv_compile_patterns(${source} ${QV_GENERATED_DIR}/pending QV_PENDING_GENERATED_SOURCES)
endforeach()
if(QV_PENDING_GENERATED_SOURCES)
  add_library(qv_pending_patterns STATIC ${QV_PENDING_GENERATED_SOURCES} ${QV_PENDING_LINK_SOURCES})
  target_link_libraries(qv_pending_patterns PUBLIC qv_patterns)
  target_include_directories(qv_pending_patterns PRIVATE ${CMAKE_SOURCE_DIR}/patterns/vocabulary)
endif()

if(QV_TESTS)
  file(GLOB QV_TEST_PATTERN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/patterns/*.pat)
  set(QV_TEST_GENERATED_SOURCES "")
  foreach(source ${QV_TEST_PATTERN_SOURCES})
    qv_compile_patterns(${source} ${QV_GENERATED_DIR}/tests QV_TEST_GENERATED_SOURCES)
  endforeach()
  if(QV_TEST_GENERATED_SOURCES)
    add_library(qv_test_patterns STATIC ${QV_TEST_GENERATED_SOURCES})
    target_link_libraries(qv_test_patterns PUBLIC qv_patterns)
    target_include_directories(qv_test_patterns PRIVATE ${CMAKE_SOURCE_DIR}/patterns/vocabulary)
  endif()
endif()

# The eye-shape solver (tools/eyesolve/): a host tool that plays out the
# eye spaces of every eye-shape graph and checks the graph table against
# them.  It reads the sources with the compiler's own reader; the test
# suite runs it on patterns/eyes.pat.
file(GLOB QV_EYESOLVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/eyesolve/*.cpp)
add_executable(eyesolve ${QV_EYESOLVE_SOURCES}
  ${CMAKE_SOURCE_DIR}/tools/patsource.cpp ${CMAKE_SOURCE_DIR}/tools/pateyes.cpp)
target_include_directories(eyesolve PRIVATE ${CMAKE_SOURCE_DIR}/patterns/codes ${CMAKE_SOURCE_DIR}/tools)
set_target_properties(eyesolve PROPERTIES
  COMPILE_OPTIONS "-Wall;-Wextra;-Wshadow;-O2"
  LINK_OPTIONS ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
