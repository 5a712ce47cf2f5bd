# The story model needs no window: its tests link the model alone, on QtCore,
# which also shows that it builds without the widget libraries.
foreach(name test_storyoutline test_storyids test_storyrows test_timeline)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/storyfixture.h)
  target_link_libraries(${name} PRIVATE quillary_model Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endforeach()
