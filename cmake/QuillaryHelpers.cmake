# quillary_add_test(name sources...)
# One Qt Test executable, run on the offscreen platform with a private
# application-data folder so no test touches the user's settings. Sources
# are relative to the calling tests.cmake; the code under test comes from
# the libraries, never from its sources listed again. All tests are defined
# in the one tests/ directory so they can share one precompiled header.
function(quillary_add_test name)
  set(sources)
  foreach(src ${ARGN})
    list(APPEND sources ${CMAKE_CURRENT_LIST_DIR}/${src})
  endforeach()
  add_executable(${name} ${sources})
  # Test programs carry the version note like the program: they create the
  # About box, which reads the running program file.
  target_link_libraries(${name} PRIVATE quillary_version_note quillary_test_support Qt6::Test)
  target_precompile_headers(${name} REUSE_FROM quillary_test_support)
  set(appdata "${CMAKE_CURRENT_BINARY_DIR}/appdata/${name}")
  file(MAKE_DIRECTORY "${appdata}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;APPDATA=${appdata};QUILLARY_TEST_APPDATA=${appdata}"
    TIMEOUT 300)
endfunction()
