# Tests of the rich-text box, the printer object and the printer dialog.
# Included from platform/CMakeLists.txt.

set(SETUP_QT_TEST_ENV "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
set(SETUP_CUPS_QUEUE "${PROJECT_SOURCE_DIR}/tests/cups/pdf-queue.sh")

add_executable(richtext_test tests/richtext_test.cpp)
target_link_libraries(richtext_test PRIVATE setup_platform Qt6::Test)
add_test(NAME richtext_test COMMAND richtext_test)

add_executable(printer_test tests/printer_test.cpp tests/recordingprinter.h tests/printedpages.h)
target_link_libraries(printer_test PRIVATE setup_platform Qt6::Test)
add_test(NAME printer_test COMMAND printer_test)
# One of its cases needs a machine without a default printer: it must not
# run while a test print queue is set up.
set_tests_properties(printer_test PROPERTIES RESOURCE_LOCK cups)

# Printing through CUPS: starts cupsd and a PDF queue itself, so it needs
# root; it is skipped, saying why, where it cannot.
add_executable(printer_cups_test tests/printer_cups_test.cpp tests/printedpages.h)
target_link_libraries(printer_cups_test PRIVATE setup_platform Qt6::Test)
add_test(NAME printer_cups_test
  COMMAND bash ${SETUP_CUPS_QUEUE} ${CMAKE_CURRENT_BINARY_DIR}/printer_cups_jobs $<TARGET_FILE:printer_cups_test>)
set_tests_properties(printer_cups_test PROPERTIES RESOURCE_LOCK cups SKIP_RETURN_CODE 77 TIMEOUT 300)

set_tests_properties(richtext_test printer_test printer_cups_test PROPERTIES ENVIRONMENT "${SETUP_QT_TEST_ENV}")
