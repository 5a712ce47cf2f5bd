# Export needs no window: the test links the export library alone and reads
# the files back with the readers the machine has (pandoc, pdftotext,
# epubcheck), skipping those that are missing.
add_executable(test_export ${CMAKE_CURRENT_LIST_DIR}/test_export.cpp ${CMAKE_CURRENT_LIST_DIR}/pdfpage.h
  ${CMAKE_CURRENT_LIST_DIR}/../project/projectfixture.h)
target_link_libraries(test_export PRIVATE quillary_export Qt6::Test Qt6::Gui)
add_test(NAME test_export COMMAND test_export)
target_compile_definitions(test_export PRIVATE QM_DIR="${CMAKE_BINARY_DIR}/resources/i18n")
add_dependencies(test_export quillary_resources)
set_tests_properties(test_export PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8" TIMEOUT 300)

add_executable(test_outlinetable ${CMAKE_CURRENT_LIST_DIR}/test_outlinetable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outlinereaders.h)
target_link_libraries(test_outlinetable PRIVATE quillary_export Qt6::Test Qt6::Gui)
add_test(NAME test_outlinetable COMMAND test_outlinetable)
set_tests_properties(test_outlinetable PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8" TIMEOUT 120)
