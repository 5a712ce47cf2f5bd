quillary_add_test(test_managetables test_managetables.cpp)
quillary_add_test(test_dialogs test_dialogs.cpp test_versionresource.cpp elfbuilder.cpp elfbuilder.h)
# The version reader is checked against the real program file as well.
add_dependencies(test_dialogs quillary)
target_compile_definitions(test_dialogs PRIVATE
  QUILLARY_PROGRAM_FILE="$<TARGET_FILE:quillary>"
  QUILLARY_VERSION="${PROJECT_VERSION}")
