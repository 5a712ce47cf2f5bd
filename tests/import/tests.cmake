# Importing needs no window: the test links the import library alone, and
# runs the program for the command line.
add_executable(test_import ${CMAKE_CURRENT_LIST_DIR}/test_import.cpp)
target_link_libraries(test_import PRIVATE quillary_import quillary_resources Qt6::Test Qt6::Gui)
target_compile_definitions(test_import PRIVATE
  FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures" QUILLARY_PROGRAM="$<TARGET_FILE:quillary>")
add_dependencies(test_import quillary)
add_test(NAME test_import COMMAND test_import)
set_tests_properties(test_import PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;APPDATA=${CMAKE_CURRENT_BINARY_DIR}/appdata/import;XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/appdata/import"
  TIMEOUT 300)

# The window's preview.
quillary_add_test(test_importform test_importform.cpp)
target_compile_definitions(test_importform PRIVATE FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")

# An import added to the open project, in the window.
quillary_add_test(test_importinto test_importinto.cpp)
target_compile_definitions(test_importinto PRIVATE FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
