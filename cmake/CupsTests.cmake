# add_cups_test(NAME [TWO_QUEUES] SOURCES files... LIBRARIES targets...)
# A QtTest program that prints through CUPS: tests/cups/pdf-queue.sh runs it
# with a default queue whose jobs land as PDF files, or with TWO_QUEUES with
# two such queues and no default one. Starting cupsd needs root; without it,
# or with a cupsd already running, the test is skipped and says why. Such
# tests run one at a time (resource "cups").
include(${CMAKE_CURRENT_LIST_DIR}/QtTests.cmake)
function(add_cups_test name)
  cmake_parse_arguments(arg "TWO_QUEUES" "" "SOURCES;LIBRARIES" ${ARGN})
  set(queues)
  if(arg_TWO_QUEUES)
    set(queues --two-queues)
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/cups/pdf-queue.sh ${queues} ${CMAKE_CURRENT_BINARY_DIR}/${name}-jobs
            $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
    RESOURCE_LOCK cups SKIP_RETURN_CODE 77 TIMEOUT 300)
endfunction()
