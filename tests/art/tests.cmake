quillary_add_test(test_themes test_themes.cpp)
quillary_add_test(test_imagelist test_imagelist.cpp)

# Contact sheets of the icons and themes (docs/icons.png, docs/themes.png) and
# the PNG renders behind the application's .ico; a tool, not a test.
add_executable(quillary_artsheet ${CMAKE_CURRENT_LIST_DIR}/artsheet.cpp)
target_link_libraries(quillary_artsheet PRIVATE quillary_version_note quillary_ui)
