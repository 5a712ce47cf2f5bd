# The project layer needs no window: its tests link it alone (QtGui for the
# scene documents), which also shows that it builds without the widgets.
set(project_test_env
  "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;APPDATA=${CMAKE_CURRENT_BINARY_DIR}/appdata/project")

# The other process of the lock and kill tests.
add_executable(project_helper ${CMAKE_CURRENT_LIST_DIR}/project_helper.cpp)
target_link_libraries(project_helper PRIVATE quillary_project Qt6::Gui)
set_target_properties(project_helper PROPERTIES AUTOMOC OFF)

function(quillary_add_project_test name)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/)
  add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/projectfixture.h ${ARGN})
  target_link_libraries(${name} PRIVATE quillary_project Qt6::Test Qt6::Gui)
  target_compile_definitions(${name} PRIVATE
    PROJECT_HELPER="$<TARGET_FILE:project_helper>" QUILLARY_PROGRAM="$<TARGET_FILE:quillary>")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${project_test_env}" TIMEOUT 300)
endfunction()

quillary_add_project_test(test_projectindex)
# Its notes are read in each language from the built translations.
target_compile_definitions(test_projectindex PRIVATE QM_DIR="${CMAKE_BINARY_DIR}/resources/i18n")
add_dependencies(test_projectindex quillary_resources)
quillary_add_project_test(test_projectfolder ../formats/documentsummary.cpp ../formats/documentsummary.h)
quillary_add_project_test(test_projectprocess)
quillary_add_project_test(test_autosave)
quillary_add_project_test(test_cli)
quillary_add_project_test(test_wordcount)
add_dependencies(test_projectprocess project_helper)
add_dependencies(test_cli quillary)
quillary_add_project_test(test_projectmerge)
