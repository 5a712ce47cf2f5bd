quillary_add_test(test_editor test_editor.cpp)
quillary_add_test(test_emptyclipboard ON_XVFB test_emptyclipboard.cpp)
quillary_add_test(test_textmarks test_textmarks.cpp)
target_compile_definitions(test_textmarks PRIVATE
  QUILLARY_TEST_DICTIONARIES="${CMAKE_CURRENT_LIST_DIR}/data")
quillary_add_test(test_search test_search.cpp)
quillary_add_test(test_appearances test_appearances.cpp)
