quillary_add_test(test_keyboard test_keyboard.cpp)

# Desktop integration checks run external tools; each skips (exit 77) with a
# message when its tools are missing.
add_test(NAME desktop_validate
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/validate.sh
          ${CMAKE_BINARY_DIR}/desktop/${QUILLARY_APP_ID}.desktop
          ${CMAKE_BINARY_DIR}/desktop/${QUILLARY_APP_ID}.metainfo.xml)
set_tests_properties(desktop_validate PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)

# The accessible trees of the main window, the find bar and the dialogs, read
# from the accessibility bus; each dialog is opened and walked with the keyboard.
add_test(NAME desktop_accessibility
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/a11y-check.sh $<TARGET_FILE:quillary>)
set_tests_properties(desktop_accessibility PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)

# An install into a temporary prefix, seen by xdg-mime with private XDG folders.
add_test(NAME desktop_install
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/install-check.sh ${CMAKE_BINARY_DIR} ${QUILLARY_APP_ID})
set_tests_properties(desktop_install PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The manual page written at build time.
add_test(NAME desktop_manpage
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/manpage-check.sh ${QUILLARY_MANPAGE} $<TARGET_FILE:quillary>)
set_tests_properties(desktop_manpage PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)

# The translation sources against the texts marked in the code, their
# completeness, and the window in each language.
quillary_add_test(test_translations test_translations.cpp)
target_compile_definitions(test_translations PRIVATE
  SOURCE_DIR="${PROJECT_SOURCE_DIR}" LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
