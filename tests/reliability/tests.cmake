quillary_add_test(test_randomcommands test_randomcommands.cpp)
quillary_add_test(test_settingsfaults test_settingsfaults.cpp)
quillary_add_test(test_projectfaults test_projectfaults.cpp)

# The window in a child process that the kill test kills at random moments.
add_executable(kill_worker ${CMAKE_CURRENT_LIST_DIR}/kill_worker.cpp ${CMAKE_CURRENT_LIST_DIR}/killstream.h)
target_link_libraries(kill_worker PRIVATE quillary_version_note quillary_test_support Qt6::Test)
target_precompile_headers(kill_worker REUSE_FROM quillary_test_support)
quillary_add_test(test_killanywhere test_killanywhere.cpp killstream.h)
target_compile_definitions(test_killanywhere PRIVATE
  KILL_WORKER="$<TARGET_FILE:kill_worker>" QUILLARY_PROGRAM="$<TARGET_FILE:quillary>")
add_dependencies(test_killanywhere kill_worker quillary)
