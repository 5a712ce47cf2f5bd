# quillary_add_test(name [ON_XVFB] [BELOW_WINDOW library] sources...)
# One Qt Test executable, run on the offscreen platform with a private
# application-data folder so no test touches the user's settings. With
# ON_XVFB it runs on the xcb platform of its own Xvfb server instead (skipped
# when Xvfb is missing). With BELOW_WINDOW it links that library alone, not
# the window and its test fixtures, so the linker shows it needs no window.
# Sources are relative to the calling tests.cmake. All tests are defined in
# the one tests/ directory so they can share one precompiled header.
function(quillary_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ON_XVFB" "BELOW_WINDOW" "")
  set(sources)
  foreach(src ${arg_UNPARSED_ARGUMENTS})
    list(APPEND sources ${CMAKE_CURRENT_LIST_DIR}/${src})
  endforeach()
  add_executable(${name} ${sources})
  if(arg_BELOW_WINDOW)
    target_link_libraries(${name} PRIVATE ${arg_BELOW_WINDOW} Qt6::Test)
  else()
    # Test programs carry the version note like the program: they create the
    # About box, which reads the running program file.
    target_link_libraries(${name} PRIVATE quillary_version_note quillary_test_support Qt6::Test)
    target_precompile_headers(${name} REUSE_FROM quillary_test_support)
  endif()
  set(appdata "${CMAKE_CURRENT_BINARY_DIR}/appdata/${name}")
  file(MAKE_DIRECTORY "${appdata}")
  set(platform offscreen)
  if(arg_ON_XVFB)
    set(platform xcb)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/on-xvfb.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};LANG=C.UTF-8;LC_ALL=C.UTF-8;APPDATA=${appdata};QUILLARY_TEST_APPDATA=${appdata}"
    TIMEOUT 300)
endfunction()
